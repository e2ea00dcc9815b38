/*
 * Checks where CUserSetting keeps each kind of value and what it answers when one is missing or
 * damaged. Global values go to one section of an INI file and per-character values to a section
 * named after the character, while switches read with a last argument of 1 and the arrays stay in
 * memory. A test writes through the store, then looks at the file's text or asks a fresh store, so
 * that a value merely remembered does not pass for a saved one. The per-character calls take a
 * name, or null for the one given to SetActorName. The last tests feed in privilege notices and
 * watch the events, the array and the recovery manager they reach.
 */
#include "hud/UserSetting.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/HostPtr.h"
#include "helper/AutoRecoverMgr.h"
#include "tests/support/HostPartFixture.h"
#include "tests/support/ProfileText.h"

namespace {

constexpr char kFile[] = "Data\\Scp\\GameSetting.ini";

class UserSettingTest : public HostPartTest {
 protected:
  std::string File() const { return ReadHostFile(kFile); }
  // Reads the file again at each call, so it sees what the store has written up to then.
  std::string Value(const char* section, const char* key) const { return ProfileValue(File(), section, key); }

  CUserSetting store;
};

// A fill of {-1, 0} is the empty slot; {5, 5} marks an output buffer, so that a load which leaves
// it alone can be told from one that clears it.
std::vector<SShortCutSlot> Slots(int count, SShortCutSlot fill) { return std::vector<SShortCutSlot>(count, fill); }

bool SameSlots(const std::vector<SShortCutSlot>& a, const std::vector<SShortCutSlot>& b) {
  // The sizes are compared first, because this form of std::equal would read past the end of a
  // shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const SShortCutSlot& x, const SShortCutSlot& y) {
           return x.type == y.type && x.id == y.id;
         });
}

// ---- global values -----------------------------------------------------------------------

TEST_F(UserSettingTest, GlobalIntGoesToTheGlobalSectionOfTheClientDirectorysFile) {
  EXPECT_EQ(store.GetInt("SoundVol", 100, 0), 100) << "absent key gives the default";
  EXPECT_EQ(store.SetInt("SoundVol", 35, 0), 1);
  EXPECT_EQ(Value("brelvan2", "SoundVol"), "35");
  EXPECT_EQ(store.GetInt("SoundVol", 100, 0), 35);
  EXPECT_EQ(store.SetInt("MusicVol", -4, 0), 1);
  EXPECT_EQ(CUserSetting().GetInt("MusicVol", 100, 0), -4) << "a second store reads the same file";
}

TEST_F(UserSettingTest, CachedSwitchesNeverReachTheFile) {
  const int fromCache = 1;
  EXPECT_EQ(store.GetInt("DispHP", 1, fromCache), 1);
  EXPECT_EQ(store.SetInt("DispHP", 0, fromCache), 1);
  EXPECT_EQ(store.GetInt("DispHP", 1, fromCache), 0);
  // The default 7 differs from both values the cache has held, so getting it back shows that the
  // file was asked and had no such key.
  EXPECT_EQ(store.GetInt("DispHP", 7, 0), 7) << "the file's global section has no DispHP";
  EXPECT_EQ(File().find("DispHP"), std::string::npos);
}

TEST_F(UserSettingTest, GlobalStringRoundTripAndItsLimit) {
  EXPECT_STREQ(store.GetGlobalString("USERNAME", ""), "");
  EXPECT_STREQ(store.GetGlobalString("USERNAME", "guest"), "guest");
  EXPECT_EQ(store.SetGlobalString("USERNAME", "玩家abc"), 1);
  EXPECT_EQ(Value("brelvan2", "USERNAME"), "玩家abc");
  EXPECT_STREQ(store.GetGlobalString("USERNAME", ""), "玩家abc");

  std::string longName(300, 'n');
  store.SetGlobalString("USERNAME", longName.c_str());
  // The name is made of one-byte letters, so the limit of 254 counts bytes and characters alike.
  EXPECT_EQ(std::string(store.GetGlobalString("USERNAME", "")), longName.substr(0, 254));
}

TEST_F(UserSettingTest, LoadGlobalDefaultsWithoutAFile) {
  store.LoadGlobal();
  EXPECT_TRUE(store.IsGlobalLoaded());
  EXPECT_EQ(store.GetSaveAccount(), 0);
  EXPECT_EQ(store.GetFullScreen(), 1);
  EXPECT_EQ(store.GetUsingPassport(), 0);
  EXPECT_FALSE(HostFileExists(kFile)) << "loading writes nothing";
}

TEST_F(UserSettingTest, SaveGlobalFilesTheHostsDisplayModeForTheNextStart) {
  store.LoadGlobal();
  store.SetSaveAccount(1);
  store.SetUsingPassport(1);
  // Set after LoadGlobal, which gave full screen as 1: the 0 in the file can then come only from
  // asking the host during SaveGlobal.
  m_host->m_options.m_values[1016] = 0;  // the player switched to a window meanwhile
  store.SaveGlobal();

  // A single read, made by the save: loading does not ask for the display mode.
  EXPECT_EQ(Records("option"), std::vector<std::string>{"read 1016"});
  EXPECT_EQ(Value("brelvan2", "saveaccount"), "1");
  EXPECT_EQ(Value("brelvan2", "fullscreen"), "0");
  EXPECT_EQ(Value("brelvan2", "usingpassport"), "1");

  CUserSetting next;
  next.LoadGlobal();
  EXPECT_EQ(next.GetSaveAccount(), 1);
  EXPECT_EQ(next.GetFullScreen(), 0);
  EXPECT_EQ(next.GetUsingPassport(), 1);
}

TEST_F(UserSettingTest, SaveGlobalWithoutOptionServiceFilesTheStoredMode) {
  // With no service to ask, SaveGlobal falls back on the mode LoadGlobal set, here the default 1.
  m_host->m_pOptions = nullptr;
  store.LoadGlobal();
  store.SaveGlobal();
  EXPECT_EQ(Value("brelvan2", "fullscreen"), "1");
}

TEST_F(UserSettingTest, ReadOnlyFileIsMadeWritable) {
  WriteHostFile(kFile, "[brelvan2]\r\nSoundVol=20\r\n");
  std::string path = HostFile(kFile);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  // A mere read has to clear the attribute, before anything is written.
  EXPECT_EQ(store.GetInt("SoundVol", 100, 0), 20);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The mode is checked as well as the later write, because a write by root succeeds on a
  // read-only file too.
  EXPECT_EQ(st.st_mode & 0600, 0600u) << "the first use clears the read-only attribute";
  EXPECT_EQ(store.SetInt("SoundVol", 60, 0), 1);
  EXPECT_EQ(Value("brelvan2", "SoundVol"), "60");
}

// The client runs in its directory: the file is found there by its relative path,
// whatever the host says its directory is.
TEST_F(UserSettingTest, TheFileIsTheRelativePathInTheCurrentDirectory) {
  snprintf(m_host->m_szClientDir, sizeof m_host->m_szClientDir, "%s", "/no/such/client");
  EXPECT_EQ(store.SetInt("SoundVol", 35, 0), 1);
  EXPECT_EQ(Value("brelvan2", "SoundVol"), "35");
  // The checks up to the restoring line are EXPECTs, which go on after a failure, so the pointer
  // is put back in either case.
  g_pGameHost = nullptr;
  EXPECT_EQ(store.SetGlobalString("USERNAME", "x"), 1) << "nor does it need the host";
  EXPECT_STREQ(store.GetGlobalString("USERNAME", ""), "x");
  g_pGameHost = m_host.get();
}

// ---- per-character values ------------------------------------------------------------------

TEST_F(UserSettingTest, ActorIntsLiveInTheCharactersSection) {
  // The result 1 does not prove that anything was stored; a missing character or key gives it too.
  EXPECT_EQ(store.SetActorInt("HPMPType", 2, nullptr), 1) << "without a character: 1, and nothing written";
  EXPECT_EQ(store.SetActorInt(nullptr, 2, "Other1"), 1);
  EXPECT_FALSE(HostFileExists(kFile));
  store.SetActorName("Hero7");
  EXPECT_EQ(store.GetActorInt("HPMPPoint", 10000, nullptr), 10000);
  EXPECT_EQ(store.SetActorInt("HPMPType", 2, nullptr), 1);
  // A name passed in goes before the one from SetActorName.
  EXPECT_EQ(store.SetActorInt("HPMPPoint", 9999999, "Other1"), 1);
  EXPECT_EQ(Value("Hero7", "HPMPType"), "2");
  EXPECT_EQ(Value("Other1", "HPMPPoint"), "9999999");
  EXPECT_EQ(store.GetActorInt("HPMPType", 1, nullptr), 2);
  // Other1 has a section but no HPMPType, so the default comes back and not Hero7's 2.
  EXPECT_EQ(store.GetActorInt("HPMPType", 1, "Other1"), 1);
}

TEST_F(UserSettingTest, BracketsInTheCharacterKeyBecomeOpeningParentheses) {
  // A closing bracket would end the section header early, so both kinds are replaced: A[B] becomes
  // A(B(. Names that differ only in these characters therefore share a section.
  store.SetActorName("A[B]");
  EXPECT_STREQ(store.GetActorName(), "A(B(");
  store.SaveShortCut(Slots(30, {-1, 0}).data(), nullptr);
  EXPECT_NE(File().find("[A(B(]"), std::string::npos);
}

// Only the first slot is a skill: its bytes, then 29 empty slots, then the byte sum
// modulo 256 (10 + 29 * 4 * 255 = 29590, 0x96).
TEST_F(UserSettingTest, SavedLayoutIsHexOfTheSlotsWithChecksum) {
  store.SetActorName("Hero7");
  std::vector<SShortCutSlot> slots = Slots(30, {-1, 0});
  slots[0] = {3, 7};
  EXPECT_EQ(store.SaveShortCut(slots.data(), nullptr), 1);

  // A slot is written as type and then id, four bytes each with the low byte first, so type 3
  // gives 03000000 and id 7 gives 07000000.
  std::string expected = "0300000007000000";
  for (int i = 0; i < 29; ++i) expected += "FFFFFFFF00000000";
  expected += "96";
  EXPECT_EQ(Value("Hero7", "shortcut"), expected);
  EXPECT_EQ(expected.size(), 482u) << "16 digits a slot and 2 of the checksum";

  std::vector<SShortCutSlot> out = Slots(30, {5, 5});
  // A new store has nothing in memory, so the slots must come from the file.
  EXPECT_EQ(CUserSetting().LoadShortCut(out.data(), "Hero7"), 1);
  EXPECT_TRUE(SameSlots(out, slots));
}

TEST_F(UserSettingTest, DamagedLayoutsLoadAsEmptySlots) {
  store.SetActorName("Hero7");
  std::vector<SShortCutSlot> saved = Slots(30, {1, 1234});
  store.SaveShortCut(saved.data(), nullptr);
  std::string good = Value("Hero7", "shortcut");
  std::string flipped = good;
  // Digit 5 is the low half of the first slot's third byte. The text stays valid hex of the right
  // length and its sum moves by one, so the checksum alone can tell.
  flipped[5] = flipped[5] == '0' ? '1' : '0';

  struct Case {
    const char* label;
    std::string value;
  } cases[] = {
      {"one digit changed", flipped},
      {"too short", good.substr(0, 178)},
      {"not hex", std::string(242, 'Z')},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    WriteHostFile(kFile, "[Hero7]\r\nshortcut=" + c.value + "\r\n");
    // The same message is expected for each case, so the earlier one must go first.
    m_host->m_trace.Clear();
    CUserSetting fresh;
    fresh.SetActorName("Hero7");
    std::vector<SShortCutSlot> out = Slots(30, {5, 5});
    // Damaged data still counts as a load: the result is 1 and the caller gets empty slots. The
    // result 0 is what a load without a character gives.
    EXPECT_EQ(fresh.LoadShortCut(out.data(), nullptr), 1) << c.label;
    EXPECT_TRUE(SameSlots(out, Slots(30, {-1, 0}))) << c.label;
    EXPECT_TRUE(Logged("LoadShortCut fail  2!")) << c.label;
  }
}

TEST_F(UserSettingTest, LayoutOperationsWithoutCharacterFailAndLeaveOutAlone) {
  // The three layouts share these signatures, so one table can run them. The calls take no length,
  // so the buffer must have the row's count of slots.
  typedef int (CUserSetting::*LoadFn)(SShortCutSlot*, const char*);
  typedef int (CUserSetting::*SaveFn)(const SShortCutSlot*, const char*);
  struct Case {
    LoadFn load;
    SaveFn save;
    int count;
    const char* loadText;
    const char* saveText;
  } cases[] = {
      {&CUserSetting::LoadShortCut, &CUserSetting::SaveShortCut, 30, "LoadShortCut fail!", "SaveShortCut fail!"},
      {&CUserSetting::LoadExtraShortCut, &CUserSetting::SaveExtraShortCut, 11, "LoadExtraShortCut fail!",
       "SaveExtraShortCut fail!"},
      {&CUserSetting::LoadEx2, &CUserSetting::SaveEx2, 11, "LoadEx2 fail!", "SaveEx2 fail!"},
  };
  for (const Case& c : cases) {
    std::vector<SShortCutSlot> out = Slots(c.count, {5, 5});
    EXPECT_EQ((store.*c.load)(out.data(), nullptr), 0) << c.loadText;
    // Unlike a damaged layout, a missing character leaves the caller's buffer as it was.
    EXPECT_TRUE(SameSlots(out, Slots(c.count, {5, 5}))) << c.loadText;
    EXPECT_TRUE(Logged(c.loadText));
    EXPECT_EQ((store.*c.save)(out.data(), nullptr), 0) << c.saveText;
    EXPECT_TRUE(Logged(c.saveText));
  }
  EXPECT_FALSE(HostFileExists(kFile));
}

TEST_F(UserSettingTest, WarSoulLayoutRoundTrip) {
  store.SetActorName("Hero7");
  std::vector<SShortCutSlot> slots = Slots(11, {-1, 0});
  // 16777217 is 2^24 + 1 and needs a fourth byte: the file keeps ids whole, where the server's
  // block has room for three bytes.
  slots[10] = {3, 16777217};
  EXPECT_EQ(store.SaveEx2(slots.data(), nullptr), 1);
  // 11 slots of 16 digits and 2 for the checksum.
  EXPECT_EQ(Value("Hero7", "ex2").size(), 178u);
  // This layout has a key of its own and must not land in that of the extra bar.
  EXPECT_TRUE(Value("Hero7", "eshortcut").empty());

  std::vector<SShortCutSlot> out = Slots(11, {0, 0});
  CUserSetting fresh;
  EXPECT_EQ(fresh.LoadEx2(out.data(), "Hero7"), 1);
  EXPECT_TRUE(SameSlots(out, slots));

  m_host->m_trace.Clear();
  // A character with no saved layout is handled like a damaged one: the result is 1, the slots are
  // emptied and the failure is logged.
  EXPECT_EQ(fresh.LoadEx2(out.data(), "Nobody"), 1);
  EXPECT_TRUE(SameSlots(out, Slots(11, {-1, 0})));
  EXPECT_TRUE(Logged("LoadEx2 fail  2!"));
}

// The first slot of the extra bar is handed out as type 49 unless the war soul is out;
// the store keeps what the file holds.
TEST_F(UserSettingTest, ExtraLayoutFirstSlotDependsOnTheWarSoul) {
  store.SetActorName("Hero7");
  std::vector<SShortCutSlot> slots = Slots(11, {2, 300});
  store.SaveExtraShortCut(slots.data(), nullptr);
  EXPECT_EQ(Value("Hero7", "eshortcut").size(), 178u);

  std::vector<SShortCutSlot> out = Slots(11, {0, 0});
  m_host->m_gameData.m_summonedSoul = 0;
  EXPECT_EQ(store.LoadExtraShortCut(out.data(), nullptr), 1);
  EXPECT_EQ(out[0].type, 49);
  // Only the type is replaced; the id from the file is handed out with it.
  EXPECT_EQ(out[0].id, 300);
  EXPECT_TRUE(SameSlots(std::vector<SShortCutSlot>(out.begin() + 1, out.end()), Slots(10, {2, 300})));

  m_host->m_gameData.m_summonedSoul = 1;
  // The same store gives type 2 again once the soul is out, so the 49 went into the caller's copy
  // and not into the stored slots.
  EXPECT_EQ(store.LoadExtraShortCut(out.data(), nullptr), 1);
  EXPECT_TRUE(SameSlots(out, slots));
}

TEST_F(UserSettingTest, FailedExtraLayoutKeepsTypesWhileTheWarSoulIsOut) {
  store.SetActorName("Hero7");
  std::vector<SShortCutSlot> slots = Slots(11, {3, 77});
  store.SaveExtraShortCut(slots.data(), nullptr);
  std::vector<SShortCutSlot> out = Slots(11, {0, 0});

  m_host->m_gameData.m_summonedSoul = 1;
  EXPECT_EQ(store.LoadExtraShortCut(out.data(), "Nobody"), 1);
  // The buffer held zeros before the call, so the 3 comes from the layout the store kept from the
  // save above.
  EXPECT_TRUE(SameSlots(out, Slots(11, {3, 0}))) << "types stay, ids are cleared";
  EXPECT_TRUE(Logged("LoadExtraShortCut fail  2!"));

  m_host->m_gameData.m_summonedSoul = 0;
  EXPECT_EQ(store.LoadExtraShortCut(out.data(), "Nobody"), 1);
  std::vector<SShortCutSlot> expected = Slots(11, {-1, 0});
  // Without the soul the types are cleared as well, and the first slot then gets its 49 on top of
  // that.
  expected[0].type = 49;
  EXPECT_TRUE(SameSlots(out, expected));
}

TEST_F(UserSettingTest, SectionBookkeepingChangesNothing) {
  // The answer is 1 even for a character that has no section, so it says nothing about whether a
  // layout exists.
  EXPECT_EQ(store.HasShortCut("NoSuchCharacter"), 1);
  EXPECT_EQ(store.CopyActorSetting("To", "From"), 1);
  store.RemoveActorSetting("Hero7");
  EXPECT_FALSE(HostFileExists(kFile));
}

// ---- arrays ----------------------------------------------------------------------------------

TEST_F(UserSettingTest, ArraysRoundTripInMemoryOnly) {
  int in[6] = {3, 1, 40, 40, 2, 10};
  EXPECT_EQ(store.SetArray("AutoRevive", in, 6), 6);
  int out[16] = {};
  EXPECT_EQ(store.GetArray("AutoRevive", out, 6), 6);
  EXPECT_TRUE(std::equal(in, in + 6, out));
  EXPECT_EQ(store.GetArray("PetAutoRevive", out, 2), 2);
  EXPECT_EQ(out[0], 0) << "the arrays start zeroed";

  int many[20];
  std::fill(many, many + 20, 9);
  // Twenty values are asked for and sixteen copied: index 15 is overwritten with 0, while index 16
  // keeps its 9. Callers have to go by the returned count.
  EXPECT_EQ(store.GetArray("SanhuangRight", many, 20), 16) << "at most 16 values";
  EXPECT_EQ(many[15], 0);
  EXPECT_EQ(many[16], 9);
  EXPECT_FALSE(HostFileExists(kFile));
}

TEST_F(UserSettingTest, UnknownArrayKeyIsRefused) {
  int out[4] = {5, 5, 5, 5};
  EXPECT_EQ(store.GetArray("HPMPPoint", out, 4), 0);
  EXPECT_EQ(out[0], 5);
  EXPECT_TRUE(Logged("暂时不支持 其它自动回复外的数组数据存储"));
  // Both calls log the same text, so the first one's must be gone before the second is checked.
  m_host->m_trace.Clear();
  EXPECT_EQ(store.SetArray("autorevive", out, 4), 0) << "names are case-sensitive";
  EXPECT_TRUE(Logged("暂时不支持 其它自动回复外的数组数据存储"));
}

// ---- privilege notices -----------------------------------------------------------------------

TEST_F(UserSettingTest, BattleMeritStatusTellsThePrivilegeWindow) {
  struct Case {
    std::vector<uint8_t> data;
    const char* event;
  } cases[] = {
      {{1, 0x10, 0x27, 0, 0}, "310:200 1 10000"},
      {{1, 0xFF, 0xFF, 0xFF, 0xFF}, "310:201 0 0"},  // a negative value counts as 0
      {{0, 5, 0, 0, 0}, "310:201 0 0"},
  };
  for (const Case& c : cases) {
    m_host->m_trace.Clear();
    EXPECT_EQ(store.UpdateVipZhanxunStatus(c.data.data(), int(c.data.size())), 1);
    EXPECT_EQ(Records("event"), std::vector<std::string>{c.event});
  }
}

TEST_F(UserSettingTest, ShortNoticesAreLoggedAndRefused) {
  uint8_t data[16] = {1, 2, 3, 4};
  // The array is longer than the notice needs, so the length passed in is what decides: 5 bytes
  // are needed here and 10 for the privilege data below.
  EXPECT_EQ(store.UpdateVipZhanxunStatus(data, 4), 0);
  EXPECT_TRUE(Logged("CUserSetting::UpdateVipZhanxunStatus 收到不完整消息,长度(4)"));
  EXPECT_TRUE(Records("event").empty());
  EXPECT_EQ(store.UpdateSanhuangRight(data, 9), 0);
  EXPECT_TRUE(Logged("CActorPartVip::OnAction 收到不完整消息,长度(9)"));
}

TEST_F(UserSettingTest, PrivilegeDataFillsSanhuangRight) {
  // Byte 3 ends up in out[3], byte 4 in out[0] and byte 5 in out[2]. The last four bytes, low byte
  // first, are 0x000F4240 = 1000000 and go to out[1].
  uint8_t data[10] = {9, 9, 9, 4, 3, 20, 0x40, 0x42, 0x0F, 0x00};
  EXPECT_EQ(store.UpdateSanhuangRight(data, 10), 1);
  int out[4] = {};
  store.GetArray("SanhuangRight", out, 4);
  EXPECT_EQ(out[0], 3);
  EXPECT_EQ(out[1], 1000000);
  EXPECT_EQ(out[2], 20);
  EXPECT_EQ(out[3], 4);

  data[4] = 255;  // no data
  // Changed from 4 as well, so that a notice wrongly stored would show in out[3].
  data[3] = 1;
  EXPECT_EQ(store.UpdateSanhuangRight(data, 10), 0);
  store.GetArray("SanhuangRight", out, 4);
  EXPECT_EQ(out[3], 4) << "unchanged";
}

TEST_F(UserSettingTest, PrivilegeDataReachesTheAutoRecoverManagerWithItsCountClamped) {
  // One manager serves the whole run and keeps its values between tests, so each row sends its own
  // notice before it reads them.
  CAutoRecoverMgr& recover = CAutoRecoverMgr::GetInstance();
  struct Case {
    uint8_t count;
    int percent;
  } cases[] = {{20, 20}, {0, 1}, {150, 99}};
  // The percentage is held within 1 to 99, so a count of 0 becomes 1 and 150 becomes 99.
  for (const Case& c : cases) {
    uint8_t data[10] = {0, 0, 0, 4, 3, c.count, 0x40, 0x42, 0x0F, 0x00};
    ASSERT_EQ(store.UpdateSanhuangRight(data, 10), 1);
    EXPECT_EQ(recover.GetRightOn(), 3);
    EXPECT_EQ(recover.GetRightItem(), 1000000u);
    EXPECT_EQ(recover.GetRightPercent(), c.percent) << "count " << int(c.count);
  }
}

// A plain TEST with no fixture: the instance has to be available without a host set up by this
// test.
TEST(UserSettingInstance, OneStoreForTheModule) {
  EXPECT_NE(CUserSetting::GetInstance(), nullptr);
  EXPECT_EQ(CUserSetting::GetInstance(), CUserSetting::GetInstance());
}

}  // namespace

