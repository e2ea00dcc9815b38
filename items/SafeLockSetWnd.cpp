/*
 * Compares two decoded entries of a new password and sends it scrambled; the window hides itself
 * only when the send reports success, so after a mismatch or a failed send it stays open.
 */
#include "items/SafeLockSetWnd.h"

#include <cstring>

#include "core/HostHelpers.h"
#include "items/SafeLock.h"
#include "platform/orlith/XChat.h"

namespace {

const char kMismatch[] = "2次输入的密码不一致";

}  // namespace

bool CSafeLockSetWnd::CreateOwn() {
  XChat* note = Require<XChat>(CHILD_NOTE);
  if (!note) return false;
  auto* line = new XItemText;
  line->SetText(note->GetText());
  line->SetTextColor(RGB565(255, 255, 200));
  if (ITTFont* font = GetFont()) line->SetFont(font);
  note->SetAutoWrap(1);
  note->SetAutoScroll(0);
  // A line the container did not take still belongs to this method and is deleted here.
  if (!note->GetItemContainer()->AddItem(line, 1, 0, 2)) delete line;
  note->SetVisible(1);
  return true;
}

void CSafeLockSetWnd::OnOk() {
  char first[kBuffer], second[kBuffer];
  if (ReadPassword(0, first) && ReadPassword(1, second)) {
    if (strcmp(first, second) != 0) {
      ShowSystemMsg(kMismatch, int(sizeof kMismatch));
    } else {
      if (SendLockSetRequest(CSafeLockScrambler::Scramble(first))) HideSelf();
    }
  }
  // The wipe runs on every path; explicit_bzero keeps the compiler from dropping it as a dead
  // store.
  explicit_bzero(first, sizeof first);
  explicit_bzero(second, sizeof second);
}
