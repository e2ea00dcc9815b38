// The nation-war panel (window 1000062): one text that follows a nation war, the wait
// for players, the countdown to the start, the morale ranking, the time left with each
// side's people, the tallies and the hour of the next war. Events 101 to 110 drive it;
// a one-second countdown of its own hides it at the end.
#pragma once

#include <map>

#include "core/EventWnd.h"
#include "social/WarShared.h"

class CNationWarInfoWnd : public CEventMainWnd, public ITimerCallback {
 public:
  enum : int { CHILD_TEXT = 0 };
  // p1 the size of the data, p2 the data.
  enum : int {
    WE_NATIONWAR_WAIT = 101,      // i32 seconds: mode 1
    WE_NATIONWAR_START = 102,     // i32 seconds: mode 2
    WE_NATIONWAR_MORALE_TIME = 103,  // i32 seconds: mode 3
    WE_NATIONWAR_MORALE = 104,    // five i32
    WE_NATIONWAR_HIDE = 105,
    WE_NATIONWAR_PAIRS = 106,     // pairs of u32 for the battle-team service
    WE_NATIONWAR_TALLIES = 107,   // four i32
    WE_NATIONWAR_ENTRY = 108,     // i32 seconds: mode 4
    WE_NATIONWAR_NEXT_HOUR = 109,  // i32 hour
    WE_NATIONWAR_BATTLE = 110,    // seconds, state A, left A, state B, left B: mode 5
  };
  static constexpr int kTickMs = 1000;

  CNationWarInfoWnd() = default;
  ~CNationWarInfoWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  int GetMode() const { return m_nMode; }

 private:
  void StartCountdown(int mode, int seconds);
  void StopCountdown();
  void PlaceText(bool upper);
  void ShowText(bool upper, const std::string& text);
  std::string StateName(int id) const;

  XWindow* m_pText = nullptr;
  CWarFont m_font{"宋体", 15, 1};
  int m_nSeconds = 0;
  int m_nMode = 0;  // the running countdown, also its timer id; 0 none
  i32 m_morale[5] = {};
  i32 m_battle[4] = {};  // state A, left A, state B, left B
  std::map<int, const char*> m_stateNames;
};
