#include "login/AccountSecurity.h"

#include <cstdio>
#include <cstring>

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/LaunchInfo.h"
#include "core/Logging.h"
#include "login/LoginWnd.h"

namespace {

constexpr const char* kProgram = "data\\tibe\\tibe.exe";
constexpr int kArgumentChars = 63;

// A quote would end the argument early and a control character has no place in an
// account name: either could make the program read something else. An empty name is
// passed as an empty argument.
bool IsPlainAccount(const char* account) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(account); *p; ++p)
    if (*p == '"' || *p < 0x20 || *p == 0x7F) return false;
  return true;
}

}  // namespace

bool BuildAccountSecurityCommand(const char* clientDir, const char* option, const char* account, char* out,
                                 int size, char* program, int programSize) {
  if (!account) account = "";
  if (!IsPlainAccount(account)) return false;
  // The limit is the switch and the account; the quotes that keep it one argument are not counted.
  char argument[kArgumentChars + 3];
  int n = snprintf(argument, sizeof argument, "%s \"%s\"", option, account);
  if (n < 0 || n - 2 > kArgumentChars) return false;
  n = snprintf(program, size_t(programSize), "%s\\%s", clientDir ? clientDir : ".", kProgram);
  if (n < 0 || n >= programSize) return false;
  n = snprintf(out, size_t(size), "\"%s\" %s", program, argument);
  return n >= 0 && n < size;
}

int LaunchAccountSecurity(const char* option, const char* account) {
  if (!g_pGameHost) return 0;
  char program[MAX_PATH + 32];
  char command[sizeof program + kArgumentChars + 8];
  if (!BuildAccountSecurityCommand(g_pGameHost->m_szClientDir, option, account, command, sizeof command, program,
                                   sizeof program)) {
    LogPrintf(HostLogger(), "[Vaskel]: the account name cannot be passed to the account-security program");
    return kLaunchRefused;
  }
  STARTUPINFOA startup = {};
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(program, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    LogPrintf(HostLogger(), "[Vaskel]: the account-security program could not be started");
    return 0;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 1;
}

namespace {

// Whether the program started or not, the game closes once its command went out; only
// an account refused as an argument keeps the game.
int LaunchAndClose(const char* option, const char* account) {
  if (LaunchAccountSecurity(option, account) == kLaunchRefused) return 0;
  PostMessageA(g_pGameHost->m_hMainWnd, WM_CLOSE, 0, 0);
  return 1;
}

}  // namespace

int StartAccountSecurity() {
  if (!g_pGameHost) return 0;
  // The launcher's account goes as it is; only the argument's own limit applies.
  if (IsAccountLaunch(g_pGameHost)) return LaunchAndClose("-vek", g_pGameHost->GetLaunchInfo()->GetAccount());
  char account[35] = {};
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_LOGIN, CLoginWnd::WE_LOGIN_23, int(reinterpret_cast<intptr_t>(account)), 0);
  account[sizeof account - 1] = 0;
  return LaunchAndClose("-zuv", account);
}
