// Metasoul descriptions: level bands, the equipment-level line, colours by stage, slots.
#include <gtest/gtest.h>

#include <cstdio>

#include "itemdesc/MetasoulToolTipBuilder.h"
#include "tests/itemdesc/ItemDescFixture.h"

namespace {

constexpr u64 kItemId = 0x950;

// Most of these tests drive a builder of their own instead of the hub's, so that Build, SetItem
// and the sections can be called directly.
class MetasoulTipTest : public ItemDescTest {
 protected:
  void SetUp() override {
    ItemDescTest::SetUp();
    Set("item", "9500 魂剑 1 7");
    Set("object", "0x950 4 type=9500 attr.5=100");
    // These are the defaults of every test: level 30 in prop.3, unranked in prop.8, and stage 4,
    // at which no colour is greyed. Later calls of Soul change only the values they name and leave
    // the others standing.
    Soul("prop.1=1 prop.2=3 prop.3=30 prop.8=0 stage=4 efficiency=3 guid=0x950");
  }
  void Soul(const std::string& values) { Set("object.part", "0x950 metasoul " + values); }
  std::string Sections(const std::vector<int>& ids) {
    // The item is set again for each text, so that state changed since the last call is read and
    // no earlier section remains. The id fits in 32 bits, hence the high half of 0.
    m_builder.SetItemByGuid(u32(kItemId), 0);
    for (int id : ids) m_builder.AddSection(id);
    return m_builder.GetTitle();
  }
  CMetasoulToolTipBuilder m_builder;
};

TEST_F(MetasoulTipTest, LevelBandsGiveTheAgeStageTheLevelAndThePointCap) {
  // The second four bytes, c8000000, are 200 with the low byte first. An experience of 50 at level
  // 30 is therefore 50 / 200, or 25%.
  Set("record", "GetMetasoulLevelDef 0 30 3 00000000c8000000");  // need 200
  const struct {
    // Within a band the level runs from 1 to 10, so 30 shows 10/10 and 31 shows 1/10. A level
    // without a record shows 0/10, which is why 19, 20 and 21 all do, and 51 loses the line with
    // the point cap too.
    int level;
    const char* text;  // sections 1, 3, 15
  } kCases[] = {
      // the cap's band edge at 20: levels 19, 20 and 21 (no level records)
      {19, "[:254,254,254,c]幼年元神(武)\r\n[wc]等级: 0/10 经验: 0%\r\n[:000,254,006,c]物理积分: 7/600\r\n"},
      {20, "[:254,254,254,c]幼年元神(武)\r\n[wc]等级: 0/10 经验: 0%\r\n[:000,254,006,c]物理积分: 7/600\r\n"},
      {21, "[:254,254,254,c]成熟元神(武)\r\n[wc]等级: 0/10 经验: 0%\r\n[:000,254,006,c]物理积分: 7/900\r\n"},
      {30, "[:254,254,254,c]成熟元神(武)\r\n[wc]等级: 10/10 经验: 25%\r\n[:000,254,006,c]物理积分: 7/900\r\n"},
      {31, "[:254,254,254,c]精英元神(武)\r\n[wc]等级: 1/10 经验: 0%\r\n[:000,254,006,c]物理积分: 7/1200\r\n"},
      {0, "[:254,254,254,c]未知元神(武)\r\n[wc]等级: 10/10 经验: 0%\r\n[:000,254,006,c]物理积分: 7/400\r\n"},
      {51, "[:254,254,254,c]元神(武)\r\n[wc]等级: 0/10 经验: 0%\r\n"},  // no record
  };
  // A record that needs 0 experience must give 0% and not divide by it.
  Set("record", "GetMetasoulLevelDef 0 0 3 0000000000000000");  // records that need nothing
  Set("record", "GetMetasoulLevelDef 0 31 3 0000000000000000");
  for (const auto& c : kCases) {
    Soul("prop.3=" + std::to_string(c.level) + " prop.19=7 prop.21=50");
    EXPECT_EQ(Sections({1, 3, 15}), c.text) << c.level;
  }
  // 100000000 * 100 / 200 is 50000000, but the product on the way is 10000000000, more than 32
  // bits hold.
  Soul("prop.3=30 prop.21=100000000");
  EXPECT_EQ(Sections({3}), "[wc]等级: 10/10 经验: 50000000%\r\n") << "the share is not wrapped at 32 bits";
}

TEST_F(MetasoulTipTest, AnAdvancedEquipmentLevelCountsTheAdvanceLevels) {
  // Level 125 is shown as advance level 5, so the count starts behind 120. That 5 is compared with
  // attr.60 alone: the line is met at 5 although 119 + 5 stays below 125, and it is red at 4. The
  // plain level 40 is met by attr.4.
  Soul("prop.4=125");
  Set("attr.4", "119");
  Set("attr.60", "5");
  EXPECT_EQ(Sections({4}), "[wc]装备等级: 进阶5级\r\n");
  Set("attr.60", "4");
  EXPECT_EQ(Sections({4}), "[:255,000,000,c]装备等级: 进阶5级\r\n");
  Soul("prop.4=40");
  EXPECT_EQ(Sections({4}), "[wc]装备等级: 40级\r\n");
}

TEST_F(MetasoulTipTest, RankedMetasoulsHaveTrigramsAndNoVitalLines) {
  // Each byte of prop.22 is the key of a trigram, the low byte first: 0x0301 gives key 1 and then
  // key 3. The rank of 2 in prop.8 puts its own word before the name.
  Soul("prop.8=2 prop.22=0x0301 prop.9=5 prop.10=9");
  Set("record", "GetTrigramName 1 c7ac00");
  Set("record", "GetTrigramName 3 c0eb00");
  std::string text = Sections({1, 5, 6, 17});
  EXPECT_EQ(text.find("元气"), std::string::npos);
  EXPECT_EQ(text.find("寿元"), std::string::npos);
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "[:254,254,254,c]地阶·成熟元神(武)");
  // Section 17 is added last, so the last [wc] tag in the text opens the trigram line.
  EXPECT_EQ(text.substr(text.rfind("[wc]")), "[wc]卦象:乾、离\r\n");
  Soul("prop.8=0");
  EXPECT_EQ(Sections({5, 17}), "[wc]元气: 5/9\r\n") << "unranked: the vital line, no trigrams";
}

TEST_F(MetasoulTipTest, ColoursFollowTheStage) {
  Soul("prop.13=1 prop.14=2 stage=2 efficiency=3");
  // In 705 the hundreds are the slot's key, 7, and the rest its level, 5. With no record of a
  // maximum, any level counts as the highest and gets the mark.
  Soul("slot.0=705:风");
  EXPECT_EQ(Sections({11, 7, 10, 13}),
            "[wc]成长:普通  性格:\r\n[:000,254,006,c]物理攻击: 1 - 2\r\n[:146,146,146,c]风[最大]\r\n[wc]经验获取效率: 60%\r\n");
  // Stage 0 greys the growth and efficiency lines as well and brings the efficiency to 0%; at
  // stage 2 the same efficiency=3 gives 60%.
  Soul("stage=0");
  EXPECT_EQ(Sections({11, 7, 10, 13}), "[:146,146,146,c]成长:普通  性格:\r\n[:146,146,146,c]物理攻击: 1 - 2\r\n"
                                       "[:146,146,146,c]风[最大]\r\n[:146,146,146,c]经验获取效率: 0%\r\n");
  Soul("stage=4");
  // Setting the object to change attr.5 clears its metasoul part, so stage, efficiency and guid
  // have to be given again before the efficiency can be read. The 0% then comes from attr.5=0, and
  // the line keeps its [wc] tag.
  Set("object", "0x950 4 type=9500 attr.5=0");
  Soul("stage=4 efficiency=3 guid=0x950");
  EXPECT_EQ(Sections({13}), "[wc]经验获取效率: 0%\r\n") << "on equipment worn through";
}

// Stages 1 to 3 grey the attack, slot and special colours from the first onwards; a
// stage outside 0 to 3 keeps all four colours.
TEST_F(MetasoulTipTest, EachStageBelowFourGreysItsOwnColours) {
  Soul("prop.13=1 prop.14=2 efficiency=3 slot.0=705:风 slot.4=905:雷 param=2");
  const std::string g = "[:146,146,146,c]";
  // Each stage gives one colour back: the attack has its own from stage 2, the slot from 3 and the
  // special from 4.
  const struct {
    int stage;
    std::string attack, slot, special;
  } kCases[] = {
      {-1, "[:000,254,006,c]", "[:254,254,153,c]", "[:254,000,254,c]"},
      {1, g, g, g},
      {2, "[:000,254,006,c]", g, g},
      {3, "[:000,254,006,c]", "[:254,254,153,c]", g},
      {4, "[:000,254,006,c]", "[:254,254,153,c]", "[:254,000,254,c]"},
  };
  for (const auto& c : kCases) {
    Soul("stage=" + std::to_string(c.stage));
    EXPECT_EQ(Sections({11, 7, 10}), "[wc]成长:普通  性格:\r\n" + c.attack + "物理攻击: 1 - 2\r\n" + c.slot + "风[最大]\r\n" +
                                         c.special + "雷[最大]\r\n")
        << c.stage;
  }
}

TEST_F(MetasoulTipTest, FiveSlotsMakeTheTitleRedAndTheFifthIsDescribed) {
  Soul("slot.0=705:风 slot.1=706:火 slot.2=707:水 slot.3=708:土 slot.4=905:雷 param=2");
  // The highest level for key 7 is 5, which the levels 5 to 8 of the first four slots all reach,
  // so each is marked.
  Set("record", "GetMetasoulSlotMax 0 3 2 7 05000000");
  // For key 9 the highest level is 9. The fifth slot's 905 has level 5 and so carries no mark, but
  // its description follows on the next line.
  Set("record", "GetMetasoulSpecialMax 3 0 9 09000000");
  Set("record", "GetMetasoulSlotDesc 9 c0d7bbf700");
  std::string slots =
      "[:254,254,153,c]风[最大]\r\n[:254,254,153,c]火[最大]\r\n[:254,254,153,c]水[最大]\r\n[:254,254,153,c]土[最大]\r\n"
      "[:254,000,254,c]雷\r\n雷击\r\n";
  EXPECT_EQ(Sections({1, 10}), "[:254,000,000,c]成熟元神(武)\r\n" + slots);
  // Kept as a string because it is compared again after the builds 2 and 0 have been made with the
  // same builder.
  std::string one = m_builder.Build(1);
  std::string tail = "\r\n[:000,254,000,c]战魂转化而来，拥有抵御战魂部\r\n[:000,254,000,c]分攻击的能力\r\n";
  // The text must end in the slots and then the closing lines. If it were shorter than the two
  // together, the unsigned position would wrap and substr would throw, which fails the test.
  EXPECT_EQ(one.substr(one.size() - slots.size() - tail.size()), slots + tail);
  std::string two = m_builder.Build(2);
  EXPECT_EQ(two.find("[:254,254,153,c]"), std::string::npos) << "no slots";
  EXPECT_EQ(std::string(m_builder.Build(0)), one.substr(0, one.size() - tail.size()));
}

// The bytes of a text as a host record's hex.
std::string Hex(const std::string& text) {
  std::string hex;
  // The bytes are taken as unsigned: a signed one above 0x7f would be widened to ffffffc7 and the
  // like, and the two digits kept would be ff.
  for (unsigned char b : text) {
    char two[3];
    snprintf(two, sizeof two, "%02x", b);
    hex += two;
  }
  return hex;
}

TEST_F(MetasoulTipTest, OnlyFormattedLinesAreCutTo63Bytes) {
  // The slot lines are joined from the host's texts, not formatted: they are not cut.
  std::string name, desc;
  // Thirty characters are 60 bytes, and the tag adds 16, so the slot line is well past 63 bytes
  // and must still come out whole.
  for (int i = 0; i < 30; ++i) name += "风";
  for (int i = 0; i < 40; ++i) desc += "\xC0\xD7";  // "雷" in GBK
  Soul("slot.4=905:" + name + " param=2");
  Set("record", "GetMetasoulSpecialMax 3 0 9 09000000");
  Set("record", "GetMetasoulSlotDesc 9 " + Hex(desc) + "00");
  EXPECT_EQ(Sections({10}), "[:254,000,254,c]" + name + "\r\n" + desc + "\r\n");
  // A formatted line ends within 63 bytes on a whole character.
  std::string trigram = "a";
  for (int i = 0; i < 40; ++i) trigram += "\xC7\xAC";  // "乾"
  Soul("prop.8=2 prop.22=1");
  Set("record", "GetTrigramName 1 " + Hex(trigram) + "00");
  const std::string head = "[wc]卦象:";  // 10 bytes with the "a": a character straddles byte 63
  // The head takes 9 bytes and the "a" one more; 26 characters bring the line to 62. The 27th
  // would need bytes 63 and 64, so it is left out whole: 53 bytes of the trigram's name remain, 1
  // + 52.
  EXPECT_EQ(Sections({17}), head + trigram.substr(0, 53) + "\r\n");
}

TEST_F(MetasoulTipTest, WithoutAMetasoulNothingIsWritten) {
  Set("object", "0x951 4 type=9500");
  m_builder.SetItemByGuid(0x951, 0);
  EXPECT_STREQ(m_builder.Build(0), "");
  // Setting no item answers 1 all the same, and the text built afterwards is empty.
  EXPECT_EQ(m_builder.SetItem(nullptr), 1);
  EXPECT_STREQ(m_builder.Build(2), "");
}

}  // namespace
