// The reminder about the birth of a war soul of soul stage 2. In this client nothing
// gives it a start time or arms its timer, and the game's entry and exit hooks do
// nothing, so it shows nothing; the hooks are there for their callers.
#pragma once

#include <ctime>

#include "contract/GameHost.h"

class CJieHunHelper : public ITimerCallback, public IActionListener {
 public:
  enum : int { TIMER_REMIND = 0 };
  static constexpr double kBirthSeconds = 28800;

  static CJieHunHelper& Get();
  static void StartListen() {}
  static void StopListen() {}

  // Timer 0 only: the hours since the start time, or the birth once 8 hours are past.
  void OnTimer(int timerId) override;
  void OnAction(IAction*) override {}

 private:
  CJieHunHelper() = default;
  virtual ~CJieHunHelper() = default;

  time_t m_startTime = 0;  // nothing sets it
};
