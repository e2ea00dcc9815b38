// The event windows of the rich-man game (271, its goods table and prize dish), the
// tai-chi mirror (380) and the feasts (381, 382), made from the shipped layouts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/FeastWnd.h"
#include "activities/RichManWnd.h"
#include "activities/TaiChiMirrorWnd.h"
#include "controls/AnimateX.h"
#include "controls/FrameAnimate.h"
#include "controls/ViewBoxButton.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XListBox.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Plays server and player against whole windows: a test starts the client, makes a window by
// number, sends events through m_vaskel and clicks children, then reads cells, frames and script
// records. Reels, dish and dials move on the host's timers, so their resting state is read only
// after Tick has run long enough. Item records and the goods file have to be in place before the
// step that uses them. Message box clicks go to window 10, which the tests with a close question
// make first.
class EventWindowsTest : public ModuleTest {
 protected:
  void StartWithGoods(const std::string& rows) {
    // The file is written before Start, so the run finds these rows; no rows means the shipped
    // table stays in use.
    if (!rows.empty()) WriteWorkFile("Data/scp/RichmanGood.cse", "Goods,Type\n" + rows);
    ASSERT_EQ(Start(), 1);
  }
  template <class W>
  W* Make(int id) {
    auto* w = dynamic_cast<W*>(m_vaskel->CreateWnd(id));
    EXPECT_NE(w, nullptr) << "window " << id << " is made from the shipped layout";
    return w;
  }
  void Tick(int ms) { m_host->m_timers.Advance(uint32_t(ms)); }
};

// The cells of a dish whose entries are of that goods type.
std::vector<int> CellsOfType(const CGamblingDisVBMgr* dish, int type) {
  std::vector<int> cells;
  for (int i = 1; i <= 8; ++i)
    if (const SRichDishEntry* e = dish->GetEntry(i); e && e->type == type) cells.push_back(i);
  return cells;
}

TEST_F(EventWindowsTest, GoodsTableAnswersOnlyTypesOneToThree) {
  StartWithGoods("40101,1\n40201,2\n40301,3\n40401,4\n");
  ASSERT_NE(Make<CRichManWnd>(271), nullptr);
  CRichManGoodsTable* table = CRichManGoodsTable::GetInstance();
  EXPECT_EQ(table->GetGoods(0, 1), 40101);
  EXPECT_EQ(table->GetGoods(0, 3), 40301);
  EXPECT_EQ(table->GetGoods(1, 1), 0) << "past the type's rows";
  EXPECT_EQ(table->GetGoods(0, 4), 0) << "type 4 is never stored";
  EXPECT_EQ(table->GetCount(0), 0);
  EXPECT_EQ(table->GetCount(4), 0);
  EXPECT_EQ(table->GetCount(2), 1);
}

TEST_F(EventWindowsTest, DishHoldsFiveTwoAndOneGoodsWithThePrizeAsTarget) {
  StartWithGoods("");  // the shipped table: 6, 3 and 2 goods
  auto* wnd = Make<CRichManWnd>(271);
  ASSERT_NE(wnd, nullptr);
  CGamblingDisVBMgr* dish = wnd->GetDish();
  EXPECT_EQ(dish->GetCellCount(), 9);
  // Arranging the same dish again and again shows that nothing is left over from the round before:
  // a leftover would raise a count.
  for (int round = 0; round < 20; ++round) {
    // Type 4 is never stored in the table, so the prize can be told from the table's goods. It
    // takes the place of one common goods: 4 + 2 + 1 + 1 = 8 cells, against 5 + 2 + 1 without a
    // prize.
    dish->ArrangeDish({777, 4});
    std::vector<int> prize = CellsOfType(dish, 4);
    ASSERT_EQ(prize.size(), 1u);
    EXPECT_EQ(dish->GetTargetCell(), prize[0]);
    EXPECT_EQ(CellsOfType(dish, 1).size(), 4u);
    EXPECT_EQ(CellsOfType(dish, 2).size(), 2u);
    EXPECT_EQ(CellsOfType(dish, 3).size(), 1u);
  }
  // Without a prize the play ends on the rare goods.
  dish->ArrangeDish({0, 4});
  EXPECT_TRUE(CellsOfType(dish, 4).empty());
  ASSERT_EQ(CellsOfType(dish, 3).size(), 1u);
  EXPECT_EQ(dish->GetTargetCell(), CellsOfType(dish, 3)[0]);
  EXPECT_EQ(CellsOfType(dish, 1).size(), 5u);
}

TEST_F(EventWindowsTest, DishWithOneCommonGoodsLeavesFourCellsEmpty) {
  StartWithGoods("40101,1\n40201,2\n40202,2\n40203,2\n40301,3\n");
  auto* wnd = Make<CRichManWnd>(271);
  ASSERT_NE(wnd, nullptr);
  CGamblingDisVBMgr* dish = wnd->GetDish();
  // The only type 1 goods gives its place to the prize and no goods is used twice to fill up, so 1
  // prize, 2 of type 2 and 1 of type 3 take four cells of eight.
  dish->ArrangeDish({777, 4});
  int entries = 0;
  for (int i = 1; i <= 8; ++i) entries += dish->GetEntry(i) != nullptr;
  EXPECT_EQ(entries, 4);
  EXPECT_EQ(CellsOfType(dish, 4).size(), 1u) << "the single common goods is the prize";
  EXPECT_EQ(CellsOfType(dish, 2).size(), 2u);
  EXPECT_EQ(CellsOfType(dish, 3).size(), 1u);
  const char* empty = nullptr;
  for (int i = 1; i <= 8 && !empty; ++i)
    if (!dish->GetEntry(i)) empty = dish->GetCellTipText(i);
  ASSERT_NE(empty, nullptr);
  EXPECT_STREQ(empty, "") << "an empty ring cell has no tip";
}

TEST_F(EventWindowsTest, RollStopsTheReelsOnItsDigitsAndTheDishOnThePrize) {
  StartWithGoods("");
  Set("item", "40101 \"大礼包\" 2 0 desc=\"好东西\"");
  auto* wnd = Make<CRichManWnd>(271);
  ASSERT_NE(wnd, nullptr);
  m_vaskel->ShowWnd(271, 5);
  // p1 is the digit for all three reels and p2 the prize: 3 makes the roll 333.
  m_vaskel->SendEvent(271, CRichManWnd::EVENT_ROLL, 3, 40101);
  EXPECT_EQ(wnd->GetRollValue(), 333);
  CGamblingDisVBMgr* dish = wnd->GetDish();
  Tick(6000 + 8 * 70 + 70);
  ASSERT_TRUE(HasRecord("script", "T1489YK_PlayFinishi_ClientCallBack"));
  for (int id : {1, 2, 3}) {
    auto* reel = dynamic_cast<CFrameAnimate*>(wnd->FindWindowByID(id));
    ASSERT_NE(reel, nullptr);
    EXPECT_TRUE(reel->IsPaused());
    // Each digit takes GetFrameCount() frames of the strip, so digit 3 begins at three times that
    // number.
    EXPECT_EQ(reel->GetFirstFrame(), 3 * reel->GetFrameCount()) << "reel " << id << " rests on 3";
  }
  int target = dish->GetTargetCell();
  auto* cell = dynamic_cast<CViewBoxButton*>(dish->GetCell(target));
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->IsMarked());
  EXPECT_EQ(dish->GetCenterItem(), 40101u);
  EXPECT_STREQ(dish->GetCellTipText(0), "[:255,255,255,c] 大礼包\r\n\r\n好东西\r\n");
  EXPECT_FALSE(dish->IsRotating(CGamblingDisVBMgr::TIMER_FINAL_ROTATE));
}

TEST_F(EventWindowsTest, RefreshOfOneCellClearsTheRingFirst) {
  StartWithGoods("");
  auto* wnd = Make<CRichManWnd>(271);
  ASSERT_NE(wnd, nullptr);
  CGamblingDisVBMgr* dish = wnd->GetDish();
  Set("icon", "3001");
  for (int goods : CGamblingDisVBMgr::kDefaultGoods) Set("item", std::to_string(goods) + " \"x\" 2 0 icon=3001");
  dish->ShowDefaultGoods();
  for (int i = 1; i <= 8; ++i) ASSERT_NE(dish->GetCell(i)->GetBitmapUp(), nullptr);
  dish->RefreshCells(3);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(dish->GetCell(i)->GetBitmapUp() != nullptr, i == 3) << "cell " << i;
}

TEST_F(EventWindowsTest, NonTripleRollsHoldOnlyDigitsZeroToSevenNotAllEqual) {
  const int examples[][2] = {{58, 51}, {338, 332}, {687, 677}, {0, 1}, {111, 112}, {666, 667}};
  // A triple is moved off by its last digit: 0, read as 000, becomes 001, 111 becomes 112 and 666
  // becomes 667. A digit 8 is replaced too, as when 687 gives 677.
  for (const auto& e : examples) EXPECT_EQ(CRichManWnd::NonTripleOf(e[0]), e[1]) << "draw " << e[0];
  // Tries 0 to 776. Splitting by hundreds, tens and ones keeps leading zeros as digits, so 51
  // counts as 0, 5, 1.
  for (int draw = 0; draw < 777; ++draw) {
    int r = CRichManWnd::NonTripleOf(draw);
    int h = r / 100, t = r / 10 % 10, o = r % 10;
    ASSERT_TRUE(r >= 0 && r < 800 && h <= 7 && t <= 7 && o <= 7) << draw << " gives " << r;
    ASSERT_FALSE(h == t && t == o) << draw << " gives " << r;
  }
}

TEST_F(EventWindowsTest, CloseQuestionAnsweredWithTheSecondButtonAsksAgainNextTime) {
  StartWithGoods("");
  m_vaskel->CreateWnd(10);
  ASSERT_NE(Make<CRichManWnd>(271), nullptr);
  m_vaskel->ShowWnd(271, 5);
  Click("271/0");
  Click("271/0");
  EXPECT_EQ(Records("msgbox").size(), 1u) << "one question at a time";
  Click("10/2");
  EXPECT_TRUE(HasRecord("event", "271:3 0 0"));
  EXPECT_TRUE(Records("script").empty());
  EXPECT_TRUE(m_vaskel->IsWndVisible(271));
  Click("271/0");
  EXPECT_EQ(Records("msgbox").size(), 2u);
}

TEST_F(EventWindowsTest, WalkingAwayLeavesTheCloseQuestionAndEachOkClosesAgain) {
  StartWithGoods("");
  m_vaskel->CreateWnd(10);
  ASSERT_NE(Make<CRichManWnd>(271), nullptr);
  Set("player.pos", "100 100");
  m_vaskel->ShowWnd(271, 5);
  Click("271/0");
  Set("player.pos", "300 100");
  Tick(300);
  EXPECT_EQ(Records("script"), std::vector<std::string>{"T1489YK_PlayClose_ClientCallBack"});
  EXPECT_TRUE(m_vaskel->IsWndVisible(10)) << "walking away leaves the open question with its box";
  Set("player.pos", "100 100");
  m_vaskel->ShowWnd(271, 5);
  Click("271/0");
  EXPECT_EQ(Records("msgbox").size(), 2u) << "the walk ended the open question: a new click asks again";
  Click("10/1");
  Click("10/1");
  // One call comes from walking away and one from each OK: the first question was left with the
  // box and is still answered there.
  EXPECT_EQ(Records("script"), std::vector<std::string>(3, "T1489YK_PlayClose_ClientCallBack"))
      << "each question's OK sends the close call";
  EXPECT_FALSE(m_vaskel->IsWndVisible(10));
}

TEST_F(EventWindowsTest, DialTargetsAndTheEasedRest) {
  ASSERT_EQ(Start(), 1);
  auto* wnd = Make<CTaiChiMirrorWnd>(380);
  ASSERT_NE(wnd, nullptr);
  // Each row is the outer and inner choice, then the outer and inner frame. A step is three
  // frames. The inner dial counts forward, (7 - 1) * 3 = 18; the outer counts back over ten steps,
  // (11 - 3) * 3 = 24, and its choice 1 gives 30, which wraps to 0. Inner choice 0 stays at frame
  // 0.
  const int cases[][4] = {{3, 7, 24, 18}, {1, 1, 0, 0}, {11, 12, 0, 33}, {2, 2, 27, 3}, {10, 0, 3, 0}};
  for (const auto& c : cases) {
    wnd->SetDialTargets(c[0], c[1]);
    EXPECT_EQ(wnd->GetOuterTarget(), c[2]) << "outer " << c[0];
    EXPECT_EQ(wnd->GetInnerTarget(), c[3]) << "inner " << c[1];
  }
  EXPECT_EQ(CTaiChiMirrorWnd::EaseDelay(0, 95, 600, 0), 95) << "a target of 0 rests without dividing";
  // The first argument measured against the last sets the delay: 24 of 24 gives the base 95, 1 of
  // 24 gives 601.
  EXPECT_EQ(CTaiChiMirrorWnd::EaseDelay(24, 95, 600, 24), 95);
  EXPECT_EQ(CTaiChiMirrorWnd::EaseDelay(1, 95, 600, 24), 601);
}

TEST_F(EventWindowsTest, MirrorRunRestsOnTheTargetsAndCountsAsChosen) {
  ASSERT_EQ(Start(), 1);
  auto* wnd = Make<CTaiChiMirrorWnd>(380);
  ASSERT_NE(wnd, nullptr);
  m_vaskel->ShowWnd(380, 5);
  auto* list = dynamic_cast<XListBox*>(wnd->FindWindowByID(CTaiChiMirrorWnd::CHILD_COUNT_LIST));
  ASSERT_NE(list, nullptr);
  list->m_sigSelChanged.emit(1);
  Click("380/9");
  EXPECT_TRUE(HasRecord("script", "VRD_TaiChiMirror_StartRun?1=5"));
  // 307 packs both choices as outer * 100 + inner, 3 and 7, which are frames 24 and 18 by the
  // table in the test above.
  m_vaskel->SendEvent(380, CTaiChiMirrorWnd::EVENT_RESULT, 307, 0);
  Tick(1000);
  // Hiding and showing in mid-run must not reset the window: the start button stays disabled until
  // the dials rest.
  m_vaskel->ShowWnd(380, 0);
  m_vaskel->ShowWnd(380, 5);
  EXPECT_FALSE(wnd->FindWindowByID(CTaiChiMirrorWnd::CHILD_START)->IsEnabled()) << "still running";
  Tick(30000);
  ASSERT_TRUE(HasRecord("script", "VRD_TaiChiMirror_SendPrize"));
  auto* outer = dynamic_cast<WndCAnimateX*>(wnd->FindWindowByID(CTaiChiMirrorWnd::CHILD_OUTER));
  auto* inner = dynamic_cast<WndCAnimateX*>(wnd->FindWindowByID(CTaiChiMirrorWnd::CHILD_INNER));
  EXPECT_EQ(outer->GetCurFrame(), 24);
  EXPECT_EQ(inner->GetCurFrame(), 18);
  EXPECT_TRUE(wnd->FindWindowByID(CTaiChiMirrorWnd::CHILD_START)->IsEnabled());
}

TEST_F(EventWindowsTest, FeastFoodsWrapAndBadSlotsAreIgnored) {
  ASSERT_EQ(Start(), 1);
  auto* wnd = Make<CFeastWnd>(381);
  ASSERT_NE(wnd, nullptr);
  // The upper 16 bits of p1 are the slot counted from 1, the lower 16 the food, and p2 is the
  // count. Foods wrap at 12: 12 becomes 0 and 23 becomes 11; plate slot 4 is button 3.
  m_vaskel->SendEvent(381, CFeastWnd::EVENT_DESK_SLOT, (1 << 16) + 12, 1);
  m_vaskel->SendEvent(381, CFeastWnd::EVENT_PLATE_SLOT, (4 << 16) + 23, 3);
  EXPECT_EQ(wnd->Button(CFeastButton::KIND_DESK, 0)->GetFood(), 0);
  EXPECT_EQ(wnd->Button(CFeastButton::KIND_PLATE, 3)->GetFood(), 11);
  EXPECT_EQ(wnd->Button(CFeastButton::KIND_PLATE, 3)->GetCount(), 3);
  m_vaskel->SendEvent(381, CFeastWnd::EVENT_DESK_SLOT, (10 << 16) + 4, 1);
  m_vaskel->SendEvent(381, CFeastWnd::EVENT_PLATE_SLOT, (5 << 16) + 4, 1);
  m_vaskel->SendEvent(381, CFeastWnd::EVENT_DESK_SLOT, 4, 1);  // slot number 0

  // Pairs are read within the bytes given: twelve pairs fill the nine desk slots; a
  // block of one and a half pairs sets one plate.
  std::vector<int32_t> pairs;
  for (int i = 0; i < 12; ++i) pairs.insert(pairs.end(), {i + 1, 2});
  m_vaskel->SendEvent(381, CFeastWnd::EVENT_DESK, int(pairs.size() * 4), int(intptr_t(pairs.data())));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(wnd->Button(CFeastButton::KIND_DESK, i)->GetFood(), i + 1);
  // Twelve bytes hold one pair and half of the next. The vector does go on with food 2, so a read
  // past the length given would put 2 on plate 1 instead of leaving 0.
  m_vaskel->SendEvent(381, CFeastWnd::EVENT_PLATES, 12, int(intptr_t(pairs.data())));
  EXPECT_EQ(wnd->Button(CFeastButton::KIND_PLATE, 0)->GetFood(), 1);
  EXPECT_EQ(wnd->Button(CFeastButton::KIND_PLATE, 1)->GetFood(), 0);
  // The centre dish shows the empty picture for no food; a plate of food 11 its own.
  EXPECT_EQ(CImageLoader::GetInstance()->GetPath(wnd->Button(CFeastButton::KIND_PLATE, 3)->GetBitmapUp()),
            "Common\\Buttons\\Feast13_1.tga");
}

}  // namespace
