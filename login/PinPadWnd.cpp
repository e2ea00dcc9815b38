#include "login/PinPadWnd.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "core/HostHelpers.h"
#include "controls/ButtonEx.h"
#include "platform/orlith/XEdit.h"

namespace {

// Where each digit button stands, shared by every pad and kept from one showing to
// the next.
int g_placement[CPinPadWnd::kDigits] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

}  // namespace

CPinPadWnd::CPinPadWnd() {
  srand(GetTickCount());
  for (int& offset : m_offsets) offset = rand() % 30 + 30;
}

int CPinPadWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  for (int k = 0; k < kDigits; ++k) m_digits.buttons[k] = Require<CButtonEx>(k);
  XButton* backspace = Require<XButton>(CHILD_BACKSPACE);
  XButton* clear = Require<XButton>(CHILD_CLEAR);
  m_pEdit = Require<XEdit>(CHILD_EDIT);
  if (!RequiredFound()) return 0;
  backspace->m_sigClick.connect(this, [this] { BackspaceReadOnlyEdit(m_pEdit); });
  clear->m_sigClick.connect(this, [this] { m_pEdit->SetWindowTextA(""); });
  PlaceWindow(this, 120, 200);
  m_digits.Bind(this, [this](CButtonEx* digit) { OnDigit(digit); });
  EnableShowEvents();
  return 1;
}

int CPinPadWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == WE_PINPAD_READ && p1) ReadBack(reinterpret_cast<char*>(intptr_t(p1)));
  if (eventId == EVENT_SHOW_NOTICE && p1 == 1) Reshuffle();
  return 1;
}

void CPinPadWnd::OnDigit(CButtonEx* button) {
  std::string text = m_pEdit->GetText();
  if (int(text.size()) >= kMaxDigits) return;
  // The position's own offset: the edit never holds the digits themselves.
  text += char(button->m_nTag1 + m_offsets[text.size()]);
  m_pEdit->SetWindowTextA(text.c_str());
}

void CPinPadWnd::ReadBack(char* out) const {
  const char* text = m_pEdit ? m_pEdit->GetText() : "";
  int n = 0;
  for (; n < kMaxDigits && text[n]; ++n) out[n] = char(text[n] - m_offsets[n] + '0');
  out[n] = 0;
}

void CPinPadWnd::Reshuffle() {
  srand(GetTickCount());
  for (int i = 1; i < kDigits; ++i) std::swap(g_placement[i], g_placement[rand() % (i + 1)]);
  m_digits.Place(g_placement);
}
