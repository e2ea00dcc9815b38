/*
 * Create wires the button to OnClick, which has the window manager fetch the panel and flips it by
 * its current visibility. The click's tick is stored before the panel is fetched, so a click that
 * gets no panel uses up the wait as well.
 */
#include "hud/Level25ToggleWnd.h"

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"

namespace {

// The tick of the last accepted click; shared by every instance, as the wait is the
// player's, not the window's.
DWORD g_lastAcceptedTick = 0;

}  // namespace

void CLevel25ToggleWnd::ResetThrottle() { g_lastAcceptedTick = 0; }

int CLevel25ToggleWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XButton* button = Require<XButton>(CHILD_BUTTON);
  if (!RequiredFound()) return 0;
  button->m_sigClick.connect(this, [this] { OnClick(); });
  button->SetVisible(1);
  SetVisible(1);
  EnableShowEvents();
  if (!IsSmallLayout()) MoveWindow(90, 168);
  return 1;
}

int CLevel25ToggleWnd::OnEvent(int, int, int) { return 1; }

void CLevel25ToggleWnd::OnClick() {
  DWORD now = GetTickCount();
  // Unsigned subtraction survives the wrap of the tick count: a last tick of 0xFFFFFF00 and a
  // current one of 0x100 still give 512 ms.
  if (now - g_lastAcceptedTick < kClickInterval) {
    if (IMessageCenter* center = MessageCenter())
      center->ShowTip("您的操作太频繁,请30秒后再试。", 0);
    return;
  }
  g_lastAcceptedTick = now;
  IVaskel* vaskel = Manager();
  XWindow* target = vaskel ? vaskel->CreateWnd(WND_LEVEL25_PANEL) : nullptr;
  if (!target) return;
  // The notice is sent after showing but before hiding, so it reaches the panel on the visible
  // side of either change.
  if (!target->IsVisible()) {
    vaskel->ShowWnd(WND_LEVEL25_PANEL, SHOW_MODE_SHOW);
    vaskel->SendEvent(WND_LEVEL25_PANEL, EVENT_SHOW_NOTICE, SHOW_MODE_SHOW, 0);
  } else {
    vaskel->SendEvent(WND_LEVEL25_PANEL, EVENT_SHOW_NOTICE, SHOW_MODE_HIDE, 0);
    vaskel->ShowWnd(WND_LEVEL25_PANEL, SHOW_MODE_HIDE);
  }
}
