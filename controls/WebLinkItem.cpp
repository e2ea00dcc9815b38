/*
 * Sets the three link colours on construction, returns them by index (0 outside 0 to 2) and opens
 * the stored address on mouse release.
 */
#include "controls/WebLinkItem.h"

#include "platform/easel/Easel.h"

CWebLinkItem::CWebLinkItem() {
  SetNotVisitedColor(RGB565(205, 195, 150));
  SetVisitedColor(RGB565(205, 165, 100));
  SetRollOverColor(RGB565(255, 255, 255));
}

uint16_t CWebLinkItem::GetLinkColor(int i) const {
  const uint16_t colours[3] = {m_notVisited, m_visited, m_rollOver};
  return i >= 0 && i < 3 ? colours[i] : 0;
}

int CWebLinkItem::OnMouseUp() {
  OpenWebAddress(m_url.c_str());
  return 0;
}
