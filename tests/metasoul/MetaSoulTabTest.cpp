// The feeding frame (320) and its point-feed pages (321-324): which page shows when,
// the pages following a drag, the slot lines and the feeding calls.
#include <gtest/gtest.h>

#include <string>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/Vaskel.h"
#include "metasoul/MetaSoulAutoFeedWnd.h"
#include "metasoul/MetaSoulFeedPointWnd.h"
#include "metasoul/MetaSoulTabWnd.h"
#include "platform/orlith/XListBox.h"
#include "tests/support/ModuleFixture.h"

namespace {

RECT RectOf(XWindow* w) {
  RECT r{};
  w->GetWindowRect(&r);
  return r;
}

class MetaSoulTabTest : public ModuleTest {
 protected:
  // Only the frame is created here; the pages the tests look up come with it.
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("item", "9001 soul 1 1");
    wnd = dynamic_cast<CMetaSoulTabWnd*>(m_vaskel->CreateWnd(WND_METASOUL_TAB));
    ASSERT_NE(wnd, nullptr);
  }
  // A metasoul in the slot cell, with its values.
  void Slot(int cell, const std::string& props) {
    // The decimal digits are read as hexadecimal, so cell 8 gets object 0x9108. Each cell has an
    // object of its own, and filling the same cell again replaces the values of that object.
    const std::string id = "0x" + std::to_string(9100 + cell);
    Set("object", id + " 4 type=9001 equip=1");
    Set("object.part", id + " metasoul " + props);
    // Comes last, since the cell refers to the object and part set above.
    Set("metasoul.cell", std::to_string(cell) + " 9001 1 " + id);
  }
  // Looks the page up without creating it, so null means that it is gone.
  XWindow* Page(int id) { return FindExistingWnd(id); }
  std::string Text(const std::string& path) {
    char text[256] = {};
    At(path)->GetWindowTextA(text, sizeof text);
    return text;
  }
  // The calls the pages sent, without the setting page's query on every show.
  std::vector<std::string> Scripts() {
    std::vector<std::string> calls;
    // The query goes out whenever the setting page is shown, and every test here shows that page
    // first, so it would upset exact comparisons.
    for (const std::string& r : Records("script"))
      if (r.rfind("BVQ_FeedActor_GetFeedSetting", 0) != 0) calls.push_back(r);
    return calls;
  }

  // Belongs to the module: the tests destroy it by id and never release it through this pointer.
  CMetaSoulTabWnd* wnd = nullptr;
};

}  // namespace

TEST_F(MetaSoulTabTest, TabsShowTheirPageOnlyWhileTheFrameIsShownAndHidingStartsAgain) {
  RECT frame = RectOf(wnd), page = RectOf(Page(321));
  EXPECT_EQ(frame.left, 300);
  EXPECT_EQ(frame.top, 30);
  EXPECT_EQ(page.left, 300);
  // The pages hang 50 below the frame's top, 30 + 50 = 80, and share its left edge.
  EXPECT_EQ(page.top, 80);
  m_vaskel->ShowWnd(WND_METASOUL_TAB, SHOW_MODE_SHOW);
  EXPECT_TRUE(Page(WND_METASOUL_FEED_SETTING)->IsVisible()) << "the first page";
  for (int id : {321, 322, 323, 324}) EXPECT_FALSE(Page(id)->IsVisible()) << id;

  m_vaskel->ShowWnd(WND_METASOUL_TAB, SHOW_MODE_HIDE);
  Click("320/3");
  EXPECT_FALSE(Page(322)->IsVisible()) << "a tab of a hidden frame does nothing";

  m_vaskel->ShowWnd(WND_METASOUL_TAB, SHOW_MODE_SHOW);
  Click("320/3");
  EXPECT_FALSE(Page(WND_METASOUL_FEED_SETTING)->IsVisible());
  EXPECT_TRUE(Page(322)->IsVisible());
  // Selected, the page read the slots.
  EXPECT_EQ(Text("322/3"), "元神(英)1      (无元神)");
  // Control 3 + n shows slot cell n: control 3 is cell 0 and control 11 is cell 8, the first of
  // the second kind.
  EXPECT_EQ(Text("322/11"), "元神(武)1      (无元神)");
  Click("320/4");
  EXPECT_FALSE(Page(322)->IsVisible());
  EXPECT_TRUE(Page(323)->IsVisible());

  // The close button has to hide the open page together with the frame, as the page is a window of
  // its own.
  Click("320/0");
  EXPECT_FALSE(wnd->IsVisible());
  EXPECT_FALSE(Page(323)->IsVisible());
  m_vaskel->ShowWnd(WND_METASOUL_TAB, SHOW_MODE_SHOW);
  EXPECT_FALSE(Page(323)->IsVisible()) << "the next show starts at the first page";
  EXPECT_TRUE(Page(WND_METASOUL_FEED_SETTING)->IsVisible());
}

// Page 324 is not the one on show, so the test also proves that hidden pages follow the frame.
TEST_F(MetaSoulTabTest, DraggingTheFrameMovesItsPages) {
  m_vaskel->ShowWnd(WND_METASOUL_TAB, SHOW_MODE_SHOW);
  RECT frame = RectOf(wnd), page = RectOf(Page(324));
  const int x = frame.left + 200, y = frame.top + 10;
  m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  m_host->DeliverMouse(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  m_host->DeliverMouse(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 10, y));
  // The offset counts from the point of the press and is not added to the move before it: the
  // frame ends 25 to the right, not 35.
  m_host->DeliverMouse(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 25, y - 4));
  m_host->DeliverMouse(WM_LBUTTONUP, 0, MAKELPARAM(x + 25, y - 4));
  EXPECT_EQ(RectOf(wnd).left, frame.left + 25);
  EXPECT_EQ(RectOf(Page(324)).left, page.left + 25);
  EXPECT_EQ(RectOf(Page(324)).top, page.top - 4);
}

TEST_F(MetaSoulTabTest, DestroyingTheFrameReleasesThePagesStillThere) {
  // One page goes ahead of the frame, which must then release the others without touching this one
  // again.
  m_vaskel->DestroyWnd(WND_METASOUL_FEED_SAP);
  m_vaskel->DestroyWnd(WND_METASOUL_TAB);
  for (int id : {301, 321, 322, 323, 324}) EXPECT_EQ(Page(id), nullptr) << id;
}

// The lines fit a stage of (level - 1) / 10 and a level within it of level - 10 * stage. Level 11
// gives stage 1, level 1; level 50 gives stage 4, level 10; level 51 gives stage 5, past the last.
// Division cuts toward zero, so -8 gives -9 / 10 = 0, while -9 gives -10 / 10 = -1. The cap
// follows the stage (400, 600, 1600 here), and a tier puts its name in front, with 4 already out
// of range.
TEST_F(MetaSoulTabTest, SlotLinesNameStageAndLevelWithinIt) {
  struct Case {
    int level, tier;
    const char* line;
  } cases[] = {
      {1, 0, "元神(武)1      初生1级(法术积分: 30/400)"},
      {10, 0, "元神(武)1      初生10级(法术积分: 30/400)"},
      {11, 2, "元神(武)1      地阶·幼年1级(法术积分: 30/600)"},
      {50, 0, "元神(武)1      禁卫10级(法术积分: 30/1600)"},
      {51, 0, "元神(武)1      (无元神)"},
      // Integer arithmetic: levels 0 to -8 fall in stage 0; -9 would be before the
      // first stage.
      {0, 0, "元神(武)1      初生0级(法术积分: 30/400)"},
      {-8, 0, "元神(武)1      初生-8级(法术积分: 30/400)"},
      {-9, 0, "元神(武)1      (无元神)"},
      {5, 3, "元神(武)1      天阶·初生5级(法术积分: 30/400)"},
      {5, 4, "元神(武)1      (无元神)"},
  };
  m_vaskel->ShowWnd(WND_METASOUL_TAB, SHOW_MODE_SHOW);
  Click("320/5");
  for (const Case& c : cases) {
    Slot(8, "prop.1=1 prop.20=30 prop.3=" + std::to_string(c.level) + " prop.8=" + std::to_string(c.tier));
    // The page is already selected, so it needs this event to read the cell again after the values
    // change.
    m_vaskel->SendEvent(WND_METASOUL_FEED_MAGIC, CMetaSoulFeedPointWnd::WE_FEEDPOINT_REFRESH, 0, 0);
    EXPECT_EQ(Text("324/11"), c.line) << "level " << c.level << " tier " << c.tier;
  }
  // Life is shown only at tier 0.
  Slot(0, "prop.1=2 prop.3=12 prop.8=1 prop.11=5 prop.12=9");
  Slot(1, "prop.1=2 prop.3=12 prop.8=0 prop.11=5 prop.12=9");
  Click("320/2");
  // Level 12 is level 2 of the second stage in both slots; only the tier differs, and with tier 1
  // the 5/9 is left out.
  EXPECT_EQ(Text("321/3"), "元神(英)1      人阶·幼年2级");
  EXPECT_EQ(Text("321/4"), "元神(英)2      幼年2级(寿元: 5/9)");
}

// The trace is never cleared here, so the list compared below covers every click from the start.
TEST_F(MetaSoulTabTest, FeedingCallsNameTheSlotOrAllAndRefuseEmptyOnes) {
  m_vaskel->ShowWnd(WND_METASOUL_TAB, SHOW_MODE_SHOW);
  Click("320/4");
  Click("323/3");  // slot 1, empty
  Click("323/2");  // all, none worn
  EXPECT_TRUE(Scripts().empty());
  EXPECT_TRUE(HasRecord("sysmsg", "没有装备元神，无法转化!"));

  // Cell 8 is the only one filled. Its button sends 9, the cell counted from one, while the button
  // for all sends 13.
  Slot(8, "prop.1=1 prop.3=5");
  Click("323/11");
  Click("323/2");
  Click("320/2");
  Click("321/11");
  Click("320/3");
  Click("322/2");
  EXPECT_EQ(Scripts(), (std::vector<std::string>{"BVQ_FeedActor_FeedPoint?1=9&2=1", "BVQ_FeedActor_FeedPoint?1=13&2=1",
                                                 "KHS_FeedActor_FeedLife?1=9", "KHS_FeedActor_FeedSap?1=13"}));
  Set("player.dead", "1");
  Click("320/5");
  Click("324/11");
  // Still the four calls from before, so the click on the filled slot added none.
  EXPECT_EQ(Scripts().size(), 4u) << "a dead player feeds nothing";
}

// The settings arrive packed in one decimal number, with setting 1 in the units: 2241 gives rows
// 1, 4, 2 and 2.
TEST_F(MetaSoulTabTest, AutoFeedReadsOneDigitASettingAndSendsTheRowsBack) {
  auto* page = dynamic_cast<CMetaSoulAutoFeedWnd*>(Page(WND_METASOUL_AUTO_FEED));
  ASSERT_NE(page, nullptr);
  m_vaskel->ShowWnd(WND_METASOUL_TAB, SHOW_MODE_SHOW);
  Set("player.id", "77");
  Click("320/6");
  EXPECT_TRUE(HasRecord("script", "BVQ_FeedActor_GetAutoSetting?1=77"));
  auto rows = [page] {
    std::vector<int> r;
    // Lists are numbered from 1, like the settings in the call.
    for (int s = 1; s <= 4; ++s) r.push_back(page->GetList(s)->GetCurSel());
    return r;
  };
  struct Case {
    int packed;
    std::vector<int> rows;
  } cases[] = {
      {0, {0, 0, 0, 0}},
      {2241, {1, 4, 2, 2}},
      // Setting 4 has three rows: its digit 3 leaves it as it was.
      {3000, {0, 0, 0, 2}},
      {-5, {0, 0, 0, 2}},
  };
  // The cases run on one page and build on each other: the row 2 of setting 4 comes from 2241 and
  // outlasts both later cases. The negative number is refused whole, since reading its digits
  // would have set that row to 0.
  for (const Case& c : cases) {
    m_vaskel->SendEvent(WND_METASOUL_AUTO_FEED, CMetaSoulAutoFeedWnd::WE_AUTOFEED_SETTINGS, c.packed, 0);
    EXPECT_EQ(rows(), c.rows) << c.packed;
  }
  // From the units up, 1032 reads 2, 3, 0, 1, which is the order the call below sends back.
  m_vaskel->SendEvent(WND_METASOUL_AUTO_FEED, CMetaSoulAutoFeedWnd::WE_AUTOFEED_SETTINGS, 1032, 0);
  Click("317/17");
  EXPECT_TRUE(HasRecord("script", "BVQ_FeedActor_Auto?1=2&2=3&3=0&4=1"));
  EXPECT_FALSE(wnd->IsVisible());
  EXPECT_FALSE(page->IsVisible());
}

TEST_F(MetaSoulTabTest, AnOpenListClosesOnAClickOutsideItAndOnAChoice) {
  m_vaskel->ShowWnd(WND_METASOUL_TAB, SHOW_MODE_SHOW);
  Click("320/6");
  auto* page = dynamic_cast<CMetaSoulAutoFeedWnd*>(Page(WND_METASOUL_AUTO_FEED));
  XListBox* list = page->GetList(3);
  Click("317/9");
  EXPECT_TRUE(list->IsVisible());
  RECT r = RectOf(page);
  // A point inside the page but outside the list, so the page has to notice the click.
  ClickAt(r.left + 400, r.top + 10);
  EXPECT_FALSE(list->IsVisible());
  Click("317/9");
  list->SetCurSel(2);
  // The signal is emitted by hand with the chosen row, in place of a user's click in the list.
  list->m_sigSelChanged.emit(2);
  EXPECT_FALSE(list->IsVisible());
  EXPECT_EQ(Text("317/8"), "法术积分");
}
