#include "core/WebAddress.h"

#include <strings.h>

#include "core/HostPtr.h"
#include "core/Logging.h"

namespace {

bool IsWebAddress(const char* address) {
  return strncasecmp(address, "http://", 7) == 0 || strncasecmp(address, "https://", 8) == 0;
}

}  // namespace

int OpenWebAddress(const char* address) {
  if (!address || !IsWebAddress(address)) {
    LogPrintf(HostLogger(), "[Vaskel]: not a web address, not opened: %.200s", address ? address : "");
    return 0;
  }
  return reinterpret_cast<intptr_t>(ShellExecuteA(nullptr, "open", address, nullptr, nullptr, SW_SHOWNORMAL)) > 32;
}
