// The valentine prize show (394) and the event panels (400, 399, 1000051), made from
// the shipped layouts: the prize steps and the award request on their timers, the
// dungeon countdown, the status packet and the defence wave.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "activities/DefenceWaveWnd.h"
#include "activities/DungeonStageWnd.h"
#include "activities/HuaJiBaoBeiWnd.h"
#include "activities/StatusPanelWnd.h"
#include "contract/WindowIds.h"
#include "platform/orlith/OrlithHelper.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Feeds raw event and packet bytes to the panels and reads the outcome back from child texts,
// visibility and the host's trace. SetUp starts the client and supplies item records; a test then
// makes its window through m_vaskel, and only after that do events and packets have something to
// act on. Time stands still until Tick moves the host's timers, so a step can be checked one
// millisecond before it is due and again at its moment. Timer and script records pile up in the
// shared trace, which some tests clear midway to look at later records alone.
class EventPanelsTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("icon", "4711");
    // Prizes() numbers its entries from 501, so 31 records name even the list of 31 that is
    // refused: its last entry is 501 + 30 = 531. That refusal then cannot come from a missing
    // name.
    for (int id = 501; id <= 531; ++id) Set("item", std::to_string(id) + " \"礼物" + std::to_string(id) + "\" 2 0 icon=4711");
    m_host->m_trace.Clear();
  }
  XWindow* Child(int wndId, int id) { return At(std::to_string(wndId) + "/" + std::to_string(id)); }
  std::string Text(int wndId, int id) { return Child(wndId, id)->GetText(); }
  void Tick(int ms) { m_host->m_timers.Advance(uint32_t(ms)); }
  // p1 is the length in bytes and p2 the address as an int, which stays whole only where a pointer
  // is 32 bits wide. The vector has to live through the call; a temporary such as Prizes(1, 1)
  // does, to the end of the full expression.
  int Send(int wndId, int event, const std::vector<u8>& bytes) {
    return m_vaskel->SendEvent(wndId, event, int(bytes.size()), int(reinterpret_cast<intptr_t>(bytes.data())));
  }
  static std::vector<u8> Words(const std::vector<u32>& values) {
    std::vector<u8> bytes(values.size() * 4);
    memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
  }
  // A valentine list: the count, then {item, colour} for each prize.
  static std::vector<u8> Prizes(u32 count, int entries, u32 colour = 0xFFFFFF) {
    std::vector<u32> values{count};
    for (int i = 0; i < entries; ++i) {
      values.push_back(501 + u32(i));
      values.push_back(colour);
    }
    return Words(values);
  }
  size_t Awards() {
    size_t n = 0;
    for (const std::string& s : Records("script")) n += s == "QN_Valentineday_GetAward";
    return n;
  }
};

// The destructor kills timers 0, 1 and 2, in that order, running or not; its bar goes
// after it, with a kill of its own.
TEST_F(EventPanelsTest, ThePrizeShowKillsItsThreeTimersAsItGoes) {
  auto firstKills = [this] {
    std::vector<std::string> kills = Records("timer");
    if (kills.size() > 3) kills.resize(3);
    return kills;
  };
  ASSERT_NE(m_vaskel->CreateWnd(WND_HUAJIBAOBEI), nullptr);
  m_vaskel->DestroyWnd(WND_HUAJIBAOBEI);
  // No list has arrived, so none of the timers was ever set and the records carry the bare number;
  // a running timer's record adds its interval and name.
  EXPECT_EQ(firstKills(), (std::vector<std::string>{"kill 0", "kill 1", "kill 2"}));

  ASSERT_NE(m_vaskel->CreateWnd(WND_HUAJIBAOBEI), nullptr);
  Send(WND_HUAJIBAOBEI, CHuaJiBaoBeiWnd::WE_HUAJIBAOBEI_100, Prizes(1, 1));
  // Without this the list's two set records, and the first window's kills before them, would fill
  // the three places.
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(WND_HUAJIBAOBEI);
  // A list starts timers 0 and 2 only, hence the bare record for timer 1 between two full ones.
  EXPECT_EQ(firstKills(), (std::vector<std::string>{"kill 0 1 CHuaJiBaoBeiWnd::__ShowWnd", "kill 1",
                                                    "kill 2 150 CHuaJiBaoBeiWnd::Start"}));
}

TEST_F(EventPanelsTest, OnePrizeIsShownAtTheFirstStepAndTheAwardAskedForAtTheSecond) {
  ASSERT_NE(m_vaskel->CreateWnd(WND_HUAJIBAOBEI), nullptr);
  EXPECT_EQ(Send(WND_HUAJIBAOBEI, CHuaJiBaoBeiWnd::WE_HUAJIBAOBEI_100, Prizes(1, 1, 0xFF0000)), 1);
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_HUAJIBAOBEI));
  EXPECT_TRUE(HasRecord("timer", "set 2 150 CHuaJiBaoBeiWnd::Start"));
  EXPECT_TRUE(HasRecord("timer", "set 0 1 CHuaJiBaoBeiWnd::__ShowWnd"));
  // One millisecond short of the first 150 ms step: the bar already runs on timer 0, but no name
  // is set yet.
  Tick(149);
  EXPECT_EQ(Text(WND_HUAJIBAOBEI, CHuaJiBaoBeiWnd::CHILD_NAME), "");
  Tick(1);
  EXPECT_EQ(Text(WND_HUAJIBAOBEI, CHuaJiBaoBeiWnd::CHILD_NAME), "礼物501");
  // 63488 is 31 * 2048: the red byte 255 keeps its upper five bits, 31, and they move up by eleven
  // places.
  EXPECT_EQ(Child(WND_HUAJIBAOBEI, CHuaJiBaoBeiWnd::CHILD_NAME)->GetForeColor(), 63488) << "pure red";
  EXPECT_EQ(Awards(), 0u);
  // Now at 300 ms. With n prizes the request comes at step n + 1, after the last prize has had its
  // 150 ms: 2 * 150 here, 31 * 150 = 4650 for thirty.
  Tick(150);
  EXPECT_EQ(Awards(), 1u);
  EXPECT_TRUE(Child(WND_HUAJIBAOBEI, CHuaJiBaoBeiWnd::CHILD_DONE)->IsVisible()) << "the bar is long full";
  Tick(500);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_HUAJIBAOBEI)) << "hidden by 800 ms";
  Tick(5000);
  EXPECT_EQ(Awards(), 1u) << "once per list";
}

TEST_F(EventPanelsTest, ThirtyPrizesStepTheBarEvery45MsAndAskAfter4650Ms) {
  ASSERT_NE(m_vaskel->CreateWnd(WND_HUAJIBAOBEI), nullptr);
  Send(WND_HUAJIBAOBEI, CHuaJiBaoBeiWnd::WE_HUAJIBAOBEI_100, Prizes(30, 30));
  // The interval grows with the list, and both tested values fit count * 150 / 100 in whole
  // numbers: 45 for thirty prizes, 1 for a single one.
  EXPECT_TRUE(HasRecord("timer", "set 0 45 CHuaJiBaoBeiWnd::__ShowWnd"));
  Tick(4649);
  EXPECT_EQ(Awards(), 0u);
  EXPECT_EQ(Text(WND_HUAJIBAOBEI, CHuaJiBaoBeiWnd::CHILD_NAME), "礼物530") << "the last prize shown is the list's last";
  Tick(1);
  EXPECT_EQ(Awards(), 1u);
}

TEST_F(EventPanelsTest, ABadCountOrTooLittleDataIsRefused) {
  auto* wnd = dynamic_cast<CHuaJiBaoBeiWnd*>(m_vaskel->CreateWnd(WND_HUAJIBAOBEI));
  ASSERT_NE(wnd, nullptr);
  // One byte short means 19 bytes where two prizes need 4 + 2 * 8 = 20. The huge count times 8 is
  // 0x100000000, which wraps to 0 in 32 bits, so a length check multiplied out in 32 bits would
  // take the 12 bytes sent as enough.
  const struct {
    const char* what;
    std::vector<u8> bytes;
  } refused[] = {{"count 0", Prizes(0, 1)},
                 {"count 31", Prizes(31, 31)},
                 {"one byte short", [] {
                    std::vector<u8> b = Prizes(2, 2);
                    b.pop_back();
                    return b;
                  }()},
                 {"a huge count", Prizes(0x20000000, 1)},
                 {"under 4 bytes", {1, 0}}};
  for (const auto& c : refused) {
    // The return value is 1 for a refused list as well: it tells that the event is known, not that
    // the list was taken. The refusal shows in the count and in the window staying hidden.
    EXPECT_EQ(Send(WND_HUAJIBAOBEI, CHuaJiBaoBeiWnd::WE_HUAJIBAOBEI_100, c.bytes), 1) << c.what;
    EXPECT_EQ(wnd->GetCount(), 0) << c.what;
    EXPECT_FALSE(m_vaskel->IsWndVisible(WND_HUAJIBAOBEI)) << c.what;
  }
  EXPECT_EQ(m_vaskel->SendEvent(WND_HUAJIBAOBEI, CHuaJiBaoBeiWnd::WE_HUAJIBAOBEI_100, 12, 0), 1);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_HUAJIBAOBEI)) << "no data";
  EXPECT_TRUE(Records("timer").empty());
  EXPECT_EQ(CHuaJiBaoBeiWnd::PackColour(0x00FF0000), 63488);
}

TEST_F(EventPanelsTest, TheDungeonCountdownStartsAt30MinutesAndTheHerbsChangeWithoutIt) {
  ASSERT_NE(m_vaskel->CreateWnd(WND_DUNGEON_STAGE), nullptr);
  const u32 stage = 3;
  // For this event p1 is the herb count and p2 the address of the stage number.
  EXPECT_EQ(m_vaskel->SendEvent(WND_DUNGEON_STAGE, CDungeonStageWnd::WE_DUNGEONSTAGE_101, 2,
                                int(reinterpret_cast<intptr_t>(&stage))), 1);
  EXPECT_EQ(Text(WND_DUNGEON_STAGE, CDungeonStageWnd::CHILD_STAGE), "第3关");
  EXPECT_TRUE(HasRecord("timer", "set 0 1000 "));
  EXPECT_FALSE(HasRecord("timer", "kill 0")) << "nothing ran to be stopped";
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(WND_DUNGEON_STAGE, CDungeonStageWnd::WE_DUNGEONSTAGE_101, 2,
                      int(reinterpret_cast<intptr_t>(&stage)));
  // The whole list is compared: the restart kills the running countdown before setting it anew, so
  // the old count cannot go on beside the new one.
  EXPECT_EQ(Records("timer"), (std::vector<std::string>{"kill 0 1000 ", "set 0 1000 "})) << "the running one first";
  Tick(1000);
  // The restart put the time back to 1800 s; one tick leaves 1799 = 29 * 60 + 59.
  EXPECT_EQ(Text(WND_DUNGEON_STAGE, CDungeonStageWnd::CHILD_TIME), "29分59秒");
  const u32 herbs = 5;
  EXPECT_EQ(m_vaskel->SendEvent(WND_DUNGEON_STAGE, CDungeonStageWnd::WE_DUNGEONSTAGE_103, 0,
                                int(reinterpret_cast<intptr_t>(&herbs))), 1);
  EXPECT_EQ(Text(WND_DUNGEON_STAGE, CDungeonStageWnd::CHILD_HERB), "回生草复活：5");
  Tick(1000);
  EXPECT_EQ(Text(WND_DUNGEON_STAGE, CDungeonStageWnd::CHILD_TIME), "29分58秒") << "the countdown goes on";
  EXPECT_EQ(m_vaskel->SendEvent(WND_DUNGEON_STAGE, CDungeonStageWnd::WE_DUNGEONSTAGE_103, 0, 0), 1);
  EXPECT_EQ(Text(WND_DUNGEON_STAGE, CDungeonStageWnd::CHILD_HERB), "回生草复活：5");

  m_host->m_trace.Clear();
  EXPECT_EQ(m_vaskel->SendEvent(WND_DUNGEON_STAGE, CDungeonStageWnd::WE_DUNGEONSTAGE_102, 0, 0), 1);
  EXPECT_TRUE(HasRecord("timer", "kill 0 1000 "));
  EXPECT_FALSE(Child(WND_DUNGEON_STAGE, CDungeonStageWnd::CHILD_TIME)->IsVisible());

  // Stage 0 or no stage: the texts are emptied and hidden, the herbs come from p1.
  m_vaskel->SendEvent(WND_DUNGEON_STAGE, CDungeonStageWnd::WE_DUNGEONSTAGE_101, 4,
                      int(reinterpret_cast<intptr_t>(&stage)));
  EXPECT_EQ(m_vaskel->SendEvent(WND_DUNGEON_STAGE, CDungeonStageWnd::WE_DUNGEONSTAGE_101, 4, 0), 1);
  EXPECT_EQ(Text(WND_DUNGEON_STAGE, CDungeonStageWnd::CHILD_STAGE), "");
  EXPECT_FALSE(Child(WND_DUNGEON_STAGE, CDungeonStageWnd::CHILD_STAGE)->IsVisible());
  EXPECT_EQ(Text(WND_DUNGEON_STAGE, CDungeonStageWnd::CHILD_HERB), "回生草复活：4");
  EXPECT_TRUE(HasRecord("timer", "kill 0 1000 ")) << "the countdown stopped";
  EXPECT_EQ(m_vaskel->SendEvent(WND_DUNGEON_STAGE, 104, 0, 0), 0);
}

// Events without data leave p2 alone, whatever number the client puts there.
TEST_F(EventPanelsTest, TheDungeonPanelReadsP2OnlyForTheEventsThatCarryData) {
  ASSERT_NE(m_vaskel->CreateWnd(WND_DUNGEON_STAGE), nullptr);
  const u32 stage = 3;
  m_vaskel->SendEvent(WND_DUNGEON_STAGE, CDungeonStageWnd::WE_DUNGEONSTAGE_101, 2,
                      int(reinterpret_cast<intptr_t>(&stage)));
  // 1 is no readable address: a panel that read p2 before telling the events apart would fault
  // here.
  EXPECT_EQ(m_vaskel->SendEvent(WND_DUNGEON_STAGE, CDungeonStageWnd::WE_DUNGEONSTAGE_102, 0, 1), 1);
  EXPECT_FALSE(Child(WND_DUNGEON_STAGE, CDungeonStageWnd::CHILD_TIME)->IsVisible());
  for (int event : {0, 99, 104, 1000}) EXPECT_EQ(m_vaskel->SendEvent(WND_DUNGEON_STAGE, event, 0, 16), 0) << event;
  EXPECT_EQ(Text(WND_DUNGEON_STAGE, CDungeonStageWnd::CHILD_STAGE), "第3关");
}

// The status packet: type 5, a byte not read, A, B, seconds, score, grade.
std::vector<u8> Status(u8 a, i32 b, i32 seconds, i32 score, u8 grade, size_t size = 17) {
  // The offsets are type 0, A 3, B 4, seconds 8, score 12, grade 16; bytes 1 and 2 stay zero. The
  // packet is built whole and cut afterwards, so size 16 loses just the grade.
  std::vector<u8> bytes(17);
  bytes[0] = 5;
  bytes[3] = a;
  memcpy(&bytes[4], &b, 4);
  memcpy(&bytes[8], &seconds, 4);
  memcpy(&bytes[12], &score, 4);
  bytes[16] = grade;
  bytes.resize(size);
  return bytes;
}

TEST_F(EventPanelsTest, TheStatusPacketFillsTheBoardAndShowsIt) {
  auto* board = dynamic_cast<CStatusPanelWnd*>(m_vaskel->CreateWnd(WND_STATUS_PANEL));
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(m_host->m_packetHub.CountListeners(), 1) << "the board listens from its construction";
  EXPECT_EQ(board->OnPacket(nullptr, 17), 0);
  auto image = [this](int id) { return CImageLoader::GetInstance()->GetPath(Child(WND_STATUS_PANEL, id)->GetBitmap()); };
  m_host->m_packetHub.DeliverPacket(CStatusPanelWnd::kChannel, Status(7, 1234, 125, 9600, 2));
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_STATUS_PANEL));
  EXPECT_EQ(Text(WND_STATUS_PANEL, CStatusPanelWnd::CHILD_VALUE_A), "7");
  EXPECT_EQ(Text(WND_STATUS_PANEL, CStatusPanelWnd::CHILD_VALUE_B), "1234");
  EXPECT_EQ(Text(WND_STATUS_PANEL, CStatusPanelWnd::CHILD_TIME), "2:05");
  EXPECT_EQ(Text(WND_STATUS_PANEL, CStatusPanelWnd::CHILD_SCORE), "9600");
  EXPECT_EQ(image(CStatusPanelWnd::CHILD_SCORE_PICTURE), "NetherCity\\BuKeNengDeRenWu.tga") << "9600 is not above 9600";
  EXPECT_EQ(image(CStatusPanelWnd::CHILD_GRADE_PICTURE), "NetherCity\\yi.tga");

  // Grades outside 1..4 keep the grade picture; a score of 0 or less takes the first rating.
  for (u8 grade : {0, 5}) {
    m_host->m_packetHub.DeliverPacket(CStatusPanelWnd::kChannel, Status(1, -3, 0, 0, grade));
    EXPECT_EQ(image(CStatusPanelWnd::CHILD_GRADE_PICTURE), "NetherCity\\yi.tga") << int(grade);
    EXPECT_EQ(image(CStatusPanelWnd::CHILD_SCORE_PICTURE), "NetherCity\\ShenYiBan.tga");
    EXPECT_EQ(Text(WND_STATUS_PANEL, CStatusPanelWnd::CHILD_VALUE_B), "-3");
  }
  const struct {
    int score;
    const char* picture;
  } ratings[] = {{9601, "NetherCity\\ShenYiBan.tga"}, {8467, "NetherCity\\GaoShou.tga"},
                 {7550, "NetherCity\\FanRen.tga"}, {1, "NetherCity\\ChiRu.tga"}, {-5, "NetherCity\\ShenYiBan.tga"}};
  for (const auto& r : ratings) EXPECT_STREQ(CStatusPanelWnd::ScorePicture(r.score), r.picture) << r.score;

  // Short or other packets change nothing.
  m_vaskel->ShowWnd(WND_STATUS_PANEL, 0);
  m_host->m_packetHub.DeliverPacket(CStatusPanelWnd::kChannel, Status(9, 9, 9, 9, 1, 16));
  std::vector<u8> other = Status(9, 9, 9, 9, 1);
  other[0] = 6;
  m_host->m_packetHub.DeliverPacket(CStatusPanelWnd::kChannel, other);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_STATUS_PANEL));
  EXPECT_EQ(Text(WND_STATUS_PANEL, CStatusPanelWnd::CHILD_VALUE_A), "1");
  m_vaskel->DestroyWnd(WND_STATUS_PANEL);
  // The window takes itself off the hub when destroyed; otherwise the hub would go on delivering
  // to a dead listener.
  EXPECT_EQ(m_host->m_packetHub.CountListeners(), 0);
}

TEST_F(EventPanelsTest, TheDefenceWaveShowsWaveAndEscapesFromTwelveBytes) {
  ASSERT_NE(m_vaskel->CreateWnd(WND_DEFENCE_WAVE), nullptr);
  std::vector<u8> wave = Words({2, 5, 20});
  // Eleven bytes: the third number lacks its last byte, so even the wave, which is complete, is
  // not shown.
  std::vector<u8> shorter(wave.begin(), wave.end() - 1);
  EXPECT_EQ(Send(WND_DEFENCE_WAVE, CDefenceWaveWnd::WE_DEFENCEWAVE_201, shorter), 1);
  EXPECT_EQ(m_vaskel->SendEvent(WND_DEFENCE_WAVE, CDefenceWaveWnd::WE_DEFENCEWAVE_201, 12, 0), 1);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_DEFENCE_WAVE));
  EXPECT_EQ(Text(WND_DEFENCE_WAVE, CDefenceWaveWnd::CHILD_WAVE), "");
  EXPECT_EQ(Send(WND_DEFENCE_WAVE, CDefenceWaveWnd::WE_DEFENCEWAVE_201, wave), 1);
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_DEFENCE_WAVE));
  EXPECT_EQ(Text(WND_DEFENCE_WAVE, CDefenceWaveWnd::CHILD_WAVE), "第2轮进攻");
  EXPECT_EQ(Text(WND_DEFENCE_WAVE, CDefenceWaveWnd::CHILD_ESCAPE), "逃脱怪物数量 5/20");
  EXPECT_EQ(m_vaskel->SendEvent(WND_DEFENCE_WAVE, 200, 0, 0), 0);
}

}  // namespace
