#include "login/ValidCodeBaseWnd.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "contract/WindowIds.h"
#include "core/ChildPicture.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "login/ActorCreateWnd.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XListBox.h"

namespace {

const char* Text(int p) { return reinterpret_cast<const char*>(intptr_t(p)); }
IBitmap* Bitmap(int p) { return reinterpret_cast<IBitmap*>(intptr_t(p)); }

}  // namespace

int CValidCodeBaseWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pConfirm = Require<XButton>(CHILD_CONFIRM);
  m_pPicture = Require<XWindow>(CHILD_PICTURE);
  m_pQuestion = Require<XWindow>(CHILD_QUESTION);
  m_pText2 = Require<XWindow>(CHILD_TEXT2);
  m_pAnswers = Require<XListBox>(CHILD_ANSWERS);
  if (HasEdit()) m_pEdit = Require<XEdit>(CHILD_EDIT);
  if (HasCaption()) m_pCaption = Require<XWindow>(CHILD_CAPTION);
  if (!RequiredFound()) return 0;
  m_pQuestion->OnKeyDown(VK_HOME, 2);
  m_pText2->OnKeyDown(VK_HOME, 2);
  m_pConfirm->m_sigClick.connect(this, [this] { OnConfirm(); });
  EnableShowEvents();
  return 1;
}

int CValidCodeBaseWnd::OnEvent(int eventId, int p1, int p2) {
  if (EventLogName()) LogPrintf(HostLogger(), "%s", EventLogName());
  switch (eventId) {
    case EVENT_PICTURE_CAPTION:
      GiveChildPicture(m_pPicture, Bitmap(p2));
      if (m_pCaption && Text(p1)) m_pCaption->SetWindowTextA(Text(p1));
      break;
    case EVENT_CAPTION:
      if (m_pCaption && Text(p1)) m_pCaption->SetWindowTextA(Text(p1));
      break;
    case EVENT_QUESTION:
      if (Text(p1)) m_pQuestion->SetWindowTextA(Text(p1));
      break;
    case EVENT_PICTURE:
      GiveChildPicture(m_pPicture, Bitmap(p2));
      break;
    case EVENT_ANSWERS:
      if (!Text(p1)) break;
      FillAnswers(Text(p1));
      if (GetID() == WND_VALID_CODE)
        if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(WND_VALID_CODE, SHOW_MODE_SHOW);
      break;
    case EVENT_READ:
      if (m_nChosen >= 0 && p1) memcpy(reinterpret_cast<void*>(intptr_t(p1)), &m_nChosen, 2);
      break;
    case EVENT_FORGET:
      if (GetID() == WND_VALID_CODE) m_nChosen = -1;
      break;
    case EVENT_SHOW_NOTICE:
      if (p1 == 1) m_nChosen = -1;
      break;
    default:
      break;
  }
  return 1;
}

// Each answer is read only within its own 16 bytes.
void CValidCodeBaseWnd::FillAnswers(const char* block) {
  int r = AnswerRotation(block);
  m_pAnswers->ResetContent();
  for (int j = 0; j < kAnswers; ++j) {
    const char* answer = block + (j + r) % kAnswers * kAnswerBytes;
    char line[32];
    snprintf(line, sizeof line, "答案%d:%s", j + 1, FieldText(answer, kAnswerBytes).c_str());
    m_pAnswers->AddString(line);
  }
}

int CValidCodeBaseWnd::GetAnswerCount() const { return m_pAnswers->GetCount(); }

std::string CValidCodeBaseWnd::GetAnswerLine(int i) const {
  const char* text = m_pAnswers->GetItemText(i);
  return text ? text : "";
}

namespace {

// The nudge makes the game see the mouse again under the window.
void NudgeCursor() {
  POINT pt;
  if (GetCursorPos(&pt)) {
    SetCursorPos(pt.x + 1, pt.y);
    SetCursorPos(pt.x, pt.y);
  }
}

}  // namespace

void CValidCodeBaseWnd::OnConfirm() {
  NudgeCursor();
  int number = atoi(m_pEdit->GetText());
  m_pEdit->SetWindowTextA("");
  if (number < 0 || number > kMaxAnswer) {
    if (IMessageCenter* centre = MessageCenter())
      centre->ShowTip("您填写的答案有误!请重新填写", 0);
    return;
  }
  m_nChosen = number;
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_HIDE);
  ReportAnswer();
}

void CValidCodeWnd::ReportAnswer() {
  if (IVaskel* vaskel = Manager()) vaskel->FireEvent(WND_VALID_CODE, NOTICE_ANSWERED, 0, 0);
}

void CCreateValidateCodeWnd::ReportAnswer() {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_ACTOR_CREATE, CActorCreateWnd::EVENT_CREATE, 0, 0);
}

int CValidQuestionWnd::Rotation(u32 playerId, const char* block) {
  return int((playerId + u8(block[0])) % kAnswers);
}

int CValidQuestionWnd::Encode(int line, int rotation, int attr) {
  int answer = (line + rotation) % kAnswers;
  int shift = attr % kAnswers;
  return (answer + shift + kAnswers) % kAnswers;
}

int CValidQuestionWnd::AnswerRotation(const char* block) {
  IGameData* data = g_pGameHost ? g_pGameHost->m_pGameData : nullptr;
  m_nRotation = data ? Rotation(data->GetPlayerId(), block) : 0;
  return m_nRotation;
}

void CValidQuestionWnd::OnConfirm() {
  IGameData* data = g_pGameHost ? g_pGameHost->m_pGameData : nullptr;
  if (!data) return;
  NudgeCursor();
  int line = m_pAnswers->GetCurSel();
  if (line < 0) return;
  int value = Encode(line, m_nRotation, data->GetAttr(PLAYER_ATTR_KEY));
  if (IVaskel* vaskel = Manager()) vaskel->FireEvent(WND_VALID_QUESTION, NOTICE_ANSWERED, 0, int(intptr_t(&value)));
}
