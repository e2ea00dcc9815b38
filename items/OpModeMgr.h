// The server drives small pieces of the interface through the operation-mode message:
// its first integer picks a handler. The player frame owns the manager and starts it
// when the player enters the game; the weather broadcasts are heard while it listens.
#pragma once

#include "core/GameHost.h"
#include "hud/Weather.h"

class COpModeMgr : public IActionListener {
 public:
  static constexpr int kHandlerCount = 28;
  // The commands this module handles so far.
  enum : int { OP_WEATHER = 6, OP_HOT_AREA = 8 };

  COpModeMgr();
  COpModeMgr(const COpModeMgr&) = delete;
  COpModeMgr& operator=(const COpModeMgr&) = delete;
  virtual ~COpModeMgr();

  void StartListen();
  void StopListen();
  void OnAction(IAction* msg) override;
  bool IsListening() const { return m_pSource != nullptr; }

 private:
  typedef void (*Handler)(const u8* payload, int size);

  CBroadcastListener m_broadcast;
  IGameData* m_pSource = nullptr;
  Handler m_handlers[kHandlerCount] = {};
};
