/*
 * Fires the focus handler with the edit itself before the base class runs.
 */
#include "controls/FocusEncryptEdit.h"

void CFocusEncryptEdit::OnSetFocus() {
  Fire(m_pFocus, this);
  CEncryptEdit::OnSetFocus();
}
