/*
 * Sends the entered password's MD5 digest with the window's lock flag, hides the window if the
 * request was handed over, and wipes the password.
 */
#include "items/SafeLockInputWnd.h"

#include <cstring>

#include "items/SafeLock.h"

void CSafeLockInputWnd::OnOk() {
  char password[kBuffer];
  if (ReadPassword(0, password)) {
    CMD5 md5;
    md5.Update(password, 6);
    md5.Finalize();
    std::string digest = md5.HexDigest();
    const bool sent = SendLockFlagRequest(digest.c_str(), m_nFlag);
    explicit_bzero(digest.data(), digest.size());
    if (sent) HideSelf();
  }
  explicit_bzero(password, sizeof password);
}
