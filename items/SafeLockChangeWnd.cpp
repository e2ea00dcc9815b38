/*
 * Checks the three passwords and sends the change: the old one leaves as an MD5 digest, the new
 * one scrambled. The window closes only when the request was handed over, and every path ends by
 * wiping the buffers.
 */
#include "items/SafeLockChangeWnd.h"

#include <cstring>

#include "core/HostHelpers.h"
#include "items/SafeLock.h"

namespace {

const char kSameAsOld[] = "新密码不能和原密码一致";
const char kMismatch[] = "对不起，两次新密码不一致，请重试";

}  // namespace

void CSafeLockChangeWnd::OnOk() {
  char old[kBuffer], fresh[kBuffer], confirm[kBuffer];
  if (ReadPassword(0, old) && ReadPassword(1, fresh) && ReadPassword(2, confirm)) {
    if (strcmp(old, fresh) == 0) {
      ShowSystemMsg(kSameAsOld, int(sizeof kSameAsOld));
    } else if (strcmp(fresh, confirm) != 0) {
      ShowSystemMsg(kMismatch, int(sizeof kMismatch));
    } else {
      // fresh and confirm are equal by now, so either can stand for the new password.
      CMD5 md5;
      md5.Update(old, 6);
      md5.Finalize();
      std::string digest = md5.HexDigest();
      const bool sent = SendLockChangeRequest(digest, CSafeLockScrambler::Scramble(confirm));
      explicit_bzero(digest.data(), digest.size());
      if (sent) HideSelf();
    }
  }
  explicit_bzero(old, sizeof old);
  explicit_bzero(fresh, sizeof fresh);
  explicit_bzero(confirm, sizeof confirm);
}
