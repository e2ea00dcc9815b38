// Equipment tooltips: the name line, durability, repair price, skills and the two price paths.
#include <gtest/gtest.h>

#include "core/HostPtr.h"
#include "tests/itemdesc/ItemDescFixture.h"

namespace {

// Builds tooltips for one sword from text rows and compares the exact lines of the chosen
// sections. TipForItem works from the item itself and TipByGuid from the type and id, a difference
// that matters for prices. Tests change the equipment row, the object's attributes or the player's
// attributes and then ask again, so each expectation depends on the last rows set. The final test
// adds sections by hand to a tip already begun.
constexpr int kSword = 9001;
constexpr u64 kSwordId = 0x901;

class EquipTipTest : public ItemDescTest {
 protected:
  void SetUp() override {
    ItemDescTest::SetUp();
    Set("item", "9001 青锋剑 1 7");
    Set("equip", "9001 price=12345 repair=1000 durability=25600 pattack=10,20 level=29 class=1 weight=8 speed=4");
    // Attribute 5 is the durability left and 6 the maximum, both in units of 1/256 point: 25600
    // shows as 100.
    Set("object", "0x901 4 type=9001 attr.5=25600 attr.6=25600");
  }
  std::string Tip(const std::vector<int>& sections) { return TipForItem(kSword, kSwordId, sections); }
};

TEST_F(EquipTipTest, TheNameLineColoursByExtraAttributesUnlessTheQualitySays) {
  EXPECT_EQ(Tip({1}), "[wc]青锋剑\r\n");
  Set("object", "0x901 4 type=9001 attr.7=5 entries=0,1,2,3,4,5,6,7,8");
  EXPECT_EQ(Tip({1}), "[:255,000,000,c]青锋剑 +5\r\n") << "nine entries; refine +5";
  Set("equip", "9001 quality=4");
  EXPECT_EQ(Tip({1}), "[yc]青锋剑 +5\r\n") << "a defined quality wins";
  Set("object", "0x901 4 type=9001 attr.7=1234567 attr.9=2 attr.10=3");
  Set("object.text", "0x901 11 天");
  EXPECT_EQ(Tip({1}), "[yc]天[3] 青锋剑 +1234567\r\n") << "a refine level of any width, after the prefix";
}

TEST_F(EquipTipTest, DurabilityNeverShowsLessThanIsLeft) {
  const struct {
    // A part of a point counts as a whole one: 12900 / 256 is 50.39 and shows as 51. Only an empty
    // item shows 0, in red.
    int current;
    const char* line;
  } kCases[] = {
      {25600, "[wc]耐久: 100 / 100\r\n"},
      {12900, "[wc]耐久: 51 / 100\r\n"},
      {0, "[rc]耐久: 0 / 100\r\n"},
  };
  for (const auto& c : kCases) {
    Set("object", "0x901 4 type=9001 attr.6=25600 attr.5=" + std::to_string(c.current));
    EXPECT_EQ(Tip({11}), c.line) << c.current;
  }
}

TEST_F(EquipTipTest, AWornItemShowsItsRepairPriceInPlaceOfTheSellPrice) {
  // Half the durability is gone, so half of the 1000 repair price is due: 500 copper, or 5 silver.
  // On a worn item section 23 replaces the sell price section 0 wrote; on a whole one it leaves it
  // alone.
  Set("object", "0x901 4 type=9001 attr.5=12800 attr.6=25600");
  EXPECT_EQ(Tip({0, 23}), "[:255,252,000,c]修理价格: 5银\r\n");
  Set("object", "0x901 4 type=9001 attr.5=25600 attr.6=25600");
  EXPECT_EQ(Tip({0, 23}), "[:255,252,000,c]卖出价格: 1金23银45铜\r\n");
}

TEST_F(EquipTipTest, ARepairPricePastTheIntRangeShowsTheLargestPrice) {
  const char* kLargest = "[:255,252,000,c]修理价格: 214748金36银47铜\r\n";
  const struct {
    const char* repair;
    const char* line;
  } cases[] = {{"1", kLargest}, {"2", kLargest}, {"2147483647", kLargest}};
  // The loss is divided by the record's durability, here 1, so a repair price of 1 lands exactly
  // on 2147483647. The larger prices would pass it and are held there, not wrapped to a negative
  // number.
  Set("object", "0x901 4 type=9001 attr.5=0 attr.6=2147483647");
  for (const auto& c : cases) {
    Set("equip", std::string("9001 durability=1 repair=") + c.repair);
    EXPECT_EQ(Tip({23}), c.line) << c.repair;
  }
}

TEST_F(EquipTipTest, TheSkillSetsCodeNamesTheSetAndTheLevelBelowIt) {
  Set("equip", "9001 skillset=77");
  // Code 2003 reads as set 2, level 3, and the skills shown come from the level below, row "2 2".
  Set("equipskillset", "77 2003");
  Set("skillset", "2 2 501 502 503");
  Set("skillset", "2 3 601");
  Set("skilltext", "501 破甲");
  Set("skilltext", "503 回春");
  Set("object.entry", "0x901 0 力量+5");
  Set("object.entry", "0x901 7 火之插槽 key=3");
  EXPECT_EQ(Tip({14}), "[:252,248,144,c]力量+5\r\n[:088,208,243,c]火之插槽\r\n破甲\r\n回春\r\n")
      << "skill 502 has no text";
}

TEST_F(EquipTipTest, RequirementsAgainstThePlayer) {
  // Level 29 is stored and 30 is shown, but the player is compared with the stored value: 28 is
  // red and 29 is enough. Section 29 shows the same field without adding one.
  Set("attr.4", "28");
  Set("attr.6", "2");
  EXPECT_EQ(Tip({12, 16}), "[:255,000,000,c]需要等级: 30\r\n[:255,000,000,c]需要职业: 战士\r\n");
  Set("attr.4", "29");
  Set("attr.6", "1");
  EXPECT_EQ(Tip({12, 16, 29}), "[wc]需要等级: 30\r\n[wc]需要职业: 战士\r\n[wc]需要进阶等级: 29\r\n");
  EXPECT_EQ(Tip({5, 6, 7, 10}), "[wc]攻击速度: 一般\r\n[wc]物理攻击: 10 - 20\r\n[wc]重量: 8\r\n") << "no magic range";
}

TEST_F(EquipTipTest, TheLevelShownOneAboveTheRecordsIsHeldAtTheLargestInt) {
  const struct {
    const char *level, *player, *line;
  } kCases[] = {
      {"2147483646", "2147483646", "[wc]需要等级: 2147483647\r\n"},
      {"2147483647", "2147483646", "[:255,000,000,c]需要等级: 2147483647\r\n"},
      {"2147483647", "2147483647", "[wc]需要等级: 2147483647\r\n"},
  };
  for (const auto& c : kCases) {
    Set("equip", std::string("9001 level=") + c.level);
    Set("attr.4", c.player);
    EXPECT_EQ(Tip({12}), c.line) << c.level << " " << c.player;
  }
}

TEST_F(EquipTipTest, ByIdThePricesAreRatedAsItemTheyAreAsRecorded) {
  // The rate 350 / 100 is cut to 3 before it multiplies, so 12345 becomes 37035 and not 43207. The
  // repair price uses the second rate: 500 x 2 is 10 silver.
  Set("pricerate", "350");  // the percent divided first: 3 x
  Set("pricerate2", "200");
  Set("object", "0x901 4 type=9001 attr.5=12800 attr.6=25600");
  EXPECT_EQ(TipByGuid(kSword, kSwordId, {0}), "[:255,252,000,c]卖出价格: 3金70银35铜\r\n");
  EXPECT_EQ(TipByGuid(kSword, kSwordId, {23}), "[:255,252,000,c]修理价格: 10银\r\n") << "the second rate";
  EXPECT_EQ(Tip({0}), "[:255,252,000,c]卖出价格: 1金23银45铜\r\n");
  EXPECT_EQ(Tip({23}), "[:255,252,000,c]修理价格: 5银\r\n");
  EXPECT_EQ(TipByGuid(kSword, 0x999, {0}), "(none)") << "no such object";
}

// The host answers every record from one buffer: the builder reads its own copy.
TEST_F(EquipTipTest, TheRecordIsTheBuildersCopyAfterOtherLookups) {
  Set("item", "9002 布衣 1 2");
  Set("equip", "9002 durability=100 pattack=1,2 level=3");
  // An empty section list starts the tip without writing. The lookups of item 9002 then overwrite
  // the host's buffer, so sections added afterwards are right only if the builder kept its own
  // copy.
  ASSERT_NE(TipForItem(kSword, kSwordId, {}), "(none)");
  DataCenter()->GetEquipDef(9002, 0);
  DataCenter()->GetItemDef(9002);
  Hub()->AddSection(1);
  Hub()->AddSection(6);
  EXPECT_STREQ(Hub()->GetTitle(), "[wc]青锋剑\r\n[wc]物理攻击: 10 - 20\r\n");
}

}  // namespace
