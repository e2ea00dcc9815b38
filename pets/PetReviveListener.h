// The pet-revive listener: the two pet messages that start and stop the recovery
// check, and the check's timer.
#pragma once

#include "contract/GameHost.h"

class CPetReviveListener : public IActionListener, public ITimerCallback {
 public:
  static constexpr int kKind = 3;
  static constexpr int kCheckMs = 500;
  enum : int { TIMER_CHECK = 0 };

  // Registers both messages with the host's game data as their source.
  static void StartListen();
  // Unregisters both and stops the check.
  static void StopListen();
  static CPetReviveListener& Get() { return s_instance; }

  void OnAction(IAction* action) override;
  void OnTimer(int timerId) override;

 private:
  CPetReviveListener() = default;
  // Touches no host: the module may be unloaded after the host went. The player's
  // leaving the game stops it.
  ~CPetReviveListener() = default;
  static CPetReviveListener s_instance;
};
