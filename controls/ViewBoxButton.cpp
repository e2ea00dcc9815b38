#include "controls/ViewBoxButton.h"

// Red and dark are passed as 0, so without grey the cool-down frame can show.
void CViewBoxButton::OnEraseBkgnd(ICanvas* canvas) {
  RECT inner;
  if (!canvas || !DrawBackAndIcon(canvas, &inner)) return;
  if (m_nMarked && m_pBorder) DrawBorder(canvas, inner);
  DrawTint(canvas, inner, 0, 0, m_nGray);
}
