// Leaving the game world back to character selection: the process carries the
// player's confirmation, asks the server for leave, follows its staged answer and
// then closes the game windows and brings back the character-select screen.
#pragma once

#include "hud/HudShared.h"

class CReSelectActorProcess : public CLogonRequest {
 public:
  // The prompt's tag in the message box and in the input box.
  static constexpr int kPromptTag = 4;


 protected:
  CReSelectActorProcess() = default;

  // Stage 1 also stops the skill-upgrade listener, before the countdown shows.
  void OnAction(IAction* msg) override;

  // The request once the player confirmed; may delete the process.
  void Request();
  // The menu comes back and the process goes.
  void Cancel();

 private:
  void OnLogonGranted() override;
  // The re-select divides the milliseconds unsigned.
  int CountdownSeconds(u32 value) const override { return int(value / 1000); }
  void DoReselect();
  void CloseGameWindows();
};

// The answer of the message box "您确定要重选角色吗?".
class CReSelectConfirm : public CReSelectActorProcess, public IMsgBoxCallback {
 public:
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;
};

// The answer of the input box that asks an account with a security token for it.
class CReSelectPassportConfirm : public CReSelectActorProcess, public IMsgBoxCallback {
 public:
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;
};
