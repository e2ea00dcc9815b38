// The hub's choice of builder, its callers in turn, and the lines the builders share.
#include <gtest/gtest.h>

#include "tests/itemdesc/ItemDescFixture.h"

namespace {

// KindOf gets no item id here, only the two numbers, so a kind can be checked before any record is
// set. Main type 2 shows why both count: subtype 6 gives TIPKIND_SMELT, 14 gives TIPKIND_HORSE and
// 3 gives TIPKIND_CONSUMABLE.
TEST_F(ItemDescTest, TheRecordsTypesChooseTheBuilder) {
  const struct {
    int main, sub;
    EToolTipKind kind;
  } kCases[] = {
      {2, 6, TIPKIND_SMELT},  {1, 20, TIPKIND_GRADED}, {1, 42, TIPKIND_EQUIP},     {1, 34, TIPKIND_NEIDAN},
      {2, 14, TIPKIND_HORSE}, {2, 3, TIPKIND_CONSUMABLE}, {3, 9, TIPKIND_CONSUMABLE}, {4, 1, TIPKIND_PLAIN},
  };
  for (const auto& c : kCases) EXPECT_EQ(CToolTipBuilderHub::KindOf(c.main, c.sub), c.kind) << c.main << "/" << c.sub;

  Set("item", "8001 怪 4 1");
  Set("object", "0x801 4 type=8001");
  EXPECT_EQ(TipForItem(8001, 0x801, {1}), "(none)") << "main type 4 has nothing to describe";
  Set("item", "8002 古剑 1 42");
  Set("equip", "8002");
  Set("object", "0x802 4 type=8002");
  EXPECT_EQ(TipForItem(8002, 0x802, {1}), "[wc]古剑\r\n") << "subtype 42 is plain equipment";
}

TEST_F(ItemDescTest, EachBuildEmptiesWhatTheCallerBeforeLeft) {
  Set("item", "8010 草药 3 2");
  Set("item", "8011 灵石 3 1");
  Set("object", "0x810 4 type=8010");
  Set("object", "0x811 4 type=8011");
  std::string first = TipForItem(8010, 0x810, {1});
  EXPECT_EQ(first, "[wc]草药\r\n");
  EXPECT_EQ(TipForItem(8011, 0x811, {1}), "[wc]灵石\r\n");
  EXPECT_EQ(first, "[wc]草药\r\n") << "the first caller kept its copy";
  // The hub still holds the text of the last build, so this call works on 8011's title and must
  // leave it as it was.
  Hub()->AddSection(99);
  EXPECT_STREQ(Hub()->GetTitle(), "[wc]灵石\r\n") << "an unknown section adds nothing";
}

TEST_F(ItemDescTest, QualityReplacesTheColourOnlyWhenDefined) {
  const struct {
    int quality;
    const char* tag;
  } kCases[] = {{0, "[gl]"}, {6, "[wc]"}, {13, "[gl]"}, {1, "[rc]"}, {12, "[tc]"}};
  for (const auto& c : kCases) {
    // The tag is both input and output, so it is set afresh for each row. Without this, quality 13
    // would start from the "[wc]" that quality 6 left, and an untouched tag could not be told from
    // a replaced one.
    std::string tag = "[gl]";
    CToolTipBuilder::SetQualityTag(c.quality, tag);
    EXPECT_EQ(tag, c.tag) << c.quality;
  }
}

// A price splits as gold * 10000 + silver * 100 + copper, and a part that is zero is left out:
// 12345 gives 1, 23 and 45, while 100 gives one silver and nothing else.
TEST_F(ItemDescTest, PricesInGoldSilverAndCopper) {
  const struct {
    int price;
    const char* goods;  // the consumable's section 0 on an empty text
    const char* equip;  // the equipment's section 0, written whatever the price
  } kCases[] = {
      {12345, "[:255,252,000,c]卖出价格: 1金23银45铜\r\n", "[:255,252,000,c]卖出价格: 1金23银45铜\r\n"},
      {100, "[:255,252,000,c]卖出价格: 1银\r\n", "[:255,252,000,c]卖出价格: 1银\r\n"},
      {1234567, "[:255,252,000,c]卖出价格: 123金45银67铜\r\n", "[:255,252,000,c]卖出价格: 123金45银67铜\r\n"},
      {10000, "[:255,252,000,c]卖出价格: 1金\r\n", "[:255,252,000,c]卖出价格: 1金\r\n"},
      {0, "", "[:255,252,000,c]卖出价格: \r\n"},
  };
  for (const auto& c : kCases) {
    std::string p = std::to_string(c.price);
    Set("item", "8020 药 2 1 price=" + p);
    Set("object", "0x820 4 type=8020");
    EXPECT_EQ(TipForItem(8020, 0x820, {0}), c.goods) << c.price;
    Set("item", "8021 甲 1 2");
    // Equipment takes its price from the equip record, the consumable above from the item record.
    Set("equip", "8021 price=" + p);
    Set("object", "0x821 4 type=8021");
    EXPECT_EQ(TipForItem(8021, 0x821, {0}), c.equip) << c.price;
  }
}

TEST_F(ItemDescTest, TheSafetyMarkShowsWhatIsLeftUntilAMinuteAfterIt) {
  Set("item", "8030 药 2 1");
  // The marks are offsets from one reading of the clock. The odd 30 seconds keep them off a
  // minute's edge: 7830 seconds is 130 whole minutes, shown as 2 hours 10, and a second less reads
  // the same.
  const u32 now = Now();
  const struct {
    u32 mark;
    const char* line;
  } kCases[] = {
      {now + 30, "[:255,000,000,c]解除安全标记：0小时1分\r\n"},
      {now + 2 * 3600 + 600 + 30, "[:255,000,000,c]解除安全标记：2小时10分\r\n"},
      {now - 30, "[:255,000,000,c]解除安全标记：0小时1分\r\n"},
      {now - 120, ""},
      {0x7FFFFFFF, "[:255,000,000,c]安全标记\r\n"},
      {0, ""},
  };
  for (const auto& c : kCases) {
    Set("object", "0x830 4 type=8030");
    Set("object.item", "0x830 safemark=" + std::to_string(c.mark));
    EXPECT_EQ(TipForItem(8030, 0x830, {8}), c.line) << c.mark - now;
  }
  Hub()->BuildForItem(8030, nullptr);
  Hub()->AddSection(8);
  EXPECT_STREQ(Hub()->GetTitle(), "") << "no item, no mark";
}

// The item's flag matters where the record has binduse: flags=2 turns "bound after use" into
// "bound". With neither field in the record, even flags=3 adds no line.
TEST_F(ItemDescTest, BoundLinesFollowTheRecordThenTheItemsFlag) {
  const struct {
    const char* fields;
    int flags;
    const char* line;
  } kCases[] = {
      {"bind=1", 0, "[:255,153,000,c]已绑定\r\n"},
      {"binduse=1", 0, "[:255,153,000,c]使用后绑定\r\n"},
      {"binduse=1", 2, "[:255,153,000,c]已绑定\r\n"},
      {"", 3, ""},
  };
  for (const auto& c : kCases) {
    Set("item", std::string("8040 符 2 2 ") + c.fields);
    Set("object", "0x840 4 type=8040 flags=" + std::to_string(c.flags));
    EXPECT_EQ(TipForItem(8040, 0x840, {7}), c.line) << c.fields;
  }
}

}  // namespace
