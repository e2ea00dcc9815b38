// The login form (window 50): what it hands the game client, what it refuses, the
// texts it shows for the client's answers, and its worker.
#include <cstring>
#include <fstream>
#include <iterator>

#include "controls/EncryptEdit.h"
#include "login/LoginWnd.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "tests/login/LoginFixture.h"

namespace {

class LoginWndTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    StartLogin();
    m_form = dynamic_cast<CLoginWnd*>(ShowLoginForm());
    ASSERT_NE(m_form, nullptr);
  }
  XButton* OkButton() { return dynamic_cast<XButton*>(At("50/2")); }
  std::string Password() {
    char plain[256] = {};
    dynamic_cast<CEncryptEdit*>(At("50/1"))->GetPlainText(plain, sizeof plain - 1);
    return plain;
  }
  // Name and password into the form, then the login button; the button is back after
  // its three seconds.
  void LogIn(const std::string& name, const std::string& password) {
    At("50/0")->SetWindowTextA(name.c_str());
    Type("50/1", password);
    Click("50/2");
    Tick(3000);
  }
  std::string LastBox() {
    std::vector<std::string> boxes = Records("msgbox");
    return boxes.empty() ? "" : boxes.back();
  }

  CLoginWnd* m_form = nullptr;
};

TEST_F(LoginWndTest, AccountNamesLoseTrailingBlanksAndSemicolonsAndKeep31Characters) {
  const struct {
    const char* typed;
    std::string sent;
  } rows[] = {
      {"player01; \t", "player01"},
      {" player01", " player01"},  // leading blanks stay
      {"ab;cd;\n", "ab;cd"},
      {"1234567890123456789012345678901234567890", "1234567890123456789012345678901"},
      {"123456789012345678901234567890玩家", "123456789012345678901234567890"},  // no half character
  };
  for (const auto& row : rows) {
    m_login.m_notices.clear();
    LogIn(row.typed, "secret");
    ASSERT_EQ(m_login.m_notices.size(), 1u) << row.typed;
    EXPECT_EQ(m_login.m_notices[0].name, row.sent) << row.typed;
    EXPECT_EQ(m_login.m_notices[0].password, "secret");
    // The profile read drops leading blanks, as the module's own read does.
    EXPECT_EQ(Setting("USERNAME"), row.sent.substr(row.sent.find_first_not_of(' ')))
        << "stored whatever the remember box says";
    char answer[32];
    memset(answer, 'x', sizeof answer);
    Send(50, CLoginWnd::WE_LOGIN_23, int(intptr_t(answer)));
    EXPECT_EQ(std::string(answer), row.sent) << "event 23 answers the same name";
  }
}

TEST_F(LoginWndTest, ANameOfBlanksAndSemicolonsBecomesEmpty) {
  char name[] = " ; \t;";
  TrimAccountName(name);
  EXPECT_STREQ(name, "");
}

TEST_F(LoginWndTest, RefusedLoginsAnswerWithABoxAndSendNothing) {
  At("50/0")->SetWindowTextA("player01");
  Click("50/16");  // the agreement untick disables the button; Enter still asks
  EXPECT_FALSE(OkButton()->IsEnabled());
  Type("50/1", "secret");
  Key(VK_RETURN);
  EXPECT_EQ(LastBox(), "请先阅读并同意游戏协议");
  EXPECT_FALSE(m_form->IsEnabled()) << "locked until the box is answered";
  Click("10/1");
  EXPECT_TRUE(m_form->IsEnabled());

  Click("50/16");
  At("50/1")->SetWindowTextA("");
  Click("50/2");
  EXPECT_EQ(LastBox(), "请输入密码");
  EXPECT_TRUE(m_login.m_notices.empty());
  EXPECT_TRUE(m_passport.m_notices.empty());
}

TEST_F(LoginWndTest, TheClientsQueueAndPointsRecordsBecomeTheirTexts) {
  const struct {
    int eventId;
    SLoginQueueInfo info;
    const char* text;  // null: no box
  } rows[] = {
      {14, {5, 0, 120, 7, 0},
       "普通队列排队人数：120   \r\n三皇令VIP队列人数：5   \r\n你排在三皇令VIP队列第1位（您将优先于普通用户快速进入到游戏）"},
      {14, {5, -1, 120, 7, 0}, "普通队列排队人数：120   \r\n三皇令VIP队列人数：5   \r\n你排在普通队列第8位"},
      // The last place a server can send is counted on, not wrapped.
      {14, {5, 0x7FFFFFFF, 120, 7, 0},
       "普通队列排队人数：120   \r\n三皇令VIP队列人数：5   \r\n你排在三皇令VIP队列第2147483648位（您将优先于普通用户快速进入到游戏）"},
      {14, {5, -1, 120, 0x7FFFFFFF, 0},
       "普通队列排队人数：120   \r\n三皇令VIP队列人数：5   \r\n你排在普通队列第2147483648位"},
      {14, {5, -1, 120, 7, 30}, nullptr},
      {28, {0, 0, 0, 0, 30}, "您当前的充值账户内点券折合数\r\n不足30点券，不满足进入此特殊服务器的条件"},
      {28, {0, 0, 0, 0, 0}, nullptr},
  };
  for (const auto& row : rows) {
    size_t before = Records("msgbox").size();
    Send(50, row.eventId, int(intptr_t(&row.info)));
    if (!row.text) {
      EXPECT_EQ(Records("msgbox").size(), before) << row.eventId;
      continue;
    }
    EXPECT_EQ(LastBox(), row.text);
    size_t closed = m_closed.m_notices.size();
    Click(row.eventId == 14 ? "10/2" : "10/1");
    EXPECT_EQ(m_closed.m_notices.size(), closed + 1) << "closing the box fires 50:1";
    EXPECT_TRUE(m_form->IsEnabled());
  }
}

// The edit leaves a text that fills the form's buffer unterminated; the form's buffer
// keeps its last byte, so the game client gets a whole text and no more.
TEST_F(LoginWndTest, APasswordFillingTheBufferReachesTheClientTerminated) {
  At("50/0")->SetWindowTextA("player01");
  At("50/1")->SetWindowTextA(std::string(300, 'p').c_str());
  Click("50/2");
  ASSERT_EQ(m_login.m_notices.size(), 1u);
  EXPECT_EQ(m_login.m_notices[0].password, std::string(255, 'p'));
}

TEST_F(LoginWndTest, ThePassportTravelsWithItsFlagBeforeThePassword) {
  RECT before, buttonBefore, after, buttonAfter;
  m_form->GetWindowRect(&before);
  OkButton()->GetWindowRect(&buttonBefore);
  Click("50/6");
  m_form->GetWindowRect(&after);
  OkButton()->GetWindowRect(&buttonAfter);
  EXPECT_EQ(after.bottom - before.bottom, 30);
  EXPECT_EQ(buttonAfter.top - buttonBefore.top, 30);
  for (const char* path : {"50/12", "50/13", "50/14"}) EXPECT_TRUE(At(path)->IsVisible()) << path;

  At("50/0")->SetWindowTextA("player01");
  Type("50/13", "123456");
  Type("50/1", "secret");
  Click("50/2");
  ASSERT_EQ(m_passport.m_notices.size(), 1u);
  EXPECT_EQ(m_passport.m_notices[0].p1, 1);
  EXPECT_EQ(m_passport.m_notices[0].password, "123456");
  ASSERT_EQ(m_login.m_notices.size(), 1u);
  EXPECT_EQ(m_login.m_notices[0].password, "secret");
  EXPECT_EQ(Password(), "") << "the password edit is emptied after the request";
  EXPECT_FALSE(LogsHold("secret"));
  EXPECT_FALSE(LogsHold("123456"));

  // Without a passport text the passport mode ends before the notice.
  Tick(3000);
  At("50/13")->SetWindowTextA("");
  Type("50/1", "secret");
  Click("50/2");
  ASSERT_EQ(m_passport.m_notices.size(), 2u);
  EXPECT_EQ(m_passport.m_notices[1].p1, 0);
  EXPECT_FALSE(At("50/13")->IsVisible());
}

TEST_F(LoginWndTest, SoftKeysTypeIntoTheFocusedEditOrElseThePassword) {
  At("50/0")->SetFocus();
  SendText(50, CLoginWnd::WE_LOGIN_SOFTKEY, "a");
  SendText(50, CLoginWnd::WE_LOGIN_SOFTKEY, "b");
  SendText(50, CLoginWnd::WE_LOGIN_SOFTKEY, "backspace");
  EXPECT_STREQ(At("50/0")->GetText(), "a");
  At("50/2")->SetFocus();
  SendText(50, CLoginWnd::WE_LOGIN_SOFTKEY, "x");
  EXPECT_EQ(Password(), "x");

  Click("50/5");
  EXPECT_TRUE(m_vaskel->IsWndVisible(202));
  SendText(50, CLoginWnd::WE_LOGIN_SOFTKEY, "hide");
  EXPECT_FALSE(m_vaskel->IsWndVisible(202));
  EXPECT_EQ(dynamic_cast<XCheckBox*>(At("50/5"))->GetState(), 0);
}

TEST_F(LoginWndTest, TheWorkerRunsOnceAndEnablesTheButton) {
  EXPECT_TRUE(OkButton()->IsEnabled());
  EXPECT_EQ(m_host->m_resFactory.m_op11Calls.load(), 1);
  m_vaskel->ShowWnd(50, 0);
  m_vaskel->ShowWnd(50, 5);
  Tick(500);
  EXPECT_EQ(m_host->m_resFactory.m_op11Calls.load(), 1) << "no second worker";
  EXPECT_TRUE(OkButton()->IsEnabled());
}

class LoginStartTest : public LoginTest {};

// The worker sleeps its half second on the host's clock; a login asked for meanwhile
// waits for it without limit, while the host's time passes, and only then goes out.
TEST_F(LoginStartTest, ALoginWithoutPasswordWaitsForTheWorkerToEnd) {
  StartLogin();
  m_vaskel->CreateWnd(50);
  m_vaskel->ShowWnd(50, 5);
  EXPECT_FALSE(dynamic_cast<XButton*>(At("50/2"))->IsEnabled()) << "disabled until the worker is done";
  uint32_t shown = m_host->m_timers.Now();
  int preparedAtLogin = -1;
  m_login.m_onNotice = [&] { preparedAtLogin = m_host->m_resFactory.m_op11Calls.load(); };
  Send(50, CLoginWnd::WE_LOGIN_16);
  ASSERT_EQ(m_login.m_notices.size(), 1u);
  EXPECT_TRUE(m_login.m_notices[0].noPassword);
  EXPECT_EQ(preparedAtLogin, 1) << "the host prepared before the login went out";
  EXPECT_EQ(m_host->m_timers.Now() - shown, 500u) << "the worker's sleep passed while the form waited";
  EXPECT_FALSE(LogsHold("logging in anyway"));
  EXPECT_TRUE(dynamic_cast<XButton*>(At("50/2"))->IsEnabled()) << "the worker's result was handed on";
  Tick(1000);
  EXPECT_EQ(m_host->m_resFactory.m_op11Calls.load(), 1) << "the worker runs once";
  EXPECT_EQ(m_login.m_notices.size(), 1u);
}

TEST_F(LoginStartTest, TheRememberedAccountShowsAtTheNextStartOnlyWhenTheBoxIsTicked) {
  StartLogin();
  ShowLoginForm();
  At("50/0")->SetWindowTextA("player01");
  Type("50/1", "secret");
  Click("50/2");
  Stop();

  StartLogin();
  ShowLoginForm();
  EXPECT_STREQ(At("50/0")->GetText(), "") << "stored, but the remember box was off";
  Click("50/4");
  Stop();

  StartLogin();
  ShowLoginForm();
  EXPECT_STREQ(At("50/0")->GetText(), "player01");
  EXPECT_EQ(dynamic_cast<XCheckBox*>(At("50/4"))->GetState(), 1);
  std::ifstream file(WorkPath("Data/scp/GameSetting.ini"), std::ios::binary);
  std::string settings((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(settings.find("player01"), std::string::npos);
  EXPECT_EQ(settings.find("secret"), std::string::npos) << "no password is ever stored";
}

}  // namespace

namespace {

// A form that goes while its worker sleeps lets the worker finish: the host's
// preparation still runs, and nothing of the form is touched after it went.
TEST_F(LoginStartTest, AFormThatGoesLetsItsSleepingWorkerPrepare) {
  StartLogin();
  m_vaskel->CreateWnd(50);
  m_vaskel->ShowWnd(50, 5);
  uint32_t shown = m_host->m_timers.Now();
  m_vaskel->DestroyWnd(50);
  EXPECT_EQ(m_host->m_resFactory.m_op11Calls.load(), 1);
  EXPECT_EQ(m_host->m_timers.Now() - shown, 500u);
  Tick(1000);
  EXPECT_TRUE(m_login.m_notices.empty()) << "no notice from a form that is gone";
}

}  // namespace
