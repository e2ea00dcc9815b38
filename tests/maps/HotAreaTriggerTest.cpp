// Hot areas as the operation-mode command brings them: which fire, how often, at
// what distance, on which map, and the script name as the server gives it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/MsgIds.h"
#include "items/OpModeMgr.h"
#include "maps/HotAreaTriggerMgr.h"
#include "tests/support/ModuleFixture.h"

namespace {

SHotAreaMsg Area(int p1, int p2, int x, int y, int radius, const char* script, u32 map = 1, int add = 1) {
  SHotAreaMsg m{COpModeMgr::OP_HOT_AREA, p1, p2, map, x, y, radius, add, {}};
  memcpy(m.script, script, strnlen(script, sizeof m.script));
  return m;
}

class HotAreaTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    m_ops->StartListen();
    Set("player.map", "1");
    Set("player.pos", "10 10");
    CHotAreaTriggerMgr::Get().Start();
    m_host->m_trace.Clear();
  }
  void TearDown() override {
    CHotAreaTriggerMgr::Get().Stop();
    m_ops.reset();
    ModuleTest::TearDown();
  }
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << ": " << error;
  }
  void Send(const SHotAreaMsg& m, size_t cut = 0) {
    const u8* p = reinterpret_cast<const u8*>(&m);
    m_host->m_registry.DeliverAction(PZUV_OPMODE, std::vector<u8>(p, p + sizeof m - cut));
  }
  // The script calls made within the next ms of the virtual clock.
  std::vector<std::string> CallsIn(uint32_t ms) {
    m_host->m_trace.Clear();
    m_host->m_timers.Advance(ms);
    return Records("script");
  }
  // Gone before the host: the player frame that owns it goes while the host is there.
  std::unique_ptr<COpModeMgr> m_ops = std::make_unique<COpModeMgr>();
};

}  // namespace

TEST_F(HotAreaTest, AnAreaUnderThePlayerFiresAtMostOnceEveryFiveSeconds) {
  Send(Area(3, 4, 12, 10, 2, "hot_area1"));
  const std::vector<std::string> call = {"hot_area1?1=3&2=4"};
  int ticks = 0;
  while (ticks < 3 && CallsIn(2000).empty()) ++ticks;
  ASSERT_LT(ticks, 3) << "the area fires within three ticks of the two-second check";
  EXPECT_TRUE(CallsIn(2000).empty()) << "2 s after the call";
  EXPECT_TRUE(CallsIn(2000).empty()) << "4 s after the call";
  EXPECT_EQ(CallsIn(2000), call) << "6 s after the call: the first tick at least 5 s on";
}

TEST_F(HotAreaTest, TheDistanceDecidesAndFarOffsetsNeverMatch) {
  struct {
    int x, y, radius;
    bool fires;
  } cases[] = {
      {10, 10, 0, true},    // radius 0: exactly on the centre
      {11, 10, 0, false},   // radius 0: one unit off
      {13, 14, 5, true},    // 3-4-5: exactly on the radius is inside
      {14, 14, 5, true},    // 4 and 4 off: 5.65 truncated to 5
      {43, 10, 1000, false},  // 33 units off: beyond the table, whatever the radius
      {42, 10, 32, true},   // 32 units off: still measured
  };
  int n = 0;
  for (const auto& c : cases) {
    CHotAreaTriggerMgr::Get().Stop();
    CHotAreaTriggerMgr::Get().Start();
    Send(Area(100 + n, 0, c.x, c.y, c.radius, "probe"));
    const auto calls = CallsIn(6000);
    EXPECT_EQ(calls.size(), c.fires ? 1u : 0u) << "case " << n << ": (" << c.x << "," << c.y << ") radius " << c.radius;
    ++n;
  }
}

TEST_F(HotAreaTest, AreasOfOneKeyReplaceEachOtherAndAddZeroRemovesThem) {
  Send(Area(1, 2, 10, 10, 3, "first", 9));
  Send(Area(1, 2, 10, 10, 3, "second"));
  Send(Area(1, 3, 10, 10, 3, "other"));
  ASSERT_EQ(CHotAreaTriggerMgr::Get().Areas().size(), 2u);
  EXPECT_EQ(CallsIn(6000), (std::vector<std::string>{"second?1=1&2=2", "other?1=1&2=3"}))
      << "both areas under the player fire in one tick, in the order they came";
  Send(Area(1, 2, 0, 0, 0, "", 1, 0));
  ASSERT_EQ(CHotAreaTriggerMgr::Get().Areas().size(), 1u);
  EXPECT_EQ(CHotAreaTriggerMgr::Get().Areas()[0].area.param2, 3);
}

TEST_F(HotAreaTest, AnotherMapSilencesItsAreasUntilThePlayerComesBack) {
  Send(Area(5, 6, 10, 10, 3, "gate", 2));
  EXPECT_TRUE(CallsIn(6000).empty());
  Set("player.map", "2");
  EXPECT_EQ(CallsIn(2000), std::vector<std::string>{"gate?1=5&2=6"});
}

TEST_F(HotAreaTest, StopForgetsEveryAreaAndEndsTheChecks) {
  Send(Area(5, 6, 10, 10, 3, "gate"));
  CHotAreaTriggerMgr::Get().Stop();
  EXPECT_TRUE(HasRecord("timer", "kill 0 2000 CHotAreaTriggerMgr::Start"));
  EXPECT_TRUE(CHotAreaTriggerMgr::Get().Areas().empty());
  EXPECT_TRUE(CallsIn(10000).empty());
}

// The script is the server's own: its name goes back to it as the server wrote it.
TEST_F(HotAreaTest, TheScriptNameIsCalledAsTheServerGaveItWithinIts32Bytes) {
  const char full[33] = "abcdefghijklmnopqrstuvwxyz012345";  // all 32 bytes, no terminator
  for (const char* script : {full, "a&3=9"}) {
    CHotAreaTriggerMgr::Get().Stop();
    CHotAreaTriggerMgr::Get().Start();
    Send(Area(1, 1, 10, 10, 1, script));
    EXPECT_EQ(CallsIn(6000), std::vector<std::string>{std::string(script) + "?1=1&2=1"});
  }
  CHotAreaTriggerMgr::Get().Stop();
}

// The script is called by the server's own bytes, even a name that ends on a lead byte
// or fills its field without a zero.
TEST_F(HotAreaTest, TheScriptNameIsCalledAsTheServerWroteIt) {
  char cut[33] = "abcdefghijklmnopqrstuvwxyz01234";
  cut[31] = char(0xBB);  // all 32 bytes, the last a lead byte
  for (const char* script : {static_cast<const char*>(cut), "ab\xBB"}) {
    CHotAreaTriggerMgr::Get().Stop();
    CHotAreaTriggerMgr::Get().Start();
    Send(Area(1, 1, 10, 10, 1, script));
    EXPECT_EQ(CallsIn(6000), std::vector<std::string>{std::string(script) + "?1=1&2=1"});
  }
  CHotAreaTriggerMgr::Get().Stop();
}

TEST_F(HotAreaTest, AShortRecordIsRefused) {
  Send(Area(1, 1, 10, 10, 1, "gate"), 1);
  EXPECT_TRUE(CHotAreaTriggerMgr::Get().Areas().empty());
}
