#include "hud/WebLinkItem.h"

#include <strings.h>

#include "core/HostPtr.h"
#include "core/Logging.h"
#include "platform/easel/Easel.h"

namespace {

// A scheme the browser shows as a page: anything else (a file, a program, a script
// scheme) would run or open something on the player's machine.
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

CWebLinkItem::CWebLinkItem() {
  SetNotVisitedColor(RGB565(205, 195, 150));
  SetVisitedColor(RGB565(205, 165, 100));
  SetRollOverColor(RGB565(255, 255, 255));
}

uint16_t CWebLinkItem::GetLinkColor(int i) const {
  const uint16_t colours[3] = {m_notVisited, m_visited, m_rollOver};
  return i >= 0 && i < 3 ? colours[i] : 0;
}

int CWebLinkItem::OnMouseUp() {
  OpenWebAddress(m_url.c_str());
  return 0;
}
