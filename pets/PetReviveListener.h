// The pet-revive listener: the two pet messages that start and stop the recovery
// check, and the check's timer.
#pragma once

#include "core/GameHost.h"

class CPetReviveListener : public IActionListener, public ITimerCallback {
 public:
  static constexpr u16 kPetState = 0x4077;      // PZUV_PETSTATE
  static constexpr u16 kPetPotential = 0x1077;  // PZUV_PETPOTENTIAL
  static constexpr int kKind = 3;
  enum : int { TIMER_CHECK = 0 };

  // Unregisters both messages from the host's game data and stops the check.
  static void StopListen();

  // FIXME: starting, the messages and the check come with the pet windows.
  void OnAction(IAction*) override {}
  void OnTimer(int) override {}

 private:
  CPetReviveListener() = default;
  ~CPetReviveListener() = default;
  static CPetReviveListener s_instance;
};
