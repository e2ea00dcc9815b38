// The customer-service dialog launcher: its parameter file, the scrambled extra text,
// the single running program and the file emptied five seconds on.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "hud/GmDialogLauncher.h"
#include "platform/win32/Win32Host.h"
#include "tests/hud/HudTestSupport.h"

namespace {

// Hex digits as the codes, so that the extra text reads back plainly.
SGmScramble HexScramble(int r0, int r1, int r2, int r3) {
  SGmScramble s = {{r0, r1, r2, r3}, {}};
  // The high digit comes first, as in "4c" for byte 0x4C, so ExtInfoText can parse each pair as
  // one base 16 number.
  for (int b = 0; b < 256; ++b) {
    s.codes[b][0] = "0123456789abcdef"[b >> 4];
    s.codes[b][1] = "0123456789abcdef"[b & 15];
  }
  return s;
}

// The tail expected of an extra text when config.ini names no server, or holds an address such as
// "9".
const char* const kNoServer = "ISP=&服务器组=No Server IP&";

class GmDialogLauncherTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    SetGmScramble(&m_scramble);
    // Into the shipped "Data" folder: a second "data" beside it would hide its files.
    std::filesystem::create_directories(WorkPath("Data/GM"));
    WriteWorkFile("Data/GM/DialogWindow.exe", "MZ");
    char dir[MAX_PATH] = {};
    GetCurrentDirectoryA(sizeof dir, dir);
    // The folder is created as "Data", but the launcher's own spelling is "data", and the "open"
    // record is compared with this path letter for letter.
    m_program = std::string(dir) + "\\data\\GM\\DialogWindow.exe";
  }
  void TearDown() override {
    // Every worker ends before the host goes.
    m_host->m_timers.Advance(5000);
    // The launcher was given the address of m_scramble, so it has to let go of it before the
    // fixture is destroyed.
    SetGmScramble(nullptr);
    HudTest::TearDown();
  }

  // Launches and lets the worker reach its wait before the file is emptied.
  void Launch(const GmDialogParams& params) {
    // The answer is 1 even when the program is missing or already running. What really happened
    // has to be read from the "open" and "topwindow" records and from the parameter file.
    ASSERT_EQ(StartGmDialog(params), 1);
    m_host->m_timers.Advance(0);
  }
  // A missing file also reads as an empty string. A test that must tell an emptied file from an
  // absent one asks ParamFileExists as well.
  std::string ParamFile() const {
    std::ifstream in(WorkPath("Data/GM/Param.ini"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool ParamFileExists() const { return std::filesystem::exists(WorkPath("Data/GM/Param.ini")); }
  std::string Value(const char* section, const char* key) const {
    // The longest extra text tested here is 1022 bytes, which is 2044 characters once coded, so it
    // fits with room to spare. A missing key reads as "(none)", which differs from a key with an
    // empty value.
    char out[4096] = {};
    GetPrivateProfileStringA(section, key, "(none)", out, sizeof out, WorkPath("Data/GM/Param.ini").c_str());
    return out;
  }
  // The extra text as the dialog program reads it back: the codes, then each byte
  // rotated right again.
  std::string ExtInfoText() const {
    std::string encoded = Value("ExtInfo", "ExtInfo");
    std::string text;
    // Two characters make one byte, and the byte's position modulo 4 picks its rotation. With
    // rotations 1, 2, 3, 4, the pair "4c" at position 0 is turned right by 1 to 0x26, "&", and
    // "85" at position 1 is turned right by 2 to 0x61, "a". A rotation of 0 leaves the byte as it
    // is, since the copy shifted left by 8 is masked off.
    for (size_t i = 0; i + 1 < encoded.size(); i += 2) {
      unsigned b = unsigned(std::stoul(encoded.substr(i, 2), nullptr, 16));
      int r = m_scramble.rotations[(i / 2) % 4];
      text += char(((b >> r) | (b << (8 - r))) & 0xFF);
    }
    return text;
  }
  void SetServer(const char* address) {
    WritePrivateProfileStringA("Option", "server", address, WorkPath("config.ini").c_str());
  }

  // With all rotations 0 the coded text is simply the hex of its bytes. A test that is about the
  // rotation puts in other values.
  SGmScramble m_scramble = HexScramble(0, 0, 0, 0);
  std::string m_program;
};

TEST_F(GmDialogLauncherTest, WithoutParametersTheFileHoldsTheDefaults) {
  Launch({});
  // The whole file is compared, so the order of the sections and keys and the line ends count too.
  // The coded value is taken from the file itself, and its meaning is checked by the next
  // expectation.
  EXPECT_EQ(ParamFile(),
            "[Logon Option]\r\nim800=800000000\r\nAID=gm.example.com\r\nprilang=zh-cn\r\nWizard=0\r\nProfile=1\r\n"
            "[ExtInfo]\r\nExtInfo=" +
                Value("ExtInfo", "ExtInfo") + "\r\n");
  EXPECT_EQ(ExtInfoText(), std::string("&登陆点=游戏内&") + kNoServer) << "config.ini has no server";
  EXPECT_EQ(Records("open"), std::vector<std::string>{m_program});
}

TEST_F(GmDialogLauncherTest, ParametersReplaceTheirOwnKeysAndTheRestGoesToTheExtraText) {
  // A contact setting is present so that im800=99 below is seen to win over the setting and not
  // merely over the built-in default.
  WritePrivateProfileStringA("Option", "GmContact", "12345", WorkPath("config.ini").c_str());
  Launch({{"AID", "a1"}, {"Profile", "0"}, {"Wizard", "1"}, {"name", "张三"}, {"Wizard", "2"}, {"prilang", "en"},
          {"im800", "99"}});
  EXPECT_EQ(Value("Logon Option", "im800"), "99");
  EXPECT_EQ(Value("Logon Option", "AID"), "a1");
  EXPECT_EQ(Value("Logon Option", "prilang"), "en");
  EXPECT_EQ(Value("Logon Option", "Wizard"), "2") << "the later of two values stays";
  EXPECT_EQ(Value("Logon Option", "Profile"), "1") << "Profile has no place for a parameter";
  // Parameters without a key of their own are kept in the order given, ahead of the fixed login
  // place and the server part. Profile ends up here while its key in the file keeps the default 1.
  EXPECT_EQ(ExtInfoText(), std::string("&Profile=0&name=张三&登陆点=游戏内&") + kNoServer);
}

TEST_F(GmDialogLauncherTest, TheContactDefaultIsASetting) {
  WritePrivateProfileStringA("Option", "GmContact", "12345", WorkPath("config.ini").c_str());
  WritePrivateProfileStringA("Option", "GmAddress", "help.example.org", WorkPath("config.ini").c_str());
  Launch({});
  EXPECT_EQ(Value("Logon Option", "im800"), "12345");
  EXPECT_EQ(Value("Logon Option", "AID"), "help.example.org");
}

TEST_F(GmDialogLauncherTest, TheServerPartNamesTheGroupAndServerOfTheAddress) {
  struct Row {
    const char* address;
    const char* part;
  } rows[] = {
      {"10.0.2.21:7000", "ISP=网通一区&服务器组=朱雀&"},
      {"10.9.9.9:7000", "ISP=&服务器组=&"},  // not in the list
      {"9", kNoServer},
  };
  for (const Row& row : rows) {
    SetServer(row.address);
    Launch({});
    EXPECT_EQ(ExtInfoText(), std::string("&登陆点=游戏内&") + row.part) << row.address;
    // The row's worker has to empty the file and end, and the process has to go, before the next
    // row. Otherwise the next launch would find the program running and write no parameters.
    m_host->m_timers.Advance(5000);
    Win32_ClearProcesses();  // the program "ended"
  }
}

TEST_F(GmDialogLauncherTest, EachByteIsRotatedLeftByItsPositionClassThenCoded) {
  // Assigning the member is enough, because SetUp handed over its address and the launcher reads
  // the table through it.
  m_scramble = HexScramble(1, 2, 3, 4);
  Launch({{"a", "1"}});
  // "&a=1" rotated by 1, 2, 3, 4, then "&" by 1 again.
  EXPECT_EQ(Value("ExtInfo", "ExtInfo").substr(0, 10), "4c85e9134c");
  EXPECT_EQ(ExtInfoText(), std::string("&a=1&登陆点=游戏内&") + kNoServer);
}

TEST_F(GmDialogLauncherTest, ALongExtraTextIsCutBeforeACharacterThatDoesNotFit) {
  std::string value;
  // 600 characters of two bytes each make 1200 bytes, well past the limit.
  for (int i = 0; i < 600; ++i) value += "中";
  Launch({{"kk", value}});
  // "&kk=" and 509 characters are 1022 bytes: the 510th would end past 1023.
  std::string text = ExtInfoText();
  EXPECT_EQ(text.size(), 1022u);
  // Nothing follows the cut: the login place and the server part, which other texts end with, are
  // lost as well.
  EXPECT_EQ(text, "&kk=" + value.substr(0, 1018));
}

TEST_F(GmDialogLauncherTest, TheFileIsEmptiedFiveSecondsAfterTheStart) {
  Launch({});
  m_host->m_timers.Advance(4999);
  EXPECT_FALSE(ParamFile().empty());
  m_host->m_timers.Advance(1);
  // The file is emptied and not deleted. This has to be asked separately, as ParamFile gives "" in
  // both cases.
  EXPECT_TRUE(ParamFileExists());
  EXPECT_EQ(ParamFile(), "");
}

TEST_F(GmDialogLauncherTest, ARunningProgramIsBroughtToTheFrontAndNotStartedAgain) {
  struct Row {
    const char* name;
    std::vector<const char*> setup;  // `set` lines: key, then value
    std::vector<std::string> windows;  // the topwindow records
    bool started;
  } rows[] = {
      {"minimised dialog",
       {"process", "DialogWindow.exe", "topwindow", "DialogWindow.exe \"Dialogwindow\" iconic=1"},
       {"show 9 Dialogwindow", "foreground Dialogwindow"},
       false},
      {"wizard, not minimised", {"process", "DialogWindow.exe", "topwindow", "DialogWindow.exe Wizard"},
       {"foreground Wizard"}, false},
      {"login dialog", {"process", "DialogWindow.exe", "topwindow", "DialogWindow.exe 登陆对话框"},
       {"foreground 登陆对话框"}, false},
      {"another title", {"process", "DialogWindow.exe", "topwindow", "DialogWindow.exe Other"}, {}, false},
      {"the title on another program's window",
       {"process", "notepad.exe", "topwindow", "notepad.exe Dialogwindow", "process", "DialogWindow.exe"},
       {}, false},
      // The first 15 characters of the name are compared, with their case.
      {"the first 15 characters alike", {"process", "DialogWindow.ex2"}, {}, false},
      {"another case", {"process", "dialogwindow.exe"}, {}, true},
      {"14 characters alike", {"process", "DialogWindow.e"}, {}, true},
  };
  // The compared part is "DialogWindow.ex", 15 characters. A name ending in ".ex2" therefore
  // counts as running, while "DialogWindow.e" is one short and the program is started.
  for (const Row& row : rows) {
    for (size_t i = 0; i + 1 < row.setup.size(); i += 2) {
      std::string error;
      ASSERT_TRUE(m_host->SetState(row.setup[i], row.setup[i + 1], &error)) << error;
    }
    // Cleared after the setup, so that the records below come from the launch alone.
    m_host->m_trace.Clear();
    Launch({});
    EXPECT_EQ(Records("topwindow"), row.windows) << row.name;
    EXPECT_EQ(Records("open").size(), row.started ? 1u : 0u) << row.name;
    EXPECT_EQ(ParamFileExists(), row.started) << row.name << ": no parameters for a program that runs";
    m_host->m_timers.Advance(5000);
    Win32_ClearProcesses();
    // Removed only after the five seconds, when the worker of a started row is done with the file.
    // A file left over would make the next row look as if it had written parameters.
    std::filesystem::remove(WorkPath("Data/GM/Param.ini"));
  }
}

TEST_F(GmDialogLauncherTest, OnlyTwoHundredAndOneProcessesAfterTheFirstAreLookedAt) {
  // The program's place in the list, counting after the system's own first entry.
  for (int before : {199, 200, 201}) {
    for (int i = 0; i < before; ++i) Win32_AddProcess(("svc" + std::to_string(i) + ".exe").c_str());
    // The window is not minimised, so bringing it to the front leaves one record, without the
    // "show" record a minimised one adds.
    Win32_AddTopWindow(Win32_AddProcess("DialogWindow.exe"), "Dialogwindow", FALSE);
    m_host->m_trace.Clear();
    Launch({});
    // With 200 others before it the program is number 201 and is still found. With 201 it is
    // number 202, goes unseen and is started a second time.
    bool seen = before + 1 <= 201;
    EXPECT_EQ(Records("topwindow").size(), seen ? 1u : 0u) << before;
    EXPECT_EQ(Records("open").size(), seen ? 0u : 1u) << before;
    m_host->m_timers.Advance(5000);
    Win32_ClearProcesses();
  }
}

TEST_F(GmDialogLauncherTest, ASecondLaunchFindsTheProgramTheFirstStarted) {
  Launch({{"n", "1"}});
  // No process is set up by hand here: the first start itself puts the program in the process
  // list. The second launch must leave the file alone, so the text still says n=1.
  Launch({{"n", "2"}});
  EXPECT_EQ(Records("open").size(), 1u);
  EXPECT_EQ(ExtInfoText(), std::string("&n=1&登陆点=游戏内&") + kNoServer);
}

TEST_F(GmDialogLauncherTest, NothingHappensWithoutTheProgram) {
  RemoveWorkFile("Data/GM/DialogWindow.exe");
  Launch({{"n", "1"}});
  EXPECT_FALSE(ParamFileExists());
  EXPECT_TRUE(Records("open").empty());
}

TEST_F(GmDialogLauncherTest, AReadOnlyParameterFileIsMadeWritable) {
  // The file has to exist beforehand to carry the read-only permissions set next.
  WriteWorkFile("Data/GM/Param.ini", "");
  std::filesystem::permissions(WorkPath("Data/GM/Param.ini"), std::filesystem::perms::owner_read |
                                                                   std::filesystem::perms::group_read);
  Launch({});
  auto perms = std::filesystem::status(WorkPath("Data/GM/Param.ini")).permissions();
  EXPECT_NE(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
  // The write bit alone would not show that it was set in time. A value read back proves that the
  // parameters were written too.
  EXPECT_EQ(Value("Logon Option", "Profile"), "1");
}

}  // namespace
