/*
 * Checks the Win32 file calls against a real file in a temporary folder, which is written anew
 * with "abcdef" before each test. The file is opened by a Windows path and inspected by its host
 * path, so a test sees both what the calls answer and what is on disk. One test follows reading,
 * writing and the creation modes, the other opens the file twice to see which pairs of access and
 * sharing go together. Handles are closed as the tests go, because an open one would block later
 * opens.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/Win32.h"
#include "tests/platform/win32/TempDir.h"

namespace {

class FileTest : public ::testing::Test {
 protected:
  std::string Path() { return m_dir / "Data/p.npl"; }
  // Goes through m_windowsPath, whose backslashes and capitals differ from the name on disk, so
  // opens also depend on the path being translated.
  HANDLE Open(DWORD access, DWORD share, DWORD creation = OPEN_EXISTING) {
    return CreateFileA(m_windowsPath.c_str(), access, share, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  void SetUp() override {
    mkdir((m_dir / "Data").c_str(), 0777);
    WriteBytes(Path(), "abcdef");
    m_windowsPath = m_dir.Path() + "\\DATA\\P.NPL";
  }

  TempDir m_dir;
  std::string m_windowsPath;
};

TEST_F(FileTest, ReadsWritesAndCreatesAsAsked) {
  HANDLE f = Open(GENERIC_READ, 0);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  // Starts at a value that is wrong for a small file, to show that the call writes the high half.
  DWORD high = 7;
  EXPECT_EQ(GetFileSize(f, &high), 6u);
  EXPECT_EQ(high, 0u);
  char buf[16] = {};
  DWORD n = 0;
  EXPECT_TRUE(ReadFile(f, buf, sizeof buf, &n, nullptr));
  EXPECT_EQ(std::string(buf, n), "abcdef");
  // Reading at the end is a success with a count of 0, not a failure; callers must look at n.
  EXPECT_TRUE(ReadFile(f, buf, sizeof buf, &n, nullptr));
  EXPECT_EQ(n, 0u) << "at the end";
  EXPECT_FALSE(WriteFile(f, "x", 1, &n, nullptr)) << "a handle for reading does not write";
  EXPECT_TRUE(CloseHandle(f));
  EXPECT_FALSE(CloseHandle(f)) << "closed once";

  f = Open(GENERIC_WRITE, 0, CREATE_ALWAYS);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  // The open succeeded and still sets this code, to say that an existing file was replaced. It has
  // to be read before another call changes it.
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  EXPECT_TRUE(WriteFile(f, "xy", 2, &n, nullptr));
  EXPECT_EQ(n, 2u);
  EXPECT_FALSE(ReadFile(f, buf, 1, &n, nullptr)) << "a handle for writing does not read";
  EXPECT_TRUE(CloseHandle(f));
  EXPECT_EQ(ReadBytes(Path()), "xy") << "truncated, then written";

  EXPECT_EQ(Open(GENERIC_WRITE, 0, CREATE_NEW), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_EXISTS));
  std::string missing = m_dir.Path() + "\\Data\\none.npl";
  EXPECT_EQ(CreateFileA(missing.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(FileExists(m_dir / "Data/none.npl")) << "opening an existing file only makes none";
}

TEST_F(FileTest, OpenHandlesShareOnlyWhatTheirModesAllow) {
  // Sharing is checked both ways: what is held must allow the new access, and the new handle must
  // allow the access already held. A held writer sharing reads lets a reader in only if that
  // reader shares writes, as the fifth and sixth rows show.
  struct Case {
    DWORD heldAccess, heldShare, access, share;
    bool opens;
  } cases[] = {
      {GENERIC_READ, 0, GENERIC_READ, FILE_SHARE_READ, false},  // no sharing: nothing else opens
      {GENERIC_READ, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, true},
      {GENERIC_READ, FILE_SHARE_READ, GENERIC_WRITE, FILE_SHARE_READ, false},
      {GENERIC_READ, FILE_SHARE_READ, GENERIC_READ, 0, false},  // the new one shares nothing with a reader
      {GENERIC_WRITE, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_READ, false},  // nor with a writer it must allow
      {GENERIC_WRITE, FILE_SHARE_READ, GENERIC_READ, FILE_SHARE_WRITE, true},
      {GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, GENERIC_WRITE,
       FILE_SHARE_READ | FILE_SHARE_WRITE, true},
  };
  for (const Case& c : cases) {
    HANDLE held = Open(c.heldAccess, c.heldShare);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    HANDLE second = Open(c.access, c.share);
    EXPECT_EQ(second != INVALID_HANDLE_VALUE, c.opens) << c.heldAccess << "/" << c.heldShare << " " << c.access;
    if (second == INVALID_HANDLE_VALUE)
      EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    else
      CloseHandle(second);
    // Closed in each round, otherwise this handle would count against the next row.
    CloseHandle(held);
  }
  HANDLE held = Open(GENERIC_READ, 0);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // CREATE_ALWAYS would empty the file, so the sharing check has to come before the truncation.
  EXPECT_EQ(Open(GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
  EXPECT_EQ(ReadBytes(Path()), "abcdef") << "a refused truncation leaves the file whole";
  CloseHandle(held);
  HANDLE again = Open(GENERIC_READ, 0);
  EXPECT_NE(again, INVALID_HANDLE_VALUE) << "closing a handle lets the file go";
  CloseHandle(again);
}

}  // namespace
