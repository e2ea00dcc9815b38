// Growth equipment: values by growth level, the growth percentage, and the extended
// kind's slots.
#include <gtest/gtest.h>

#include "tests/itemdesc/ItemDescFixture.h"

namespace {

constexpr int kGrowth = 9301;
constexpr u64 kGrowthId = 0x931;
constexpr int kGrowthEx = 9302;
constexpr u64 kGrowthExId = 0x932;

class GrowthTipTest : public ItemDescTest {
 protected:
  void SetUp() override {
    ItemDescTest::SetUp();
    Set("item", "9301 灵木杖 1 15");
    Set("item", "9302 天工甲 1 23");
    // The base attack of 1 to 2 appears in no expected text: the values shown come from the growth
    // record or the growth object instead.
    Set("equip", "9301 pattack=1,2");
    Set("equip", "9302");
    Set("object", "0x931 4 type=9301");
    Set("object", "0x932 4 type=9302");
  }
};

TEST_F(GrowthTipTest, GrowthLevelRecordAndPercentage) {
  // The percentage is growth over needed with two decimals: 150 / 600 gives 25.00%.
  Set("object.part", "0x931 growth level=3 growth=150 needed=600 active=1");
  // Offsets 8, 12 and 20 come out as physical attack, physical defence and magic defence. The four
  // bytes at 16 stay zero, and a zero value gets no line.
  Set("record", "GetGrowthDef 9301 3 " + CRecordBytes(24).Int(8, 40).Int(12, 30).Int(20, 20).Hex());
  Set("record", "GetGrowthDef 9301 0 " + CRecordBytes(24).Int(8, 1).Hex());
  EXPECT_EQ(TipForItem(kGrowth, kGrowthId, {1, 6, 7, 8, 9, 33, 34, 35}),
            "[:247,006,233,c]灵木杖\r\n[wc]物理攻击: 40\r\n[wc]物理防御: 30\r\n[wc]法术防御: 20\r\n"
            "[gc]成长度: 25.00%\r\n[gc]等级: 3\r\n[:075,075,255,c]已激活\r\n")
      << "the record of the growth level; no magic attack";
  // A needed amount of 0 stands for the highest level and gets its own line instead of a
  // percentage, so nothing is divided by zero. The attack of 1 is read from the record for level
  // 0.
  Set("object.part", "0x931 growth level=0 needed=0 active=0");
  EXPECT_EQ(TipForItem(kGrowth, kGrowthId, {6, 33, 35}), "[wc]物理攻击: 1\r\n[:186,179,031,c]已达最高等级\r\n[:255,055,155,c]未激活\r\n");
  // Setting the object anew drops its growth part, which leaves the growth sections nothing to
  // write.
  Set("object", "0x931 4 type=9301");
  EXPECT_EQ(TipForItem(kGrowth, kGrowthId, {6, 33, 34, 35, 22}), "\r\n") << "no growth object";
}

TEST_F(GrowthTipTest, TheExtendedNameColourCountsFilledSlotsBelowTheSlotCount) {
  const struct {
    const char* entries;
    const char* colour;
  } kCases[] = {
      {"0,1,2,3", "[:247,006,233,c]"},
      {"0,1,2,3,4,5", "[:227,108,010,c]"},
      {"0,1,2,3,4,5,6,7", "[:227,108,010,c]"},  // entries 6 and 7 lie beyond the six slots
  };
  for (const auto& c : kCases) {
    // The object has to be set before its part, since setting it again clears the parts. With
    // value.6=6 there are six slots: four filled ones keep the first colour and six turn it.
    Set("object", std::string("0x932 4 type=9302 entries=") + c.entries);
    Set("object.part", "0x932 growth value.6=6");
    EXPECT_EQ(TipForItem(kGrowthEx, kGrowthExId, {1}), std::string(c.colour) + "天工甲\r\n") << c.entries;
  }
}

TEST_F(GrowthTipTest, TheExtendedKindsValuesSlotsAndCounts) {
  // Values 1 to 4 are physical attack, physical defence, magic attack and magic defence; the magic
  // attack of 0 has no line. Value 5 is the count of strengthenings left and value 6 the slot
  // count. Only slot 1 is marked, so only its attribute changes colour.
  Set("object.part", "0x932 growth value.1=50 value.3=0 value.2=20 value.4=10 value.5=2 value.6=3 slot.1=1 level=4");
  // Four entries against three slots: the fourth, entry 3, must not appear in the text.
  for (int i = 0; i < 4; ++i) Set("object.entry", "0x932 " + std::to_string(i) + " 属性" + std::to_string(i));
  EXPECT_EQ(TipForItem(kGrowthEx, kGrowthExId, {6, 7, 8, 9, 34, 36, 37}),
            "[wc]物理攻击: 50\r\n[wc]物理防御: 20\r\n[wc]法术防御: 10\r\n[gc]等级: 4\r\n"
            "[gc][:252,248,144,c]  属性0 \r\n[gc][:000,102,255,c]  属性1 \r\n[gc][:252,248,144,c]  属性2 \r\n"
            "[gc]可强化次数：2\r\n[gc]附加属性槽：3\r\n");
}

TEST_F(GrowthTipTest, WithoutAGrowthObjectTheExtendedKindKeepsTheEquipmentSections) {
  EXPECT_EQ(TipForItem(kGrowthEx, kGrowthExId, {1, 6, 34, 37, 22, 20}), "\r\n[wc]档次: 0\r\n")
      << "the growth sections add nothing, the equipment's still do";
}

}  // namespace
