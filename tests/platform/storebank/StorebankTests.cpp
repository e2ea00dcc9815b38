/*
 * Drives the storage library through the one function it exports, looked up by name at run time,
 * against a small folder tree built afresh for each test. Names go in with backslashes, odd case
 * or ".." and are checked by what comes back: the file's content, null, or a refusal. A second
 * group builds packs in memory, sound and broken, and opens them through the same function with
 * mode 1. The last tests call the host path helpers directly, without the library.
 */
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/storebank/HostPath.h"
#include "platform/storebank/Storebank.h"
#include "tests/platform/storebank/TempDir.h"

namespace {

class StorebankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves the library's symbols at load, so a missing one fails here with dlerror's
    // text and not in the middle of a test.
    lib = dlopen((BinaryDir() + "/libStorebank.so").c_str(), RTLD_NOW);
    ASSERT_NE(lib, nullptr) << dlerror();
    create = reinterpret_cast<ProcCreateFileSystem>(dlsym(lib, "CreateFileSystem"));
    ASSERT_NE(create, nullptr);
    // The disk names are in mixed case on purpose, so a lookup in another case cannot succeed by
    // an exact match. "picture" is 7 bytes long, and the seek test counts on that.
    dir.Write("client/Data/Pic/Login/LoginBak.tga", "picture");
    dir.Write("client/Data/scp/Window.res", "script");
    // Lies beside client, not in it, so a file system rooted at client can reach it only by
    // leaving its root.
    dir.Write("secret.txt", "outside the root");
  }
  // The code behind each file system and file lives in the library, so tests release them before
  // this runs.
  void TearDown() override { dlclose(lib); }

  // Mode 0 opens a folder and mode 1 a pack. The caller owns the result and must Release it; null
  // means create answered 0.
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
      // Sized first to the whole file, then cut to what Read delivered, so a short read shows up
      // as shorter text and not as trailing zeros. A file that is found but does not open gives
      // "", which differs from "(none)".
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
  // The third name would end inside the root again, yet it is refused too: a ".." is not resolved
  // to see where it leads. The empty and the null name must be answered with a refusal, not a
  // crash.
  for (const char* name : std::initializer_list<const char*>{"..\\secret.txt", "Data\\..\\..\\secret.txt", "Data\\..\\Data\\scp\\Window.res",
                           absolute.c_str(), "\\etc\\passwd", "C:\\secret.txt", "", nullptr}) {
    // The message needs its own null check, because the last name in the list is a null pointer.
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
  // The name is kept as the caller spelled it, not as the disk has it.
  EXPECT_STREQ(f->GetName(), "data\\pic\\login\\loginbak.tga");
  EXPECT_FALSE(f->Open("x"));
  ASSERT_TRUE(f->Open("rb"));
  EXPECT_EQ(f->GetSize(), 7u);
  char buffer[8] = {};
  // Position 3 of the 7 bytes leaves "ture", so a request for 100 answers 4.
  EXPECT_TRUE(f->Seek(3, 0));
  EXPECT_EQ(f->Read(buffer, 100), 4u);
  EXPECT_STREQ(buffer, "ture");
  // Two back from the end is position 5, the "r" of "picture".
  EXPECT_TRUE(f->Seek(-2, 2));
  EXPECT_EQ(f->Read(buffer, 1), 1u);
  EXPECT_EQ(buffer[0], 'r');
  // Origins are 0, 1 and 2, as for fseek; 3 is none of them.
  EXPECT_FALSE(f->Seek(0, 3));
  // The same object is opened a second time. "wb" empties the file, so the size afterwards is 3
  // and nothing of the 7 old bytes remains.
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
  // A marker that is neither null nor a real object tells "not touched" apart from "set to null".
  // It is never dereferenced.
  IFileSystem* out = reinterpret_cast<IFileSystem*>(0x1);
  EXPECT_EQ(create(1, (dir.Path() + "/nowhere").c_str(), 0, nullptr, &out, 0), 0);
  EXPECT_EQ(out, reinterpret_cast<IFileSystem*>(0x1)) << "out is left alone";
  EXPECT_EQ(Make(dir.Path() + "/secret.txt"), nullptr) << "a file is no root";
  EXPECT_EQ(Make(dir.Path() + "/client", 1), nullptr) << "a folder is no pack";
  EXPECT_EQ(create(2, dir.Path().c_str(), 0, nullptr, &out, 0), 0);
  EXPECT_EQ(create(1, nullptr, 0, nullptr, &out, 0), 0);
}

// A ".fsp" pack: "FSP1", a count, 72-byte entries (name, offset, size), the bytes.
static std::string Pack(const std::vector<std::pair<std::string, std::string>>& files, uint32_t sizeExtra = 0) {
  std::string index, data;
  for (const auto& [name, bytes] : files) {
    char entry[72] = {};
    memcpy(entry, name.c_str(), name.size());
    uint32_t offset = 8 + 72 * uint32_t(files.size()) + uint32_t(data.size());
    uint32_t size = uint32_t(bytes.size()) + sizeExtra;
    memcpy(entry + 64, &offset, 4);
    memcpy(entry + 68, &size, 4);
    index.append(entry, 72);
    data += bytes;
  }
  uint32_t count = uint32_t(files.size());
  return "FSP1" + std::string(reinterpret_cast<const char*>(&count), 4) + index + data;
}

TEST_F(StorebankTest, PacksHoldReadOnlyFilesAndRefuseIndexesPastTheirEnd) {
  dir.Write("seq.fsp", Pack({{"0000.jpg", "first"}, {"Sub\\0001.JPG", "second frame"}}));
  IFileSystem* fs = Make(dir.Path() + "/seq.fsp", 1);
  ASSERT_NE(fs, nullptr);
  EXPECT_EQ(Content(fs, "0000.JPG"), "first");
  EXPECT_EQ(Content(fs, "sub/0001.jpg"), "second frame");
  EXPECT_EQ(Content(fs, "0002.jpg"), "(none)");
  IFile* f = fs->OpenFile("Sub\\0001.jpg");
  EXPECT_FALSE(f->Open("wb"));
  ASSERT_TRUE(f->Open("rb"));
  // "second frame" has 12 bytes; position 7 leaves the 5 of "frame", and 13 further down is past
  // the end.
  EXPECT_TRUE(f->Seek(7, 0));
  char rest[16] = {};
  EXPECT_EQ(f->Read(rest, sizeof rest), 5u) << "reads stop at the file's end inside the pack";
  EXPECT_STREQ(rest, "frame");
  EXPECT_FALSE(f->Seek(13, 0));
  f->Release();
  fs->Release();
  // The first pack is 8 + 72 + 5 = 85 bytes long, but its entry claims 6 bytes from offset 80, one
  // too many. The second promises two entries and ends after the header. Strings that contain
  // zeros are given an explicit length, since a plain literal would stop at the first one.
  const std::string bad[] = {
      Pack({{"a", "12345"}}, 1),                   // a size past the end of the pack
      "FSP1" + std::string("\x02\0\0\0", 4),  // an index the file does not hold
      "FSP2" + std::string(4, '\0'),             // another magic
      // an entry whose 64-byte name holds no zero, last in the index
      "FSP1" + std::string("\x01\0\0\0", 4) + std::string(64, 'A') + std::string(8, '\0'),
  };
  for (const std::string& bytes : bad) {
    dir.Write("bad.fsp", bytes);
    EXPECT_EQ(Make(dir.Path() + "/bad.fsp", 1), nullptr);
  }
}

TEST(HostPath, CaseIsFoldedOnlyOutsideGbkCharacters) {
  EXPECT_TRUE(hostpath::EqualNoCase("Window.RES", "window.res"));
  EXPECT_FALSE(hostpath::EqualNoCase("Window.res", "Window.re"));
  // 0xB0 0x41 and 0xB0 0x61 are two different characters, not one in two cases.
  EXPECT_FALSE(hostpath::EqualNoCase("\xB0\x41", "\xB0\x61"));
  // 0x41 is the second byte of a character here and must match exactly, while the Z after it is a
  // letter of its own and is folded. The comparison therefore has to step over both bytes
  // together.
  EXPECT_TRUE(hostpath::EqualNoCase("\xB0\x41Z", "\xB0\x41z"));
}

// A folder's listing is kept between lookups; what is added, removed or renamed in it
// is still found as a fresh read of the folder finds it.
TEST(HostPath, NamesInAnotherCaseFollowTheFolder) {
  TempDir dir;
  dir.Write("Pic/ReadMe.txt", "a");
  const std::string pic = dir.Path() + "/Pic";
  auto age = [&] {  // long unchanged, as a shipped folder is
    // UTIME_OMIT leaves the access time alone; only the modification time goes back an hour.
    timespec old[2] = {{0, UTIME_OMIT}, {time(nullptr) - 3600, 0}};
    utimensat(AT_FDCWD, pic.c_str(), old, 0);
  };
  age();
  EXPECT_EQ(hostpath::FindEntry(pic, "readme.TXT"), "ReadMe.txt");
  EXPECT_EQ(hostpath::FindEntry(pic, "new.TXT"), "");

  dir.Write("Pic/New.txt", "b");
  EXPECT_EQ(hostpath::FindEntry(pic, "new.TXT"), "New.txt");
  // This can give the folder the very modification time it had after the first age(), if both fall
  // in the same second. The new file must still be found.
  age();
  EXPECT_EQ(hostpath::FindEntry(pic, "NEW.txt"), "New.txt");

  ASSERT_EQ(rename((pic + "/ReadMe.txt").c_str(), (pic + "/Other.txt").c_str()), 0);
  // An empty string means no entry matches; the old name must not be answered from a kept listing.
  EXPECT_EQ(hostpath::FindEntry(pic, "readme.txt"), "");
  EXPECT_EQ(hostpath::FindEntry(pic, "OTHER.TXT"), "Other.txt");
}

}  // namespace
