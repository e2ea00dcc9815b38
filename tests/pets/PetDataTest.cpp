// The pet record, the pet texts, the model exclusion table and the HP auto-recovery
// with its listener, as the host sees them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "pets/PetChoiceOperation.h"
#include "pets/PetConjureAfterListener.h"
#include "pets/PetResExcludeTable.h"
#include "pets/PetReviveListener.h"
#include "pets/PetUtility.h"
#include "tests/pets/PetsFixture.h"

namespace {

// All five fields differ, so a mix-up between them would show.
const SGuid kKey{1, 2, 3, 4, 5};

}  // namespace

// The setters write at fixed byte offsets with the low byte first, and the petrecord readers have
// to find the same places. The name has no room for a terminator: the 18th letter lands on byte
// 57, behind the last name byte 56, so Name must stop by length.
TEST(PetRecordTest, FieldsSitAtTheirOffsetsAndTheNameEndsInsideItsBytes) {
  PetRecordBytes r;
  r.U8(PET_STAGE_LEVEL, 6).U8(PET_RANK, 3).U32(PET_HP, 0x01020304).U16(PET_ADVANCE_LEVEL, 0x0102).Skill(5, 0x0a0b);
  r.Raw(PET_NAME, "ABCDEFGHIJKLMNOPQR", 18);  // 18 letters over the stage level code
  const void* rec = r.bytes.data();
  EXPECT_EQ(petrecord::Name(rec), "ABCDEFGHIJKLMNOPQ") << "the name is 17 bytes, 40 to 56";
  // The advance level starts at the odd offset 147, and 0x0102 puts its low byte 0x02 there. Code
  // that reads the field has to allow for the missing alignment.
  EXPECT_EQ(r.bytes[146 + 1], 0x02);
  EXPECT_EQ(petrecord::U32(rec, 88), 0x01020304u);
  EXPECT_EQ(petrecord::SkillId(rec, 5), 0x0a0b) << "the sixth skill entry starts at 143";
  EXPECT_EQ(r.bytes[143], 0x0b);

  // Advanced: a direction of 1 to 7 and a level above 0.
  struct {
    u8 stage;
    u16 level;
    bool advanced;
  } const cases[] = {{1, 1, true}, {7, 9, true}, {0, 5, false}, {8, 5, false}, {3, 0, false}};
  // Each round overwrites both fields, so one record serves all cases. The values 0 and 8 lie just
  // outside the directions, and the last case fails by its level alone. The stage is printed as an
  // int because a u8 would come out as a character.
  for (const auto& c : cases) {
    r.U8(PET_ADVANCE_STAGE, c.stage).U16(PET_ADVANCE_LEVEL, c.level);
    EXPECT_EQ(petrecord::IsAdvanced(r.bytes.data()), c.advanced) << int(c.stage) << " " << c.level;
  }
}

TEST(PetUtilityTest, TextTablesCountTheLowByte) {
  struct {
    // A function pointer lets lookups with the same signature share one table. The codes sit on
    // the edges: the last valid one, the first invalid one, and values above 255 that tell a
    // low-byte lookup from a whole-value one. For example, GetLevelWord(276) is very high, while
    // its low byte 20 would be very low.
    const char* (*lookup)(int);
    int code;
    const char* text;
  } const cases[] = {
      {&CPetUtility::GetTemperName, 8, "普通"},
      {&CPetUtility::GetTemperName, 9, "未知"},
      {&CPetUtility::GetTemperName, 0x106, "勇敢"},  // the low byte is 6
      {&CPetUtility::GetTemperDesc, 8, "未知"},
      {&CPetUtility::GetTemperDesc, 0, "未知"},
      {&CPetUtility::GetSoulStageName, 5, "劫魂"},
      {&CPetUtility::GetSoulStageName, 6, "未知"},
      {&CPetUtility::GetSoulStageName, 1, "始魂"},
      {&CPetUtility::GetGradeName, 4, "完美"},
      {&CPetUtility::GetGradeName, 5, "未知"},
      {&CPetUtility::GetDietName, 4, "非人形"},
      {&CPetUtility::GetDietName, 0x101, "未知"},  // the diet takes the whole value
      {&CPetUtility::GetStageLevelText, 6, "110级"},
      {&CPetUtility::GetStageLevelText, 7, ""},
      {&CPetUtility::GetSkillKindName, 0, "被动技能"},
      {&CPetUtility::GetSkillKindName, 3, "主动技能"},
      {&CPetUtility::GetSkillKindName, 7, "手动技能"},
      {&CPetUtility::GetSkillKindName, 8, ""},
      {&CPetUtility::GetLevelWord, 20, "非常低"},
      {&CPetUtility::GetLevelWord, 21, "低"},
      {&CPetUtility::GetLevelWord, 60, "普通"},
      {&CPetUtility::GetLevelWord, 81, "非常高"},
      {&CPetUtility::GetLevelWord, 0x100 + 20, "非常高"},  // a value, not a code
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_STREQ(cases[i].lookup(cases[i].code), cases[i].text) << "case " << i;
  // A position of 0 means the description begins with this text, so whatever follows it is left
  // open.
  EXPECT_EQ(std::string(CPetUtility::GetTemperDesc(1)).find("胆小的战魂释放：\r\n炎击"), 0u);
}

TEST(PetUtilityTest, KeysBandsAndSummonTexts) {
  const SGuid other{1, 2, 3, 4, 6};
  EXPECT_TRUE(CPetUtility::IsSameKey(&kKey, &kKey));
  EXPECT_FALSE(CPetUtility::IsSameKey(&kKey, &other));
  // A missing key is not the same as a real one, yet IsNullKey below accepts a null pointer as an
  // empty key.
  EXPECT_FALSE(CPetUtility::IsSameKey(&kKey, nullptr));
  const SGuid zero;
  EXPECT_TRUE(CPetUtility::IsNullKey(&zero));
  EXPECT_TRUE(CPetUtility::IsNullKey(nullptr));
  EXPECT_FALSE(CPetUtility::IsNullKey(&other));

  // Each bit of the mask stands for a band of levels. Mask 3 takes 85 but not 100, which needs bit
  // 2, and 40 already belongs to bit 0. Level 39 lies below the lowest band, so even a full mask
  // refuses it.
  EXPECT_TRUE(CPetUtility::IsLevelBandInMask(3, 85));
  EXPECT_FALSE(CPetUtility::IsLevelBandInMask(3, 100));
  EXPECT_TRUE(CPetUtility::IsLevelBandInMask(4, 100));
  EXPECT_TRUE(CPetUtility::IsLevelBandInMask(1, 40));
  EXPECT_FALSE(CPetUtility::IsLevelBandInMask(0xFF, 39));

  char text[128];
  memset(text, 0, sizeof text);
  CPetUtility::GetSummonResultText(4, text);
  EXPECT_STREQ(text, "已有其他战魂召唤出来了。");
  // The buffer still holds the text of code 4, so the empty result shows that code 1 writes an
  // empty string rather than leaving the buffer alone.
  CPetUtility::GetSummonResultText(1, text);
  EXPECT_STREQ(text, "");
  // Code 7 differs from code 1: it writes nothing at all, so a caller that passes an unfilled
  // buffer would read whatever was in it.
  strcpy(text, "kept");
  CPetUtility::GetSummonResultText(7, text);
  EXPECT_STREQ(text, "kept") << "a code outside 1 to 6 leaves the buffer";
}

TEST_F(PetsTest, ExclusionTableLaterRowsWinAndUnknownIdsAreKept) {
  WriteWorkFile("Data/scp/PetResExclude.res",
                "resscript \"tnzo\"\nR 0 \"a\" {\n  OldID = 5\n  NewID = 6\n}\n"
                "R 1 \"b\" {\n  OldID = 5\n  NewID = 7\n}\nR 2 \"c\" {\n  OldID = 8\n}\n");
  ASSERT_EQ(CPetResExcludeTable::Get().Load(), 1);
  EXPECT_EQ(CPetResExcludeTable::Get().Lookup(5), 7u) << "a later row of the same id wins";
  // Lookup gives 0 both for a row without NewID and for an id without a row, so a caller can't
  // tell them apart. MapResId treats 0 as no mapping and returns the id it was given, as for 8 and
  // 9 below.
  EXPECT_EQ(CPetResExcludeTable::Get().Lookup(8), 0u) << "a missing NewID reads 0";
  EXPECT_EQ(CPetResExcludeTable::Get().Lookup(9), 0u);
  EXPECT_EQ(CPetUtility::MapResId(5), 7u);
  EXPECT_EQ(CPetUtility::MapResId(8), 8u);
  EXPECT_EQ(CPetUtility::MapResId(9), 9u);
  // Without the file Load reports 0. Removing it also keeps this test's rows from being read by a
  // later test.
  RemoveWorkFile("Data/scp/PetResExclude.res");
  EXPECT_EQ(CPetResExcludeTable::Get().Load(), 0);
}

class PetRecoveryTest : public PetsTest {
 protected:
  void SetUp() override {
    PetsTest::SetUp();
    m_record = AddPet(kKey, "Wolf", true);
    // Level 30 and kind 2 have to match the level record set below, and the maximum HP of 200
    // comes from soul.props. All percentages in these tests rest on that 200.
    m_record.U8(PET_LEVEL, 30).U8(PET_KIND, 2);
    SetRecord(kKey, m_record);
    Set("record", "GetSoulLevelDef 30 2 01");
    Set("soul.props", KeyWords(kKey) + " 200,5");
    helper.SetItemId(4001);
    helper.SetHpPercent(50);
    Clear();
  }
  void TearDown() override {
    // The helper is one shared object that outlives the fixture, so its settings are put back by
    // hand or they would carry over into other tests.
    helper.SetItemId(0);
    helper.SetHpPercent(0);
    PetsTest::TearDown();
  }
  // Changes the HP in the kept record and stores the whole of it again, so the level and kind from
  // SetUp stay as they are.
  void SetHp(u32 hp) {
    m_record.U32(PET_HP, hp);
    SetRecord(kKey, m_record);
  }
  // True if the event came at any time since the last Clear, so a check that expects no use needs
  // a Clear after an earlier use.
  bool UsedItem() { return HasRecord("event", "130:5 4001 0"); }

  CPetReviveHelper& helper = CPetReviveHelper::Get();
  PetRecordBytes m_record;
};

// The share is cut to a whole percent before the comparison: 99 of 200 is 49.5, which becomes 49
// and lies below 50, while 100 gives exactly 50 and does not. Execute returns kDone both times, so
// its result doesn't tell whether an item was used.
TEST_F(PetRecoveryTest, TheItemIsUsedBelowTheThresholdOnly) {
  SetHp(99);  // 49 percent of 200
  EXPECT_EQ(helper.Execute(), CPetReviveHelper::kDone);
  EXPECT_TRUE(UsedItem());
  Clear();
  SetHp(100);  // 50 percent
  EXPECT_EQ(helper.Execute(), CPetReviveHelper::kDone);
  EXPECT_FALSE(UsedItem());

  SetHp(1);
  // No share lies below 0, so a threshold of 0 turns the recovery off even at 1 HP.
  helper.SetHpPercent(0);  // before any settings
  helper.Execute();
  EXPECT_FALSE(UsedItem());
  helper.SetHpPercent(-1);  // stored as given and compared unsigned: above every share
  helper.Execute();
  EXPECT_TRUE(UsedItem());
  Clear();
  // The threshold is still -1 here, which would allow the use at any HP, so the missing item is
  // the one thing that stops it.
  helper.SetItemId(CPetReviveHelper::kNoItem);
  helper.Execute();
  EXPECT_TRUE(Records("event").empty()) << "no item chosen";
  helper.SetItemId(4001);
  helper.SetHpPercent(50);
  // HP 1 of 200 is under the restored threshold of 50 and an item is chosen, so only the state
  // holds the use back.
  Set("state", "1781");
  helper.Execute();
  EXPECT_FALSE(UsedItem()) << "a blocking state";
}

TEST_F(PetRecoveryTest, TheLiveActorsValuesReplaceTheStoredOnes) {
  SetHp(10);  // the stored HP alone would use the item
  // attr.7 is the actor's HP and attr.8 its maximum: 150 of 200 is 75 percent, and the later 90 of
  // 200 is 45, below the threshold of 50. The stored 10 of 200 would be 5 percent.
  Set("object", "0x100000040 2 attr.7=150 attr.8=200");
  Set("pet.summoned", "0x100000040");
  helper.Execute();
  EXPECT_FALSE(UsedItem()) << "the actor has 75 percent";
  Set("object", "0x100000040 2 attr.7=90 attr.8=200");
  helper.Execute();
  EXPECT_TRUE(UsedItem());
}

TEST_F(PetRecoveryTest, MissingDataEndsTheCheck) {
  // A maximum of 0 ends the check with kNoHp before any share is worked out from it.
  Set("soul.props", KeyWords(kKey) + " 0");
  EXPECT_EQ(helper.Execute(), CPetReviveHelper::kNoHp) << "a maximum HP below 1";
  Set("record", "GetSoulLevelDef 30 2 01");
  m_record.U8(PET_KIND, 3);
  SetRecord(kKey, m_record);
  EXPECT_EQ(helper.Execute(), CPetReviveHelper::kNoHp) << "no level record";
  Set("pet", "9:9:9:9:9 current=1");
  EXPECT_EQ(helper.Execute(), CPetReviveHelper::kNoPet);
  EXPECT_TRUE(Records("event").empty());
}

TEST_F(PetRecoveryTest, TheSummonNoticeStartsTheCheckAndTheRecallAnswerStopsIt) {
  // From here the notices drive the helper: a summon starts a 500 ms timer, each tick runs one
  // check, and the recall answer kills the timer. Other notices of the same two kinds leave the
  // timer as it is.
  CPetReviveListener::StartListen();
  // 20 of 200 is 10 percent, so the first tick has a reason to use the item.
  SetHp(20);
  Deliver(PZUV_PETSTATE, {PETSTATE_RECORD_CHANGED});
  EXPECT_TRUE(Records("timer").empty());
  Deliver(PZUV_PETSTATE, {PETSTATE_SUMMONED});
  EXPECT_EQ(Records("timer"), std::vector<std::string>{"set 0 500 战魂补血回复"});
  m_host->m_timers.Advance(500);
  EXPECT_TRUE(UsedItem()) << "each tick runs one check";
  Deliver(PZUV_PETPOTENTIAL, {PETPOTENTIAL_RELOAD});
  EXPECT_EQ(Records("timer").size(), 1u);
  Deliver(PZUV_PETPOTENTIAL, {PETPOTENTIAL_RECALLED});
  EXPECT_EQ(Records("timer").back(), "kill 0 500 战魂补血回复");
  // Takes the listener off again, so notices in later tests don't reach the helper.
  CPetReviveListener::StopListen();
}

TEST_F(PetsTest, TheSummonNoticeRefreshesTheWindowAndNamesTheSoul) {
  CPetConjureAfterListener& listener = CPetConjureAfterListener::Get();
  listener.StartListen();
  Clear();
  Deliver(PZUV_PETSTATE, {PETSTATE_RESET});
  EXPECT_TRUE(Records("event").empty());
  Deliver(PZUV_PETSTATE, {PETSTATE_SUMMONED});
  EXPECT_EQ(Records("event"), std::vector<std::string>{"246:6 0 0"});
  // The refresh event goes out in any case, but the message needs the actor's name and is left out
  // while the summoned actor can't be found.
  EXPECT_TRUE(Records("sysmsg").empty()) << "the actor is not in the object table yet";
  Set("object", "0x100000040 2 name=战狼");
  Set("pet.summoned", "0x100000040");
  Clear();
  Deliver(PZUV_PETSTATE, {PETSTATE_SUMMONED});
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"您召唤了战魂战狼。"});
  listener.StopListen();
  Clear();
  Deliver(PZUV_PETSTATE, {PETSTATE_SUMMONED});
  EXPECT_TRUE(Records("event").empty()) << "the stop undid the registration";
}

TEST_F(PetsTest, TheChoiceConfirmationCallsWithAtMost48BytesOfItsText) {
  // The text is 40 letters plus 15, so the cut at 48 keeps "?1=2&mor" of the tail. The two halves
  // of the id are added after the cut and don't count toward the 48: the high half gives 7 and the
  // low half 0x50 gives 80.
  const std::string call = std::string(40, 'N') + "?1=2&more=12345";  // 55 bytes
  CPetChoiceConfirm confirm(call.c_str(), 0x0000000700000050ull);
  Clear();
  // The second argument is the answer, 0 for refused and 1 for accepted. The refusal leaves the
  // object usable, as the next call on it shows.
  confirm.OnMsgBoxResult(WND_MSGBOX, 0, 0, 0);
  EXPECT_TRUE(Records("script").empty()) << "refused: nothing is sent";
  confirm.OnMsgBoxResult(WND_MSGBOX, 1, 0, 0);
  EXPECT_EQ(Records("script"), std::vector<std::string>{call.substr(0, 48) + "&2=7&3=80"});
}
