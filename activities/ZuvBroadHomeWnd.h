// The home page of the city's bulletin board (window 292): tasks left today, the
// player's city reputation and sealing power, the difficulty, the running task with
// its description, goal and rewards, and the buttons that send the board's script
// calls. The game fills it with events 6 to 10 from the server's records.
#pragma once

#include "activities/BoardTaskType.h"
#include "core/EventWnd.h"

class XChat;

class CZuvBroadHomeWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_DESC = 6,
    CHILD_GOAL = 16,
    CHILD_FINISH_DEMON = 24,
    CHILD_DIFFICULTY = 25,
    CHILD_MAIN = 26,
    CHILD_FINISH = 27,
    CHILD_HOLY_WATER = 28,
    CHILD_HOLY_WATER_RULES = 29,
    CHILD_RULES = 30,
  };
  enum : int {
    EVENT_TASK_DESC = 6,       // p1 a relayed block of p2 bytes
    EVENT_TASK_REWARD = 7,     // p1 a relayed block of p2 bytes, or 0
    EVENT_PROGRESS = 8,        // p1 a relayed block of p2 bytes
    EVENT_POWER = 9,           // p1 sealing power, p2 reputation
    EVENT_ACCEPT_CLEARED = 10,
  };
  enum : int {
    LABEL_LEFT, LABEL_REPUTATION, LABEL_POWER, LABEL_DIFFICULTY, LABEL_CATEGORY,
    LABEL_EXP, LABEL_REWARD_REPUTATION, LABEL_MONEY, LABEL_SEAL, LABEL_COUNT
  };
  static constexpr int kMinLevel = 40;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  int GetProgressCode() const { return m_nProgressCode; }
  int IsAccepted() const { return m_nAccepted; }

 private:
  void SetLabel(int index, int value);
  void ResetView();
  void ShowProgress(const CRelayedRecord& record);
  void ShowDesc(int block);
  void ShowReward(const CRelayedRecord& record);
  void OnDifficulty();
  void OnMain();
  int TasksLeft() const;

  XWindow* m_pLabels[LABEL_COUNT] = {};
  XChat* m_pDesc = nullptr;
  XChat* m_pGoal = nullptr;
  int m_nProgressCode = 0;
  int m_nAccepted = 0;
  int m_nPower = 0;
  int m_nReputation = 0;
  CBoardTaskType* m_pCurrent = nullptr;
  CBoardTaskTypeSet m_types;
};
