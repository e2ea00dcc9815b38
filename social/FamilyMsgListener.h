// The process-wide listener for the server's family message (0x106F) and its
// one-second timer.
#pragma once

#include "core/GameHost.h"

class CFamilyMsgListener : public IActionListener, public ITimerCallback {
 public:
  static constexpr u16 kMsgId = 0x106F;  // PZUV_FAMILYMSG
  static constexpr int kKind = 3;
  enum : int { TIMER_REFRESH = 0 };

  // Unregisters from the host's game data and stops timer 0.
  static void Stop();

  // FIXME: starting, the message and the timer's refresh come with the family windows.
  void OnAction(IAction*) override {}
  void OnTimer(int) override {}

 private:
  CFamilyMsgListener() = default;
  ~CFamilyMsgListener() = default;
  static CFamilyMsgListener s_instance;
};
