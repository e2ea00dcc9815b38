#include "login/AuithMiBaoWnd.h"

#include "controls/ActorHeadIcon.h"
#include "core/ChildPicture.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "platform/orlith/XEdit.h"

CAuithMiBaoWnd::CAuithMiBaoWnd()
    : CAuthQuestionWnd({AUTH_FACTOR_MIBAO, "CAuithMiBaoWnd", CHILD_CONFIRM, CHILD_CLOSE1, CHILD_CLOSE2}) {}

// The picture goes with this window, before child 9 does.
CAuithMiBaoWnd::~CAuithMiBaoWnd() { TakeChildPicture(m_pPicture); }

int CAuithMiBaoWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateBase(helper, parent, res, wndId)) return 0;
  m_pQuestion = Require<XWindow>(CHILD_QUESTION);
  m_pAnswer = Require<XEdit>(CHILD_ANSWER);
  m_pPicture = Require<COptimizeStaticBitmap>(CHILD_PICTURE);
  m_pPosition = Require<XWindow>(CHILD_POSITION);
  return FinishCreate(kPlaceHidden);
}

bool CAuithMiBaoWnd::Fill(const SAuthFactor& factor) {
  if (MiBaoSubKind(factor) == 0) {
    m_pPosition->SetWindowTextA(FormatPositionCode(MiBaoPositionCode(factor)).c_str());
    m_pQuestion->SetWindowTextA(MiBaoQuestion(factor).c_str());
    return true;
  }
  int size = 0;
  const u8* picture = MiBaoPicture(factor, &size);
  if (size > kAuthMaxPicture) return true;
  // Load gives back the picture child 9 paints: off it first, then whatever loaded.
  TakeChildPicture(m_pPicture);
  m_image.Load(picture, size);
  GiveChildPicture(m_pPicture, m_image.GetBitmap());
  return true;
}

void CAuithMiBaoWnd::BuildAnswer(SAuthVerifyAnswer* answer) {
  const SAuthFactor& factor = m_info.factors[FindLastFactor(m_info, m_layout.type, m_nDefaultFactor)];
  FillMiBaoAnswer(answer, factor, m_pAnswer->GetText());
}

void CAuithMiBaoWnd::OnShowNotice(int shown) {
  if (shown == 1) {
    m_pAnswer->SetFocus();
    return;
  }
  ClearTexts({m_pAnswer, m_pPosition, m_pQuestion});
  TakeChildPicture(m_pPicture);
}

// This window tells the player nothing: the log line is all.
void CAuithMiBaoWnd::ReportNotSetUp(const SAuthFactor& factor, int) {
  LogPrintf(HostLogger(), "%s::DisQuestion，密保因子:%d, 是否设置使用%d", m_layout.className, factor.type,
            factor.useState);
}
