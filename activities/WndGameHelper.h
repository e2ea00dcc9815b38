// The daily activity guide (1000047): the day's tasks, timed activities and field bosses
// in columns, the selected entry's description, and the activity points against six
// award boxes the player clicks to claim. In the hundred-level zone the boss tab is
// hidden and the scale is fixed.
#pragma once

#include <map>

#include "controls/ControlHandler.h"
#include "core/EventWnd.h"

class CButtonEx;
class CDailyTaskTable;
class CStretchBitmap;
class XButton;
class XChat;
class XListBox;

class CWndGameHelper : public CEventGeneralWnd, public ITimerCallback, public IUpdateListener {
 public:
  // Child ids; they must match client/layouts/activities.res. The six box buttons are
  // the layout's first six "XButtonEX" children, the activity icon its "StateBitmap".
  enum : int {
    CHILD_CLOSE = 2,
    CHILD_LIST = 3,
    CHILD_DESC = 4,
    CHILD_TAB1 = 5,
    CHILD_TAB2 = 6,
    CHILD_TAB3 = 7,
    CHILD_BAR = 9,
    CHILD_POINTS = 16,
    CHILD_THRESHOLD1 = 17,  // to 22
  };
  enum : int { EVENT_BOSS_STATUS = 101 };  // p1 bytes, p2 pairs {task ID, status}
  enum : int { TIMER_REFRESH = 0 };
  static constexpr int kBoxCount = 6;
  static constexpr int kBarWidth = 634;

  ~CWndGameHelper() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  void OnUpdate(IUpdateEvent* update) override;

  // The list rows of the tab type, the header first.
  void FillList(XListBox* list, const CDailyTaskTable& table, int type);

 private:
  void SelectTab(int tab);
  void RefreshActivity();
  void OnSelect();
  void OnBoxClick(int box);
  void OnBoxHover(int box);
  void OnPointsHover();
  void RegActorUpdate();
  void UnregActorUpdate();
  bool HundredZone() const;

  XChat* m_pDesc = nullptr;
  XListBox* m_pList = nullptr;
  XButton* m_pTabs[3] = {};
  CStretchBitmap* m_pIcon = nullptr;
  XWindow* m_pBar = nullptr;
  XWindow* m_pPoints = nullptr;
  CButtonEx* m_pBoxes[kBoxCount] = {};
  XWindow* m_pThresholds[kBoxCount] = {};
  int m_nTab = 0;
  int m_nSelected = -1;
  int m_nScale = 0;
  int m_nClaimedMask = 0;
  bool m_bListening = false;
  std::map<int, int> m_bossStatus;
  HandlerSlot m_pIconHover;
};
