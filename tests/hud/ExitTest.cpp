// The system menu's prompts, the exit answer object and its logoff sequence, the
// account program's command line, and the countdown window.
#include <cstring>
#include <tuple>

#include "chat/CustomMsgBox.h"
#include "chat/InputWnd.h"
#include "core/HostHelpers.h"
#include "core/Vaskel.h"
#include "hud/ExitGameConfirmBox.h"
#include "hud/UserSetting.h"
#include "platform/orlith/XEdit.h"
#include "tests/hud/HudTestSupport.h"

namespace {

// Drives the exit from outside: a click on menu 106 opens a prompt in box 10, the box's confirm
// button starts the logoff, and the server's replies are played in through the message registry.
// What the client did is read back from the host's trace as text records.
class ExitTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // A fatal failure here keeps the test body from running, so the tests use m_box and the
    // windows without checking them again.
    ASSERT_EQ(Start(), 1);
    m_box = dynamic_cast<CCustomMsgBox*>(m_vaskel->CreateWnd(10));
    ASSERT_NE(m_box, nullptr);
    ASSERT_NE(m_vaskel->CreateWnd(106), nullptr) << "the menu is made from the shipped layout";
    ASSERT_NE(m_vaskel->CreateWnd(245), nullptr) << "the countdown is the client's to make";
    m_vaskel->SendEvent(106, 1, 0, 0);
    // Counted last, so that listeners registered by the windows made above belong to the base and
    // not to the exit.
    m_baseListeners = m_host->m_registry.CountListeners();
  }
  // The listeners the exit added; other subsystems listen from the start.
  int ExitListeners() const { return m_host->m_registry.CountListeners() - m_baseListeners; }

  void AskToExit() { Click("106/4"); }
  void Confirm() { Click("10/1"); }
  // The reply travels through the registry, so it reaches only what is registered for 0x102A at
  // that moment. Once the exit has taken its listener off, the same call changes nothing, which
  // some tests use as proof.
  void Answer(i32 code, i32 value) { m_host->m_registry.DeliverAction(0x102A, StageReply(code, value)); }
  std::vector<std::string> Sent() { return Records("sent"); }
  void UseLauncherAccount(const char* account) {
    m_launch.m_accountLaunch = 1;
    m_launch.m_account = account;
    m_host->m_answers.launchInfo = &m_launch;
  }
  void TearDown() override {
    // The host holds a bare pointer to m_launch, so it is dropped before the module shuts down.
    m_host->m_answers.launchInfo = nullptr;
    ModuleTest::TearDown();
  }

  CCustomMsgBox* m_box = nullptr;
  CStandInLaunchInfo m_launch;
  int m_baseListeners = 0;
};

// The layout's place is the small screen's; the large one moves the menu by (200, 90).
TEST_F(ExitTest, TheMenuMovesBy200And90FromItsLayoutOnTheLargeScreen) {
  for (auto [type, left, top] : {std::tuple{"0", 330 + 200, 160 + 90}, {"1", 330, 160}}) {
    SCOPED_TRACE(std::string("client type ") + type);
    // The place is worked out when the window is made, so the old menu has to go before the client
    // type changes: type 0 then gives (530, 250) and type 1 gives (330, 160).
    m_vaskel->DestroyWnd(106);
    std::string error;
    ASSERT_TRUE(m_host->SetState("client.type", type, &error)) << error;
    XWindow* menu = m_vaskel->CreateWnd(106);
    ASSERT_NE(menu, nullptr);
    RECT r;
    menu->GetWindowRect(&r);
    EXPECT_EQ(std::make_pair(int(r.left), int(r.top)), std::make_pair(left, top));
  }
}

// The game options and the auto-recover settings are shown when the client has made
// them and are not made by the menu; the interface options are made and shown.
TEST_F(ExitTest, TheMenuShowsTheOptionWindowsTheClientMadeAndMakesOnlyTheInterfaceOptions) {
  struct Row {
    const char* button;
    int wndId;
    bool madeByTheMenu;
  };
  for (const Row& r : {Row{"106/0", 183, false}, Row{"106/2", 195, false}, Row{"106/8", 267, true}}) {
    SCOPED_TRACE(r.button);
    m_vaskel->DestroyWnd(r.wndId);
    m_vaskel->ShowWnd(106, 5);
    Click(r.button);
    // A window that does not exist counts as not visible, so one comparison covers both kinds of
    // row.
    EXPECT_EQ(m_vaskel->IsWndVisible(r.wndId) != 0, r.madeByTheMenu);
    if (r.madeByTheMenu) continue;
    EXPECT_EQ(CVaskel::Current()->FindExistingWnd(r.wndId), nullptr) << "not made by the menu";
    ASSERT_NE(m_vaskel->CreateWnd(r.wndId), nullptr);
    // Hidden first, so that being visible after the second click can only come from the menu.
    m_vaskel->ShowWnd(r.wndId, 0);
    m_vaskel->ShowWnd(106, 5);
    Click(r.button);
    EXPECT_TRUE(m_vaskel->IsWndVisible(r.wndId)) << "made by the client: shown";
  }
}

TEST_F(ExitTest, ExitAndReselectPromptsAreNotDuplicated) {
  AskToExit();
  // Event 3 leads to the same prompt as button 106/4, so this is a second request while the first
  // is still open.
  m_vaskel->SendEvent(106, 3, 0, 0);  // the main window's exit key
  EXPECT_EQ(m_box->GetQueueSize(), 1u) << "the exit prompt on screen is not asked again";
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"您确定要退出游戏吗?"});
  Click("10/2");

  Click("106/3");
  // The first click hid the menu; it must be on screen again before its button can be pressed a
  // second time.
  m_vaskel->SendEvent(106, 1, 0, 0);
  Click("106/3");
  EXPECT_EQ(m_box->GetQueueSize(), 1u) << "nor is the re-select prompt";
  Click("10/2");
}

TEST_F(ExitTest, CancelShowsTheMenuAgainAndLeavesNothingBehind) {
  AskToExit();
  EXPECT_FALSE(m_vaskel->IsWndVisible(106));
  Click("10/2");
  EXPECT_TRUE(m_vaskel->IsWndVisible(106));
  EXPECT_EQ(Desktop()->GetActiveWindow(), m_vaskel->CreateWnd(106)) << "the menu is the active window again";
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(ExitListeners(), 0);
  // Holds when no timer was ever set, or when the last timer record is something other than a
  // start, so no timer is left running.
  EXPECT_TRUE(Records("timer").empty() || Records("timer").back().rfind("set 0", 0) != 0);
}

TEST_F(ExitTest, ConfirmSendsTheSettingsBlockThenTheLogoffRequestOnce) {
  AskToExit();
  Confirm();
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  // The record is the text "5.5 " followed by two hex digits a byte, so these 17 characters cover
  // six bytes and half of the seventh. The whole record has 4 + 172 = 176 characters.
  EXPECT_EQ(sent[0].substr(0, 17), "5.5 0500050064100") << "the 86-byte settings block first";
  EXPECT_EQ(sent[0].size(), 4u + 86 * 2);
  EXPECT_EQ(sent[1], "5.5 050005002a10") << "then the 6-byte logoff request";

  // Opens the prompt again while the first logoff still waits for its answer. The total of three
  // is the first pair plus one more settings block.
  m_vaskel->SendEvent(106, 3, 0, 0);
  Confirm();
  EXPECT_EQ(Sent().size(), 3u) << "a second confirmation sends the block but no second request";
  EXPECT_EQ(ExitListeners(), 1) << "and registers no second listener";
}

TEST_F(ExitTest, EachReplyOfTheServer) {
  UseLauncherAccount("player01");
  AskToExit();
  Confirm();
  Answer(1, 15500);
  EXPECT_TRUE(m_vaskel->IsWndVisible(245));
  char text[64] = {};
  At("245/1")->GetWindowTextA(text, sizeof text);
  EXPECT_STREQ(text, "您将在15秒后退出游戏") << "whole seconds, the rest dropped";
  // -1500 / 1000 is cut toward zero and gives -1, not -2.
  Answer(1, -1500);
  At("245/1")->GetWindowTextA(text, sizeof text);
  EXPECT_STREQ(text, "您将在-1秒后退出游戏") << "the value is signed";

  Answer(2, 0);
  EXPECT_TRUE(HasRecord("msgbox", "正在保存人物数据"));

  // Too short for both a code and a value, so it is logged instead of being taken for a countdown.
  m_host->m_registry.DeliverAction(0x102A, {1, 0, 0, 0});
  EXPECT_TRUE(HasRecord("log", "CMapChangingLinkSink::OnAction, 接收到现场出错")) << "a reply of 4 bytes";
  Answer(7, 0);
  EXPECT_TRUE(Records("run").empty() && !m_host->QuitPosted()) << "an unknown code does nothing";

  // Code 3 ends the wait: the countdown is hidden, the account program is started once because a
  // launcher account is set, the client quits and the reply listener is taken off.
  Answer(3, 0);
  EXPECT_FALSE(m_vaskel->IsWndVisible(245));
  EXPECT_EQ(Records("run").size(), 1u);
  EXPECT_TRUE(m_host->QuitPosted());
  EXPECT_EQ(ExitListeners(), 0);
}

TEST_F(ExitTest, TheCountdownIsShownOnlyWhereTheClientMadeIt) {
  m_vaskel->DestroyWnd(245);
  AskToExit();
  Confirm();
  Answer(1, 5000);
  // Looked up without creating; asking whether it is visible could not tell a missing window from
  // a hidden one.
  EXPECT_EQ(FindExistingWnd(245), nullptr) << "the reply makes no window";
}

TEST_F(ExitTest, WithoutAnAnswerTheClientQuitsAfterThirtySecondsWithoutTheAccountProgram) {
  AskToExit();
  Confirm();
  // One millisecond short of the 30000 limit, so the next step of 1 pins the exact moment.
  m_host->m_timers.Advance(29999);
  EXPECT_FALSE(m_host->QuitPosted());
  m_host->m_timers.Advance(1);
  EXPECT_TRUE(m_host->QuitPosted());
  EXPECT_TRUE(Records("run").empty());
  Answer(1, 5000);
  // Window 245 exists since SetUp, so only a missing listener can keep it hidden here.
  EXPECT_FALSE(m_vaskel->IsWndVisible(245)) << "the reply listener went with the timer";
}

// Each confirmation's safety timer takes its box's reply listener off, also the second
// box's, which registered none.
TEST_F(ExitTest, EveryBoxsTimerUnregistersItsReplyListener) {
  AskToExit();
  Confirm();
  m_vaskel->SendEvent(106, 3, 0, 0);
  Confirm();
  // Cleared after both confirmations, so the records left are those made when the timers run out.
  // The clock has not moved in between, so both fall due in the same advance.
  m_host->m_trace.Clear();
  m_host->m_timers.Advance(30000);
  EXPECT_EQ(Records("registry", "0x102A"),
            (std::vector<std::string>{"unregister action 0x102A 3 gamedata", "unregister action 0x102A 3 gamedata"}));
}

TEST_F(ExitTest, OfflineTheClientQuitsAtOnceAndNoTimerOutlivesTheBox) {
  UseLauncherAccount("player01");
  // With session state 0 there is no server to wait for, and confirming quits within the same
  // click.
  m_host->m_network.m_session.m_state = 0;
  AskToExit();
  Confirm();
  EXPECT_TRUE(m_host->QuitPosted());
  EXPECT_EQ(Records("run").size(), 1u);
  std::vector<std::string> timers = Records("timer");
  ASSERT_FALSE(timers.empty());
  // The last timer record is the kill, so a timer started by the confirmation is stopped again
  // before the box is gone.
  EXPECT_EQ(timers.back(), "kill 0 30000 CExitGameConfirmBox");
  EXPECT_NE(Sent().back(), "5.5 050005002a10") << "no logoff request";
}

// A quote inside the account would close the argument and turn "-zuv" into a switch of its own, so
// such a text starts nothing. For the length, 5 characters of "-vek " and 58 digits make 63 and
// pass, while 59 digits make 64 and are refused.
TEST_F(ExitTest, TheAccountTextIsOneArgumentAndUnsafeTextsAreRefused) {
  m_launch.m_accountLaunch = 1;
  m_host->m_answers.launchInfo = &m_launch;
  struct Row {
    const char* account;
    const char* run;  // empty: nothing is started
  } rows[] = {
      {"abc", " -vek \"abc\""},
      {"a b", " -vek \"a b\""},
      {"", " -vek \"\""},
      {"a\" -zuv x", ""},
      {"a\nb", ""},
      // "-vek " and the account fill the 63 characters; the quotes are not counted.
      {"0123456789012345678901234567890123456789012345678901234567",
       " -vek \"0123456789012345678901234567890123456789012345678901234567\""},
      {"01234567890123456789012345678901234567890123456789012345678", ""},
  };
  for (const Row& row : rows) {
    // Each row is a complete offline exit, so the trace must hold only this row's start of the
    // program.
    m_host->m_trace.Clear();
    m_launch.m_account = row.account;
    m_host->m_network.m_session.m_state = 0;
    AskToExit();
    Confirm();
    std::vector<std::string> runs = Records("run");
    if (*row.run)
      EXPECT_EQ(runs, std::vector<std::string>{m_work.Path() + "\\data\\tibe\\tibe.exe" + row.run}) << row.account;
    else
      EXPECT_TRUE(runs.empty()) << row.account;
    // Brings the menu back for the next row's click.
    m_vaskel->SendEvent(106, 1, 0, 0);
  }
  m_host->m_answers.launchInfo = nullptr;
}

TEST_F(ExitTest, ReselectLeavesTheCharacterOnTheServersWord) {
  Click("106/3");
  EXPECT_TRUE(HasRecord("msgbox", "您确定要重选角色吗?"));
  Click("10/2");
  EXPECT_TRUE(m_vaskel->IsWndVisible(106));
  EXPECT_TRUE(Sent().empty()) << "cancelling sends nothing";

  struct CFired : IWndListener {
    void OnWndEvent(int, int, int*) override { ++count; }
    int count = 0;
  } left;
  // The listener lives on this function's stack, so it has to be removed again before the test
  // returns.
  m_vaskel->AddListener(106, 2, &left);
  Click("106/3");
  Click("10/1");
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1], "5.5 050005002a10");
  // 4999 / 1000 gives 4. The later reply of 9000 would show 9, so an unchanged 4 proves that
  // nobody handled it.
  Answer(1, 4999);
  char text[64] = {};
  At("245/1")->GetWindowTextA(text, sizeof text);
  EXPECT_STREQ(text, "您将在4秒后退出游戏");
  Answer(3, 0);
  EXPECT_EQ(left.count, 1) << "106:2 as the windows close";
  EXPECT_FALSE(m_vaskel->IsWndVisible(245));
  EXPECT_FALSE(m_vaskel->IsWndVisible(10));
  EXPECT_TRUE(HasRecord("posted", "4025 0 0")) << "the login form logs in again";
  Answer(1, 9000);
  At("245/1")->GetWindowTextA(text, sizeof text);
  EXPECT_STREQ(text, "您将在4秒后退出游戏") << "the process is gone";
  m_vaskel->RemoveListener(106, 2, &left);
}

TEST_F(ExitTest, TheSecurityTokenPromptShowsWhatIsTyped) {
  ASSERT_NE(m_vaskel->CreateWnd(20), nullptr);
  CUserSetting::GetInstance()->SetUsingPassport(1);
  Click("106/3");
  // The setting object is shared by the whole process, so the flag is put back right after the
  // click, before an assertion can end the test early.
  CUserSetting::GetInstance()->SetUsingPassport(0);
  EXPECT_TRUE(m_vaskel->IsWndVisible(20));
  auto* edit = dynamic_cast<XEdit*>(At("20/3"));
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->IsPassword()) << "the token is not masked";
  Type("20/3", "a1b2");
  EXPECT_EQ(std::string(edit->GetText()), "a1b2");
  Click("20/2");
  EXPECT_TRUE(m_vaskel->IsWndVisible(106)) << "cancelling brings the menu back";
}

}  // namespace
