// The weather broadcast as the server sends it on channel 5: what the scene gets,
// when the timer ends it, and the packets that are refused. The operation-mode
// manager stands where the player frame would start it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/MsgIds.h"
#include "hud/Weather.h"
#include "items/OpModeMgr.h"
#include "tests/hud/HudTestSupport.h"

namespace {

// Sends raw broadcast bytes through the host's packet hub and reads the outcome from the host's
// trace as "weather", "timer" and "log" records. Broadcast puts a two-byte code before the message
// struct, 26 bytes in all, and cut drops bytes from the end; Deliver passes the result to the
// listener's channel. The operation-mode manager must be listening for a packet to be heard, so
// the fixture starts it first. Time moves only when a test advances the host's timers.
std::vector<u8> Broadcast(u16 code, const SWeatherMsg& msg, size_t cut = 0) {
  std::vector<u8> bytes(2 + sizeof msg);
  memcpy(bytes.data(), &code, 2);
  memcpy(bytes.data() + 2, &msg, sizeof msg);
  bytes.resize(bytes.size() - cut);
  return bytes;
}

class WeatherTest : public HudTest {
 protected:
  // The trace is cleared last, so a test counts its records from zero whatever the set-up wrote.
  void SetUp() override {
    HudTest::SetUp();
    m_ops->StartListen();
    m_host->m_trace.Clear();
  }
  // The weather manager is shared through Get(), so a weather or timer still running would carry
  // into the next test. Reset kills the timer through the host and therefore comes before the base
  // teardown.
  void TearDown() override {
    CWeatherManager::Get().Reset();
    m_ops.reset();
    HudTest::TearDown();
  }
  // The result tells whether a listener heard the packet, not whether it was accepted: a refused
  // packet still gives 1, and 0 means nobody listened.
  int Deliver(const std::vector<u8>& bytes) {
    return m_host->m_packetHub.DeliverPacket(CBroadcastListener::kChannel, bytes, CBroadcastListener::kSubChannel);
  }
  // Gone before the host: the player frame that owns it goes while the host is there.
  std::unique_ptr<COpModeMgr> m_ops = std::make_unique<COpModeMgr>();
};

}  // namespace

TEST_F(WeatherTest, AWeatherReachesTheSceneUnchangedAndEndsAfterItsDuration) {
  // The first five values go to the scene; the sixth, 30000, is the duration and appears only in
  // the timer record.
  Deliver(Broadcast(1, {2, 7, 5000, -300, 4, 30000}));
  EXPECT_EQ(Records("weather"), std::vector<std::string>{"2 7 5000 -300 4"}) << "values reach the scene unchecked";
  EXPECT_TRUE(HasRecord("timer", "set 0 30000 CWeatherManager::Start"));
  m_host->m_timers.Advance(29999);
  EXPECT_EQ(Records("weather").size(), 1u);
  m_host->m_timers.Advance(1);
  EXPECT_EQ(Records("weather"), (std::vector<std::string>{"2 7 5000 -300 4", "0 0 0 0 0"}));
  EXPECT_TRUE(HasRecord("timer", "kill 0 30000 CWeatherManager::Start"));
}

TEST_F(WeatherTest, AnotherKindEndsTheWeatherAtOnceWithoutATimer) {
  // Kind 7 is no weather here: its 1, 2, 3, 4 are dropped for zeros and the 30000 starts nothing.
  Deliver(Broadcast(1, {7, 1, 2, 3, 4, 30000}));
  EXPECT_EQ(Records("weather"), std::vector<std::string>{"0 0 0 0 0"});
  EXPECT_TRUE(Records("timer").empty());
}

TEST_F(WeatherTest, ANewWeatherReplacesTheOldOneAndItsTimer) {
  Deliver(Broadcast(1, {1, 0, 100, 10, 2, 10000}));
  // The first weather would end at 10000. The second starts at 5000 and ends at 25000, so the
  // check at 15000 lies past the old end and before the new one.
  m_host->m_timers.Advance(5000);
  Deliver(Broadcast(1, {3, 0, 200, 20, 3, 20000}));
  m_host->m_timers.Advance(10000);
  EXPECT_EQ(Records("weather"), (std::vector<std::string>{"1 0 100 10 2", "3 0 200 20 3"}))
      << "the first duration no longer ends the second weather";
  m_host->m_timers.Advance(10000);
  EXPECT_EQ(Records("weather").back(), "0 0 0 0 0");
}

TEST_F(WeatherTest, WrongCodesAndShortPacketsChangeNothing) {
  struct {
    const char* why;
    std::vector<u8> bytes;
    const char* log;
  } cases[] = {
      {"code 3", Broadcast(3, {2, 0, 0, 0, 0, 1000}), "收到错误的广播消息码"},
      {"one byte short", Broadcast(1, {2, 0, 0, 0, 0, 1000}, 1), "CBroadcastListener::OnPacket 收到不完整消息,长度(25)"},
      {"the code alone", Broadcast(1, {2, 0, 0, 0, 0, 1000}, 24), "CBroadcastListener::OnPacket 收到不完整消息,长度(2)"},
  };
  for (const auto& c : cases) {
    // Records pile up in the trace, so each case clears it to see its own log line alone.
    m_host->m_trace.Clear();
    EXPECT_EQ(Deliver(c.bytes), 1) << c.why;
    EXPECT_TRUE(Records("weather").empty()) << c.why;
    EXPECT_TRUE(Records("timer").empty()) << c.why;
    EXPECT_EQ(Records("log"), std::vector<std::string>{c.log}) << c.why;
  }
}

TEST_F(WeatherTest, ReSelectClearsTheWeatherAndItsTimer) {
  Deliver(Broadcast(1, {2, 0, 0, 0, 0, 60000}));
  CWeatherManager::Get().Reset();
  EXPECT_TRUE(HasRecord("timer", "kill 0 60000 CWeatherManager::Start"));
  EXPECT_EQ(Records("weather").back(), "0 0 0 0 0");
}

TEST_F(WeatherTest, BroadcastsAreHeardOnlyWhileTheManagerListens) {
  // StartListen in the set-up ran with game data present; this stop then leaves no listener at
  // all.
  m_ops->StopListen();
  EXPECT_EQ(Deliver(Broadcast(1, {2, 0, 0, 0, 0, 1000})), 0);
  EXPECT_TRUE(Records("weather").empty());
  EXPECT_EQ(m_host->m_packetHub.CountListeners(), 0);
}

TEST_F(WeatherTest, StoppingWithoutASourceKeepsTheBroadcastsUntilTheManagerGoes) {
  m_ops->StopListen();
  IGameData* own = m_host->m_pGameData;
  m_host->m_pGameData = nullptr;
  // The game data is back before the stop below, so the listener that remains is due to how this
  // start went, not to what the stop finds.
  m_ops->StartListen();  // no game data: only the broadcast listener
  m_host->m_pGameData = own;
  m_ops->StopListen();
  EXPECT_EQ(m_host->m_packetHub.CountListeners(), 1) << "a stop without a source leaves the broadcasts heard";
  Deliver(Broadcast(1, {2, 0, 100, 0, 1, 1000}));
  EXPECT_EQ(Records("weather").size(), 1u);
  m_ops.reset();
  EXPECT_EQ(m_host->m_packetHub.CountListeners(), 0) << "the manager's end takes it away";
}

TEST_F(WeatherTest, TheServersOwnWeatherCommandIsKeptToTheScenesRanges) {
  // After the operation code come the five scene values. Here 20 rises to 50, 300 falls to 100 and
  // 0 rises to 1; below, 900 falls to 500, -300 rises to -100 and 40 falls to 10. The 9 passes as
  // it is. Kind 7 becomes 0 but, unlike in a broadcast, the other values are still sent.
  const i32 cmd[6] = {COpModeMgr::OP_WEATHER, 2, 9, 20, 300, 0};
  m_host->m_registry.DeliverAction(PZUV_OPMODE, std::vector<u8>((const u8*)cmd, (const u8*)cmd + sizeof cmd));
  const i32 other[6] = {COpModeMgr::OP_WEATHER, 7, 9, 900, -300, 40};
  m_host->m_registry.DeliverAction(PZUV_OPMODE, std::vector<u8>((const u8*)other, (const u8*)other + sizeof other));
  EXPECT_EQ(Records("weather"), (std::vector<std::string>{"2 9 50 100 1", "0 9 500 -100 10"}));
}
