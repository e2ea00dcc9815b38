#include "login/AuthQuestionWnd.h"

#include <cstring>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "platform/orlith/XButton.h"

bool CAuthQuestionWnd::CreateBase(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return false;
  // The buttons are only connected: a dialog does without any of them.
  m_pConfirm = Optional<XButton>(m_layout.confirm);
  m_pClose[0] = Optional<XButton>(m_layout.close1);
  m_pClose[1] = Optional<XButton>(m_layout.close2);
  return true;
}

int CAuthQuestionWnd::FinishCreate(bool placeHidden) {
  if (!RequiredFound()) return 0;
  if (placeHidden) {
    PlaceWindow(this, 100, 100);
    SetVisible(0);
  }
  if (m_pConfirm) m_pConfirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  for (XButton* close : m_pClose)
    if (close) close->m_sigClick.connect(this, [this] { HideSelf(); });
  EnableShowEvents();
  return 1;
}

int CAuthQuestionWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == WE_AUTH_VERIFYINFO) {
    if (!p1) {
      LogPrintf(HostLogger(), "%s::OnEvent[(PZUV_AUTHVERIFYINFO)wParam为NULL]", m_layout.className);
      return 0;
    }
    memcpy(&m_info, reinterpret_cast<const void*>(intptr_t(p1)), sizeof m_info);
    DisQuestion();
  } else if (eventId == EVENT_SHOW_NOTICE) {
    OnShowNotice(p1);
  }
  return 1;
}

void CAuthQuestionWnd::DisQuestion() {
  int index = FindFirstFactor(m_info, m_layout.type);
  if (index < 0) {
    LogPrintf(HostLogger(), "默认使用的密保项检查失败[%s]", m_layout.className);
    return;
  }
  const SAuthFactor& factor = m_info.factors[index];
  if (factor.useState != kAuthUsable) {
    ReportNotSetUp(factor, index);
    HideSelf();
    return;
  }
  if (!Fill(factor)) return;
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_SHOW);
}

void CAuthQuestionWnd::ReportNotSetUp(const SAuthFactor& factor, int) {
  LogPrintf(HostLogger(), "%s::DisQuestion，密保因子:%d, 是否设置使用%d", m_layout.className, factor.type,
            factor.useState);
  TellNotSetUp();
}

void CAuthQuestionWnd::TellNotSetUp() {
  char text[15];
  snprintf(text, sizeof text, "%s", "没有设置此项！");
  ShowSystemMsg(text, sizeof text);
}

void CAuthQuestionWnd::OnConfirm() {
  SAuthVerifyAnswer answer;
  BeginAuthAnswer(&answer, m_layout.type);
  BuildAnswer(&answer);
  if (IAccountAuth* auth = g_pGameHost ? g_pGameHost->GetAccountAuth() : nullptr) {
    int result = auth->SendVerifyAnswer(&answer);
    LogPrintf(HostLogger(), "发送密保验证返回：%d, %d", result, answer.bytes[0]);
  }
  HideSelf();
}

void CAuthQuestionWnd::HideSelf() {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
}

void CAuthQuestionWnd::ClearTexts(std::initializer_list<XWindow*> windows) {
  for (XWindow* w : windows)
    if (w) w->SetWindowTextA("");
}
