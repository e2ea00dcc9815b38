/*
 * Treats the radios among a window's children as one choice. No index is stored: each call walks
 * the child list and counts radios only, so a label between two radios shifts nothing, while
 * raising a radio moves it to the end of that order.
 */
#include "platform/orlith/XRadioGroup.h"

#include "platform/orlith/XRadio.h"

XRadioGroup::XRadioGroup() { m_type = WNDTYPE_RADIOGROUP; }

int XRadioGroup::GetRadioCount() const {
  int n = 0;
  for (XWindow* c : m_children) n += dynamic_cast<XRadio*>(c) != nullptr;
  return n;
}

XRadio* XRadioGroup::GetRadio(int index) const {
  for (XWindow* c : m_children)
    if (auto* r = dynamic_cast<XRadio*>(c); r && index-- == 0) return r;
  return nullptr;
}

XRadio* XRadioGroup::GetSelectedRadio() const {
  for (XWindow* c : m_children)
    if (auto* r = dynamic_cast<XRadio*>(c); r && r->GetState()) return r;
  return nullptr;
}

int XRadioGroup::GetIndexOfRadio(const XRadio* radio) const {
  int i = 0;
  for (XWindow* c : m_children) {
    auto* r = dynamic_cast<XRadio*>(c);
    if (!r) continue;
    if (r == radio) return i;
    ++i;
  }
  return -1;
}

void XRadioGroup::SetSelectedIndex(int index) {
  // GetRadio gives null past the last radio, which ends the loop.
  for (int i = 0; XRadio* r = GetRadio(i); ++i) r->SetState(i == index);
}

void XRadioGroup::OnRadioClicked(XRadio* radio) {
  int index = GetIndexOfRadio(radio);
  if (index < 0) return;
  // Read before SetSelectedIndex, which unticks it and would leave nobody to notify.
  XRadio* old = GetSelectedRadio();
  SetSelectedIndex(index);
  // The unticked one hears first, then the ticked one, then the group's listeners; a
  // handler may close the window, so each step checks what still stands.
  if (old) old->m_sigState.emit(0);
  if (!XWindow::IsLive(radio)) return;
  radio->m_sigState.emit(1);
  if (!XWindow::IsLive(radio) || !XWindow::IsLive(this)) return;
  m_sigSelChanged.emit(index);
}
