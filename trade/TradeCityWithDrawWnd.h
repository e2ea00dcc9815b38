// Window 223 withdraws balances held outside the game world into it: the account's
// points and coins (with the account signature when the launcher asks for one), the
// mall points and the ingots. Two buttons open the publisher's pages.
#pragma once

#include "core/EventWnd.h"
#include "core/PendingQuestion.h"
#include "trade/TradeCityNet.h"
#include "platform/win32/Win32.h"

class XButton;
class XEdit;

// The answer to the question before an ingot withdrawal.
class CWithDrawConfirmCallback final : public CAnswer {
 public:
  CWithDrawConfirmCallback(XButton* button, u8 currency, int amount)
      : m_pButton(button), m_currency(currency), m_nAmount(amount) {}
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

 private:
  XButton* m_pButton;
  u8 m_currency;
  int m_nAmount;
};

class CTradeCityWithDrawWnd : public CEventGeneralWnd, public CTradeCityMsgListener, public ITimerCallback {
 public:
  static constexpr int kCurrencies = 6;
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_MALL_BALANCE = 18,
    CHILD_EDIT_POINTS = 24,
    CHILD_EDIT_MALL = 25,
    CHILD_TOPUP = 26,
    CHILD_INFO = 32,
    CHILD_ACCOUNT_PAGE = 33,
    CHILD_EDIT_COINS = 35,
  };
  enum : int { EVENT_SIGNATURE = 4, EVENT_AUTH_FAILED = 5 };
  static constexpr int kTimerMs = 3600000;
  static constexpr int kBalanceLabels[kCurrencies] = {19, 20, 21, 22, 23, 37};
  static constexpr int kButtons[kCurrencies] = {27, 28, 29, 30, 31, 34};

  ~CTradeCityWithDrawWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;
  void OnTimer(int timerId) override;

  // Request kind 5 with the signature held; nothing below 1.
  static void SendWithDraw(int currency, int amount);
  // Waits for the last page thread (tests).
  void WaitForPage(DWORD ms);

 private:
  void __OnShow(bool show);
  void OnWithdraw(int index);
  void WithdrawFromAccount(int currency, int amount, int authKind);
  int RunAccountAuth(int kind);
  void OpenPage(const char* address);
  void ShowInfo();
  void SetBalance(int index, int balance, bool enable);
  int EditValue(int childId);

  XWindow* m_pBalances[kCurrencies] = {};
  XButton* m_pButtons[kCurrencies] = {};
  XEdit* m_pEditPoints = nullptr;
  XEdit* m_pEditMall = nullptr;
  XEdit* m_pEditCoins = nullptr;
  XWindow* m_pMallBalance = nullptr;
  XButton* m_pInfo = nullptr;
  HANDLE m_hPageThread = nullptr;
  int m_nPendingCurrency = 0;
  int m_nPendingAmount = 0;
  CPendingQuestion m_question;
};

// The page thread: [OPTION] "FINDURL" of config.ini, or the address given, opened as a
// web page.
DWORD OpenWebPageThread(void* defaultAddress);
