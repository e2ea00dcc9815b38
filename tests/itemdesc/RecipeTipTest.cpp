// Refining recipes and smelting items: the material table's columns, the refining time,
// the wrapped result and the smelting states.
#include <gtest/gtest.h>

#include "tests/itemdesc/ItemDescFixture.h"

namespace {

constexpr int kRecipe = 9501;
constexpr u64 kRecipeId = 0x951;
constexpr int kRecipeEx = 9502;
constexpr u64 kRecipeExId = 0x952;
constexpr int kSmelt = 9520;
constexpr u64 kSmeltId = 0x960;

// Widths are counted in bytes, so a character of two bytes takes two columns. Text that is already
// too wide is returned whole, never cut.
std::string Pad(const std::string& text, size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string UseItem(int id, const char* name, int price, int recipeKey, const char* desc = "秘方") {
  // Offset 72 is the price and 660 the key under which the recipe itself is looked up, so a
  // use-item record leads on to a recipe record.
  return CRecordBytes(1184).Int(0, id).Text(4, name).Int(72, price).Text(100, desc).Int(660, recipeKey).Hex();
}

struct SMaterial {
  int id, count;
  std::string source;
};

std::string Recipe(int container, const std::string& containerSource, const std::vector<SMaterial>& materials,
                   int minutes, const std::string& result) {
  CRecordBytes r(3508);
  r.Int(260, container).Text(264, containerSource).Int(392, int(materials.size())).Int(3116, minutes).Text(3120, result);
  for (size_t i = 0; i < materials.size(); ++i) {
    // Each material takes 136 bytes: id, count, then the source. Twenty of them end at 396 + 136 *
    // 20 = 3116, exactly where the minutes stand, so a 21st would overwrite the time and the
    // result.
    size_t at = 396 + 136 * i;
    r.Int(at, materials[i].id).Int(at + 4, materials[i].count).Text(at + 8, materials[i].source);
  }
  return r.Hex();
}

std::string Row(const char* tag, const std::string& name, const char* counts, const std::string& source) {
  // Name 16, gap 3, counts 7 and gap 4 add up to the 30 columns of the header's first part, so the
  // source starts under its heading. The counts must be passed as seven characters, such as "  3/2
  // ".
  return std::string("\r\n") + tag + Pad(name, 16) + "   " + counts + "    " + Pad(source, 50);
}

// The 30 spaces put a continued source under the source column.
std::string More(const char* tag, const std::string& run) { return std::string("\r\n") + tag + std::string(30, ' ') + Pad(run, 50); }

const std::string kHeader = "[yc]" + Pad("原料/容器", 30) + Pad("获取方式", 50);

class RecipeTipTest : public ItemDescTest {
 protected:
  void SetUp() override {
    ItemDescTest::SetUp();
    Set("item", "9501 炼丹方 2 5");
    Set("item", "9502 铸造图 2 12");
    Set("item", "9510 丹炉 2 6");
    Set("item", "9511 铁矿 3 1");
    Set("item", "9512 灵草 3 2");
    Set("item", "9520 炼化石 2 6 desc=可炼化");
    Set("object", "0x951 4 type=9501");
    Set("object", "0x952 4 type=9502");
    Set("object", "0x953 4 type=9510 state=00000000000000000000000000");
    // The bag holds three of 9511 and one of 9512, which are the left-hand numbers of the rows.
    Set("bag", "0 9511 3");
    Set("bag", "1 9512 1");
    Set("bag", "2 9510 1 0x953");
    Set("record", "GetUseItemDef 9501 " + UseItem(9501, "炼丹方", 0, 77));
    Set("record", "GetUseItemDef 9502 " + UseItem(9502, "铸造图", 12345, 78));
  }
  std::string Tip(const std::vector<int>& sections) { return TipForItem(kRecipe, kRecipeId, sections); }
};

TEST_F(RecipeTipTest, TheTableRowsTellWhatIsCarriedAgainstTheNeed) {
  // Three carried of two needed is written in white and one of five in red. The container is a row
  // of its own behind the materials, with a need of 1.
  Set("record", "GetRecipeDef 77 " + Recipe(9510, "铁匠铺", {{9511, 2, "矿山"}, {9512, 5, "山谷"}}, 30, "金丹"));
  EXPECT_EQ(Tip({0, 1, 2}), "[wc]炼丹方\r\n\r\n" + kHeader + Row("[wl]", "铁矿", "  3/2  ", "矿山") +
                                 Row("[rl]", "灵草", "  1/5  ", "山谷") + Row("[wl]", "丹炉", "  1/1  ", "铁匠铺") +
                                 "\r\n" + "\r\n[yl]" + Pad("炼化时间: 【30 分钟】", 80) + "\r\n" + "[yl]" +
                                 Pad("炼化结果: 金丹", 80) + "\r\n" + "\r\n[gc]秘方")
      << "price 0: no price line, the name opens the text";
}

TEST_F(RecipeTipTest, LongSourcesRunOnUnderTheirColumnInFiftyBytePieces) {
  const std::string a(50, 'a'), b(50, 'b'), c(20, 'c');
  const std::string split = std::string(49, 'x') + "铁矿";  // the first character would straddle byte 50
  // Container 0 still gets a row in this builder, with an empty name and 0/1 in red.
  Set("record", "GetRecipeDef 77 " + Recipe(0, "", {{9511, 2, a + b + c}, {9512, 1, split}}, 0, ""));
  std::string tip = Tip({2});
  // Only the table is compared: the text is cut where the line with the refining time begins.
  EXPECT_EQ(tip.substr(0, tip.find("\r\n\r\n[yl]")),
            kHeader + Row("[wl]", "铁矿", "  3/2  ", a) + More("[wl]", b) + More("[wl]", c) +
                Row("[wl]", "灵草", "  1/1  ", std::string(49, 'x')) + More("[wl]", "铁矿") +
                Row("[rl]", "", "  0/1  ", ""));
}

// A count past the twenty entries reads no further; a container source filling its
// whole field is cut to its first 127 bytes, on a whole character.
TEST_F(RecipeTipTest, AtMostTwentyMaterialsAndAContainerSourceWithinItsField) {
  CRecordBytes r(3508);
  // The source is 126 + 2 = 128 bytes and fills its field up to the count at 392, with no zero of
  // its own. The count has to be written after it. Cut to 127 bytes, the last character would be
  // halved, so 126 remain: runs of 50, 50 and 26.
  r.Int(260, 0).Text(264, std::string(126, 'x') + "铁").Int(392, 25);
  for (size_t i = 0; i < 20; ++i) r.Int(396 + 136 * i, 9511).Int(400 + 136 * i, 1).Text(404 + 136 * i, "矿山");
  Set("record", "GetRecipeDef 77 " + r.Hex());
  std::string rows;
  for (int i = 0; i < 20; ++i) rows += Row("[wl]", "铁矿", "  3/1  ", "矿山");
  rows += Row("[rl]", "", "  0/1  ", std::string(50, 'x')) + More("[rl]", std::string(50, 'x')) +
          More("[rl]", std::string(26, 'x'));
  std::string tip = Tip({2});
  EXPECT_EQ(tip.substr(0, tip.find("\r\n\r\n[yl]")), kHeader + rows);
}

TEST_F(RecipeTipTest, TheVariantLeavesOutEmptyRowsAndTheTimeAndColoursTheResult) {
  const std::string result = std::string(150, 'r') + "金丹";
  // Neither container 0 nor the material of id 0 gets a row, and the 30 minutes are not shown. The
  // result is 154 bytes long, so its second line has 74 and is filled up with six spaces.
  Set("record", "GetRecipeDef 78 " + Recipe(0, "无", {{9511, 1, "矿山"}, {0, 1, "空"}}, 30, result));
  // The record's price of 12345 doubles to 24690, which reads as 2 gold, 46 silver and 90 copper.
  Set("pricerate", "200");
  EXPECT_EQ(TipForItem(kRecipeEx, kRecipeExId, {0, 1, 2}),
            "[:255,252,000,c]卖出价格: 2金46银90铜\r\n[wc]铸造图\r\n\r\n" + kHeader + Row("[wl]", "铁矿", "  3/1  ", "矿山") +
                "\r\n\r\n[yc]" + std::string(80, 'r') + "\r\n" + std::string(70, 'r') + "金丹" + std::string(6, ' ') +
                "\r\n\r\n[gc]秘方");
}

TEST_F(RecipeTipTest, TheResultWrapsInEightyColumnsWithThePrefix) {
  // The prefix counts towards the first line: 10 + 70, then 80, then the last 10 bytes padded to
  // 80.
  const std::string result(160, 'z');  // 170 bytes with "炼化结果: "
  Set("record", "GetRecipeDef 77 " + Recipe(0, "", {}, 5, result));
  std::string tip = Tip({2});
  size_t at = tip.find("[yl]炼化结果");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(tip.substr(at), "[yl]炼化结果: " + std::string(70, 'z') + "\r\n" + std::string(80, 'z') + "\r\n" +
                                Pad(std::string(10, 'z'), 80) + "\r\n\r\n[gc]秘方");
}

TEST_F(RecipeTipTest, WithoutItsRecordsARecipeIsNotDescribed) {
  EXPECT_EQ(Tip({1}), "(none)") << "recipe 77 is unknown";
  // A record that is found but has id 0 counts as no record, even though its recipe key now leads
  // to a recipe.
  Set("record", "GetUseItemDef 9501 " + UseItem(0, "", 0, 77));
  Set("record", "GetRecipeDef 77 " + Recipe(0, "", {}, 5, ""));
  EXPECT_EQ(Tip({1}), "(none)") << "a use-item record of id 0";
}

// ---- smelting -------------------------------------------------------------------------------

std::string State(u32 start, u32 second, int active, int key) {
  // The recipe key is split over two bytes, the low one first: 300 is 0x12C, stored as 0x2C at 11
  // and 0x01 at 12.
  return CRecordBytes(13).Int(0, int32_t(start)).Int(4, int32_t(second)).Byte(8, u8(active)).Byte(11, u8(key)).Byte(12, u8(key >> 8)).Hex();
}

TEST_F(RecipeTipTest, SmeltingStatesAndTheTimeSpent) {
  Set("record", "GetRecipeDef 300 " + Recipe(0, "", {}, 120, "灵石"));
  const std::string result = "[yl]" + Pad("炼化结果: 灵石", 80) + "\r\n";
  // The time spent is the second time less the start in minutes: (4600 - 1000) / 60 = 60 of the
  // recipe's 120. This line is padded to 79 columns, the result to 80.
  const std::string time = "[yl]" + Pad("炼化时间: 60/120 分钟", 79) + "\r\n";
  // With a start time the item is running while active and done when not; with neither it has not
  // begun. Active without a start gives no state line. Running also needs the recipe for its time,
  // whereas done is shown without one.
  const struct {
    u32 start, second;
    int active, key;
    std::string body;
  } kCases[] = {
      {1000, 4600, 1, 300, "[wc]正在炼化\r\n" + time + result},
      {1000, 4600, 0, 300, "[wc]炼化完成\r\n" + result},
      {0, 0, 0, 300, "[wc]没开始炼化\r\n" + result},
      {0, 4600, 1, 300, result},
      {1000, 4600, 1, 301, ""},  // no recipe: neither running nor done
      {1000, 0, 0, 301, "[wc]炼化完成\r\n"},
  };
  for (const auto& c : kCases) {
    Set("object", "0x960 4 type=9520 state=" + State(c.start, c.second, c.active, c.key));
    EXPECT_EQ(TipForItem(kSmelt, kSmeltId, {0, 2}), c.body + "\r\n[gl]可炼化") << c.start << " " << c.second << " " << c.active;
  }
  // One byte short of the 13 the state takes, so the build is refused instead of reading a key
  // with its high byte missing.
  Set("object", "0x960 4 type=9520 state=000000000000000000000000");
  EXPECT_EQ(TipForItem(kSmelt, kSmeltId, {1}), "(none)") << "twelve state bytes";
}

TEST_F(RecipeTipTest, SmeltingByIdTakesTheUseItemRecordAtTheRatedPrice) {
  Set("record", "GetUseItemDef 9520 " + UseItem(9520, "炼化石", 150, 0, "可炼化"));
  Set("object", "0x960 4 type=9520 state=" + State(0, 0, 0, 300));
  Set("pricerate", "200");
  // The use-item price of 150 at a rate of 200 is 300, shown as 3 silver.
  EXPECT_EQ(TipByGuid(kSmelt, kSmeltId, {0, 1}), "[:255,252,000,c]卖出价格: 3银\r\n[wc]炼化石\r\n\r\n");
  EXPECT_EQ(TipForItem(kSmelt, kSmeltId, {0, 1}), "[wc]炼化石\r\n\r\n") << "the item record's price of 0";
}

// Pieces are cut by bytes: a character across the 80th byte is split between two lines.
TEST_F(RecipeTipTest, AWrappedResultIsCutAtEightyBytes) {
  const std::string stone = "灵石";
  // The prefix's 10 bytes and the 69 letters fill 79 columns, so the first character's lead byte
  // is the 80th and its second byte opens the next line. Unlike the material sources, the result
  // is not kept on character borders.
  Set("record", "GetRecipeDef 300 " + Recipe(0, "", {}, 1, std::string(69, 'y') + stone));
  Set("object", "0x960 4 type=9520 state=" + State(0, 0, 0, 300));
  EXPECT_EQ(TipForItem(kSmelt, kSmeltId, {2}), "[wc]没开始炼化\r\n[yl]炼化结果: " + std::string(69, 'y') + stone.substr(0, 1) +
                                                   "\r\n" + Pad(stone.substr(1), 80) + "\r\n\r\n[gl]可炼化");
}

}  // namespace
