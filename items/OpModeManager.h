// The server-driven operation manager the player frame carries: it listens for the
// server's operation-mode messages while the player is in the game.
#pragma once

#include "core/GameHost.h"
#include "core/HostRegistrations.h"

class COpModeManager : public IActionListener {
 public:
  enum : u16 { PZUV_OPMODE = 0x105B, PZUV_MSG_10A8 = 0x10A8 };

  COpModeManager() = default;
  COpModeManager(const COpModeManager&) = delete;
  COpModeManager& operator=(const COpModeManager&) = delete;
  virtual ~COpModeManager() = default;

  // Stops an earlier registration first; nothing without the game data.
  void StartListen();
  void StopListen();
  bool IsListening() const { return m_pSource != nullptr; }

  // The operations these messages carry are the client's; the manager only holds the
  // registration for the time the player is in the game.
  void OnAction(IAction*) override {}

 private:
  const void* m_pSource = nullptr;
  CHostRegistrations m_listeners;
};
