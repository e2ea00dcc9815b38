/*
 * Lets the base handle the release first, then fires left clicks.
 */
#include "hud/MembershipBadge.h"

BOOL CMembershipBadge::OnMouseUp(uint32_t button, uint32_t keys, int x, int y) {
  BOOL taken = XStateIconBitmap::OnMouseUp(button, keys, x, y);
  if (button == MOUSE_LEFT) Fire(m_pClick, this);
  return taken;
}
