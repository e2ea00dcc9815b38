// The blood line: the server's record as event 1001 hands it over, the values derived
// from it, and the state page's queries, texts, tooltips and confirmations.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/Hex.h"
#include "platform/orlith/XToolTip.h"
#include "platform/win32/Win32.h"
#include "skills/bloodline/BloodLineData.h"
#include "skills/bloodline/BloodLineNormalWnd.h"
#include "core/HostHelpers.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// A little-endian record built value by value.
struct Bytes {
  // The tests pass the address of these bytes to the page, so a record must stay alive and
  // unchanged during the call.
  std::vector<uint8_t> b;
  // Appends the low byte first: 3001 is 0x0BB9 and gives B9 0B 00 00. The shift is done unsigned
  // so that negative values such as -1 split cleanly. Returning the record lets calls be chained.
  Bytes& i(int32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(uint8_t(uint32_t(v) >> (8 * k)));
    return *this;
  }
  // Appends the same value count times, used for runs of items or empty fields.
  Bytes& n(int count, int32_t v) {
    for (int k = 0; k < count; ++k) i(v);
    return *this;
  }
  int size() const { return int(b.size()); }
  const void* data() const { return b.data(); }
};

// The 96 bytes before the costs: skill 3001, 3725 s, current and next values, skills.
Bytes Head() {
  Bytes r;
  // The 96 bytes are 24 ints: these two, nine current values, nine next values and four skill ids.
  r.i(3001).i(3725);
  // Within a block of nine the first is the daily seconds, the second the power limit, the fifth
  // and sixth the physical and magic attack, and the last the transform multiplier.
  r.i(7200).i(1000).i(50).i(500).i(0).i(30).i(40).i(45).i(1500);
  r.i(10800).i(2000).i(60).i(800).i(0).i(50).i(60).i(70).i(2000);
  r.i(3001).i(3002).i(3003).i(3004);
  return r;
}

TEST(BloodLineDataTest, TheRecordIsReadWithinItsSizeAndItsCostsAsFarAsTheyGo) {
  SBloodLineData data{};
  EXPECT_FALSE(ReadBloodLineData(nullptr, 200, &data));
  Bytes head = Head();
  EXPECT_FALSE(ReadBloodLineData(head.data(), 0, &data));
  // One byte short of the fixed part is already too little, while 96 is enough even with no cost
  // behind it.
  EXPECT_FALSE(ReadBloodLineData(head.data(), 95, &data));
  EXPECT_EQ(data.skillId, 0) << "a refused record changes nothing";
  ASSERT_TRUE(ReadBloodLineData(head.data(), 96, &data));
  EXPECT_EQ(data.skillId, 3001);
  EXPECT_EQ(data.current.magicAttack, 30);
  EXPECT_EQ(data.next.transformMultiplier, 2000);
  EXPECT_EQ(data.skillIds[3], 3004);

  // A cost is a count, that many items of three ints, then power and money. A count of zero or
  // below reads no items, and no more than five are read.
  struct SCase {
    const char* label;
    Bytes costs;
    int n0, power0, money0, item1, power1;  // what records 0 and 1 hold after it
    int power2 = 0;                          // record 2: cleared, or kept when never reached
  };
  // In the last case record 0 takes 21 and 22 as power and money. Record 1 then gets 23 as its
  // count and 24, 25, 0 as its first item; the bytes end there, so its power stays 0 and record 2
  // keeps its 98.
  const SCase cases[] = {
      // n = 0: 12 bytes, the next record at once.
      {"n 0", Bytes().i(0).i(100).i(5000).i(1).i(501).i(0).i(2).i(200).i(300), 0, 100, 5000, 501, 200},
      // n = -1: no items, then power and money.
      {"n -1", Bytes().i(-1).i(7).i(8).i(0).i(9).i(9), -1, 7, 8, 0, 9},
      // n = 5: five items.
      {"n 5", Bytes().i(5).n(15, 1).i(11).i(12).i(0).i(13).i(14), 5, 11, 12, 0, 13},
      // n = 6: read as five items; the sixth is taken for power and money, as the
      // server's record is read in the client.
      {"n 6", Bytes().i(6).n(15, 1).i(21).i(22).i(23).i(24).i(25).i(0), 6, 21, 22, 24, 0, 98},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.label);
    Bytes all = Head();
    all.b.insert(all.b.end(), c.costs.b.begin(), c.costs.b.end());
    SBloodLineData d{};
    d.cost[2].power = 98;  // cleared before its count fails to come
    // In the first three cases the bytes end exactly after record 1. Record 2 is begun, and so
    // cleared, before the missing count stops the reading.
    d.cost[4].power = 99;  // never reached: kept
    ASSERT_TRUE(ReadBloodLineData(all.data(), all.size(), &d));
    EXPECT_EQ(d.cost[0].n, c.n0);
    EXPECT_EQ(d.cost[0].power, c.power0);
    EXPECT_EQ(d.cost[0].money, c.money0);
    EXPECT_EQ(d.cost[1].items[0].itemId, c.item1);
    EXPECT_EQ(d.cost[1].power, c.power1);
    EXPECT_EQ(d.cost[2].power, c.power2);
    EXPECT_EQ(d.cost[4].power, 99);
  }

  // A count that does not fit ends the reading: the later records keep what they held.
  Bytes cut = Head();
  cut.i(1).i(501).i(0);  // one item promised, 8 of its 12 bytes there
  SBloodLineData d{};
  d.cost[1].power = 77;
  // The reading succeeds although a cost is cut off, since the fixed part is complete.
  ASSERT_TRUE(ReadBloodLineData(cut.data(), cut.size(), &d));
  EXPECT_EQ(d.cost[0].n, 1);
  // The 501 was there, but an item is stored only when all 12 of its bytes are.
  EXPECT_EQ(d.cost[0].items[0].itemId, 0);
  EXPECT_EQ(d.cost[1].power, 77);
}

TEST(BloodLineDataTest, DerivedValues) {
  // The arguments are power, maximum and the first picture id. The share is rounded to the nearest
  // tenth: 5 % is the first tenth and gives 5100, 100 % is the tenth one and gives 5109, and below
  // 5 % the result is 0.
  EXPECT_EQ(BloodLineVialId(1000, 1000, 5100), 5109) << "full: the last of ten";
  EXPECT_EQ(BloodLineVialId(40, 1000, 5100), 0) << "4 %: no vial";
  EXPECT_EQ(BloodLineVialId(50, 1000, 5100), 5100) << "5 % rounds up to the first";
  EXPECT_EQ(BloodLineVialId(3000, 1000, 5100), 5109) << "capped at 100 %";
  EXPECT_EQ(BloodLineVialId(INT_MAX, 1, 5100), 5109) << "capped before it becomes an int";
  EXPECT_EQ(BloodLineVialId(INT_MIN, 1, 5100), 0);
  EXPECT_EQ(BloodLineVialId(10, 0, 5100), 0) << "no maximum: empty";
  EXPECT_EQ(BloodLineVialId(INT32_MAX, 1, 5100), 5109) << "a power past any int share is still full";
  EXPECT_EQ(BloodLineVialId(INT32_MIN, 1, 5100), 0);
  EXPECT_EQ(BloodLineVialId(1, INT32_MIN, 5100), 0);
  // The key is the id times 1000 plus the level's last three digits, so 23 gives 23007 for level 7
  // and for level 1007.
  EXPECT_EQ(BloodLineSkillKey(23, 7), 23007);
  EXPECT_EQ(BloodLineSkillKey(23, 1007), 23007);
  EXPECT_EQ(HighestAwakeSkillLevel(59), 29);
  // This agrees with the required level below, where skill level 30 asks for 60.
  EXPECT_EQ(HighestAwakeSkillLevel(60), 30);
  EXPECT_EQ(HighestAwakeSkillLevel(5), 3);
  EXPECT_EQ(BloodLineRequiredLevel(0, 30), 60);
  EXPECT_EQ(BloodLineRequiredLevel(0, 4), 7);
  // The first argument is the skill's own minimum, and the larger demand wins: level 4 alone asks
  // for 7, but this skill starts at 21.
  EXPECT_EQ(BloodLineRequiredLevel(21, 4), 21);
  // Numbers outside the named states and parts get a fallback text, spelled exactly as here.
  EXPECT_STREQ(BloodLineStateName(8), "unknow");
  EXPECT_STREQ(BloodLinePartName(4), "unkonw");
}

// Makes the state page for an awakened blood line and feeds it records in the server's format. The
// current levels and power come from the attributes set at the start, the limits, skills and costs
// from the record, so a test can change one side without the other.
class BloodLinePageTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // 1110 says that there is a blood line, 1111 is its power and 1112 its state. 1113 to 1116 are
    // the levels of the four parts, here 3, 2, 1 and 5, and 1119 is the level of the first skill.
    for (auto [attr, value] : {std::pair{1110, 1}, {1111, 1000}, {1112, 2}, {1113, 3}, {1114, 2}, {1115, 1}, {1116, 5},
                               {1119, 7}})
      Set("attr." + std::to_string(attr), std::to_string(value));
    Set("item", "501 \"血脉丹\" 2 3");
    // The page is made but not shown; tests that need it on screen show it themselves.
    page = dynamic_cast<CBloodLineNormalWnd*>(m_vaskel->CreateWnd(WND));
    ASSERT_NE(page, nullptr);
  }
  // Event 1001 takes the size first and the address second. The address goes through an int, so it
  // must fit in 32 bits.
  void Send(const Bytes& record) { m_vaskel->SendEvent(WND, 1001, record.size(), int(intptr_t(record.data()))); }
  // Builds the fixed part of Head with the attacks and the seconds left open, followed by five
  // costs.
  Bytes Record(int physAttack, int magicAttack, int seconds) {
    Bytes r;
    r.i(3001).i(seconds);
    r.i(7200).i(1000).i(50).i(500).i(physAttack).i(magicAttack).i(40).i(45).i(1500);
    r.i(10800).i(2000).i(60).i(800).i(0).i(50).i(60).i(70).i(2000);
    r.i(3001).i(3002).i(3003).i(3004);
    // Cost 0 is that of the state: no items, 100 power, 5000 money. The next one is part 0's: two
    // of item 501, 200 power and 300 money.
    r.i(0).i(100).i(5000);
    r.i(1).i(501).i(0).i(2).i(200).i(300);
    // Part 1 has power -1 and part 2 has power 0; both mean that there is no further level.
    r.i(0).i(-1).i(0);
    r.i(0).i(0).i(0);
    r.i(0).i(10).i(10);
    return r;
  }
  std::string Text(int child) {
    char text[256] = {};
    page->FindWindowByID(child)->GetWindowTextA(text, sizeof text);
    return text;
  }
  bool Shown(int child) { return page->FindWindowByID(child)->IsVisible(); }
  // Presses the right button at the middle of a child; on a part's box that asks for its upgrade.
  void RightClick(int child) {
    RECT r;
    page->FindWindowByID(child)->GetWindowRect(&r);
    ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, true);
  }
  static constexpr int WND = 1000067;
  CBloodLineNormalWnd* page = nullptr;
};

TEST_F(BloodLinePageTest, QueryEventsAnswerOnlyWellFormedQuestions) {
  Send(Record(0, 30, 3725));
  i32 keys[4] = {};
  EXPECT_EQ(m_vaskel->SendEvent(WND, 1003, 16, int(intptr_t(keys))), 1);
  // Skill 3001 at level 7, from attribute 1119, gives 3001 x 1000 + 7. The fourth skill has no
  // level set and ends in 000.
  EXPECT_EQ(keys[0], 3001007);
  EXPECT_EQ(keys[3], 3004000);
  i32 value = 42, out = -1;
  // Each row spoils one thing, a size, an address or the parameter that must be 0, and must be
  // refused without touching the output or the host.
  struct SRefused {
    int event, p1, p2;
  } refused[] = {
      {1003, 12, int(intptr_t(keys))}, {1003, 16, 0},  {1004, 8, int(intptr_t(&value))}, {1004, 4, 0},
      {1005, 0, 0},                    {1005, int(intptr_t(&out)), 4}, {1006, 0, 0},     {1009, 0, 12},
      {1012, 0, 1024},                 {1012, int(intptr_t(&out)), 4},
  };
  for (const SRefused& r : refused) EXPECT_EQ(m_vaskel->SendEvent(WND, r.event, r.p1, r.p2), 0) << r.event << " " << r.p1;
  EXPECT_EQ(out, -1);
  EXPECT_TRUE(Records("skill").empty());

  // The value is set first because event 1005 below reads the same one back.
  EXPECT_EQ(m_vaskel->SendEvent(WND, 1004, 4, int(intptr_t(&value))), 1);
  EXPECT_EQ(Records("skill").back(), "op44 42");
  EXPECT_EQ(Records("playervalue").back(), "1 42");
  m_vaskel->SendEvent(WND, 1005, int(intptr_t(&out)), 0);
  EXPECT_EQ(out, 42);
  m_vaskel->SendEvent(WND, 1006, int(intptr_t(&out)), 0);
  EXPECT_EQ(out, 5109) << "the layout's vial base 5100, full";

  // A query is skill id, level and result. Skill 3002 is the second in the record, whose minimum
  // of 21 is above what level 5 asks for; 9999 is not in the record, so level 30 alone decides and
  // gives 60.
  SBloodLineSkillQuery inside{3002, 5, 0}, outside{9999, 30, 0};
  EXPECT_EQ(m_vaskel->SendEvent(WND, 1009, int(intptr_t(&inside)), 12), 1);
  EXPECT_EQ(inside.result, 21);
  EXPECT_EQ(m_vaskel->SendEvent(WND, 1009, int(intptr_t(&outside)), 12), 1);
  EXPECT_EQ(outside.result, 60);
  // The size has to be exactly 12; a larger one is refused too.
  EXPECT_EQ(m_vaskel->SendEvent(WND, 1009, int(intptr_t(&outside)), 13), 0);

  char tip[1024];
  // Filled with a letter so that the text can only end at a terminator written by the page.
  memset(tip, 'x', sizeof tip);
  EXPECT_EQ(m_vaskel->SendEvent(WND, 1012, int(intptr_t(tip)), 1024), 1);
  // A search from the end limited to position 0 tests the beginning only, so the rest of the tip
  // is left open.
  EXPECT_EQ(std::string(tip).rfind("[:000,255,000,l]力枢\r\n5级效果：\r\n觉醒技能能够提升到的最大等级提升至3级\r\n下一级效果：\r\n"
                                   "觉醒技能能够提升到的最大等级提升至3级\r\n11级时能获得新技能",
                                   0),
            0u)
      << tip;
}

// Skill ids and the state come from the server and the host: a key or a level that an
// int cannot hold is not wrapped into another skill or level.
TEST_F(BloodLinePageTest, ExtremeSkillIdsAndStatesNeitherWrapNorOverflow) {
  // The limits of id x 1000 + level: 2147483 with 647 is exactly INT_MAX and is kept, with 648 it
  // no longer fits and the key is 0. On the negative side -2147483 with -648 is exactly INT_MIN.
  const struct {
    int id, level, key;
  } keys[] = {{2147483, 647, 2147483647}, {2147483, 648, 0}, {2147484, 0, 0},
              {INT_MAX, 7, 0},            {-2147483, -648, INT_MIN}, {INT_MIN, 0, 0}};
  for (const auto& k : keys) {
    Bytes r;
    // That makes 2 + 18 + 4 + 15 = 39 ints; an empty cost is three zeros.
    r.i(3001).i(3725).n(18, 0).n(4, k.id).n(15, 0);  // the level values, the four skills, five empty costs
    Set("attr.1119", std::to_string(k.level));
    Send(r);
    i32 out[4] = {};
    ASSERT_EQ(m_vaskel->SendEvent(WND, 1003, 16, int(intptr_t(out))), 1);
    EXPECT_EQ(out[0], k.key) << k.id << " at level " << k.level;
  }
  // Brings back a record with real costs, since the state tip below lists its conditions from it.
  Send(Record(0, 30, 3725));
  // The parts must reach ten times the state: 214748364 gives 2147483640. One more would be
  // 2147483650, above INT_MAX, and stays at INT_MAX.
  const struct {
    int state, need;
  } states[] = {{214748364, 2147483640}, {214748365, INT_MAX}, {INT_MAX, INT_MAX}};
  for (const auto& c : states) {
    Set("attr.1112", std::to_string(c.state));
    const std::string tip = page->StateTip(SBloodLineAttrs::Read());
    const std::string tail = StrFormat("都提升到%d级", c.need);
    // The smaller of the two sizes keeps the start position from going below zero if the tip is
    // shorter than the expected end.
    EXPECT_EQ(tip.substr(tip.size() - std::min(tip.size(), tail.size())), tail) << c.state;
  }
}

TEST_F(BloodLinePageTest, RefreshTextsFollowTheRecord) {
  // With only a magic attack, that takes the first row and the second is hidden. A physical attack
  // alone also hides the second row, while both, or neither, show two rows.
  struct SCase {
    int phys, magic, seconds;
    const char* first;
    bool secondShown;
    // Hours and whole minutes, with the seconds dropped: 3725 is 1 hour and 125 seconds, shown as
    // 1 and 2, and 59 shows as 0 and 0.
    const char* time;
  } cases[] = {
      {0, 0, 3725, "物理攻击：0", true, "剩余觉醒时间：1小时2分钟"},
      {0, 30, 59, "法术攻击：30", false, "剩余觉醒时间：0小时0分钟"},
      {25, 0, 7200, "物理攻击：25", false, "剩余觉醒时间：2小时0分钟"},
      {25, 30, 0, "物理攻击：25", true, "剩余觉醒时间：0小时0分钟"},
  };
  m_vaskel->ShowWnd(WND, 5);
  for (const SCase& c : cases) {
    Send(Record(c.phys, c.magic, c.seconds));
    m_vaskel->SendEvent(WND, 1002, 0, 0);
    EXPECT_EQ(Text(25), c.first);
    EXPECT_EQ(Shown(26), c.secondShown) << c.first;
    if (c.secondShown) {
      EXPECT_EQ(Text(26), StrFormat("法术攻击：%d", c.magic));
    }
    EXPECT_EQ(Text(29), c.time);
  }
  // The left number is the power from attribute 1111, the right one the limit in the record.
  EXPECT_EQ(Text(3), "1000/1000");
  EXPECT_EQ(Text(22), "血脉状态：血脉融合");
  EXPECT_EQ(Text(14), "等级:1");
  // Event 1008 sets the time and redraws; 1007 of the state plays no part animation.
  i32 seconds = 3725, target = 1;
  m_vaskel->SendEvent(WND, 1008, 4, int(intptr_t(&seconds)));
  EXPECT_EQ(Text(29), "剩余觉醒时间：1小时2分钟");
  m_vaskel->SendEvent(WND, 1007, 4, int(intptr_t(&target)));
  for (int child : {7, 11, 15, 19}) EXPECT_FALSE(Shown(child));
  // Target 1 is the state, so the parts start at 2 and 3 means part 1.
  target = 3;
  m_vaskel->SendEvent(WND, 1007, 4, int(intptr_t(&target)));
  EXPECT_TRUE(Shown(11)) << "part 1's animation";
  EXPECT_EQ(Records("event").back(), "1000069:1001 0 0");
}

TEST_F(BloodLinePageTest, TooltipsOfThePartsAndTheButtons) {
  Send(Record(0, 30, 3725));
  std::string qihe = page->PartTip(0, SBloodLineAttrs::Read());
  // The colour of each condition shows whether it is met: 1000 power covers the 200, so that line
  // is green, while the item and the money are missing and stay red.
  EXPECT_EQ(qihe,
            "[:000,255,000,l]契合\r\n3级效果：\r\n每日可进入觉醒状态：7200秒, 血脉之力上限增加到：1000\r\n下一级效果：\r\n"
            "每日可进入觉醒状态：10800秒, 血脉之力上限增加到：2000\r\n\r\n下一级升级条件：\r\n[:255,000,000,l]消耗道具：血脉丹×2"
            "\r\n[:000,255,000,l]消耗血脉之力：200\r\n[:255,000,000,l]消耗文钱/官银：300");
  // The bag and the money now hold exactly what is asked, so having just enough must count as met.
  Set("bag", "0 501 2");
  Set("attr.1098", "300");
  EXPECT_NE(page->PartTip(0, SBloodLineAttrs::Read()).find("[:000,255,000,l]消耗道具：血脉丹×2\r\n[:000,255,000,l]消耗血脉之力：200\r\n"
                                                           "[:000,255,000,l]消耗文钱/官银：300"),
            std::string::npos);
  // The expected end is 16 bytes: four for the line breaks and two for each of the six characters.
  EXPECT_EQ(page->PartTip(1, SBloodLineAttrs::Read()).substr(page->PartTip(1, SBloodLineAttrs::Read()).size() - 16),
            "\r\n\r\n已经到最高级");
  // State 2 asks for level 20 in all four parts, which the levels set here do not reach. The 300
  // money set above is short of 5000, so that line is red too.
  EXPECT_EQ(page->StateTip(SBloodLineAttrs::Read()),
            "[:000,255,000,l]血脉融合\r\n\r\n下一级升级条件：\r\n[:000,255,000,l]消耗血脉之力：100\r\n[:255,000,000,l]消耗文钱/"
            "官银：5000\r\n[:255,000,000,l]需要契合、血魄、精魂、力枢等级都提升到20级");
  // No tooltip before the blood line awakens.
  Set("attr.1112", "0");
  m_vaskel->ShowWnd(WND, 5);
  RECT r;
  page->FindWindowByID(4)->GetWindowRect(&r);
  ClickAt(r.left + 5, r.top + 5, 0, false);
  XToolTip* tip = ModuleTest::Desktop()->GetSysToolTip();
  EXPECT_FALSE(tip && tip->IsVisible());
}

TEST_F(BloodLinePageTest, ConfirmationsWaitForTheirAnswerAndAnAnswerAfterThePageIsGoneDoesNothing) {
  Send(Record(0, 30, 3725));
  // Window 10 is the confirmation box, and its child 1 is the button that says yes.
  m_vaskel->CreateWnd(10);
  m_vaskel->ShowWnd(WND, 5);
  RightClick(4);
  EXPECT_TRUE(page->IsUpgradePending());
  RightClick(4);
  EXPECT_EQ(Records("msgbox").back(), "请先确定或取消当前升级");
  Click("10/1");
  EXPECT_FALSE(page->IsUpgradePending());
  // The number sent is the upgrade target, so part 0 is 2.
  EXPECT_EQ(Records("script").back(), "NQP_BloodLine_ReqUpgradeLev?1=2");
  RightClick(8);
  EXPECT_EQ(Records("msgbox").back(), "已经达到最高级") << "power -1";
  RightClick(12);
  EXPECT_EQ(Records("msgbox").back(), "已经达到最高级") << "power 0";
  i32 item = 501, refill[2] = {3, 50};
  m_vaskel->SendEvent(WND, 1010, 4, int(intptr_t(&item)));
  // The second request comes while the first waits for its answer, so it is refused and the first
  // stays valid.
  m_vaskel->SendEvent(WND, 1010, 4, int(intptr_t(&item)));
  EXPECT_EQ(Records("msgbox").back(), "请先确定或取消上次使用!");
  Click("10/1");
  EXPECT_EQ(Records("script").back(), "NQP_BloodLine_UseItem_AddPowerReq?1=501");
  m_vaskel->SendEvent(WND, 1011, 8, int(intptr_t(refill)));
  m_vaskel->SendEvent(WND, 1011, 8, int(intptr_t(refill)));
  EXPECT_EQ(Records("msgbox").back(), "请先确定或取消上次添加操作!");
  // The player's rebirth forgets what waits; the box still answers its own question.
  m_host->m_registry.DeliverAction(PZUV_ACTORBORN, {});
  EXPECT_FALSE(page->IsRefillPending());
  // The box still has its question open, so the answer sends the script although the page no
  // longer waits.
  Click("10/1");
  EXPECT_EQ(Records("script").back(), "NQP_BloodLine_ReqExchangeAddBLStateTime");

  // Asked again, then the page goes before the answer.
  m_vaskel->SendEvent(WND, 1010, 4, int(intptr_t(&item)));
  // Counted before the page goes, as earlier answers have already left scripts in the trace.
  size_t before = Records("script").size();
  m_vaskel->DestroyWnd(WND);
  Click("10/1");
  EXPECT_EQ(Records("script").size(), before);
}

// The destruction withdraws the show events and unregisters all three listeners, the
// one the registry refused too.
TEST_F(BloodLinePageTest, TheDestructionUnregistersEachStatedListenerRefusedOrNot) {
  // The page made by the fixture goes first, because a refusal matters only while a new page
  // registers its listeners.
  m_vaskel->DestroyWnd(WND);
  m_host->m_registry.m_refused.insert(PZUV_STATE1);
  page = dynamic_cast<CBloodLineNormalWnd*>(m_vaskel->CreateWnd(WND));
  // Lifted before the destruction, so that the refusal applies to the registering alone.
  m_host->m_registry.m_refused.clear();
  ASSERT_NE(page, nullptr);
  // Leaves only the records of the destruction, which are then compared in order and number.
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(WND);
  page = nullptr;
  EXPECT_EQ(Records("registry"), (std::vector<std::string>{"unregister update 0x0000 11 any", "unregister update 0x0001 11 any",
                                                            "unregister action 0x4037 3 any"}));
}

TEST_F(BloodLinePageTest, TheAwakeningStateIsToldToThePlayerObjectOnly) {
  Set("object", "10001 1");
  Set("object", "20002 2");
  // The state number 77 is 0x4d, which is why the updates below start with 4d.
  Set("record", "GetAwakeStateDef 77 4d000000");
  auto deliver = [&](int msg, uint64_t from, const std::string& hex) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ParseHex(hex, &bytes));
    // The id is split into its low and high 32 bits for the lookup; both ids used here have a high
    // half of 0.
    IGameObject* object = m_host->m_objects.GetObjectTable()->Find(u32(from), u32(from >> 32));
    m_host->m_registry.DeliverUpdate(u16(msg), bytes, {object, 11});
  };
  deliver(0, 10001, "4d00000000000000");
  deliver(0, 20002, "4d00000000000000");
  // Only four bytes of the eight that the full updates carry.
  deliver(0, 10001, "4d000000");
  deliver(0, 10001, "4e00000000000000");
  deliver(1, 10001, "4d00000000000000");
  // From the game data or a container the source is no object, and is not used as one.
  const std::vector<uint8_t> state = {0x4d, 0, 0, 0, 0, 0, 0, 0};
  // Each pointer is passed as an untyped address with the same source number 11 that the objects
  // use, so the page cannot tell the source by that number alone.
  for (const void* source : {static_cast<const void*>(static_cast<IGameData*>(&m_host->m_gameData)),
                             static_cast<const void*>(GetMainBag())})
    m_host->m_registry.DeliverUpdate(0, state, {source, 11});
  // The list is complete: object 20002 and the two sources that are no objects add nothing to it.
  EXPECT_EQ(Records("objectvalue"), (std::vector<std::string>{"10001 2 77", "10001 2 0"}));
}

// The page checks each child by its place and type; a missing or mistyped one is one
// line in the system log, naming the place, and the page is not made.
class BloodLineLayoutTest : public ControlsTest {};

TEST_F(BloodLineLayoutTest, EachMissingOrMistypedChildIsLogged) {
  const char* head = "XGeneralMainWnd 1000067 \"BloodLineNormal\" {\n  rect = 0, 0, 420, 420\n";
  // Writes a layout with children 0 to upTo, each of the type the page expects. wrongAt turns one
  // of them into a bitmap, and -1 leaves them all right.
  auto layout = [&](int upTo, int wrongAt) {
    std::string text = head;
    for (int i = 0; i <= upTo; ++i) {
      const char* type = "XLabel";
      // Gives animations at 2, 7, 11, 15 and 19; the next line puts the parts' boxes at 4, 8, 12
      // and 16.
      if (i == 2 || (i >= 7 && i <= 19 && (i - 7) % 4 == 0)) type = "AnimateX";
      if (i >= 4 && i <= 16 && i % 4 == 0) type = "ItemViewBox";
      if (i == 21) type = "ItemViewBox";
      if (i == 23 || i == 30 || i == 31) type = "ButtonEX";
      // Has to come last so that it overrides the type chosen above.
      if (i == wrongAt) type = "XStaticBitmap";
      text += StrFormat("  %s %d \"c%d\" {\n    rect = 0, 0, 10, 10\n  }\n", type, i, i);
    }
    return text + "}\n";
  };
  struct SCase {
    int upTo, wrongAt;
    const char* line;
  } cases[] = {
      {31, 22, "error! window sub item type not match, req(9), real(15), wndIndex(22), (BloodLineNormalWnd,"},
      {31, 30, "error! window sub item type not match, req(4), real(15), wndIndex(30), (BloodLineNormalWnd,"},
      {30, -1, "error! window sub item point null, wndIndex(31) may out of range, (BloodLineNormalWnd,"},
  };
  const std::string logFile = WorkPath("log/syslog.txt");
  for (const SCase& c : cases) {
    auto* wnd = Make<CBloodLineNormalWnd>(layout(c.upTo, c.wrongAt), 1000067);
    EXPECT_EQ(m_lastCreate, 0) << c.line;
    // Make returns the window even when its creation failed, so it is released in either case.
    wnd->Release();
    char host[4096];
    // Turns the log's path into one the standard stream can open, and falls back to the path
    // itself when nothing comes back.
    DWORD n = Win32_HostPath(logFile.c_str(), host, sizeof host);
    std::ifstream in(n ? std::string(host, n) : logFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string log = text.str();
    size_t last = log.rfind("error!");
    ASSERT_NE(last, std::string::npos) << c.line;
    EXPECT_EQ(log.compare(last, strlen(c.line), c.line), 0) << log.substr(last);
  }
  // The unchanged layout must be accepted, which shows that the failures above come from the one
  // altered child and not from the generated text.
  auto* good = Make<CBloodLineNormalWnd>(layout(31, -1), 1000067);
  EXPECT_EQ(m_lastCreate, 1);
  good->Release();
}

}  // namespace
