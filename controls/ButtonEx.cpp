/*
 * Passes mouse and activation events to the window's handlers first and then to XButton, whose
 * result alone is returned, so a handler cannot swallow an event.
 */
#include "controls/ButtonEx.h"

#include "controls/LayoutProps.h"

int CButtonEx::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  AttachControl(helper, this, parent, res, id);
  LoadAllImage();
  uint16_t c;
  // c holds a value only after a successful read, so an absent colour leaves the button's own
  // untouched.
  if (ReadLayoutColor(res, "downforecolor", &c)) SetDownForeColor(c);
  if (ReadLayoutColor(res, "hoverforecolor", &c)) SetHoverForeColor(c);
  if (ReadLayoutColor(res, "disableforecolor", &c)) SetDisableForeColor(c);
  if (ReadLayoutColor(res, "forecolor", &c)) SetForeColor(c);
  ReadLayoutInt(res, "tag1", &m_nTag1);
  ReadLayoutInt(res, "tag2", &m_nTag2);
  return 1;
}

BOOL CButtonEx::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  POINT pt{x, y};
  // pt is a local, so the handler must not keep its address.
  Fire(m_pMouseDown, this, button, keys, &pt);
  return XButton::OnMouseDown(button, keys, x, y);
}

BOOL CButtonEx::OnMouseUp(uint32_t button, uint32_t keys, int x, int y) {
  POINT pt{x, y};
  Fire(m_pMouseUp, this, button, keys, &pt);
  return XButton::OnMouseUp(button, keys, x, y);
}

void CButtonEx::OnActivate(BOOL active) {
  Fire(m_pActivate, this, u32(active));
  XButton::OnActivate(active);
}
