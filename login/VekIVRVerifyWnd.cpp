#include "login/VekIVRVerifyWnd.h"

#include <cstdio>

#include "platform/orlith/XEdit.h"

CVekIVRVerifyWnd::CVekIVRVerifyWnd()
    : CAuthQuestionWnd({AUTH_FACTOR_IVR, "CVekIVRVerifyWnd", CHILD_CONFIRM, CHILD_CLOSE1, CHILD_CLOSE2}) {}

int CVekIVRVerifyWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateBase(helper, parent, res, wndId)) return 0;
  m_pTextA = Require<XWindow>(CHILD_TEXT_A);
  m_pTextB = Require<XWindow>(CHILD_TEXT_B);
  m_pNumber = Require<XWindow>(CHILD_NUMBER);
  m_pCode = Require<XEdit>(CHILD_CODE);
  return FinishCreate();
}

bool CVekIVRVerifyWnd::Fill(const SAuthFactor& factor) {
  m_pTextA->SetWindowTextA(FactorText(factor, 0).c_str());
  m_pTextB->SetWindowTextA(FactorText(factor, 1).c_str());
  char number[16];
  snprintf(number, sizeof number, "%d", FactorNumber(factor));
  m_pNumber->SetWindowTextA(number);
  return true;
}

void CVekIVRVerifyWnd::BuildAnswer(SAuthVerifyAnswer* answer) { FillCodeAnswer(answer, m_pCode->GetText()); }

void CVekIVRVerifyWnd::OnShowNotice(int shown) {
  if (shown == 0) ClearTexts({m_pTextB, m_pTextA, m_pNumber, m_pCode});
}
