// The lotteries (389, 1000054, 1000035) and the hunt (1000013), made from the shipped
// layouts: prize cells, the package a server message names, the reels and a shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "activities/HuntActWnd.h"
#include "activities/KunLunCiFuWnd.h"
#include "activities/NewCrossWarLotteryWnd.h"
#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ViewBoxButton.h"
#include "core/MsgIds.h"
#include "platform/host/Trace.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Starts the module with the shipped layouts and drives the windows from outside, with clicks,
// events and server messages. Results are read from the windows and from the records the host
// keeps.
class LotteryHuntTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  template <class W>
  W* Make(int id) {
    auto* w = dynamic_cast<W*>(m_vaskel->CreateWnd(id));
    EXPECT_NE(w, nullptr) << "window " << id << " is made from the shipped layout";
    if (w) m_vaskel->ShowWnd(id, 5);
    return w;
  }
  // An event whose p1 is the byte size of the list and p2 the list.
  int Event(int wndId, int event, const std::vector<u32>& values) {
    // The list travels as its address in p2, so it must stay alive until SendEvent returns. An
    // empty list sends size 0.
    return m_vaskel->SendEvent(wndId, event, int(values.size() * 4), int(reinterpret_cast<intptr_t>(values.data())));
  }
  void Lottery(u32 package, u32 cells, u32 wndId, size_t size = 12) {
    std::vector<u8> body(size);
    const u32 fields[3] = {package, cells, wndId};
    // The message is three 32-bit values. A size of 11 cuts off the last byte of the window id,
    // and a size of 16 leaves four zero bytes after it.
    memcpy(body.data(), fields, std::min(size, sizeof fields));
    m_host->m_registry.DeliverAction(PZUV_LOTTERY, body);
  }
  // The result is null while the host has no package of that id.
  CStandInContainer* Package(u32 id) {
    return static_cast<CStandInContainer*>(m_host->GetPackageService()->GetPackage(id));
  }
  // Moves the host's timers forward by hand, so no test waits in real time.
  void Tick(int ms) { m_host->m_timers.Advance(uint32_t(ms)); }
  // Item records with an icon, so that a cell showing one has a picture.
  void DefineItems(int first, int count) {
    Set("icon", "4711");
    for (int id = first; id < first + count; ++id) Set("item", std::to_string(id) + " \"宝物\" 2 0 icon=4711");
  }
  static bool Shows(CViewBoxButtonBase* cell) { return cell->GetBitmapUp() != nullptr; }
};

TEST_F(LotteryHuntTest, PrizeCellsDrawWhatFitsAndMarkOnlyDrawnPrizes) {
  auto* wnd = Make<CKunLunCiFuWnd>(389);
  ASSERT_NE(wnd, nullptr);
  CLotteryViewBoxMgr& prizes = wnd->GetPrizeBoxes();
  DefineItems(501, 12);
  DefineItems(601, 3);
  std::vector<u32> twelve;
  for (u32 i = 0; i < 12; ++i) twelve.push_back(501 + i);
  // Twelve prizes meet ten cells. The list is kept whole, and the first ten prizes are drawn.
  Event(389, CKunLunCiFuWnd::EVENT_PRIZES, twelve);
  EXPECT_EQ(prizes.GetPrizes().size(), 12u) << "the list keeps every prize";
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Shows(prizes.GetCell(i))) << "cell " << i;

  Event(389, CKunLunCiFuWnd::EVENT_PRIZES, {601, 602, 603});
  for (int i = 3; i < 10; ++i) EXPECT_FALSE(Shows(prizes.GetCell(i))) << "cell " << i << " is cleared";
  // Cell 5 held a prize under the first list but is past the end of the second, so a click there
  // must not select it.
  Click(prizes.GetCell(5));
  EXPECT_EQ(prizes.GetSelectedCell(), -1) << "a cell past the prizes takes no mark";

  // Any button marks; one cell at a time.
  Click(prizes.GetCell(0));
  RECT r;
  prizes.GetCell(2)->GetWindowRect(&r);
  // Cell 0 was marked just before, so marking cell 2 must also take the mark off cell 0.
  ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, true);
  EXPECT_EQ(prizes.GetSelectedCell(), 2);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(static_cast<CViewBoxButton*>(prizes.GetCell(i))->IsMarked(), i == 2) << "cell " << i;
  Click("389/1");
  EXPECT_TRUE(HasRecord("script", "TJ_KunLunCiFu_TakeLottery?1=3&2=2"));

  // The new list has one prize, and the old mark sat on cell 2. Without the reset a selection
  // would point past the prizes.
  Event(389, CKunLunCiFuWnd::EVENT_PRIZES, {601});
  EXPECT_EQ(prizes.GetSelectedCell(), -1) << "new prizes leave nothing marked";
  EXPECT_FALSE(static_cast<CViewBoxButton*>(prizes.GetCell(2))->IsMarked());
}

// The cells are moved by their offsets from where the layout puts their template.
TEST_F(LotteryHuntTest, CellsMoveByTheirOffsetsFromTheLayout) {
  // SetUp has already started the module with the shipped layout, so it is stopped, the text
  // changed and the module started again.
  Stop();
  // The template moves from (0, 0) to (3, 5). Those odd amounts must turn up in each position
  // below, which shows that offsets are added to the layout's place and do not replace it.
  EditLayout("ItemViewBox 6 \"Cells\" {\n    rect = 0, 0, 36, 36\n    src = \"res\\magic\\700.mfp\"",
             "ItemViewBox 6 \"Cells\" {\n    rect = 3, 5, 36, 36\n    src = \"res\\magic\\700.mfp\"");
  ASSERT_EQ(Start(), 1);
  auto* wnd = Make<CKunLunCiFuWnd>(389);
  ASSERT_NE(wnd, nullptr);
  RECT w, first, seventh, pool;
  wnd->GetWindowRect(&w);
  wnd->GetPrizeBoxes().GetCell(0)->GetWindowRect(&first);
  wnd->GetPrizeBoxes().GetCell(6)->GetWindowRect(&seventh);
  wnd->GetPoolBoxes().GetCell(0)->GetWindowRect(&pool);
  EXPECT_EQ(first.left - w.left, 3 + 323);
  EXPECT_EQ(first.top - w.top, 5 + 80);
  // Cell 6 is one column and one row on from cell 0. A column is the 36 of the cell plus a gap of
  // 15, and a row is 36 plus 12.
  EXPECT_EQ(seventh.left - w.left, 3 + (36 + 15) + 323);
  EXPECT_EQ(seventh.top - w.top, 5 + (36 + 12) + 80);
  // The pool cells come from the same template, with an offset of (34, 115) of their own.
  EXPECT_EQ(pool.left - w.left, 3 + 34);
  EXPECT_EQ(pool.top - w.top, 5 + 115);
}

TEST_F(LotteryHuntTest, PrizeTooltipItemIsTheLowestOfItsTypeInTheNamedPackage) {
  auto* wnd = Make<CKunLunCiFuWnd>(389);
  ASSERT_NE(wnd, nullptr);
  Set("package", "500 8");
  // The item in cell 5 is defined before the one in cell 2, so finding 9002 depends on the cell
  // number and not on the order of definition.
  Set("package.cell", "500 5 701 1 9005");
  Set("package.cell", "500 2 701 3 9002");
  // The middle prize is 0 and the last has no item in the package, which gives two different ways
  // to find nothing.
  Event(389, CKunLunCiFuWnd::EVENT_PRIZES, {701, 0, 702});
  CLotteryViewBoxMgr& prizes = wnd->GetPrizeBoxes();
  EXPECT_EQ(prizes.GetCellItem(0), nullptr) << "no package named yet";

  Lottery(500, 8, 389);
  IViewBoxItem* item = prizes.GetCellItem(0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetObjectId(), 9002u) << "the lower package cell";
  EXPECT_EQ(prizes.GetCellItem(1), nullptr) << "prize 0";
  EXPECT_EQ(prizes.GetCellItem(2), nullptr) << "no item of that type";
  EXPECT_EQ(prizes.GetCellItem(3), nullptr) << "past the prizes";
}

TEST_F(LotteryHuntTest, OnlyAWholeMessageForTheWindowBindsItsPackage) {
  auto* wnd = Make<CKunLunCiFuWnd>(389);
  ASSERT_NE(wnd, nullptr);
  const std::vector<std::string> listeners = m_host->m_registry.Describe();
  // 4240 is 0x1090 in decimal, the action id of the lottery message.
  EXPECT_NE(std::find(listeners.begin(), listeners.end(), "action 4240 3 CVendue_C::OnAction"), listeners.end());

  Set("package", "500 8");
  const struct {
    const char* what;
    // Each case departs from a good message in one point only: its length, its window or its
    // package. The package exists throughout, so nothing else can explain why it is not bound.
    u32 package, wndId;
    size_t size;
  } ignored[] = {{"11 bytes", 500, 389, 11}, {"another window", 500, 1000054, 12}, {"package 0", 0, 389, 12}};
  for (const auto& c : ignored) {
    Lottery(c.package, 8, c.wndId, c.size);
    EXPECT_TRUE(Package(500)->m_windows.empty()) << c.what;
    EXPECT_EQ(wnd->GetPoolBoxes().GetContainer(), nullptr) << c.what;
    EXPECT_EQ(wnd->GetPackageId(), 0u) << c.what;
  }
  Lottery(500, 8, 389, 16);
  EXPECT_EQ(Package(500)->m_windows, std::vector<int>{389}) << "a longer body binds";
  // One binding counts as one use, which closing the window has to give back.
  EXPECT_EQ(Package(500)->m_uses, 1);
  EXPECT_EQ(wnd->GetPoolBoxes().GetContainer(), Package(500));

  // An unknown package is made with the cells named; the first stays attached.
  Lottery(600, 7, 389);
  ASSERT_NE(Package(600), nullptr);
  EXPECT_EQ(Package(600)->GetCellCount(), 7);
  EXPECT_EQ(Package(600)->m_windows, std::vector<int>{389});
  EXPECT_EQ(Package(500)->m_windows, std::vector<int>{389});
  // The window now works with package 600, though 500 still lists it as attached.
  EXPECT_EQ(wnd->GetPrizeBoxes().GetPackageId(), 600u);

  // Closing ends the use of the package held last, 600, and takes it away from the pool cells.
  Click("389/0");
  EXPECT_TRUE(Package(600)->m_windows.empty());
  EXPECT_EQ(Package(600)->m_uses, 0);
  EXPECT_EQ(wnd->GetPoolBoxes().GetContainer(), nullptr);
  EXPECT_FALSE(m_vaskel->IsWndVisible(389));
}

TEST_F(LotteryHuntTest, CloseBeforeAnyPackageOnlyHides) {
  ASSERT_NE(Make<CKunLunCiFuWnd>(389), nullptr);
  // Package 0 exists at the host, so closing before any message does find a package. Its count
  // must stay at 0 and not drop below it.
  Set("package", "0 4");
  Click("389/0");
  EXPECT_FALSE(m_vaskel->IsWndVisible(389));
  EXPECT_TRUE(Package(0)->m_windows.empty());
  EXPECT_EQ(Package(0)->m_uses, 0);
}

// Closing asks the host for the package of the id held, 0 before any message, and ends
// the window's use of whatever package the host keeps under it.
TEST_F(LotteryHuntTest, CloseEndsTheUseOfThePackageTheHostKeepsUnderTheIdHeld) {
  for (int wndId : {389, 1000013}) {
    SCOPED_TRACE(wndId);
    if (wndId == 389)
      ASSERT_NE(Make<CKunLunCiFuWnd>(wndId), nullptr);
    else
      ASSERT_NE(Make<CHuntActWnd>(wndId), nullptr);
    Set("package", "0 4");
    // The use and the window are entered by hand, with no message sent, so the window still holds
    // id 0 when it is closed.
    Package(0)->BeginUse();
    Package(0)->AttachWindow(wndId);
    Click(std::to_string(wndId) + "/0");
    EXPECT_FALSE(m_vaskel->IsWndVisible(wndId));
    EXPECT_TRUE(Package(0)->m_windows.empty());
    EXPECT_EQ(Package(0)->m_uses, 0);
  }
}

TEST_F(LotteryHuntTest, GrantedCellsLightTheirHighlightOnlyForNumbersOneToTen) {
  auto* wnd = Make<CKunLunCiFuWnd>(389);
  ASSERT_NE(wnd, nullptr);
  const std::vector<WndCAnimateX*>& anims = wnd->GetCellAnims();
  ASSERT_EQ(anims.size(), 10u);
  // A highlight counts as lit when it is both playing and visible, and the list gives its
  // zero-based cell.
  auto lit = [&] {
    std::vector<int> on;
    for (size_t i = 0; i < anims.size(); ++i)
      if (anims[i]->IsPlaying() && anims[i]->IsVisible()) on.push_back(int(i));
    return on;
  };
  // Cell numbers start at 1, so 0 and 11 are the nearest bad ones. The two large values would be
  // negative if read as signed and far too big as unsigned.
  Event(389, CKunLunCiFuWnd::EVENT_GRANTED, {0, 11, 0x80000000u, 0xFFFFFFFFu});
  EXPECT_TRUE(lit().empty());
  m_vaskel->SendEvent(389, CKunLunCiFuWnd::EVENT_GRANTED, 8, 0);
  // Address 1 cannot be read, so this call would crash if the negative size were taken for a large
  // one.
  m_vaskel->SendEvent(389, CKunLunCiFuWnd::EVENT_GRANTED, -4, 1);
  EXPECT_TRUE(lit().empty()) << "a null list or a negative size reads nothing";
  Event(389, CKunLunCiFuWnd::EVENT_GRANTED, {10, 3});
  // Number 10 lights cell 9 and number 3 lights cell 2, listed here in cell order and not in the
  // order sent.
  EXPECT_EQ(lit(), (std::vector<int>{2, 9}));
  Tick(3000);
  EXPECT_TRUE(lit().empty()) << "the highlights run once and go together";
  EXPECT_FALSE(anims[2]->IsVisible());
}

TEST_F(LotteryHuntTest, DestroyedTheLotteriesUnregisterTheirListenerEvenARefusedOneAfterTheTimer) {
  // The refusal has to stand while the windows are made, since that is when they register. It is
  // lifted again before they are destroyed.
  m_host->m_registry.m_refused.insert(PZUV_LOTTERY);
  ASSERT_NE(Make<CKunLunCiFuWnd>(WND_KUNLUN_CIFU), nullptr);
  ASSERT_NE(Make<CNewCrossWarLotteryWnd>(1000054), nullptr);
  m_host->m_registry.m_refused.clear();
  Click("1000054/2");  // the re-enable timer runs
  // Clearing the trace here leaves only what destruction does in the records compared below.
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(WND_KUNLUN_CIFU);
  m_vaskel->DestroyWnd(1000054);
  std::vector<std::string> undone;
  for (const TraceRecord& r : m_host->m_trace.Records())
    if (r.kind == "registry" || (r.kind == "timer" && r.text.rfind("kill 0 1000 ", 0) == 0))  // the re-enable timer
      undone.push_back(r.kind + " " + r.text.substr(0, r.text.find(' ')));
  // The first entry belongs to window 389. The other two belong to 1000054, which stops its timer
  // before it unregisters.
  EXPECT_EQ(undone, (std::vector<std::string>{"registry unregister", "timer kill", "registry unregister"}));
  EXPECT_EQ(Records("registry"),
            (std::vector<std::string>{"unregister action 0x1090 3 any", "unregister action 0x1090 3 any"}));
}

TEST_F(LotteryHuntTest, TwinShowsAtMostFiveWonPrizesWithTheirMarkers) {
  for (int id : {1000054, 1000035}) {
    auto* wnd = Make<CNewCrossWarLotteryWnd>(id);
    ASSERT_NE(wnd, nullptr);
    CLotteryViewBoxMgr& prizes = wnd->GetPrizeBoxes();
    DefineItems(701, 7);
    Event(id, CNewCrossWarLotteryWnd::EVENT_DRAWN, {701, 702, 703, 704, 705, 706, 707});
    // This list is itself cut to five, unlike that of window 389, which keeps prizes it has no
    // cell for.
    EXPECT_EQ(prizes.GetPrizes().size(), 5u) << id;
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(prizes.GetCell(i)->IsVisible() && Shows(prizes.GetCell(i))) << id << " cell " << i;
      EXPECT_TRUE(wnd->GetMarker(i)->IsVisible()) << id << " marker " << i;
    }
    EXPECT_TRUE(wnd->GetDrawAnim()->IsPlaying());
    Tick(2000);
    EXPECT_FALSE(wnd->GetDrawAnim()->IsVisible()) << id << ": the draw plays once";

    // An empty draw hides the cells and markers of the last one and does not start the animation
    // again.
    Event(id, CNewCrossWarLotteryWnd::EVENT_DRAWN, {});
    for (int i = 0; i < 5; ++i) {
      EXPECT_FALSE(prizes.GetCell(i)->IsVisible()) << id << " cell " << i;
      EXPECT_FALSE(wnd->GetMarker(i)->IsVisible()) << id << " marker " << i;
    }
    EXPECT_FALSE(wnd->GetDrawAnim()->IsPlaying());
  }
}

TEST_F(LotteryHuntTest, TwinTakesOnlyItsOwnPackageAndHasNoCostTexts) {
  auto* twin = Make<CNewCrossWarLotteryWnd>(1000035);
  ASSERT_NE(twin, nullptr);
  Set("package", "500 40");
  // The message names 1000054, which does not exist here. The window that does exist is of the
  // same class and must still leave it alone.
  Lottery(500, 40, 1000054);
  EXPECT_TRUE(Package(500)->m_windows.empty()) << "1000054 is not made";
  Lottery(500, 40, 1000035);
  EXPECT_EQ(Package(500)->m_windows, std::vector<int>{1000035});
  const u32 cost = 30;
  // The event is accepted with 1 although this window shows no cost. Child 5 must keep its marker
  // text and not receive the number.
  EXPECT_EQ(m_vaskel->SendEvent(1000035, CNewCrossWarLotteryWnd::EVENT_COST, 4, int(reinterpret_cast<intptr_t>(&cost))), 1);
  EXPECT_EQ(twin->FindWindowByID(5)->GetShownText(), "中") << "child 5 is the first marker";
}

// ---- the reels ----------------------------------------------------------------------

class HuntReelTest : public LotteryHuntTest {
 protected:
  void SetUp() override {
    LotteryHuntTest::SetUp();
    m_wnd = Make<CHuntActWnd>(1000013);
    ASSERT_NE(m_wnd, nullptr);
    // Fifteen treasures make three to a reel: prizes 0 to 2 go on reel 0 and 12 to 14 on reel 4.
    for (int i = 0; i < 15; ++i) Reels().SetPrize(i, 1001 + u32(i));
  }
  CHuntActViewBoxMgr& Reels() { return m_wnd->GetReelBoxes(); }
  // The grid is stored reel by reel, five rows each, so a cell is reel * 5 + row. Reel 1 is cells
  // 5 to 9.
  std::vector<u32> Reel(int r) {
    std::vector<u32> cells;
    for (int c = r * 5; c < r * 5 + 5; ++c) cells.push_back(Reels().GetGridCell(c));
    return cells;
  }
  std::vector<u32> Grid() {
    std::vector<u32> all;
    for (int c = 0; c < 25; ++c) all.push_back(Reels().GetGridCell(c));
    return all;
  }
  CHuntActWnd* m_wnd = nullptr;
};

TEST_F(HuntReelTest, ShufflesKeepEachReelsTreasures) {
  std::vector<std::vector<u32>> before;
  for (int r = 0; r < 5; ++r) {
    before.push_back(Reel(r));
    // The order within a reel is random after a shuffle, so both sides are sorted and only the
    // contents are compared, empty cells included.
    std::sort(before.back().begin(), before.back().end());
  }
  EXPECT_EQ(Reel(1), (std::vector<u32>{1004, 1005, 1006, 0, 0})) << "each reel starts in rows 0 to 2";
  for (int round = 0; round < 30; ++round) {
    Reels().ShuffleAll();
    for (int r = 0; r < 5; ++r) {
      std::vector<u32> now = Reel(r);
      std::sort(now.begin(), now.end());
      EXPECT_EQ(now, before[size_t(r)]) << "reel " << r;
    }
  }
  const std::vector<u32> grid = Grid();
  Reels().SetPrize(15, 77);
  Reels().SetPrize(-1, 77);
  // ShuffleReel counts its reels from 1 to 5, so 0 and 6 are the numbers just outside.
  Reels().ShuffleReel(0);
  Reels().ShuffleReel(6);
  EXPECT_EQ(Grid(), grid);
}

TEST_F(HuntReelTest, MoveAndVacateStayInsideTheGrid) {
  const std::vector<u32> start = Grid();
  const struct {
    const char* what;
    // Cell 7 is on reel 1 because 7 / 5 = 1, while prize 0 belongs to reel 0. A treasure does not
    // change reels.
    int prize, target;
  } noMoves[] = {{"already there", 0, 0}, {"not on the target's reel", 0, 7}, {"target -1", 0, -1},
                 {"target 25", 0, 25}, {"prize 15", 15, 2}, {"prize -1", -1, 2}};
  for (const auto& c : noMoves) {
    Reels().MovePrize(c.prize, c.target);
    EXPECT_EQ(Grid(), start) << c.what;
  }
  // Cell 3 is inside the grid but empty, because the treasures of reel 0 start in rows 0 to 2.
  for (int cell : {-1, 25, 1000, -1000, 3}) Reels().VacateCell(cell);
  EXPECT_EQ(Grid(), start) << "cells off the grid and empty cells are left alone";

  Reels().MovePrize(1, 4);
  EXPECT_EQ(Reel(0), (std::vector<u32>{1001, 0, 1003, 0, 1002}));
  Reels().VacateCell(4);
  EXPECT_EQ(Reel(0), (std::vector<u32>{1001, 1002, 1003, 0, 0})) << "to the first empty cell";
  // Two treasures of one type are one to the moves.
  Reels().SetPrize(2, 1001);
  // The move looks for the type and not for the prize number. Type 1001 now lies in cells 0 and 2,
  // the first match is cell 0, and so that one goes to cell 4 while cell 2 stays.
  Reels().MovePrize(2, 4);
  EXPECT_EQ(Reel(0), (std::vector<u32>{0, 1002, 1001, 0, 1001}));
}

TEST_F(HuntReelTest, StartingTwiceLeavesOneTimerPerReel) {
  Reels().StartTimer();
  Reels().StartTimer();
  std::vector<std::string> timers = m_host->m_timers.Describe();
  for (int r = 1; r <= 5; ++r) {
    // The reels turn at different speeds, so each timer is found by its reel number and its own
    // interval.
    const int ms[] = {200, 300, 450, 650, 750};
    EXPECT_EQ(std::count(timers.begin(), timers.end(),
                         std::to_string(r) + " " + std::to_string(ms[r - 1]) + " CHuntActViewBoxMgr::StartTimer"),
              1)
        << "reel " << r;
  }
  Reels().StopTimer();
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(Reels().IsSpinning(r));
  // A press on a reel cell is answered with 1 although no package has been named.
  EXPECT_EQ(Reels().OnCellMouseDown(1, 0, 0, 0, 3), 1);
  EXPECT_EQ(Reels().GetCellItem(0), nullptr) << "no package named yet";
}

// ---- a shot -----------------------------------------------------------------------

class HuntShotTest : public LotteryHuntTest {
 protected:
  void SetUp() override {
    LotteryHuntTest::SetUp();
    m_wnd = Make<CHuntActWnd>(1000013);
    ASSERT_NE(m_wnd, nullptr);
  }
  // Event 100 of the kind with the treasures 1001.. (count of them).
  int Shot(u32 kind, int count = 15) {
    // The first value is the kind of shot and the treasures follow it. A count below 15 makes a
    // short list.
    std::vector<u32> values = {kind};
    for (int i = 0; i < count; ++i) values.push_back(1001 + u32(i));
    return Event(1000013, CHuntActWnd::EVENT_SHOT, values);
  }
  int Result(std::vector<u32> values) { return Event(1000013, CHuntActWnd::EVENT_RESULT, values); }
  std::string Pack(const WndCAnimateX* anim) { return m_wnd->PackOf(anim); }
  std::vector<int> Glowing() {
    std::vector<int> cells;
    for (int c = 0; c < 25; ++c)
      if (m_wnd->GetCellAnim(c)->IsVisible() && m_wnd->GetCellAnim(c)->IsPlaying()) cells.push_back(c);
    return cells;
  }
  // Counts the scripts that collect the prizes, which lets a test check both that a claim was sent
  // and that it was sent once.
  size_t Claims() {
    const std::vector<std::string> scripts = Records("script");
    return size_t(std::count(scripts.begin(), scripts.end(), std::string("TJ_BrelvanShouLie_SendLottery")));
  }
  CHuntActWnd* m_wnd = nullptr;
};

TEST_F(HuntShotTest, NoEffectClearsTheTextsLoopsTheFirstBannerAndShootsAtOnce) {
  // Kind 1 first puts a text into child 7, so the loop below has something to clear.
  Shot(1);
  ASSERT_EQ(m_wnd->FindWindowByID(7)->GetShownText(), "白");
  // 0 has no effect, and 3 and 77 are not known kinds. All three must behave alike.
  for (u32 kind : {0u, 3u, 77u}) {
    Shot(kind);
    EXPECT_EQ(m_wnd->FindWindowByID(4)->GetShownText(), "") << kind;
    for (int id = 7; id <= 10; ++id) EXPECT_EQ(m_wnd->FindWindowByID(id)->GetShownText(), "") << kind;
    EXPECT_EQ(Pack(m_wnd->GetBanner()), "res\\magic\\790.mfp") << kind;
    const size_t before = Records("script").size();
    Click("1000013/5");
    // One more script right after the click shows that nothing holds the shot back, in contrast to
    // kind 2 below.
    EXPECT_EQ(Records("script").size(), before + 1) << kind;
    EXPECT_EQ(Records("script").back(), "TJ_BrelvanShouLie_TakeLottery?1=2");
  }
  Shot(2);
  EXPECT_EQ(m_wnd->FindWindowByID(4)->GetShownText(), "你触发了万箭齐发效果，下次射箭将会在五个不同的方位同时射出5只箭");
  EXPECT_EQ(m_wnd->FindWindowByID(10)->GetShownText(), "发");
  EXPECT_EQ(Pack(m_wnd->GetBanner()), "res\\magic\\794.mfp");
  const size_t before = Records("script").size();
  Click("1000013/5");
  EXPECT_EQ(Records("script").size(), before) << "held for two seconds";
}

TEST_F(HuntShotTest, ShortListsAndNullDataLeaveCellsEmpty) {
  EXPECT_EQ(m_wnd->OnEvent(CHuntActWnd::EVENT_SHOT, 64, 0), 0);
  // Two bytes are less than one value, so the bad address 1 must not be read. The line above pairs
  // a believable size with a null list.
  EXPECT_EQ(m_wnd->OnEvent(CHuntActWnd::EVENT_RESULT, 2, 1), 0);
  DefineItems(1001, 15);
  // Five treasures fill reel 0 and two rows of reel 1, so cells 10 to 24 stay empty.
  Shot(0, 5);
  CHuntActViewBoxMgr& reels = m_wnd->GetReelBoxes();
  for (int i = 5; i < 15; ++i) EXPECT_EQ(reels.GetPrize(i), 0u) << "prize " << i;
  for (int c = 10; c < 25; ++c) EXPECT_EQ(reels.GetGridCell(c), 0u) << "cell " << c;
  for (int c = 10; c < 25; ++c) EXPECT_FALSE(Shows(reels.GetCell(c))) << "cell " << c;
}

TEST_F(HuntShotTest, MissInModeZeroFliesTheMissArrowAndLightsNothing) {
  Click("1000013/12");
  Shot(0);
  // Mode 0 is a single arrow, and hit number 0 means that it hit nothing.
  Result({0, 0});
  EXPECT_EQ(Pack(m_wnd->GetLine(2)), "res\\magic\\806.mfp");
  // The claim waits for the end of the arrow's flight, so it is checked on both sides of the tick.
  EXPECT_EQ(Claims(), 0u) << "not before the arrow has flown";
  Tick(2000);
  EXPECT_EQ(Claims(), 1u);
  EXPECT_TRUE(Glowing().empty());
  // The start button works again once the shot is settled, even after a miss.
  EXPECT_TRUE(m_wnd->FindWindowByID(12)->IsEnabled());
}

TEST_F(HuntShotTest, HitInModeZeroLiesOnTheMiddleRowWithItsPathCleared) {
  Shot(0);
  // Hit numbers start at 1, so 8 is prize 7 with type 1008. It lies on reel 7 / 3 = 2, and the
  // middle row of that reel is cell 2 * 5 + 2 = 12.
  Result({0, 8});  // prize 7 on reel 2
  EXPECT_EQ(Pack(m_wnd->GetLine(2)), "res\\magic\\804.mfp");
  Tick(2000);
  CHuntActViewBoxMgr& reels = m_wnd->GetReelBoxes();
  EXPECT_EQ(reels.GetGridCell(12), 1008u);
  // Cells 2 and 7 are the middle row of reels 0 and 1, which the arrow passes before it reaches
  // reel 2.
  EXPECT_EQ(reels.GetGridCell(2), 0u);
  EXPECT_EQ(reels.GetGridCell(7), 0u);
  EXPECT_EQ(Glowing(), std::vector<int>{12});
  EXPECT_EQ(Pack(m_wnd->GetCellAnim(12)), "res\\magic\\786.mfp");
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(reels.IsSpinning(r));
}

TEST_F(HuntShotTest, PiercingShotSettlesOnTheTimerAndLeavesOnlyHitsOnTheMiddleRow) {
  Shot(0);
  // Mode 1 takes several hits on one line. Numbers 2 and 14 are types 1002 and 1014, which should
  // end in cells 0 * 5 + 2 = 2 and 4 * 5 + 2 = 22.
  Result({1, 2, 14});  // prize 1 on reel 0, prize 13 on reel 4
  EXPECT_EQ(Pack(m_wnd->GetLine(2)), "res\\magic\\789.mfp");
  EXPECT_TRUE(HasRecord("timer", "set 0 200 CHuntActViewBoxMgr::StartTimer"));
  Tick(2000);
  CHuntActViewBoxMgr& reels = m_wnd->GetReelBoxes();
  for (int reel = 0; reel < 5; ++reel) {
    const u32 expected = reel == 0 ? 1002u : reel == 4 ? 1014u : 0u;
    // Reels 1 to 3 have no hit, so their middle cells must be empty or the arrow would seem to
    // have struck them.
    EXPECT_EQ(reels.GetGridCell(reel * 5 + 2), expected) << "reel " << reel;
  }
  EXPECT_EQ(Glowing(), (std::vector<int>{2, 22}));
  EXPECT_EQ(Pack(m_wnd->GetCellAnim(22)), "res\\magic\\787.mfp");
  // Two hits still make one claim.
  EXPECT_EQ(Claims(), 1u);
}

TEST_F(HuntShotTest, FiveArrowsUseEveryRowInSomeOrder) {
  Shot(0);
  const std::vector<u32> hits = {2, 4, 9, 10, 15};  // one on each reel
  std::vector<u32> result = {2};
  result.insert(result.end(), hits.begin(), hits.end());
  Result(result);
  // Entry i is the row in which arrow i flies. The order is random, so the test checks that it
  // holds each row once and works out its other expectations from it.
  std::array<int, 5> order = m_wnd->GetRowOrder();
  std::array<int, 5> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::array<int, 5>{0, 1, 2, 3, 4}));
  for (int i = 0; i < 5; ++i) {
    const int reel = int(hits[size_t(i)] - 1) / 3;
    // The picture follows the reel that is hit, from 802 for reel 0 to 806 for reel 4, while the
    // line it appears on follows the row.
    EXPECT_EQ(Pack(m_wnd->GetLine(order[size_t(i)])), "res\\magic\\80" + std::to_string(2 + reel) + ".mfp");
  }
  Tick(2000);
  // The first reel's treasures are never moved after the arrows' own moves.
  EXPECT_EQ(m_wnd->GetReelBoxes().GetGridCell(order[0]), 1002u);
  std::vector<int> expected;
  // Hit 9 is prize 8 on reel 8 / 3 = 2. If its arrow flies in row 3, the treasure ends in cell 2 *
  // 5 + 3 = 13.
  for (int i = 0; i < 5; ++i) expected.push_back(int(hits[size_t(i)] - 1) / 3 * 5 + order[size_t(i)]);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Glowing(), expected);
}

TEST_F(HuntShotTest, HostileHitNumbersHitNothing) {
  for (u32 mode : {0u, 1u, 2u}) {
    Shot(0);
    // There are fifteen prizes, so 16 is the first number past them. 0xFFFFFFFF and 0x80000000 are
    // negative when read as signed, which a check of the upper limit alone would let through.
    Result({mode, 0xFFFFFFFFu, 16, 0x80000000u, 1000000, 26});
    for (u32 w : m_wnd->GetWins()) EXPECT_EQ(w, 0u) << "mode " << mode;
    Tick(2000);
    EXPECT_TRUE(Glowing().empty()) << "mode " << mode;
  }
  // Each of the three rounds still claims once, although none of them won anything.
  EXPECT_EQ(Claims(), 3u);
}

TEST_F(HuntShotTest, KeysCloseShootOrStartOnlyWhileShown) {
  Set("package", "500 4");
  Lottery(500, 4, 1000013);
  EXPECT_EQ(Package(500)->m_windows, std::vector<int>{1000013});
  EXPECT_EQ(m_wnd->GetReelBoxes().GetPackageId(), 500u);
  Click("1000013/1");  // the focus
  // The space key acts for whichever of the two buttons is visible. The first press starts and
  // brings up the shoot button, so the second one shoots.
  Key(VK_SPACE);
  EXPECT_EQ(Records("script").back(), "TJ_BrelvanShouLie_ChangeLottery") << "start is the one shown";
  Key(VK_SPACE);
  EXPECT_EQ(Records("script").back(), "TJ_BrelvanShouLie_TakeLottery?1=2") << "now shoot is";
  Key(VK_ESCAPE);
  EXPECT_FALSE(m_vaskel->IsWndVisible(1000013));
  // Escape gives the package back just as the close button does.
  EXPECT_TRUE(Package(500)->m_windows.empty());
  const size_t scripts = Records("script").size();
  // The hidden window is called directly here. It returns -1 and sends no script, so a key cannot
  // shoot unseen.
  EXPECT_EQ(m_wnd->OnKeyUp(VK_ESCAPE, 0), -1);
  EXPECT_EQ(m_wnd->OnKeyUp(VK_SPACE, 0), -1);
  EXPECT_EQ(Records("script").size(), scripts);
}


// The reel cells and the arrow lines are made where the layout has them; a layout
// without them still makes the hunt, which shoots, settles and claims with what it has.
TEST_F(LotteryHuntTest, HuntWithoutReelCellsOrArrowLinesIsStillMade) {
  const struct {
    const char* what;
    std::string from, to;
    bool claims;  // the middle line exists, so its end claims the prizes
  } cases[] = {
      {"no reel cells", "  ItemViewBox 13 \"Cells\" {\n    rect = 0, 0, 39, 39\n  }\n", "", true},
      {"cells where the lines are", "AnimateX 11 \"Line\" {", "ItemViewBox 11 \"Line\" {", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The restart runs ModuleTest's own set-up and not this fixture's, which would also start the
    // module.
    ASSERT_TRUE(RestartWithLayout([this] { ModuleTest::SetUp(); }, c.from, c.to));
    auto* wnd = Make<CHuntActWnd>(1000013);
    ASSERT_NE(wnd, nullptr);
    Click("1000013/12");
    EXPECT_EQ(Records("script").back(), "TJ_BrelvanShouLie_ChangeLottery");
    EXPECT_EQ(Event(1000013, CHuntActWnd::EVENT_SHOT, {0, 1001, 1002, 1003}), 1);
    Click("1000013/5");
    EXPECT_EQ(Records("script").back(), "TJ_BrelvanShouLie_TakeLottery?1=2");
    EXPECT_EQ(Event(1000013, CHuntActWnd::EVENT_RESULT, {0, 2}), 1);
    Tick(3000);
    // The claim is sent when the middle line has finished playing. Without that line the last
    // script is still the one from the shot.
    EXPECT_EQ(Records("script").back() == "TJ_BrelvanShouLie_SendLottery", c.claims);
  }
}

}  // namespace
