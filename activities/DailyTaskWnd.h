// The daily task window (390): the daily tasks under three tabs with their progress,
// refreshed every two seconds while shown, the selected task's description with web
// and walking links, and the award of a finished countable task.
#pragma once

#include "core/EventWnd.h"

class CDailyTaskTable;
class XButton;
class XChat;
class XListBox;

class CDailyTaskWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int {
    CHILD_CLOSE = 4,
    CHILD_LIST = 5,
    CHILD_DESC = 6,
    CHILD_AWARD = 7,
    CHILD_PICTURE = 8,
    CHILD_SPARE_BUTTON = 9,
    CHILD_TAB1 = 10,
    CHILD_TAB2 = 11,
    CHILD_TAB3 = 12,
  };
  enum : int { TIMER_CHECK = 0 };
  static constexpr int kCheckMs = 2000;

  ~CDailyTaskWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  // Lists the tasks of the tab type for the player's level and cultivation.
  static void FillTaskList(XListBox* list, const CDailyTaskTable& table, int type);

 private:
  void SelectTab(int tab);
  void OnSelectTask();
  void OnAward();

  XChat* m_pDesc = nullptr;
  XListBox* m_pList = nullptr;
  XWindow* m_pPicture = nullptr;
  XButton* m_pTabs[3] = {};
  XButton* m_pAward = nullptr;
  int m_nTab = 0;
  int m_nSelected = -1;
};
