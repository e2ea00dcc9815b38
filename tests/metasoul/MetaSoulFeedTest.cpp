// Feeding a metasoul (298) and the feed-setting page (301): the food grids, what the
// work skills hear, the flagged effects and the setting shown against its caps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ItemViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"
#include "metasoul/MetaSoulFeedWnd.h"
#include "tests/controls/ControlsFixture.h"

namespace {

RECT RectOf(XWindow* w) {
  RECT r{};
  w->GetWindowRect(&r);
  return r;
}

class MetaSoulFeedTest : public ControlsTest {
 protected:
  // Item type 9001 and object 0x9001 start without a metasoul part; a test that needs one sets
  // object.part itself. Both work skills start with 19 cells, and the effects test sets 3 for
  // skill 37 before it creates its window.
  void SetUp() override {
    ControlsTest::SetUp();
    Set("item", "9001 soul 1 1");
    Set("object", "0x9001 4 type=9001 equip=1");
    Set("workskill", "37 cells=19");
    Set("workskill", "39 cells=19");
  }
  // Creates the window by its id through the module, unlike Make, which takes a layout text. The
  // check cannot be an ASSERT, because that needs a function returning void, so each caller
  // asserts the pointer again before using it.
  template <class W>
  W* Window(int id) {
    auto* wnd = dynamic_cast<W*>(m_vaskel->CreateWnd(id));
    EXPECT_NE(wnd, nullptr);
    return wnd;
  }
  std::string Text(const std::string& path) {
    char text[256] = {};
    At(path)->GetWindowTextA(text, sizeof text);
    return text;
  }
  // The requests and parameters the work skill heard, without the addresses they carry.
  std::vector<std::string> Heard(int skill) {
    std::vector<std::string> heard;
    // The space after the number keeps skill 3 from matching the records of skill 37.
    const std::string prefix = std::to_string(skill) + " ";
    for (const std::string& r : Records("workskill")) {
      if (r.rfind(prefix, 0) != 0) continue;
      const std::string what = r.substr(prefix.size());
      // The address after control 13 can differ from run to run, so that record is cut to a fixed
      // text. The others stay whole, and a request without data keeps its trailing space.
      heard.push_back(what.rfind("control 13 ", 0) == 0 ? "control 13" : what);
    }
    return heard;
  }
};

// The rowCount text goes into the Life block as it is, so it must be empty or a whole line with
// its line break. The first Life cell belongs at 20 + 3 = 23 across and 30 + 4 = 34 down.
std::string GridLayout(const std::string& rowCount) {
  std::string text = "XGeneralMainWnd 298 \"Feed\" {\n  rect = 0, 0, 420, 330\n  visible = 0\n";
  const char* children[] = {"XButton", "XButton", "XChat", "XChat", "XLabel", "XLabel", "XLabel", "XLabel"};
  // The index serves as id and as caption number. Two tests cut child 7 out by searching for this
  // text, so the indent and the closing line must keep their form.
  for (int i = 0; i < 8; ++i) text += StrFormat("  %s %d \"c%d\" {\n    rect = 0, 0, 10, 10\n  }\n", children[i], i, i);
  text += "  ItemViewBoxLife 8 \"Life\" {\n    rect = 20, 30, 36, 36\n    number = 7\n    baseX = 3\n    baseY = 4\n" +
          rowCount + "  }\n";
  text += "  ItemViewBoxSap 9 \"Sap\" {\n    rect = 20, 200, 36, 36\n    number = 0\n  }\n";
  return text + "}\n";
}

}  // namespace

// With five cells to a row, cells 0 to 4 fill the first row and cells 5 and 6 begin the second;
// all three layouts must give the same places.
TEST_F(MetaSoulFeedTest, GridsLayTheirCellsInRowsWithTheEffectsOverThem) {
  // rowCount 5 given, absent (5 too) and 0 (taken as 5 rather than dividing by it).
  for (const std::string& rows : {std::string("    rowCount = 5\n"), std::string(), std::string("    rowCount = 0\n")}) {
    auto* wnd = Make<CMetaSoulFeedWnd>(GridLayout(rows), 298);
    ASSERT_EQ(m_lastCreate, 1) << rows;
    ASSERT_EQ(wnd->GetCells()->GetCellsAdded(), 7) << "the empty sap grid adds no cell";
    ASSERT_EQ(wnd->GetEffects().size(), 7u);
    const RECT w = RectOf(wnd);
    auto at = [&](XWindow* c) {
      RECT r = RectOf(c);
      // Places are taken from the window's corner, so the result does not depend on where the
      // window itself stands.
      return std::vector<long>{r.left - w.left, r.top - w.top};
    };
    // The cell's 36 pixels and a gap of 5 make 41 from one cell to the next, across and down.
    const int step = 36 + 5;
    EXPECT_EQ(at(wnd->GetCells()->GetCell(0)), (std::vector<long>{23, 34}));
    EXPECT_EQ(at(wnd->GetCells()->GetCell(4)), (std::vector<long>{23 + 4 * step, 34}));
    EXPECT_EQ(at(wnd->GetCells()->GetCell(5)), (std::vector<long>{23, 34 + step}));
    EXPECT_EQ(at(wnd->GetCells()->GetCell(6)), (std::vector<long>{23 + step, 34 + step}));
    // The effect lies 37 left of its cell and 38 above it: cell 6 is at 64, 75, so its effect is
    // at 27, 37.
    EXPECT_EQ(at(wnd->GetEffects()[6]), (std::vector<long>{23 + step - 37, 34 + step - 38}));
    EXPECT_FALSE(wnd->GetEffects()[0]->IsVisible());
    wnd->Release();
  }
}

TEST_F(MetaSoulFeedTest, ALayoutWithoutItsRequiredChildrenIsNotMade) {
  // Without label 7 the grid takes its place in the layout: no child has the id 7.
  std::string layout = GridLayout("");
  const size_t at = layout.find("  XLabel 7");
  // Cuts the child from its head through its closing line; the 4 is the length of that line: two
  // spaces, the brace and the line break.
  layout.erase(at, layout.find("  }\n", at) + 4 - at);
  auto* wnd = Make<CMetaSoulFeedWnd>(layout, 298);
  EXPECT_EQ(m_lastCreate, 0);
  // Make hands the window back even when Create answered 0, so it still has to be released.
  wnd->Release();
}

// Each window takes its own id off the show-event list when it goes, also one whose layout
// failed before it asked for it.
TEST_F(MetaSoulFeedTest, EachFeedWindowWithdrawsItsOwnShowEventWhenItGoes) {
  std::string unmade = GridLayout("");
  const size_t at = unmade.find("  XLabel 7");
  unmade.erase(at, unmade.find("  }\n", at) + 4 - at);
  // A null layout stands for the complete text, and made is the answer expected from Create.
  struct {
    bool setting;
    int wndId;
    const std::string* layout;
    int made;
  } cases[] = {{false, 298, &unmade, 0}, {true, 301, &unmade, 0}, {false, 298, nullptr, 1}, {true, 301, nullptr, 1}};
  const std::string made = GridLayout("");
  for (const auto& c : cases) {
    const std::string& layout = c.layout ? *c.layout : made;
    // The cast gives both arms the common type XWindow*. The layout text names 298 in its head for
    // both classes, so "off 301" can only come from the id passed to Make.
    XWindow* wnd = c.setting ? static_cast<XWindow*>(Make<CMetaSoulFeedSettingWnd>(layout, c.wndId))
                             : Make<CMetaSoulFeedWnd>(layout, c.wndId);
    ASSERT_EQ(m_lastCreate, c.made) << c.wndId;
    // Drops what creation recorded, so that the comparison below sees the release alone.
    ClearTrace();
    wnd->Release();
    EXPECT_EQ(Records("showevent"), std::vector<std::string>{"off " + std::to_string(c.wndId)})
        << c.wndId << " made " << c.made;
  }
}

TEST_F(MetaSoulFeedTest, TheFeedWindowShowsTheMetasoulAndFeedsThroughWorkSkill37) {
  auto* wnd = Window<CMetaSoulFeedWnd>(WND_METASOUL_FEED);
  ASSERT_NE(wnd, nullptr);
  RECT r = RectOf(wnd);
  EXPECT_EQ(r.left, 300);
  EXPECT_EQ(r.top, 80);
  // Not connected before the first show: the button does nothing yet.
  Click("298/1");
  EXPECT_TRUE(Heard(37).empty());

  // An item without a metasoul leaves the numbers but the work skill still hears of it.
  u64 id = 0x9001;
  // The event carries the address of id in an int, which holds a whole pointer only where pointers
  // have 32 bits. The texts are read right after the call, so the event has to be handled before
  // it returns.
  m_vaskel->SendEvent(WND_METASOUL_FEED, CMetaSoulFeedWnd::WE_FEED_ITEM, int(intptr_t(&id)), 0);
  EXPECT_EQ(Text("298/6"), "0");
  // Label 6 shows prop.11 and label 7 shows prop.9, whose ten digits lose the last one.
  Set("object.part", "0x9001 metasoul prop.1=1 prop.11=321 prop.9=1234567890");
  m_vaskel->SendEvent(WND_METASOUL_FEED, CMetaSoulFeedWnd::WE_FEED_ITEM, int(intptr_t(&id)), 0);
  EXPECT_EQ(Text("298/6"), "321");
  EXPECT_EQ(Text("298/7"), "123456789") << "at most nine characters";

  m_vaskel->ShowWnd(WND_METASOUL_FEED, SHOW_MODE_SHOW);
  EXPECT_FALSE(At("298/0")->IsVisible()) << "the close button is hidden while shown";
  Click("298/1");
  // One control 13 for each of the two item events and one request for this click; the click
  // before the first show has left nothing.
  EXPECT_EQ(Heard(37), (std::vector<std::string>{"control 13", "control 13", "request "}));
  EXPECT_NE(wnd->GetCells()->GetContainer(), nullptr) << "the cells show the work skill's container";
  m_vaskel->ShowWnd(WND_METASOUL_FEED, SHOW_MODE_HIDE);
  EXPECT_EQ(wnd->GetCells()->GetContainer(), nullptr);
}

TEST_F(MetaSoulFeedTest, FlaggedCellsPlayTheirEffectOnceAndNoFlagIsReadPastTheContainer) {
  Set("workskill", "37 cells=3");
  auto* wnd = Window<CMetaSoulFeedWnd>(WND_METASOUL_FEED);
  ASSERT_NE(wnd, nullptr);
  std::vector<int> flags(CMetaSoulFeedWnd::kCellCount, 0);
  flags[1] = -1;
  flags[2] = 7;
  flags[5] = -1;  // past the container's three cells
  // The window writes back into this array, so the sender's flags must be writable. Only -1 counts
  // as a flag: the 7 in cell 2 starts nothing and stays.
  m_vaskel->SendEvent(WND_METASOUL_FEED, CMetaSoulFeedWnd::WE_FEED_EFFECTS, int(intptr_t(flags.data())), 0);
  const auto& effects = wnd->GetEffects();
  EXPECT_TRUE(effects[1]->IsVisible());
  EXPECT_TRUE(effects[1]->IsPlaying());
  EXPECT_FALSE(effects[2]->IsVisible());
  EXPECT_FALSE(effects[5]->IsVisible());
  EXPECT_EQ(flags[1], 0) << "the sender's flag is reset";
  EXPECT_EQ(flags[2], 7);
  EXPECT_EQ(flags[5], -1) << "not read";
  // Any effect stopping stops and hides them all.
  effects[1]->Stop();
  EXPECT_FALSE(effects[1]->IsVisible());
}

TEST_F(MetaSoulFeedTest, TheSettingPageAsksOnItsTabShowsValuesAgainstCapsAndSaves) {
  auto* wnd = Window<CMetaSoulFeedSettingWnd>(WND_METASOUL_FEED_SETTING);
  ASSERT_NE(wnd, nullptr);
  Set("player.id", "77");
  m_vaskel->ShowWnd(WND_METASOUL_FEED_SETTING, SHOW_MODE_SHOW);
  // Called by hand, as the page stands here without the frame that would select its tab.
  wnd->OnTabShow();
  EXPECT_TRUE(HasRecord("script", "BVQ_FeedActor_GetFeedSetting?1=77"));

  // A value above its cap is shown as it is: the cap is only a text.
  m_vaskel->SendEvent(WND_METASOUL_FEED_SETTING, CMetaSoulFeedSettingWnd::WE_SETTING_A, 60000, 12);
  EXPECT_EQ(Text("301/6"), "60000/50000");
  EXPECT_EQ(Text("301/7"), "12/500000");
  m_vaskel->SendEvent(WND_METASOUL_FEED_SETTING, CMetaSoulFeedSettingWnd::WE_SETTING_EXTRA, 5, 6);
  EXPECT_EQ(Text("301/14"), "5/500000");
  EXPECT_EQ(Text("301/15"), "6/500000");

  Click("301/1");
  // The request holds the two values of the first event as little-endian 32-bit numbers: 60000 is
  // 0xEA60, so 60ea0000, and 12 is 0c000000. The extra pair 5 and 6 is not in it.
  EXPECT_EQ(Heard(39), (std::vector<std::string>{"request 60ea00000c000000"}));
  Set("player.dead", "1");
  Click("301/1");
  // The trace was not cleared, so the one record is still that of the first click.
  EXPECT_EQ(Heard(39).size(), 1u) << "a dead player saves nothing";
}

TEST_F(MetaSoulFeedTest, TheMetasoulWindowsFeedButtonOpensTheFeedWindowForItsItem) {
  Set("workskill", "36 cells=4");
  Set("bag", "0 9001 1 0x9001");
  Set("object.part", "0x9001 metasoul prop.1=1 prop.11=40 prop.9=50");
  u64 id = 0x9001;
  m_vaskel->CreateWnd(WND_METASOUL);
  m_vaskel->SendEvent(WND_METASOUL, 2, int(intptr_t(&id)), 0);
  Click("297/8");
  // The test never creates the feed window itself, so finding it shows that the click did. The
  // assertion is fatal because the next line uses the pointer.
  ASSERT_NE(FindExistingWnd(WND_METASOUL_FEED), nullptr);
  EXPECT_TRUE(FindExistingWnd(WND_METASOUL_FEED)->IsVisible());
  EXPECT_EQ(Text("298/6"), "40");
  EXPECT_EQ(Text("298/7"), "50");
  // The item has to reach work skill 37 before anything else does.
  EXPECT_EQ(Heard(37).front(), "control 13");
}
