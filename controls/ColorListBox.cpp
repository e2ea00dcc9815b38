#include "controls/ColorListBox.h"

void CColorListBox::DrawHoverFrame(ICanvas* canvas, RECT* r) {
  if (canvas && r) DrawRowFrame(canvas, *r, m_mouseOverRectColor);
}

void CColorListBox::DrawSelectedRow(ICanvas* canvas, const RECT& r) { canvas->FillRect(r, m_selectedBgColor, 0, 256); }
