// Official and royal seals: ranges raised from the source seal, rank, refine lines and
// the inscription block of the second text.
#include <gtest/gtest.h>

#include "itemdesc/ChopToolTipBuilder.h"
#include "tests/itemdesc/ItemDescFixture.h"

namespace {

// Checks seal tooltips built from an item row, an equipment row and an object, with royal seals
// also naming a source seal in their object. Most sections land in the title, which TipForItem
// returns; the inscription block goes to the second text, which Second reads from the hub after
// the build. Ranges, refine bonuses and inscriptions come from separate records, so a test sets
// those rows before it asks for the tip.
constexpr int kSeal = 9401;
constexpr u64 kSealId = 0x941;
constexpr int kRoyal = 9402;
constexpr u64 kRoyalId = 0x942;

class ChopTipTest : public ItemDescTest {
 protected:
  void SetUp() override {
    ItemDescTest::SetUp();
    Set("item", "9401 县令印 1 35");
    Set("item", "9402 县令王印 1 36");
    Set("item", "9403 知府王印 1 38");
    Set("item", "9404 知府印 1 35");
    Set("item", "9450 玉玺文 3 7");
    Set("equip", "9401 official=6 class=3 mattack=10,20 pdefence=5,8 mdefence=50,90");
    // The 900 attack and class 9 are decoys: a royal seal takes its ranges from its source, so
    // neither should show.
    Set("equip", "9402 class=9 pattack=900,900");
    Set("equip", "9403");
    Set("equip", "9404 pattack=100,200 mattack=10,20 class=4");
    Set("object", "0x941 4 type=9401");
    Set("object", "0x942 4 type=9402");
    Set("object.item", "0x942 seal=9401");
    Set("object", "0x943 4 type=9403");
    Set("object.item", "0x943 seal=9404");
    // The int at offset 0 is the item whose name heads the inscription, and the text at 28 is the
    // line below it. The last number of the key is the one the object lists under inscriptions.
    Set("record", "GetSealInscriptionDef 2 5 " + CRecordBytes(156).Int(0, 9450).Text(28, "攻击+5").Hex());
    Set("record", "GetSealInscriptionDef 2 6 " + CRecordBytes(156).Int(0, 9450).Text(28, "防御+3").Hex());
  }
  // The item type follows from the last hex digit of the id, so 0x941 gives 9401; a new seal must
  // keep that pairing. Setting the object row also drops the inscriptions of an earlier call,
  // which is why an empty list needs no clearing.
  std::string Second(u64 id, int refine, int section, const char* inscriptions = "") {
    Set("object", "0x" + ToHexId(id) + " 4 type=" + std::to_string(9400 + int(id & 0xF)) + " attr.7=" + std::to_string(refine));
    if (*inscriptions) Set("object.item", "0x" + ToHexId(id) + " inscriptions=" + inscriptions);
    EXPECT_NE(TipForItem(9400 + int(id & 0xF), id, {section}), "(none)");
    return Hub()->GetText();
  }
  static std::string ToHexId(u64 id) {
    char buf[32];
    snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(id));
    return buf;
  }
};

TEST_F(ChopTipTest, RoyalSealsRaiseTheirSourceSealsRanges) {
  EXPECT_EQ(TipForItem(kSeal, kSealId, {34, 35, 6, 7, 8, 9}),
            "[:255,000,000,c]县令印\r\n\r\n[:255,255,255,c]官印\r\n"
            "[wc]法术攻击: 10 - 20\r\n[wc]物理防御: 5 - 8\r\n[wc]法术防御: 50 - 90\r\n")
      << "no physical attack: its maximum is 0";
  // Raised values are cut to whole numbers: 50 and 90 plus 5% are 52.5 and 94.5, shown as 52 and
  // 94. Section 6 stays silent because the source has no physical attack.
  EXPECT_EQ(TipForItem(kRoyal, kRoyalId, {35, 6, 9, 37}),
            "[:255,255,255,c]王印\r\n[wc]法术防御: 52 - 94(加成 5%)\r\n[:255,000,000,c]原官印：县令印\r\n")
      << "the royal seal's own range counts for nothing";
  EXPECT_EQ(TipForItem(9403, 0x943, {6, 7}), "[wc]物理攻击: 120 - 240(加成 20%)\r\n[wc]法术攻击: 11 - 23(加成 15%)\r\n");
}

TEST_F(ChopTipTest, TheRequiredRankNamesItsOwnTable) {
  const struct {
    // The seal asks for rank 6, and a player of exactly that rank meets it. Ranks run from 1 to
    // 18; 0 and 19 have no name, so the line is left out.
    int playerRank;
    const char* line;
  } kCases[] = {{5, "[:255,000,000,c]需要官阶：正七品\r\n"}, {6, "[:255,255,255,c]需要官阶：正七品\r\n"}};
  for (const auto& c : kCases) {
    Set("attr.1097", std::to_string(c.playerRank));
    EXPECT_EQ(TipForItem(kSeal, kSealId, {36, 37}), c.line) << c.playerRank;
  }
  EXPECT_EQ(TipForItem(kRoyal, kRoyalId, {36}), "") << "royal seals name no rank";
  Set("equip", "9401 official=19");
  EXPECT_EQ(TipForItem(kSeal, kSealId, {36}), "");
  EXPECT_STREQ(CChopToolTipBuilder::RankName(1), "从九品");
  EXPECT_STREQ(CChopToolTipBuilder::RankName(18), "正一品");
  EXPECT_STREQ(CChopToolTipBuilder::RankName(0), "");
}

TEST_F(ChopTipTest, RefineLinesAndTheNextLevelsPreview) {
  // The key is the seal's class and then the refine level. Offsets 8, 12, 36 and 40 hold strength,
  // intelligence, life and critical chance. Sections 38 to 40 read the current level's row and 42
  // to 44 the next one's, so level 3 also needs the row for 4.
  Set("record", "GetSealRefineBonus 3 3 " + CRecordBytes(44).Int(8, 5).Int(40, 2).Hex());
  Set("record", "GetSealRefineBonus 3 4 " + CRecordBytes(44).Int(12, 7).Hex());
  Set("record", "GetSealRefineBonus 4 3 " + CRecordBytes(44).Int(36, 100).Hex());
  Set("object", "0x941 4 type=9401 attr.7=3");
  EXPECT_EQ(TipForItem(kSeal, kSealId, {38, 39, 40, 42, 43, 44}),
            "[:255,000,000,cs    3]\r\n[:255,000,000,c]精炼等级: 3\r\n[:255,255,000,c]力量+5\r\n"
            "[:255,255,000,c]致命一击概率+2%\r\n"
            "[:255,000,000,cs    4]\r\n[:255,000,000,c]精炼等级: 4\r\n[:255,255,000,c]智力+7\r\n");
  // Item 9403 has no class of its own; the 4 that finds its bonus is the class of source seal
  // 9404.
  Set("object", "0x943 4 type=9403 attr.7=3");
  Set("object.item", "0x943 seal=9404");
  EXPECT_EQ(TipForItem(9403, 0x943, {40}), "[:255,255,000,c]生命值+100\r\n") << "the source seal's bonus group";
  Set("object", "0x941 4 type=9401");
  EXPECT_EQ(TipForItem(kSeal, kSealId, {38, 39, 40}), "[:255,000,000,cs    0]\r\n") << "refine level 0: the mark alone";
}

TEST_F(ChopTipTest, InscriptionSlotsOpenWithTheRefineLevel) {
  const std::string head = "[:255,000,000,c] 印文属性\r\n";
  const std::string y = "[:255,255,000,c]";
  // Slots open at refine levels 11, 41, 71, 121 and 151, and the count shown is open slots less
  // filled ones. At 130 four are open and three are filled, leaving 1; number 9 has no record and
  // prints nothing, yet takes its slot. Zeros count as empty. Section 45 previews the next level,
  // so at 10 it shows what section 41 shows at 11. With all five filled, neither closing line
  // appears.
  const struct {
    int refine, section;
    const char* inscriptions;
    std::string block;
  } kCases[] = {
      {10, 41, "", y + "精炼11级开启新印文槽\r\n"},
      {10, 45, "", y + "精炼41级开启新印文槽\r\n" + y + "可用印文槽数:1\r\n"},
      {11, 41, "", y + "精炼41级开启新印文槽\r\n" + y + "可用印文槽数:1\r\n"},
      {40, 41, "", y + "精炼41级开启新印文槽\r\n" + y + "可用印文槽数:1\r\n"},
      {41, 41, "", y + "精炼71级开启新印文槽\r\n" + y + "可用印文槽数:2\r\n"},
      {70, 41, "", y + "精炼71级开启新印文槽\r\n" + y + "可用印文槽数:2\r\n"},
      {71, 41, "", y + "精炼121级开启新印文槽\r\n" + y + "可用印文槽数:3\r\n"},
      {120, 41, "", y + "精炼121级开启新印文槽\r\n" + y + "可用印文槽数:3\r\n"},
      {121, 41, "", y + "精炼151级开启新印文槽\r\n" + y + "可用印文槽数:4\r\n"},
      {130, 41, "5,6,9",
       "[:000,255,000,c]玉玺文\r\n[:255,255,255,c]攻击+5\r\n[:000,255,000,c]玉玺文\r\n[:255,255,255,c]防御+3\r\n" + y +
           "精炼151级开启新印文槽\r\n" + y + "可用印文槽数:1\r\n"},
      {150, 41, "", y + "精炼151级开启新印文槽\r\n" + y + "可用印文槽数:4\r\n"},
      {151, 41, "0,0,0,0,0,5", y + "可用印文槽数:5\r\n"},  // a sixth inscription has no slot
      {160, 41, "5,5,6,6,5", "[:000,255,000,c]玉玺文\r\n[:255,255,255,c]攻击+5\r\n[:000,255,000,c]玉玺文\r\n"
                              "[:255,255,255,c]攻击+5\r\n[:000,255,000,c]玉玺文\r\n[:255,255,255,c]防御+3\r\n"
                              "[:000,255,000,c]玉玺文\r\n[:255,255,255,c]防御+3\r\n[:000,255,000,c]玉玺文\r\n"
                              "[:255,255,255,c]攻击+5\r\n"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Second(kSealId, c.refine, c.section, c.inscriptions), head + c.block) << c.refine;
  EXPECT_EQ(Hub()->GetTitle(), std::string()) << "the block goes to the second text only";
}

TEST_F(ChopTipTest, ByIdTheLevelZeroRecordDescribesTheSeal) {
  // The variant row matches refine level 5. Building from the item picks it and shows 70 - 80,
  // while building by id keeps to the base row's 10 - 20.
  Set("equip", "9401 variant=5 mattack=70,80");
  Set("object", "0x941 4 type=9401 attr.7=5");
  EXPECT_EQ(TipByGuid(kSeal, kSealId, {7}), "[wc]法术攻击: 10 - 20\r\n");
  EXPECT_EQ(TipForItem(kSeal, kSealId, {7}), "[wc]法术攻击: 70 - 80\r\n");
  EXPECT_EQ(TipByGuid(kSeal, 0x999, {7}), "(none)");
}

}  // namespace
