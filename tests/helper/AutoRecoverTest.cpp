// The automatic recovery as the host sees it: the items the bag window is asked to use,
// the repeat and lock timers, the return ladder's scripts and messages, the alarm.
#include "helper/AutoRecoverMgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "contract/WindowIds.h"
#include "helper/GameHelperConfig.h"
#include "tests/helper/HelperSettings.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Every test starts with a full HP bar and with attr.9 and attr.10 equal, so no threshold is
// crossed until the test lowers something itself.
class AutoRecoverTest : public ModuleTest {
 protected:
  CHelperStatePutBack m_putBack;

  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Hp(100, 100);
    Set("attr.9", "100");
    Set("attr.10", "100");
    Set("item", "2503 回城卷 1 1");
    Set("item", "60012 地宫传送符 1 1");
  }
  // This is one manager for the whole process, so a setting made through it outlives the test body
  // unless it is put back.
  CAutoRecoverMgr& Mgr() { return CAutoRecoverMgr::GetInstance(); }
  void Hp(int hp, int max) {
    Set("attr.7", std::to_string(hp));
    Set("attr.8", std::to_string(max));
  }
  // The item types the bag window was asked to use, in order.
  std::vector<std::string> Used() {
    std::vector<std::string> used;
    // What follows this prefix is the item type and a second number, so a request for item 2046 is
    // returned as "2046 0".
    const std::string prefix = std::to_string(WND_PACKAGE) + ":5 ";
    for (const std::string& r : Records("event"))
      if (r.rfind(prefix, 0) == 0) used.push_back(r.substr(prefix.size()));
    // The list covers the whole trace since its last Clear, so entries pile up over a test. That
    // is why the tests compare the size or the last entry after a second step.
    return used;
  }
  void Tick(int ms) { m_host->m_timers.Advance(ms); }
  // An HP drop the player frame reports: the first call only records the player.
  void Drop(int from, int to) {
    // The second call makes `from` the known HP, so the third sees a fall from it. In a later Drop
    // the first call sees a rise, which starts nothing.
    Hp(from, 100);
    Mgr().OnHpChanged();
    Mgr().OnHpChanged();
    Hp(to, 100);
    Mgr().OnHpChanged();
  }
};

}  // namespace

// At 9 of 100 the HP is below the default 10 %, so Update uses the items at once and starts timer
// 0. At 10 of 100 it is no longer below, and the next tick kills the timer.
TEST_F(AutoRecoverTest, NormalRecoveryRepeatsEvery100MsUntilHpIsBackAtItsThreshold) {
  Set("attr.9", "100");
  Hp(9, 100);
  Mgr().Update();
  EXPECT_TRUE(HasRecord("log", "执行普通自动回复"));
  EXPECT_TRUE(HasRecord("timer", "set 0 100 "));
  EXPECT_EQ(Used(), (std::vector<std::string>{"2046 0", "2000 0"})) << "the recovery item, then the HP potion";
  EXPECT_TRUE(HasRecord("event", "1000063:105 0 0"));
  Tick(100);
  // The last entry after Update was the potion 2000, so 2046 at the end now proves that the tick
  // asked again.
  EXPECT_EQ(Used().back(), "2046 0");
  Hp(10, 100);
  Tick(100);
  EXPECT_TRUE(HasRecord("timer", "kill 0 100 "));
  const size_t uses = Used().size();
  // Three more intervals pass without a use, which shows that the timer is really gone and not
  // just idle for one tick.
  Tick(300);
  EXPECT_EQ(Used().size(), uses);
}

TEST_F(AutoRecoverTest, RecoveryStartsBelowItsPercentNotAtIt) {
  // Without an HP potion the recovery item is the sole request a low HP can cause, so the expected
  // lists hold one entry.
  Mgr().SetHpPotionItem(CAutoRecoverMgr::kNoItem);
  Mgr().SetRecoverPercent(30);
  const struct {
    int hp;
    bool used;
  } kCases[] = {{31, false}, {30, false}, {29, true}};
  // The cases run downwards, so no repeat timer is running yet when 31 and 30 are tested.
  for (const auto& c : kCases) {
    m_host->m_trace.Clear();
    Hp(c.hp, 100);
    Mgr().Update();
    EXPECT_EQ(Used(), c.used ? std::vector<std::string>{"2046 0"} : std::vector<std::string>{}) << "HP " << c.hp;
    EXPECT_EQ(HasRecord("log", "执行普通自动回复"), c.used) << "HP " << c.hp;
  }
}

// Each row names a recovery item and the item used in its place when the bag has it; partner 0
// means there is none. With 2048 set, "2048 0" is asked for first, and once 61392 lies in the bag,
// "61392 0".
TEST_F(AutoRecoverTest, ThePartnerItemGoesFirstWhenTheBagHoldsIt) {
  struct Case {
    u32 item, partner;
  } cases[] = {{2048, 61392}, {61039, 61887}, {2046, 62087}, {2047, 62088}, {2001, 0}};
  Hp(5, 100);
  Mgr().SetHpPotionItem(CAutoRecoverMgr::kNoItem);
  for (const Case& c : cases) {
    Mgr().SetRecoverItem(c.item);
    Set("bag", "0 " + std::to_string(c.item) + " 1");
    Mgr().Update();
    EXPECT_EQ(Used().back(), std::to_string(c.item) + " 0") << "no partner in the bag";
    if (!c.partner) continue;
    Set("bag", "1 " + std::to_string(c.partner) + " 1");
    Mgr().Update();
    EXPECT_EQ(Used().back(), std::to_string(c.partner) + " 0");
    // A count of 0 takes the partner out again, so the next row starts with its own item alone.
    Set("bag", "1 " + std::to_string(c.partner) + " 0");
  }
}

TEST_F(AutoRecoverTest, NothingIsUsedWithoutAMaximumOrWithTheItemOrStateBarring) {
  // A maximum of 0 leaves no ratio to compare, so neither an item nor the repeat timer may follow.
  Hp(0, 0);
  Mgr().Update();
  EXPECT_TRUE(Used().empty());
  EXPECT_FALSE(HasRecord("timer", "set 0 100 "));

  Hp(5, 100);
  Mgr().SetHpPotionItem(CAutoRecoverMgr::kNoItem);
  Set("state", "801");
  Mgr().Update();
  EXPECT_TRUE(Used().empty()) << "state 801 bars the recovery";
  // The state has to go first, or it would hide whether the missing item alone stops the use.
  Set("state.clear", "0");
  Mgr().SetRecoverItem(CAutoRecoverMgr::kNoItem);
  Mgr().Update();
  EXPECT_TRUE(Used().empty());
}

// HP far above its maximum, as a host at its extremes may report it, is a full bar.
TEST_F(AutoRecoverTest, AnHpFarAboveItsMaximumNeedsNoRecovery) {
  Mgr().SetHpPotionItem(CAutoRecoverMgr::kNoItem);
  // A product of HP and 100 held in 32 bits would wrap to -100 here and pass for an almost empty
  // bar.
  Hp(INT32_MAX, 1);
  Mgr().Update();
  EXPECT_TRUE(Used().empty());
  EXPECT_FALSE(HasRecord("log", "执行普通自动回复"));
  // The same settings do react to a low HP, so the empty list above comes from the HP value and
  // not from a recovery that is switched off.
  Hp(5, 100);
  Mgr().Update();
  EXPECT_EQ(Used(), (std::vector<std::string>{"2046 0"})) << "below the 10 % threshold";
}

// The threshold is the smaller of 50000 and the maximum 100, so 99 needs recovery and 100 ends it.
// Without that cap the repeat could never stop, since HP cannot reach 50000.
TEST_F(AutoRecoverTest, PointsModeUsesTheSmallerOfItsPointAndTheMaximum) {
  Mgr().SetRecoverMode(2);
  Mgr().SetRecoverPoint(50000);
  Mgr().SetHpPotionItem(CAutoRecoverMgr::kNoItem);
  Hp(99, 100);
  Mgr().Update();
  EXPECT_EQ(Used(), (std::vector<std::string>{"2046 0"})) << "below a full 100";
  EXPECT_FALSE(HasRecord("log", "执行普通自动回复"));
  Hp(100, 100);
  Tick(100);
  EXPECT_TRUE(HasRecord("timer", "kill 0 100 "));
  EXPECT_EQ(Used().size(), 1u);
}

TEST_F(AutoRecoverTest, StrongRecoveryTakesThePlaceOfTheNormalCheck) {
  Mgr().SetHpPotionItem(CAutoRecoverMgr::kNoItem);
  Mgr().SetStrongOn(1);
  Mgr().SetStrongPercent(30);
  // 50 is above the strong threshold of 30, so nothing is used.
  Hp(50, 100);
  Mgr().Update();
  EXPECT_TRUE(Used().empty());
  // 5 lies below the normal 10 % as well, yet just the strong recovery is logged, with its own
  // interval of 33 ms instead of 100.
  Hp(5, 100);
  Mgr().Update();
  EXPECT_TRUE(HasRecord("log", "执行强效回复"));
  EXPECT_FALSE(HasRecord("log", "执行普通自动回复"));
  EXPECT_TRUE(HasRecord("timer", "set 0 33 "));
  EXPECT_EQ(Used(), (std::vector<std::string>{"2046 0"}));
  // Dead: the repeat stops, the use of that call is still asked for.
  Set("player.dead", "1");
  Tick(33);
  EXPECT_TRUE(HasRecord("timer", "kill 0 33 "));
}

TEST_F(AutoRecoverTest, MpPotionComparesTheUnroundedRatio) {
  Mgr().SetMpPotionPercent(40);
  // 399 of 1000 is 39.9 %, which is below 40 but would be missed if rounded to 40 first. 400 is
  // exactly 40 % and uses nothing.
  Set("attr.9", "399");
  Set("attr.10", "1000");
  Mgr().Update();
  EXPECT_EQ(Used(), (std::vector<std::string>{"2010 0"}));
  Set("attr.9", "400");
  Mgr().Update();
  EXPECT_EQ(Used().size(), 1u);
  // State 802 bars the MP potion even at 1 of 1000, far below the threshold.
  Set("state", "802");
  Set("attr.9", "1");
  Mgr().Update();
  EXPECT_EQ(Used().size(), 1u);
}

TEST_F(AutoRecoverTest, ThePrivilegeItemIsUsedOnAnHpDropAndLockedForTwoSeconds) {
  Set("vip", "1 token=2");
  Mgr().SetRightOn(1);
  Mgr().SetRightItem(60100);
  Mgr().SetRightPercent(50);
  // A rise or the first calls after a character change do nothing.
  Hp(40, 100);
  Mgr().OnHpChanged();
  Mgr().OnHpChanged();
  Hp(45, 100);
  Mgr().OnHpChanged();
  EXPECT_TRUE(Used().empty());
  // This is a fall from 45 to 30, below the 50 % set above, so both conditions for the item hold.
  Hp(30, 100);
  Mgr().OnHpChanged();
  EXPECT_EQ(Used(), (std::vector<std::string>{"60100 0"}));
  EXPECT_TRUE(HasRecord("timer", "set 1 2000 "));
  Hp(20, 100);
  Mgr().OnHpChanged();
  EXPECT_EQ(Used().size(), 1u) << "locked";
  Tick(2000);
  Hp(10, 100);
  Mgr().OnHpChanged();
  EXPECT_EQ(Used().size(), 2u);

  // Each bar on its own.
  struct Case {
    const char* key;
    const char* value;
  } bars[] = {{"vip", "1 token=1"}, {"area.kind", "4"}, {"autoplay.ready", "0"}, {"state", "901"}};
  for (const Case& bar : bars) {
    // The lock of the last use must run out first, otherwise it and not the bar under test could
    // be what stops the item.
    Tick(2000);
    Set(bar.key, bar.value);
    Drop(90, 10);
    EXPECT_EQ(Used().size(), 2u) << bar.key << " " << bar.value;
    // All four conditions are restored after each case, so the next one is barred by its own entry
    // alone.
    Set("vip", "1 token=2");
    Set("area.kind", "0");
    Set("autoplay.ready", "1");
    Set("state.clear", "0");
  }
}

TEST_F(AutoRecoverTest, TheReturnLadderFallsBackWayByWay) {
  Mgr().SetReturnPercent(50);
  Mgr().SetReturnWays(CAutoRecoverMgr::WAY_SCROLL | CAutoRecoverMgr::WAY_STONE);
  // The bag has no scroll, so that way reports its message and the ladder goes straight on to the
  // stone, item 60443.
  Set("bag", "0 60443 1");
  Set("player.pos", "100 100");
  Drop(90, 30);
  EXPECT_TRUE(HasRecord("sysmsg", "缺少回城卷，不能自动回城"));
  EXPECT_EQ(Used(), (std::vector<std::string>{"60443 0"}));
  EXPECT_TRUE(HasRecord("timer", "set 2 2000 "));
  // Not moved after two seconds: way 8 is not set, the check ends.
  Tick(2000);
  EXPECT_TRUE(HasRecord("timer", "kill 2 2000 "));

  // Way 8 behind it: its place is not chosen, then chosen.
  Mgr().SetReturnWays(CAutoRecoverMgr::WAY_STONE | CAutoRecoverMgr::WAY_UNDERGROUND);
  Set("bag", "1 60012 1");
  Drop(90, 30);
  Tick(2000);
  EXPECT_TRUE(HasRecord("sysmsg", "地宫传送符未选择回城位置，不能自动回城"));
  ServerSettings({{141, 3}});
  // Percent and ways are set again because arriving server settings hand over keys 22 and 23 too,
  // and this list holds neither.
  Mgr().SetReturnPercent(50);
  Mgr().SetReturnWays(CAutoRecoverMgr::WAY_STONE | CAutoRecoverMgr::WAY_UNDERGROUND);
  Drop(90, 30);
  Tick(2000);
  EXPECT_TRUE(HasRecord("script", "FMR_Items_HREF_Transfer_Underground?1=60012&2=3"));
}

TEST_F(AutoRecoverTest, AReturnCountsAsDoneOnceThePlayerMovedFarOrChangedMap) {
  Mgr().SetReturnPercent(50);
  Mgr().SetReturnWays(CAutoRecoverMgr::WAY_SCROLL | CAutoRecoverMgr::WAY_STONE);
  Set("bag", "0 2503 1");
  // The stone is in the bag and its way is set, so a check that took the return for failed would
  // add "60443 0" to the list.
  Set("bag", "1 60443 1");
  Set("player.pos", "100 100");
  Drop(90, 30);
  EXPECT_EQ(Used(), (std::vector<std::string>{"2503 0"}));
  // The distance adds up both axes, 11 + 10.
  Set("player.pos", "111 90");  // 21 away
  Tick(2000);
  EXPECT_EQ(Used().size(), 1u);
  EXPECT_TRUE(HasRecord("timer", "kill 2 2000 "));
}

TEST_F(AutoRecoverTest, TheTokenWayCallsItsScriptOnlyAboveTokenLevelOne) {
  Mgr().SetReturnPercent(50);
  Mgr().SetReturnWays(CAutoRecoverMgr::WAY_TOKEN);
  Drop(90, 30);
  EXPECT_TRUE(HasRecord("sysmsg", "您的背包里没有三皇令-女娲及三皇令-伏羲，不能自动回城"));
  // With the item in the bag the level alone decides: 1 calls no script, 2 does.
  Set("bag", "0 60849 1");
  Set("vip", "1 token=1");
  Drop(90, 30);
  EXPECT_TRUE(Records("script").empty());
  Set("vip", "1 token=2");
  Drop(90, 30);
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"WQ_Go?1=1"}));
}

TEST_F(AutoRecoverTest, ReturnOnRequestAndTheAlarmSoundingThreeTimes) {
  Mgr().SetReturnWays(CAutoRecoverMgr::WAY_SCROLL);
  Mgr().SetReturnFlags(3);
  Set("bag", "0 2503 1");
  Hp(100, 100);  // the threshold is not tested on request
  Mgr().ReturnNow();
  EXPECT_EQ(Used(), (std::vector<std::string>{"2503 0"}));
  // Three intervals of the alarm timer pass; the kill record then shows that it stops by itself.
  Tick(2000);
  Tick(2000);
  Tick(2000);
  int sounds = 0;
  for (const std::string& r : Records("sound")) sounds += r == "1716";
  EXPECT_EQ(sounds, 3);
  EXPECT_TRUE(HasRecord("timer", "kill 3 2000 "));
}

TEST_F(AutoRecoverTest, TheStoreHandsOverTheReturnSettings) {
  // A percent of 150 is cut to 99, while the bit mask of ways, 9, and the flags, 2, arrive
  // unchanged.
  ServerSettings({{22, 150}, {23, 9}, {24, 2}});
  EXPECT_EQ(Mgr().GetReturnPercent(), 99);
  EXPECT_EQ(Mgr().GetReturnWays(), 9u);
  EXPECT_EQ(Mgr().GetReturnFlags(), 2u);
}
