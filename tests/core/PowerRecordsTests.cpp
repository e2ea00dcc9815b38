// Which power the player rules, as other windows ask it of the power records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "core/PowerRecords.h"
#include "tests/support/ModuleFixture.h"

namespace {

// The power table is global and outlives a test, so it is cleared on both sides of each one. The
// player set here, "Hero" with number 77, is what the tests match rulers against.
class PowerRecordsTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    m_host->m_gameData.m_playerName = "Hero";
    m_host->m_gameData.m_characterNumber = 77;
    g_PowerRecords.clear();
  }
  void TearDown() override {
    g_PowerRecords.clear();
    ModuleTest::TearDown();
  }
  // Power numbers start at 1 and table slots at 0. ResetPowerRecords must have run first, or the
  // index falls outside an empty table.
  void Rule(int number, u32 rulerId, const char* name) {
    SPowerRecord& r = g_PowerRecords[number - 1];
    r.number = u8(number);
    r.rulerId = rulerId;
    snprintf(r.rulerName, sizeof r.rulerName, "%s", name);
  }
};

}  // namespace

TEST_F(PowerRecordsTest, NoTableNoPower) { EXPECT_EQ(GetLedPowerState(), 0); }

TEST_F(PowerRecordsTest, TheFirstPowerRuledByThePlayerCounts) {
  ResetPowerRecords();
  ASSERT_EQ(g_PowerRecords.size(), 49u);
  EXPECT_EQ(GetLedPowerState(), 0);
  // Power 30 is entered before 12, yet 12 is the answer: table order decides, not the order of
  // entry.
  Rule(30, 77, "hERO");  // names compare without regard to case
  Rule(12, 77, "Hero");
  EXPECT_EQ(GetLedPowerState(), 12);
}

TEST_F(PowerRecordsTest, NameAndIdMustBothMatch) {
  ResetPowerRecords();
  // Each record matches in one part only: power 3 has the name, power 4 the number.
  Rule(3, 78, "Hero");
  Rule(4, 77, "Other");
  EXPECT_EQ(GetLedPowerState(), 0);
}

TEST_F(PowerRecordsTest, NoCharacterNumberRulesNothing) {
  ResetPowerRecords();
  // Name and number both agree here, 0 with 0, and still no power counts: 0 stands for no
  // character, not for an id to compare.
  Rule(5, 0, "Hero");
  m_host->m_gameData.m_characterNumber = 0;
  EXPECT_EQ(GetLedPowerState(), 0);
  m_host->m_gameData.m_characterNumber = -4;
  EXPECT_EQ(GetLedPowerState(), 0);
}

TEST_F(PowerRecordsTest, AFullNameFieldIsNotReadPastItsEnd) {
  ResetPowerRecords();
  std::string name(32, 'A');
  m_host->m_gameData.m_playerName = name;
  SPowerRecord& r = g_PowerRecords[0];
  r.number = 1;
  r.rulerId = 77;
  memcpy(r.rulerName, name.data(), 32);  // no terminating zero
  // Filling the next record with the same letter makes an overrun visible: the name would seem
  // longer than 32 characters and no longer match.
  memset(&g_PowerRecords[1], 'A', sizeof(SPowerRecord));
  EXPECT_EQ(GetLedPowerState(), 1);
}

TEST_F(PowerRecordsTest, WithoutGameDataOrObjectsNoPower) {
  ResetPowerRecords();
  Rule(9, 77, "Hero");
  m_host->m_pObjects = nullptr;
  EXPECT_EQ(GetLedPowerState(), 0);
  m_host->m_pObjects = &m_host->m_objects;
  m_host->m_pGameData = nullptr;
  EXPECT_EQ(GetLedPowerState(), 0);
  m_host->m_pGameData = &m_host->m_gameData;
  // With both pointers back the same record counts again, so the zeros above came from the missing
  // objects and game data alone.
  EXPECT_EQ(GetLedPowerState(), 9);
}
