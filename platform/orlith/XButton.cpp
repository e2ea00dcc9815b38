/*
 * Tracks the left button and the pointer in m_state and m_bPressed, and picks the picture and
 * caption colour from the resulting state. A release inside the button after a press there goes
 * through OnClicked to the click signal. The four state pictures are image loader references that
 * the button holds until they are replaced or released.
 */
#include "platform/orlith/XButton.h"

#include "platform/orlith/OrlithHelper.h"

#include "platform/orlith/Paint.h"

using namespace orlith;

XButton::XButton() {
  m_type = WNDTYPE_BUTTON;
  m_align = ALIGN_CENTER;
}

XButton::~XButton() {
  orlith::FreeImage(m_pUp);
  orlith::FreeImage(m_pDown);
  orlith::FreeImage(m_pHover);
  orlith::FreeImage(m_pDisable);
}

void XButton::ReadLayout(IResObject* res) {
  if (!res) return;
  // An absent property leaves the colour at its present value, so the initial -1 keeps meaning the
  // fore colour.
  if (res->HasProperty("downforecolor")) m_downForeColor = LayoutColor(res, "downforecolor", 0);
  if (res->HasProperty("hoverforecolor")) m_hoverForeColor = LayoutColor(res, "hoverforecolor", 0);
  if (res->HasProperty("disableforecolor")) m_disableForeColor = LayoutColor(res, "disableforecolor", 0);
}

void XButton::Replace(IBitmap*& slot, IBitmap* b) {
  IBitmap* old = slot;
  slot = b;
  orlith::FreeImage(old);
}

BOOL XButton::LoadAllImage() {
  BOOL ok = XWindow::LoadAllImage();
  if (!m_pRes) return ok;
  static const char* const kNames[] = {"upimage", "downimage", "hoverimage", "disableimage"};
  IBitmap** slots[] = {&m_pUp, &m_pDown, &m_pHover, &m_pDisable};
  for (int i = 0; i < 4; ++i) {
    // A state the layout does not name keeps its picture and is no failure; a named picture that
    // cannot be loaded leaves its slot null and makes the result FALSE.
    if (!m_pRes->GetPropertyString(kNames[i])) continue;
    Replace(*slots[i], LoadLayoutImage(m_pRes, kNames[i]));
    if (!*slots[i]) ok = FALSE;
  }
  return ok;
}

void XButton::ReleaseAllImage() {
  orlith::FreeImage(m_pUp);
  orlith::FreeImage(m_pDown);
  orlith::FreeImage(m_pHover);
  orlith::FreeImage(m_pDisable);
  XWindow::ReleaseAllImage();
}

BOOL XButton::OnMouseDown(uint32_t button, uint32_t, int, int) {
  if (button != MOUSE_LEFT) return FALSE;
  m_bPressed = true;
  m_state = BUTTON_DOWN;
  return TRUE;
}

BOOL XButton::OnMouseUp(uint32_t button, uint32_t, int x, int y) {
  if (button != MOUSE_LEFT) return FALSE;
  // The click is decided before m_bPressed is cleared, and the state is settled before OnClicked,
  // because a handler may delete the button. After that call just a constant is returned.
  bool clicked = m_bPressed && PtInWindow(x, y);
  m_bPressed = false;
  m_state = PtInWindow(x, y) ? BUTTON_HOVER : BUTTON_UP;
  if (clicked) OnClicked();
  return TRUE;
}

void XButton::OnMouseEnter() { m_state = m_bPressed ? BUTTON_DOWN : BUTTON_HOVER; }

// m_bPressed stays set, so dragging out and back in shows the down state again, and a release
// there still clicks.
void XButton::OnMouseExit() { m_state = BUTTON_UP; }

void XButton::OnClicked() { m_sigClick.emit(); }

uint16_t XButton::StateForeColor() const {
  // Held as an int so that -1 can mean unset while 0, black, remains a usable colour.
  int c = -1;
  switch (GetState()) {
    case BUTTON_HOVER:
      c = m_hoverForeColor;
      break;
    case BUTTON_DOWN:
      c = m_downForeColor;
      break;
    case BUTTON_DISABLED:
      c = m_disableForeColor;
      break;
  }
  return c < 0 ? m_foreColor : uint16_t(c);
}

IBitmap* XButton::StateBitmap() const {
  IBitmap* picture = nullptr;
  switch (GetState()) {
    case BUTTON_HOVER:
      picture = m_pHover;
      break;
    case BUTTON_DOWN:
      picture = m_pDown;
      break;
    case BUTTON_DISABLED:
      picture = m_pDisable;
      break;
  }
  return picture ? picture : m_pUp;
}

void XButton::OnEraseBkgnd(ICanvas* canvas) {
  IBitmap* picture = StateBitmap();
  // With neither a state picture nor an up picture, the window's own background is drawn instead.
  if (!picture) return XWindow::OnEraseBkgnd(canvas);
  DrawImage(canvas, picture, m_rect.left, m_rect.top, m_alpha, m_bMask);
}

void XButton::OnDraw(ICanvas* canvas, const RECT* update) {
  DrawTextLine(canvas, GetDrawFont(), m_text.c_str(), int(m_text.size()), m_rect, m_align, StateForeColor(), update);
}

const std::string& XButton::GetImagePath() const {
  if (m_pBitmap) return XWindow::GetImagePath();
  return CImageLoader::GetInstance()->GetPath(m_pUp);
}
