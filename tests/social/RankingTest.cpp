// The rankings of channel 21: the reply limits, the names and cell texts, the stage
// records (397), the player ranking with its query (398) and the ranking board
// (1000015), as the server's packets reach them and their requests leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/ListCtrl.h"
#include "core/Utility.h"
#include "social/PlayerQueryListWnd.h"
#include "social/RankListWnd.h"
#include "social/Ranking.h"
#include "social/TimeRankListWnd.h"
#include "tests/support/ModuleFixture.h"

namespace {

typedef std::vector<u8> Bytes;

// Grows the packet first and only then asks for data(), since the resize may move the buffer. The
// bytes are copied as they lie in memory, so T has to be a plain type laid out as on the wire;
// appending u16(5) adds 05 00 on a little-endian machine.
template <class T>
void Append(Bytes& b, const T& value) {
  const size_t at = b.size();
  b.resize(at + sizeof value);
  memcpy(b.data() + at, &value, sizeof value);
}

// The header takes 18 bytes, a u16 and four 32-bit values without padding. Nothing is checked
// here, so a test can write totals, pages and counts that the reader must refuse.
Bytes Header(u16 sub, int reset, int total, int page, int count) {
  SRankListHeader h;
  h.subType = sub;
  h.reset = reset;
  h.total = total;
  h.page = page;
  h.count = count;
  Bytes b;
  Append(b, h);
  return b;
}

// The defaults give a record with a displayable time (125 seconds, 2分5秒) and a valid grade; a test
// overrides only what it is about.
STimeRankRecord Stage(u8 stage, int score, int seconds = 125, u8 grade = 1) {
  STimeRankRecord r;
  r.stage = stage;
  r.first = 3;
  r.second = 1200;
  r.seconds = seconds;
  r.score = score;
  r.grade = grade;
  return r;
}

// The count comes from the vector, so the packet is consistent by construction. An empty vector
// gives a count of 0, which the windows refuse, and a test that needs a false count overwrites the
// four bytes at offset 2.
Bytes StageList(const std::vector<STimeRankRecord>& records) {
  Bytes b;
  Append(b, u16(RANK_STAGE_LIST));
  Append(b, int32_t(records.size()));
  for (const STimeRankRecord& r : records) Append(b, r);
  return b;
}

// Rank position p: rank p + 1, player 50000 + p.
SPlayerRankRecord Player(int p) {
  SPlayerRankRecord r;
  r.rank = u32(p + 1);
  // The name carries the rank, so a cell shows which position its row came from: position 49 is
  // 玩家50.
  snprintf(r.name, sizeof r.name, "玩家%d", p + 1);
  r.playerId = u32(50000 + p);
  r.levelIndex = 59;
  r.classCode = 2;
  r.stage = 3;
  r.value = 700;
  return r;
}

// Records are numbered by their place in the whole ranking, 50 to a page: page 3 begins at
// position 100, thus rank 101 and id 50100. Page 0 would give negative positions, so a test that
// needs it builds the header by hand.
Bytes PlayerPage(int total, int page, int count, int reset = 0) {
  Bytes b = Header(RANK_PLAYER_PAGE, reset, total, page, count);
  for (int i = 0; i < count; ++i) Append(b, Player((page - 1) * 50 + i));
  return b;
}

Record64 Board(int p) {
  Record64 r;
  r.playerId = u32(60000 + p);
  r.rank = u32(p + 1);
  snprintf(r.name, sizeof r.name, "榜%d", p + 1);
  r.valueA = 10;
  // One value is -1 and one is 0, because the board must show them differently: "-" for the first,
  // a padded zero for the second.
  r.valueB = -1;
  r.valueC = 0;
  r.valueD = 42;
  r.valueE = 9;
  return r;
}

// pageSize affects only the positions written into the records, not the header. It has to match
// the page size of the list addressed, 30 for the main list and 50 for the tab lists, or the ranks
// would not fit the page number.
Bytes BoardReply(u16 sub, int total, int page, int count, int pageSize = 30) {
  Bytes b = Header(sub, 0, total, page, count);
  for (int i = 0; i < count; ++i) Append(b, Board((page - 1) * pageSize + i));
  return b;
}

class RankingTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  // Takes the route of a real packet, through the hub by channel, and gives no result back. Tests
  // that care whether a reply was taken or refused call the window's OnPacket themselves.
  void Deliver(const Bytes& packet) { m_host->m_packetHub.DeliverPacket(kRankChannel, packet); }
  // Gives null when the child is absent or is no list control.
  CListCtrl* List(XWindow* w, int child) { return dynamic_cast<CListCtrl*>(w->FindWindowByID(child)); }
  // A cell without text reads as "(none)", so it cannot be mistaken for one that holds an empty
  // string.
  std::string Cell(CListCtrl* list, int row, int col) {
    const char* t = list->GetItemText(row, col);
    return t ? t : "(none)";
  }
  std::string Text(XWindow* w, int child) { return w->FindWindowByID(child)->GetText(); }
  std::vector<std::string> Sent() { return Records("sent"); }
  // The trace grows through a test and holds both requests and system messages. Clear it before
  // checking that a step sends nothing, or earlier records will still be there.
  void ClearTrace() { m_host->m_trace.Clear(); }
};

// ---- the request, the limits and the texts ----------------------------------------------

TEST_F(RankingTest, ARequestIsTheChannelThenTenBytesOfSubTypeAndTwoValues) {
  // The twelve bytes are little-endian: 1500 is channel 21, 0200 the sub-type, 04030201 the first
  // value and 05000000 the second. The distinct bytes of 0x01020304 would reveal a swapped order.
  SendRankRequest(2, 0x01020304, 5);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"21.2 150002000403020105000000"}));
}

TEST(RankingLimits, EachListReplyKeepsItsTotalCountPageAndSize) {
  struct Case {
    const char* what;
    const SRankListLimits* limits;
    int total, page, count;
    int64_t extra;  // bytes beyond count whole records (negative: fewer)
    bool accepted;
  };
  // The three sets differ in numbers only: at most 5000 records by 50 with 53 bytes each for
  // players, 1000 by 30 for the main board and 1000 by 50 for the board's lists, both with 64-byte
  // records.
  const SRankListLimits* P = &kPlayerPageLimits;
  const SRankListLimits* M = &kBoardPageLimits;
  const SRankListLimits* L = &kBoardListLimits;
  // A page fits when (page - 1) * page size + count stays within the total. Main page 34 starts at
  // 990, so 10 records end at 1000 and 11 go past it. For the wrapping case, 85899345 * 50 + 50 is
  // 2^32 + 4, which 32-bit arithmetic would cut to 4 and accept, so the sum needs 64 bits.
  const Case cases[] = {
      {"player: a full last page", P, 5000, 100, 50, 0, true},
      {"player: total 5001", P, 5001, 1, 50, 0, false},
      {"player: count 51", P, 5000, 1, 51, 0, false},
      {"player: page 0", P, 5000, 0, 10, 0, false},
      {"player: page past the total", P, 5000, 101, 1, 0, false},
      {"player: one record short", P, 100, 1, 10, -53, false},
      {"player: one byte short", P, 100, 1, 10, -1, false},
      {"player: total 0", P, 0, 1, 1, 0, false},
      {"player: a negative total", P, -1, 1, 1, 0, false},
      {"player: a negative count", P, 100, 1, -1, 0, false},
      {"player: a negative page", P, 100, -1, 1, 0, false},
      {"player: a page that wraps 32 bits", P, 5000, 85899346, 50, 0, false},
      {"player: a huge page", P, 5000, 0x7FFFFFFF, 1, 0, false},
      {"main: 30 records", M, 1000, 1, 30, 0, true},
      {"main: 31 records", M, 1000, 1, 31, 0, false},
      {"main: total 1001", M, 1001, 1, 1, 0, false},
      {"main: last page", M, 1000, 34, 10, 0, true},
      {"main: past the last", M, 1000, 34, 11, 0, false},
      {"main: a record short", M, 61, 1, 30, -64, false},
      {"list: 50 records", L, 50, 1, 50, 0, true},
      {"list: 51 records", L, 1000, 1, 51, 0, false},
      {"list: page 2 of 60", L, 60, 2, 10, 0, true},
      {"list: page 2 past 59", L, 59, 2, 10, 0, false},
  };
  for (const Case& c : cases) {
    // A negative count adds no record bytes, so such a case arrives as a bare header and is
    // refused for its count, not for a size below the header's.
    int64_t size = 18 + (c.count > 0 ? int64_t(c.count) * c.limits->recordSize : 0) + c.extra;
    // One sub-type serves the three sets of limits: the outcome depends on the numbers and the
    // size, not on the sub-type.
    Bytes b = Header(7, 0, c.total, c.page, c.count);
    // The buffer is really as long as the size passed on, so a reader that goes too far leaves the
    // vector instead of finding spare bytes.
    b.resize(size_t(std::max<int64_t>(size, 18)));
    SRankListHeader h;
    EXPECT_EQ(ReadRankListHeader(b.data(), int(size), *c.limits, &h), c.accepted) << c.what;
  }
  // A header that is not all there is no reply.
  Bytes b = Header(7, 0, 1, 1, 1);
  SRankListHeader h;
  // One byte less than the header. The values in it are valid, so only the length can cause the
  // refusal.
  EXPECT_FALSE(ReadRankListHeader(b.data(), 17, kPlayerPageLimits, &h));
  // The stage list: a count from 1, all its records there.
  Bytes list = StageList({Stage(1, 10), Stage(2, 20)});
  EXPECT_EQ(ReadStageListCount(list.data(), int(list.size())), 2);
  EXPECT_EQ(ReadStageListCount(list.data(), int(list.size()) - 1), 0);
  // Multiplied by a record size this count overflows 32 bits, so a size check done in int could
  // let it through. Offset 2 is where the count follows the sub-type.
  int32_t huge = 0x7FFFFFFF;
  memcpy(list.data() + 2, &huge, 4);
  EXPECT_EQ(ReadStageListCount(list.data(), int(list.size())), 0);
  int32_t negative = -2;
  memcpy(list.data() + 2, &negative, 4);
  EXPECT_EQ(ReadStageListCount(list.data(), int(list.size())), 0);
}

TEST(RankingTexts, StagesClassesGradesTimesAndLevels) {
  // Building a std::string from null is undefined, so null becomes "(none)". This also keeps "no
  // such name" (null) apart from a blank text (""), which the expectations below tell apart.
  auto s = [](const char* t) { return std::string(t ? t : "(none)"); };
  EXPECT_EQ(s(GetStageName(1)), "【第1冥将】地狗星");
  EXPECT_EQ(s(GetStageName(3)), "【第3冥将】地耗星");
  EXPECT_EQ(s(GetStageName(73)), "【第73冥将】天巧星");
  EXPECT_EQ(s(GetStageName(108)), "【第108冥将】天魁魔星");
  EXPECT_EQ(s(GetStageName(109)), "幽冥大帝");
  EXPECT_EQ(s(GetStageName(0)), "(none)");
  EXPECT_EQ(s(GetStageName(110)), "(none)");

  // The second argument is the zero-based level: 119 still gives the plain class name and 120 the
  // advanced one, the same border at which FormatPlayerLevel changes over. Only classes 1 to 5
  // have names.
  EXPECT_EQ(s(GetRankClassName(3, 130)), "进阶幻师");
  EXPECT_EQ(s(GetRankClassName(1, 119)), "战士");
  EXPECT_EQ(s(GetRankClassName(5, 120)), "进阶弓手");
  EXPECT_EQ(s(GetRankClassName(6, 10)), "(none)");
  EXPECT_EQ(s(GetRankClassName(0, 10)), "(none)");

  // The index is the grade itself, so the outer two entries cover the values just below and just
  // above the valid range 1 to 4.
  const char* grades[] = {"(none)", "甲等", "乙等", "丙等", "丁等", "(none)"};
  for (int g = 0; g <= 5; ++g) EXPECT_EQ(s(GetGradeName(g)), grades[g]) << g;

  EXPECT_EQ(s(FormatClearTime(125)), "2分5秒");
  EXPECT_EQ(s(FormatClearTime(0)), "0分0秒");
  EXPECT_EQ(s(FormatClearTime(-1)), "(none)");

  // Levels are stored from zero, so 119 shows as 120. From 120 on the count starts again at 1 with
  // a prefix: 125 becomes 125 - 119 = 6.
  EXPECT_EQ(s(FormatPlayerLevel(0)), "1");
  EXPECT_EQ(s(FormatPlayerLevel(119)), "120");
  EXPECT_EQ(s(FormatPlayerLevel(120)), "进阶1");
  EXPECT_EQ(s(FormatPlayerLevel(125)), "进阶6");
  EXPECT_EQ(s(FormatPlayerLevel(-1)), "");

  // Numbers are padded on the left to three characters and longer ones are not cut. The flag
  // decides only what zero looks like: true prints it, false leaves the cell blank.
  EXPECT_EQ(s(FormatRankValue(0, true)), "  0");
  EXPECT_EQ(s(FormatRankValue(0, false)), "");
  EXPECT_EQ(s(FormatRankValue(1234, true)), "1234");
  EXPECT_EQ(s(FormatRankValue(-1, true)), " -1");
}

// A wire name may fill its field with no terminator, so the length must bound the read. A
// double-byte character split by the field's end must go entirely, or its lone lead byte would
// swallow the next character when drawn.
TEST(RankingTexts, ANameIsReadWithinItsFieldAndCutAtAWholeCharacter) {
  char field[32];
  memset(field, 'a', sizeof field);
  EXPECT_EQ(FieldText(field, sizeof field), std::string(32, 'a')) << "a full field without its end";
  memset(field, 0, sizeof field);
  memset(field, 'b', 31);
  field[31] = char(0xC4);  // a lead byte whose second half the field lost
  EXPECT_EQ(FieldText(field, sizeof field), std::string(31, 'b'));
}

// ---- 397: the stage records ---------------------------------------------------------------

TEST_F(RankingTest, AStageListShowsTheStagesFromTheCountDownWithTheStageReachedAndTheTotal) {
  auto* w = dynamic_cast<CTimeRankListWnd*>(m_vaskel->CreateWnd(WND_TIME_RANK_LIST));
  ASSERT_NE(w, nullptr);
  CListCtrl* list = List(w, CTimeRankListWnd::CHILD_LIST);
  // Stage 2 carries the two values that have no text, a time of -1 and grade 5. It must still get
  // its row and count towards the total of 600.
  Deliver(StageList({Stage(1, 100), Stage(2, 200, -1, 5), Stage(3, 300, 61, 4)}));
  ASSERT_EQ(list->GetItemCount(), 3);
  // Rows run from the highest stage to the lowest, the reverse of the packet's order.
  EXPECT_EQ(Cell(list, 0, 0), "【第3冥将】地耗星");
  EXPECT_EQ(Cell(list, 1, 0), "【第2冥将】地贼星");
  EXPECT_EQ(Cell(list, 2, 0), "【第1冥将】地狗星");
  EXPECT_EQ(Cell(list, 0, 1), "  3");
  EXPECT_EQ(Cell(list, 0, 2), "1200");
  EXPECT_EQ(Cell(list, 0, 3), "1分1秒");
  EXPECT_EQ(Cell(list, 0, 4), "300");
  EXPECT_EQ(Cell(list, 0, 5), "丁等");
  EXPECT_EQ(list->GetItemData(0, 4), 300u) << "a cell keeps its raw value";
  EXPECT_EQ(Cell(list, 1, 3), "") << "a clear time of -1 leaves its cell blank";
  EXPECT_EQ(Cell(list, 1, 5), "") << "grade 5 leaves its cell blank";
  EXPECT_EQ(Text(w, CTimeRankListWnd::CHILD_STAGE), "【第3冥将】地耗星");
  EXPECT_EQ(Text(w, CTimeRankListWnd::CHILD_TOTAL), "600");
  EXPECT_FALSE(w->IsVisible()) << "the window sends nothing and shows itself not";
  EXPECT_TRUE(Sent().empty());

  // A gap: the walk from 2 down finds stage 1 only, and names stage 2 as reached.
  Deliver(StageList({Stage(1, 100), Stage(5, 500)}));
  ASSERT_EQ(list->GetItemCount(), 1);
  EXPECT_EQ(Cell(list, 0, 0), "【第1冥将】地狗星");
  EXPECT_EQ(Text(w, CTimeRankListWnd::CHILD_STAGE), "【第2冥将】地贼星");
  EXPECT_EQ(Text(w, CTimeRankListWnd::CHILD_TOTAL), "100");

  // Event 101 empties the rows and both texts, not just the list.
  w->OnEvent(CTimeRankListWnd::WE_TIMERANKLIST_101, 0, 0);
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(Text(w, CTimeRankListWnd::CHILD_STAGE), "");
  EXPECT_EQ(Text(w, CTimeRankListWnd::CHILD_TOTAL), "");
}

TEST_F(RankingTest, ASingleStageRecordKeepsTheBetterScoreAndShowsAtTheNextList) {
  auto* w = dynamic_cast<CTimeRankListWnd*>(m_vaskel->CreateWnd(WND_TIME_RANK_LIST));
  ASSERT_NE(w, nullptr);
  CListCtrl* list = List(w, CTimeRankListWnd::CHILD_LIST);
  Deliver(StageList({Stage(1, 10), Stage(2, 20), Stage(3, 30), Stage(4, 100)}));
  // Sends stage 4 alone with the given score. Row 0 shows this stage, because the list sent before
  // has four stages and starts at the highest.
  auto one = [&](int score) {
    Bytes b;
    Append(b, u16(RANK_STAGE_ONE));
    Append(b, Stage(4, score));
    Deliver(b);
  };
  // A list reply that is refused redraws what is stored.
  Bytes refused = StageList({});
  one(80);
  EXPECT_EQ(Cell(list, 0, 4), "100") << "the single record does not redraw";
  Deliver(refused);
  EXPECT_EQ(Cell(list, 0, 4), "100") << "a lower score is dropped";
  // An equal score followed by a better one: 100 against 100 changes nothing to be seen, 150
  // replaces it at the next redraw and brings the total to 10 + 20 + 30 + 150 = 210.
  one(100);
  one(150);
  EXPECT_EQ(Cell(list, 0, 4), "100");
  Deliver(refused);
  EXPECT_EQ(Cell(list, 0, 4), "150");
  EXPECT_EQ(Text(w, CTimeRankListWnd::CHILD_TOTAL), "210");

  // Short packets change nothing and are still taken.
  Bytes shortOne;
  Append(shortOne, u16(RANK_STAGE_ONE));
  // Sixteen bytes hold the sub-type but not a whole record. The window answers 1, as the sub-type
  // is its own, yet stores nothing.
  shortOne.resize(16);
  EXPECT_EQ(w->OnPacket(reinterpret_cast<const u16*>(shortOne.data()), 16), 1);
  u16 lone = RANK_STAGE_ONE;
  // A single byte cannot hold the two-byte sub-type, so here the answer is 0.
  EXPECT_EQ(w->OnPacket(&lone, 1), 0);
  Deliver(refused);
  EXPECT_EQ(list->GetItemCount(), 4);
}

// ---- 398: the player ranking ----------------------------------------------------------------

TEST_F(RankingTest, PlayerPagesStoreAtTheirPlaceAndPageThroughWhatIsHeld) {
  auto* w = dynamic_cast<CPlayerQueryListWnd*>(m_vaskel->CreateWnd(WND_PLAYER_QUERY_LIST));
  ASSERT_NE(w, nullptr);
  CListCtrl* list = List(w, CPlayerQueryListWnd::CHILD_LIST);
  Bytes first = PlayerPage(120, 1, 50);
  EXPECT_EQ(w->OnPacket(reinterpret_cast<const u16*>(first.data()), int(first.size())), 1);
  EXPECT_TRUE(w->IsVisible()) << "a page reply shows the window";
  // 120 records at 50 a page make three pages, the last with 20.
  EXPECT_EQ(Text(w, CPlayerQueryListWnd::CHILD_PAGE), "1/3");
  ASSERT_EQ(list->GetItemCount(), 50);
  EXPECT_EQ(Cell(list, 0, 0), "  1");
  EXPECT_EQ(Cell(list, 0, 1), "玩家1");
  EXPECT_EQ(Cell(list, 0, 2), "50000");
  EXPECT_EQ(Cell(list, 0, 3), "60");
  EXPECT_EQ(Cell(list, 0, 4), "法师");
  EXPECT_EQ(Cell(list, 0, 5), "【第3冥将】地耗星");
  EXPECT_EQ(Cell(list, 0, 6), "700");
  EXPECT_EQ(list->GetItemData(0, 0), 1u) << "a row's data is its rank";

  // Moving to a page not held only sends a request: first value 0, second value the page wanted.
  // The page shown changes when the reply arrives, so a lost reply leaves the old rows usable.
  w->OnNextPage();  // page 2 is not held
  EXPECT_EQ(Sent(), (std::vector<std::string>{"21.2 150002000000000002000000"}));
  EXPECT_EQ(Text(w, CPlayerQueryListWnd::CHILD_PAGE), "1/3") << "the rows wait for the reply";
  Deliver(PlayerPage(120, 2, 50));
  EXPECT_EQ(Text(w, CPlayerQueryListWnd::CHILD_PAGE), "2/3");
  // This page was not asked for; a page reply is shown whichever page it brings.
  Deliver(PlayerPage(120, 3, 20));
  EXPECT_EQ(Text(w, CPlayerQueryListWnd::CHILD_PAGE), "3/3");
  EXPECT_EQ(list->GetItemCount(), 20);
  // The request for page 2 is still in the trace and would spoil the check that paging through
  // held pages sends nothing.
  ClearTrace();
  w->OnNextPage();
  EXPECT_EQ(w->GetPage(), 3) << "no page after the last";
  w->OnPrevPage();
  w->OnPrevPage();
  EXPECT_EQ(Text(w, CPlayerQueryListWnd::CHILD_PAGE), "1/3");
  EXPECT_EQ(Cell(list, 49, 1), "玩家50");
  w->OnPrevPage();
  EXPECT_EQ(w->GetPage(), 1);
  EXPECT_TRUE(Sent().empty()) << "held pages need no request";

  // The reset flag drops every page held before.
  Deliver(PlayerPage(120, 3, 20, 1));
  EXPECT_EQ(Text(w, CPlayerQueryListWnd::CHILD_PAGE), "3/3");
  w->OnPrevPage();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"21.2 150002000000000002000000"}));
  // Event 101 drops them too.
  w->OnEvent(CPlayerQueryListWnd::WE_PLAYERQUERYLIST_101, 0, 0);
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(w->GetTotal(), 0);
  EXPECT_EQ(w->GetPage(), 0);
}

TEST_F(RankingTest, RefusedPlayerPagesChangeNothingAndAFullLastPageLandsAtItsEnd) {
  auto* w = dynamic_cast<CPlayerQueryListWnd*>(m_vaskel->CreateWnd(WND_PLAYER_QUERY_LIST));
  ASSERT_NE(w, nullptr);
  CListCtrl* list = List(w, CPlayerQueryListWnd::CHILD_LIST);
  auto answer = [&](const Bytes& b) { return w->OnPacket(reinterpret_cast<const u16*>(b.data()), int(b.size())); };
  Deliver(PlayerPage(120, 1, 50));
  // Built by hand because PlayerPage would number the records of page 0 from -50. Its reset flag
  // is set, as it is in two of the other refused packets: a refusal has to come before the reset,
  // or a bad packet would wipe the pages held.
  Bytes pageZero = Header(RANK_PLAYER_PAGE, 1, 5000, 0, 1);
  Append(pageZero, Player(0));
  Bytes bad[] = {PlayerPage(5001, 1, 50), PlayerPage(5000, 1, 51), pageZero, PlayerPage(100, 3, 1, 1)};
  // A valid page but for its last byte, which shows that the size is checked before anything is
  // stored.
  Bytes cut = PlayerPage(120, 2, 50, 1);
  cut.pop_back();
  for (const Bytes& b : {bad[0], bad[1], bad[2], bad[3], cut}) {
    EXPECT_EQ(answer(b), 0);
    EXPECT_EQ(w->GetTotal(), 120);
    EXPECT_EQ(list->GetItemCount(), 50);
    EXPECT_EQ(Cell(list, 0, 1), "玩家1");
  }
  // The largest page allowed: it starts at 99 * 50 = 4950 and ends exactly at the limit of 5000,
  // so its rows carry ranks 4951 to 5000.
  ASSERT_EQ(answer(PlayerPage(5000, 100, 50)), 1);
  EXPECT_EQ(Text(w, CPlayerQueryListWnd::CHILD_PAGE), "100/100");
  ASSERT_EQ(list->GetItemCount(), 50);
  EXPECT_EQ(Cell(list, 0, 0), "4951");
  EXPECT_EQ(Cell(list, 49, 0), "5000");
  EXPECT_EQ(answer(Bytes{1, 0}), 1) << "another sub-type is left alone";
}

TEST_F(RankingTest, AQueryNeedsAnIdAndASecondBetweenQueriesAndFindsAHeldPlayerWithoutAsking) {
  auto* w = dynamic_cast<CPlayerQueryListWnd*>(m_vaskel->CreateWnd(WND_PLAYER_QUERY_LIST));
  ASSERT_NE(w, nullptr);
  CListCtrl* list = List(w, CPlayerQueryListWnd::CHILD_LIST);
  XWindow* edit = w->FindWindowByID(CPlayerQueryListWnd::CHILD_ID);
  // None of these reads as a positive number. They are refused with a message and send nothing,
  // and the text stays for the user to correct.
  for (const char* text : {"0", "", "-5", "abc"}) {
    ClearTrace();
    edit->SetWindowTextA(text);
    w->OnQuery();
    EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"请输入正确的查询ID"}) << text;
    EXPECT_EQ(edit->GetText(), std::string(text)) << "the edit keeps its text";
  }
  EXPECT_TRUE(Sent().empty());

  edit->SetWindowTextA("777");
  w->OnQuery();
  // A search uses the same sub-type as a page request with the values the other way round: the id
  // first (777 is 0x0309), then page 0.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"21.2 150002000903000000000000"}));
  EXPECT_EQ(edit->GetText(), std::string(""));
  ClearTrace();
  // The wait is measured from the query sent before. At 999 ms the next is refused and keeps its
  // text; one more millisecond makes the full second and the same text goes out.
  m_host->m_timers.Advance(999);
  edit->SetWindowTextA("778");
  w->OnQuery();
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"您查询得太频繁了，请稍等一会儿"});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(edit->GetText(), std::string("778"));
  m_host->m_timers.Advance(1);
  w->OnQuery();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"21.2 150002000a03000000000000"}));

  // Pages 1 and 2 held; a player on page 2 is shown there, selected and in view.
  Deliver(PlayerPage(120, 1, 50));
  Deliver(PlayerPage(120, 2, 50));
  // Back to page 1, so that the query has to change the page as well as select a row.
  w->OnPrevPage();
  ClearTrace();
  // Clears the one-second limit left by the last query. Without it the query would be refused, and
  // the empty trace would prove nothing about held players.
  m_host->m_timers.Advance(1000);
  edit->SetWindowTextA("50095");  // position 95: row 45 of page 2
  w->OnQuery();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Text(w, CPlayerQueryListWnd::CHILD_PAGE), "2/3");
  EXPECT_EQ(list->GetCurSel(), 45);
  EXPECT_EQ(Cell(list, 45, 2), "50095");
  // The selected row must lie between the top row and the last one that fits. A top above 0 shows
  // the list really scrolled.
  EXPECT_LE(list->GetTopIndex(), 45);
  EXPECT_GT(list->GetTopIndex() + list->GetPageCount(), 45);
  EXPECT_GT(list->GetTopIndex(), 0) << "the row was below the first screen";

  // A target asked for is selected when its page comes.
  m_host->m_timers.Advance(1000);
  // Page 3 is not held, so the id itself goes out (50110 is 0xC3BE) and the window remembers it
  // until the page comes: position 110 - 100 = row 10.
  edit->SetWindowTextA("50110");  // position 110: row 10 of page 3
  w->OnQuery();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"21.2 15000200bec3000000000000"}));
  Deliver(PlayerPage(120, 3, 20));
  EXPECT_EQ(list->GetCurSel(), 10);
  // The player's own place needs no wait.
  Set("player.id", "50001");
  w->OnMyRank();
  w->OnMyRank();
  EXPECT_EQ(Text(w, CPlayerQueryListWnd::CHILD_PAGE), "1/3");
  EXPECT_EQ(list->GetCurSel(), 1);
}

TEST_F(RankingTest, AnAdvancedPlayerShowsTheAdvancedLevelAndClass) {
  auto* w = dynamic_cast<CPlayerQueryListWnd*>(m_vaskel->CreateWnd(WND_PLAYER_QUERY_LIST));
  ASSERT_NE(w, nullptr);
  Bytes b = Header(RANK_PLAYER_PAGE, 0, 1, 1, 1);
  SPlayerRankRecord r = Player(0);
  // Level index 125 must affect two cells: the level becomes 125 - 119 = 6 with the prefix, and
  // the class takes its advanced name. Stage 109 is the last one with a name.
  r.levelIndex = 125;
  r.classCode = 4;
  r.stage = 109;
  Append(b, r);
  Deliver(b);
  CListCtrl* list = List(w, CPlayerQueryListWnd::CHILD_LIST);
  EXPECT_EQ(Cell(list, 0, 3), "进阶6");
  EXPECT_EQ(Cell(list, 0, 4), "进阶暗巫");
  EXPECT_EQ(Cell(list, 0, 5), "幽冥大帝");
  EXPECT_EQ(Text(w, CPlayerQueryListWnd::CHILD_PAGE), "1/1");
}

// ---- 1000015: the ranking board ------------------------------------------------------------

class RankBoardTest : public RankingTest {
 protected:
  // Runs after the common setup, which starts the module. The board is shown here because a hidden
  // one ignores its tabs, and the trace is cleared last so that tests see only their own requests.
  void SetUp() override {
    RankingTest::SetUp();
    m_board = dynamic_cast<CRankListWnd*>(m_vaskel->CreateWnd(WND_RANK_LIST));
    ASSERT_NE(m_board, nullptr);
    m_list = List(m_board, CRankListWnd::CHILD_LIST);
    m_vaskel->ShowWnd(WND_RANK_LIST, SHOW_MODE_SHOW);
    ClearTrace();
  }
  // Goes through the window manager's event instead of calling the board, as the rest of the
  // program would open it.
  void Open() { m_vaskel->SendEvent(WND_RANK_LIST, CRankListWnd::WE_RANKLIST_101, 0, 0); }
  bool Shown(int child) { return m_board->FindWindowByID(child)->IsVisible() != 0; }
  CRankListWnd* m_board = nullptr;
  CListCtrl* m_list = nullptr;
};

TEST_F(RankBoardTest, OpeningAsksForTheFirstPageUntilOneArrives) {
  Open();
  Open();
  // The player's own id (10001 = 0x2711), page 1; asked again while no page came.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"21.3 150003001127000001000000", "21.3 150003001127000001000000"}));
  // Hidden first, so that the visibility checked next can only come from the reply.
  m_vaskel->ShowWnd(WND_RANK_LIST, SHOW_MODE_HIDE);
  Deliver(BoardReply(RANK_BOARD_PAGE, 61, 1, 30));
  EXPECT_TRUE(m_board->IsVisible()) << "a page reply shows the board";
  EXPECT_FALSE(m_board->NeedsLoad());
  ASSERT_EQ(m_list->GetItemCount(), 30);
  EXPECT_EQ(Cell(m_list, 0, 0), "  1");
  EXPECT_EQ(Cell(m_list, 0, 1), "榜1");
  EXPECT_EQ(Cell(m_list, 0, 2), " 10");
  EXPECT_EQ(Cell(m_list, 0, 3), "-") << "-1 is no value";
  EXPECT_EQ(Cell(m_list, 0, 4), "  0");
  EXPECT_EQ(Cell(m_list, 0, 5), " 42");
  EXPECT_EQ(Cell(m_list, 0, 6), "  9");
  // The cell shows "-" but its data keeps the raw -1, read as unsigned.
  EXPECT_EQ(m_list->GetItemData(0, 3), 0xFFFFFFFFu);
  ClearTrace();
  Open();
  EXPECT_TRUE(Sent().empty()) << "once loaded, opening shows the held page";
  EXPECT_EQ(m_list->GetItemCount(), 30);

  // Without a player id nothing is asked.
  m_vaskel->SendEvent(WND_RANK_LIST, CRankListWnd::WE_RANKLIST_102, 0, 0);
  EXPECT_TRUE(m_board->NeedsLoad());
  Set("player.id", "0");
  Open();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RankBoardTest, TheMainListPagesByThirtyAndAsksForPagesItLacks) {
  Deliver(BoardReply(RANK_BOARD_PAGE, 61, 1, 30));
  // Unlike the player ranking, a page request here carries the player's own id as first value and
  // the page as second.
  m_board->OnNextPage();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"21.3 150003001127000002000000"}));
  Deliver(BoardReply(RANK_BOARD_PAGE, 61, 2, 30));
  Deliver(BoardReply(RANK_BOARD_PAGE, 61, 3, 1));
  EXPECT_EQ(m_board->GetPage(), 3);
  ASSERT_EQ(m_list->GetItemCount(), 1);
  EXPECT_EQ(Cell(m_list, 0, 0), " 61");
  ClearTrace();
  m_board->OnNextPage();
  EXPECT_EQ(m_board->GetPage(), 3) << "no page after the last";
  m_board->OnPrevPage();
  EXPECT_EQ(Cell(m_list, 0, 0), " 31");
  EXPECT_TRUE(Sent().empty());

  // 31 records, or a page past the total, are refused whole.
  Deliver(BoardReply(RANK_BOARD_PAGE, 1000, 1, 31));
  Deliver(BoardReply(RANK_BOARD_PAGE, 61, 3, 2));
  EXPECT_EQ(m_board->GetTotal(), 61);
  EXPECT_EQ(Cell(m_list, 0, 0), " 31");

  // The own place: a held record shows its page; else the own record is asked for.
  Set("player.id", "60005");
  m_board->OnMyRank();
  EXPECT_EQ(m_board->GetPage(), 1);
  EXPECT_EQ(Cell(m_list, 5, 1), "榜6");
  Set("player.id", "77");
  m_board->OnMyRank();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"21.4 150004000000000000000000"}));
}

TEST_F(RankBoardTest, TheOwnRecordIsOneSixtyFourBytePacket) {
  Deliver(BoardReply(RANK_BOARD_PAGE, 61, 1, 30));
  Record64 own = Board(400);
  // This packet has no header: it is the bare record, and the sub-type is read from the low two
  // bytes of the first field. The player id therefore does not travel in it.
  own.playerId = RANK_BOARD_OWN;  // the first field carries the sub-type
  Bytes b;
  Append(b, own);
  // Sizes of 60, 63 and 65 bytes around the only valid one, 64. Each must be refused with the 30
  // rows left in place.
  Bytes shorter(b.begin(), b.end() - 4), longer = b;
  longer.push_back(0);
  Bytes one = b;
  one.resize(63);
  for (const Bytes& bad : {shorter, one, longer}) {
    EXPECT_EQ(m_board->OnPacket(reinterpret_cast<const u16*>(bad.data()), int(bad.size())), 0);
    EXPECT_EQ(m_list->GetItemCount(), 30);
  }
  m_vaskel->ShowWnd(WND_RANK_LIST, SHOW_MODE_HIDE);
  EXPECT_EQ(m_board->OnPacket(reinterpret_cast<const u16*>(b.data()), int(b.size())), 1);
  EXPECT_TRUE(m_board->IsVisible());
  // The own record replaces the rows on screen and stands alone.
  ASSERT_EQ(m_list->GetItemCount(), 1);
  EXPECT_EQ(Cell(m_list, 0, 0), "401");
  EXPECT_EQ(Cell(m_list, 0, 1), "榜401");
}

TEST_F(RankBoardTest, ATabAsksForItsListOnceAndShowsWhatItHolds) {
  Deliver(BoardReply(RANK_BOARD_PAGE, 61, 1, 30));
  // Tab k asks with sub-type RANK_BOARD_LIST1 + k - 1, so tab 3 sends 7 and tab 5 sends 9. Until
  // the reply comes the list is empty instead of keeping the main page's rows.
  m_board->OnTab(3);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"21.7 150007001127000001000000"}));
  EXPECT_EQ(m_list->GetItemCount(), 0);
  EXPECT_FALSE(Shown(CRankListWnd::CHILD_PREV));
  EXPECT_FALSE(Shown(CRankListWnd::CHILD_NEXT));
  // The chosen tab's button is disabled and the others are enabled, so the current tab cannot be
  // clicked again.
  for (int k = 0; k < CRankListWnd::kTabs; ++k)
    EXPECT_EQ(m_board->FindWindowByID(CRankListWnd::CHILD_TAB0 + k)->IsEnabled() != 0, k != 3) << k;

  Deliver(BoardReply(RANK_BOARD_LIST1 + 2, 60, 1, 50, 50));
  EXPECT_EQ(m_list->GetItemCount(), 50);
  // Page 2 of a list by 50: position 50 + 10 records = 60, just within the total. The reply is
  // taken, but these lists have no page buttons and show their first 50 rows.
  Deliver(BoardReply(RANK_BOARD_LIST1 + 2, 60, 2, 10, 50));
  EXPECT_EQ(m_list->GetItemCount(), 50) << "a second reply adds, 50 are shown";
  Deliver(BoardReply(RANK_BOARD_LIST1 + 2, 1000, 1, 51, 50));
  EXPECT_EQ(m_list->GetItemCount(), 50);
  ClearTrace();
  // Leaving the tab and coming back must not ask again: both the main page and the list are still
  // held.
  m_board->OnTab(0);
  EXPECT_TRUE(Shown(CRankListWnd::CHILD_PREV));
  EXPECT_EQ(Cell(m_list, 0, 1), "榜1") << "the main page comes back";
  m_board->OnTab(3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(m_list->GetItemCount(), 50);
  EXPECT_EQ(Cell(m_list, 49, 1), "榜50");

  // Clicking a tab button chooses it.
  Click(m_board->FindWindowByID(CRankListWnd::CHILD_TAB0 + 5));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"21.9 150009001127000001000000"}));

  // Outdated data: every list is asked for again.
  m_vaskel->SendEvent(WND_RANK_LIST, CRankListWnd::WE_RANKLIST_102, 0, 0);
  ClearTrace();
  m_board->OnTab(3);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"21.7 150007001127000001000000"}));
  // The main list was dropped along with the tab lists: its total is 0 and its page is back at 1.
  EXPECT_EQ(m_board->GetTotal(), 0);
  EXPECT_EQ(m_board->GetPage(), 1);

  // A hidden board takes no tab.
  ClearTrace();
  m_vaskel->ShowWnd(WND_RANK_LIST, SHOW_MODE_HIDE);
  m_board->OnTab(4);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
