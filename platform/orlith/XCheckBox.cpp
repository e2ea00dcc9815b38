/*
 * Keeps a ticked state on top of a button and paints it in two steps: OnEraseBkgnd draws the mark
 * at the left, OnDraw the caption beside it. Both pick the picture by the current state, and a
 * state without a picture gets a drawn box instead. A click flips the state before reporting it,
 * so handlers already read the new value.
 */
#include "platform/orlith/XCheckBox.h"

#include "platform/orlith/Paint.h"

using namespace orlith;

// The drawn box when the layout gives no pictures.
static const int kBoxSize = 12;

XCheckBox::XCheckBox() {
  m_type = WNDTYPE_CHECKBOX;
  m_align = ALIGN_LEFT;
}

XCheckBox::~XCheckBox() {
  orlith::FreeImage(m_pCheck);
  orlith::FreeImage(m_pUncheck);
}

void XCheckBox::ReadLayout(IResObject* res) {
  XButton::ReadLayout(res);
  if (res) SetState(res->GetPropertyInt("checked", 0));
}

BOOL XCheckBox::LoadAllImage() {
  BOOL ok = XButton::LoadAllImage();
  if (!m_pRes) return ok;
  orlith::FreeImage(m_pCheck);
  orlith::FreeImage(m_pUncheck);
  m_pCheck = LoadLayoutImage(m_pRes, "checkimage");
  m_pUncheck = LoadLayoutImage(m_pRes, "uncheckimage");
  // Only a picture the layout names but that did not load counts as a failure.
  if (m_pRes->GetPropertyString("checkimage") && !m_pCheck) ok = FALSE;
  if (m_pRes->GetPropertyString("uncheckimage") && !m_pUncheck) ok = FALSE;
  return ok;
}

void XCheckBox::ReleaseAllImage() {
  orlith::FreeImage(m_pCheck);
  orlith::FreeImage(m_pUncheck);
  XButton::ReleaseAllImage();
}

void XCheckBox::OnClicked() {
  m_checked = !m_checked;
  m_sigState.emit(m_checked);
}

void XCheckBoxEx::OnClicked() {
  // Must come before the base call, which does the toggling.
  m_sigChange.emit(GetID());
  XCheckBox::OnClicked();
}

void XCheckBox::OnEraseBkgnd(ICanvas* canvas) {
  XButton::OnEraseBkgnd(canvas);
  IBitmap* mark = m_checked ? m_pCheck : m_pUncheck;
  if (mark)
    return DrawImage(canvas, mark, m_rect.left, m_rect.top + (GetHeight() - mark->GetHeight()) / 2, m_alpha, m_bMask);
  if (!canvas) return;
  // Centres the box vertically: in a height of 20 it starts 4 below the top.
  int top = m_rect.top + (GetHeight() - kBoxSize) / 2;
  RECT box{m_rect.left, top, m_rect.left + kBoxSize, top + kBoxSize};
  DrawFrame(canvas, box, StateForeColor());
  if (m_checked) canvas->FillRect({box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}, StateForeColor(), 0, 256);
}

void XCheckBox::OnDraw(ICanvas* canvas, const RECT* update) {
  IBitmap* mark = m_checked ? m_pCheck : m_pUncheck;
  RECT caption = m_rect;
  // Must match the mark drawn in OnEraseBkgnd; the drawn box puts the caption 12 + 4 = 16 from the
  // left.
  caption.left += (mark ? mark->GetWidth() : kBoxSize) + 4;
  DrawTextLine(canvas, GetDrawFont(), m_text.c_str(), int(m_text.size()), caption, m_align, StateForeColor(), update);
}
