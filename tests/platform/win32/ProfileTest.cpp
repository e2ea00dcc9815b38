/*
 * Pins down how the profile (INI) functions read, list, write and delete entries, byte for byte.
 * Most tests write a file with known bytes into a temporary folder, call the API on it, then
 * compare the returned buffer and count, the file's new content or the last error. The count and
 * the buffer are checked together, because truncation and double-zero lists are visible only in
 * the two combined. Many tests are tables of cases run by one loop, and those about errors set the
 * last error to a known value before each call. Further groups cover checksummed structs, GBK
 * names and whole-section listings.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "platform/win32/Win32.h"
#include "tests/platform/win32/TempDir.h"

namespace {

// Mixed line ends, a comment inside a section, blanks around names and values, and a
// last line without a line end.
const char kSample[] =
    "; client settings\r\n"
    "[OPTION]\r\n"
    "  WORLD = 3 \r\n"
    "FindUrl=\"http://x/y\"\r\n"
    "; comment=1\n"
    "quoted=' both '\n"
    "half=\"open\n"
    "empty=\n"
    "novalue\n"
    "\n"
    "[ Window ]\n"
    "Left=-20\n"
    "Width=+640px\n"
    "Name=abc\n"
    "Big=4294967297\n"
    "[second]\r\n"
    "a=1";

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteBytes(m_file, kSample); }

  // Must stay declared before m_file, whose initialiser uses it: members are built in the order of
  // their declaration.
  TempDir m_dir;
  std::string m_file = m_dir / "config.ini";
};

TEST_F(ProfileTest, ReadsValuesByWindowsRules) {
  struct Case {
    const char* section;
    const char* key;
    const char* def;
    DWORD size;
    std::string want;
    DWORD result;
  } cases[] = {
      {"option", "world", "d", 64, "3", 1},                 // names without case, value trimmed
      {"OPTION", "FINDURL", "d", 64, "http://x/y", 10},     // double quotes stripped
      {"option", "quoted", "", 64, " both ", 6},            // single quotes stripped, inner blanks kept
      {"option", "half", "", 64, "\"open", 5},              // an unpaired quote stays
      {"option", "empty", "d", 64, "", 0},                  // present but empty: not the default
      {"option", "novalue", "d", 64, "d", 1},               // a line without '=' is no key
      {"option", "; comment", "d", 64, "d", 1},             // comments are not keys
      {"option", "missing", "dflt  ", 64, "dflt", 4},       // default without trailing blanks
      {"nosuch", "world", nullptr, 64, "", 0},              // null default reads as empty
      {"window", "left", "", 64, "-20", 3},                 // section name trimmed
      {"second", "A", "", 64, "1", 1},                      // last line without a line end
      {"option", "findurl", "", 5, "http", 4},              // truncated: size-1
      {"option", "missing", "default", 4, "def", 3},        // the default is truncated alike
  };
  for (const Case& c : cases) {
    char out[64];
    memset(out, 'x', sizeof out);
    DWORD n = GetPrivateProfileStringA(c.section, c.key, c.def, out, c.size, m_file.c_str());
    EXPECT_EQ(n, c.result) << c.section << "/" << c.key;
    EXPECT_EQ(std::string(out), c.want) << c.section << "/" << c.key;
  }
}

TEST_F(ProfileTest, MissingFileGivesTheDefault) {
  char out[16];
  EXPECT_EQ(GetPrivateProfileStringA("OPTION", "WORLD", "7", out, sizeof out, (m_dir / "none.ini").c_str()), 1u);
  EXPECT_STREQ(out, "7");
  EXPECT_EQ(GetPrivateProfileIntA("OPTION", "WORLD", 9, (m_dir / "none.ini").c_str()), 9u);
}

TEST_F(ProfileTest, ListsSectionsAndKeysDoubleZeroTerminated) {
  char out[128];
  // In a list the result counts the zero after each name but not the final one: OPTION, Window and
  // second take 7 bytes each, which makes 21. Comparing n + 1 bytes therefore takes in the closing
  // zero as well.
  DWORD n = GetPrivateProfileStringA(nullptr, nullptr, "d", out, sizeof out, m_file.c_str());
  EXPECT_EQ(std::string(out, n + 1), std::string("OPTION\0Window\0second\0\0", 22));
  EXPECT_EQ(n, 21u);

  n = GetPrivateProfileStringA("window", nullptr, "d", out, sizeof out, m_file.c_str());
  EXPECT_EQ(std::string(out, n + 1), std::string("Left\0Width\0Name\0Big\0\0", 21));

  n = GetPrivateProfileStringA("option", nullptr, "d", out, sizeof out, m_file.c_str());
  EXPECT_EQ(std::string(out, n + 1), std::string("WORLD\0FindUrl\0quoted\0half\0empty\0\0", 33))
      << "neither the comment line nor the line without '=' is listed";

  // A list that does not fit is cut, still double-zero terminated, and answers size-2.
  memset(out, 'x', sizeof out);
  // Ten bytes leave eight for text once the two zeros are set aside: "OPTION" with its zero takes
  // seven, and the 'W' of Window is the eighth. A result of size-2 is thus how a caller recognises
  // a cut list.
  n = GetPrivateProfileStringA(nullptr, nullptr, "d", out, 10, m_file.c_str());
  EXPECT_EQ(n, 8u);
  EXPECT_EQ(std::string(out, 10), std::string("OPTION\0W\0\0", 10));

  // The default "d" plays no part when keys are listed: an absent section gives an empty list,
  // which is two zeros and a count of 0.
  n = GetPrivateProfileStringA("nosuch", nullptr, "d", out, sizeof out, m_file.c_str());
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(std::string(out, 2), std::string("\0\0", 2));
}

TEST_F(ProfileTest, ReadsIntegersAsSignAndDigits) {
  // The default 77 is for a missing key or an empty value only; text without digits gives 0. A
  // negative number comes back as its 32-bit pattern, so -20 reads as 4294967276, and 4294967297,
  // which is 2^32 + 1, wraps to 1.
  struct Case {
    const char* section;
    const char* key;
    UINT want;
  } cases[] = {
      {"option", "world", 3},
      {"window", "left", UINT(-20)},
      {"window", "width", 640},  // reading stops at the first non-digit
      {"window", "name", 0},     // no digits at all
      {"window", "big", 1},      // wraps at 32 bits
      {"option", "empty", 77},   // empty value: the default
      {"option", "missing", 77},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetPrivateProfileIntA(c.section, c.key, 77, m_file.c_str()), c.want) << c.section << "/" << c.key;
}

// The writes build on each other, and only the final bytes are compared. "new" goes in after y=2
// but before the blank line, which is why that blank line ends up between [A] and [C] once [B] is
// gone. The input uses bare LF and the result CR LF throughout, so a write also converts the line
// ends of lines it does not otherwise change.
TEST(ProfileWrite, ChangesOnlyTheLinesItIsAbout) {
  TempDir dir;
  std::string file = dir / "GameSetting.ini";
  WriteBytes(file,
             "; top comment\n"
             "[A]\n"
             "x=1\n"
             "; note\n"
             "y=2\n"
             "\n"
             "[B]\n"
             "z=3\n");
  EXPECT_TRUE(WritePrivateProfileStringA("a", "X", "10", file.c_str()));    // replaced, spelling of the key kept
  EXPECT_TRUE(WritePrivateProfileStringA("A", "new", "n", file.c_str()));   // after the section's last key
  EXPECT_TRUE(WritePrivateProfileStringA("B", "z", nullptr, file.c_str()));  // key deleted
  EXPECT_TRUE(WritePrivateProfileStringA("C", "k", "v", file.c_str()));      // new section at the end
  EXPECT_TRUE(WritePrivateProfileStringA("b", nullptr, nullptr, file.c_str()));  // section deleted
  EXPECT_TRUE(WritePrivateProfileStringA("A", "gone", nullptr, file.c_str())) << "deleting a missing key is fine";
  EXPECT_EQ(ReadBytes(file),
            "; top comment\r\n"
            "[A]\r\n"
            "x=10\r\n"
            "; note\r\n"
            "y=2\r\n"
            "new=n\r\n"
            "\r\n"
            "[C]\r\n"
            "k=v\r\n");
}

TEST(ProfileWrite, CreatesTheFileOnlyWhenWriting) {
  TempDir dir;
  std::string file = dir / "New.ini";
  EXPECT_TRUE(WritePrivateProfileStringA("S", "k", nullptr, file.c_str()));
  EXPECT_TRUE(FileExists(file)) << "deleting a key from a missing file leaves an empty file";
  EXPECT_EQ(ReadBytes(file), "");
  // Removed so that the section deletion below also starts from a missing file, not from the empty
  // one just left behind.
  std::remove(file.c_str());
  // A null key selects deletion of the section whatever the value argument holds, so "string" must
  // not turn up in the file.
  EXPECT_TRUE(WritePrivateProfileStringA("S", nullptr, "string", file.c_str()));
  EXPECT_EQ(ReadBytes(file), "") << "so does deleting a section";
  EXPECT_TRUE(FileExists(file));

  // Written into the empty file left above: the section header comes first, with no blank line
  // before it.
  EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "v", file.c_str()));
  EXPECT_EQ(ReadBytes(file), "[S]\r\nk=v\r\n");
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", (dir / "no/such/dir.ini").c_str()));
  EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "k", "v", file.c_str()));
}

// What a host sees of a write: the file's bytes and its modification time.
int64_t ModifiedNs(const std::string& path) {
  // Answers 0 when the file cannot be examined. Seconds and nanoseconds are joined in one 64-bit
  // number so that two times compare with a single operator.
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec : 0;
}

void AgeByAnHour(const std::string& path) {
  // The first entry is the access time, which UTIME_OMIT leaves alone; the second moves the
  // modification time 3600 seconds back. A later write then stands out clearly, without the test
  // having to sleep.
  timespec old[2] = {{0, UTIME_OMIT}, {time(nullptr) - 3600, 0}};
  utimensat(AT_FDCWD, path.c_str(), old, 0);
}

TEST(ProfileWrite, AWriteOfTheValueTheFileHoldsStillWritesIt) {
  TempDir dir;
  std::string file = dir / "GameSetting.ini";
  WriteBytes(file, "[S]\r\nk=v\r\nn=1\r\n");
  AgeByAnHour(file);
  const int64_t aged = ModifiedNs(file);
  EXPECT_TRUE(WritePrivateProfileStringA("s", "K", "v", file.c_str()));
  EXPECT_EQ(ReadBytes(file), "[S]\r\nk=v\r\nn=1\r\n");
  // The file was aged by 3600 seconds, so a fresh write moves its time by about that much. Asking
  // for more than 3000 leaves ten minutes for clock and file system rounding, yet still fails if
  // the write was skipped.
  EXPECT_GT(ModifiedNs(file), aged + 3000 * 1000000000LL) << "the file is written now, its bytes as they were";

  AgeByAnHour(file);
  EXPECT_TRUE(WritePrivateProfileStringA("S", "gone", nullptr, file.c_str()));
  EXPECT_EQ(ModifiedNs(file), aged) << "deleting a key that is not there writes nothing";

  EXPECT_TRUE(WritePrivateProfileStringA("S", "n", "2", file.c_str()));
  EXPECT_EQ(ReadBytes(file), "[S]\r\nk=v\r\nn=2\r\n");

  // The same value in a file of other line ends still brings the file to the written form.
  WriteBytes(file, "[S]\nk=v\n");
  EXPECT_TRUE(WritePrivateProfileStringA("S", "k", "v", file.c_str()));
  EXPECT_EQ(ReadBytes(file), "[S]\r\nk=v\r\n");
}

TEST(ProfileStruct, RoundTripsWithChecksum) {
  TempDir dir;
  std::string file = dir / "helper.ini";
  // The sum is 0x01 + 0xAB + 0xFF = 0x1AB, whose low byte 0xAB becomes the last two digits after
  // 01ABFF.
  const BYTE bytes[] = {0x01, 0xAB, 0xFF};
  ASSERT_TRUE(WritePrivateProfileStructA("Helper", "bytes", bytes, sizeof bytes, file.c_str()));
  EXPECT_EQ(ReadBytes(file), "[Helper]\r\nbytes=01ABFFAB\r\n") << "upper-case hex, then the low byte of the sum";

  struct Slot {
    int32_t kind, id;
  } shortcuts[30], back[30];
  // Thirty slots of 8 bytes make 240 bytes, stored as 480 hex digits plus 2 for the checksum, so
  // this also covers a long value. The negative ids put bytes with the high bit set into the data.
  // Slot holds two int32_t and no padding, which lets memcmp compare the arrays.
  for (int i = 0; i < 30; ++i) shortcuts[i] = {i % 3, -1000 * i};
  ASSERT_TRUE(WritePrivateProfileStructA("Helper", "shortcut", shortcuts, sizeof shortcuts, file.c_str()));
  ASSERT_TRUE(GetPrivateProfileStructA("helper", "SHORTCUT", back, sizeof back, file.c_str()));
  EXPECT_EQ(memcmp(shortcuts, back, sizeof back), 0);

  EXPECT_TRUE(WritePrivateProfileStructA("Helper", "shortcut", nullptr, 0, file.c_str())) << "null data deletes";
  EXPECT_FALSE(GetPrivateProfileStructA("Helper", "shortcut", back, sizeof back, file.c_str()));
}

TEST(ProfileStruct, RefusesDamagedValues) {
  TempDir dir;
  std::string file = dir / "helper.ini";
  // Three bytes take 8 digits, checksum included. "good" is therefore refused for size 2, which
  // needs 6 digits, and for size 4, which needs 10. In "sum" the last byte is AC where the data
  // adds up to AB, and "hex" has an X among its digits.
  WriteBytes(file,
             "[S]\n"
             "good=01ABFFAB\n"
             "lower=01abffab\n"
             "sum=01ABFFAC\n"
             "hex=01AXFFAB\n");
  struct Case {
    const char* key;
    UINT size;
    BOOL ok;
    DWORD error;  // the last error a refusal leaves
  } cases[] = {
      {"good", 3, TRUE, 0},  {"lower", 3, TRUE, 0},  // hex digits of either case are read
      {"good", 2, FALSE, ERROR_BAD_LENGTH}, {"good", 4, FALSE, ERROR_BAD_LENGTH},  // length differs
      {"sum", 3, FALSE, ERROR_INVALID_DATA},  {"hex", 3, FALSE, ERROR_INVALID_DATA},
      {"missing", 3, FALSE, ERROR_FILE_NOT_FOUND},
  };
  for (const Case& c : cases) {
    // The pattern 0x55 occurs in none of the stored values, so a refusal that had already decoded
    // the first byte, 0x01, would be noticed.
    BYTE out[4] = {0x55, 0x55, 0x55, 0x55};
    SetLastError(0);
    EXPECT_EQ(GetPrivateProfileStructA("S", c.key, out, c.size, file.c_str()), c.ok) << c.key << " " << c.size;
    EXPECT_EQ(GetLastError(), c.error) << c.key << " " << c.size;
    if (c.ok)
      EXPECT_EQ(std::vector<BYTE>(out, out + 3), (std::vector<BYTE>{0x01, 0xAB, 0xFF}));
    else
      EXPECT_EQ(out[0], 0x55) << "a refused value leaves the buffer alone";
  }
}

}  // namespace

TEST(ProfileWrite, DeletingASectionTakesEveryCopyOfIt) {
  TempDir dir;
  std::string file = dir / "dup.ini";
  // The two [S] sections are separated by [T], so a deletion that stopped at the end of the first
  // copy would leave b=2 readable. The lookup of "b" below must fall back to "none", four
  // characters long.
  WriteBytes(file, "[S]\na=1\n[T]\nt=1\n[S]\nb=2\n");
  EXPECT_TRUE(WritePrivateProfileStringA("s", nullptr, nullptr, file.c_str()));
  char value[8];
  EXPECT_EQ(GetPrivateProfileStringA("S", "b", "none", value, sizeof value, file.c_str()), 4u);
  EXPECT_STREQ(value, "none");
  EXPECT_EQ(ReadBytes(file), "[T]\r\nt=1\r\n");
}

TEST(ProfileWrite, GbkNamesFoldOnlyTheirAsciiLetters) {
  TempDir dir;
  std::string file = dir / "gbk.ini";
  // Two characters whose second bytes differ only as 'A' and 'a' are two keys.
  EXPECT_TRUE(WritePrivateProfileStringA("S", "\x81\x41", "upper", file.c_str()));
  // 0x81 is a GBK lead byte, so the 0x41 or 0x61 after it belongs to the same character and is no
  // letter. Folding byte by byte would make this write replace "upper" instead of adding a second
  // key. The section name is plain ASCII and still matches as "s" below.
  EXPECT_TRUE(WritePrivateProfileStringA("S", "\x81\x61", "lower", file.c_str()));
  char value[8];
  GetPrivateProfileStringA("s", "\x81\x41", "", value, sizeof value, file.c_str());
  EXPECT_STREQ(value, "upper");
  GetPrivateProfileStringA("s", "\x81\x61", "", value, sizeof value, file.c_str());
  EXPECT_STREQ(value, "lower");
}

namespace {

// "\xB5\x5D" is one GBK character whose second byte is ']'.
const std::string kGbkName = "\xB5\x5D\xC3\xFB";

// The rows with kGbkName hold the byte 0x5D inside the name. A byte-wise search for ']' would end
// the name after 0xB5 and the section would not be found, so the scan has to step over whole
// characters. The default "d" doubles as the expected answer where a line is no key.
TEST(ProfileLines, ReferenceRows) {
  struct Case {
    const char* label;
    std::string file;
    const char* section;
    const char* key;
    std::string want;
  } cases[] = {
      {"lines ended by a bare CR", "[S]\ra=1\rb=2\r", "S", "b", "2"},
      {"CR, LF and CR LF mixed", "[S]\r\na=1\rb=2\nc=3", "S", "c", "3"},
      {"a line with an empty key name", "[S]\n=empty\n", "S", "", "empty"},
      {"a line without '=' is no key", "[S]\nnovalue\n", "S", "novalue", "d"},
      {"a GBK section name holding 0x5D", "[" + kGbkName + "]\nk=v\n", kGbkName.c_str(), "k", "v"},
      {"text after the closing bracket", "[" + kGbkName + "] ; who\nk=w\n", kGbkName.c_str(), "k", "w"},
  };
  TempDir dir;
  std::string file = dir / "ref.ini";
  for (const Case& c : cases) {
    WriteBytes(file, c.file);
    char out[32];
    GetPrivateProfileStringA(c.section, c.key, "d", out, sizeof out, file.c_str());
    EXPECT_EQ(std::string(out), c.want) << c.label;
  }
}

// A value cut by the buffer keeps whole characters only, as the code page conversion does.
TEST(ProfileLines, AValueThatDoesNotFitIsCutAtAWholeCharacter) {
  // The value is five bytes: 'a' and two characters of two bytes each. Size 3 has room for two
  // bytes of text, but the second would be a lone 0xD5, so only "a" is returned and the result is
  // 1. Size 5 likewise drops 0xC8 and answers 3. A result below size-1 can therefore still mean a
  // cut value.
  TempDir dir;
  std::string file = dir / "cut.ini";
  WriteBytes(file, "[S]\nname=a\xD5\xC5\xC8\xFD\n");  // a张三
  const struct {
    DWORD size;
    std::string want;
  } cases[] = {{2, "a"}, {3, "a"}, {4, "a\xD5\xC5"}, {5, "a\xD5\xC5"}, {6, "a\xD5\xC5\xC8\xFD"}};
  for (const auto& c : cases) {
    char out[8];
    memset(out, 'x', sizeof out);
    EXPECT_EQ(GetPrivateProfileStringA("S", "name", "", out, c.size, file.c_str()), c.want.size()) << c.size;
    EXPECT_EQ(std::string(out), c.want) << c.size;
  }
}

TEST(ProfileLines, ReferenceListRows) {
  struct Case {
    const char* label;
    std::string file;
    const char* section;  // null: the section names
    // Built with an explicit length, because a plain C string would stop at the first embedded
    // zero and lose the rest of the list.
    std::string want;     // with both zeros
  } cases[] = {
      {"keys of a CR-only file", "[S]\ra=1\rb=2\r", "S", std::string("a\0b\0\0", 5)},
      {"no phantom key from a trailing zero byte", std::string("[S]\na=1\n\0", 9), "S", std::string("a\0\0", 3)},
      {"an empty key name is not listed", "[S]\n=x\nb=1\n", "S", std::string("b\0\0", 3)},
      {"GBK section names whole", "[" + kGbkName + "]\n[T]\n", nullptr, kGbkName + std::string("\0T\0\0", 4)},
  };
  TempDir dir;
  std::string file = dir / "ref.ini";
  for (const Case& c : cases) {
    WriteBytes(file, c.file);
    char out[32];
    DWORD n = GetPrivateProfileStringA(c.section, nullptr, "d", out, sizeof out, file.c_str());
    EXPECT_EQ(std::string(out, n + 1), c.want) << c.label;
  }
}

TEST(ProfileWrite, GbkSectionIsFoundAgainAndNotDuplicated) {
  TempDir dir;
  std::string file = dir / "GameSetting.ini";
  // The second write has to recognise the header made by the first. If the name were read back
  // only up to its 0x5D byte, no section would match and a second one would be appended.
  WriteBytes(file, "[A]\r\nx=1\r\n");
  EXPECT_TRUE(WritePrivateProfileStringA(kGbkName.c_str(), "k", "1", file.c_str()));
  EXPECT_TRUE(WritePrivateProfileStringA(kGbkName.c_str(), "k", "2", file.c_str()));
  EXPECT_EQ(ReadBytes(file), "[A]\r\nx=1\r\n[" + kGbkName + "]\r\nk=2\r\n")
      << "one section, replaced in place, and no blank line put before it";
}

// A name cut to a byte count may end in the first byte of a character: its section is
// found again by the lookup that wrote it, once, and the file holds the bytes written.
TEST(ProfileWrite, ANameEndingInALoneLeadByteReadsBackAsWritten) {
  // In the file such a name stands directly before ']', and 0x5D is a valid second byte in GBK.
  // Pairing 0x81 with it would swallow the bracket and lose the section. 0x80 and 0xFF lie outside
  // the lead byte range 0x81 to 0xFE and serve as the neighbouring cases; the last name puts a
  // lone lead byte after whole characters.
  const std::string names[] = {"N\x80", "N\x81", "N\xB0", "N\xFE", "N\xFF", "\xC3", kGbkName + "\xC3"};
  for (const std::string& name : names) {
    SCOPED_TRACE(testing::PrintToString(name));
    TempDir dir;
    std::string file = dir / "GameSetting.ini";
    // The key ends in the same byte, so the '=' after it is put to the test just as the ']' is.
    const std::string key = "k" + name;
    EXPECT_TRUE(WritePrivateProfileStringA(name.c_str(), key.c_str(), "1", file.c_str()));
    EXPECT_TRUE(WritePrivateProfileStringA(name.c_str(), key.c_str(), "2", file.c_str()));
    EXPECT_EQ(ReadBytes(file), "[" + name + "]\r\n" + key + "=2\r\n");
    char out[32];
    GetPrivateProfileStringA(name.c_str(), key.c_str(), "d", out, sizeof out, file.c_str());
    EXPECT_EQ(std::string(out), "2");
    EXPECT_EQ(GetPrivateProfileIntA(name.c_str(), key.c_str(), 7, file.c_str()), 2u);
    DWORD n = GetPrivateProfileSectionNamesA(out, sizeof out, file.c_str());
    EXPECT_EQ(std::string(out, n + 1), name + std::string(2, '\0'));
    n = GetPrivateProfileStringA(name.c_str(), nullptr, "", out, sizeof out, file.c_str());
    EXPECT_EQ(std::string(out, n + 1), key + std::string(2, '\0'));
    EXPECT_TRUE(WritePrivateProfileStringA(name.c_str(), nullptr, nullptr, file.c_str()));
    EXPECT_EQ(ReadBytes(file), "") << "the section is found to be deleted";
  }
}

TEST(ProfileWrite, FailuresSetTheLastError) {
  TempDir dir;
  // Cleared before each failing call, so that the code read afterwards comes from that call and
  // not from the one before.
  SetLastError(0);
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", (dir / "no/such/dir.ini").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  SetLastError(0);
  EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "k", "v", (dir / "a.ini").c_str()));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND) << "no section";
  SetLastError(0);
  EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", ""));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED) << "an empty file name";
  EXPECT_TRUE(WritePrivateProfileStringA(nullptr, nullptr, nullptr, (dir / "a.ini").c_str())) << "a flush";
}

TEST(ProfileStruct, MissingFileAndOversizedStructs) {
  TempDir dir;
  std::string file = dir / "helper.ini";
  BYTE out[4];
  SetLastError(0);
  // A missing file answers ERROR_BAD_LENGTH, whereas a missing key in an existing file answers
  // ERROR_FILE_NOT_FOUND, as RefusesDamagedValues shows. Callers cannot treat the two as one code.
  EXPECT_FALSE(GetPrivateProfileStructA("S", "k", out, sizeof out, file.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_BAD_LENGTH) << "a missing file";

  // The hex text of a struct this long would have a length of 0 in 32 bits.
  WriteBytes(file, "[S]\nempty=\n");
  // Two digits a byte plus two for the checksum give 2 * 0x7FFFFFFF + 2 = 2^32, which is 0 in 32
  // bits and would match the empty value's length. The size has to be refused before any data is
  // touched, since out holds only 4 bytes.
  const UINT huge = 0x7FFFFFFF;
  SetLastError(0);
  EXPECT_FALSE(GetPrivateProfileStructA("S", "empty", out, huge, file.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  SetLastError(0);
  EXPECT_FALSE(WritePrivateProfileStructA("S", "k", out, huge, file.c_str()));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // The line ends are still bare LF, which shows that the refused write did not rewrite the file.
  EXPECT_EQ(ReadBytes(file), "[S]\nempty=\n");
}

TEST(ProfileSection, ListsKeyLinesAndSectionNames) {
  TempDir dir;
  std::string file = dir / "s.ini";
  WriteBytes(file, "[A]\n x = 1 \n; note\nnovalue\ny=\"q\"\n[B]\n[C]\nz=3\n");
  char out[64];
  // Unlike the key list of GetPrivateProfileStringA, this one keeps "novalue" and the quotes. The
  // entries take 4, 8 and 6 bytes with their zeros, which gives 18.
  DWORD n = GetPrivateProfileSectionA("a", out, sizeof out, file.c_str());
  EXPECT_EQ(std::string(out, n + 1), std::string("x=1\0novalue\0y=\"q\"\0\0", 19))
      << "names and values trimmed, quotes kept, a line without '=' as it stands, no comment";
  EXPECT_EQ(n, 18u);

  n = GetPrivateProfileSectionA("B", out, sizeof out, file.c_str());
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(std::string(out, 2), std::string("\0\0", 2));

  n = GetPrivateProfileSectionNamesA(out, sizeof out, file.c_str());
  EXPECT_EQ(std::string(out, n + 1), std::string("A\0B\0C\0\0", 7));

  memset(out, 'x', sizeof out);
  // "x=1" and its zero fill the four bytes left beside the two closing zeros, so here the cut
  // happens to fall between entries.
  n = GetPrivateProfileSectionA("A", out, 6, file.c_str());
  EXPECT_EQ(n, 4u) << "a list that does not fit answers size-2";
  EXPECT_EQ(std::string(out, 6), std::string("x=1\0\0\0", 6));
  n = GetPrivateProfileSectionNamesA(out, 4, file.c_str());
  EXPECT_EQ(n, 2u);
  EXPECT_EQ(std::string(out, 4), std::string("A\0\0\0", 4));
  // Names that fill the buffer exactly are cut as names that do not fit.
  memset(out, 'x', sizeof out);
  // The whole list is 7 bytes and all of it arrives, yet the answer is 5, the size-2 of a cut
  // list. Only with a spare byte, at size 8, does the count become the true 6.
  n = GetPrivateProfileSectionNamesA(out, 7, file.c_str());
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(std::string(out, 7), std::string("A\0B\0C\0\0", 7));
  n = GetPrivateProfileSectionNamesA(out, 8, file.c_str());
  EXPECT_EQ(n, 6u);

  memset(out, 'x', sizeof out);
  n = GetPrivateProfileSectionNamesA(out, sizeof out, (dir / "none.ini").c_str());
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(std::string(out, 2), std::string("\0x", 2)) << "a missing file gives one zero";

  // A zero byte that ends the file ends its last line.
  WriteBytes(file, std::string("[section1]\r\nk=1\r\n[section3]\r\n=val5\r\n\0", 37));
  memset(out, 'x', sizeof out);
  n = GetPrivateProfileSectionA("section3", out, sizeof out, file.c_str());
  EXPECT_EQ(n, 6u);
  EXPECT_EQ(std::string(out, 7), std::string("=val5\0\0", 7));
}

// The last errors the section functions leave, as Windows leaves them.
TEST(ProfileSection, ReferenceErrorRows) {
  TempDir dir;
  std::string file = dir / "s.ini", none = dir / "none.ini";
  WriteBytes(file, "[A]\nx=1\n");
  char out[16];
  struct Case {
    const char* label;
    // Held as a function so that the call runs inside the loop, after the last error has been set,
    // and not while the table is built.
    std::function<DWORD()> call;
    DWORD result;
    DWORD error;
  } cases[] = {
      {"section listed", [&] { return GetPrivateProfileSectionA("A", out, sizeof out, file.c_str()); }, 4, 0},
      {"section absent", [&] { return GetPrivateProfileSectionA("Q", out, sizeof out, file.c_str()); }, 0, 0},
      {"section of a missing file", [&] { return GetPrivateProfileSectionA("A", out, sizeof out, none.c_str()); }, 0,
       ERROR_FILE_NOT_FOUND},
      {"section of the system profile, which is missing",
       [&] { return GetPrivateProfileSectionA("section1", out, sizeof out, nullptr); }, 0, ERROR_FILE_NOT_FOUND},
      {"no section name", [&] { return GetPrivateProfileSectionA(nullptr, out, sizeof out, file.c_str()); }, 0,
       ERROR_INVALID_PARAMETER},
      {"no buffer", [&] { return GetPrivateProfileSectionA("A", nullptr, 16, file.c_str()); }, 0,
       ERROR_INVALID_PARAMETER},
      {"names listed", [&] { return GetPrivateProfileSectionNamesA(out, sizeof out, file.c_str()); }, 2, 0},
      {"names of a missing file", [&] { return GetPrivateProfileSectionNamesA(out, sizeof out, none.c_str()); }, 0,
       ERROR_FILE_NOT_FOUND},
      {"names without a buffer", [&] { return GetPrivateProfileSectionNamesA(nullptr, 16, file.c_str()); }, 0,
       ERROR_INVALID_PARAMETER},
      {"names into no room", [&] { return GetPrivateProfileSectionNamesA(out, 0, file.c_str()); }, 0,
       ERROR_INVALID_PARAMETER},
  };
  for (const Case& c : cases) {
    // A value that no row expects: the rows with error 0 pass only if the call itself clears the
    // last error. That matters because an absent section and a failure both answer 0 and differ
    // only in this code.
    SetLastError(12345);
    EXPECT_EQ(c.call(), c.result) << c.label;
    EXPECT_EQ(GetLastError(), c.error) << c.label;
  }
}

}  // namespace
