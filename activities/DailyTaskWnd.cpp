/*
 * Runs a window that lists the tasks of one tab and keeps their progress current while it is
 * shown. Showing it asks the server for a refresh, opens tab 1 and starts a timer; hiding it stops
 * the timer and takes the picture back. Each row carries its task id as item data, and selection,
 * award and timer read the id back from there, not from the row's text. Create has to succeed
 * first, because the handlers use the child pointers without testing them.
 */
#include "activities/DailyTaskWnd.h"

#include <cstdlib>

#include "activities/TaskLines.h"
#include "activities/TaskTables.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kPlaceX = 200, kPlaceY = 120;
constexpr size_t kRowBytes = 127;
constexpr int kCountableFirst = 1, kCountableLast = 100;

bool IsCountable(int id) { return id >= kCountableFirst && id <= kCountableLast; }

// Drops the sign of the count, while AwardDue tests the signed value: with times 5, a count of -5
// reads 5/5 and is not due.
std::string ProgressRow(const SDailyTask& task) {
  return StrFormatCut(kRowBytes, "%-15s  %d/%d", task.name, abs(GetTaskCount(task.id)), task.times);
}

bool AwardDue(const SDailyTask& task) {
  const int count = GetTaskCount(task.id);
  return count > 0 && count >= task.times;
}

}  // namespace

// The timer is registered with this object as its callback, so the registration must go before the
// object does.
CDailyTaskWnd::~CDailyTaskWnd() { m_registrations.ReleaseAll(); }

int CDailyTaskWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  CDailyTaskTable::GetInstance()->Parse();
  CTaskUrlTable::GetInstance()->Parse();
  m_pDesc = Require<XChat>(CHILD_DESC);
  m_pList = Require<XListBox>(CHILD_LIST);
  m_pPicture = Require<XWindow>(CHILD_PICTURE);
  // The result is not kept, but the button is still one of the children RequiredFound checks for.
  Require<XButton>(CHILD_SPARE_BUTTON);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  for (int t = 0; t < 3; ++t) m_pTabs[t] = Require<XButton>(CHILD_TAB1 + t);
  m_pAward = Require<XButton>(CHILD_AWARD);
  if (!RequiredFound()) return 0;
  m_pList->m_sigSelChanged.connect(this, [this](int) { OnSelectTask(); });
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  for (int t = 0; t < 3; ++t) m_pTabs[t]->m_sigClick.connect(this, [this, t] { SelectTab(t + 1); });
  m_pAward->m_sigClick.connect(this, [this] { OnAward(); });
  MoveWindow(kPlaceX, kPlaceY);
  EnableShowEvents();
  return 1;
}

int CDailyTaskWnd::OnEvent(int eventId, int p1, int) {
  if (!g_pGameHost || !g_pGameHost->m_pTimers || eventId != EVENT_SHOW_NOTICE) return 1;
  if (p1) {
    GiveChildPicture(m_pPicture, kBannerPicture);
    CallServerScript("RefreshDailyTask");
    // Rows are drawn with the counts known now; counts that change later show at a following timer
    // tick.
    SelectTab(1);
    m_registrations.SetTimer(this, TIMER_CHECK, kCheckMs, "定时检查");
  } else {
    m_registrations.KillTimer(this, TIMER_CHECK);
    TakeChildPicture(m_pPicture);
    m_pDesc->Clear();
  }
  return 1;
}

void CDailyTaskWnd::SelectTab(int tab) {
  // The chosen tab is the disabled one: tab 2 disables m_pTabs[1] and enables the other two.
  for (int t = 0; t < 3; ++t) m_pTabs[t]->SetEnabled(t + 1 != tab);
  m_nTab = tab;
  const CDailyTaskTable& table = *CDailyTaskTable::GetInstance();
  FillTaskList(m_pList, table, tab);
  m_nSelected = -1;
  ShowTaskLines(m_pDesc, tab, table, GetFont());
  m_pAward->SetVisible(FALSE);
}

void CDailyTaskWnd::FillTaskList(XListBox* list, const CDailyTaskTable& table, int type) {
  list->Clear();
  IGameData* data = g_pGameHost ? g_pGameHost->m_pGameData : nullptr;
  if (!data) return;
  // Summed in 64 bits so that large attributes cannot overflow: level 80 with advance 5 gives 86.
  const int64_t level = int64_t(data->GetAttr(ATTR_LEVEL)) + data->GetAttr(ATTR_ADVANCE) + 1;
  const int cultivation = GetCultivationLevel();
  const bool hundredZone = g_pGameHost->IsFeatureEnabled() == 1;
  for (const auto& [id, task] : table.GetMap()) {
    if (!DailyTaskFits(task, type, level, cultivation, hundredZone)) continue;
    if (task.type == 1 && IsCountable(id))
      list->AddItem(ProgressRow(task).c_str(), uint32_t(id));
    else
      list->AddItem(task.name, uint32_t(id));
  }
}

void CDailyTaskWnd::OnSelectTask() {
  m_nSelected = m_pList->GetCurSel();
  if (m_nSelected < 0) return;
  const int id = int(m_pList->GetItemData(m_nSelected));
  const CDailyTaskTable& table = *CDailyTaskTable::GetInstance();
  ShowTaskLines(m_pDesc, id, table, GetFont());
  const SDailyTask* task = table.Find(id);
  if (task && task->type == 1) {
    m_pAward->SetVisible(TRUE);
    m_pAward->SetEnabled(AwardDue(*task));
  }
}

void CDailyTaskWnd::OnAward() {
  const int row = m_pList->GetCurSel();
  if (row < 0) return;
  CallServerScript(StrFormatCut(kRowBytes, "KDN_GetDailyTaskAward?1=%d", int(m_pList->GetItemData(row))).c_str());
}

void CDailyTaskWnd::OnTimer(int) {
  const CDailyTaskTable& table = *CDailyTaskTable::GetInstance();
  for (int row = 0; row < m_pList->GetCount(); ++row) {
    const int id = int(m_pList->GetItemData(row));
    // Ends the walk, not just this row: rows after the first id outside 1..100 are not refreshed.
    if (!IsCountable(id)) break;
    const SDailyTask* task = table.Find(id);
    if (!task || task->type != 1) continue;
    m_pList->SetItemText(row, ProgressRow(*task).c_str());
    // Keeps the button in step with the selected row: going from 4/5 to 5/5 enables it at that
    // tick.
    if (row == m_pList->GetCurSel()) m_pAward->SetEnabled(AwardDue(*task));
  }
}
