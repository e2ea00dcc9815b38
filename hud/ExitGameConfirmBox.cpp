/*
 * Carries out the answer to the exit prompt. Cancelling brings the system menu back; confirming
 * sends the settings, starts the safety timer and tells the team service, then either quits at
 * once when offline or asks the server for leave. Online the box stays alive after the
 * confirmation, because the reply and the timer both call it. The sent flag is shared by all
 * boxes, so the request goes out once.
 */
#include "hud/ExitGameConfirmBox.h"

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "hud/UserSetting.h"
#include "login/AccountSecurity.h"
#include "platform/orlith/XWindow.h"

namespace {

bool g_logoffSent = false;

// The login window copies its account text into the buffer.
constexpr int kLoginEventAccountText = 23;
constexpr int kAccountBuffer = 35;

}  // namespace

bool CExitGameConfirmBox::LogoffSent() { return g_logoffSent; }
void CExitGameConfirmBox::ResetLogoffSent() { g_logoffSent = false; }

int CExitGameConfirmBox::OnMsgBoxResult(int, int result, int, int) {
  if (result == 0) {
    if (IVaskel* vaskel = Manager()) {
      XWindow* menu = vaskel->CreateWnd(WND_SYSTEMMENU);
      vaskel->ShowWnd(WND_SYSTEMMENU, SHOW_MODE_SHOW);
      if (menu) menu->SetActive();
    }
    // The box owns itself. No member may be touched after this, and the return below uses none.
    delete this;
  } else if (result == 1) {
    Confirm();
  }
  return 1;
}

void CExitGameConfirmBox::Confirm() {
  CUserSetting::GetInstance()->SendUserSetting();
  // Started before the leave request, so a reply that never comes still ends the client after
  // 30000 ms.
  m_timer.SetTimer(this, kSafetyTimer, kSafetyMs, "CExitGameConfirmBox");
  if (ITeamService* team = g_pGameHost ? g_pGameHost->GetTeamService() : nullptr) team->OnLeaveGame();
  if (IsOffline()) {
    LaunchTibe();
    // The timer must not outlive the box it calls.
    if (m_timer.HasTimer(this, kSafetyTimer)) m_timer.KillTimer(this, kSafetyTimer);
    QuitGame();
    delete this;
    return;
  }
  // A later box sends no second request, but its own timer is already running and will quit the
  // client.
  if (g_logoffSent) return;
  g_logoffSent = true;
  AskForLeave("CExitGameConfirmBox::__RegisterLogonMsg");
}

// Every box takes its reply listener off from the player's game data, also a box whose
// confirmation came after the request was sent and so registered nothing.
void CExitGameConfirmBox::UnregisterReply() {
  if (IMsgRegistry* registry = MsgRegistry()) registry->UnregisterActionListener(this, PZUV_LOGON, 3, GameData());
  m_pLogonSource = nullptr;
}

void CExitGameConfirmBox::OnLogonGranted() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_EXITCOUNTDOWN, SHOW_MODE_HIDE);
  UnregisterReply();
  m_timer.KillTimer(this, kSafetyTimer);
  LaunchTibe();
  QuitGame();
}

void CExitGameConfirmBox::OnTimer(int) {
  // The listener and the timer both point at this box, so they are taken off before the quit.
  // Unlike a granted leave, this way out does not start the account program.
  UnregisterReply();
  m_timer.KillTimer(this, kSafetyTimer);
  QuitGame();
}

void CExitGameConfirmBox::LaunchTibe() {
  ILaunchInfo* launch = g_pGameHost ? g_pGameHost->GetLaunchInfo() : nullptr;
  if (launch && launch->IsAccountLaunch()) {
    LaunchAccountSecurity("-vek", launch->GetAccount());
    return;
  }
  // Zeroed first, so the text is empty when there is no manager to ask.
  char account[kAccountBuffer] = {};
  if (IVaskel* vaskel = Manager())
    vaskel->SendEvent(WND_LOGIN, kLoginEventAccountText, int(intptr_t(account)), kAccountBuffer);
  // Ends the text even if all 35 bytes were filled, which leaves room for 34 characters.
  account[kAccountBuffer - 1] = 0;
  LaunchAccountSecurity("-zuv", account);
}
