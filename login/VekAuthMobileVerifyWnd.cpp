#include "login/VekAuthMobileVerifyWnd.h"

#include "core/HostPtr.h"
#include "core/Logging.h"
#include "platform/orlith/XEdit.h"

CVekAuthMobileVerifyWnd::CVekAuthMobileVerifyWnd()
    : CAuthQuestionWnd({AUTH_FACTOR_MOBILE, "CVekAuthMobileVerifyWnd", CHILD_CONFIRM, CHILD_CLOSE1, CHILD_CLOSE2}) {}

int CVekAuthMobileVerifyWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateBase(helper, parent, res, wndId)) return 0;
  const int texts[3] = {CHILD_TEXT_A, CHILD_TEXT_B, CHILD_TEXT_C};
  for (int i = 0; i < 3; ++i) m_pTexts[i] = Require<XWindow>(texts[i]);
  m_pCode = Require<XEdit>(CHILD_CODE);
  return FinishCreate();
}

bool CVekAuthMobileVerifyWnd::Fill(const SAuthFactor& factor) {
  for (int i = 0; i < 3; ++i) m_pTexts[i]->SetWindowTextA(FactorText(factor, i).c_str());
  return true;
}

void CVekAuthMobileVerifyWnd::BuildAnswer(SAuthVerifyAnswer* answer) {
  LogPrintf(HostLogger(), "手机验证码:");  // never the code itself
  FillCodeAnswer(answer, m_pCode->GetText());
}

void CVekAuthMobileVerifyWnd::OnShowNotice(int shown) {
  if (shown != 1) ClearTexts({m_pTexts[0], m_pTexts[1], m_pTexts[2], m_pCode});
}
