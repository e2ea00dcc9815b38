#include "login/VekAuthTokenVerifyWnd.h"

#include "platform/orlith/XEdit.h"

CVekAuthTokenVerifyWnd::CVekAuthTokenVerifyWnd()
    : CAuthQuestionWnd({AUTH_FACTOR_TOKEN, "CVekAuthTokenVerifyWnd", CHILD_CONFIRM, CHILD_CLOSE1, CHILD_CLOSE2}) {}

int CVekAuthTokenVerifyWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateBase(helper, parent, res, wndId)) return 0;
  m_pCode = Require<XEdit>(CHILD_CODE);
  return FinishCreate();
}

void CVekAuthTokenVerifyWnd::BuildAnswer(SAuthVerifyAnswer* answer) { FillCodeAnswer(answer, m_pCode->GetText()); }

void CVekAuthTokenVerifyWnd::OnShowNotice(int shown) {
  if (shown == 0) ClearTexts({m_pCode});
}
