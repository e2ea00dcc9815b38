#include "login/WebLink.h"

#include <strings.h>

#include "core/HostPtr.h"
#include "core/Logging.h"

bool OpenWebLink(const char* url) {
  if (!url || (strncasecmp(url, "http://", 7) != 0 && strncasecmp(url, "https://", 8) != 0)) {
    LogPrintf(HostLogger(), "[Vaskel]: refused to open a link that is not a web page");
    return false;
  }
  ShellExecuteA(g_pGameHost ? g_pGameHost->m_hMainWnd : nullptr, "open", url, nullptr, nullptr, SW_SHOWNORMAL);
  return true;
}
