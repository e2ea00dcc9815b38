#include "login/LoginWnd.h"

#include <cstdio>
#include <cstring>

#include "chat/CustomMsgBox.h"
#include "contract/WindowIds.h"
#include "controls/EncryptEdit.h"
#include "core/HostPtr.h"
#include "core/LaunchInfo.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "core/WebAddress.h"
#include "hud/UserSetting.h"
#include "login/LoginBakWnd.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XLinkText.h"

namespace {

// Event 8 of the character-select windows 80 and 81: p1 1 enables them, 0 disables.
constexpr int kActorSelectEnableEvent = 8;
constexpr const char* kAgreementPage = "https://account.example.com/agreement.html";
constexpr int kPassportGrowth = 30;
// The param (and tag) of the box saying that the launcher's login is under way.
constexpr int kLoggingInParam = 8;
// The worker sleeps 500 ms before it prepares; its result is looked for this often.
constexpr int kWorkerPollMs = 500;
constexpr DWORD kWorkerSleepMs = 500;
// The passport mode last applied, module-wide.
int g_passportMode = 0;

void SendTo(int wndId, int eventId, int p1 = 0, int p2 = 0) {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(wndId, eventId, p1, p2);
}

void Fire(int eventId, int p1, int p2) {
  if (IVaskel* vaskel = Manager()) vaskel->FireEvent(WND_LOGIN, eventId, p1, p2);
}

void Show(int wndId, int mode) {
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(wndId, mode);
}

int AsParam(const void* p) { return int(reinterpret_cast<intptr_t>(p)); }

template <class T>
const T* FromParam(int p) {
  return reinterpret_cast<const T*>(intptr_t(p));
}

class CUnlockMsgBoxCallback final : public CAnswer {
 public:
  int OnMsgBoxResult(int, int, int, int) override {
    SendTo(WND_LOGIN, CLoginWnd::WE_LOGIN_13);
    return 1;
  }
};

class CQueueMsgBoxCallback final : public CAnswer {
 public:
  int OnMsgBoxResult(int, int, int, int) override {
    IVaskel* vaskel = Manager();
    if (vaskel && vaskel->IsWndVisible(WND_ACTOR_SELECT)) {
      Show(WND_LOGIN_BAK, SHOW_MODE_SHOW);
      Show(WND_LOGIN, SHOW_MODE_SHOW);
      Show(WND_ACTOR_SELECT, SHOW_MODE_HIDE);
      Show(WND_ACTOR_SELECT_BAK, SHOW_MODE_HIDE);
    }
    SendTo(WND_LOGIN, CLoginWnd::WE_LOGIN_13);
    Fire(CLoginWnd::UI_LOGIN_1, 0, 0);
    return 1;
  }
};

CUserSetting* Settings() { return CUserSetting::GetInstance(); }

bool EditIsEmpty(XWindow* edit) { return !edit || !*edit->GetText(); }

}  // namespace

void TrimAccountName(char* text) {
  if (!text) return;
  size_t n = strlen(text);
  while (n > 0 && strchr(" \t\n;", text[n - 1])) text[--n] = 0;
}

CLoginWnd::CLoginWnd() {
  InitializeCriticalSection(&m_csLogin);
  // A new form shows its passport row as the layout has it: hidden.
  g_passportMode = 0;
}

CLoginWnd::~CLoginWnd() {
  // The worker holds the window's lock for its whole run: it is let finish its
  // preparation before the lock and the window go.
  if (m_hLoginThread) {
    WaitForSingleObject(m_hLoginThread, INFINITE);
    CloseHandle(m_hLoginThread);
  }
  DeleteCriticalSection(&m_csLogin);
}

int CLoginWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pUserEdit = Require<XEdit>(CHILD_USER);
  m_pPasswordEdit = Require<CEncryptEdit>(CHILD_PASSWORD);
  m_pOkButton = Require<XButton>(CHILD_OK);
  m_pSaveAccountCheck = Require<XCheckBox>(CHILD_SAVE_ACCOUNT);
  m_pSoftKeyCheck = Require<XCheckBox>(CHILD_SOFT_KEY);
  m_pPassportCheck = Require<XCheckBox>(CHILD_PASSPORT_CHECK);
  m_pAgreeCheck = Require<XCheckBox>(CHILD_AGREE);
  if (!RequiredFound()) return 0;
  m_pInfoLabel = FindWindowByID(CHILD_INFO);
  m_pPassportLabel = FindWindowByID(CHILD_PASSPORT_LABEL);
  m_pPassportEdit = dynamic_cast<XEdit*>(FindWindowByID(CHILD_PASSPORT_EDIT));
  m_pPassportHint = FindWindowByID(CHILD_PASSPORT_HINT);
  m_pAgreeLink = dynamic_cast<XLinkText*>(FindWindowByID(CHILD_AGREE_LINK));
  m_pWaitMark = FindWindowByID(CHILD_WAIT_MARK);
  if (m_pWaitMark) m_pWaitMark->SetVisible(0);

  m_pSoftKeyCheck->m_sigState.connect(this, [](int state) {
    IVaskel* vaskel = Manager();
    if (!vaskel) return;
    if (state) vaskel->CreateWnd(WND_SOFT_KEYBOARD);
    vaskel->ShowWnd(WND_SOFT_KEYBOARD, state ? SHOW_MODE_SHOW : SHOW_MODE_HIDE);
  });
  m_pSaveAccountCheck->m_sigState.connect(this, [](int state) { Settings()->SetSaveAccount(state); });
  m_pPassportCheck->m_sigState.connect(this, [this](int state) {
    Settings()->SetUsingPassport(state);
    SetPassportMode(state);
  });
  m_pAgreeCheck->m_sigState.connect(this, [this](int state) { m_pOkButton->SetEnabled(state == 1); });
  m_pAgreeCheck->SetState(1);

  if (m_pAgreeLink) {
    m_pAgreeLink->SetNotVisitedColor(RGB565(0, 0, 255));
    m_pAgreeLink->SetVisitedColor(RGB565(255, 255, 255));
    m_pAgreeLink->SetRollOverColor(RGB565(255, 255, 255));
    m_pAgreeLink->m_sigLink.connect(this, [](const char* url) { OpenWebAddress(url && *url ? url : kAgreementPage); });
    m_pAgreeLink->SetVisible(1);
  }

  if (Settings()->GetSaveAccount()) {
    m_pUserEdit->SetWindowTextA(Settings()->GetGlobalString("USERNAME", ""));
    FocusEdit(m_pPasswordEdit);
    m_pSaveAccountCheck->SetState(1);
  } else {
    FocusEdit(m_pUserEdit);
  }
  SetActive();
  if (Settings()->GetUsingPassport()) {
    m_pPassportCheck->SetState(1);
    Settings()->SetUsingPassport(1);
    SetPassportMode(1);
  }
  m_pOkButton->m_sigClick.connect(this, [this] { OnOK(); });

  if (IVaskel* vaskel = Manager()) {
    vaskel->CreateWnd(WND_MSGBOX);
    vaskel->ShowWnd(WND_MSGBOX, SHOW_MODE_HIDE);
    vaskel->CreateWnd(WND_INPUTBOX);
    vaskel->ShowWnd(WND_INPUTBOX, SHOW_MODE_HIDE);
  }
  EnableShowEvents();
  MoveWindow(0, -30);
  if (IVaskel* vaskel = Manager()) {
    vaskel->CreateWnd(WND_PIN_PAD);
    vaskel->ShowWnd(WND_PIN_PAD, SHOW_MODE_HIDE);
    vaskel->CreateWnd(WND_LOGIN_NOTICE);
    vaskel->ShowWnd(WND_LOGIN_NOTICE, SHOW_MODE_HIDE);
  }
  if (!IsSmallLayout()) MoveWindow(100, 10);
  return 1;
}

void CLoginWnd::FocusEdit(XWindow* edit) {
  if (edit) edit->SetFocus();
}

void CLoginWnd::GetAccountName(char (&out)[kAccountChars + 1]) {
  memset(out, 0, sizeof out);
  if (m_pUserEdit) CopyGbkCut(out, m_pUserEdit->GetText());
  TrimAccountName(out);
}

int CLoginWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case WE_LOGIN_7:
      if (p1) m_pUserEdit->SetWindowTextA(FromParam<char>(p1));
      FocusEdit(m_pPasswordEdit);
      m_pSaveAccountCheck->SetState(1);
      break;
    case WE_LOGIN_8:
      if (m_pInfoLabel) m_pInfoLabel->SetWindowTextA(FromParam<char>(p1));
      break;
    case WE_LOGIN_12:
      Lock();
      break;
    case WE_LOGIN_13:
      Unlock();
      break;
    case WE_LOGIN_14:
    case WE_LOGIN_28:
      ShowQueueBox(eventId, FromParam<SLoginQueueInfo>(p1));
      break;
    case WE_LOGIN_15:
      Lock();
      SendTo(WND_MSGBOX, CCustomMsgBox::EVENT_DROP_ALL);
      m_notice.AskMessage(std::make_unique<CUnlockMsgBoxCallback>(), FromParam<char>(p1), 1, 0, 0);
      break;
    case WE_LOGIN_16:
      SendLogin(nullptr);
      break;
    case WE_LOGIN_17:
    case WE_LOGIN_25:
      m_pPasswordEdit->SetWindowTextA("");
      break;
    case WE_LOGIN_SOFTKEY:
      OnSoftKey(FromParam<char>(p1));
      break;
    case WE_LOGIN_20:
      ShowLoggingIn();
      Lock();
      break;
    case WE_LOGIN_22:
      m_bReady = 1;
      m_pOkButton->SetEnabled(1);
      break;
    case WE_LOGIN_23:
      if (p1) {
        char name[kAccountChars + 1];
        GetAccountName(name);
        memcpy(reinterpret_cast<char*>(intptr_t(p1)), name, sizeof name);
      }
      break;
    case WE_LOGIN_26:
      if (m_pWaitMark) m_pWaitMark->SetVisible(1);
      m_pOkButton->SetEnabled(0);
      break;
    case WE_LOGIN_27:
      if (m_pWaitMark) m_pWaitMark->SetVisible(0);
      m_pOkButton->SetEnabled(1);
      break;
    case EVENT_SHOW_NOTICE:
      OnShown(p1 == 1);
      break;
    default:
      LogPrintf(HostLogger(), "收到未知信息%d", eventId);
      break;
  }
  return 1;
}

void CLoginWnd::OnOK() {
  if (m_pAgreeCheck->GetState() != 1) {
    OnEvent(WE_LOGIN_15, AsParam("请先阅读并同意游戏协议"), 0);
    return;
  }
  HideSoftKeyboard();
  if (!IsEnabled()) return;
  if (EditIsEmpty(m_pPasswordEdit)) {
    OnEvent(WE_LOGIN_15, AsParam("请输入密码"), 0);
    return;
  }
  if (g_pGameHost) {
    if (ISoundService* sound = g_pGameHost->GetSoundService()) {
      sound->Play(501, 0, 0, 0);
      sound->StopAll();
    }
  }
  char name[kAccountChars + 1];
  GetAccountName(name);
  Settings()->SetGlobalString("USERNAME", name);
  if (EditIsEmpty(m_pPassportEdit)) {
    Settings()->SetUsingPassport(0);
    SetPassportMode(0);
  }
  Fire(UI_LOGIN_21, Settings()->GetUsingPassport(), AsParam(m_pPassportEdit ? m_pPassportEdit->GetText() : ""));

  // The edit leaves a text that fills the buffer unterminated: the last byte stays 0.
  char password[kPasswordBytes] = {};
  m_pPasswordEdit->GetPlainText(password, sizeof password - 1);
  SendLogin(password);
  // Not optimised away: the buffer is read through a volatile pointer.
  volatile char* wipe = password;
  for (size_t i = 0; i < sizeof password; ++i) wipe[i] = 0;
  m_pPasswordEdit->SetWindowTextA("");

  m_pOkButton->SetEnabled(0);
  m_registrations.SetTimer(this, TIMER_BUTTON, 3000, "CLoginWnd::OnOK");
}

void CLoginWnd::SendLogin(const char* password) {
  if (m_hLoginThread) DeliverWorkerResult(INFINITE);
  char name[kAccountChars + 1];
  GetAccountName(name);
  Fire(UI_LOGIN_0, AsParam(name), AsParam(password));
}

bool CLoginWnd::DeliverWorkerResult(DWORD waitMs) {
  if (!m_hLoginThread) return false;
  if (m_bWorkerDelivered) return true;
  if (WaitForSingleObject(m_hLoginThread, waitMs) != WAIT_OBJECT_0) return false;
  m_bWorkerDelivered = true;
  m_registrations.KillTimer(this, TIMER_WORKER);
  OnEvent(WE_LOGIN_22, 0, 0);
  SendTo(WND_LOGIN_BAK, CLoginBakWnd::WE_LOGINBAK_40, 0);
  return true;
}

void CLoginWnd::OnTimer(int timerId) {
  switch (timerId) {
    case TIMER_BUTTON:
      m_pOkButton->SetEnabled(1);
      m_registrations.KillTimer(this, TIMER_BUTTON);
      break;
    case TIMER_LOGGING_IN:
      if (!m_bReady) break;
      m_registrations.KillTimer(this, TIMER_LOGGING_IN);
      OnEvent(WE_LOGIN_16, 0, 0);
      break;
    case TIMER_WORKER:
      DeliverWorkerResult(0);
      break;
    default:
      break;
  }
}

void CLoginWnd::ShowLoggingIn() {
  Lock();
  // Any answer quits: the login under way is the launcher's, and the player cannot
  // take it over. The tag is the param, so that the param can take it away again.
  m_loggingIn.AskMessage(std::make_unique<CQuitGameMsgBoxCallback>(), "正在登录, 请稍候...", 2, 0, 0, kLoggingInParam,
                         kLoggingInParam);
  m_registrations.SetTimer(this, TIMER_LOGGING_IN, 1000, "CLoginWnd::OnOK");
}

void CLoginWnd::ShowQueueBox(int eventId, const SLoginQueueInfo* info) {
  SendTo(WND_MSGBOX, CCustomMsgBox::EVENT_DROP_ALL);
  if (!info) return;
  char text[256];
  if (eventId == WE_LOGIN_14) {
    if (info->requiredPoints >= 1) return;
    if (info->vipPosition > -1)
      snprintf(text, sizeof text,
               "普通队列排队人数：%-6d\r\n三皇令VIP队列人数：%-4d\r\n你排在三皇令VIP队列第%lld位（您将优先于普通用户快速进入到游戏）",
               info->normalCount, info->vipCount, (long long)info->vipPosition + 1);
    else
      snprintf(text, sizeof text, "普通队列排队人数：%-6d\r\n三皇令VIP队列人数：%-4d\r\n你排在普通队列第%lld位",
               info->normalCount, info->vipCount, (long long)info->normalPosition + 1);
    m_notice.AskMessage(std::make_unique<CQueueMsgBoxCallback>(), text, 2, 0, 0);
  } else {
    if (info->requiredPoints <= 0) return;
    snprintf(text, sizeof text, "您当前的充值账户内点券折合数\r\n不足%d点券，不满足进入此特殊服务器的条件",
             info->requiredPoints);
    m_notice.AskMessage(std::make_unique<CQueueMsgBoxCallback>(), text, 1, 0, 0);
  }
}

void CLoginWnd::Lock() {
  SetEnabled(0);
  SendTo(WND_ACTOR_SELECT, kActorSelectEnableEvent, 0);
  SendTo(WND_ACTOR_SELECT_BAK, kActorSelectEnableEvent, 0);
}

void CLoginWnd::Unlock() {
  SendTo(WND_ACTOR_SELECT, kActorSelectEnableEvent, 1);
  SendTo(WND_ACTOR_SELECT_BAK, kActorSelectEnableEvent, 1);
  SetEnabled(1);
  FocusEdit(m_pPasswordEdit);
  if (IsVisible()) SetActive();
}

void CLoginWnd::OnShown(bool shown) {
  if (!shown) {
    SendTo(WND_MSGBOX, CCustomMsgBox::EVENT_REMOVE_TAG, kLoggingInParam);
    Unlock();
    Show(WND_CREDITS, SHOW_MODE_HIDE);
    Show(WND_PIN_PAD, SHOW_MODE_HIDE);
    return;
  }
  Show(WND_PIN_PAD, SHOW_MODE_SHOW);
  if (m_pWaitMark) m_pWaitMark->SetVisible(0);
  m_pOkButton->SetEnabled(1);
  if (!m_bReady) {
    m_pOkButton->SetEnabled(0);
    StartLoginThread();
  }
  char name[kAccountChars + 1];
  GetAccountName(name);
  FocusEdit(name[0] ? static_cast<XWindow*>(m_pPasswordEdit) : m_pUserEdit);
  m_pPasswordEdit->SetWindowTextA("");
  m_pPasswordEdit->ResetKey();
  if (m_pPassportEdit) m_pPassportEdit->SetWindowTextA("");
}

void CLoginWnd::StartLoginThread() {
  if (m_hLoginThread) return;
  SendTo(WND_LOGIN_BAK, CLoginBakWnd::WE_LOGINBAK_40, 1);
  m_hLoginThread = CreateThread(nullptr, 0, &CLoginWnd::LoginThreadProc, this, 0, nullptr);
  if (m_hLoginThread) m_registrations.SetTimer(this, TIMER_WORKER, kWorkerPollMs, "CLoginWnd::StartLoginThread");
}

DWORD CLoginWnd::LoginThreadProc(void* param) {
  auto* self = static_cast<CLoginWnd*>(param);
  EnterCriticalSection(&self->m_csLogin);
  Sleep(kWorkerSleepMs);
  if (g_pGameHost && g_pGameHost->m_pResFactory) g_pGameHost->m_pResFactory->Op11();
  // Events 22 and 40 are handed on by the main thread once it sees this thread end.
  LeaveCriticalSection(&self->m_csLogin);
  return 0;
}

void CLoginWnd::SetPassportMode(int on) {
  on = on ? 1 : 0;
  if (on == g_passportMode) return;
  g_passportMode = on;
  RECT r;
  GetWindowRect(&r);
  int grow = on ? kPassportGrowth : -kPassportGrowth;
  r.bottom += grow;
  SetWindowPos(r);
  m_pOkButton->MoveWindow(0, grow);
  for (XWindow* w : {static_cast<XWindow*>(m_pPassportEdit), m_pPassportLabel, m_pPassportHint})
    if (w) w->SetVisible(on);
  FocusEdit(on ? static_cast<XWindow*>(m_pPassportEdit) : m_pPasswordEdit);
}

void CLoginWnd::HideSoftKeyboard() {
  Show(WND_SOFT_KEYBOARD, SHOW_MODE_HIDE);
  m_pSoftKeyCheck->SetState(0);
}

void CLoginWnd::OnSoftKey(const char* key) {
  if (!key) return;
  if (strcmp(key, "hide") == 0) {
    HideSoftKeyboard();
    return;
  }
  XEdit* target = m_pPasswordEdit;
  for (XEdit* e : {m_pUserEdit, static_cast<XEdit*>(m_pPasswordEdit), m_pPassportEdit})
    if (e && e->IsFocused()) target = e;
  if (strcmp(key, "backspace") == 0)
    target->doBackSpace();
  else if (*key)
    target->OnChar(uint8_t(*key), 0);
  target->SetFocus();
  SetActive();
}

BOOL CLoginWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  if (!IsEnabled()) return 1;
  return CEventGeneralWnd::OnMouseDown(button, keys, x, y);
}

BOOL CLoginWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (key == VK_TAB) {
    FocusEdit(m_pUserEdit->IsFocused() ? static_cast<XWindow*>(m_pPasswordEdit) : m_pUserEdit);
  } else if (key == VK_RETURN) {
    OnOK();
    return 0;
  } else if (key != VK_ESCAPE) {
    int caps = GetKeyState(VK_CAPITAL) == 1 && m_pPasswordEdit->IsFocused();
    SendTo(WND_LOGIN_BAK, CLoginBakWnd::WE_LOGINBAK_18, caps);
  }
  return CEventGeneralWnd::OnKeyDown(key, flags);
}

void CLoginWnd::OnPaint(ICanvas* canvas) {
  if (IsAccountLaunch(g_pGameHost)) return;
  CEventGeneralWnd::OnPaint(canvas);
}
