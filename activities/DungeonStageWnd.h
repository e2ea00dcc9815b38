// Window 400: a dungeon run's stage, its 30-minute countdown and the revives by revive
// herb left.
#pragma once

#include "core/EventWnd.h"

class ITTFont;

class CDungeonStageWnd : public CEventMainWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int { CHILD_TIME = 0, CHILD_STAGE = 1, CHILD_HERB = 2 };
  enum : int { WE_DUNGEONSTAGE_101 = 101, WE_DUNGEONSTAGE_102 = 102, WE_DUNGEONSTAGE_103 = 103 };
  enum : int { TIMER_COUNTDOWN = 0 };
  static constexpr int kRunSeconds = 1800;

  ~CDungeonStageWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  int GetSecondsLeft() const { return m_nSecondsLeft; }

 private:
  void StartCountdown();
  void StopCountdown();
  void ShowHerbs(int count);

  XWindow* m_pTimeText = nullptr;
  XWindow* m_pStageText = nullptr;
  XWindow* m_pHerbText = nullptr;
  int m_nSecondsLeft = 0;
  ITTFont* m_pFont = nullptr;
};
