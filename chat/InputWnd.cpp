#include "chat/InputWnd.h"

#include <cstring>
#include <string>

#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XEdit.h"

namespace {

constexpr int kTimerId = 0;

ITimerService* Timers() { return g_pGameHost ? g_pGameHost->m_pTimers : nullptr; }
IVaskel* Manager() { return g_pGameHost ? g_pGameHost->m_pVaskel : nullptr; }

}  // namespace

CInputWnd::~CInputWnd() {
  if (m_bTimer)
    if (ITimerService* timers = Timers()) timers->KillTimer(kTimerId, this);
  if (m_nWndId)
    if (IVaskel* vaskel = Manager()) vaskel->DisableShowEvent(m_nWndId);
}

int CInputWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!helper || !helper->CreateXWindow(parent, res, wndId, this)) return 0;
  for (int i = 0; i < res->GetSubObjCount(); ++i)
    if (!helper->CreateXWindow(this, res->GetSubObj(i), i, nullptr)) return 0;
  m_pPrompt = FindWindowByID(CHILD_PROMPT);
  auto* ok = dynamic_cast<XButton*>(FindWindowByID(CHILD_OK));
  auto* cancel = dynamic_cast<XButton*>(FindWindowByID(CHILD_CANCEL));
  m_pEdit = dynamic_cast<XEdit*>(FindWindowByID(CHILD_EDIT));
  if (!m_pPrompt || !ok || !cancel || !m_pEdit) return 0;
  ok->m_sigClick.connect(this, &CInputWnd::OnOK);
  cancel->m_sigClick.connect(this, &CInputWnd::OnCancel);
  m_nWndId = wndId;
  if (IVaskel* vaskel = Manager()) vaskel->EnableShowEvent(wndId);
  return 1;
}

void CInputWnd::ShowSelf(int mode) {
  if (IVaskel* vaskel = Manager())
    vaskel->ShowWnd(INPUTBOX_WND, mode);
  else
    SetVisible(mode == 5);
}

void CInputWnd::ShowNextIfIdle() {
  if (!IsVisible() && m_nMode == 1 && !m_queue.empty()) ShowRequest(&m_queue.front());
}

int CInputWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case 5: {
      if (p2 != int(sizeof(SInputBoxRequest)) || !p1) return 0;
      SInputBoxRequest req;
      memcpy(&req, reinterpret_cast<const void*>(intptr_t(p1)), sizeof req);
      req.prompt[sizeof req.prompt - 1] = 0;
      m_queue.push_back(req);
      ShowNextIfIdle();
      return 0;
    }
    case 6:
      if (p1 == 2) {
        m_nMode = 0;
      } else {
        m_nMode = 1;
        ShowNextIfIdle();
      }
      return 0;
    case 7:
      if (ITimerService* timers = Timers()) {
        if (p1 == 1) {
          m_bTimer = timers->SetTimer(kTimerId, this, 200, "CInputWnd::OnEvent") != 0;
        } else {
          timers->KillTimer(kTimerId, this);
          m_bTimer = false;
        }
      }
      return 0;
    case 8:
      if (int* out = reinterpret_cast<int*>(intptr_t(p1))) *out = IsVisible() && !m_queue.empty() ? m_queue.front().tag : 0;
      return 0;
    case 9:
      ShowSelf(0);
      m_queue.clear();
      m_pCallback = nullptr;
      return 0;
    case 99:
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
  ShowSelf(5);
}

// The request leaves before the answer goes out, so that a question the callback asks
// at once is queued behind the others and not mistaken for this one.
void CInputWnd::Answered() {
  m_pCallback = nullptr;
  ShowSelf(0);
  if (!m_queue.empty()) m_queue.pop_front();
}

void CInputWnd::OnOK() {
  if (!m_pCallback) return;
  // A copy: the edit is emptied when the callback asks the next question.
  std::string text = m_pEdit->GetText();
  if (text.empty() && !m_bAllowEmpty) return;
  IMsgBoxCallback* callback = m_pCallback;
  Answered();
  callback->OnMsgBoxResult(INPUTBOX_WND, INPUT_OK, int(reinterpret_cast<intptr_t>(text.c_str())), int(text.size()));
  ShowNextIfIdle();
}

void CInputWnd::OnCancel() {
  if (!m_pCallback) return;
  IMsgBoxCallback* callback = m_pCallback;
  Answered();
  callback->OnMsgBoxResult(INPUTBOX_WND, INPUT_CANCEL, 0, 0);
  ShowNextIfIdle();
}

BOOL CInputWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (key == VK_RETURN || key == VK_ESCAPE) {
    if (key == VK_RETURN)
      OnOK();
    else
      OnCancel();
    XMainWnd::OnKeyDown(key, flags);
    return 0;
  }
  return XMainWnd::OnKeyDown(key, flags);
}

void CInputWnd::OnSetFocus() {
  if (m_pEdit && m_pEdit->IsVisible()) m_pEdit->SetFocus();
}

void CInputWnd::OnTimer(int) { BringToTopLevel(); }
