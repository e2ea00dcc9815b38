// A picture shown once or repeated over the whole rectangle; it tells a handler
// when the mouse comes onto it. A disabled picture lets clicks through.
#pragma once

#include "core/EventWnd.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XWindow.h"

enum : int { WNDTYPE_STRETCH_BITMAP = 15 };

class CStretchBitmap final : public XWindow {
 public:
  virtual void SetStretch(int tile) { m_nTile = tile; }
  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  int GetStretch() const { return m_nTile; }
  // Not owned: the window that set it keeps it.
  void SetMouseEnterHandler(IMouseEventHandler* handler) { m_pMouseEnter = handler; }

  int GetWindowType() override { return WNDTYPE_STRETCH_BITMAP; }
  BOOL IsTransparent(POINT) override { return !m_bEnabled; }
  void ReleaseAllImage() override {}
  void OnMouseEnter() override;
  void OnEraseBkgnd(ICanvas* canvas) override;

 private:
  IMouseEventHandler* m_pMouseEnter = nullptr;
  int m_nTile = 0;
};
