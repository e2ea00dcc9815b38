// A text list whose selected row and hover frame take colours its window sets.
#pragma once

#include "controls/ListBox.h"
#include "core/Utility.h"

class CColorListBox : public CListBox {
 public:
  void SetSelectedBGColor(WPixel colour) { m_selectedBgColor = colour; }
  void SetMouseOverRectColor(WPixel colour) { m_mouseOverRectColor = colour; }

  virtual void DrawHoverFrame(ICanvas* canvas, RECT* r);

 protected:
  void DrawSelectedRow(ICanvas* canvas, const RECT& r) override;
  void DrawHoverRow(ICanvas* canvas, RECT* r) override { DrawHoverFrame(canvas, r); }

  WPixel m_selectedBgColor{0, 0, 0};
  WPixel m_mouseOverRectColor{0, 0, 0};
};
