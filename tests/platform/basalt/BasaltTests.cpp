/*
 * Calls SysLogSave inside a temporary current directory and reads the log file back to check its
 * place, its time stamp and its line ends. The directory change must come before the first call,
 * because the log path is relative to it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/basalt/Basalt.h"
#include "tests/platform/storebank/TempDir.h"

namespace {

// "[YYYY-MM-DD HH:MM:SS] " with digits where the letters stand.
bool IsStamp(const std::string& s) {
  const std::string shape = "[0000-00-00 00:00:00] ";
  if (s.size() < shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    // A '0' in shape accepts any digit; the cast keeps isdigit defined for bytes above 127.
    if (shape[i] == '0' ? !isdigit((unsigned char)s[i]) : s[i] != shape[i]) return false;
  }
  return true;
}

TEST(SysLogSave, AppendsTimedLinesToLogSyslogUnderTheCurrentDirectory) {
  TempDir dir;
  ScopedCurrentDir cwd(dir.Path());
  SysLogSave("login failed: %s (%d)", "timeout", 3);
  SysLogSave("second\n");
  const std::string text = ReadWholeFile(dir.Path() + "/log/syslog.txt");
  // Without a newline, npos + 1 wraps to 0 and the assertion below fails.
  const size_t second = text.find('\n') + 1;
  ASSERT_GT(second, 0u) << text;
  EXPECT_TRUE(IsStamp(text)) << text;
  // The stamp is 22 characters long, its trailing space included.
  EXPECT_EQ(text.substr(22, second - 22), "login failed: timeout (3)\n");
  EXPECT_TRUE(IsStamp(text.substr(second))) << text;
  EXPECT_EQ(text.substr(second + 22), "second\n") << "one line, the trailing newline not doubled";
}

TEST(SysLogSave, UsesAnExistingLogFolderWhateverItsCase) {
  TempDir dir;
  dir.Write("Log/SysLog.txt", "old\n");
  ScopedCurrentDir cwd(dir.Path());
  SysLogSave("%s", "new");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/log"));
  const std::string text = ReadWholeFile(dir.Path() + "/Log/SysLog.txt");
  EXPECT_EQ(text.rfind("old\n[", 0), 0u) << text;
  EXPECT_NE(text.find("] new\n"), std::string::npos) << text;
}

}  // namespace
