// Log lines and the storage library's file systems, as the host sees them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "contract/WindowIds.h"
#include "core/FileSystem.h"
#include "core/Logging.h"
#include "core/Vaskel.h"
#include "platform/win32/Win32Host.h"
#include "platform/host/WrittenFiles.h"
#include "tests/support/ModuleFixture.h"

TEST_F(ModuleTest, LogLinesAreCutTo2047BytesOnAWholeCharacter) {
  ILogger* logger = &m_host->m_logger;
  const struct {
    size_t filler;  // bytes before "中中"
    size_t kept;
  } kCases[] = {
      {3000, 2047},
      {2046, 2046},  // the character straddles the bound
      {2045, 2047},  // it ends exactly at it
      {2044, 2046},  // one byte before: the next one straddles
      {2047, 2047},  // one byte after: it starts past the bound
  };
  for (const auto& c : kCases) {
    const std::string line = std::string(c.filler, 'x') + "中中";
    LogPrintf(&logger, "%s", line.c_str());
    std::vector<std::string> logs = Records("log");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.back(), line.substr(0, c.kept)) << c.filler;
  }
}

TEST_F(ModuleTest, WithoutALoggerLinesGoToTheDebuggerOutput) {
  ILogger* none = nullptr;
  std::vector<std::string> seen;
  Win32_SetDebugSink([](const char* text, void* ctx) { static_cast<std::vector<std::string>*>(ctx)->push_back(text); },
                     &seen);
  DebugPrintf(&none, kDebugColour, "CLoginWnd::OnOK %d", 3);
  Win32_SetDebugSink(nullptr, nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"CLoginWnd::OnOK 3", "\r\n"}));
}

TEST_F(ModuleTest, FileSystemsShareTheHoldersLibrary) {
  CLibraryHolder holder;
  IFileSystem* a = nullptr;
  IFileSystem* b = nullptr;
  ASSERT_EQ(CreateFileSystem(&holder, &a, "Data\\pic", 0, nullptr, 0), 1);
  HMODULE loaded = holder.m_hModule;
  ASSERT_EQ(CreateFileSystem(&holder, &b, "Data\\scp", 0, nullptr, 0), 1);
  EXPECT_EQ(holder.m_hModule, loaded);
  IFile* file = b->OpenFile("WINDOW.res");
  EXPECT_NE(file, nullptr);
  if (file) file->Release();
  a->Release();
  b->Release();
}

TEST_F(ModuleTest, AMissingStorageLibraryLeavesTheOutputAlone) {
  std::string empty = WorkPath("nolibs");
  std::filesystem::create_directory(empty);
  Win32_SetLibraryDir(empty.c_str());
  CLibraryHolder holder;
  IFileSystem* out = reinterpret_cast<IFileSystem*>(0x1);
  EXPECT_EQ(CreateFileSystem(&holder, &out, "Data\\pic", 0, nullptr, 0), 0);
  Win32_SetLibraryDir(nullptr);
  EXPECT_EQ(out, reinterpret_cast<IFileSystem*>(0x1));
  EXPECT_TRUE(HasRecord("debug", "Can not load Storebank.dll"));
}

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// The module and every library beside it are 32-bit i386 ELF files, and the module's
// texts are GBK bytes.
TEST(Build, LibrariesAre32BitAndTextsAreGbk) {
  std::string bin = std::filesystem::canonical("/proc/self/exe").parent_path();
  for (const char* name : {"libvaskel.so", "liborlith.so", "libwin32.so", "libEasel.so", "libStorebank.so",
                           "libAssetry.so", "libBasalt.so"}) {
    SCOPED_TRACE(name);
    std::string bytes = ReadAll(bin + "/" + name);
    ASSERT_GE(bytes.size(), 20u);
    EXPECT_EQ(bytes.substr(0, 4), "\x7f" "ELF");
    EXPECT_EQ(bytes[4], 1) << "ELFCLASS32";
    EXPECT_EQ(uint8_t(bytes[18]) | uint8_t(bytes[19]) << 8, 3) << "EM_386";
  }
  std::string module = ReadAll(bin + "/libvaskel.so");
  EXPECT_NE(module.find("\xB4\xB0\xBF\xDA" "ID:%u"), std::string::npos) << "窗口ID:%u in GBK";
}

TEST(ShippedClient, TheFolderHoldsTheClientAndNothingOfTheBuild) {
  const char* client = getenv("VASKEL_CLIENT_DIR");
  ASSERT_NE(client, nullptr);
  namespace fs = std::filesystem;
  ASSERT_TRUE(fs::exists(fs::path(client) / "Data" / "scp" / "Window.res"));
  ASSERT_TRUE(fs::exists(fs::path(client) / "config.ini"));
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(client)) {
    std::string name = e.path().filename().string();
    std::string relative = fs::relative(e.path(), client).string();
    EXPECT_TRUE(name != "CMakeFiles" && name != "CMakeLists.txt" && e.path().extension() != ".cmake" &&
                name != "Makefile" && name != "build.ninja" && relative != "layouts" && relative != "tools")
        << relative << " is not part of the client";
  }
}

// A window's layout is the top-level object of Window.res with the window's id, from
// whichever source under client/layouts/ (a family's subfolder too) it was assembled:
// each window the factory makes has exactly one, and no other stands at the top.
TEST_F(ModuleTest, EveryFactoryWindowHasOneTopLevelLayout) {
  ASSERT_EQ(Start(), 1);
  auto* module = dynamic_cast<CVaskel*>(m_vaskel);
  ASSERT_NE(module, nullptr);
  IResScript* script = module->GetResScript();
  ASSERT_NE(script, nullptr);
  IResObject* root = script->GetRoot();
  std::map<int, int> tops;
  for (int i = 0; i < root->GetSubObjCount(); ++i) ++tops[root->GetSubObj(i)->GetID()];
  for (const WndIdInfo& w : kWindowIds) {
    auto top = tops.find(w.id);
    EXPECT_EQ(top == tops.end() ? 0 : top->second, 1) << w.id << " " << w.className;
    IResObject* found = script->GetObjectByID(w.id);
    EXPECT_TRUE(found && found->GetParent() == root) << w.id << ": found at the top";
  }
  EXPECT_EQ(tops.size(), kWindowIdCount) << "a top-level object that is no window";
}

TEST(WorkFolder, LeavesNothingBehind) {
  const char* client = getenv("VASKEL_CLIENT_DIR");
  ASSERT_NE(client, nullptr);
  std::string first, second;
  std::string home = std::filesystem::current_path().string();
  {
    CWorkFolder work;
    std::string error;
    ASSERT_TRUE(work.Create(client, &error)) << error;
    first = work.Path();
    EXPECT_EQ(std::filesystem::current_path().string(), first) << "the module runs in it";
    ASSERT_TRUE(work.Create(client, &error)) << error;
    second = work.Path();
    EXPECT_FALSE(std::filesystem::exists(first)) << "a second Create frees the first folder";
  }
  EXPECT_FALSE(std::filesystem::exists(second));
  EXPECT_EQ(std::filesystem::current_path().string(), home);
}

// The files a step wrote, as the trace reports them: new and changed ones (also a file
// only touched, or put in place by a rename), in path order, each once; nothing twice.
TEST(WrittenFiles, ReportsWhatAFullWalkWouldFind) {
  namespace fs = std::filesystem;
  std::string pattern = fs::temp_directory_path().string() + "/written-XXXXXX";
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  auto write = [&](const fs::path& rel, const std::string& bytes) {
    fs::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel, std::ios::binary) << bytes;
  };
  write("a.ini", "a");
  write("Data/b.ini", "b");
  write("Data/same.ini", "s");
  CWrittenFiles written;
  written.Start(dir.string());
  EXPECT_TRUE(written.Take().empty());

  write("Data/b.ini", "bb");
  write("Data/Userdata/new/c.npl", "c");  // folders made in the same step
  write("d.tmp", "d");
  fs::rename(dir / "d.tmp", dir / "d.ini");
  timespec later[2] = {{0, UTIME_NOW}, {0, UTIME_NOW}};
  ASSERT_EQ(utimensat(AT_FDCWD, (dir / "a.ini").c_str(), later, 0), 0);
  EXPECT_EQ(written.Take(), (std::vector<std::string>{"Data\\Userdata\\new\\c.npl", "Data\\b.ini", "a.ini", "d.ini"}));
  EXPECT_TRUE(written.Take().empty()) << "each change is reported once";

  write("Data/Userdata/new/c.npl", "cc");
  fs::remove(dir / "a.ini");
  EXPECT_EQ(written.Take(), (std::vector<std::string>{"Data\\Userdata\\new\\c.npl"})) << "a file in a new folder is watched";

  write("Data/b.ini", "bbb");
  written.Forget();
  EXPECT_TRUE(written.Take().empty()) << "what was forgotten is not reported later";
  fs::remove_all(dir);
}
