/*
 * Turns event 10001 into a dated line of text: the date and mode are copied out of the message,
 * and the mode picks the wording. Create must have succeeded first, because the text goes straight
 * to the child it finds.
 */
#include "hud/PrivilegeExpireWnd.h"

#include <cstdio>
#include <cstring>

namespace {

// Where a forwarded server message's own data begin.
constexpr int kServerDataOffset = 22;

}  // namespace

int CPrivilegeExpireWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateNotice(helper, parent, res, wndId)) return 0;
  m_pExpiry = Require<XWindow>(CHILD_EXPIRY);
  return RequiredFound() ? 1 : 0;
}

int CPrivilegeExpireWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == EVENT_SET_INFO && p1) {
    const char* data = reinterpret_cast<const char*>(intptr_t(p1)) + kServerDataOffset;
    int32_t date, mode;
    memcpy(&date, data, 4);
    memcpy(&mode, data + 4, 4);
    SetInfo(date, mode);
  }
  return 0;
}

void CPrivilegeExpireWnd::SetInfo(int date, int mode) {
  UpdateGreeting();
  // Zero or less keeps the earlier line, though the greeting is already renewed.
  if (date <= 0) return;
  const char* format = mode == MODE_EXPIRED ? "您的超级霜晶-Vek澜垣特权服务已于%d年%d月%d日到期，为了能"
                                            : "您的超级霜晶-Vek澜垣特权服务将于%d年%d月%d日到期，为了能";
  char text[512];
  // 20300405 splits into 2030, 405 / 100 = 4 and 5.
  snprintf(text, sizeof text, format, date / 10000, date % 10000 / 100, date % 100);
  m_pExpiry->SetWindowTextA(text);
}
