// The helper's half-second tasks and its one-shot operations on the virtual clock, as the
// host sees them: the chat lines, the auto-play calls, items used, scripts, walks and the
// war souls summoned and taken back.
#include "helper/GameHelperModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/Utility.h"
#include "helper/GameHelperConfig.h"
#include "tests/helper/HelperSettings.h"
#include "tests/support/ModuleFixture.h"

namespace {

// The fired events of one window and number, as "p1 p2".
struct SFired : IWndListener {
  // The third argument is dropped; one string per event lets a test compare the whole run of
  // events in order.
  void OnWndEvent(int p1, int p2, int*) override { seen.push_back(std::to_string(p1) + " " + std::to_string(p2)); }
  std::vector<std::string> seen;
};

// Soul() takes the record's key byte from the first character alone, so a key here must begin with
// one decimal digit: "2:0:0:0:0" puts 2 into byte 8.
const char* const kSoulA = "1:0:0:0:0";
const char* const kSoulB = "2:0:0:0:0";
const char* const kSoulC = "3:0:0:0:0";

class GameHelperModuleTest : public ModuleTest {
 protected:
  // GoogleTest runs TearDown before it destroys the fixture, so the helper objects are remade only
  // after the module was stopped there.
  CHelperStatePutBack m_putBack;

  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("calendar", "1700000000");
  }
  // The module stops before the base class tears down, so its tick is gone while the host with the
  // timers still stands.
  void TearDown() override {
    Module().Stop();
    ModuleTest::TearDown();
  }
  CGameHelperModule& Module() { return CGameHelperModule::GetInstance(); }
  // Goes through Start() itself, so a test needs no start of its own, and moves the clock one tick
  // at a time: Ticks(6) is three seconds.
  void Ticks(int n) {
    Module().Start();
    for (int i = 0; i < n; ++i) m_host->m_timers.Advance(CGameHelperModule::kTickMs);
  }
  // A war soul with its record: happiness, the first skill, the advance level.
  void Soul(const char* key, int happiness, int skill = 0, int advance = 0, bool current = false) {
    // Bytes not set below stay 0. Soul(kSoulC, 100, 26, 3) gives byte 8 = 3, byte 92 = 0x64, byte
    // 128 = 0x1a and byte 147 = 3; larger values are cut to one byte.
    std::vector<u8> record(149, 0);
    record[8] = u8(key[0] - '0');  // the record's own key: these keys differ in their first part only
    record[92] = u8(happiness);
    record[128] = u8(skill);
    record[147] = u8(advance);
    std::string hex;
    // Two digits for each byte, with a leading zero, keep the offsets right: 149 bytes become 298
    // characters.
    for (u8 b : record) hex += StrFormat("%02x", b);
    Set("pet", std::string(key) + (current ? " current=1" : ""));
    Set("pet.record", std::string(key) + " " + hex);
  }
  // Counts exact matches over all records of the kind since the trace was last cleared, so counts
  // from earlier steps of a test are included.
  int Count(const std::string& kind, const std::string& text) {
    int n = 0;
    for (const std::string& r : Records(kind)) n += r == text;
    return n;
  }
};

}  // namespace

// The main window's event 101 with 0 kills the tick's timer whether or not it runs.
TEST_F(GameHelperModuleTest, StopKillsTheTickTimerEveryTime) {
  // The second pass stops a module that the first pass has already stopped, and still expects
  // exactly one record.
  for (bool started : {true, false}) {
    if (started) Module().Start();
    // Drops what Start() recorded, so that the single timer record can only come from Stop().
    m_host->m_trace.Clear();
    Module().Stop();
    const std::vector<std::string> timers = Records("timer");
    ASSERT_EQ(timers.size(), 1u) << started;
    // rfind with position 0 tries the start of the text only, so this is a "begins with" test and
    // the rest of the record is left open.
    EXPECT_EQ(timers[0].rfind("kill 1", 0), 0u) << started;
  }
}

TEST_F(GameHelperModuleTest, ShoutsRotateThroughTheTextsAndFallBackToTheFirst) {
  ServerSettings({{36, 1}, {37, 2}, {38, 1}});
  CGameHelperConfig::GetInstance()->SetString(26, "收徒");
  // With a tick every half second, "more than a second" is first met on the third tick after a
  // shout, so six ticks hold two shouts.
  Ticks(6);  // three seconds: a shout once more than a second has passed
  EXPECT_EQ(Count("channel", "1 收徒"), 2) << "only key 26 has a text";

  ServerSettings({{36, 1}, {37, 5}, {38, 1}});
  // The shouts of the first half are still in the trace, so silence is shown by an unchanged count
  // and not by an empty list.
  const size_t before = Records("channel").size();
  Ticks(6);
  EXPECT_EQ(Records("channel").size(), before) << "channel choice 5 is none";
}

TEST_F(GameHelperModuleTest, EachShoutChoiceShoutsOnItsChannel) {
  CGameHelperConfig::GetInstance()->SetString(26, "收徒");
  // The channel number is not the choice itself: 1 to 4 map to 5, 1, 4 and 7, while 0 and 5 lie
  // outside the mapping and stay silent.
  const struct {
    int choice;
    const char* line;  // null: no shout
  } cases[] = {{0, nullptr}, {1, "5 收徒"}, {2, "1 收徒"}, {3, "4 收徒"}, {4, "7 收徒"}, {5, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    ServerSettings({{36, 1}, {37, c.choice}, {38, 1}});
    const std::vector<std::string> before = Records("channel");
    Ticks(6);
    std::vector<std::string> after = Records("channel");
    // The trace is not cleared between the choices; cutting off the older records makes front()
    // the first shout of this choice.
    after.erase(after.begin(), after.begin() + long(before.size()));
    if (c.line) {
      // Must be an ASSERT: front() on an empty vector is undefined, and the ASSERT leaves the test
      // before it is reached.
      ASSERT_FALSE(after.empty());
      EXPECT_EQ(after.front(), c.line);
    } else {
      EXPECT_TRUE(after.empty());
    }
  }
}

TEST_F(GameHelperModuleTest, HomeKeyPickupReplacesThePlayersHomeFunctionOnce) {
  ServerSettings({{40, 1}, {144, 1}, {51, 1}});
  Set("autoplay", "0");
  // Two ticks run but one message and one stop/start pair are expected, so the change of function
  // must not be repeated on each tick.
  Ticks(2);
  EXPECT_EQ(Count("msgbox", "HOME键功能停止，正为您开启澜垣帮帮拾取功能"), 1);
  EXPECT_EQ(Records("autoplay"), (std::vector<std::string>{"stop 0", "start 2"}));
  // Only key 144 differs from the first settings; 40 and 51 stay on, so the stop must come from
  // that key.
  ServerSettings({{40, 1}, {144, 0}, {51, 1}});
  Ticks(1);
  EXPECT_EQ(Records("autoplay").back(), "stop 2") << "switching the HOME pickup off stops it";
}

TEST_F(GameHelperModuleTest, PickupTellsThePickupWindowItsFilterOnlyWithTwoFreeBagSlots) {
  // Keys 41 to 44 hold the filter's items. The 0 at key 43 ends the list, so 2004 behind it is not
  // counted and the window is told 2.
  ServerSettings({{40, 1}, {51, 1}, {41, 2001}, {42, 2002}, {43, 0}, {44, 2004}});
  m_vaskel->CreateWnd(WND_PICKUP);
  m_vaskel->ShowWnd(WND_PICKUP, SHOW_MODE_SHOW);
  Set("bag.size", "2");
  Set("bag", "0 2001 1");
  Ticks(1);
  auto filterEvents = [this] {
    int n = 0;
    for (const std::string& r : Records("event")) n += r.rfind("135:6 ", 0) == 0;
    return n;
  };
  EXPECT_EQ(filterEvents(), 0) << "one free slot";
  // A count of 0 empties slot 0 again, which leaves both of the bag's two slots free.
  Set("bag", "0 2001 0");
  Ticks(1);
  ASSERT_EQ(filterEvents(), 1);
  for (const std::string& r : Records("event")) {
    if (r.rfind("135:6 ", 0) != 0) continue;
    // The text after the last space is the event's last parameter, here the number of filter
    // items.
    EXPECT_EQ(r.substr(r.rfind(' ') + 1), "2") << "the list ends at key 43";
  }
}

TEST_F(GameHelperModuleTest, ProspectingUsesTheGradesCompassAndWalksOnlyOnTheMinesMap) {
  // Key 25 picks the grade: 2 asks for the second-grade compass, item 13102, and its absence is
  // answered with a message.
  ServerSettings({{25, 2}});
  Module().AutoProspect();
  EXPECT_TRUE(HasRecord("msgbox", "您没有二品探矿罗盘，自动探矿失败！"));
  Set("bag", "0 13102 1");
  Module().AutoProspect();
  EXPECT_TRUE(HasRecord("event", "130:5 13102 0"));
  EXPECT_TRUE(HasRecord("script", "PELQUS_TANKUANG_LUOPAN_INFO"));

  SFired walks;
  // The listener is a local object, so it has to be removed before the test returns. Up to that
  // line there are only EXPECTs, since a failing ASSERT would return past the removal.
  m_vaskel->AddListener(WND_WORLDMAP, 6, &walks);
  Set("player.map", "7");
  Set("player.pos", "0 0");
  Module().StartMineTrip(9, 40, 50, 42, 52);
  EXPECT_EQ(Module().GetMineState(), CGameHelperModule::MINE_IDLE) << "another map";
  EXPECT_TRUE(walks.seen.empty());
  Module().StartMineTrip(7, 40, 50, 42, 52);
  EXPECT_EQ(Module().GetMineState(), CGameHelperModule::MINE_TRAVEL);
  EXPECT_EQ(walks.seen, (std::vector<std::string>{"40 50"}));
  // The player now stands on the walk's target, 40 50, which is also only 2 away on each axis from
  // the second point, 42 52.
  Set("player.pos", "40 50");
  Ticks(1);
  EXPECT_EQ(Module().GetMineState(), CGameHelperModule::MINE_PROSPECT) << "within 3 of the mine";
  // One of the two events is from the direct AutoProspect() call above; the arrival adds the
  // other.
  EXPECT_EQ(Count("event", "130:5 13102 0"), 2);
  // 22 ticks are eleven seconds, one more than the prospecting lasts.
  Ticks(22);
  EXPECT_EQ(Module().GetMineState(), CGameHelperModule::MINE_IDLE) << "after ten seconds";
  m_vaskel->RemoveListener(WND_WORLDMAP, 6, &walks);
}

TEST_F(GameHelperModuleTest, HotKeysAreOneLetterOrDigitAndRunTheirOperation) {
  ServerSettings({});
  // The return value does not tell whether a key was stored: "ab" is answered with true, yet key 2
  // stays 0, while "#" gives false and a message.
  EXPECT_TRUE(Module().SetHotKey(2, "ab"));
  EXPECT_EQ(CGameHelperConfig::GetInstance()->GetValue(2), 0);
  EXPECT_FALSE(Module().SetHotKey(2, "#"));
  EXPECT_TRUE(HasRecord("sysmsg", "快捷键只支持单快捷键，可设置范围为‘A’~‘Z’、‘a’~‘z’、‘0’~‘9’，请重新设置!"));
  EXPECT_TRUE(Module().SetHotKey(2, "k"));
  EXPECT_TRUE(Module().SetHotKey(3, "K"));
  Set("bag", "0 60013 1");
  Module().OnHotKey('K');
  // Comparing whole vectors fixes the order too: the Save script must run before the Transfer
  // script.
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"FMR_Items_HREF_Transfer_Save_Save?1=60013",
                                                         "FMR_Items_HREF_Transfer_Save_Transfer?1=60013"}));
  Module().AnnounceOwnerB();
  EXPECT_TRUE(HasRecord("event", "120:16 4 0"));
}

TEST_F(GameHelperModuleTest, AutomaticSummoningWaitsForNoSoulAndGoesOnPastAFailure) {
  Soul(kSoulA, 100);
  Soul(kSoulB, 100);
  // Soul A has a happiness of 100, so the hunger message expected below belongs to this answer and
  // not to its record.
  Set("pet.summonanswer", std::string(kSoulA) + " 5");
  ServerSettings({{58, 1}, {59, 1}});
  Set("pet.summoned", "0x500");
  Ticks(1);
  EXPECT_TRUE(Records("pet").empty()) << "a soul is out";
  Set("pet.summoned", "none");
  Ticks(1);
  // Both attempts fall into one tick: after the failed A, soul B is tried at once.
  EXPECT_EQ(Records("pet"), (std::vector<std::string>{"summon 1:0:0:0:0", "summon 2:0:0:0:0"}));
  EXPECT_TRUE(HasRecord("sysmsg", "您的战魂快乐度不足，请您喂食和战魂食性相符合的食品。"));
}

TEST_F(GameHelperModuleTest, HappinessIsFedAtFortyAndBelow) {
  Soul(kSoulA, 40, 0, 0, true);
  ServerSettings({{70, 1}});
  Ticks(6);
  EXPECT_EQ(Count("script", "WarSoulSystem_AutoFeedHappyness"), 1) << "once in three seconds";
  // The same key with 41 is the first value that is not fed. Ten more ticks outlast the
  // three-second pause, so the pause cannot be what keeps the count at 1.
  Soul(kSoulA, 41, 0, 0, true);
  Ticks(10);
  EXPECT_EQ(Count("script", "WarSoulSystem_AutoFeedHappyness"), 1);
}

TEST_F(GameHelperModuleTest, ABuffSoulIsBroughtOutAndTheMainSoulBackAfterFifteenSeconds) {
  Soul(kSoulA, 100, 0, 0, true);
  // Writes the line from Soul() again to add main=1, which marks the soul that has to come back at
  // the end.
  Set("pet", std::string(kSoulA) + " current=1 main=1");
  Soul(kSoulC, 100, 26, 3);  // slot 1, advanced: no buff soul
  Soul(kSoulB, 100, 24);     // slot 2, gives state 1722
  ServerSettings({{65, 1}, {66, 1}});
  Set("pet.summoned", "0x500");
  Ticks(1);
  EXPECT_EQ(Records("pet"), (std::vector<std::string>{"recall 1:0:0:0:0"}));
  EXPECT_EQ(CGameHelperConfig::GetInstance()->GetValue(65), 0) << "an advanced soul is switched off";
  Ticks(6);
  EXPECT_EQ(Records("pet").back(), "summon 2:0:0:0:0") << "three seconds after the recall";
  // The test itself sets the outcome of the summon: B is the current soul and is out under another
  // id.
  Set("pet", std::string(kSoulB) + " current=1");
  Set("pet.summoned", "0x501");
  const size_t out = Records("pet").size();
  // With the seven ticks before, this makes 21 ticks or 10.5 seconds since the first one; the next
  // 14 bring it to 17.5.
  Ticks(14);  // ten seconds with the buff soul out
  EXPECT_EQ(Records("pet").size(), out);
  Ticks(14);  // past fifteen
  EXPECT_EQ(Records("pet").back(), "recall 2:0:0:0:0");
  // Seven ticks are 3.5 seconds, enough for the three-second wait between a recall and the next
  // summon.
  Ticks(7);
  EXPECT_EQ(Records("pet").back(), "summon 1:0:0:0:0");
}

TEST_F(GameHelperModuleTest, AHungryMountIsFedWithSoybeansOnEveryTick) {
  Set("object", "0x600 4");
  Set("mount", "0x600 active=1");
  Set("riding", "1");
  Set("actor.part", "0x600 5 0 60");
  ServerSettings({{4, 50}});
  // The hunger of 60 is above the 50 of key 4. Two ticks give two messages, so the failure is
  // reported without a pause.
  Ticks(2);
  EXPECT_EQ(Count("msgbox", "您的骑乘饥饿度高于设定的值，但背包没有大豆，喂养失败"), 2);
  Set("bag", "0 24002 1");
  Ticks(1);
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"KDN_Qicheng_Eat_Dadou_Auto?1=0"}));
  // The hunger is a signed byte: 200 reads as -56.
  Set("actor.part", "0x600 5 0 200");
  Ticks(1);
  EXPECT_EQ(Records("script").size(), 1u);
  // A plain comparison would feed here, as 60 is above 0; the value 0 has to be treated as "off"
  // before comparing.
  ServerSettings({{4, 0}});
  Set("actor.part", "0x600 5 0 60");
  Ticks(1);
  EXPECT_EQ(Records("script").size(), 1u) << "key 4 at 0 feeds nothing";
}

TEST_F(GameHelperModuleTest, TheWarSoulsSkillIsUsedOnlyWhileItsSlotAsksForIt) {
  Soul(kSoulA, 100, 16, 0, true);  // pet skill 16: skill 301, aimed at enemies
  Set("skilldef", "301 use=8 name=Roar");
  Set("skilltable", "8 target=0");
  Set("petskill", "16 301 5 503");
  // The petkey ties this object to soul A, and its id is the one given as summoned below; the
  // hostile player stands 3 and 1 away.
  Set("object", "0x200000001 2 name=战狼 petinfo=1 petkey=1:0:0:0:0 pos=100,100");
  Set("actor.side", "0x200000001 cooldown=1");
  Set("pet.summoned", "0x200000001");
  Set("object", "0x300000001 1 name=甲 pos=103,101");
  Set("hostile", "0x300000001");
  ServerSettings({});
  // Everything but key 52 is already in place, so the silence of these four ticks can only be due
  // to that key.
  Ticks(4);
  EXPECT_TRUE(Records("sent").empty()) << "key 52 is off";
  ServerSettings({{52, 1}});
  Ticks(1);
  // 100 ms is shorter than a tick, so the clock moves on without another helper tick falling due.
  m_host->m_timers.Advance(100);
  ASSERT_FALSE(Records("sent").empty());
  EXPECT_EQ(Records("sent")[0].rfind("5.5 05000500791", 0), 0u) << Records("sent")[0];
}
