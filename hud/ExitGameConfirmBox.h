// The answer object of the exit prompt: on confirmation it sends the settings block,
// asks the server to save and log the character off, follows the server's replies and
// finally starts the account program and ends the client. A 30-second timer quits
// when the server never answers.
#pragma once

#include <string>

#include "core/EventWnd.h"
#include "hud/HudShared.h"

class CExitGameConfirmBox : public CLogonRequest, public IMsgBoxCallback, public ITimerCallback {
 public:
  // The prompt's tag in the message box.
  static constexpr int kPromptTag = 5;
  static constexpr int kSafetyTimer = 0;
  static constexpr int kSafetyMs = 30000;

  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;
  void OnTimer(int timerId) override;

  // Whether the logoff request went out; once set, it stays for the module's life.
  static bool LogoffSent();
  static void ResetLogoffSent();  // a new module start

 private:
  void OnLogonGranted() override;
  void UnregisterReply();
  void Confirm();
  void LaunchTibe();

  CHostRegistrations m_timer;
};

