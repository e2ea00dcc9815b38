#include "controls/DigitPad.h"

#include <cstring>

#include "controls/ButtonEx.h"
#include "platform/orlith/XEdit.h"

void SDigitPad::Bind(SlotHolder* owner, const std::function<void(CButtonEx*)>& onDigit) {
  for (int k = 0; k < kDigits; ++k) {
    CButtonEx* digit = buttons[k];
    digit->m_sigClick.connect(owner, [onDigit, digit] { onDigit(digit); });
    digit->m_nTag1 = k;
    digit->GetWindowRect(&places[k]);
  }
}

void SDigitPad::Place(const int (&placement)[kDigits]) {
  for (int k = 0; k < kDigits; ++k) buttons[k]->SetWindowPos(places[placement[k]]);
}

void BackspaceReadOnlyEdit(XEdit* edit) {
  edit->SetReadOnly(0);
  edit->SetCaretPos(int(strlen(edit->GetText())));
  edit->doBackSpace();
  edit->SetReadOnly(1);
}
