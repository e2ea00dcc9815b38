/*
 * Builds the password entries a derived window names by child id and reads them back through the
 * shared keypad window. Focusing an entry shows the keypad, points it at that entry and hides the
 * other lock windows. The derived OnOk then calls ReadPassword, which has the keypad decode the
 * entry and rejects whatever is not six digits. Show and hide notices both empty the entries, so
 * no typed text outlives one showing.
 */
#include "items/SafeLockWnd.h"

#include <algorithm>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/FocusEncryptEdit.h"
#include "core/HostHelpers.h"
#include "items/SafeLock.h"
#include "items/SafeLockKeypadWnd.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XEdit.h"

// The header's extern declaration gives this const array external linkage; without it the name
// would be local to this source.
const char kLockInputBad[] = "您的输入有误，请输入6位数字。";

namespace {

const int kLockWnds[] = {WND_SAFE_LOCK_SET, WND_SAFE_LOCK_CHANGE, WND_SAFE_LOCK_INPUT, WND_SAFE_LOCK_ENTER};

}  // namespace

int CSafeLockWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // Returns null for a child that is not in m_entryChildren, which means nothing was made for it
  // here.
  auto own = [&](IResObject* child, int i, bool* ok) -> XWindow* {
    if (std::find(m_entryChildren.begin(), m_entryChildren.end(), i) == m_entryChildren.end()) return nullptr;
    auto* entry = new CFocusEncryptEdit();
    *ok = entry->Create(helper, this, child, i) != 0;
    if (!*ok) {
      delete entry;
      return this;  // not null: the failure stands
    }
    return entry;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  // m_entries follows the order of m_entryChildren, so ReadPassword(0) reads the first id given to
  // the constructor, wherever that child stands in the layout.
  for (int child : m_entryChildren) m_entries.push_back(Require<CFocusEncryptEdit>(child));
  XButton* ok = Require<XButton>(m_nOk);
  std::vector<XButton*> closes;
  for (int id : m_closeIds) closes.push_back(Require<XButton>(id));
  // This check comes before the connections because the button and entry pointers are used
  // unchecked from here on.
  if (!RequiredFound() || !CreateOwn()) return 0;
  ok->m_sigClick.connect(this, [this] { OnOk(); });
  for (XButton* close : closes) close->m_sigClick.connect(this, [this] { HideSelf(); });
  for (CFocusEncryptEdit* entry : m_entries)
    entry->m_pFocus = MakeHandler([this, entry](XWindow*, u32, u32, void*) { OnEntryFocus(entry); });
  EnableShowEvents();
  return 1;
}

int CSafeLockWnd::OnEvent(int eventId, int p1, int) {
  if (eventId != EVENT_SHOW_NOTICE) return 1;
  if (p1) {
    HideOthers();
  } else {
    // Hiding any lock window takes the keypad with it and enables the entry that OnEntryFocus had
    // disabled, so the next showing starts with all entries enabled.
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_SAFE_LOCK_KEYPAD, SHOW_MODE_HIDE);
    for (CFocusEncryptEdit* entry : m_entries) entry->SetEnabled(1);
  }
  for (CFocusEncryptEdit* entry : m_entries) entry->SetWindowTextA("");
  return 1;
}

void CSafeLockWnd::HideOthers() {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // Hiding one already hidden sends it no notice, so the keypad this one uses stays.
  for (int wnd : kLockWnds)
    if (wnd != GetID()) vaskel->ShowWnd(wnd, SHOW_MODE_HIDE);
}

void CSafeLockWnd::OnEntryFocus(CFocusEncryptEdit* focused) {
  // The entry being typed into is the disabled one; moving the focus enables the previous entry
  // again.
  for (CFocusEncryptEdit* entry : m_entries) entry->SetEnabled(entry == focused ? 0 : 1);
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // The keypad is shown, never made here: the host makes it with the lock windows.
  if (!vaskel->IsWndVisible(WND_SAFE_LOCK_KEYPAD)) vaskel->ShowWnd(WND_SAFE_LOCK_KEYPAD, SHOW_MODE_SHOW);
  vaskel->SendEvent(WND_SAFE_LOCK_KEYPAD, CSafeLockKeypadWnd::EVENT_FOCUS_TARGET,
                    int(reinterpret_cast<intptr_t>(static_cast<XWindow*>(focused))), 0);
  HideOthers();
}

bool CSafeLockWnd::ReadPassword(int entry, char* out) {
  memset(out, 0, kBuffer);
  CFocusEncryptEdit* edit = m_entries[size_t(entry)];
  // The stored form is no text of any charset: copied byte for byte.
  const char* stored = edit->GetText();
  // At most 32 bytes are copied into the zeroed 33, so out ends in a zero even when the stored
  // form fills the entry.
  memcpy(out, stored, strnlen(stored, kBuffer - 1));
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_SAFE_LOCK_KEYPAD, CSafeLockKeypadWnd::EVENT_DECODE_ENTRY, int(reinterpret_cast<intptr_t>(out)),
                      int(reinterpret_cast<intptr_t>(static_cast<XWindow*>(edit))));
  // Judged on what out holds after the event; an empty or short entry fails here too, and the
  // caller gets false with the message already shown.
  if (IsSixDigits(out)) return true;
  ShowSystemMsg(kLockInputBad, int(sizeof kLockInputBad));
  return false;
}
