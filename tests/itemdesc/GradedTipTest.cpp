// Graded equipment: the grade in the name, stars, gems and the advance level a name
// prefix sets.
#include <gtest/gtest.h>

#include "itemdesc/GradedEquipToolTipBuilder.h"
#include "tests/itemdesc/ItemDescFixture.h"

namespace {

constexpr int kBlade = 9101;
// The tests write this id out as 0x911 in their host state, so the constant and those strings must
// change together.
constexpr u64 kBladeId = 0x911;

class GradedTipTest : public ItemDescTest {
 protected:
  void SetUp() override {
    ItemDescTest::SetUp();
    // The star signs, the gems and the advance level all hang on this one type. Its number 9101
    // stands in the item, equip and object state alike, and the object names it through type=.
    Set("item", "9101 龙刃 1 21");
    Set("item", "9150 红玉 3 4");
    Set("equip", "9101 level=29 pattack=10,20");
    Set("object", "0x911 4 type=9101 attr.7=4");
  }
  std::string Tip(const std::vector<int>& sections) { return TipForItem(kBlade, kBladeId, sections); }
};

TEST_F(GradedTipTest, TheNameCarriesTheGradeAndNotTheRefineLevel) {
  EXPECT_EQ(Tip({1}), "[:255,000,255,c]龙刃[至尊]\r\n");
  // A second equip line for the type replaces what the first one gave: with quality=2 the name
  // turns from its own colour tag to [gc], while the attack range 10 - 20 is stated again and
  // comes out unscaled.
  Set("equip", "9101 quality=2 pattack=10,20");
  Set("object", "0x911 4 type=9101 attr.9=1 attr.10=3");
  Set("object.text", "0x911 11 天");
  EXPECT_EQ(Tip({1, 6}), "[gc]天[3] 龙刃[至尊]\r\n[wc]物理攻击: 10 - 20\r\n") << "quality and prefix; ranges stay";
}

TEST_F(GradedTipTest, StarLevelsZeroToTwentyOneHaveTheirSigns) {
  // The signs change in bands of seven: level 7 is seven full stars, and level 9 is 7 + 2, two
  // full triangles and five hollow ones. Levels outside 0 to 21 still write the colour tag and the
  // line break, with no sign between them.
  const struct {
    int level;
    const char* stars;
  } kCases[] = {{0, "☆☆☆☆☆☆☆"}, {9, "▲▲△△△△△"}, {7, "★★★★★★★"}, {21, "●●●●●●●"}, {22, ""}, {-1, ""}};
  for (const auto& c : kCases) {
    Set("object.item", "0x911 appearance=" + std::to_string(c.level));
    EXPECT_EQ(Tip({33}), std::string("[:255,000,000,c]") + c.stars + "\r\n") << c.level;
  }
}

TEST_F(GradedTipTest, GemsShowTheirIconInTheLevelsColour) {
  // The record ties an entry's key to a gem: offset 0 holds the item type whose name is shown,
  // byte 56 the level that picks the colour, and byte 57 the icon number, padded to five columns,
  // so 42 becomes "ci   42".
  Set("record", "GetInscribeDef 3 " + CRecordBytes(60).Int(0, 9150).Byte(56, 3).Byte(57, 42).Hex());
  Set("record", "GetInscribeDef 4 " + CRecordBytes(60).Int(0, 9150).Byte(56, 6).Byte(57, 7).Hex());
  Set("object.entry", "0x911 7 火焰+10 key=3");
  Set("object.entry", "0x911 8 寒冰+5 key=4");
  // Key 99 has no record, so this entry is written as its bare text in a colour of its own,
  // without icon or gem name.
  Set("object.entry", "0x911 9 空槽 key=99");
  Set("object.item", "0x911 freespecial=2");
  EXPECT_EQ(Tip({34, 36}),
            "[:255,143,032,ci   42]红玉 火焰+10\r\n"
            "[:255,255,050,ci    7]红玉 寒冰+5\r\n"
            "[:088,208,243,c]空槽\r\n"
            "[:159,064,255,c]剩余 2 个特殊插槽\r\n");
}

TEST_F(GradedTipTest, TheAdvanceLevelComesFromThePrefixKindAndIsMetAboveIt) {
  // The record's 40 is the level to be passed, so 41 is shown and 40 is not yet enough. Kind 0
  // takes the equipment's level=29 the same way and asks for 30.
  Set("record", "GetAdvanceLevelDef 2 9101 " + CRecordBytes(4).Int(0, 40).Hex());
  const struct {
    int prefixKind, advance;
    const char* line;
  } kCases[] = {
      {0, 29, "[:255,000,000,c]需要进阶等级: 30\r\n"},
      {0, 30, "[wc]需要进阶等级: 30\r\n"},
      {2, 40, "[:255,000,000,c]需要进阶等级: 41\r\n"},
      {2, 41, "[wc]需要进阶等级: 41\r\n"},
      {0x302, 41, "[wc]需要进阶等级: 41\r\n"},  // the low byte is the kind
      {3, 99, ""},                              // no lookup for kind 3: no level
  };
  for (const auto& c : kCases) {
    Set("object", "0x911 4 type=9101 attr.9=" + std::to_string(c.prefixKind));
    Set("attr.60", std::to_string(c.advance));
    EXPECT_EQ(Tip({12}), c.line) << c.prefixKind << " " << c.advance;
  }
  // A level of the largest int is shown held there.
  Set("record", "GetAdvanceLevelDef 2 9101 " + CRecordBytes(4).Int(0, 2147483647).Hex());
  // One more than the largest int would overflow, so the shown level stays at 2147483647. The line
  // is red although attr.60 equals it, because the level has to lie above the recorded one.
  Set("object", "0x911 4 type=9101 attr.9=2");
  Set("attr.60", "2147483647");
  EXPECT_EQ(Tip({12}), "[:255,000,000,c]需要进阶等级: 2147483647\r\n");
}

TEST_F(GradedTipTest, SixExtraAttributesAndTheSpecialOne) {
  // Entries 0 to 5 belong to section 14, the last of them in a different colour, and entry 6 to
  // section 35.
  for (int i = 0; i <= 6; ++i) Set("object.entry", "0x911 " + std::to_string(i) + " 属性" + std::to_string(i));
  EXPECT_EQ(Tip({14, 35}),
            "[:252,248,144,c]属性0\r\n[:252,248,144,c]属性1\r\n[:252,248,144,c]属性2\r\n[:252,248,144,c]属性3\r\n"
            "[:252,248,144,c]属性4\r\n[:255,132,000,c]属性5\r\n[:159,064,255,c]属性6\r\n");
}

TEST_F(GradedTipTest, ByIdThePricesAreAsRecorded) {
  Set("pricerate", "200");
  Set("equip", "9101 price=500");
  // A rate of 200 would make 10 silver of the 500; 5 silver shows that this builder leaves the
  // price alone even when built by id.
  EXPECT_EQ(TipByGuid(kBlade, kBladeId, {0}), "[:255,252,000,c]卖出价格: 5银\r\n");
  EXPECT_EQ(TipByGuid(kBlade, 0x999, {1}), "(none)");
}

}  // namespace
