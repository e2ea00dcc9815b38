/*
 * Passes http and https addresses to ShellExecuteA and turns away the rest. Both entry points go
 * through one check first, which logs the refusal, so a null address reaches neither the string
 * building nor the shell.
 */
#include "core/WebAddress.h"

#include <cstring>
#include <string>
#include <strings.h>

#include "core/HostPtr.h"
#include "core/Logging.h"

namespace {

bool IsWebAddress(const char* address) {
  return strncasecmp(address, "http://", 7) == 0 || strncasecmp(address, "https://", 8) == 0;
}

// A quote would end the one argument the address is handed as.
bool Refused(const char* address, bool asArgument) {
  if (address && IsWebAddress(address) && !(asArgument && strchr(address, '"'))) return false;
  LogPrintf(HostLogger(), "[Vaskel]: not a web address, not opened: %.200s", address ? address : "");
  return true;
}

}  // namespace

int OpenWebAddressWith(const char* program, const char* address, int show) {
  if (Refused(address, true)) return 0;
  std::string quoted = std::string("\"") + address + "\"";
  // ShellExecuteA reports success as a value above 32, so 33 gives 1 and 2 gives 0.
  return reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "open", program, quoted.c_str(), nullptr, show)) > 32;
}

int OpenWebAddress(const char* address) {
  if (Refused(address, false)) return 0;
  return reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "open", address, nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}
