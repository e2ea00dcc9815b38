/*
 * Decides who ticks a clicked radio: its group when the parent is one, else itself.
 */
#include "platform/orlith/XRadio.h"

#include "platform/orlith/XRadioGroup.h"

XRadio::XRadio() { m_type = WNDTYPE_RADIO; }

void XRadio::OnClicked() {
  if (m_checked) return;
  if (auto* group = dynamic_cast<XRadioGroup*>(m_pParent)) {
    group->OnRadioClicked(this);  // may delete this radio
    return;
  }
  m_checked = 1;
  m_sigState.emit(1);
}
