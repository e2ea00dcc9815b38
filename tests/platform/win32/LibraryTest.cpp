/*
 * Loads a small probe library through the Win32 module calls, under Windows-style names, and calls
 * its one entry to prove that the right file was found. The tests cover names without a folder,
 * paths relative to the current directory and a search folder set by the host. Handles that were
 * never given out, or already freed, must be refused. Changes to the current directory or the
 * search folder affect the whole process, so they are undone within the test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Host.h"
#include "tests/platform/win32/TempDir.h"

namespace {

typedef int (*AnswerFn)();

// The probe library answers 42 through its one entry.
int CallProbe(HMODULE module) {
  // A null module gives a null entry, so a failed load ends as -1 and a failed check, not as a
  // call through null.
  auto fn = reinterpret_cast<AnswerFn>(GetProcAddress(module, "Win32ProbeAnswer"));
  return fn ? fn() : -1;
}

// The test program, libwin32.so and the probe all land in the build's bin folder.
std::string BinFolder() {
  char path[4096];
  // The length answered leaves out the ending zero, so it is used directly as the string's length.
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string s(path, n);
  return s.substr(0, s.rfind('/'));
}

TEST(Library, LoadsNameDllFromItsOwnFolder) {
  // With or without ".dll", and in any of these cases, the name leads to libWin32Probe.so.
  for (const char* name : {"Win32Probe.dll", "WIN32PROBE.DLL", "Win32Probe"}) {
    HMODULE m = LoadLibraryA(name);
    ASSERT_NE(m, nullptr) << name;
    EXPECT_EQ(CallProbe(m), 42) << name;
    EXPECT_EQ(GetProcAddress(m, "NoSuchEntry"), nullptr);
    char file[4096];
    DWORD n = GetModuleFileNameA(m, file, sizeof file);
    EXPECT_EQ(std::string(file, n), BinFolder() + "/libWin32Probe.so") << name;
    EXPECT_TRUE(FreeLibrary(m));
  }
}

TEST(Library, KeepsTheFolderOfAPath) {
  char back[4096];
  ASSERT_TRUE(getcwd(back, sizeof back));
  std::string bin = BinFolder();
  // The same library is reached from two current directories, with the folder's name in capitals
  // the first time. It is loaded twice, so it is freed twice.
  ASSERT_EQ(chdir((bin + "/..").c_str()), 0);
  HMODULE fromParent = LoadLibraryA(".\\BIN\\Win32Probe.dll");
  ASSERT_EQ(chdir(bin.c_str()), 0);
  HMODULE fromSibling = LoadLibraryA("..\\bin\\win32probe.dll");
  ASSERT_EQ(chdir(back), 0);
  EXPECT_EQ(CallProbe(fromParent), 42);
  EXPECT_EQ(CallProbe(fromSibling), 42);
  EXPECT_TRUE(FreeLibrary(fromParent));
  EXPECT_TRUE(FreeLibrary(fromSibling));
}

TEST(Library, FolderSetByTheHost) {
  TempDir empty;
  Win32_SetLibraryDir(empty.Path().c_str());
  HMODULE m = LoadLibraryA("Win32Probe.dll");
  // Reset right after the load, because the setting would also steer later ones.
  Win32_SetLibraryDir(nullptr);
  EXPECT_EQ(m, nullptr) << "looked only in the host's folder";
  m = LoadLibraryA("Win32Probe.dll");
  EXPECT_NE(m, nullptr) << "null restores the default folder";
  FreeLibrary(m);
}

TEST(Library, FailuresAnswerNull) {
  EXPECT_EQ(LoadLibraryA("Missing.dll"), nullptr);
  EXPECT_EQ(LoadLibraryA("..\\nowhere\\Win32Probe.dll"), nullptr);
  EXPECT_EQ(LoadLibraryA(""), nullptr);
  EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "Win32ProbeAnswer"), nullptr);
  int notALibrary = 0;
  // A valid address that is no module: it has to be recognised as unknown, not used as a handle.
  auto bogus = reinterpret_cast<HMODULE>(&notALibrary);
  EXPECT_EQ(GetProcAddress(bogus, "Win32ProbeAnswer"), nullptr);
  EXPECT_FALSE(FreeLibrary(bogus));
  EXPECT_FALSE(FreeLibrary(nullptr));

  HMODULE m = LoadLibraryA("Win32Probe.dll");
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(FreeLibrary(m));
  EXPECT_FALSE(FreeLibrary(m)) << "freed once per load";
}

TEST(Library, ModuleFileNameOfTheProgram) {
  char path[4096];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  EXPECT_EQ(std::string(path, n), BinFolder() + "/win32_tests");
  // Room for 4 characters and the zero. Answering the full size of 5, not the 4 copied, is how a
  // caller learns that the path was cut.
  char small[5];
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), 5u) << "cut: answers the size";
  EXPECT_EQ(std::string(small), std::string(path, 4));
}

}  // namespace
