#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/storebank/HostPath.h"
#include "platform/storebank/Storebank.h"
#include "tests/platform/storebank/TempDir.h"

namespace {

class StorebankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lib = dlopen((BinaryDir() + "/libStorebank.so").c_str(), RTLD_NOW);
    ASSERT_NE(lib, nullptr) << dlerror();
    create = reinterpret_cast<ProcCreateFileSystem>(dlsym(lib, "CreateFileSystem"));
    ASSERT_NE(create, nullptr);
    dir.Write("client/Data/Pic/Login/LoginBak.tga", "picture");
    dir.Write("client/Data/scp/Window.res", "script");
    dir.Write("secret.txt", "outside the root");
  }
  void TearDown() override { dlclose(lib); }

  IFileSystem* Make(const std::string& path, int mode = 0) {
    IFileSystem* fs = nullptr;
    return create(1, path.c_str(), mode, nullptr, &fs, 0) ? fs : nullptr;
  }

  // The whole content of a file opened through fs, or "(none)".
  static std::string Content(IFileSystem* fs, const char* name) {
    IFile* f = fs->OpenFile(name);
    if (!f) return "(none)";
    std::string text;
    if (f->Open("rb")) {
      text.resize(f->GetSize());
      text.resize(f->Read(text.data(), uint32_t(text.size())));
    }
    f->Release();
    return text;
  }

  TempDir dir;
  void* lib = nullptr;
  ProcCreateFileSystem create = nullptr;
};

TEST_F(StorebankTest, NamesUseBackslashesAndMatchWithoutCase) {
  IFileSystem* fs = Make(dir.Path() + "/client");
  ASSERT_NE(fs, nullptr);
  EXPECT_EQ(Content(fs, "Data\\Pic\\Login\\LoginBak.tga"), "picture");
  EXPECT_EQ(Content(fs, "DATA\\pic\\login\\loginbak.TGA"), "picture");
  EXPECT_EQ(Content(fs, "data/scp//Window.res"), "script");
  EXPECT_EQ(Content(fs, ".\\Data\\scp\\Window.res"), "script");
  EXPECT_EQ(Content(fs, "Data\\scp\\Missing.res"), "(none)");
  EXPECT_EQ(Content(fs, "Data\\scp"), "(none)") << "a folder is no file";
  EXPECT_TRUE(fs->Exists("data\\SCP\\window.RES"));
  EXPECT_FALSE(fs->Exists("Data\\scp\\Missing.res"));
  fs->Release();
}

TEST_F(StorebankTest, NamesThatWouldLeaveTheRootAreRefused) {
  IFileSystem* fs = Make(dir.Path() + "/client");
  ASSERT_NE(fs, nullptr);
  const std::string absolute = dir.Path() + "/secret.txt";
  for (const char* name : std::initializer_list<const char*>{"..\\secret.txt", "Data\\..\\..\\secret.txt", "Data\\..\\Data\\scp\\Window.res",
                           absolute.c_str(), "\\etc\\passwd", "C:\\secret.txt", "", nullptr}) {
    EXPECT_EQ(fs->OpenFile(name), nullptr) << (name ? name : "(null)");
    EXPECT_FALSE(fs->Exists(name)) << (name ? name : "(null)");
  }
  fs->Release();
}

TEST_F(StorebankTest, FilesReadSeekAndWrite) {
  IFileSystem* fs = Make(dir.Path() + "/client");
  ASSERT_NE(fs, nullptr);
  IFile* f = fs->OpenFile("data\\pic\\login\\loginbak.tga");
  ASSERT_NE(f, nullptr);
  EXPECT_STREQ(f->GetName(), "data\\pic\\login\\loginbak.tga");
  EXPECT_FALSE(f->Open("x"));
  ASSERT_TRUE(f->Open("rb"));
  EXPECT_EQ(f->GetSize(), 7u);
  char buffer[8] = {};
  EXPECT_TRUE(f->Seek(3, 0));
  EXPECT_EQ(f->Read(buffer, 100), 4u);
  EXPECT_STREQ(buffer, "ture");
  EXPECT_TRUE(f->Seek(-2, 2));
  EXPECT_EQ(f->Read(buffer, 1), 1u);
  EXPECT_EQ(buffer[0], 'r');
  EXPECT_FALSE(f->Seek(0, 3));
  ASSERT_TRUE(f->Open("wb"));
  EXPECT_EQ(f->Write("new", 3), 3u);
  EXPECT_EQ(f->GetSize(), 3u);
  f->Release();
  EXPECT_EQ(ReadWholeFile(dir.Path() + "/client/Data/Pic/Login/LoginBak.tga"), "new");
  fs->Release();
}

TEST_F(StorebankTest, RootsAreFoundAgainstTheCurrentDirectoryOrRefused) {
  {
    ScopedCurrentDir cwd(dir.Path());
    IFileSystem* fs = Make("CLIENT\\data\\pic");
    ASSERT_NE(fs, nullptr) << "a relative root, matched without case";
    EXPECT_EQ(Content(fs, "Login\\LoginBak.tga"), "picture");
    fs->Release();
  }
  IFileSystem* out = reinterpret_cast<IFileSystem*>(0x1);
  EXPECT_EQ(create(1, (dir.Path() + "/nowhere").c_str(), 0, nullptr, &out, 0), 0);
  EXPECT_EQ(out, reinterpret_cast<IFileSystem*>(0x1)) << "out is left alone";
  EXPECT_EQ(Make(dir.Path() + "/secret.txt"), nullptr) << "a file is no root";
  EXPECT_EQ(Make(dir.Path() + "/client", 1), nullptr) << "packs are not supported";
  EXPECT_EQ(create(2, dir.Path().c_str(), 0, nullptr, &out, 0), 0);
  EXPECT_EQ(create(1, nullptr, 0, nullptr, &out, 0), 0);
}

TEST(HostPath, CaseIsFoldedOnlyOutsideGbkCharacters) {
  EXPECT_TRUE(hostpath::EqualNoCase("Window.RES", "window.res"));
  EXPECT_FALSE(hostpath::EqualNoCase("Window.res", "Window.re"));
  // 0xB0 0x41 and 0xB0 0x61 are two different characters, not one in two cases.
  EXPECT_FALSE(hostpath::EqualNoCase("\xB0\x41", "\xB0\x61"));
  EXPECT_TRUE(hostpath::EqualNoCase("\xB0\x41Z", "\xB0\x41z"));
}

}  // namespace
