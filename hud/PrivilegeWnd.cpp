/*
 * Builds the common part of the notices and closes them. Buttons are gathered while the children
 * are made and wired only once the greeting is known to exist. Closing goes through the window
 * manager by the window's own id, so one handler serves whichever notice is open.
 */
#include "hud/PrivilegeWnd.h"

#include <cstdio>

#include "controls/LayoutProps.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"

bool CPrivilegeWnd::CreateNotice(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper || !res) return false;
  // The notices' "Button" is the library's plain button.
  std::vector<XButton*> buttons;
  // The buttons have no fixed ids here, so they are remembered as they are made for the click
  // hookup below.
  auto own = [helper, &buttons, this](IResObject* sub, int id, bool*) -> XWindow* {
    if (!IsLayoutType(sub, "Button")) return nullptr;
    auto* button = new XButton;
    AttachControl(helper, button, this, sub, id);
    button->ReadLayout(sub);
    buttons.push_back(button);
    return button;
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return false;
  m_pGreeting = Require<XWindow>(CHILD_GREETING);
  if (!RequiredFound()) return false;
  for (XButton* button : buttons) button->m_sigClick.connect(this, [this] { OnClose(); });
  EnableShowEvents();
  MoveWindow(150, 100);
  SetWndTraits(0x100, 1);
  SetVisible(0);
  return true;
}

void CPrivilegeWnd::UpdateGreeting() {
  IGameData* data = GameData();
  const char* name = data ? data->GetPlayerName() : nullptr;
  char text[128];
  // Without game data or a name the greeting keeps its frame around an empty name.
  snprintf(text, sizeof text, "亲爱的%s：", name ? name : "");
  m_pGreeting->SetWindowTextA(text);
}

void CPrivilegeWnd::OnClose() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
}
