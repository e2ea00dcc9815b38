/*
 * Lists the tasks recommended for the player's level and shows the text of the selected one.
 * Create loads the two tables, finds the children and connects their signals. A show event then
 * lends the picture and refills the list, and a hide event takes the picture back and empties both
 * chats. A show event that finds no task sets m_bHideOnShow, which SetVisible acts on once the
 * base class has shown the window.
 */
#include "activities/TaskBannerWnd.h"

#include "activities/TaskLines.h"
#include "activities/TaskTables.h"
#include "core/ChildPicture.h"
#include "core/HostHelpers.h"
#include "core/PlayerAttrs.h"
#include "core/WebAddress.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kPlaceX = 300, kPlaceY = 150;

}  // namespace

int CTaskBannerWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  CTaskInfoTable::GetInstance()->Parse();
  CTaskUrlTable::GetInstance()->Parse();
  m_pDesc = Require<XChat>(CHILD_DESC);
  m_pTasks = Require<XListBox>(CHILD_TASKS);
  m_pChat2 = Require<XChat>(CHILD_CHAT2);
  m_pList2 = Require<XListBox>(CHILD_LIST2);
  m_pPicture = Require<XWindow>(CHILD_PICTURE);
  XButton* web = Require<XButton>(CHILD_WEB);
  XButton* close = Require<XButton>(CHILD_CLOSE);
  if (!RequiredFound()) return 0;
  // Signals are connected after RequiredFound, so none of the pointers used here or in the
  // handlers is null.
  m_pTasks->m_sigSelChanged.connect(this, [this](int) { OnTaskSelected(); });
  m_pList2->m_sigSelChanged.connect(this, [this](int) { OnList2Selected(); });
  web->m_sigClick.connect(this, [this] { OnWebButton(); });
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  MoveWindow(kPlaceX, kPlaceY);
  EnableShowEvents();
  return 1;
}

int CTaskBannerWnd::OnEvent(int eventId, int p1, int) {
  if (eventId != EVENT_SHOW_NOTICE) return 1;
  if (p1) {
    GiveChildPicture(m_pPicture, kBannerPicture);
    m_bHideOnShow = FillTaskList() == 0;
  } else {
    TakeChildPicture(m_pPicture);
    m_pDesc->Clear();
    m_pChat2->Clear();
  }
  return 1;
}

void CTaskBannerWnd::SetVisible(BOOL visible) {
  CEventGeneralWnd::SetVisible(visible);
  if (!visible || !m_bHideOnShow) return;
  // Cleared before HideSelf, so that one empty show event hides the window once and a nested
  // SetVisible finds nothing to do.
  m_bHideOnShow = false;
  HideSelf();
}

int CTaskBannerWnd::FillTaskList() {
  m_pTasks->Clear();
  IGameData* data = g_pGameHost ? g_pGameHost->m_pGameData : nullptr;
  if (!data) return 0;
  // The raw attribute is passed on: GetTasksForLevel adds the 1 itself.
  const int level0 = data->GetAttr(ATTR_LEVEL);
  int count = 0;
  for (const STaskInfo* task : CTaskInfoTable::GetInstance()->GetTasksForLevel(&level0)) {
    // The item data carries the task's table index, because the level filter makes rows and
    // indices differ; OnTaskSelected looks the task up by it.
    m_pTasks->AddItem(task->name, uint32_t(task->index));
    ++count;
  }
  return count;
}

void CTaskBannerWnd::OnTaskSelected() {
  int row = m_pTasks->GetCurSel();
  if (row < 0) return;
  m_pDesc->Clear();
  const STaskInfo* task = CTaskInfoTable::GetInstance()->Find(int(m_pTasks->GetItemData(row)));
  if (!task) return;
  for (const STaskInfoLine& line : task->lines) AddTaskLine(m_pDesc, line, nullptr, GetFont(), false);
}

void CTaskBannerWnd::OnList2Selected() {
  if (m_pList2->GetCurSel() >= 0) m_pChat2->Clear();
}

void CTaskBannerWnd::OnWebButton() {
  // The table is a client file an update may replace: only web pages are opened.
  if (const char* url = CTaskUrlTable::GetInstance()->GetUrl(0)) OpenWebAddress(url);
}
