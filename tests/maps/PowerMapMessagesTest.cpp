// The power map's channel-21 messages: the requests' bytes, which list pages are
// taken, single records and the own state.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "maps/PowerMapMessages.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Feeds hand-built packets straight to OnPowerMapPacket and reads the outcome from the global
// table g_PowerRecords and from the host's trace of sent packets and events. The table outlives a
// test, so each one starts with a reset table and an emptied trace, and clears the table at its
// end. Page builds list packets whose header may disagree with the records behind it; Redraws and
// StoredCount turn trace and table into numbers to compare.
class PowerMapMessagesTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    ResetPowerRecords();
    m_host->m_trace.Clear();
  }
  void TearDown() override {
    g_PowerRecords.clear();
    ModuleTest::TearDown();
  }
  // A page whose records carry the numbers first, first + 1, …; extra bytes added at the end.
  static std::vector<u8> Page(int total, int page, int count, int records, int first = 1, int extra = 0) {
    SPowerListHeader h{POWER_LIST, 0, total, page, count};
    // count goes only into the header while records sets the real length, so the two can disagree.
    // A negative extra shortens the packet: size_t(-1) wraps the sum round to one byte less.
    std::vector<u8> out(sizeof h + size_t(records) * sizeof(SPowerRecord) + size_t(extra));
    memcpy(out.data(), &h, sizeof h);
    for (int i = 0; i < records; ++i) out[sizeof h + size_t(i) * sizeof(SPowerRecord)] = u8(first + i);
    return out;
  }
  static int Send(const std::vector<u8>& packet) { return OnPowerMapPacket(packet.data(), int(packet.size()), nullptr); }
  size_t Redraws() const {
    size_t n = 0;
    for (const std::string& e : Records("event")) n += e == "1000032:18 0 0";
    return n;
  }
  int StoredCount() const {
    int n = 0;
    // A slot whose number is 0 counts as empty.
    for (const SPowerRecord& r : g_PowerRecords) n += r.number != 0;
    return n;
  }
};

}  // namespace

TEST_F(PowerMapMessagesTest, RequestsAreTheChannelIdTheSubCommandAndTheCity) {
  SendPowerListRequest();
  SendPowerCityClick(17);
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{"21.10 15000a00", "21.11 15000b0011"}));
}

TEST_F(PowerMapMessagesTest, PagesOutsideTheFortyNinePowersAreDroppedWholeWithARedraw) {
  // A page starts at 30 times its index, so page 1 with 19 records ends at 49 and with 20 at 50,
  // one too many. 30 * 0x08888889 is 2^32 + 14; cut to 32 bits it would pass for 14, inside the
  // limit.
  struct {
    const char* why;
    std::vector<u8> packet;
    int stored;
    size_t redraws;
  } cases[] = {
      {"page 0 of 30 is stored without a redraw", Page(49, 0, 30, 30), 30, 0},
      {"page 1 of 19 asks for the redraw", Page(49, 1, 19, 19, 31), 19, 1},
      {"total 50", Page(50, 0, 1, 1), 0, 1},
      {"total 0", Page(0, 0, 1, 1), 0, 1},
      {"count 31", Page(49, 0, 31, 31), 0, 1},
      {"count 0", Page(49, 0, 0, 0), 0, 1},
      {"page 1 of 20 goes past 49", Page(49, 1, 20, 20), 0, 1},
      {"a negative page", Page(49, -1, 1, 1), 0, 1},
      {"a page so large that 30 p wraps in 32 bits", Page(49, 0x08888889, 1, 1), 0, 1},
      {"one byte short of its records", Page(49, 0, 2, 2, 1, -1), 0, 1},
      {"shorter than its header", std::vector<u8>{15, 0, 0, 0}, 0, 0},
  };
  for (auto& c : cases) {
    ResetPowerRecords();
    m_host->m_trace.Clear();
    EXPECT_EQ(Send(c.packet), 1) << c.why;
    EXPECT_EQ(StoredCount(), c.stored) << c.why;
    EXPECT_EQ(Redraws(), c.redraws) << c.why;
  }
  Send(Page(49, 0, 30, 30));
  Send(Page(49, 1, 19, 19, 31));
  EXPECT_EQ(g_PowerRecords[48].number, 49) << "page 1 starts at power 31";
}

TEST_F(PowerMapMessagesTest, SingleRecordsGoByTheirNumberAndAlwaysAskForARedraw) {
  // 0 and 50 lie just outside 1 to 49, so only 12 is stored, in slot 11. The full packets of all
  // three still ask for a redraw, which makes the 3 below.
  for (int number : {0, 50, 12}) {
    std::vector<u8> packet(2 + sizeof(SPowerRecord));
    packet[0] = POWER_RECORD;
    packet[2] = u8(number);
    packet[3] = 2;
    EXPECT_EQ(Send(packet), 1);
    packet.pop_back();
    Send(packet);  // short: dropped without a word
  }
  EXPECT_EQ(StoredCount(), 1);
  EXPECT_EQ(g_PowerRecords[11].side, 2);
  EXPECT_EQ(Redraws(), 3u);
}

TEST_F(PowerMapMessagesTest, OwnStateNeedsFourBytesAndShortPacketsAreRefused) {
  SPowerMapState state;
  u8 shortOne[] = {18, 0, 7};
  u8 full[] = {18, 0, 7, 3};
  EXPECT_EQ(OnPowerMapPacket(shortOne, 1, &state), 0);
  EXPECT_EQ(OnPowerMapPacket(nullptr, 4, &state), 0);
  // The power at byte 2 is already there, but without the phase at byte 3 neither is taken.
  OnPowerMapPacket(shortOne, sizeof shortOne, &state);
  EXPECT_EQ(state.ownPower, 0);
  OnPowerMapPacket(full, sizeof full, &state);
  EXPECT_EQ(state.ownPower, 7);
  EXPECT_EQ(state.warPhase, 3);
}

TEST_F(PowerMapMessagesTest, HolderTextsAreCutAtTheirFields) {
  SPowerRecord r{};
  char text[128];
  FormatPowerHolder(r, text, sizeof text);
  EXPECT_STREQ(text, "无");
  r.occupied = 1;
  memset(r.holderName, 'H', sizeof r.holderName);  // no terminator
  memcpy(r.secondName, "Two", 4);
  memcpy(r.rulerName, "Ruler", 6);
  FormatPowerHolder(r, text, sizeof text);
  EXPECT_EQ(std::string(text), std::string(32, 'H') + "(Two Ruler)");
  // Power n lives in slot n - 1. 49 gives its slot even though this test stored no record there; 0
  // and 50 give null.
  EXPECT_EQ(FindPowerRecord(0), nullptr);
  EXPECT_EQ(FindPowerRecord(50), nullptr);
  EXPECT_EQ(FindPowerRecord(49), &g_PowerRecords[48]);
}
