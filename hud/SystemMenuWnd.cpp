/*
 * Connects the buttons of the system menu to the windows and questions behind them. Leaving the
 * game or the character first asks in a shared box, and the object that carries out the answer is
 * created only when the answer arrives. Before asking, the tag of the question in front is read
 * from the box, so that repeated clicks do not stack the same question. The menu itself keeps no
 * state about a pending question.
 */
#include "hud/SystemMenuWnd.h"

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "hud/ExitGameConfirmBox.h"
#include "hud/HudShared.h"
#include "hud/ReSelectActorProcess.h"
#include "hud/UserSetting.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"

namespace {

constexpr int kMenuSound = 564;
// Events of the boxes that store the tag of the question on screen.
constexpr int kMsgBoxFrontTag = 12;
constexpr int kInputBoxFrontTag = 8;

// The process that follows a confirmation is made when the answer comes and then
// lives on its own (it waits on the server); nothing waits on a question that the box
// may drop.
template <class T>
std::unique_ptr<CAnswer> StartOnAnswer(int boxId) {
  // No smart pointer holds the new object: it has to outlive this callback while it waits for the
  // server, and the re-select processes delete themselves when done.
  return MakeAnswer([boxId](int result, int p1, int p2) { (new T)->OnMsgBoxResult(boxId, result, p1, p2); });
}

// The box writes the tag through the address passed as p1, so the event has to be handled before
// SendEvent returns. Zero stays when there is no manager or nothing is written, and it differs
// from the re-select tag 4, so that question is then asked.
int FrontTag(int boxId, int eventId) {
  int tag = 0;
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(boxId, eventId, int(intptr_t(&tag)), 0);
  return tag;
}

}  // namespace

int CSystemMenuWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  // The buttons are needed only for the wiring below, so they stay local; none is connected unless
  // all were found.
  XButton* gameOptions = Require<XButton>(CHILD_GAME_OPTIONS);
  XButton* closed = Require<XButton>(CHILD_CLOSED_FEATURE);
  XButton* autoRecover = Require<XButton>(CHILD_AUTO_RECOVER);
  XButton* reselect = Require<XButton>(CHILD_RESELECT);
  XButton* exit = Require<XButton>(CHILD_EXIT);
  XButton* back = Require<XButton>(CHILD_RETURN);
  XButton* uiOptions = Require<XButton>(CHILD_UI_OPTIONS);
  if (!RequiredFound()) return 0;
  // In the small layout the position from the creation step is kept.
  if (!IsSmallLayout()) MoveWindow(200, 90);

  gameOptions->m_sigClick.connect(this, [this] { OnGameOptionsClick(); });
  closed->m_sigClick.connect(this, [this] { OnClosedFeatureClick(); });
  autoRecover->m_sigClick.connect(this, [this] { OnAutoRecoverClick(); });
  reselect->m_sigClick.connect(this, [this] { OnReselectClick(); });
  exit->m_sigClick.connect(this, [this] { OnExitClick(); });
  back->m_sigClick.connect(this, [this] { OnReturnClick(); });
  uiOptions->m_sigClick.connect(this, [this] { OnUiOptionsClick(); });
  return 1;
}

int CSystemMenuWnd::OnEvent(int eventId, int, int) {
  if (eventId == EVENT_TOGGLE) {
    // Visibility is read before the request, so one event opens a hidden menu and closes an open
    // one.
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), IsVisible() ? SHOW_MODE_HIDE : SHOW_MODE_SHOW);
    BringToTopLevel();
  } else if (eventId == EVENT_EXIT) {
    // The same path as the button, including its question and its guard against asking twice.
    OnExitClick();
  }
  return 1;
}

void CSystemMenuWnd::Hide() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
}

// The menu goes first, so the settings window does not open beneath it.
void CSystemMenuWnd::OnGameOptionsClick() {
  Hide();
  // Shown when the client has made it; only the interface options are made here.
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_GRAPHIC_SETTING, SHOW_MODE_SHOW);
  PlayHudSound(kMenuSound);
}

void CSystemMenuWnd::OnClosedFeatureClick() { ShowHudTip("此功能暂未开放"); }

// Unlike most of the entries, this one leaves the menu open.
void CSystemMenuWnd::OnAutoRecoverClick() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_AUTORECOVER, SHOW_MODE_SHOW);
}

// An account using a passport is asked for its token in the input box; others get a plain yes or
// no in the message box. Each branch checks only its own box: with tag 4 already in front nothing
// new is asked, and the click just hides the menu and plays the sound.
void CSystemMenuWnd::OnReselectClick() {
  Hide();
  IVaskel* vaskel = Manager();
  if (vaskel && CUserSetting::GetInstance()->GetUsingPassport()) {
    if (FrontTag(WND_INPUTBOX, kInputBoxFrontTag) != CReSelectActorProcess::kPromptTag)
      // The token is read off the device and typed as it stands, not masked.
      m_reselect.AskInput(StartOnAnswer<CReSelectPassportConfirm>(WND_INPUTBOX), "请输入澜垣2密宝:", 10, 0, 1, 0,
                          CReSelectActorProcess::kPromptTag);
  } else if (vaskel && FrontTag(WND_MSGBOX, kMsgBoxFrontTag) != CReSelectActorProcess::kPromptTag) {
    m_reselect.AskMessage(StartOnAnswer<CReSelectConfirm>(WND_MSGBOX), "您确定要重选角色吗?", 1, 2, 0, 0,
                          CReSelectActorProcess::kPromptTag);
  }
  PlayHudSound(kMenuSound);
}

// Reached from the button and from the exit event. Hiding comes first, so the menu is gone even
// when the same question is already waiting.
void CSystemMenuWnd::OnExitClick() {
  Hide();
  IVaskel* vaskel = Manager();
  if (vaskel && FrontTag(WND_MSGBOX, kMsgBoxFrontTag) != CExitGameConfirmBox::kPromptTag)
    m_exit.AskMessage(StartOnAnswer<CExitGameConfirmBox>(WND_MSGBOX), "您确定要退出游戏吗?", 1, 2, 0, 0,
                      CExitGameConfirmBox::kPromptTag);
  PlayHudSound(kMenuSound);
}

void CSystemMenuWnd::OnReturnClick() {
  Hide();
  PlayHudSound(kMenuSound);
}

void CSystemMenuWnd::OnUiOptionsClick() {
  Hide();
  if (IVaskel* vaskel = Manager()) {
    // This window is made on demand, so it must be created before it can be shown.
    vaskel->CreateWnd(WND_UISETTING);
    vaskel->ShowWnd(WND_UISETTING, SHOW_MODE_SHOW);
  }
}
