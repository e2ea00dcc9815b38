// Consumables and mounts.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/itemdesc/ItemDescFixture.h"

namespace {

// Checks the tooltips of consumables and mounts by setting item, object and part rows and
// comparing the exact text of the requested sections. Consumables take their text mainly from the
// item record, with extra lines from the object. Mounts need the object's horse part and then look
// up a mount record by its type, falling back to an item of that type. The two kinds number their
// sections differently, so a number means something only for its own kind.
TEST_F(ItemDescTest, ConsumableRequirementsShowTheAdvanceOverTheLevel) {
  const struct {
    const char* fields;
    int level, advance;
    const char* line;
  } kCases[] = {
      {"level=29", 28, 0, "[:255,000,000,c]需要等级: 30\r\n"},
      {"level=29", 29, 0, "[wc]需要等级: 30\r\n"},
      {"level=29 advance=5", 90, 4, "[:255,000,000,c]需要进阶等级: 5\r\n"},
      {"level=29 advance=5", 0, 5, "[wc]需要进阶等级: 5\r\n"},
      {"level=0", 0, 0, ""},
      // The shown level is one above the stored one, held at the largest int.
      {"level=2147483646", 2147483646, 0, "[wc]需要等级: 2147483647\r\n"},
      {"level=2147483647", 2147483646, 0, "[:255,000,000,c]需要等级: 2147483647\r\n"},
      {"level=2147483647", 2147483647, 0, "[wc]需要等级: 2147483647\r\n"},
  };
  // An advance requirement replaces the level entirely: level 90 with advance 4 fails a need of 5,
  // while level 0 with advance 5 meets it. It is shown as stored, without the added one. A stored
  // level of 0 writes no line.
  for (const auto& c : kCases) {
    Set("item", std::string("8100 丹 2 1 ") + c.fields);
    Set("object", "0x8100 4 type=8100");
    Set("attr.4", std::to_string(c.level));
    Set("attr.60", std::to_string(c.advance));
    EXPECT_EQ(TipForItem(8100, 0x8100, {3}), c.line) << c.fields << " at " << c.level << "/" << c.advance;
  }
}

TEST_F(ItemDescTest, ConsumableNameAndKindByTypes) {
  // The two numbers after the name choose the kind line and whether a grade follows. Grade 0 is
  // still printed for most pairs, but 2 0 has no grade line.
  const struct {
    const char* record;
    const char* text;  // sections 1, 4, 5
  } kCases[] = {
      {"8110 红宝石 3 4 grade=2", "[:088,208,243,c]红宝石\r\n[wc]宝石\r\n[wc]档次: 2\r\n"},
      {"8110 杂物 3 7", "[wc]杂物\r\n[wc]档次: 0\r\n"},
      {"8110 绿叶 3 9 quality=2", "[gc]绿叶\r\n[wc]档次: 0\r\n"},
      {"8110 金疮药 2 1", "[wc]金疮药\r\n[wc]药品\r\n[wc]档次: 0\r\n"},
      {"8110 卷轴 2 0", "[wc]卷轴\r\n[wc]物品\r\n"},
  };
  for (const auto& c : kCases) {
    Set("item", c.record);
    Set("object", "0x8110 4 type=8110");
    EXPECT_EQ(TipForItem(8110, 0x8110, {1, 4, 5}), c.text) << c.record;
  }
}

TEST_F(ItemDescTest, ConsumableNameAndTextEndOnAWholeCharacter) {
  Set("item", "8130 x 2 1 desc=\"y\"");
  Set("object", "0x8130 4 type=8130");
  // A name that fills its field and a text cut short, each ending in the lead byte of a
  // character whose second half is gone.
  SItemDef& def = m_host->m_gameState.m_dataCenter.m_items[8130];
  // The name is filled to its last byte with no terminator, so reading must stop at the field's
  // size. The final lone lead byte must go too, leaving 31 letters.
  memset(def.name, 'n', sizeof def.name);
  def.name[sizeof def.name - 1] = char(0xBB);
  // Six bytes are two whole two-byte characters, a lone lead byte and the terminator; only the two
  // whole characters may be shown.
  memcpy(def.desc, "\xBB\xD8\xB5\xBD\xB3", 6);
  EXPECT_EQ(TipForItem(8130, 0x8130, {1, 2}), "[wc]" + std::string(31, 'n') + "\r\n[wc]\xBB\xD8\xB5\xBD");
}

TEST_F(ItemDescTest, ConsumableExtraTextsSoulRefiningAndRatedPrice) {
  Set("item", "8120 魂石 2 11 price=200 desc=\"[gc]可炼魂\"");
  Set("object", "0x8120 4 type=8120 equip=1");
  Set("object.entry", "0x8120 2 附魂");
  Set("object.part", "0x8120 soulrefine exp=30 max=90");
  EXPECT_EQ(TipForItem(8120, 0x8120, {9, 10, 2}), "[:232,030,242,c]附魂\r\n[gc]蓄积经验:30/90\r\n[wc][gc]可炼魂");
  // While refining is under way, a fixed line takes the place of the experience counts.
  Set("object.part", "0x8120 soulrefine refining=1");
  EXPECT_EQ(TipForItem(8120, 0x8120, {10}), "[gc]蓄积经验:正在炼魂中..\r\n");
  Set("pricerate", "300");
  // By id the rate applies: 200 copper at 300 percent is 6 silver. From the item it stays at 2.
  EXPECT_EQ(TipByGuid(8120, 0x8120, {0}), "[:255,252,000,c]卖出价格: 6银\r\n");
  EXPECT_EQ(TipForItem(8120, 0x8120, {0}), "[:255,252,000,c]卖出价格: 2银\r\n");
  EXPECT_EQ(TipByGuid(8120, 0x9999, {1}), "[wc]魂石\r\n") << "without the object the record still speaks";
}

// The object has no horse part yet; each test adds the one it needs, and the last relies on its
// absence.
class HorseTipTest : public ItemDescTest {
 protected:
  void SetUp() override {
    ItemDescTest::SetUp();
    Set("item", "8200 追风马 2 14 level=39 desc=\"良驹\"");
    Set("object", "0x8200 4 type=8200");
  }
};

TEST_F(HorseTipTest, RidingSkillsAreTheNibblesOneToSix) {
  // Skills are read from the lowest nibble up: 1, 2 and 3 each name a skill and 7 names none. Of
  // the intimacy 0x10005 only the low part, 5, is shown.
  Set("object.part", "0x8200 horse type=31 skills=0x7321 intimacy=0x10005 exp=7");
  EXPECT_EQ(TipForItem(8200, 0x8200, {8, 5, 6}),
            "[:235,025,000,c]骑乘技能:\r\n[:035,255,000,c]灵兽识途\r\n[:035,255,000,c]五行遁甲\r\n"
            "[:035,255,000,c]金刚不坏\r\n[:035,255,000,c]亲密度:5\r\n[:000,255,000,c]经验:7\r\n");
}

TEST_F(HorseTipTest, TheMountRecordGivesLevelLifespanAndTheUseLevel) {
  Set("object.part", "0x8200 horse type=31 divine=1");
  // dword 9 level 3, dword 13 lifespan 500
  Set("record", "GetHorseDef 31 " + std::string(72, '0') + "03000000" + std::string(24, '0') + "f4010000");
  // The use level comes from the item row, stored 39 and shown as 40. Section 7 follows it with
  // the description, section 9 with the usage hint.
  EXPECT_EQ(TipForItem(8200, 0x8200, {0, 3, 4, 7}),
            "[wc]追风马\r\n[:255,000,000,c]神兽\r\n[:035,255,000,c]等级:3\r\n[:035,255,000,c]寿命:500\r\n"
            "\r\n[:255,255,000,c]角色40级才可使用\r\n[wc]良驹");
  EXPECT_EQ(TipForItem(8200, 0x8200, {9}),
            "\r\n[:255,255,000,c]角色40级才可使用\r\n\r\n[wc]右键选中可查看坐骑详情\r\n左键可拖至快捷栏使用");
}

TEST_F(HorseTipTest, AMountWithoutItsRecordBorrowsTheItemOfItsType) {
  Set("item", "8201 踏雪 2 3 desc=\"白马\"");
  // Type 8201 has no mount record, so the name and description come from item 8201. Level,
  // lifespan and use level are all left out, even though item 8200 has a level.
  Set("object.part", "0x8200 horse type=8201");
  EXPECT_EQ(TipForItem(8200, 0x8200, {0, 3, 4, 7}), "[wc]踏雪\r\n[wc]白马");
  EXPECT_EQ(TipForItem(8200, 0x8200, {9}), "[wc]白马\r\n\r\n[wc]右键选中可查看坐骑详情\r\n左键可拖至快捷栏使用");
}

TEST_F(HorseTipTest, WithoutMountDataNothingIsWritten) {
  // An object without mount data gives an empty tip, whereas a missing object gives no tip at all.
  EXPECT_EQ(TipForItem(8200, 0x8200, {0, 1, 5, 9}), "");
  EXPECT_EQ(TipByGuid(8200, 0x9999, {0}), "(none)") << "no object";
}

}  // namespace
