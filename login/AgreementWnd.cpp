#include "login/AgreementWnd.h"

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"

namespace {

// Event 14 of character select (window 80): the agreement was accepted.
constexpr int kActorSelectAgreedEvent = 14;

}  // namespace

int CAgreementWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pConfirmButton = Require<XButton>(CHILD_CONFIRM);
  m_pCloseButton = Require<XButton>(CHILD_CLOSE);
  m_pAgreeCheck = Require<XCheckBox>(CHILD_CHECK);
  Require<XWindow>(CHILD_TITLE);
  Require<XWindow>(CHILD_TEXT);
  if (!RequiredFound()) return 0;
  m_pConfirmButton->m_sigClick.connect(this, [this] { OnConfirm(); });
  m_pCloseButton->m_sigClick.connect(this, [] {
    if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_AGREEMENT, SHOW_MODE_HIDE);
  });
  if (IsSmallLayout())
    MoveWindow(250, 160);
  else
    MoveWindow(330, 244);
  m_pAgreeCheck->SetState(1);
  return 1;
}

void CAgreementWnd::OnConfirm() {
  if (m_pAgreeCheck->GetState() != 1) {
    if (g_pGameHost) PostMessageA(g_pGameHost->m_hMainWnd, WM_QUIT, 0, 0);
    return;
  }
  if (IVaskel* vaskel = Manager()) {
    vaskel->SendEvent(WND_ACTOR_SELECT, kActorSelectAgreedEvent, 0, 0);
    vaskel->ShowWnd(WND_AGREEMENT, SHOW_MODE_HIDE);
  }
}
