/*
 * Fills the label's rectangle with white, at 100 while locked, otherwise 0.
 */
#include "items/LockLabel.h"

#include "core/Utility.h"
#include "platform/easel/Easel.h"

void CLockLabel::OnEraseBkgnd(ICanvas* canvas) {
  if (canvas) canvas->FillRect(m_rect, WPixel(255, 255, 255), 3, m_nLocked ? 100 : 0);
}
