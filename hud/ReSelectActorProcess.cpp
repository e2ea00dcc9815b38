/*
 * Takes the player from the game world back to character selection. A confirmed prompt leads to
 * Request, which acts at once when offline and otherwise asks the server and waits in OnAction
 * until OnLogonGranted runs. Both paths meet in DoReselect, which stops listening, closes the game
 * windows in a fixed order and brings up the selection screen. The object lives on the heap and
 * deletes itself at the end of each path, so callers must not touch it after Request or Cancel.
 */
#include "hud/ReSelectActorProcess.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostPtr.h"
#include "core/MsgBoxRequest.h"
#include "core/MsgIds.h"
#include "hud/ExitCountdownWnd.h"
#include "hud/UserSetting.h"
#include "login/ReselectPreProcess.h"
#include "login/VekAuthSignature.h"
#include "pets/JieHunHelper.h"
#include "pets/PetReviveListener.h"
#include "skills/SkillUpgradeListener.h"
#include "social/FamilyMsgListener.h"

namespace {

// Events of other windows the re-select sends; each is that window's own number.
constexpr int kSystemMenuLeft = 2;        // fired by window 106
constexpr int kLoginPassportToken = 21;   // fired by window 50, p2 the token
constexpr int kHideForReselect = 3;       // windows 90, 115, 244, 199
constexpr int kMainReselectDone = 11;     // window 90
constexpr int kActorSelectRefresh = 9;    // window 80
constexpr int kMsgBoxDropAll = 11;        // window 10
constexpr int kInputBoxDropAll = 9;       // window 20
constexpr int kActorReselect = 1001;      // windows 90, 70, 120, 60
constexpr int kLoginUnlock = 13;          // window 50
constexpr int kActorSelect = 80, kActorSelectBack = 81;
constexpr int kTreasureRaider = 294, kTreasureRaiderClose = 29, kTreasureRaiderCloseMore = 41;
constexpr int kDropScroll = 199;
constexpr int kRankList = 1000015, kRankListClose = 102;
constexpr int kDifficultySwitch = 291, kDifficultySwitchClose = 2;
constexpr int kMadeBeforeHidden = 373;  // made so that the hide below finds it
constexpr int kReselectWindows[] = {WND_MAINBAR, WND_CHAT, 120, 60};
// The game's own notices of kind 13 raised as the character is left: before the request
// and once the server let it go.
constexpr u16 kLeavingWorld = CReselectPreProcess::kLeaveWorld, kLeftWorld = 6;
// The message centre's panels closed as the character is left.
constexpr int kPanelsClosed[] = {1, 4};

// Windows hidden in this order as the character is left ("hide" of a window that was
// never made does nothing). Windows 90 and 122 are hidden twice, as the client does.
constexpr int kHideFirst[] = {
    20,  82,  90,  122, 102, 100, 104, 60,  70,  120, 125, 130, 135, 122, 90,  147, 154, 152, 149, 145, 173, 174,
    182, 177, 176, 179, 178, 183, 115, 195, 106, 198, 199, 209, 211, 214, 215, 216, 217, 218, 219, 220, 222, 221,
    223, 225, 224, 226, 227, 229, 230, 231, 309, 232, 233, 234, 235, 236, 237, 239, 240, 241, 242, 243, 244, 246,
    247, 248, 249, 250, 251, 254, 252, 260, 259, 262, 263, 264, 265, 268, 270, 267, 271, 276, 277, 280, 281, 282,
    283, 284, 273, 274, 275, 278, 272, 279, 286, 287, 288, 290, 291, 292, 293, 295, 296, 299, 298, 297, 294};
// The number in this name and the next is the event window 294 receives just before the list is
// hidden; in the third it is the window made just before.
constexpr int kHideAfter29[] = {300, 374, 301, 302, 303};
constexpr int kHideAfter41[] = {308, 304, 305, 306, 307, 310, 325, 311, 312, 313, 314, 319, 315, 316, 320, 317,
                                321, 322, 323, 324, 351, 352, 353, 354, 355, 356, 357, 358, 359, 1000101, 361};
constexpr int kHideAfter373[] = {373,     327,     328,     331,     332,     329,     330,     333,    363,
                                 364,     365,     366,     375,     376,     377,     367,     368,    369,
                                 370,     371,     372,     378,     379,     390,     391,     392,    1000029,
                                 1000030, 1000031, 1000036, 1000032, 1000100, 1000033};
// Some ids repeat, within this list (1000001) and from the one above (1000029); they simply get a
// second hide request.
constexpr int kHideLast[] = {
    360,     380,     381,     382,     383,     389,     384,     385,     386,     387,     388,     394,     395,
    396,     397,     398,     399,     400,     1001,    1002,    1003,    1004,    1005,    1006,    1007,    1008,
    1009,    1000000, 1000001, 362,     900,     901,     902,     903,     904,     905,     906,     907,     1000001,
    1000008, 1000009, 1000010, 1000011, 1000013, 1000014, 1000015, 1000016, 908,     1000017, 1000018, 1000019,
    1000020, 1000021, 1000023, 1000022, 1000024, 1000025, 1000026, 1000027, 1000028, 1000029, 1000030, 1000031,
    1000032, 1000100, 1000033, 1000034, 1000035, 1000036, 1000041, 1000042, 1000037, 1000048, 1000049, 1000050,
    1000061, 1000051, 1000038, 1000039, 1000040, 1000043, 1000044, 1000045, 1000047, 1000046, 1000052, 1000053,
    1000054, 1000055, 1000060, 1000056, 1000057, 1000058, 1000059, 1000062, 1000063, 1000064, 1000065, 1000066,
    1000067, 1000068, 1000069, 500};

// The array is taken by reference so that its length is deduced; the ids are hidden from front to
// back, and the lists rely on that for their order.
template <size_t N>
void HideAll(IVaskel* vaskel, const int (&ids)[N]) {
  for (int id : ids) vaskel->ShowWnd(id, SHOW_MODE_HIDE);
}

void ShowMenuAgain() {
  if (IVaskel* vaskel = Manager()) {
    // Made first, so that the show has a window to act on.
    vaskel->CreateWnd(WND_SYSTEMMENU);
    vaskel->ShowWnd(WND_SYSTEMMENU, SHOW_MODE_SHOW);
  }
}

}  // namespace

int CReSelectConfirm::OnMsgBoxResult(int, int result, int, int) {
  if (result == 1)
    Request();
  else if (result == 0)
    Cancel();
  // The process may already be deleted here, so nothing after the branches may use a member.
  return 1;
}

// The token arrives as param and is handed to the login window before the request starts. Without
// a window manager the token is not delivered, but the request still goes ahead.
int CReSelectPassportConfirm::OnMsgBoxResult(int, int result, int param, int) {
  if (result == INPUT_OK) {
    if (IVaskel* vaskel = Manager())
      vaskel->FireEvent(WND_LOGIN, kLoginPassportToken, CUserSetting::GetInstance()->GetUsingPassport(), param);
    Request();
  } else if (result == INPUT_CANCEL) {
    Cancel();
  }
  return 1;
}

// Needs an object made with new, and must be the last thing a caller does with it.
void CReSelectActorProcess::Cancel() {
  ShowMenuAgain();
  delete this;
}

static void RaiseWorldNotice(u16 notice, IActionListener* sender) {
  if (IMsgRegistry* registry = MsgRegistry()) registry->RaiseAction(nullptr, 0, notice, CReselectPreProcess::kKind, sender);
}

// The settings are sent and the leaving notice raised before the offline check, so both happen on
// either path. Offline there is no answer to wait for, so the process finishes and deletes itself
// here; online it must stay alive as the listener until leave is granted.
void CReSelectActorProcess::Request() {
  CUserSetting::GetInstance()->SendUserSetting();
  RaiseWorldNotice(kLeavingWorld, this);
  if (IsOffline()) {
    DoReselect();
    delete this;
    return;
  }
  AskForLeave("CReSelectActorProcess::__RegisterLogonMsg");
}

// The stage is the first four bytes of an eight-byte answer. A missing message or another size
// leaves it at 0, which skips the peek here, while the base class still receives the message. The
// base call stays last because handling the answer may end in OnLogonGranted, which deletes this
// object.
void CReSelectActorProcess::OnAction(IAction* msg) {
  int size = 0;
  const void* data = msg ? msg->GetData(&size) : nullptr;
  i32 stage = 0;
  if (data && size == 8) memcpy(&stage, data, 4);
  if (stage == STAGE_COUNTDOWN) CSkillUpgradeListener::GetInstance()->StopListenSkillUpgrade();
  CLogonRequest::OnAction(msg);
}

// Runs only on the server's path. The notice that the world was left follows the closing of the
// windows and names this object as sender, so it has to come before the delete.
void CReSelectActorProcess::OnLogonGranted() {
  DoReselect();
  RaiseWorldNotice(kLeftWorld, this);
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_EXITCOUNTDOWN, SHOW_MODE_HIDE);
  CPetReviveListener::StopListen();
  delete this;
}

// The listener is removed before anything else, even before the check for a window manager,
// because both callers delete the object soon after and a later answer would reach freed memory.
void CReSelectActorProcess::DoReselect() {
  // Also when the answer was never listened for (the re-select that runs offline).
  if (IMsgRegistry* registry = MsgRegistry())
    registry->UnregisterActionListener(this, PZUV_LOGON, 3, m_pLogonSource);
  m_pLogonSource = nullptr;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // These windows get their own event while still open, ahead of the general hiding in
  // CloseGameWindows.
  for (int id : {int(WND_MAINBAR), int(WND_EXTRASHORTCUT), int(WND_MAINANIMBAR)})
    vaskel->SendEvent(id, kHideForReselect, 0, 0);
  if (ISoundService* sound = g_pGameHost->GetSoundService()) {
    sound->StopMusic();
    sound->Op23();
  }
  if (IMessageCenter* center = g_pGameHost->GetMessageCenter()) center->NotifyMapShown(-1);
  CloseGameWindows();
  // The main bar and the selection window are told only after CloseGameWindows has hidden the one
  // and shown the other.
  vaskel->SendEvent(WND_MAINBAR, kMainReselectDone, 0, 0);
  vaskel->SendEvent(kActorSelect, kActorSelectRefresh, 0, 0);
  // Posted rather than sent: the message is queued and this call does not wait for its handler.
  PostMessageA(g_pGameHost->m_hMainWnd, PZUV_LOGINEVENT16, 0, 0);
}

// Uses the window manager unchecked; DoReselect has returned early if there is none. The order of
// hides and events matters, since some events are placed between particular lists.
void CReSelectActorProcess::CloseGameWindows() {
  IVaskel* vaskel = Manager();
  vaskel->FireEvent(WND_SYSTEMMENU, kSystemMenuLeft, 0, 0);
  // The channels are switched before the windows close, so the change is in force during the whole
  // teardown.
  if (IPacketHub* hub = g_pGameHost->GetPacketHub()) hub->EnableChannels(0);
  vaskel->ResetCursor();
  if (IClickGuard* guard = g_pGameHost->GetClickGuard()) guard->Op2();
  if (IMessageCenter* center = g_pGameHost->GetMessageCenter())
    for (int panel : kPanelsClosed) center->PanelCommand(panel);
  if (IScriptCaller* script = g_pGameHost->GetScriptCaller()) script->Command(0, 0);

  // The boxes are emptied before they are hidden, so that no question about the left world stays
  // queued in them.
  vaskel->SendEvent(WND_MSGBOX, kMsgBoxDropAll, 0, 0);
  vaskel->ShowWnd(WND_MSGBOX, SHOW_MODE_HIDE);
  vaskel->SendEvent(WND_INPUTBOX, kInputBoxDropAll, 0, 0);
  HideAll(vaskel, kHideFirst);
  vaskel->SendEvent(kTreasureRaider, kTreasureRaiderClose, 0, 0);
  HideAll(vaskel, kHideAfter29);
  vaskel->SendEvent(kTreasureRaider, kTreasureRaiderCloseMore, 0, 0);
  HideAll(vaskel, kHideAfter41);
  vaskel->CreateWnd(kMadeBeforeHidden);
  HideAll(vaskel, kHideAfter373);
  CJieHunHelper::StopListen();
  vaskel->SendEvent(kDropScroll, kHideForReselect, 0, 0);
  vaskel->SendEvent(kRankList, kRankListClose, 0, 0);
  HideAll(vaskel, kHideLast);
  vaskel->SendEvent(kDifficultySwitch, kDifficultySwitchClose, 0, 0);
  // The main bar, the chat and windows 120 and 60 were hidden with the first list; this event
  // reaches them afterwards.
  for (int id : kReselectWindows) vaskel->SendEvent(id, kActorReselect, 0, 0);
  vaskel->SendEvent(WND_LOGIN, kLoginUnlock, 0, 0);
  // Repeated after the hides to drop whatever was asked since the first time, before the selection
  // screen appears.
  vaskel->SendEvent(WND_MSGBOX, kMsgBoxDropAll, 0, 0);
  vaskel->ShowWnd(kActorSelectBack, SHOW_MODE_SHOW);
  vaskel->ShowWnd(kActorSelect, SHOW_MODE_SHOW);
  CFamilyMsgListener::Stop();
  // The signature itself stays until it is replaced.
  CVekAuthSignatureCleaner::GetInstance()->Stop();
  vaskel->ShowWnd(kActorSelect, SHOW_MODE_SHOW);
  // FIXME: what the chat display's reset means is the client's; it goes back to small.
  if (IMessageCenter* center = g_pGameHost->GetMessageCenter())
    if (IChatDisplay* chat = center->GetChatDisplay()) chat->SetLarge(false);
}
