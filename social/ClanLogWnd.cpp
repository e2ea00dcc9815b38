/*
 * Collects a list of clan records that arrives in pages and shows it in a table. OnPacket picks
 * out the matching packets and passes their payload to OnPage, which clears the table on a page
 * starting at 0 and inserts the rows. m_received adds up the pages until it equals m_total, and
 * then the window is shown. Event 100 shows it at once without touching the table.
 */
#include "social/ClanLogWnd.h"

#include <algorithm>
#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ListCtrl.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "social/ClanBuildingWnd.h"

CClanLogWnd::~CClanLogWnd() {
  // Removed whether or not the hub took it: the destructor always removes it.
  m_registrations.RemovePacketListener(this, kChannel, 0);
}

int CClanLogWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  m_pTable = Require<CListCtrl>(CHILD_TABLE);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  SetWndTraits(256, TRUE);
  // Registered last, because OnPage uses m_pTable without a check.
  m_registrations.AddPacketListener(this, kChannel, 0);
  return 1;
}

int CClanLogWnd::OnEvent(int eventId, int, int) {
  if (eventId == WE_CLAN_ANSWER)
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_CLAN_LOG, SHOW_MODE_SHOW);
  return 1;
}

int CClanLogWnd::OnPacket(const u16* packet, int size) {
  // The first 16-bit word selects the page type and the payload starts at byte 4; size > 3 keeps
  // size - 4 from going negative.
  if (size > 3 && packet && packet[0] == kSubPage) OnPage(reinterpret_cast<const u8*>(packet) + 4, size_t(size - 4));
  return 0;
}

void CClanLogWnd::OnPage(const u8* data, size_t size) {
  if (size < 16) return;
  // The 16-byte page header holds these at offsets 4, 8 and 12; the rows follow it.
  const int total = ClanRecordInt(data, 4), start = ClanRecordInt(data, 8), count = ClanRecordInt(data, 12);
  if (start == 0) {
    m_pTable->DeleteAllItems();
    m_total = total;
    m_received = 0;
  }
  const time_t now = time(nullptr);
  const u8* record = data + 16;
  size_t left = size - 16;
  // Stops at the announced count or when no whole record is left: 400 bytes of rows with a count
  // of 3 give two rows, since 72 bytes remain.
  for (int i = 0; i < count && left >= kRecordSize; ++i, record += kRecordSize, left -= kRecordSize) {
    // A page past the rows received so far goes after them.
    const int row = std::max(0, std::min(ClampToInt(int64_t(start) + i), m_pTable->GetItemCount()));
    // A record is 4 bytes of time, 32 of the first text and 128 of the second, 164 in all.
    const i32 when = ClanRecordInt(record, 0);
    m_pTable->InsertItem(row, TimeText(when, now).c_str(), u32(when), false);
    m_pTable->SetItemText(row, 1, FieldText(record + 4, 32).c_str(), 0);
    m_pTable->SetItemText(row, 2, FieldText(record + 36, 128).c_str(), 0);
  }
  m_received = ClampToInt(int64_t(m_received) + count);
  // With a total of 120, pages of 50, 50 and 20 show the window on the third. An empty list, 0 of
  // 0, shows it at once.
  if (m_received == m_total)
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_CLAN_LOG, SHOW_MODE_SHOW);
}

std::string CClanLogWnd::TimeText(time_t when, time_t now) {
  // Local midnight of the day n - 1 days before today.
  auto dayStart = [now](int n) -> time_t {
    time_t t = now - time_t(n - 1) * 86400;
    tm local{};
    if (!localtime_r(&t, &local)) return 0;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // Lets mktime work out whether daylight saving time applies on that day.
    local.tm_isdst = -1;
    return mktime(&local);
  };
  tm local{};
  if (!localtime_r(&when, &local)) return "";
  // The oldest limit is tested first, as a record older than 30 days would pass the later tests
  // too. On 20 June dayStart(3) is 18 June 0:00, so 17 June 23:00 already reads "三天前" while 18
  // June 0:00 shows its date.
  if (when < dayStart(30)) return "一个月前";
  if (when < dayStart(7)) return "一周前";
  if (when < dayStart(3)) return "三天前";
  return StrFormatCut(31, "%d年%d月%d日%d时", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour);
}
