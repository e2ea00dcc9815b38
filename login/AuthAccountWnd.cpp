#include "login/AuthAccountWnd.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XEdit.h"

CAuthAccountWnd::CAuthAccountWnd()
    : CAuthQuestionWnd({AUTH_FACTOR_QUESTIONS, "CAuthAccountWnd", CHILD_CONFIRM, CHILD_CLOSE1, CHILD_CLOSE2}) {}

int CAuthAccountWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateBase(helper, parent, res, wndId)) return 0;
  // A missing pane is told of when its question comes; the answers cannot do without their edits.
  for (int q = 0; q < kAuthMaxQuestions; ++q) {
    m_pPanes[q] = Optional<XChat>(kPanes[q]);
    m_pEdits[q] = Require<XEdit>(kEdits[q]);
  }
  return FinishCreate(kPlaceHidden);
}

int CAuthAccountWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == WE_AUTH_VERIFYINFO) m_nDefaultFactor = 0;
  return CAuthQuestionWnd::OnEvent(eventId, p1, p2);
}

bool CAuthAccountWnd::Fill(const SAuthFactor& factor) {
  int n = QuestionCount(factor);
  if (n > kAuthMaxQuestions) {
    LogPrintf(HostLogger(), "超出最大问题数，错误数字:%d", n);
    return false;
  }
  for (int q = 0; q < n; ++q) SetQuestion(m_pPanes[q], QuestionText(factor, q).c_str());
  return true;
}

void CAuthAccountWnd::SetQuestion(XChat* pane, const char* text) {
  if (!pane || !text) {
    LogPrintf(HostLogger(), "CAuthAccountWnd::__SetQuestion:输出的问题指针为NULL!");
    return;
  }
  pane->Clear();
  auto* item = new XItemText(text, GetFont(), WPixel(0, 200, 0));
  if (!pane->GetItemContainer()->AddItem(item, 1, 0, 2)) delete item;
}

void CAuthAccountWnd::BuildAnswer(SAuthVerifyAnswer* answer) {
  answer->bytes[2] = 0;  // set with the first question only
  const SAuthFactor& factor = m_info.factors[FindLastFactor(m_info, m_layout.type, m_nDefaultFactor)];
  std::string answers[kAuthMaxQuestions];
  for (int q = 0; q < kAuthMaxQuestions; ++q) answers[q] = m_pEdits[q]->GetText();
  FillQuestionsAnswer(answer, factor, answers, QuestionCount(factor));
}

void CAuthAccountWnd::OnShowNotice(int shown) {
  if (shown == 1) return;
  for (int q = 0; q < kAuthMaxQuestions; ++q) {
    if (m_pPanes[q]) m_pPanes[q]->Clear();
    m_pEdits[q]->SetWindowTextA("");
  }
}

void CAuthAccountWnd::ReportNotSetUp(const SAuthFactor& factor, int index) {
  LogPrintf(HostLogger(), "CAuthAccountWnd::DisQuestion问题项，密保因子:%d, 是否设置使用%d, 默认项:%d", factor.type,
            factor.useState, index);
  TellNotSetUp();
}
