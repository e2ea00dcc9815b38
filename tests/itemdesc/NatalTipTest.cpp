// Natal-skill items and skill books over the skill quality table's records.
#include <gtest/gtest.h>

#include "itemdesc/NatalSkillToolTipBuilder.h"
#include "tests/itemdesc/ItemDescFixture.h"

namespace {

constexpr int kNatal = 9201;
constexpr u64 kNatalId = 0x921;
constexpr int kBook = 9202;

// Natal data: key 7, experience 40, the level (and bit 3: silver), five values.
std::string NatalData(int level, int16_t v0 = 0, int16_t v1 = 0) {
  // The order of the writes matters: the level is written as four bytes at 2, and the two values
  // then take over its upper half at 4. So only the low 16 bits of the level survive. The casts to
  // unsigned keep a negative first value from spreading its sign into the second.
  return CRecordBytes(14).Byte(0, 7).Byte(1, 40).Int(2, level).Int(4, uint16_t(v0) | uint32_t(uint16_t(v1)) << 16).Hex();
}

class NatalTipTest : public ItemDescTest {
 protected:
  void SetUp() override {
    ItemDescTest::SetUp();
    Set("item", "9201 烈焰诀 1 24");
    Set("item", "9202 秘籍 1 25");
    Set("equip", "9201 desc=本命之术");
    Set("equip", "9202 desc=可学习");
    Set("object", "0x921 4 type=9201");
    CRecordBytes natal(400);
    // Offsets 374 and 378 name the two attribute records set below, in the order of the values v0
    // and v1. The prices at 358 and 362 are for gold and silver: bit 3 of the level chooses the
    // 345, otherwise the 12 is shown.
    natal.Int(4, 3).Int(358, 12).Int(362, 345).Int(374, 501).Int(378, 502);
    // The experience needed for levels 1 to 5 lies at offsets 338 to 354, so level 3 needs 300 and
    // the line reads 40/300.
    for (int level = 1; level <= 5; ++level) natal.Int(334 + 4 * size_t(level), 100 * level);
    Set("skillquality", "natal 7 " + natal.Hex());
    // This attribute's numbers are hundredths of a percent: 1000 and 2000 are shown as 10.0% and
    // 20.0%, a value of 1250 as 12.5%.
    Set("skillquality", "attr 501 " + CRecordBytes(402).Text(45, "暴击").Int(310, 1000).Int(330, 2000).Hex());
    // The bounds b0 to b5 stand four bytes apart from offset 310, and the first and last make the
    // range (10-60). The 5 at 382 is the increase behind the arrow.
    Set("skillquality", "attr 502 " + CRecordBytes(402).Text(45, "力量").Int(302, 1).Int(310, 10).Int(314, 20)
                                          .Int(318, 30).Int(322, 40).Int(326, 50).Int(330, 60).Int(382, 5).Hex());
  }
  std::string Tip(const std::vector<int>& sections) { return TipForItem(kNatal, kNatalId, sections); }
};

TEST_F(NatalTipTest, TheLevelLineShowsExperienceForLevelsOneToFive) {
  const struct {
    int level;
    const char* line;
  } kCases[] = {
      {3, "[wc]3级 40/300\r\n\r\n"}, {6, "[wc]6级 \r\n\r\n"}, {0, "[wc]0级 "}, {7, "[wc]7级 "}, {3 | 8, "[wc]3级 40/300\r\n\r\n"}};
  for (const auto& c : kCases) {
    Set("object.item", "0x921 natal=" + NatalData(c.level));
    EXPECT_EQ(Tip({1001}), c.line) << c.level;
  }
}

TEST_F(NatalTipTest, NameAttributesAndPrice) {
  Set("object.item", "0x921 natal=" + NatalData(3 | 8, 1250, 60));
  EXPECT_EQ(Tip({1000, 1002, 1003}),
            "[:255,192,000,c]烈焰诀\r\n"
            "[:156,065,225,c]暴击12.5%(10.0%-20.0%)\r\n"  // b4 (0) < v <= b5: grade 5
            "[:156,065,225,c]力量60(10-60) ↑5\r\n"  // the maximum takes grade colour 0
            "\r\n[:227,227,010,c]出售价格：345官银\r\n");
  Set("object.item", "0x921 natal=" + NatalData(2, 0, 25));
  EXPECT_EQ(Tip({1002, 1003}), "[:000,255,000,c]力量25(10-60)\r\n\r\n[:227,227,010,c]出售价格：12金币\r\n")
      << "25 lies between b1 and b2: grade 2; no increase at level 2";
}

TEST_F(NatalTipTest, ASkillItemWithDataNeedsItsRecord) {
  // The data name key 8, for which there is no natal record, so the build itself fails.
  Set("object.item", "0x921 natal=" + CRecordBytes(14).Byte(0, 8).Int(2, 3).Hex());
  EXPECT_EQ(Tip({1000}), "(none)");
  // Setting the object again removes its natal data. The build then succeeds, and only the
  // description is left to write.
  Set("object", "0x921 4 type=9201");
  EXPECT_EQ(Tip({1000, 1001, 1004}), "\r\n[:255,255,255,c]本命之术\r\n") << "without data only the description";
}

TEST_F(NatalTipTest, ASkillBookTellsItsSkillAndTheQualityItReaches) {
  Set("skilltext", "880 灼烧敌人");
  // The 880 at offset 12 is the key of the skill text set above; the two texts at 76 and 108 are
  // joined by a colon on the skill's line.
  Set("skillquality", "book 9202 " + CRecordBytes(236).Int(4, 5).Int(12, 880).Text(76, "烈焰").Text(108, "火系心法").Hex());
  const std::string book =
      "[:156,065,225,c]秘籍\r\n"
      "[:255,255,100,c]灼烧敌人\r\n\r\n\r\n[:255,255,255,c]本命技能\r\n"
      "[:000,255,000,c]烈焰：火系心法\r\n[:000,255,000,c]该技能最高可以提升到紫色品质\r\n"
      "\r\n[:255,255,255,c]可学习\r\n";
  // A builder outside the hub describes the book from its type alone, with no object. The same
  // text must come from the hub when an object is built and the sections are added one by one.
  CNatalSkillToolTipBuilder own;
  EXPECT_EQ(own.DescribeSkillBook(kBook), book);
  EXPECT_STREQ(own.DescribeSkillBook(kNatal), "") << "not a book";
  Set("object", "0x922 4 type=9202");
  Set("object.item", "0x922 natal=" + NatalData(1));
  EXPECT_EQ(TipForItem(kBook, 0x922, {1000, 1006, 1005, 1004}), book) << "the hub's order for a book";
}

}  // namespace
