// The helpers over the host's game state, with that state set as scenarios set it:
// money and names, bounded texts, bags, objects, icons, camp windows, skills, seals.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/HostHelpers.h"
#include "core/EquipOccpVaskel.h"
#include "core/PowerRecords.h"
#include "core/Utility.h"
#include "platform/host/NullServices.h"
#include "platform/orlith/XButton.h"
#include "tests/core/ServicesFixture.h"

namespace {

// g_PowerRecords is a global, so it is cleared on both sides of each test: records left by one
// test would otherwise decide the seal checks of the next.
class HelperTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    g_PowerRecords.clear();
  }
  void TearDown() override {
    g_PowerRecords.clear();
    ServicesTest::TearDown();
  }
  // The player rules power n (0: none), as the power map's records would say.
  void LeadPower(int n) {
    // Clearing comes first so that n = 0 leaves no power led, whatever an earlier call had set up.
    g_PowerRecords.clear();
    if (n == 0) return;
    // The records were just emptied, so they must be set up again before one is indexed. Powers
    // count from 1: power 3 is the record at index 2.
    ResetPowerRecords();
    SPowerRecord& r = g_PowerRecords[n - 1];
    r.number = u8(n);
    // The ruler's id and name are both taken from the host's player, so the record agrees with the
    // player however it is compared.
    r.rulerId = u32(m_host->m_gameData.GetCharacterNumber());
    snprintf(r.rulerName, sizeof r.rulerName, "%s", m_host->m_gameData.m_playerName.c_str());
  }
};

// The name tables answer an index outside their range with an empty string, not null, on both
// sides: ranks run from 0 to 18, occupations from 1 to 5, and clan positions end at 21.
TEST(HostHelpers, NamesAndNumbers) {
  EXPECT_STREQ(GetOfficialRankName(0), "平民");
  EXPECT_STREQ(GetOfficialRankName(18), "正一品柱国大将军");
  EXPECT_STREQ(GetOfficialRankName(19), "");
  EXPECT_STREQ(GetOfficialRankName(-1), "");
  EXPECT_STREQ(GetOccupationName(1), "战士");
  EXPECT_STREQ(GetOccupationName(5), "弓手");
  EXPECT_STREQ(GetOccupationName(0), "");
  EXPECT_STREQ(GetOccupationName(6), "");
  EXPECT_STREQ(GetClanPositionName(21), "亲卫队二分队成员");
  EXPECT_STREQ(GetClanPositionName(22), "");
  // Both ends of the range belong to it: 433 and 442 are special, 432 and 443 are not.
  EXPECT_TRUE(IsSpecialMap(433) && IsSpecialMap(442));
  EXPECT_FALSE(IsSpecialMap(432) || IsSpecialMap(443));
  EXPECT_EQ(Clamp(-5, 0, 9), 0);
  EXPECT_EQ(Clamp(12, 0, 9), 9);
  // 0x106 has the low byte 6, the last step with a value; 0x107 has 7 and gives 0, just as a plain
  // 7 does.
  EXPECT_EQ(CHostHelper::GetLevelStep(0x106), 110);  // only the low byte counts
  EXPECT_EQ(CHostHelper::GetLevelStep(0x107), 0);
  EXPECT_EQ(CHostHelper::GetLevelStep(7), 0);
  EXPECT_EQ(CHostHelper::GetLevelStep(0), 20);
  // A bound of 0 has to be answered apart, because a remainder by 0 is undefined.
  EXPECT_EQ(RandomBelow(0), 0);
  for (int i = 0; i < 20; ++i) EXPECT_LT(RandomBelow(3), 3);
}

TEST(HostHelpers, MoneyIsSplitIntoGoldSilverCopper) {
  XWindow gold, silver, copper;
  XWindow* wnds[3] = {&gold, &silver, &copper};
  // 100 copper make a silver and 100 silver a gold: 1234567 is 123 * 10000 + 45 * 100 + 67.
  SetMoneyTexts(wnds, 1234567);
  EXPECT_EQ(std::string(gold.GetText()) + "/" + silver.GetText() + "/" + copper.GetText(), "123/45/67");
  SetMoneyTexts(wnds, 0);
  EXPECT_EQ(std::string(gold.GetText()) + "/" + silver.GetText() + "/" + copper.GetText(), "0/0/0");

  char text[64];
  FormatMoney(text, sizeof text, 1234567);
  EXPECT_STREQ(text, "123金 45银 67铜");
  FormatMoney(text, sizeof text, 0);
  EXPECT_STREQ(text, "0金 0银 0铜");
  // Three digits and one two-byte character take five bytes and the terminator the sixth, so the
  // text ends right after the gold part.
  char small[6];
  FormatMoney(small, sizeof small, 1234567);
  EXPECT_STREQ(small, "123\xbd\xf0");
  SetNumberText(&gold, -42);
  EXPECT_STREQ(gold.GetText(), "-42");
}

TEST(HostHelpers, TextHelpersStayInsideTheirBuffers) {
  // The second argument is the room in bytes with the terminator counted. "abef" and "cd" make six
  // characters, which with the terminator fill exactly 7.
  char text[8] = "abef";
  ASSERT_EQ(StrInsert(text, 7, "cd", 2), 1);
  EXPECT_STREQ(text, "abcdef");
  EXPECT_EQ(StrInsert(text, 7, "g", 6), 0);  // "abcdefg" needs 8 bytes
  EXPECT_EQ(StrInsert(text, 8, "g", 7), 0);  // past the end of the text
  // A position equal to the text's length is still valid and appends; one further, as in the call
  // above, is refused and leaves the text as it was.
  EXPECT_EQ(StrInsert(text, 8, "g", 6), 1);
  EXPECT_STREQ(text, "abcdefg");

  // Without the commas the text is "abcde", which needs six bytes. Five leave room for four
  // characters and the terminator.
  char dest[5];
  StrRemoveChar("a,b,c,d,e", dest, sizeof dest, ',');
  EXPECT_STREQ(dest, "abcd");

  // The fields are printed in decimal without separators: 1, 22, 0, 0 and 5 would give "122005",
  // and a buffer of six bytes keeps the first five digits.
  SGuid key;
  key.data1 = 1;
  key.data2 = 22;
  key.data5 = 5;
  char guid[6];
  FormatGuid(guid, sizeof guid, &key);
  EXPECT_STREQ(guid, "12200");
  IntPair pair;
  // 125 minutes are 2 * 60 + 5: hours go to first, the remaining minutes to second.
  SplitMinutes(&pair, 125);
  EXPECT_EQ(pair.first, 2);
  EXPECT_EQ(pair.second, 5);
}

// A draw is the generator seeded with the tick count, whoever drew from it before.
TEST_F(HelperTest, RandomBelowSeedsWithTheTickCountAtEachDraw) {
  // The expected draw is made by hand with the same seed. The comparison holds as long as
  // GetTickCount gives the same value through the whole test.
  srand(GetTickCount());
  const int first = rand() % 777;
  EXPECT_EQ(RandomBelow(777), first);
  // These draws move the shared generator on. A helper that did not seed again would now answer
  // with a later number of the sequence.
  for (int i = 0; i < 5; ++i) rand();
  EXPECT_EQ(RandomBelow(777), first) << "the same tick draws the same number";
}

// The rate is divided by 100 as an integer before the multiplication: 150 / 100 is 1, so a price
// of 10 stays 10, and any rate from 0 to 99 makes the price 0. With 300 the product of 3 and
// 0x7FFFFFFF does not fit an int and is held at the largest one; the negative case is held at the
// smallest.
TEST_F(HelperTest, PriceRatesDivideBeforeTheyMultiply) {
  struct Case {
    const char* rate;
    int price;
    int want;
  } cases[] = {
      {"100", 10, 10},   {"200", 10, 20},  {"150", 10, 10},  // the rate is cut to whole hundreds first
      {"90", 10, 0},     {"99", 30000000, 0},
      {"300", 0x7FFFFFFF, 0x7FFFFFFF},     // saturates instead of overflowing
      {"300", -0x40000000, int(0x80000000)},
  };
  for (const Case& c : cases) {
    Set("pricerate", c.rate);
    EXPECT_EQ(ApplyPriceRate(c.price), c.want) << "rate " << c.rate << " price " << c.price;
  }
  Set("pricerate2", "250");
  // The second rate has its own setting but the same rounding: 250 counts as 2, so 10 becomes 20.
  EXPECT_EQ(ApplyPriceRate2(10), 20);
  // Without the rate service there is no price.
  m_host->m_answers.featureSwitch = nullptr;
  // A missing service gives 0, not the unchanged price, so a caller must not read 0 as a real
  // price.
  EXPECT_EQ(ApplyPriceRate(10), 0);
  EXPECT_EQ(ApplyPriceRate(1000), 0);
  EXPECT_EQ(ApplyPriceRate2(1000), 0);
}

// Game data that keeps the size each posted text came with.
class SizeProbe final : public CNullGameData {
 public:
  // The text is measured with strnlen because a full buffer may arrive without a terminator;
  // reading it as a C string would run past its end.
  int PostMsg(int msg, const char* text, int size) override {
    posts.push_back(std::to_string(msg) + " " + std::to_string(size) + " " +
                    std::string(text, strnlen(text, size_t(size))));
    return 1;
  }
  // Attribute 1083 is the one CheckEquipLock depends on. Other ids answer 0.
  int GetAttr(int id) override { return id == 1083 ? lockFlags : 0; }

  int lockFlags = 0;
  std::vector<std::string> posts;
};

TEST_F(HelperTest, SystemMessagesPassTheCallersBufferSize) {
  SizeProbe probe;
  // The probe is a local, so the host's pointer has to be moved off it again before the test
  // returns.
  m_host->m_pGameData = &probe;
  char buffer[64] = "已拾取";
  EXPECT_EQ(ShowSystemMsg(buffer, sizeof buffer), 1);
  // Here the caller gives no size: the helper states the length of the text and its terminator, 2
  // + 1 = 3.
  EXPECT_EQ(CHostHelper::ShowSystemText("ab"), 1);
  char full[4] = {'a', 'b', 'c', 'd'};  // no terminator inside the buffer
  ShowSystemMsg(full, sizeof full);
  // The pet data has not been loaded, so the call posts a notice instead of showing the window.
  TogglePetWnd(246);  // no pet data: the stated 64, not the literal's own size
  ASSERT_EQ(probe.posts.size(), 4u);
  EXPECT_EQ(probe.posts[0], "16446 64 已拾取");
  EXPECT_EQ(probe.posts[1], "16446 3 ab");
  EXPECT_EQ(probe.posts[2], "16446 4 abcd");
  EXPECT_EQ(probe.posts[3], "16446 64 数据读取中，请稍候");

  // An answer of 0 means locked. The value has to be 5 apart from the higher bits: 0x105 is locked
  // like 5, but 7 is not although it contains both bits of 5, and neither 1 nor 4 is enough alone.
  struct {
    int flags;
    int answer;
  } const locks[] = {{5, 0}, {0x105, 0}, {7, 1}, {1, 1}, {4, 1}, {0, 1}};
  for (const auto& c : locks) {
    probe.lockFlags = c.flags;
    EXPECT_EQ(CheckEquipLock(), c.answer) << c.flags;
  }
  // Two of the six rows are locked, so two posts follow the four from above. The open rows post
  // nothing.
  ASSERT_EQ(probe.posts.size(), 6u);
  // The lock text goes out with its stated 88, one more than its own storage.
  for (size_t i : {4u, 5u})
    EXPECT_EQ(probe.posts[i],
              "16446 88 您已经开通装备栏锁定服务，请先解除锁定再进行操作（点击人物属性面板的锁定按钮进行设置）");
  // With the fixture's own game data back in place, the message is checked once more through the
  // trace, where it appears as plain text without the padding.
  m_host->m_pGameData = &m_host->m_gameData;
  probe.lockFlags = 5;
  m_host->m_gameData.m_attrs[1083] = 5;
  CheckEquipLock();
  EXPECT_EQ(Records("sysmsg"),
            (std::vector<std::string>{
                "您已经开通装备栏锁定服务，请先解除锁定再进行操作（点击人物属性面板的锁定按钮进行设置）"}));
  // Without game data nothing can be posted, and the 0 tells the caller so.
  m_host->m_pGameData = nullptr;
  EXPECT_EQ(ShowSystemMsg("x", 2), 0);
}

// Game data that keeps every byte of each posted message, as far as its size says.
class ByteProbe final : public CNullGameData {
 public:
  // Exactly size bytes are copied, with those after a terminator included. The sender must
  // therefore really own that many bytes, which is what the test below relies on.
  int PostMsg(int, const char* text, int size) override {
    posts.emplace_back(text, size_t(size));
    return 1;
  }
  std::vector<std::string> posts;
};

TEST_F(HelperTest, ASystemMessageLargerThanItsTextIsHandedAsTextAndZeros) {
  ByteProbe probe;
  m_host->m_pGameData = &probe;
  // The stated size is larger than the literal, so handing the literal's own address on would let
  // the receiver read beyond it.
  ShowSystemMsg("卷轴合成被打断。", 32);  // a literal shorter than the stated 32
  TogglePetWnd(246);                      // the loading text with the stated 64
  // The z bytes stand for leftovers after the terminator. They must not go out: the eight posted
  // bytes are "ab" and six zeros.
  char buffer[8] = {'a', 'b', 0, 'z', 'z', 'z', 'z', 'z'};
  ShowSystemMsg(buffer, sizeof buffer);
  ASSERT_EQ(probe.posts.size(), 3u);
  auto padded = [](std::string text, size_t size) {
    text.resize(size, '\0');
    return text;
  };
  // The comparison covers the whole stated length, so a wrong byte in the padding fails here as
  // well as one in the text.
  EXPECT_EQ(probe.posts[0], padded("卷轴合成被打断。", 32));
  EXPECT_EQ(probe.posts[1], padded("数据读取中，请稍候", 64));
  EXPECT_EQ(probe.posts[2], padded("ab", 8));
  m_host->m_pGameData = nullptr;
}

TEST_F(HelperTest, BagsCountFreeCellsAndRoomInStacks) {
  Set("item", "501 \"灵石\" 2 3 stack=10");
  // Thirty filled cells leave six free, so the bag starts out with 36.
  for (int cell = 0; cell < 30; ++cell) Set("bag", std::to_string(cell) + " 600 1");
  EXPECT_EQ(CountFreeBagSlots(), 6);
  // One free cell is enough for any count: 1000 is accepted although a stack of this item holds
  // 10.
  EXPECT_EQ(CHostHelper::CanAddItems(CHostHelper::GetDataService(), 501, 1000), 1);  // a free cell

  // With two cells, both taken, only the room inside the stacks is left. Each holds 3 of 10, so 7
  // + 7 = 14 more fit and 15 do not.
  Set("bag.size", "2");
  Set("bag", "0 501 3");
  Set("bag", "1 501 3");
  EXPECT_EQ(CountFreeBagSlots(), 0);
  IGameData* data = CHostHelper::GetDataService();
  EXPECT_EQ(CHostHelper::CanAddItems(data, 501, 14), 1);
  EXPECT_EQ(CHostHelper::CanAddItems(data, 501, 15), 0);
  EXPECT_EQ(GetItemCount(501), 6);
  EXPECT_EQ(CHostHelper::CountItems(data, 501), 6);
  EXPECT_EQ(CHostHelper::CountItems(data, 501, 7), 0);
  EXPECT_EQ(GetItemMaxStack(501), 10);
  Set("item", "503 \"坏石\" 2 3 stack=-4");  // broken item data: no stack
  EXPECT_EQ(GetItemMaxStack(503), 0);
  EXPECT_STREQ(GetItemName(501), "灵石");
  EXPECT_STREQ(GetItemName(502), "");

  // A missing bag service reads as a full bag: no free cells and no room. The same goes for
  // missing game data, so callers need no check of their own.
  m_host->m_gameData.m_services.erase(DATA_BAGS);
  EXPECT_EQ(CountFreeBagSlots(), 0);
  EXPECT_EQ(CHostHelper::CanAddItems(data, 501, 1), 0);
  EXPECT_EQ(CHostHelper::CanAddItems(nullptr, 501, 1), 0);
}

TEST_F(HelperTest, ItemRecordsAnswerForTheirOwnIdOnly) {
  // The four items differ in main type and subtype, the two numbers after the name, and each row
  // below asks a question that some of them must answer with no.
  Set("item", "601 \"坐骑\" 2 14");
  Set("item", "602 \"战魂甲\" 1 28 grade=6 flag=1");
  Set("item", "603 \"玉玺\" 1 38");
  Set("item", "604 \"成长装\" 1 15");
  Set("equip", "602 set=12 value=77");
  Set("money", "500");
  // The stand-in answers an unknown id with an all-zero record, as the host does.
  struct {
    const char* what;
    int value, expected;
  } const rows[] = {
      {"mount", IsMountItem(601), 1},
      {"no mount below 1", IsMountItem(0), 0},
      {"main type", GetItemMainType(602), 1},
      {"main type of none", GetItemMainType(999), 0},
      {"war-soul equipment", IsWarSoulEquip(602), 1},
      {"seal range", IsEquipSubtype35To41(603), 1},
      {"seal range of armour", IsEquipSubtype35To41(602), 0},
      {"set", GetEquipSetId(602), 12},
      {"set without a record", GetEquipSetId(603), 0},
      {"grade", CHostHelper::GetEquipGrade(602), 6},
      {"grade of goods", CHostHelper::GetEquipGrade(601), -1},
      {"subtype 15", CHostHelper::IsEquipSubtype15(604), 1},
      {"flag", CHostHelper::IsItemFlagSet(602), 1},
      {"flag of none", CHostHelper::IsItemFlagSet(999), 0},
      {"money", CHostHelper::HasMoney(CHostHelper::GetDataService(), 500), 1},
      {"not enough money", CHostHelper::HasMoney(CHostHelper::GetDataService(), 501), 0},
      {"next level", CHostHelper::GetNextAttr4(CHostHelper::GetDataService()), 1},
      {"next level without data", CHostHelper::GetNextAttr4(nullptr), -1},
  };
  for (const auto& r : rows) EXPECT_EQ(r.value, r.expected) << r.what;
  int value = -1;
  // Success is told by the return value. On failure the output is left alone, so the -1 set before
  // the second call is still there after it.
  EXPECT_EQ(CHostHelper::GetEquipDefValue(602, &value), 1);
  EXPECT_EQ(value, 77);
  value = -1;
  EXPECT_EQ(CHostHelper::GetEquipDefValue(603, &value), 0);
  EXPECT_EQ(value, -1);
  EXPECT_STREQ(CHostHelper::GetItemName(603), "玉玺");

  // Object 61 is equipment and 62 is not. The equipment lookup refuses 62, while the plain item
  // lookup finds it.
  Set("object", "61 4 type=602 equip=1");
  Set("object", "62 4 type=601 flagged=1");
  Set("bag", "0 602 1 61");
  Set("bag.query", "3 4 1");
  EXPECT_NE(CHostHelper::FindEquipObject(61, 0), nullptr);
  EXPECT_EQ(CHostHelper::FindEquipObject(62, 0), nullptr);
  EXPECT_NE(CHostHelper::FindItemObject(62, 0), nullptr);
  // The container is fetched once and asked twice. The first answer is 0 with 61 alone in the bag;
  // the flagged object 62 put in cell 5 changes the second to 1 through the same pointer.
  IItemContainer* bag = GetMainBag();
  EXPECT_EQ(CHostHelper::AnyItemFlagged(bag), 0);
  Set("bag", "5 601 1 62");
  EXPECT_EQ(CHostHelper::AnyItemFlagged(bag), 1);
  // The two numbers of a query are ordered: 3, 4 was set up, and 4, 3 is a different question.
  EXPECT_EQ(CHostHelper::QueryMainBag(CHostHelper::GetDataService(), 3, 4), 1);
  EXPECT_EQ(CHostHelper::QueryMainBag(CHostHelper::GetDataService(), 4, 3), 0);

  CHostHelper::PlaySound(88);
  EXPECT_EQ(Records("sound"), (std::vector<std::string>{"88"}));
  // Without the data center, names fall back to an empty string and the grade to -1, the same
  // answer that goods without a grade get.
  m_host->m_pDataCenter = nullptr;
  EXPECT_STREQ(GetItemName(603), "");
  EXPECT_EQ(CHostHelper::GetEquipGrade(602), -1);
}

TEST_F(HelperTest, TheWorldNameIsASettingOfTheCurrentDirectory) {
  // With no config.ini in the folder a built-in name is used. The file written next is picked up
  // by the following call, so the missing setting was not remembered.
  EXPECT_STREQ(CHostHelper::GetWorldName(), "公测世界");
  WriteFile("config.ini", "[OPTION]\r\nWORLD=龙腾世界\r\n");
  EXPECT_STREQ(CHostHelper::GetWorldName(), "龙腾世界");
}

TEST_F(HelperTest, UnusedStateItemsHaveAnEmptyStateBlock) {
  Set("item", "700 \"丹方\" 2 6");
  Set("object", "11 4 type=700 state=00000000000000000000000000");
  Set("object", "12 4 type=700 state=01000000000000000000000000");
  Set("object", "13 4 type=700 state=000000000000000000");  // 9 bytes: too short
  Set("bag", "0 700 1 11");
  Set("bag", "1 700 1 12");
  Set("bag", "2 700 1 13");
  // Of the three objects only 11 counts: 12 has a byte set in its state, and 13 has a block too
  // short to be judged as empty.
  EXPECT_EQ(CountUnusedItems(700), 1);
  EXPECT_EQ(IsStateItem(12, 0), 1);
  EXPECT_EQ(HasItemState(GetObject(12, 0)), 1);
  EXPECT_EQ(HasItemState(GetObject(11, 0)), 0);
}

TEST_F(HelperTest, ObjectsAreLookedUpByTheirTwoHalves) {
  // An object id has 64 bits, passed as the low half and then the high half: 0x1FFFFFFFF is asked
  // for as 0xFFFFFFFF, 1.
  Set("object", "0xFFFFFFFFFFFFFFFF 4");
  Set("object", "0x1FFFFFFFF 4");
  EXPECT_EQ(FindObject(0xFFFFFFFF, 0xFFFFFFFF), nullptr);  // never asked for
  // The object does exist, and GetObject returns it. The null results come from the two FindObject
  // helpers, which refuse an id with both halves all ones.
  EXPECT_NE(GetObject(0xFFFFFFFF, 0xFFFFFFFF), nullptr);
  EXPECT_EQ(CHostHelper::FindObject(0xFFFFFFFF, 0xFFFFFFFF), nullptr);
  // A low half of all ones is an ordinary id as long as the high half differs.
  EXPECT_NE(FindObject(0xFFFFFFFF, 1), nullptr);

  Set("object", "21 4 type=900 equip=1 entries=0,3,7,9 extra=2 flags=8 status=2");
  Set("object", "22 1 dead=1");
  // Creatures 23 and 24 each point to an actor record, of category 6 and 3. 24 also lacks its kind
  // information, so the pet check has to manage with the category.
  Set("object", "23 2 def=66");
  Set("object", "24 2 def=67 nokind=1");
  Set("actor", "66 6");
  Set("actor", "67 3");
  struct {
    const char* what;
    int value, expected;
  } const rows[] = {
      {"kind", GetObjectKind(21, 0), 4},
      {"kind of none", GetObjectKind(99, 0), 0},
      {"sockets", GetItemSocketCount(21, 0), 4},
      {"helper sockets", CHostHelper::GetSocketCount(21, 0), 4},
      {"attribute entries", CHostHelper::CountAttrEntries(21, 0), 2},
      {"extra sockets", CHostHelper::GetExtraSocketCount(21, 0), 2},
      {"has entries", CHostHelper::HasEquipEntries(GetObject(21, 0)), 1},
      {"droppable", IsDroppable(21, 0), 1},
      {"dead", IsObjectDead(22, 0), 1},
      {"item is not alive", IsObjectDead(21, 0), 1},
      {"summoned", IsSummonedCreature(23, 0), 1},
      {"category 6 is no pet", IsPetCategory234(23, 0), 0},
      {"pet without kind info", IsPetCategory234(24, 0), 1},
      {"enemy", GetCharacterExtra(22, 0), 0},
  };
  for (const auto& r : rows) EXPECT_EQ(r.value, r.expected) << r.what;
  // Status and item lookups are for items: 21 has kind 4 and answers, while 22 has kind 1 and
  // gives null although the object exists.
  EXPECT_NE(QueryObjectStatus(21, 0), nullptr);
  EXPECT_EQ(QueryObjectStatus(22, 0), nullptr);
  EXPECT_EQ(GetItemObject(22, 0), nullptr);
  EXPECT_NE(FindCharacter(23, 0), nullptr);
  // The same object 22 changes sides once the host calls it hostile, so the answer is taken from
  // the host at each call and not kept.
  Set("hostile", "22");
  EXPECT_EQ(GetCharacterExtra(22, 0), 1);
  EXPECT_EQ(IsFriendlyCharacter(22, 0), 0);
  // The id is 5 in the high half and 7 in the low one. Asking for 7, 0 means another object, so
  // both halves have to be compared.
  Set("stalling", "0x500000007");
  EXPECT_EQ(CheckActorFlag(7, 5), 1);
  EXPECT_EQ(CHostHelper::CheckActorFlag(7, 0), 0);

  // Without the object service lookups give null, and the helpers built on them give 0.
  m_host->m_pObjects = nullptr;
  EXPECT_EQ(FindObject(21, 0), nullptr);
  EXPECT_EQ(GetItemSocketCount(21, 0), 0);
}

TEST_F(HelperTest, SetsCountTheEquippedPiecesOfTheSuit) {
  Set("object", "31 4 equip=1 type=800 variant=2");
  Set("object", "32 4 equip=1 type=801 status=2");
  Set("object", "33 4 equip=1 type=801 status=1");
  Set("equip", "800 variant=2 set=9");
  Set("equip", "801 set=9");
  // The same pieces are entered twice, once without a box and once in box 4, so a count that mixed
  // the two would be too high.
  Set("equipped", "0 800 31");
  Set("equipped", "1 801 32");
  Set("equipped", "2 801 33");
  Set("equipped", "0 801 32 box=4");
  Set("equipped", "1 801 33 box=4");
  Set("attr.1070", "4");
  IGameData* data = CHostHelper::GetDataService();
  // All three equipped pieces belong to suit 9, and 31 is matched through its variant. A suit
  // nobody wears counts 0.
  EXPECT_EQ(CountEquippedSetItems(data, 9), 3);
  EXPECT_EQ(CountEquippedSetItems(data, 8), 0);
  // The active count is narrower than the equipped one: 1 against 3 for the same suit. Missing
  // game data counts as 0.
  EXPECT_EQ(CountActiveSetItems(data, 9), 1);
  EXPECT_EQ(CountActiveSetItems(nullptr, 9), 0);
}

// Icon resources by id, counting what it is asked; it owns the resources it hands out.
class CountingFactory final : public CNullResourceFactory {
 public:
  class Resource final : public IResource {
   public:
    explicit Resource(IBitmap* image) : m_pImage(image) {}
    IBitmap* GetImage() override { return m_pImage; }
    // Release is counted and frees nothing, so a test can still read the number after the cache
    // has let go of a resource.
    void Release() override { ++released; }
    IBitmap* m_pImage;
    int released = 0;
  };

  IResource* CreateResource(int kind, int key, int keySize) override {
    // The request is noted before it is judged, so failed ones show up too. That is how the test
    // sees whether an answer came from a cache.
    asked.push_back(std::to_string(kind) + ":" + std::to_string(key) + ":" + std::to_string(keySize));
    auto it = images.find(key);
    // An id missing from the map gives no resource, while an id mapped to null gives a resource
    // without an image. The helpers must handle both, and they are told apart here.
    if (kind != 17 || it == images.end()) return nullptr;
    // The resources are held through pointers, so those already handed out stay valid when the
    // vector grows.
    made.push_back(std::make_unique<Resource>(it->second));
    return made.back().get();
  }

  std::map<int, IBitmap*> images;
  std::vector<std::string> asked;
  std::vector<std::unique_ptr<Resource>> made;
};

// These are distinct addresses for comparing, 0x1010 for n = 1, with no bitmap behind them. They
// must not be drawn or freed.
IBitmap* FakeImage(int n) { return reinterpret_cast<IBitmap*>(uintptr_t(0x1000 + n * 16)); }

TEST_F(HelperTest, IconsAreCachedAndButtonsGetEveryState) {
  CountingFactory factory;
  m_host->m_pResFactory = &factory;
  factory.images[101] = FakeImage(1);
  factory.images[102] = FakeImage(2);
  factory.images[103] = nullptr;   // a resource without an image
  factory.images[7112] = nullptr;  // and the default icon likewise

  EXPECT_EQ(GetIconImage(101), FakeImage(1));
  // The second call must come from the cache: the factory has been asked once for the two.
  EXPECT_EQ(GetIconImage(101), FakeImage(1));
  EXPECT_EQ(factory.asked, (std::vector<std::string>{"17:101:4"}));
  EXPECT_EQ(GetIconImage(103), nullptr);  // and no default icon either
  // A failure for an icon is not cached, so 103 is requested again. The failed default 7112 is
  // remembered and is not, which makes four requests in all.
  EXPECT_EQ(GetIconImage(103), nullptr);
  EXPECT_EQ(factory.made[1]->released, 1);  // the resource without an image goes back
  EXPECT_EQ(factory.made[0]->released, 0);
  EXPECT_EQ(factory.asked, (std::vector<std::string>{"17:101:4", "17:103:4", "17:7112:4", "17:103:4"}));
  EXPECT_EQ(GetDefaultIcon(), nullptr);  // a missing default is not asked for again
  EXPECT_EQ(factory.asked.size(), 4u);
  // LoadIconImage goes past the cache: 101 is already held there, yet the factory is asked a fifth
  // time.
  EXPECT_EQ(LoadIconImage(101), FakeImage(1));
  EXPECT_EQ(factory.asked.size(), 5u);

  // An item's icon is asked of the host on every call; the view boxes' icon is kept per
  // template, so two templates of one icon make two resources.
  Set("item", "501 \"灵石\" 2 3 icon=102");
  Set("item", "502 \"灵石\" 2 3 icon=102");
  Set("item", "503 \"空\" 2 3 icon=103");
  factory.asked.clear();
  EXPECT_EQ(GetItemIcon(501), FakeImage(2));
  EXPECT_EQ(GetItemIconOrDefault(501), FakeImage(2));
  EXPECT_EQ(GetItemIcon(501), FakeImage(2));
  EXPECT_EQ(factory.asked.size(), 3u);
  EXPECT_EQ(GetItemIcon(503), nullptr) << "no default icon";
  factory.images[7112] = FakeImage(3);
  // The default icon was remembered as missing, so giving the factory an image for it is not
  // enough. The cache has to be emptied before 7112 is asked for again.
  ReleaseIconCache();
  EXPECT_EQ(GetItemIconOrDefault(503), FakeImage(3)) << "the default for a resource without a picture";
  EXPECT_EQ(factory.made.back()->released, 0) << "the default icon's resource is kept";
  factory.asked.clear();
  EXPECT_EQ(GetItemTypeIcon(501), FakeImage(2));
  EXPECT_EQ(GetItemTypeIcon(501), FakeImage(2));
  EXPECT_EQ(GetItemTypeIcon(502), FakeImage(2));
  EXPECT_EQ(GetItemTypeIcon(503), FakeImage(3));
  EXPECT_EQ(GetItemTypeIcon(503), FakeImage(3));
  // 501 and 502 share icon 102 but are cached apart, one request each; 503 is requested on both
  // calls. 7112 is absent because the default was already held.
  EXPECT_EQ(factory.asked, (std::vector<std::string>{"17:102:4", "17:102:4", "17:103:4", "17:103:4"}))
      << "cached by template; a resource without a picture is not";
  EXPECT_EQ(GetItemTypeIcon(504), nullptr) << "no record";

  XButton first, second, third;
  XButton* buttons[] = {&first, &second, &third};
  const char ids[] = "101,,102,103";
  // The empty piece between the two commas is skipped and uses up no button, so the second button
  // gets 102. The count of 2 stops before the third, although an id is left.
  SetButtonIcons(buttons, ids, 2);
  // The list is a constant array that must be split without writing into it, as strtok would do.
  EXPECT_STREQ(ids, "101,,102,103");
  for (IBitmap* b : {first.GetBitmap(), first.GetBitmapUp(), first.GetBitmapDown(), first.GetBitmapHover(),
                     first.GetBitmapDisable()})
    EXPECT_EQ(b, FakeImage(1));
  EXPECT_EQ(second.GetBitmapHover(), FakeImage(2));
  EXPECT_EQ(third.GetBitmap(), nullptr);
  SetButtonIcons(buttons, "999", 3);  // no resource: the button keeps its icon
  EXPECT_EQ(first.GetBitmapUp(), FakeImage(1));
  // The buttons do not own the host's images.
  for (XButton* b : buttons) {
    b->SetBitmap(nullptr);
    b->SetBitmapUp(nullptr);
    b->SetBitmapDown(nullptr);
    b->SetBitmapHover(nullptr);
    b->SetBitmapDisable(nullptr);
  }
  ReleaseIconCache();  // while the resources it holds are there
}

class ManagerHelperTest : public HelperTest {
 protected:
  void SetUp() override {
    HelperTest::SetUp();
    // These windows are there from the start because the helpers look at the whole group. One test
    // takes a window away again to see what happens then.
    for (int id : {240, 241, 328, 331, 332, 50}) m_vaskel.m_wnds[id] = std::make_unique<XWindow>();
    m_host->m_pVaskel = &m_vaskel;
  }
  void TearDown() override {
    // The manager is a member of this fixture, so the host lets go of it before the shared
    // clean-up runs.
    m_host->m_pVaskel = nullptr;
    HelperTest::TearDown();
  }
  // The recorded calls are taken out, not copied, so each check sees just what happened since the
  // one before.
  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    calls.swap(m_vaskel.m_calls);
    return calls;
  }
  FakeVaskel m_vaskel;
};

TEST_F(ManagerHelperTest, TheCampChoosesTheShapeShiftWindow) {
  // Null game data gives a loading text, which keeps "not known yet" apart from camp 0, the player
  // without a camp.
  EXPECT_STREQ(GetCampName(static_cast<IGameData*>(nullptr)), "读取中...");
  IGameData* data = CHostHelper::GetDataService();
  const char* const names[] = {"无阵营", "魔 道", "神 道", "魔 道"};
  for (int camp = 0; camp < 4; ++camp) {
    Set("camp", std::to_string(camp));
    EXPECT_STREQ(GetCampName(data), names[camp]) << camp;
  }

  // In a recorded call the window id is followed by the show command, 5 for SW_SHOW and 0 for
  // SW_HIDE. Camp 1 uses window 241, and its counterpart 240 is hidden in the same step, so the
  // two are not open together.
  Set("camp", "1");
  ToggleCultivationWnd();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"show 240 0", "show 241 5"}));
  ToggleCultivationWnd();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"show 240 0", "show 241 0"}));
  // Without a camp window 240 opens all the same, along with a notice.
  Set("camp", "0");
  ToggleCultivationWnd();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"show 240 5", "show 241 0"}));
  EXPECT_EQ(Records("sysmsg"), (std::vector<std::string>{"您还没有选择您的修验阵营。"}));
  EXPECT_EQ(Records("sysmsgsize"), (std::vector<std::string>{"30"}));
  // Calls is not read between these two steps, so the list below holds both: hiding the pair, then
  // showing 240 for camp 2.
  ShowCultivationWnd(0);
  Set("camp", "2");
  ShowCultivationWnd(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"show 240 0", "show 241 0", "show 240 5", "show 241 0"}));

  // Without the service the toggle leaves the windows alone and posts one more notice, the second
  // in the trace. GetCamp then answers 0, and -1 is kept for missing game data.
  m_host->m_gameData.m_services.erase(DATA_CULTIVATION);
  ToggleCultivationWnd();
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(Records("sysmsg").size(), 2u);
  EXPECT_EQ(GetCamp(data), 0);
  EXPECT_EQ(GetCamp(nullptr), -1);
}

TEST_F(ManagerHelperTest, OccupationPagesOpenTogetherOrNotAtAll) {
  // Opening shows the main window 328 and sends it an event. Closing hides 331 and 332 along with
  // it, so no page is left open alone.
  ToggleOccupationWnd();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"show 328 5", "event 328:18 0 0"}));
  ToggleOccupationWnd();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"show 328 0", "show 331 0", "show 332 0"}));
  // With one page missing the toggle does nothing at all, so the group cannot be opened in part.
  m_vaskel.m_wnds.erase(331);
  ToggleOccupationWnd();
  EXPECT_TRUE(Calls().empty());

  // The pet window opens once the pet data is marked as loaded; before that the call would post
  // the loading notice.
  Set("pets.loaded", "1");
  TogglePetWnd(246);
  TogglePetWnd(246);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"show 246 5", "show 246 0"}));

  XWindow moving;
  moving.SetWindowPos(RECT{10, 20, 110, 70});
  m_vaskel.m_wnds[50]->SetWindowPos(RECT{300, 5, 400, 50});
  // The window takes over left 300 and top 5 from window 50. An unknown target such as 999 leaves
  // it where it is.
  MoveWndToWnd(&moving, 50);
  RECT r;
  moving.GetWindowRect(&r);
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.top, 5);
  EXPECT_EQ(r.right, 400);
  MoveWndToWnd(&moving, 999);
  moving.GetWindowRect(&r);
  EXPECT_EQ(r.left, 300);
}

TEST_F(ManagerHelperTest, OnlyAWorkSkillUpdateClosesTheOccupationWindows) {
  CEquipOccpVaskel equip;
  equip.StartListenWorkSkill();
  // Registered for another message too, as a host could deliver it: that one is not acted on.
  m_host->m_registry.RegisterUpdateListener(&equip, 0x4044, 3, nullptr, "test");
  m_host->m_registry.DeliverUpdate(0x4044, {1, 0});
  EXPECT_TRUE(Calls().empty());
  // The real message hides the nine windows 351 to 359, in ascending order and without asking
  // whether they are open.
  m_host->m_registry.DeliverUpdate(PZUV_WORKSKILL_UPDATE, {1, 0});
  std::vector<std::string> closed;
  for (int id = 351; id <= 359; ++id) closed.push_back("show " + std::to_string(id) + " 0");
  EXPECT_EQ(Calls(), closed);
  // The listener is a local object, so both registrations have to be undone before it goes out of
  // scope; the registry would otherwise keep a pointer to it.
  m_host->m_registry.UnregisterUpdateListener(&equip, 0x4044, 3, nullptr);
  equip.StopListenWorkSkill();
}

TEST_F(ManagerHelperTest, StoppingTheWorkSkillListenerReachesTheRegistryRegisteredOrNot) {
  CEquipOccpVaskel equip;
  // The trace is emptied so that the list compared below starts with this test's own calls.
  m_host->m_trace.Clear();
  // Stop keeps no record of whether Start was called: the registry gets the request either way,
  // and it must bear one for a listener it does not know.
  equip.StopListenWorkSkill();
  equip.StartListenWorkSkill();
  equip.StopListenWorkSkill();
  EXPECT_EQ(Records("registry"),
            (std::vector<std::string>{"unregister update 0x4043 3 any",
                                      "register update 0x4043 3 any CEquipOccpVaskel::StartListenWorkSkill",
                                      "unregister update 0x4043 3 any"}));
}

TEST_F(HelperTest, SkillsReadTheTableAndThePlayersOverrides) {
  // The stored number carries more than the level: 0x20003 gives level 3, so the upper half has to
  // be masked off.
  Set("skill", "12 0x20003");
  EXPECT_EQ(GetSkillLevel(12), 3);
  EXPECT_EQ(HasSkill(12), 1);
  EXPECT_EQ(HasSkill(13), 0);
  Set("skillvalue", "12 3 6 1500");
  EXPECT_EQ(GetSkillValue(12, 3), 1500);
  // The player's override replaces the table's value of 1500 for this skill.
  Set("skill.override", "12 800");
  EXPECT_EQ(GetSkillValue(12, 3), 800);

  Set("skilldef", "40 active=0 use=3 icons=301,302,303,304");
  Set("skilldef", "41 use=5");
  EXPECT_EQ(IsPassiveSkill(40), 1);
  EXPECT_EQ(GetSkillUseType(40), 3);
  // Skill 40 does have use type 3, but it is passive, and the active variant answers 65535 for it.
  // The plain variant reports an unknown skill with -1, so the two failure values differ.
  EXPECT_EQ(GetActiveSkillUseType(40), 65535);
  EXPECT_EQ(GetActiveSkillUseType(41), 5);
  EXPECT_EQ(GetSkillUseType(42), -1);
  CountingFactory factory;
  factory.images[304] = FakeImage(4);
  m_host->m_pResFactory = &factory;
  // Icons are indexed from 0: index 3 is the last of the four, 304, and index 4 lies past the end
  // and gives null.
  EXPECT_EQ(GetSkillIcon(40, 3), FakeImage(4));
  EXPECT_EQ(GetSkillIcon(40, 4), nullptr);

  Set("skillgroup", "50 kind2=1 active2=0 text1=\"基础\" text2=\"进阶\"");
  EXPECT_STREQ(GetSkillDesc(50), "基础");
  EXPECT_EQ(IsPassivePetSkill(50), 1);
  // The second text needs both kinds set. Group 50 has only kind2 and keeps the first text. An
  // unknown group gives null and not an empty string, so callers have to check.
  Set("skillgroup", "51 kind1=1 kind2=1 text1=\"基础\" text2=\"进阶\"");
  EXPECT_STREQ(GetSkillDesc(51), "进阶");
  EXPECT_EQ(GetSkillDesc(52), nullptr);

  Set("cultivation", "30");
  Set("skills", "genius=12");
  // The free levels are the cultivation level less what was spent: 30 - 12 = 18.
  EXPECT_EQ(GetFreeCultivationLevels(), 18);
  // Host values at the int limits: what an int can say, without overflow.
  const struct {
    const char *level, *spent;
    int free;
  } limits[] = {{"-2147483648", "1", INT_MIN}, {"-2147483647", "1", INT_MIN}, {"2147483647", "-1", INT_MAX},
                {"-2147483648", "-1", -2147483647}};
  // The difference is held inside the int range. Of the four rows the first and third would leave
  // it by one; the second reaches INT_MIN exactly, and the fourth is an ordinary result that must
  // not be cut.
  for (const auto& c : limits) {
    Set("cultivation", c.level);
    Set("skills", std::string("genius=") + c.spent);
    EXPECT_EQ(GetFreeCultivationLevels(), c.free) << c.level << " - " << c.spent;
  }
  Set("cultivation", "30");
  // The level of 30 counts for nothing while the player has no camp, and in full once there is
  // one.
  EXPECT_EQ(HasCampCultivation(CHostHelper::GetDataService()), 0);
  Set("camp", "2");
  EXPECT_EQ(HasCampCultivation(CHostHelper::GetDataService()), 30);
  m_host->m_pSkillTable = nullptr;
  EXPECT_EQ(GetSkillValue(12, 3), 0);
  // A missing skill table gives the same 65535 as a passive skill, so this value alone does not
  // tell the two apart.
  EXPECT_EQ(GetActiveSkillUseType(41), 65535);
}

TEST_F(HelperTest, PetsStatesAndTheTeam) {
  Set("state", "77");
  EXPECT_EQ(HasState(77), 1);
  EXPECT_EQ(HasState(78), 0);
  Set("player.id", "10001");
  // Leadership is a comparison of the leader's id with the player's own id.
  Set("team.leader", "10001");
  EXPECT_EQ(IsTeamLeader(), 1);
  Set("team.leader", "3");
  EXPECT_EQ(IsTeamLeader(), 0);

  Set("pet", "1:2:3:4:5 current=1");
  Set("pet", "9:0:0:0:0");
  // Object 40 carries the key of the current pet, so that pet is known from two places, the pet
  // list and its live object.
  Set("object", "40 2 petinfo=1 petkey=1:2:3:4:5");
  Set("pet.summoned", "40");
  SGuid current, other;
  current.data1 = 1, current.data2 = 2, current.data3 = 3, current.data4 = 4, current.data5 = 5;
  other.data1 = 9;
  // The summoned pet's live object answers for the current key.
  EXPECT_EQ(GetPetInfo(&current), GetObject(40, 0)->GetPetInfo());
  // A pet that is not the current one is answered from the pet list, and a null key gives null.
  EXPECT_EQ(GetPetInfo(&other), State().m_pets.GetPetInfo(&other));
  EXPECT_EQ(GetPetInfo(nullptr), nullptr);
  EXPECT_EQ(GetCurrentPet(), GetObject(40, 0));
  EXPECT_EQ(CHostHelper::GetWarSoulInfo(&other), State().m_pets.GetPetInfo(&other));
  // 41 names no object, so of the two summoned ids one is counted.
  Set("summons", "40 41");
  EXPECT_EQ(CountSummonedPets(CHostHelper::GetDataService()), 1);
}

TEST_F(HelperTest, SealsNeedTheOfficialRankAndTheLedPower) {
  Set("object", "51 4 type=1036 equip=1 extra=1036");
  Set("item", "1036 \"玉玺\" 1 36");
  Set("equip", "1036 official=4");
  Set("power", "3 1 0");
  Set("power.flags", "1 1");
  Set("attr.60", "1");
  Set("attr.1097", "4");
  // The led power has to carry the number set under "power", here 3. With that, every condition
  // for the seal is met, and the rows below break them one at a time.
  LeadPower(3);
  EXPECT_EQ(IsEquipUnusable(51, 0), 0);
  struct Row {
    const char* what;
    const char* key;
    const char* value;
  } const rows[] = {
      {"another official rank", "attr.1097", "5"},
      {"no advance", "attr.60", "0"},
      {"a power of another kind", "power", "3 2 0"},
      {"the power's second flag clear", "power.flags", "1 0"},
  };
  for (const Row& r : rows) {
    Set(r.key, r.value);
    EXPECT_EQ(IsEquipUnusable(51, 0), 1) << r.what;
    // All four settings are put back after each row, so the next row fails for its own reason and
    // not for one left over.
    Set("attr.1097", "4");
    Set("attr.60", "1");
    Set("power", "3 1 0");
    Set("power.flags", "1 1");
  }
  // The settings are all right again here, and the seal is still unusable because the player leads
  // no power.
  LeadPower(0);
  EXPECT_EQ(IsEquipUnusable(51, 0), 1);

  // The official seal itself is greyed only while the led power has the second flag.
  Set("item", "1036 \"官印\" 1 35");
  EXPECT_EQ(IsEquipUnusable(51, 0), 0);
  LeadPower(3);
  EXPECT_EQ(IsEquipUnusable(51, 0), 1);
  // The object is entered again without its extra value and marked as not usable. The answer drops
  // to 0 although the power is still led.
  Set("object", "51 4 type=1036 equip=1 usable=0");
  EXPECT_EQ(IsEquipUnusable(51, 0), 0);
}

}  // namespace
