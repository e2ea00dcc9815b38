/*
 * Turns the task table and the player's progress bytes into a tabbed list and a scaled bar of
 * award boxes. Showing the window asks the server for fresh data, draws tab 1 at once and arms a
 * one-shot timer that redraws the points. SelectTab is the common redraw path: it runs FillList,
 * which runs RefreshActivity, so list, boxes and bar change together. A box click sends a claim
 * and starts listening for actor updates; the listening ends when the claimed mask changes or the
 * window hides.
 */
#include "activities/WndGameHelper.h"

#include <cstdlib>
#include <ctime>

#include "activities/TaskLines.h"
#include "activities/TaskTables.h"
#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/LayoutProps.h"
#include "controls/StretchBitmap.h"
#include "core/HostHelpers.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kPlaceX = 50, kPlaceY = 50;
constexpr size_t kRowBytes = 127;
// Ascending, one per box; the last equals kHundredZoneScale, so the sixth box stands at the full
// bar width.
constexpr int kHundredZoneThresholds[CWndGameHelper::kBoxCount] = {10, 25, 40, 70, 90, 120};
constexpr int kHundredZoneScale = 120;
constexpr int kMaxPlainBossLevel = 120;
// The progress bytes of the activity guide.
constexpr int kPointsLow = 101, kPointsHigh = 102, kClaimedMask = 103;
// The box tooltips: + box number.
constexpr int kTipNormal = 5100, kTipWithSoul = 5110, kTipHundredZone = 5120;

// FillList prints counts only for these ids; a type 1 or 2 entry outside the range is listed by
// its name alone.
bool IsCountable(int id) { return id >= 1 && id <= 100; }

// The shift binds before the OR: a low byte of 44 and a high byte of 1 give 44 + 256 = 300 points.
int ActivityPoints() { return ReadTaskByte(kPointsLow) | ReadTaskByte(kPointsHigh) << 8; }

// Levels above the plain maximum are shown as the excess: 120 prints as "120", 125 as "进阶5".
std::string BossLevelText(int level) {
  return level <= kMaxPlainBossLevel ? StrFormatCut(15, "%d", level)
                                     : StrFormatCut(15, "进阶%d", level - kMaxPlainBossLevel);
}

// A positive status packs day, hour and minute as decimal pairs: 151230 splits into 15, 12 and 30
// and reads "15日12:30刷新". Zero or less means the boss is being fought, and an id without a
// reported status gives "-".
std::string BossStatusText(const std::map<int, int>& status, int id) {
  auto it = status.find(id);
  if (it == status.end()) return "-";
  const int v = it->second;
  if (v <= 0) return "击杀中";
  return StrFormatCut(63, "%02d日%02d:%02d刷新", v / 10000, v % 10000 / 100, v % 100);
}

// Today's weekday, 0 Sunday, on the host's calendar.
int Today() {
  time_t now = time(nullptr);
  tm local = {};
  localtime_r(&now, &local);
  return local.tm_wday;
}

}  // namespace

CWndGameHelper::~CWndGameHelper() {
  m_registrations.KillTimer(this, TIMER_REFRESH);
  m_registrations.DisableShowEvent(WND_GAME_HELPER);
  // An actor-update listener still registered would call into the freed window.
  m_registrations.ReleaseAll();
}

bool CWndGameHelper::HundredZone() const { return g_pGameHost && g_pGameHost->IsFeatureEnabled() == 1; }

// Works in two passes: the callback notes the ids of boxes and icon while the children are made,
// then the Require calls turn ids into pointers. Returns 0 if a required child is missing or the
// scale is unusable; handlers are connected only after those checks.
int CWndGameHelper::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  int boxIds[kBoxCount] = {};
  int boxCount = 0, iconId = -1;
  auto own = [&](IResObject* sub, int id, bool*) -> XWindow* {
    if (IsLayoutType(sub, "XButtonEX")) {
      // Only the first six are boxes; a further one is left out.
      if (boxCount >= kBoxCount) return NotMade();
      boxIds[boxCount++] = id;
    } else if (IsLayoutType(sub, "StateBitmap")) {
      iconId = id;
    }
    return nullptr;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  for (int k = 0; k < boxCount; ++k) m_pBoxes[k] = Require<CButtonEx>(boxIds[k]);
  // The loops here and in RefreshActivity use all six box pointers without a null check, so a
  // layout with fewer boxes must fail now.
  if (boxCount < kBoxCount) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d has %d award boxes, %d needed", wndId, boxCount, kBoxCount);
    return 0;
  }
  m_pIcon = iconId >= 0 ? Require<CStretchBitmap>(iconId) : nullptr;
  for (int k = 0; k < kBoxCount; ++k) m_pThresholds[k] = Require<XWindow>(CHILD_THRESHOLD1 + k);
  m_pDesc = Require<XChat>(CHILD_DESC);
  m_pBar = Require<XWindow>(CHILD_BAR);
  m_pPoints = Require<XWindow>(CHILD_POINTS);
  m_pList = Require<XListBox>(CHILD_LIST);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  for (int t = 0; t < 3; ++t) m_pTabs[t] = Require<XButton>(CHILD_TAB1 + t);
  // One check covers all the Require calls above; no pointer from them may be used before it.
  if (!RequiredFound()) return 0;

  const bool hundred = HundredZone();
  // Outside the hundred zone the sixth threshold's layout text sets the scale. atoi gives 0 for
  // text that is not a number, and the next check refuses that because the scale is a divisor.
  m_nScale = hundred ? kHundredZoneScale : atoi(m_pThresholds[kBoxCount - 1]->GetText());
  if (m_nScale < 1) return 0;
  for (int k = 0; k < kBoxCount; ++k) {
    // Written before the text is read back, so both zones take the threshold from the label by the
    // same path.
    if (hundred) m_pThresholds[k]->SetWindowTextA(StrFormat("%d", kHundredZoneThresholds[k]).c_str());
    const int threshold = atoi(m_pThresholds[k]->GetText());
    CButtonEx* box = m_pBoxes[k];
    box->m_nTag1 = k + 1;
    // RefreshActivity compares this tag with the points to decide whether the box can show as
    // open.
    box->m_nTag2 = threshold;
    RECT r;
    box->GetWindowRect(&r);
    // Maps points to pixels along the bar: threshold 25 on a scale of 120 gives 25 * 634 / 120 =
    // 132. The box is then centred on that x by half its width, while its label is moved to x
    // itself.
    const int x = ClampToInt(int64_t(threshold) * kBarWidth / m_nScale);
    box->MoveWindow(x - (r.right - r.left) / 2, 0);
    m_pThresholds[k]->MoveWindow(x, 0);
    box->m_pMouseUp = MakeHandler([this, k](XWindow*, u32, u32, void*) { OnBoxClick(k + 1); });
    box->m_pMouseEnter = MakeHandler([this, k](XWindow*, u32, u32, void*) { OnBoxHover(k + 1); });
  }
  if (m_pIcon) {
    // The icon is handed a raw pointer, so the handler is kept in a member to outlive this
    // function.
    m_pIconHover = MakeHandler([this](XWindow*, u32, u32, void*) { OnPointsHover(); });
    m_pIcon->SetMouseEnterHandler(m_pIconHover.get());
  }

  CDailyTaskTable::GetInstance()->Parse();
  m_pList->m_sigSelChanged.connect(this, [this](int) { OnSelect(); });
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  for (int t = 0; t < 3; ++t) m_pTabs[t]->m_sigClick.connect(this, [this, t] { SelectTab(t + 1); });
  if (hundred) m_pTabs[2]->SetVisible(FALSE);
  MoveWindow(kPlaceX, kPlaceY);
  EnableShowEvents();
  return 1;
}

int CWndGameHelper::OnEvent(int eventId, int p1, int p2) {
  // The guide runs on the host's timers: without them it neither asks nor takes anything.
  if (!g_pGameHost || !g_pGameHost->m_pTimers) return 1;
  if (eventId == EVENT_SHOW_NOTICE) {
    // A nonzero p1 means shown. The tab is drawn straight away from the data at hand, and the
    // timer brings one later refresh of the points.
    if (p1) {
      CallServerScript("RefreshDailyTask");
      CallServerScript("TJ_GameHelper_BossStatus");
      SelectTab(1);
      m_registrations.SetTimer(this, TIMER_REFRESH, 1, "CWndGameHelper::OnTimer0");
    } else {
      // Hiding ends a pending wait for a claim; the boss statuses stay in the map for the next
      // showing.
      m_pDesc->Clear();
      UnregActorUpdate();
    }
  } else if (eventId == EVENT_BOSS_STATUS) {
    // Pairs only inside the block the event gives.
    const auto* pairs = reinterpret_cast<const int32_t*>(intptr_t(p2));
    // p1 counts bytes and a pair takes eight: 16 bytes give 2 pairs, and 20 also give 2, the odd
    // tail being ignored. A null block or a size of zero or less gives none.
    const int count = p1 > 0 && pairs ? p1 / 4 / 2 : 0;
    // A repeated id overwrites its older status; ids not in this block keep theirs.
    for (int i = 0; i < count; ++i) m_bossStatus[pairs[2 * i]] = pairs[2 * i + 1];
    if (m_nTab == 3) SelectTab(3);
  }
  return 1;
}

// Killing the timer first makes it fire once per showing.
void CWndGameHelper::OnTimer(int) {
  m_registrations.KillTimer(this, TIMER_REFRESH);
  RefreshActivity();
}

// Redraws boxes, points and bar from the progress bytes. A changed mask is taken as the answer to
// a claim and ends the listening, which can happen from inside OnUpdate.
void CWndGameHelper::RefreshActivity() {
  const int points = ActivityPoints();
  const int mask = ReadTaskByte(kClaimedMask);
  if (mask != m_nClaimedMask) {
    UnregActorUpdate();
    m_nClaimedMask = mask;
  }
  for (int k = 0; k < kBoxCount; ++k) {
    // A box is open only if its threshold is reached and its mask bit is set. With 45 points,
    // thresholds 10, 25, 40 and mask 3, boxes 1 and 2 are open; box 3 is reached, but its bit is
    // clear.
    const bool open = m_pBoxes[k]->m_nTag2 <= points && (mask >> k & 1);
    SetButtonPictures(m_pBoxes[k], StrFormat(open ? "OfficialPos\\Box_open_%d.bmp" : "OfficialPos\\Box_u_%d.bmp", k + 1).c_str());
  }
  m_pPoints->SetWindowTextA(StrFormat("%d", points).c_str());
  RECT r;
  m_pBar->GetWindowRect(&r);
  // Uses the same mapping as the box positions, so the bar's end lines up with them: 30 points of
  // 120 give 158 pixels.
  r.right = r.left + ClampToInt(int64_t(points) * kBarWidth / m_nScale);
  m_pBar->SetWindowPos(r);
}

// Also serves as the redraw of the current tab; each call drops the selection and replaces the
// description. The chosen tab's button is disabled, the other two enabled.
void CWndGameHelper::SelectTab(int tab) {
  if (tab == 3 && HundredZone()) return;
  for (int t = 0; t < 3; ++t) m_pTabs[t]->SetEnabled(t + 1 != tab);
  m_nTab = tab;
  const CDailyTaskTable& table = *CDailyTaskTable::GetInstance();
  FillList(m_pList, table, tab);
  m_nSelected = -1;
  ShowTaskLines(m_pDesc, tab, table, GetFont());
}

void CWndGameHelper::FillList(XListBox* list, const CDailyTaskTable& table, int type) {
  list->Clear();
  IGameData* data = GameData();
  // Without game data the level is 0; otherwise it is the two attributes plus one, added in 64
  // bits so the sum cannot overflow.
  const int64_t level = data ? int64_t(data->GetAttr(ATTR_LEVEL)) + data->GetAttr(ATTR_ADVANCE) + 1 : 0;
  const int cultivation = GetCultivationLevel();
  const int official = data ? data->GetAttr(ATTR_OFFICIAL) : 0;
  RefreshActivity();
  // The widths must agree with the row formats below: the 11 wide time column fits "08:00-09:30",
  // and "   %2d/%2d" fills the same eight places as "  %6s".
  static const char* const kHeaders[3] = {"%-15s  %-15s  %6s  %-4s", "%-15s  %-11s  %-15s  %6s  %-4s",
                                          "%-7s  %-15s  %-15s  %-15s"};
  std::string header;
  if (type == 1) header = StrFormatCut(kRowBytes, kHeaders[0], "任务名称", "地点", "次数", "活跃");
  if (type == 2) header = StrFormatCut(kRowBytes, kHeaders[1], "活动名称", "开启时间", "地点", "次数", "活跃");
  if (type == 3) header = StrFormatCut(kRowBytes, kHeaders[2], "等级", "名称", "地点", "状态");
  list->AddItem(header.c_str(), 0);
  const bool hundred = HundredZone();
  const int today = Today();
  for (const auto& [id, task] : table.GetMap()) {
    if (!DailyTaskFits(task, type, level, cultivation, hundred) || official < task.officialLevel) continue;
    // A first entry of -1 means no weekday limit. Otherwise the entry at today's index, Sunday
    // being 0, must be positive.
    if (task.weekdays[0] != -1 && task.weekdays[today] <= 0) continue;
    const int count = abs(GetTaskCount(id));
    std::string row;
    if (task.type == 1 && IsCountable(id))
      row = StrFormatCut(kRowBytes, "%-15s  %-15s   %2d/%2d  %3d", task.name, task.location, count, task.times,
                         task.activityValue);
    else if (task.type == 2 && IsCountable(id))
      row = StrFormatCut(kRowBytes, "%-15s  %02d:%02d-%02d:%02d  %-15s   %2d/%2d  %3d", task.name, task.startHour,
                         task.startMin, task.endHour, task.endMin, task.location, count, task.times,
                         task.activityValue);
    else if (task.type == 3)
      row = StrFormatCut(kRowBytes, "%-7s  %-15s  %-15s  %-15s", BossLevelText(task.bossLevel).c_str(), task.name,
                         task.location, BossStatusText(m_bossStatus, id).c_str());
    else
      row = task.name;
    // The id travels as item data, and OnSelect reads it back to find the description; the header
    // row carries 0.
    list->AddItem(row.c_str(), uint32_t(id));
  }
}

void CWndGameHelper::OnSelect() {
  m_nSelected = m_pList->GetCurSel();
  if (m_nSelected < 0) return;
  ShowTaskLines(m_pDesc, int(m_pList->GetItemData(m_nSelected)), *CDailyTaskTable::GetInstance(), GetFont());
}

// The claim's result is not known here. The listener added after the call leads to a redraw once
// the actor's data changes.
void CWndGameHelper::OnBoxClick(int box) {
  CallServerScript(StrFormatCut(63, "TJ_DailyTask_OnGetAward?1=%d", box).c_str());
  RegActorUpdate();
}

// The hundred zone takes precedence over the summoned soul. Box 3 with a soul outside the zone
// gives tooltip 5110 + 3 = 5113.
void CWndGameHelper::OnBoxHover(int box) {
  IGameData* data = GameData();
  const int base = HundredZone() ? kTipHundredZone : data && data->HasSummonedSoul() ? kTipWithSoul : kTipNormal;
  ShowSysTipBeside(m_pBoxes[box - 1], CToolTipLoader::GetInstance()->GetToolTip(base + box));
}

void CWndGameHelper::OnPointsHover() {
  ShowSysTipBeside(m_pIcon, StrFormatCut(31, "当前活跃：%s", m_pPoints->GetText()).c_str());
}

// The flag keeps repeated clicks from registering twice. UnregActorUpdate must pass the same
// message, number and source as used here.
void CWndGameHelper::RegActorUpdate() {
  if (m_bListening) return;
  m_registrations.AddUpdateListener(this, PZUV_ACTORUPDATE, 3, GameData(), "CWndGameHelper::RegActorUpdate");
  m_bListening = true;
}

void CWndGameHelper::UnregActorUpdate() {
  if (!m_bListening) return;
  m_registrations.UnregisterUpdateListener(this, PZUV_ACTORUPDATE, 3, GameData());
  m_bListening = false;
}

void CWndGameHelper::OnUpdate(IUpdateEvent* update) {
  if (update && update->GetMsgId() == PZUV_ACTORUPDATE && GameData()) SelectTab(m_nTab);
}
