// A button that shows a highlight picture instead of its own while highlighted.
// Layout type "HLButton".
#pragma once

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"

class CHighlightButton : public XButton {
 public:
  ~CHighlightButton() override;

  // Fails without a "highlightimg".
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
  void SetHighlight(int on) { m_bHighlighted = on; }
  IBitmap* GetHighlightImage() const { return m_pHighlight; }

  BOOL LoadAllImage() override;
  void ReleaseAllImage() override;
  void OnEraseBkgnd(ICanvas* canvas) override;

 private:
  IBitmap* m_pHighlight = nullptr;
  int m_bHighlighted = 0;
};
