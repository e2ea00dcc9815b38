// The metasoul window (297) as the host sees it: its labels and points bar for the
// metasoul shown, the buttons for bag and worn items and what they send to work skill 36.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/Vaskel.h"
#include "metasoul/MetasoulControls.h"
#include "metasoul/MetasoulData.h"
#include "metasoul/MetasoulWnd.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Both objects are of item type 9001 and can be worn; only a call to Soul tells them apart. The
// ids appear again as hex text in SetUp's object and bag lines, so the two places have to change
// together.
constexpr u64 kSword = 0x9001, kPlain = 0x9002;

class MetasoulWndTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("workskill", "36 cells=4");
    Set("item", "9001 sword 1 1");
    Set("object", "0x9001 4 type=9001 equip=1");
    Set("object", "0x9002 4 type=9001 equip=1");
    Set("bag", "0 9001 1 0x9001");
    Set("bag", "1 9001 1 0x9002");
    wnd = dynamic_cast<CMetasoulWnd*>(m_vaskel->CreateWnd(WND_METASOUL));
    ASSERT_NE(wnd, nullptr);
  }
  // Builds one line for the host, so Soul(kSword, "prop.1=1") sets object.part to "0x9001 metasoul
  // prop.1=1". Call it before Send, since the tests expect the show event to pick the values up.
  void Soul(u64 id, const std::string& props) {
    char hex[32];
    snprintf(hex, sizeof hex, "0x%llx", static_cast<unsigned long long>(id));
    Set("object.part", std::string(hex) + " metasoul " + props);
  }
  // The id travels as the address of the by-value parameter, which lives only until SendEvent
  // returns, so it means something to a handler during the call alone.
  void Send(int event, u64 id) { m_vaskel->SendEvent(WND_METASOUL, event, int(intptr_t(&id)), 0); }
  // The zeroed buffer makes a label that writes nothing read as an empty string. The path has to
  // name an existing window, as the result of At is used at once.
  std::string Text(const std::string& path) {
    char text[256] = {};
    At(path)->GetWindowTextA(text, sizeof text);
    return text;
  }
  bool Visible(const std::string& path) { return At(path)->IsVisible() != 0; }

  CMetasoulWnd* wnd = nullptr;
};

}  // namespace

TEST(MetasoulTables, LookupsOutsideTheirTablesAreEmpty) {
  EXPECT_STREQ(MetasoulQualityName(4), "完美");
  EXPECT_STREQ(MetasoulQualityName(5), "");
  EXPECT_STREQ(MetasoulQualityName(-1), "");
  EXPECT_STREQ(MetasoulPersonalityName(7), "无谋");
  EXPECT_STREQ(MetasoulPersonalityName(8), "");
  EXPECT_STREQ(MetasoulKindName(3), "");
  EXPECT_STREQ(MetasoulTierPrefix(4), "");
  // Probes the first index past the end. A stage is returned as a pointer, so here "none" is null,
  // while the name lookups give an empty string that can be shown as it is.
  EXPECT_EQ(MetasoulStage(6), nullptr);
  EXPECT_EQ(MetasoulStage(4)->pointsCap, 1600);
  // Martial forms come first; an index outside 0-9 has no icon.
  EXPECT_EQ(MetasoulIconItem(MetasoulIconIndex(1, 0)), 51338);
  EXPECT_EQ(MetasoulIconItem(MetasoulIconIndex(2, 4)), 51337);
  // Kind 3 and form 5 each lie just past the accepted range, and either one alone is enough to
  // give -1.
  EXPECT_EQ(MetasoulIconIndex(3, 0), -1);
  EXPECT_EQ(MetasoulIconIndex(1, 5), -1);
  EXPECT_EQ(MetasoulIconItem(10), 0);
}

TEST_F(MetasoulWndTest, ABagItemWithAMetasoulShowsItsLabelsAndOffersDetach) {
  Soul(kSword, "prop.1=1 prop.5=3 prop.6=2 prop.7=6 prop.19=70 prop.20=30");
  Send(CMetasoulWnd::WE_METASOUL_SHOW_BAG, kSword);
  EXPECT_TRUE(wnd->IsVisible());
  EXPECT_EQ(Text("297/10"), "精明");
  EXPECT_EQ(Text("297/11"), "杰出");
  EXPECT_EQ(Text("297/12"), "武");
  EXPECT_EQ(Text("297/13"), "6");
  // The numbering is crossed: label 23 shows prop.20 and label 24 shows prop.19. The unequal
  // values 30 and 70 make a swap visible.
  EXPECT_EQ(Text("297/23"), "30");
  EXPECT_EQ(Text("297/24"), "70");
  EXPECT_FALSE(Visible("297/7"));
  EXPECT_TRUE(Visible("297/25"));
  EXPECT_TRUE(At("297/8")->IsEnabled());
  // The work skill is told the item and the detach it may do: {id, 2, 0}, 16 bytes.
  auto records = Records("workskill");
  // Has to be an ASSERT, because back() on an empty vector is undefined.
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().rfind("36 control 1 ", 0), 0u) << records.back();
  EXPECT_EQ(records.back().substr(records.back().size() - 3), " 16");
}

TEST_F(MetasoulWndTest, OutOfTableQualityAndPersonalityLeaveTheirLabelsEmpty) {
  // Each of the values 3, 8 and 5 is the first one outside its table, so all three labels are
  // written from the empty strings that the lookups return.
  Soul(kSword, "prop.1=3 prop.5=8 prop.6=5 prop.19=1 prop.20=1");
  Send(CMetasoulWnd::WE_METASOUL_SHOW_BAG, kSword);
  EXPECT_EQ(Text("297/10"), "");
  EXPECT_EQ(Text("297/11"), "");
  EXPECT_EQ(Text("297/12"), "");
}

TEST_F(MetasoulWndTest, ABagItemWithoutAMetasoulOffersAttach) {
  Send(CMetasoulWnd::WE_METASOUL_SHOW_BAG, kPlain);
  EXPECT_TRUE(Visible("297/7"));
  EXPECT_FALSE(Visible("297/25"));
  EXPECT_FALSE(At("297/8")->IsEnabled());
  EXPECT_EQ(Text("297/23"), "0");
  EXPECT_EQ(Text("297/24"), "0");
  CMetasoulPointsBar* bar = wnd->GetPointsBar();
  // The bar does not follow the two zero labels here: without a metasoul it stands half full, at
  // 50 of 100.
  EXPECT_EQ(bar->GetMax(), 100);
  EXPECT_EQ(bar->GetPos(), 50);
  // Attach acts on what the work skill was told: no record of its own.
  Click("297/7");
  EXPECT_TRUE(HasRecord("workskill", "36 request "));
}

TEST_F(MetasoulWndTest, EmptyPointsKeepTheBarsRangeAndTheMarkerFollowsTheFill) {
  Soul(kSword, "prop.1=1 prop.19=150 prop.20=50");
  Send(CMetasoulWnd::WE_METASOUL_SHOW_BAG, kSword);
  CMetasoulPointsBar* bar = wnd->GetPointsBar();
  // The range is the sum of the two properties, 150 + 50 = 200, and the position is prop.20 alone.
  EXPECT_EQ(bar->GetMax(), 200);
  EXPECT_EQ(bar->GetPos(), 50);
  RECT r;
  bar->GetWindowRect(&r);
  // Multiplying before dividing matters in integers, since 50 / 200 alone is 0. A bar 100 wide
  // gives an offset of 25, which puts the marker's left edge 5 to the right of the bar's.
  const int offset = (r.right - r.left) * 50 / 200;
  const RECT& m = bar->GetMarkerRect();
  EXPECT_EQ(m.left, r.left + offset - 20);
  EXPECT_EQ(m.right, m.left + 6);
  EXPECT_EQ(m.top, r.top - 16);
  EXPECT_EQ(m.bottom, m.top + 13);

  // 0 and 0 is no range: the bar keeps 0-200 and the position is 0.
  Soul(kPlain, "prop.1=2 prop.19=0 prop.20=0");
  Send(CMetasoulWnd::WE_METASOUL_SHOW_BAG, kPlain);
  EXPECT_EQ(bar->GetMax(), 200);
  EXPECT_EQ(bar->GetPos(), 0);
  // The fill offset is 0 now, leaving just the fixed 20 to the left. The rectangle read earlier
  // still serves because the bar has not moved.
  EXPECT_EQ(bar->GetMarkerRect().left, r.left - 20);
}

TEST_F(MetasoulWndTest, AWornItemWithoutAMetasoulHidesTheWindow) {
  // Shown first, so that the hidden state checked below must come from the event and not from a
  // window that was never up.
  m_vaskel->ShowWnd(WND_METASOUL, SHOW_MODE_SHOW);
  Send(CMetasoulWnd::WE_METASOUL_SHOW_WORN, kPlain);
  EXPECT_EQ(wnd->GetViewMode(), 1);
  EXPECT_FALSE(wnd->IsVisible());
}

TEST_F(MetasoulWndTest, DetachAsksOnceAtATimeAndSendsTheRequestOnYes) {
  ASSERT_NE(At("10"), nullptr);  // the message box of a running game
  Soul(kSword, "prop.1=1");
  Send(CMetasoulWnd::WE_METASOUL_SHOW_BAG, kSword);
  Click("297/25");
  Click("297/25");
  // Each ask first closes an open confirmation by its tag.
  int closes = 0;
  for (const std::string& r : Records("event")) closes += r == "10:13 65546 0";
  // Two closes for two clicks: the first click sends its close as well, although no question is
  // open yet.
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(Records("msgbox").size(), 2u);
  EXPECT_TRUE(HasRecord("msgbox", "释元后元神将从装备分离至您的包裹内。释元不会影响元神的任何属性，但将损失元神的25%寿元。您确定要释元吗?"));
  Click("10/1");
  int requests = 0;
  for (const std::string& r : Records("workskill")) requests += r.rfind("36 request ", 0) == 0;
  EXPECT_EQ(requests, 1);
  // The 16 bytes are little-endian: 0x9001 in eight bytes starts 01 90, then come 2 and 0 in four
  // bytes each.
  EXPECT_EQ(Records("workskill").back(), "36 request 01900000000000000200000000000000");
}

TEST_F(MetasoulWndTest, ADetachAnsweredNoSendsNothing) {
  ASSERT_NE(At("10"), nullptr);
  Soul(kSword, "prop.1=1");
  Send(CMetasoulWnd::WE_METASOUL_SHOW_BAG, kSword);
  Click("297/25");
  Click("10/2");
  // Looks at every record, since showing the item has already logged a control record of the same
  // kind.
  for (const std::string& r : Records("workskill")) EXPECT_NE(r.rfind("36 request ", 0), 0u) << r;
}

// The window takes 297 off the show-event list when it goes, made or not.
TEST_F(MetasoulWndTest, TheWindowWithdrawsItsShowEventWhenItGoesMadeOrNot) {
  // Drops the records of SetUp, so that the list compared below holds what the destruction alone
  // writes. The fixture's wnd must not be used after DestroyWnd.
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(WND_METASOUL);
  EXPECT_EQ(Records("showevent"), std::vector<std::string>{"off 297"}) << "made";
  auto* unmade = new CMetasoulWnd();
  // With null for both middle arguments Create returns 0, and the object stays with the test,
  // which has to release it. The trace is cleared afterwards so that only Release is measured.
  ASSERT_EQ(unmade->Create(dynamic_cast<CVaskel*>(m_vaskel)->GetWidgets(), nullptr, nullptr, WND_METASOUL), 0);
  m_host->m_trace.Clear();
  unmade->Release();
  EXPECT_EQ(Records("showevent"), std::vector<std::string>{"off 297"}) << "never made";
}
