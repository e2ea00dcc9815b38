/*
 * Enters a lock password by mouse into an entry that belongs to another window. The keypad does
 * not put the digits themselves there: OnDigit stores each one shifted by a random offset for its
 * position, and Decode takes the same offset away when the text is asked for by event. The offsets
 * are drawn once, in the constructor, so text stays decodable while the keypad lives; Shuffle
 * changes only where the buttons stand. A target must be set by event before the digit buttons
 * have any effect.
 */
#include "items/SafeLockKeypadWnd.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/EncryptEdit.h"
#include "core/HostHelpers.h"
#include "platform/orlith/XDesktop.h"

namespace {

// Where each digit button stands, shared by the module and kept between shuffles.
int g_permutation[CSafeLockKeypadWnd::kDigits] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Whether w is still a window of the tree under root; compares addresses only, so a
// window that went is never touched.
bool IsInTree(const XWindow* root, const XWindow* w) {
  if (!root) return false;
  if (root == w) return true;
  for (int i = 0; i < root->GetChildCount(); ++i)
    if (IsInTree(root->GetChild(i), w)) return true;
  return false;
}

}  // namespace

CSafeLockKeypadWnd::CSafeLockKeypadWnd() {
  srand(GetTickCount());
  // Offsets lie in 30 to 59, so a stored digit lies in 30 to 68: never zero, which lets strlen in
  // OnDigit find the next position.
  for (int& offset : m_offsets) offset = rand() % 30 + 30;
}

int CSafeLockKeypadWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XButton* backspace = Require<XButton>(CHILD_BACKSPACE);
  XButton* clear = Require<XButton>(CHILD_CLEAR);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  for (int d = 0; d < kDigits; ++d) m_digits.buttons[d] = Require<CButtonEx>(d);
  if (!RequiredFound()) return 0;
  backspace->m_sigClick.connect(this, [this] { OnBackspace(); });
  clear->m_sigClick.connect(this, [this] { OnClear(); });
  close->m_sigClick.connect(this, [this] { OnCloseButton(); });
  MoveWindow(230, 220);
  for (int d = 0; d < kDigits; ++d) {
    CButtonEx* button = m_digits.buttons[d];
    // The handler reads the tag at the press, so the digit belongs to the button and moves with it
    // when the keypad is shuffled.
    button->m_pMouseDown = MakeHandler([this, button](XWindow*, u32, u32, void*) { OnDigit(button->m_nTag1); });
    button->m_nTag1 = d;
    button->GetWindowRect(&m_digits.places[d]);
  }
  SetWndTraits(0x100, 1);
  EnableShowEvents();
  return 1;
}

// The entry is a window of another lock window; it is used only while it is still
// under the desktop, as a window that went may have left it behind.
CEncryptEdit* CSafeLockKeypadWnd::GetTarget() const {
  if (!m_pTarget) return nullptr;
  XDesktop* desktop = const_cast<CSafeLockKeypadWnd*>(this)->GetDesktop();
  return IsInTree(desktop, m_pTarget) ? m_pTarget : nullptr;
}

int CSafeLockKeypadWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_TARGET:
    case EVENT_FOCUS_TARGET:
    case EVENT_RETARGET:
      Shuffle();
      SetTarget(p1);
      break;
    case EVENT_DECODE_ENTRY: {
      char* out = reinterpret_cast<char*>(intptr_t(p1));
      auto* entry = reinterpret_cast<CEncryptEdit*>(intptr_t(p2));
      if (!out) break;
      char plain[kBuffer] = {};
      XDesktop* desktop = GetDesktop();
      // If entry is no longer in the tree, plain stays empty and the caller gets an empty string.
      if (entry && IsInTree(desktop, entry)) entry->GetPlainText(plain, sizeof plain - 1);  // a full buffer stays terminated
      Decode(plain, out);
      explicit_bzero(plain, sizeof plain);
      break;
    }
    case EVENT_DECODE_TEXT: {
      char* out = reinterpret_cast<char*>(intptr_t(p1));
      if (out) Decode(reinterpret_cast<const char*>(intptr_t(p2)), out);
      break;
    }
    case EVENT_SHOW_NOTICE:
      Shuffle();
      if (CEncryptEdit* target = GetTarget()) target->SetWindowTextA("");
      break;
    default:
      break;
  }
  return 1;
}

void CSafeLockKeypadWnd::SetTarget(int entry) {
  // The cast reads the object, so entry must be 0 or a live window; 0 or a window of another type
  // leaves no target.
  m_pTarget = dynamic_cast<CEncryptEdit*>(reinterpret_cast<XWindow*>(intptr_t(entry)));
}

void CSafeLockKeypadWnd::Decode(const char* source, char* out) const {
  const size_t n = source ? strnlen(source, kBuffer) : 0;
  if (n > size_t(kOffsets)) {
    out[0] = 0;
    return;
  }
  // out needs room for n + 1 bytes, at most kOffsets + 1. With offset 40 at position 0, digit 7 is
  // stored as 47 and comes back as 47 - 40 + '0' = '7'.
  for (size_t i = 0; i < n; ++i) out[i] = char(u8(source[i]) - m_offsets[i] + '0');
  out[n] = 0;
}

void CSafeLockKeypadWnd::OnDigit(int digit) {
  CEncryptEdit* target = GetTarget();
  if (!target || digit < 0 || digit >= kDigits) return;
  char plain[kBuffer] = {};
  target->GetPlainText(plain, sizeof plain - 1);  // a full buffer stays terminated
  const size_t n = strlen(plain);
  if (n < size_t(kMaxTyped)) {
    plain[n] = char(digit + m_offsets[n]);
    target->SetReadOnly(0);
    target->SetWindowTextA(plain);
    target->SetReadOnly(1);
  }
  explicit_bzero(plain, sizeof plain);
}

void CSafeLockKeypadWnd::OnBackspace() {
  CEncryptEdit* target = GetTarget();
  if (target) BackspaceReadOnlyEdit(target);
}

void CSafeLockKeypadWnd::OnClear() {
  if (CEncryptEdit* target = GetTarget()) target->SetWindowTextA("");
}

void CSafeLockKeypadWnd::OnCloseButton() {
  if (CEncryptEdit* target = GetTarget()) {
    // Gives back the entry that OnDigit left read-only.
    target->SetEnabled(1);
    target->SetReadOnly(0);
  }
  HideSelf();
}

void CSafeLockKeypadWnd::Shuffle() {
  if (!m_digits.buttons[kDigits - 1]) return;
  srand(GetTickCount());
  // Read again on each shuffle, as the window may have been moved since.
  for (int d = 0; d < kDigits; ++d) m_digits.buttons[d]->GetWindowRect(&m_digits.places[d]);
  // rand() % (i + 1) picks from 0 to i, and swapping keeps each number from 0 to 9 in the table
  // exactly once.
  for (int i = 1; i < kDigits; ++i) std::swap(g_permutation[i], g_permutation[rand() % (i + 1)]);
  m_digits.Place(g_permutation);
}
