/*
 * Shows the player's balances in six rows and sends withdrawal requests for them. Showing the
 * window registers it for the mall message and asks for the balances; OnAction writes the replies
 * into the labels, and OnWithdraw later reads some of those labels back to check an amount. Rows 0
 * and 5 may first need an account signature: the request then waits in the pending pair until
 * OnEvent receives the result. Row 1 is sent at once, and rows 2 to 4 only after a confirmed
 * question. Labels, buttons and currency names share the row index, while a request carries the
 * index plus 1.
 */
#include "trade/TradeCityWithDrawWnd.h"

#include <cstdio>
#include <cstdlib>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/ItemsShared.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "core/WebAddress.h"
#include "login/VekAuthSignature.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XToolTip.h"
#include "trade/TradeCityWnd.h"

namespace {

// Indexed by row, like m_pBalances and m_pButtons; the order of the three must stay the same.
const char* const kCurrencyNames[CTradeCityWithDrawWnd::kCurrencies] = {"Vek 点数", "澜垣点劵", "金元宝",
                                                                         "银元宝",   "铜板",     "Vek币"};
// The publisher's pages; [OPTION] "FINDURL" of config.ini takes their place.
constexpr const char* kTopUpPage = "https://pay.example.com/";
constexpr const char* kAccountPage = "https://account.example.com/";
constexpr const char* kServerList = "Config\\VekSvrs.xml";
constexpr int kAuthOption = 51;
constexpr int kPageWaitMs = 5000;

// The account platform's application id: [Option] "VekAppId" of config.ini.
int AppId() {
  char text[32];
  // Without the key the id is 1001; a value that does not start with a number becomes 0 through
  // atoi.
  GetPrivateProfileStringA("Option", "VekAppId", "1001", text, sizeof text,
                           StrFormat("%s/%s", g_pGameHost ? g_pGameHost->m_szClientDir : ".", "config.ini").c_str());
  return atoi(text);
}


}  // namespace

// ---- The ingot question --------------------------------------------------------------------

int CWithDrawConfirmCallback::OnMsgBoxResult(int, int result, int, int) {
  if (result != 1) return 0;
  // The slots are counted when the answer arrives, because the bag may have changed while the
  // question was open. The button is disabled only after the request, so a refusal leaves it
  // usable.
  if (CountFreeBagSlots() < 1) {
    ShowTradeCityTip("请确保物品栏上有1个空位!");
    return 0;
  }
  CTradeCityWithDrawWnd::SendWithDraw(m_currency, m_nAmount);
  if (m_pButton) m_pButton->SetEnabled(FALSE);
  return 0;
}

// ---- The window ------------------------------------------------------------------------------

CTradeCityWithDrawWnd::~CTradeCityWithDrawWnd() { WaitForPage(kPageWaitMs); }

// The handle is closed even when the wait times out. That does not stop the thread, which can go
// on because it uses no member of the window.
void CTradeCityWithDrawWnd::WaitForPage(DWORD ms) {
  if (!m_hPageThread) return;
  WaitForSingleObject(m_hPageThread, ms);
  CloseHandle(m_hPageThread);
  m_hPageThread = nullptr;
}

int CTradeCityWithDrawWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  // The balances are read back from their labels and the withdrawal buttons gate the
  // requests: those must be there. The page and close buttons are connected when present.
  m_pInfo = Optional<XButton>(CHILD_INFO);
  m_pMallBalance = Require<XWindow>(CHILD_MALL_BALANCE);
  m_pEditPoints = Require<XEdit>(CHILD_EDIT_POINTS);
  m_pEditMall = Require<XEdit>(CHILD_EDIT_MALL);
  m_pEditCoins = Require<XEdit>(CHILD_EDIT_COINS);
  for (int i = 0; i < kCurrencies; ++i) {
    m_pBalances[i] = Require<XWindow>(kBalanceLabels[i]);
    m_pButtons[i] = Require<XButton>(kButtons[i]);
  }
  if (!RequiredFound()) return 0;
  if (auto* close = Optional<XButton>(CHILD_CLOSE)) close->m_sigClick.connect(this, [this] {
    __OnShow(false);
    HideSelf();
  });
  if (auto* topUp = Optional<XButton>(CHILD_TOPUP)) topUp->m_sigClick.connect(this, [this] { OpenPage(kTopUpPage); });
  if (m_pInfo) m_pInfo->m_sigClick.connect(this, [this] { ShowInfo(); });
  if (auto* account = Optional<XButton>(CHILD_ACCOUNT_PAGE))
    account->m_sigClick.connect(this, [this] { OpenPage(kAccountPage); });
  for (int i = 0; i < kCurrencies; ++i) m_pButtons[i]->m_sigClick.connect(this, [this, i] { OnWithdraw(i); });
  m_pBalances[5]->SetVisible(FALSE);
  MoveWindow(30, 100);
  SetVisible(FALSE);
  EnableShowEvents();
  return 1;
}

int CTradeCityWithDrawWnd::OnEvent(int eventId, int p1, int) {
  switch (eventId) {
    case EVENT_SHOW_NOTICE:
      __OnShow(p1 == 1);
      break;
    // Both account buttons come back because a coin withdrawal disables both. The pending pair is
    // cleared after sending, so a second signature event passes amount 0, which SendWithDraw
    // drops.
    case EVENT_SIGNATURE:
      m_pButtons[5]->SetEnabled(TRUE);
      m_pButtons[0]->SetEnabled(TRUE);
      LogPrintf(HostLogger(), "领取成功: 类型%d, 数量%d", m_nPendingCurrency, m_nPendingAmount);
      SendWithDraw(m_nPendingCurrency, m_nPendingAmount);
      m_nPendingCurrency = m_nPendingAmount = 0;
      break;
    case EVENT_AUTH_FAILED:
      m_pButtons[5]->SetEnabled(TRUE);
      m_pButtons[0]->SetEnabled(TRUE);
      m_nPendingCurrency = m_nPendingAmount = 0;
      break;
    default:
      break;
  }
  return 0;
}

void CTradeCityWithDrawWnd::__OnShow(bool show) {
  if (!show) {
    __RegisterTradeCityMsg(0);
    m_registrations.KillTimer(this, 0);
    return;
  }
  // Registration comes before the requests so that the window is listening when their replies
  // arrive.
  __RegisterTradeCityMsg(1);
  g_TradeCityNetHelper.SendRequest(TRADECITY_REQ_ACCOUNTS);
  // Rows 0 to 4 stay disabled until a reply brings a balance other than 0. The loop leaves out row
  // 5, whose label Create has hidden.
  for (int i = 0; i < 5; ++i) {
    m_pButtons[i]->SetEnabled(FALSE);
    m_pBalances[i]->SetWindowTextA("读取中..");
  }
  g_TradeCityNetHelper.SendRequest(TRADECITY_REQ_POINTS);
  m_pEditPoints->SetWindowTextA("1");
  m_pEditMall->SetWindowTextA("1");
  m_pEditCoins->SetWindowTextA("1");
  m_registrations.SetTimer(this, 0, kTimerMs, "CTradeCityWithDrawWnd::OnEvent");
}

void CTradeCityWithDrawWnd::OnTimer(int) { ShowTradeCityTip("收到签名"); }

// An empty or non-numeric text gives 0, which falls below each lower limit in OnWithdraw.
int CTradeCityWithDrawWnd::EditValue(int childId) {
  XWindow* edit = FindWindowByID(childId);
  return edit ? atoi(edit->GetText()) : 0;
}

void CTradeCityWithDrawWnd::SendWithDraw(int currency, int amount) {
  if (amount < 1) return;
  CVekAuthSignatrue* store = CVekAuthSignatrue::GetInstance();
  const void* signature = store->Get();
  int length = signature ? store->GetLength() : 0;
  // Room for the longest signature; a body past the message buffer is refused unsent.
  u8 body[24 + CVekAuthSignatrue::kMaxLength] = {};
  STradeCityReq head = MakeTradeCityReq(TRADECITY_REQ_WITHDRAW);
  memcpy(body, &head, sizeof head);
  body[8] = u8(currency);
  memcpy(body + 12, &amount, 4);
  memcpy(body + 16, &length, 4);
  if (length > 0) memcpy(body + 20, signature, size_t(length));
  // With a signature, three zero bytes follow it: 100 signature bytes make a body of 20 + 100 + 3
  // = 123. Without one the body is 24 bytes, with zeros from byte 16 on.
  int size = length > 0 ? 23 + length : 24;
  g_TradeCityNetHelper.SendMsg(body, size);
}

// Only an account launch goes through the signature; otherwise the request leaves at once. There
// is room for one pending withdrawal, so the pair must be stored before RunAccountAuth, which
// reads the amount from it.
void CTradeCityWithDrawWnd::WithdrawFromAccount(int currency, int amount, int authKind) {
  ILaunchInfo* launch = g_pGameHost ? g_pGameHost->GetLaunchInfo() : nullptr;
  if (!launch || !launch->IsAccountLaunch()) {
    SendWithDraw(currency, amount);
  } else {
    m_nPendingCurrency = currency;
    m_nPendingAmount = amount;
    RunAccountAuth(authKind);
  }
}

int CTradeCityWithDrawWnd::RunAccountAuth(int kind) {
  IAccountAuth* auth = g_pGameHost ? g_pGameHost->GetAccountAuth() : nullptr;
  if (!auth) return 0;
  CVekAuthSignatrue* store = CVekAuthSignatrue::GetInstance();
  const void* signature = store->Get();
  // The signature already held decides which sink hears the outcome, and it is handed back in the
  // request below. The sink is set before Open so that it is in place for each later step.
  if (signature)
    auth->SetEventSink(&g_AuthAccountVerityEvent);
  else
    auth->SetEventSink(&g_AuthAccountEvent);
  // Each result is reduced to 0 or 1 before the &=, as a plain 2 & 1 would give 0. A failed step
  // does not end the sequence; it only makes the returned result 0.
  int result = auth->Open(kServerList) != 0;
  result &= auth->SetOption(kAuthOption, 0) != 0;
  if (ILaunchInfo* launch = g_pGameHost->GetLaunchInfo()) {
    int size1 = 0, size2 = 0;
    const void* ticket1 = launch->GetTicket(1, &size1);
    const void* ticket2 = launch->GetTicket(2, &size2);
    const char* account = launch->GetAccount();
    // Passing the account through atoi leaves a plain decimal number: "00123" becomes "123", and a
    // missing account becomes "0".
    std::string number = std::to_string(atoi(account ? account : ""));
    result &= auth->Start() != 0;
    result &= auth->Login(number.c_str(), ticket1, size1, ticket2, size2) != 0;
  }
  // Kind 0 (row 5) counts 100 per unit and kind 1 (row 0) counts 10: 5 coins give 500, 30 points
  // give 300. The limits in OnWithdraw keep the product at 50000 or less, which a float holds
  // exactly.
  volatile float product = float(m_nPendingAmount) * (kind == 0 ? 100.0f : 10.0f);
  int value = int(product);
  if (signature)
    result &= auth->RequestSignature(AppId(), 2, 0, 221, 0, value, signature, store->GetLength()) != 0;
  else
    result &= auth->RequestSignature(AppId(), 2, 0, 221, 0, value, nullptr, 0) != 0;
  LogPrintf(HostLogger(), "__SendMsgVekAuthAccount: kind %d, value %d", kind, value);
  LogPrintf(HostLogger(), "__SendMsgVekAuthAccount: %d", result);
  return result;
}

// An amount outside the limits is replaced in the edit box by the nearest limit and nothing is
// sent, so the player has to press again. Row 0 takes 1 to 1000, row 5 takes 1 to 500 and row 1
// takes 10 to 10000.
void CTradeCityWithDrawWnd::OnWithdraw(int index) {
  CTradeCityNetHelper& net = g_TradeCityNetHelper;
  switch (index) {
    case 0: {
      int amount = EditValue(CHILD_EDIT_POINTS);
      if (amount < 1) {
        ShowTradeCityTip("Vek点交易下限为 1! ");
        m_pEditPoints->SetWindowTextA("1");
      } else if (amount > 1000) {
        ShowTradeCityTip("Vek点交易上限为1000!");
        m_pEditPoints->SetWindowTextA("1000");
      } else if (net.ParseMoney(m_pBalances[0]->GetText()) < amount) {
        ShowTradeCityTip("你的余额不足，请先充值! ");
      } else {
        WithdrawFromAccount(1, amount, 1);
        m_pButtons[0]->SetEnabled(FALSE);
      }
      break;
    }
    case 5: {
      int amount = EditValue(CHILD_EDIT_COINS);
      int balance = net.ParseMoney(m_pBalances[5]->GetText());
      if (amount < 1) {
        ShowTradeCityTip("Vek币交易下限为 1! ");
        m_pEditCoins->SetWindowTextA("1");
      } else if (amount > 500) {
        ShowTradeCityTip("Vek币交易上限为500!");
        m_pEditCoins->SetWindowTextA("500");
      } else if (balance < amount) {
        ShowTradeCityTip("您要取的Vek币超过了余额!");
        // The balance is below an amount of at most 500 here, so the label holds no thousands
        // separator and EditValue can read the copied text.
        m_pEditCoins->SetWindowTextA(m_pBalances[5]->GetText());
      } else {
        WithdrawFromAccount(6, amount, 0);
        m_pButtons[5]->SetEnabled(FALSE);
        m_pButtons[0]->SetEnabled(FALSE);
      }
      break;
    }
    case 1: {
      int amount = EditValue(CHILD_EDIT_MALL);
      if (amount < 10) {
        ShowTradeCityTip("澜垣点劵交易下限为10! ");
        m_pEditMall->SetWindowTextA("10");
      } else if (amount > 10000) {
        ShowTradeCityTip("澜垣点劵交易上限为10000!");
        m_pEditMall->SetWindowTextA("10000");
      } else if (net.ParseMoney(m_pBalances[1]->GetText()) < amount) {
        ShowTradeCityTip("你的余额不足，请先充值! ");
      } else {
        SendWithDraw(2, amount);
        m_pButtons[1]->SetEnabled(FALSE);
      }
      break;
    }
    default:
      // Rows 2 to 4 have no edit box and ask for an amount of 1. The currency is the row plus 1,
      // so row 2 asks for currency 3.
      m_question.AskMessage(std::make_unique<CWithDrawConfirmCallback>(m_pButtons[index], u8(index + 1), 1),
                            "请确认物品栏中存在一个空位, 否则会造成元宝丢失!", 1, 2, 0);
      break;
  }
}

// A false enable leaves the button as it is; it does not disable it.
void CTradeCityWithDrawWnd::SetBalance(int index, int balance, bool enable) {
  SetChildText(m_pBalances[index], g_TradeCityNetHelper.FormatMoney(balance));
  if (enable) m_pButtons[index]->SetEnabled(TRUE);
}

void CTradeCityWithDrawWnd::OnAction(IAction* msg) {
  // A null payload comes with kind 0, which matches no case, so p is not read then.
  const u8* p = GetTradeCityPayload(msg, 1);
  char tip[128];
  switch (GetTradeCityReplyKind(msg)) {
    case TRADECITY_REPLY_CHANGED:
      ShowTradeCityTip(kTradeCityChangedTip);
      break;
    case TRADECITY_REPLY_POINTS:
      SetChildText(m_pMallBalance, g_TradeCityNetHelper.FormatMoney(ReadPayload<i32>(p, 8)));
      break;
    case TRADECITY_REPLY_ACCOUNT_POINTS: {
      int balance = ReadPayload<i32>(p, 8);
      SetBalance(0, balance, balance != 0);
      break;
    }
    case TRADECITY_REPLY_FOUR:
      for (int i = 1; i <= 4; ++i) {
        // Rows 1 to 4 lie one after another at offsets 8, 12, 16 and 20.
        int balance = ReadPayload<i32>(p, 4 + 4 * i);
        SetBalance(i, balance, balance != 0);
      }
      break;
    case TRADECITY_REPLY_ONE: {
      int c = ReadPayload<i32>(p, 8);
      // This reply counts from 1: c = 3 updates row 2, and row 5 is out of its reach.
      if (c >= 1 && c <= 5) SetBalance(c - 1, ReadPayload<i32>(p, 16), false);
      break;
    }
    case TRADECITY_REPLY_WITHDRAWN: {
      // Here c is the row itself, not the row plus 1. It comes from the message and indexes the
      // names and buttons, so the check against 1 to 5 has to stay in front of them.
      int c = p[8];
      if (c < 1 || c > 5) break;
      int n = ReadPayload<i32>(p, 12);
      if (c == 1)
        snprintf(tip, sizeof tip, "取出%s %d 个!", kCurrencyNames[c], n);
      else
        snprintf(tip, sizeof tip, "取出%s %d 个, 请右键点击充值!", kCurrencyNames[c], n);
      ShowTradeCityTip(tip);
      if (c == 1) {
        int balance = ReadPayload<i32>(p, 16);
        SetChildText(m_pMallBalance, g_TradeCityNetHelper.FormatMoney(balance));
        // The mall window shows the same balance and is told the new value directly.
        if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_TRADE_CITY, CTradeCityWnd::EVENT_BALANCE, balance, 0);
        m_pButtons[0]->SetEnabled(TRUE);
      }
      m_pButtons[c]->SetEnabled(TRUE);
      break;
    }
    case TRADECITY_REPLY_POINTS_TAKEN:
      snprintf(tip, sizeof tip, "从Vek帐号 %u  取出Vek点数 %d!", ReadPayload<u32>(p, 8), ReadPayload<i32>(p, 16));
      ShowTradeCityTip(tip);
      SetBalance(0, ReadPayload<i32>(p, 20), false);
      break;
    case TRADECITY_REPLY_COINS: {
      int balance = ReadPayload<i32>(p, 8);
      SetBalance(5, balance, balance != 0);
      break;
    }
    case TRADECITY_REPLY_COINS_TAKEN: {
      snprintf(tip, sizeof tip, "从Vek帐号 %u  取出Vek币数 %d!", ReadPayload<u32>(p, 8), ReadPayload<i32>(p, 16));
      ShowTradeCityTip(tip);
      int balance = ReadPayload<i32>(p, 20);
      SetBalance(5, balance, balance > 0);
      break;
    }
    default:
      break;
  }
}

void CTradeCityWithDrawWnd::ShowInfo() {
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  if (!tip) return;
  tip->SetText("下面显示的是您在Vek帐号和游戏中的点数、澜垣点劵和元宝余额,\n您可以将它们取出到当前的游戏世界中。");
  RECT r{};
  // m_pInfo cannot be null here, because only its own click signal leads to ShowInfo.
  m_pInfo->GetWindowRect(&r);
  tip->Show(r.right, r.bottom + 15);
}

// Closing the earlier handle lets that thread run on; only the last one can be waited for. The
// thread receives the bare pointer, so address must outlive it, as the two page constants do.
void CTradeCityWithDrawWnd::OpenPage(const char* address) {
  if (m_hPageThread) {
    CloseHandle(m_hPageThread);
    m_hPageThread = nullptr;
  }
  m_hPageThread = CreateThread(nullptr, 0, &OpenWebPageThread, const_cast<char*>(address), 0, nullptr);
}

DWORD OpenWebPageThread(void* defaultAddress) {
  const char* address = static_cast<const char*>(defaultAddress);
  char page[260] = {};
  std::string config = StrFormat("%s/%s", g_pGameHost ? g_pGameHost->m_szClientDir : ".", "config.ini");
  // FINDURL replaces whichever page was asked for, so with the key set both buttons open the same
  // address. The text is cut to 259 characters.
  GetPrivateProfileStringA("OPTION", "FINDURL", address ? address : "", page, sizeof page, config.c_str());
  OpenWebAddress(page);
  return 0;
}
