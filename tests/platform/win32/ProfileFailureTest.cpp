// A write that fails leaves the old file whole, and a file that cannot be read is never
// replaced by what a write would make of an empty one.
#include <dirent.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "platform/win32/Win32.h"
#include "tests/platform/win32/TempDir.h"

namespace {

// Runs fn on a thread that may not override permission bits, so that they hold even
// when the tests run as root. Capabilities belong to the thread: the others keep theirs.
template <typename F>
void WithoutPermissionOverride(F fn) {
  std::thread thread([&] {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) == 0) {
      data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
      syscall(SYS_capset, &header, data);
    }
    fn();
  });
  thread.join();
}

int CountEntries(const std::string& dir) {
  int n = 0;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") ++n;
    closedir(d);
  }
  return n;
}

TEST(ProfileFailure, AnUnreadableFileIsNotReplaced) {
  TempDir dir;
  std::string file = dir / "GameSetting.ini";
  WriteBytes(file, "[A]\r\nx=1\r\n");
  ASSERT_EQ(chmod(file.c_str(), 0200), 0);  // writable, not readable
  WithoutPermissionOverride([&] {
    SetLastError(0);
    EXPECT_FALSE(WritePrivateProfileStringA("A", "y", "2", file.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_FALSE(WritePrivateProfileStringA("A", nullptr, nullptr, file.c_str())) << "nor is a section deleted";
    BYTE out[2];
    SetLastError(0);
    EXPECT_FALSE(GetPrivateProfileStructA("A", "x", out, sizeof out, file.c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED) << "the file is there: not a missing one";
  });
  chmod(file.c_str(), 0600);
  EXPECT_EQ(ReadBytes(file), "[A]\r\nx=1\r\n");
}

TEST(ProfileFailure, AWriteCutShortLeavesTheOldFile) {
  TempDir dir;
  std::string file = dir / "helper.ini";
  const std::string old = "[A]\r\nbig=" + std::string(8000, 'B') + "\r\n";
  WriteBytes(file, old);
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);

  // No file of this process may grow beyond 4 KB: the rewrite fails half-way.
  rlimit was{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
  rlimit small = was;
  small.rlim_cur = 4096;
  sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  SetLastError(0);
  BOOL written = WritePrivateProfileStringA("A", "more", "1", file.c_str());
  DWORD error = GetLastError();
  setrlimit(RLIMIT_FSIZE, &was);
  signal(SIGXFSZ, handler);

  EXPECT_FALSE(written);
  EXPECT_EQ(error, ERROR_DISK_FULL);
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(CountEntries(dir.Path()), 1) << "nothing is left beside it";

  ASSERT_TRUE(WritePrivateProfileStringA("A", "more", "1", file.c_str()));
  EXPECT_EQ(ReadBytes(file), old + "more=1\r\n");
  EXPECT_EQ(CountEntries(dir.Path()), 1);
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";
}

}  // namespace
