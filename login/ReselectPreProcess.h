// Armed when the player's character enters the world; the game's leave-world notice
// (message 2 of kind 13) then stops the world's background managers.
#pragma once

#include "contract/GameHost.h"

class CReselectPreProcess : public IActionListener {
 public:
  static constexpr u16 kLeaveWorld = 2;  // PZUV_C13_2
  static constexpr int kKind = 13;

  // Nothing without a message registry.
  static void Start();
  static void Stop();

  void OnAction(IAction* msg) override;

 private:
  CReselectPreProcess() = default;
  ~CReselectPreProcess() = default;
  static CReselectPreProcess s_instance;
};
