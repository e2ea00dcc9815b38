#include "hud/PasswordInputWnd.h"

#include <string.h>

#include <utility>

#include "contract/WindowIds.h"
#include "controls/EncryptEdit.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"

// A request still open goes unanswered; its asker hears that it ended.
CPasswordInputWnd::~CPasswordInputWnd() { QuestionDropped(std::exchange(m_pCallback, nullptr)); }

int CPasswordInputWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pOK = Require<XButton>(CHILD_OK);
  m_pCancel = Require<XButton>(CHILD_CANCEL);
  m_pCaption = Require<XChat>(CHILD_CAPTION);
  for (int i = 0; i < GetChildCount() && !m_pEdit; ++i) m_pEdit = dynamic_cast<CEncryptEdit*>(GetChild(i));
  if (!m_pEdit) LogPrintf(HostLogger(), "[Vaskel]: window %d has no EncryptEdit child", wndId);
  if (!RequiredFound() || !m_pEdit) return 0;
  m_pOK->m_sigClick.connect(this, [this] { OnOK(); });
  m_pCancel->m_sigClick.connect(this, [this] { OnCancel(); });
  EnableShowEvents();
  SetVisible(0);
  return 1;
}

int CPasswordInputWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_OPEN:
      // The request completes at once, with the edit that Open has just emptied: the
      // caller asked the player before (the second password in delete mode).
      Open(reinterpret_cast<IMsgBoxCallback*>(intptr_t(p1)), reinterpret_cast<const char*>(intptr_t(p2)));
      OnOK();
      break;
    case EVENT_SHOW_NOTICE:
      // Hidden from outside: a pending request is forgotten, never answered.
      if (p1 == 0) {
        m_pEdit->SetWindowTextA("");
        IMsgBoxCallback* dropped = std::exchange(m_pCallback, nullptr);
        SetVisible(0);
        QuestionDropped(dropped);
      }
      break;
    default:
      break;
  }
  return 1;
}

void CPasswordInputWnd::Open(IMsgBoxCallback* callback, const char* caption) {
  m_pEdit->SetWindowTextA("");
  m_pEdit->ResetKey();
  IMsgBoxCallback* replaced = std::exchange(m_pCallback, callback);
  if (replaced != callback) QuestionDropped(replaced);
  m_pCaption->Clear();
  auto* item = new XItemText;
  item->SetText(caption ? caption : "");
  item->SetTextColor(RGB565(255, 255, 0));
  if (ITTFont* font = GetFont()) item->SetFont(font);
  if (!m_pCaption->GetItemContainer()->AddItem(item, 1, 0, 2)) delete item;
}

void CPasswordInputWnd::OnOK() {
  IMsgBoxCallback* callback = m_pCallback;
  m_pCallback = nullptr;
  SetVisible(0);
  if (!callback) return;
  char plain[kMaxPassword];
  m_pEdit->GetPlainText(plain, sizeof plain);
  plain[sizeof plain - 1] = 0;
  m_pEdit->SetWindowTextA("");
  callback->OnMsgBoxResult(WND_PASSWORD_INPUT, RESULT_OK, int(intptr_t(plain)), 0);
  explicit_bzero(plain, sizeof plain);
}

void CPasswordInputWnd::OnCancel() {
  IMsgBoxCallback* callback = m_pCallback;
  m_pCallback = nullptr;
  SetVisible(0);
  if (callback) callback->OnMsgBoxResult(WND_PASSWORD_INPUT, RESULT_CANCEL, 0, 0);
}

void CPasswordInputWnd::ForgetQuestion(IMsgBoxCallback* callback) {
  if (!callback || callback != m_pCallback) return;
  m_pCallback = nullptr;
  m_pEdit->SetWindowTextA("");
  SetVisible(0);
}
