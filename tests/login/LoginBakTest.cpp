// The login background (window 52): its animation, the page buttons, the caps-lock
// warning, the small layout and the account-security program.
#include "login/LoginBakWnd.h"
#include "login/LoginWnd.h"
#include "platform/orlith/XLinkText.h"
#include "platform/win32/Win32Host.h"
#include "tests/login/LoginFixture.h"

namespace {

// Background opens window 52 by itself; tests that need an account or the password edit also call
// ShowLoginForm.
class LoginBakTest : public LoginTest {
 protected:
  CLoginBakWnd* Background() {
    auto* bak = dynamic_cast<CLoginBakWnd*>(m_vaskel->CreateWnd(52));
    EXPECT_NE(bak, nullptr);
    m_vaskel->ShowWnd(52, 5);
    return bak;
  }
  // The path expected at the front of a "run" record, below the test's own work directory.
  std::string SecurityProgram() { return m_work.Path() + "\\data\\tibe\\tibe.exe"; }
};

TEST_F(LoginBakTest, TheTenFramesPlayWhileShownAndGoOnWhereTheyStopped) {
  StartLogin();
  CLoginBakWnd* bak = Background();
  for (int i = 0; i < CLoginBakWnd::kFrames; ++i) ASSERT_NE(bak->GetFrame(i), nullptr) << "frame " << i;
  // The index belongs to the class, not to the window, so it may have moved already in an earlier
  // test. The checks are relative to this value.
  int shown = CLoginBakWnd::GetFrameIndex();
  EXPECT_EQ(At("52/0")->GetBitmap(), bak->GetFrame(shown)) << "a frame is shown at once";
  Tick(200);
  // One step for Tick(200), and frame 9 is followed by frame 0.
  EXPECT_EQ(CLoginBakWnd::GetFrameIndex(), (shown + 1) % 10);
  EXPECT_TRUE(HasRecord("sound", "1"));

  m_vaskel->ShowWnd(52, 0);
  EXPECT_EQ(bak->GetFrame(0), nullptr) << "released while hidden";
  // Time spent hidden is not caught up: if shown was 3, the index is 4 on hiding and 5 after
  // showing again, although this tick is five times as long as the one above.
  Tick(1000);
  m_vaskel->ShowWnd(52, 5);
  EXPECT_EQ(CLoginBakWnd::GetFrameIndex(), (shown + 2) % 10);
}

TEST_F(LoginBakTest, ThePageButtonsOpenOnlyWebAddresses) {
  StartLogin();
  Background();
  for (const char* button : {"52/4", "52/6", "52/7"}) Click(button);
  EXPECT_EQ(Records("open"), std::vector<std::string>(3, "http://www.example.com/find")) << "the shipped FINDURL";
  Stop();

  const struct {
    const char* config;
    const char* opened;  // null: refused
  } rows[] = {
      {"[OPTION]\r\n", "https://account.example.com/"},  // child 4's own address
      {"[OPTION]\r\nFINDURL=file:///etc/passwd\r\n", nullptr},
      {"[OPTION]\r\nFINDURL=calc.exe\r\n", nullptr},
  };
  // Each row writes the configuration while the game is stopped and then starts it, so the new
  // FINDURL is in place from the start. The trace is cleared so that only this row's records
  // count.
  for (const auto& row : rows) {
    WriteWorkFile("config.ini", row.config);
    m_host->m_trace.Clear();
    StartLogin();
    Background();
    Click("52/4");
    if (row.opened) {
      EXPECT_EQ(Records("open"), std::vector<std::string>{row.opened}) << row.config;
    } else {
      EXPECT_TRUE(Records("open").empty()) << row.config;
      EXPECT_TRUE(LogsHold("not a web address")) << row.config;
    }
    Stop();
  }
}

TEST_F(LoginBakTest, CapsLockIsWarnedOfWhileThePasswordHasTheFocus) {
  StartLogin();
  Background();
  ShowLoginForm();
  // The key state alone shows no warning here; the check comes after a key typed into the password
  // edit.
  Win32_SetKeyState(VK_CAPITAL, 1);
  At("50/1")->SetFocus();
  Key('A');
  for (int id = 10; id <= 13; ++id) EXPECT_TRUE(At("52/" + std::to_string(id))->IsVisible()) << id;
  // Caps lock is still on, so the moved focus is the only reason for the warning to go.
  At("50/0")->SetFocus();
  Key('A');
  EXPECT_FALSE(At("52/10")->IsVisible()) << "only while the password edit has the focus";
  Win32_SetKeyState(VK_CAPITAL, 0);
}

TEST_F(LoginBakTest, TheSmallLayoutMovesTheButtonsAndLoadsItsPictures) {
  // Set before the start, so the background is built for the small layout.
  m_host->m_clientType = 1;
  StartLogin();
  Background();
  RECT top, four;
  At("52/1")->GetWindowRect(&top);
  EXPECT_EQ(top.right - top.left, 800);
  EXPECT_EQ(top.bottom - top.top, 40);
  At("52/4")->GetWindowRect(&four);
  // Child 4 must land at 8 across and, in the next check, at 562 down.
  EXPECT_EQ(four.left, 120 - 112);
  EXPECT_EQ(four.top, 700 - 138);
  EXPECT_NE(At("52/2")->GetBitmap(), nullptr);
}

TEST_F(LoginBakTest, TheSecurityProgramGetsTheAccountAsOneArgumentAndTheGameCloses) {
  StartLogin();
  Background();
  ShowLoginForm();
  // 6 letters and 26 digits. The cut drops the last 5, so the expected argument ends in 4.
  At("50/0")->SetWindowTextA("player01234567890123456789012345");  // 32: cut to 31
  Click("52/5");
  EXPECT_EQ(Records("run"),
            std::vector<std::string>{SecurityProgram() + " -zuv \"player0123456789012345678901234\""});
  EXPECT_TRUE(HasRecord("posted", "16 0 0"));
}

// A program that does not start still closes the game: the start's answer is not read.
int g_refusedStarts = 0;
// Counts the call before refusing it, so the test can tell a start that failed from one that was
// not tried.
BOOL RefuseStart(const char*, const char*, const char*, void*) {
  ++g_refusedStarts;
  return FALSE;
}

TEST_F(LoginBakTest, TheGameClosesEvenWhenTheSecurityProgramDoesNotStart) {
  StartLogin();
  Background();
  ShowLoginForm();
  At("50/0")->SetWindowTextA("player01");
  // The counter is global and would keep its value if the test ran again in the same process.
  g_refusedStarts = 0;
  // The host that goes at the end of the test takes its launcher back with it.
  Win32_SetLauncher(&RefuseStart, nullptr);
  Click("52/5");
  EXPECT_EQ(g_refusedStarts, 1);
  EXPECT_TRUE(HasRecord("posted", "16 0 0"));
}

TEST_F(LoginBakTest, AnAccountThatCannotBeOneArgumentIsRefused) {
  StartLogin();
  Background();
  ShowLoginForm();
  // The account goes between quotes, so a quote inside the first name would end the argument
  // early: -zuv "a" -x "b" would be read as an extra option. The second name holds a tab. Both
  // must leave the program unstarted and the game open.
  for (const char* name : {"a\" -x \"b", "a\tb"}) {
    At("50/0")->SetWindowTextA(name);
    Click("52/5");
  }
  EXPECT_TRUE(Records("run").empty());
  EXPECT_TRUE(Records("posted").empty()) << "the game stays";
  EXPECT_TRUE(LogsHold("cannot be passed to the account-security program"));
}

TEST_F(LoginBakTest, AnEmptyAccountStartsTheProgramToo) {
  StartLogin();
  Background();
  ShowLoginForm();
  At("50/0")->SetWindowTextA("");
  Click("52/5");
  // The empty quotes stay, so the option is still followed by an argument.
  EXPECT_EQ(Records("run"), std::vector<std::string>{SecurityProgram() + " -zuv \"\""});
  EXPECT_TRUE(HasRecord("posted", "16 0 0"));
}

TEST_F(LoginBakTest, TheLaunchersAccountGoesWithItsOwnOption) {
  std::string error;
  // The account is given to the host before the start, and no login form is shown, so it cannot
  // come from the edit. The option changes with the source: -vek here, -zuv for a typed account.
  ASSERT_TRUE(m_host->SetState("launch.account", "player02", &error)) << error;
  StartLogin();
  Background();
  Click("52/5");
  EXPECT_EQ(Records("run"), std::vector<std::string>{SecurityProgram() + " -vek \"player02\""});
}

// 58 characters fill the argument's 63 with "-vek "; the login form's 35-byte buffer
// plays no part on the launcher's road.
TEST_F(LoginBakTest, ALongLaunchersAccountGoesWholeWithinTheArgument) {
  const std::string longest = "player02" + std::string(50, 'x');
  std::string error;
  ASSERT_TRUE(m_host->SetState("launch.account", longest, &error)) << error;
  StartLogin();
  Background();
  Click("52/5");
  EXPECT_EQ(Records("run"), std::vector<std::string>{SecurityProgram() + " -vek \"" + longest + "\""});
  EXPECT_TRUE(HasRecord("posted", "16 0 0"));
}

TEST_F(LoginBakTest, EscapeQuitsTheGame) {
  StartLogin();
  Background();
  // The key goes to the window with the focus, so the background itself must have it.
  At("52")->SetFocus();
  Key(VK_ESCAPE);
  EXPECT_TRUE(HasRecord("posted", "18 0 0"));
}

TEST_F(LoginBakTest, TheButtonPanelGoesBackToTheFormOrToTheIntro) {
  StartLogin();
  m_vaskel->CreateWnd(40);
  m_vaskel->ShowWnd(40, 5);
  for (int i = 5; i <= 12; ++i) EXPECT_EQ(At("40/" + std::to_string(i))->GetAlign(), ALIGN_LEFT) << i;
  // Button 13 gives one close notice with 0 and makes no intro. Checking that window 30 is absent
  // here is what lets its presence after button 14 count as that button's work.
  Click("40/13");
  ASSERT_EQ(m_closed.m_notices.size(), 1u);
  EXPECT_EQ(m_closed.m_notices[0].p1, 0);
  EXPECT_EQ(Desktop()->FindWindowByID(30), nullptr);
  Click("40/14");
  EXPECT_NE(Desktop()->FindWindowByID(30), nullptr);
  EXPECT_TRUE(m_vaskel->IsWndVisible(200)) << "the intro was made and went on to the opening movie";
}

}  // namespace

namespace {

// Window 326's two links start in the current colour (250, 245, 0) and react to clicks.
TEST_F(LoginBakTest, TheAntiAddictionLinksStartInTheirColourAndReact) {
  StartLogin();
  ShowLoginForm();
  ASSERT_NE(m_vaskel->CreateWnd(326), nullptr);
  m_vaskel->ShowWnd(326, 5);
  for (const char* path : {"326/4", "326/6"}) {
    auto* link = dynamic_cast<XLinkText*>(At(path));
    ASSERT_NE(link, nullptr) << path;
    // The link keeps its colour in 16-bit form, so the expected one is converted first.
    EXPECT_EQ(link->GetCurrentColor(), RGB565(250, 245, 0)) << path;
  }
  Click("326/4");
  EXPECT_EQ(Records("open"), std::vector<std::string>{"https://account.example.com/identity/verify"});
  // Made visible by the test, so that the click can reach it.
  At("326/6")->SetVisible(TRUE);
  Click("326/6");
  EXPECT_FALSE(m_vaskel->IsWndVisible(326)) << "the skip link releases the login form";
  // Still the one page opened by the first link: the skip link opens none.
  EXPECT_EQ(Records("open").size(), 1u);
}

}  // namespace
