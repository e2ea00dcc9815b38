/*
 * Checks that paths written the Windows way, with backslashes and in a different letter case,
 * reach the right entries on a host whose file names are case-sensitive. The fixture builds a
 * small tree in a temporary folder and makes that folder current, so tests can use relative paths
 * and compare with the spelling on disk. HostPath looks at the translated text itself, while the
 * later tests observe the same matching through directory, attribute, delete and profile calls.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/win32/Win32.h"
#include "tests/platform/win32/TempDir.h"

namespace {

std::string HostPath(const std::string& path) {
  char out[1024];
  DWORD n = Win32_HostPath(path.c_str(), out, sizeof out);
  // The count leaves out the terminator, and 0 means failure, so a failed call shows up as a text
  // that no expected path equals.
  return n ? std::string(out, n) : "<failed>";
}

// A client-like tree; each test runs inside it and goes back to where it was.
class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mkdir((m_dir / "Data").c_str(), 0777);
    mkdir((m_dir / "Data/Scp").c_str(), 0777);
    WriteBytes(m_dir / "Data/Scp/GameSetting.ini", "[Option]\r\nfullscreen=0\r\n");
    ASSERT_TRUE(getcwd(m_back, sizeof m_back));
    ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
  }
  // Runs before the members are destroyed, so the process has left the temporary folder by the
  // time m_dir goes.
  void TearDown() override { ASSERT_EQ(chdir(m_back), 0); }

  TempDir m_dir;
  char m_back[4096];
};

TEST_F(PathsTest, MatchesEachComponentWithoutCase) {
  const std::string root = m_dir.Path();
  struct Case {
    std::string in, want;
  } cases[] = {
      {root + "\\DATA\\scp\\gamesetting.INI", root + "/Data/Scp/GameSetting.ini"},
      {"data\\SCP\\GameSetting.ini", "Data/Scp/GameSetting.ini"},  // relative to the current folder
      {".\\data\\\\scp\\", "./Data/Scp"},                           // doubled and trailing separators
      {"DATA\\SCP\\New.ini", "Data/Scp/New.ini"},                   // a new file keeps its name as given
      {"data\\Nope\\DATA\\f.ini", "Data/Nope/DATA/f.ini"},          // nothing is matched below a missing folder
      {"data\\scp\\..\\SCP", "Data/Scp/../Scp"},
  };
  for (const Case& c : cases) EXPECT_EQ(HostPath(c.in), c.want) << c.in;

  // "Data/Scp" has 8 characters and needs 9 bytes with its terminator, so 4 cannot hold it.
  char small[4];
  EXPECT_EQ(Win32_HostPath("data\\scp", small, sizeof small), 0u) << "a result that does not fit fails";
  EXPECT_EQ(Win32_HostPath("", small, sizeof small), 0u);
}

TEST_F(PathsTest, CurrentDirectory) {
  char out[4096];
  DWORD n = GetCurrentDirectoryA(sizeof out, out);
  EXPECT_EQ(std::string(out, n), m_dir.Path());
  // The two results count differently: the length on success excludes the terminator, while the
  // size needed includes it.
  EXPECT_EQ(GetCurrentDirectoryA(3, out), m_dir.Path().size() + 1) << "too small: the size it needs";

  EXPECT_TRUE(SetCurrentDirectoryA("DATA\\scp"));
  n = GetCurrentDirectoryA(sizeof out, out);
  EXPECT_EQ(std::string(out, n), m_dir / "Data/Scp");
  EXPECT_FALSE(SetCurrentDirectoryA("nowhere"));
}

TEST_F(PathsTest, FilesAndFolders) {
  EXPECT_EQ(GetFileAttributesA("data"), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributesA("DATA\\SCP\\GAMESETTING.INI"), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(GetFileAttributesA("data\\missing.ini"), INVALID_FILE_ATTRIBUTES);

  EXPECT_TRUE(CreateDirectoryA("data\\Userdata", nullptr));
  EXPECT_TRUE(FileExists(m_dir / "Data/Userdata"));
  EXPECT_FALSE(CreateDirectoryA("DATA\\USERDATA", nullptr)) << "it exists, in another case";
  EXPECT_FALSE(CreateDirectoryA("data\\a\\b", nullptr)) << "no parents are made";

  EXPECT_FALSE(DeleteFileA("data")) << "not a file";
  EXPECT_TRUE(DeleteFileA("DATA\\SCP\\GAMESETTING.INI"));
  EXPECT_FALSE(FileExists(m_dir / "Data/Scp/GameSetting.ini"));
  EXPECT_FALSE(DeleteFileA("DATA\\SCP\\GAMESETTING.INI"));
}

TEST_F(PathsTest, ProfileWritesFindTheExistingFile) {
  EXPECT_TRUE(WritePrivateProfileStringA("OPTION", "FullScreen", "1", "data\\scp\\gamesetting.ini"));
  EXPECT_EQ(ReadBytes(m_dir / "Data/Scp/GameSetting.ini"), "[Option]\r\nfullscreen=1\r\n");
  EXPECT_FALSE(FileExists(m_dir / "data")) << "no second file in another case";
}

}  // namespace
