// The process-wide listener for the server's family message (0x106F) and its
// one-second timer: each has the interface-settings window (267) pass its family
// display switch on again.
#pragma once

#include "contract/GameHost.h"

class CFamilyMsgListener : public IActionListener, public ITimerCallback {
 public:
  static constexpr u16 kMsgId = 0x106F;  // PZUV_FAMILYMSG
  static constexpr int kKind = 3;
  static constexpr int kRefreshMs = 1000;
  enum : int { TIMER_REFRESH = 0 };

  // Registers with the host's game data and starts timer 0, each time it is called.
  static void Start();
  // Unregisters from the host's game data and stops timer 0.
  static void Stop();

  void OnAction(IAction* action) override;
  void OnTimer(int timerId) override;

 private:
  CFamilyMsgListener() = default;
  // Not Stop: at exit the host this instance registered with may be gone already.
  ~CFamilyMsgListener() = default;
  static CFamilyMsgListener s_instance;
};
