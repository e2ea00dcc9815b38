#include "login/AntiAddictionWnd.h"

#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/WebAddress.h"
#include "login/LoginWnd.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XLinkText.h"

namespace {

constexpr const char* kVerifyPage = "https://account.example.com/identity/verify";
constexpr const char* kRegisterPage = "https://account.example.com/identity/register";

}  // namespace

int CAntiAddictionWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!res || !CreateWithChildren(helper, parent, res, wndId)) return 0;
  Require<XWindow>(CHILD_TITLE);
  m_pVerifyLink = Require<XLinkText>(CHILD_VERIFY_LINK);
  m_pSkipLink = Require<XLinkText>(CHILD_SKIP_LINK);
  m_pConfirmCheck = Require<XCheckBox>(CHILD_CONFIRM);
  m_pSubmitButton = Require<XButton>(CHILD_SUBMIT);
  m_pCloseButton = Require<XButton>(CHILD_CLOSE);
  m_pTickHint = Require<XWindow>(CHILD_TICK_HINT);
  if (!RequiredFound()) return 0;
  for (XLinkText* link : {m_pVerifyLink, m_pSkipLink}) {
    link->SetNotVisitedColor(RGB565(255, 240, 0));
    link->SetVisitedColor(RGB565(255, 255, 255));
    link->SetRollOverColor(RGB565(255, 255, 255));
    link->SetCurrentColor(RGB565(250, 245, 0));
  }
  // A link reports its clicks through its own signal.
  m_pVerifyLink->m_sigLink.connect(this, [this](const char*) {
    OpenWebAddress(kVerifyPage);
    m_pVerifyLink->SetVisible(1);
  });
  m_pSkipLink->m_sigLink.connect(this, [this](const char*) { ReleaseLogin(); });
  m_pSkipLink->SetVisible(0);
  m_pConfirmCheck->SetState(1);
  m_pTickHint->SetVisible(0);
  m_pSubmitButton->m_sigClick.connect(this, [this] { OnSubmit(); });
  m_pCloseButton->m_sigClick.connect(this, [this] { ReleaseLogin(); });
  MoveWindow(100, 120);
  return 1;
}

void CAntiAddictionWnd::OnSubmit() {
  if (m_pConfirmCheck->GetState() != 1) {
    m_pTickHint->SetVisible(1);
    return;
  }
  OpenWebAddress(kRegisterPage);
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_LOGIN, CLoginWnd::WE_LOGIN_13, 0, 0);
  HideSelf();
}

void CAntiAddictionWnd::ReleaseLogin() {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_LOGIN, EVENT_SHOW_NOTICE, 0, 0);
  HideSelf();
}
