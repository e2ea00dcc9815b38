// The controls of the metasoul windows: the description panel with pointer hooks and
// the points bar with its marker.
#pragma once

#include "controls/ControlHandler.h"
#include "controls/ProcessBarEx.h"
#include "platform/orlith/XToolTip.h"

class WndCAnimateX;

// Layout type "MetasoulTooltip".
class CMetasoulToolTip : public CPointerHandlers<XToolTip> {
 public:
  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int index);
};

// Magic against physical points; a marker animation stands where the fill ends.
class CMetasoulPointsBar : public CPointerHandlers<CProcessBarEx> {
 public:
  void SetMarker(WndCAnimateX* marker) { m_pMarker = marker; }
  void UpdateMarker();
  void ShowMarker();
  const RECT& GetMarkerRect() const { return m_markerRect; }
  // The marker takes the place of the fill-edge flash.
  void DrawFlash(ICanvas*) override {}

 private:
  WndCAnimateX* m_pMarker = nullptr;
  RECT m_markerRect{};
};
