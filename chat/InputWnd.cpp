#include "chat/InputWnd.h"

#include <string>

#include "platform/orlith/XButton.h"
#include "platform/orlith/XEdit.h"

int CInputWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  // Without a prompt or an edit the box queues its requests and shows none of them.
  m_pPrompt = Optional<XWindow>(CHILD_PROMPT);
  m_pEdit = Optional<XEdit>(CHILD_EDIT);
  auto* ok = Require<XButton>(CHILD_OK);
  auto* cancel = Require<XButton>(CHILD_CANCEL);
  if (!RequiredFound()) return 0;
  ok->m_sigClick.connect(this, &CInputWnd::OnOK);
  cancel->m_sigClick.connect(this, &CInputWnd::OnCancel);
  EnableShowEvents();
  return 1;
}

int CInputWnd::OnEvent(int eventId, int p1, int p2) {
  if (OnQueueEvent(eventId, p1, p2)) return 0;
  switch (eventId) {
    case EVENT_SHOW_NOTICE:
      if (p1 == 1 && m_pEdit) {
        SetActive();
        m_pEdit->SetFocus();
        BringToTopLevel();
      }
      return 0;
    default:
      return 0;
  }
}

void CInputWnd::ShowRequest(const SInputBoxRequest* req) {
  if (!req || !m_pPrompt || !m_pEdit) return;
  m_pPrompt->SetForeColor(RGB565(198, 190, 99));
  m_pPrompt->SetWindowTextA(req->prompt);
  m_pEdit->SetWindowTextA("");
  m_pEdit->SetFocus();
  m_pEdit->SetMaxLen(req->maxLen);
  m_pEdit->SetDigitOnly(req->digitsOnly);
  m_pCallback = req->callback;
  m_bAllowEmpty = req->allowEmpty;
  m_pEdit->SetPassword(req->password);
  BringToTopLevel();
  ShowSelf(SHOW_MODE_SHOW);
}

bool CInputWnd::AnswerOK() {
  if (!m_pCallback) return true;
  // A copy: the edit is emptied when the callback asks the next question.
  std::string text = m_pEdit->GetText();
  if (text.empty() && !m_bAllowEmpty) return true;
  return Answer(INPUT_OK, int(reinterpret_cast<intptr_t>(text.c_str())), int(text.size()));
}

bool CInputWnd::AnswerCancel() {
  if (!m_pCallback) return true;
  return Answer(INPUT_CANCEL, 0, 0);
}

void CInputWnd::OnOK() { AnswerOK(); }

void CInputWnd::OnCancel() { AnswerCancel(); }

BOOL CInputWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (key == VK_RETURN || key == VK_ESCAPE) {
    if (!(key == VK_RETURN ? AnswerOK() : AnswerCancel())) return 1;  // the asker closed the box
    XMainWnd::OnKeyDown(key, flags);
    return 0;
  }
  return XMainWnd::OnKeyDown(key, flags);
}

void CInputWnd::OnSetFocus() {
  if (m_pEdit && m_pEdit->IsVisible()) m_pEdit->SetFocus();
}

void CInputWnd::OnTimer(int) { BringToTopLevel(); }
