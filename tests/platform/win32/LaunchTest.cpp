// The seams the host steers: launcher, debugger output, posted messages, clock, input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Host.h"
#include "tests/platform/win32/TempDir.h"

namespace {

// Passed as the context of the launcher, the debug sink and the post sink, which append what they
// receive. answer is what the launcher reports back, so a test can make starts fail.
struct Recorder {
  BOOL answer = TRUE;
  std::vector<std::string> launched;  // "verb|program|args"
  std::vector<std::string> debug;
  std::vector<std::string> posted;  // "wnd msg w l"
};

// Nothing is started here; the call is only written down. A null verb is legal and recorded as
// "(null)", while program and args must be real strings.
BOOL RecordLaunch(const char* verb, const char* program, const char* args, void* ctx) {
  auto* r = static_cast<Recorder*>(ctx);
  r->launched.push_back(std::string(verb ? verb : "(null)") + "|" + program + "|" + args);
  return r->answer;
}

void RecordDebug(const char* text, void* ctx) { static_cast<Recorder*>(ctx)->debug.push_back(text); }

// Numbers are recorded in decimal, so a window 0x1234 appears as 4660.
BOOL RecordPost(HWND wnd, UINT msg, WPARAM w, LPARAM l, void* ctx) {
  static_cast<Recorder*>(ctx)->posted.push_back(std::to_string(reinterpret_cast<uintptr_t>(wnd)) + " " +
                                                std::to_string(msg) + " " + std::to_string(w) + " " +
                                                std::to_string(l));
  return TRUE;
}

// Reads the tick from the variable behind ctx at each call, so a test moves the clock by changing
// that variable. It must outlive its installation.
DWORD FixedTick(void* ctx) { return *static_cast<DWORD*>(ctx); }

class SeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Win32_SetLauncher(RecordLaunch, &m_rec);
    Win32_SetDebugSink(RecordDebug, &m_rec);
    Win32_SetPostSink(RecordPost, &m_rec);
  }
  // The hooks are process-wide and point into m_rec, which goes away with the fixture. The tick
  // source is cleared as well, for a test that stops before doing so itself.
  void TearDown() override {
    Win32_SetLauncher(nullptr, nullptr);
    Win32_SetDebugSink(nullptr, nullptr);
    Win32_SetPostSink(nullptr, nullptr);
    Win32_SetTickSource(nullptr, nullptr);
  }

  Recorder m_rec;
};

TEST_F(SeamTest, WinExecSplitsTheProgramFromItsArguments) {
  struct Case {
    const char* line;
    const char* want;
  } cases[] = {
      {"data\\tibe\\tibe.exe -vek name", "(null)|data\\tibe\\tibe.exe|-vek name"},
      {"\"C:\\Program Files\\agent.exe\" \"\\\"12\\\"\" \"\\\"s1,game,msg\\\"\"",
       "(null)|C:\\Program Files\\agent.exe|\"\\\"12\\\"\" \"\\\"s1,game,msg\\\"\""},  // argument quotes kept
      {"  prog.exe   a  b ", "(null)|prog.exe|a  b "},
      {"prog.exe", "(null)|prog.exe|"},
  };
  for (const Case& c : cases) {
    m_rec.launched.clear();
    // WinExec reports success by a value above 31; smaller ones are error codes.
    EXPECT_EQ(WinExec(c.line, SW_SHOW), 33u) << c.line;
    EXPECT_EQ(m_rec.launched, std::vector<std::string>{c.want});
  }
}

TEST_F(SeamTest, NothingReachesAShell) {
  TempDir dir;
  std::string marker = dir / "ran";
  // A shell would run touch at the "&", the ";" or the "$(", and any of them would leave the
  // marker file behind.
  std::string line = "cmd.exe /c echo & touch " + marker + " ; touch " + marker + " $(touch " + marker + ")";
  EXPECT_EQ(WinExec(line.c_str(), SW_HIDE), 33u);
  char cmd[512];
  // CreateProcessA takes a writable command line, so it gets a copy and not the string's own
  // buffer.
  snprintf(cmd, sizeof cmd, "%s", line.c_str());
  EXPECT_TRUE(CreateProcessA(nullptr, cmd, nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, nullptr,
                             nullptr));
  // Handed over whole as document and as arguments: this call does not split a program from its
  // line. Success is a value above 32.
  EXPECT_EQ(ShellExecuteA(nullptr, "open", line.c_str(), line.c_str(), nullptr, SW_SHOWNORMAL),
            reinterpret_cast<HINSTANCE>(42));
  ASSERT_EQ(m_rec.launched.size(), 3u);
  // "cmd.exe " is 8 characters long; what follows must arrive unchanged, with its special
  // characters.
  EXPECT_EQ(m_rec.launched[0], "(null)|cmd.exe|" + line.substr(8));
  EXPECT_FALSE(FileExists(marker)) << "the command text only reached the launcher";
}

TEST_F(SeamTest, FailedStartsAnswerFileNotFound) {
  m_rec.answer = FALSE;
  // 2 is the code for a file that was not found, and it comes back in place of a success value.
  EXPECT_EQ(WinExec("prog.exe", SW_SHOW), 2u);
  EXPECT_EQ(ShellExecuteA(nullptr, "open", "http://x", nullptr, nullptr, 1), reinterpret_cast<HINSTANCE>(2));
  PROCESS_INFORMATION pi{};
  char cmd[] = "prog.exe";
  EXPECT_FALSE(CreateProcessA(nullptr, cmd, nullptr, nullptr, FALSE, 0, nullptr, nullptr, nullptr, &pi));
  EXPECT_EQ(pi.hProcess, nullptr);

  Win32_SetLauncher(nullptr, nullptr);
  EXPECT_EQ(WinExec("prog.exe", SW_SHOW), 2u) << "no launcher: nothing starts";
  EXPECT_EQ(WinExec("", SW_SHOW), 2u);
  // The three refused starts did reach the launcher and were recorded. The two WinExec calls after
  // it was removed add nothing.
  EXPECT_EQ(m_rec.launched.size(), 3u);
}

TEST_F(SeamTest, ShellExecuteOpensTheDocument) {
  EXPECT_GT(reinterpret_cast<uintptr_t>(ShellExecuteA(nullptr, "open", "http://host/page?a=1&b=2", nullptr,
                                                      nullptr, SW_SHOWNORMAL)),
            32u);
  // A null verb becomes "open". The working folder and the show mode do not reach the launcher.
  EXPECT_GT(reinterpret_cast<uintptr_t>(ShellExecuteA(nullptr, nullptr, "IEXPLORE.EXE", "http://host/", "dir", 5)),
            32u);
  EXPECT_EQ(m_rec.launched,
            (std::vector<std::string>{"open|http://host/page?a=1&b=2|", "open|IEXPLORE.EXE|http://host/"}));
}

TEST_F(SeamTest, CreateProcessGivesFinishedHandles) {
  char cmd[] = "\"data\\agent.exe\" \"7\" x";
  STARTUPINFOA si{sizeof si, STARTF_USESHOWWINDOW, SW_HIDE};
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessA(nullptr, cmd, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  // The launcher answers only yes or no, so there is no process to follow: both handles are
  // signalled from the start. They are still two handles, and each has to be closed.
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 1000), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(pi.hThread, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(CloseHandle(pi.hProcess));
  EXPECT_TRUE(CloseHandle(pi.hThread));

  // With an application name, that runs; the command line's first word is its own name.
  char cmd2[] = "agent -q";
  ASSERT_TRUE(CreateProcessA("data\\agent.exe", cmd2, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, nullptr));
  EXPECT_EQ(m_rec.launched,
            (std::vector<std::string>{"(null)|data\\agent.exe|\"7\" x", "(null)|data\\agent.exe|-q"}));
}

TEST_F(SeamTest, DebugOutputAndPostedMessages) {
  OutputDebugStringA("Can not load Storebank.dll");
  OutputDebugStringA("\r\n");
  EXPECT_EQ(m_rec.debug, (std::vector<std::string>{"Can not load Storebank.dll", "\r\n"}));

  // The -1 must come through as a signed value, not as a large positive one.
  EXPECT_TRUE(PostMessageA(reinterpret_cast<HWND>(0x1234), 4025, 2, -1));
  // Arrives at the same sink as message 18, WM_QUIT, for no window, with the exit code as its
  // first parameter.
  PostQuitMessage(0);
  EXPECT_EQ(m_rec.posted, (std::vector<std::string>{"4660 4025 2 -1", "0 18 0 0"}));

  Win32_SetPostSink(nullptr, nullptr);
  EXPECT_FALSE(PostMessageA(reinterpret_cast<HWND>(0x1234), WM_CLOSE, 0, 0)) << "no sink: not posted";
}

TEST_F(SeamTest, TickCountFollowsTheInstalledSource) {
  DWORD now = 0xFFFFFFF0u;
  Win32_SetTickSource(FixedTick, &now);
  EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
  // 0xFFFFFFF0 + 0x20 passes 2^32 and leaves 0x10.
  now += 0x20;  // the virtual clock wraps like the real one
  EXPECT_EQ(GetTickCount(), 0x10u);

  // Takes out the source before now goes out of scope; from here on the real clock answers.
  Win32_SetTickSource(nullptr, nullptr);
  DWORD a = GetTickCount();
  Sleep(30);
  DWORD passed = GetTickCount() - a;
  // 5 ms of slack below the 30 slept. The upper bound is wide because a busy machine may wake the
  // thread late.
  EXPECT_GE(passed, 25u);
  EXPECT_LT(passed, 5000u);
}

TEST_F(SeamTest, InputState) {
  Win32_SetKeyState(VK_CAPITAL, 1);
  // The high bit of the 16-bit state is its sign, so a key that is down reads below 0. The low
  // bit, used for Caps Lock above, is the toggle.
  Win32_SetKeyState(VK_SHIFT, short(0x8000));
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
  EXPECT_LT(GetKeyState(VK_SHIFT), 0) << "down keys read negative";
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  // -1 and 1000 lie outside the table of keys on either side and read as up.
  EXPECT_EQ(GetKeyState(-1), 0);
  EXPECT_EQ(GetKeyState(1000), 0);
  Win32_SetKeyState(VK_CAPITAL, 0);
  Win32_SetKeyState(VK_SHIFT, 0);

  POINT pt{};
  // The position is kept as given; a negative one is not pulled back to a screen edge.
  EXPECT_TRUE(SetCursorPos(120, -5));
  EXPECT_TRUE(GetCursorPos(&pt));
  EXPECT_EQ(pt.x, 120);
  EXPECT_EQ(pt.y, -5);
  EXPECT_EQ(GetDoubleClickTime(), 500u);
}

}  // namespace
