// The account login form (window 50): takes the account name, the password and the
// passport, and hands them to the game client as the login notices 50:21 and 50:0.
// Shows what the client answers: the queue, missing points, errors, a login under way.
#pragma once

#include <cstdint>

#include "core/EventWnd.h"
#include "core/PendingQuestion.h"
#include "platform/orlith/TimeAxis.h"

class XButton;
class XCheckBox;
class XEdit;
class XLinkText;
class CEncryptEdit;

// What the game client passes with events 14 and 28.
struct SLoginQueueInfo {
  int32_t vipCount;
  int32_t vipPosition;  // 0-based; -1 when not in the VIP queue
  int32_t normalCount;
  int32_t normalPosition;  // 0-based
  int32_t requiredPoints;  // above 0: the points the account lacks for a special server
};
static_assert(sizeof(SLoginQueueInfo) == 20, "the client passes five ints");

class CLoginWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Events the window takes.
  enum : int {
    WE_LOGIN_7 = 7,    // p1 the account name: shown, the password edit focused
    WE_LOGIN_8 = 8,    // p1 the info label's text
    WE_LOGIN_12 = 12,  // lock
    WE_LOGIN_13 = 13,  // unlock
    WE_LOGIN_14 = 14,  // p1 an SLoginQueueInfo: the queue box
    WE_LOGIN_15 = 15,  // p1 an error text: locked until the box is answered
    WE_LOGIN_16 = 16,  // log in without a password
    WE_LOGIN_17 = 17,  // empty the password edit
    WE_LOGIN_SOFTKEY = 19,  // p1 a key name of the soft keyboard
    WE_LOGIN_20 = 20,  // the account launcher logs in: the "under way" box
    WE_LOGIN_22 = 22,  // the worker is done: the login button is enabled
    WE_LOGIN_23 = 23,  // p1 a buffer of 32 bytes for the trimmed account name
    WE_LOGIN_25 = 25,  // empty the password edit
    WE_LOGIN_26 = 26,  // show the wait mark, disable the button
    WE_LOGIN_27 = 27,  // hide the wait mark, enable the button
    WE_LOGIN_28 = 28,  // p1 an SLoginQueueInfo: the missing points box
  };
  // Notices fired to the game client.
  enum : int {
    UI_LOGIN_0 = 0,   // p1 the account name, p2 the password or 0
    UI_LOGIN_1 = 1,   // a queue or points box was closed
    UI_LOGIN_21 = 21, // p1 the passport flag, p2 the passport text
  };
  // Child ids; they match client/layouts/login.res.
  enum : int {
    CHILD_USER = 0,
    CHILD_PASSWORD = 1,
    CHILD_OK = 2,
    CHILD_INFO = 3,
    CHILD_SAVE_ACCOUNT = 4,
    CHILD_SOFT_KEY = 5,
    CHILD_PASSPORT_CHECK = 6,
    CHILD_PASSPORT_LABEL = 12,
    CHILD_PASSPORT_EDIT = 13,
    CHILD_PASSPORT_HINT = 14,
    CHILD_AGREE_LINK = 15,
    CHILD_AGREE = 16,
    CHILD_WAIT_MARK = 17,
  };
  enum : int { TIMER_BUTTON = 0, TIMER_LOGGING_IN = 1, TIMER_WORKER = 2 };
  static constexpr int kAccountChars = 31;
  static constexpr int kPasswordBytes = 256;

  CLoginWnd();
  ~CLoginWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  void OnPaint(ICanvas* canvas) override;

  void OnOK();
  void SendLogin(const char* password);
  void Lock();
  void Unlock();
  void SetPassportMode(int on);
  void OnSoftKey(const char* key);
  void HideSoftKeyboard();
  void ShowLoggingIn();
  void StartLoginThread();

  // The trimmed name of the name edit: at most 31 characters and a zero in out[32].
  void GetAccountName(char (&out)[kAccountChars + 1]);

 private:
  static DWORD LoginThreadProc(void* param);
  void OnShown(bool shown);
  void ShowQueueBox(int eventId, const SLoginQueueInfo* info);
  // The worker's result, handed on from the main thread once the worker has ended
  // (waiting at most waitMs for it); false while it still runs.
  bool DeliverWorkerResult(DWORD waitMs);
  void FocusEdit(XWindow* edit);

  CRITICAL_SECTION m_csLogin;
  int m_bReady = 0;
  HANDLE m_hLoginThread = nullptr;
  bool m_bWorkerDelivered = false;
  XEdit* m_pUserEdit = nullptr;
  CEncryptEdit* m_pPasswordEdit = nullptr;
  XWindow* m_pInfoLabel = nullptr;
  XButton* m_pOkButton = nullptr;
  XCheckBox* m_pSaveAccountCheck = nullptr;
  XCheckBox* m_pSoftKeyCheck = nullptr;
  XCheckBox* m_pPassportCheck = nullptr;
  XEdit* m_pPassportEdit = nullptr;
  XWindow* m_pPassportLabel = nullptr;
  XWindow* m_pPassportHint = nullptr;
  XCheckBox* m_pAgreeCheck = nullptr;
  XLinkText* m_pAgreeLink = nullptr;
  XWindow* m_pWaitMark = nullptr;
  CPendingQuestion m_notice;     // an error, queue or points box
  CPendingQuestion m_loggingIn;  // "正在登录, 请稍候..."
};

// Cuts trailing spaces, tabs, line feeds and ';' from text in place; leading ones stay.
void TrimAccountName(char* text);
