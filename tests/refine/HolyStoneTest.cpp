// The holy-stone windows over their work skills' containers: the gem window's rate,
// result, refusal, warning and request by grade, and the inlay window's request.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ItemTipViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "tests/support/ModuleFixture.h"

namespace {

using Texts = std::vector<std::string>;

// 9001 composes into 9101. 9002 is a different stone of the same kind of use, needed for mixed
// sets.
constexpr int kStone = 9001, kOtherStone = 9002, kNextStone = 9101;

// Five cells take the stones and the sixth shows the result. Every item has its own icon and
// description, so a wrong result can be told by its picture or its tip.
class GemComposeTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("workskill", "59 cells=6");
    Set("item", "9001 一等圣石 3 1 icon=77 desc=一等");
    Set("item", "9002 一等蓝石 3 1 icon=78 desc=蓝石");
    Set("item", "9101 二等圣石 3 1 icon=79 desc=二等");
    Set("item", "58578 混合圣石 3 1 icon=80 desc=混合");
    for (const char* icon : {"77", "78", "79", "80"}) Set("icon", icon);
    // The result type is stored low byte first: 8d230000 is 0x238d = 9101. Only 9001 gets such a
    // record; 9002 is left without one on purpose.
    Set("record", "GetStoneComposeDef 9001 8d230000");  // 9101
    m_vaskel->CreateWnd(WND_GEM_COMPOSE);
    m_vaskel->ShowWnd(WND_GEM_COMPOSE, 5);
    m_vaskel->SendEvent(WND_GEM_COMPOSE, 99, 1, 3);  // the host opens it for grade 3
  }
  // Cells 0 .. n-1 hold the types given.
  void PutStones(const std::vector<int>& types) {
    // All five cells are written each time, those past the list as empty, so stones from an
    // earlier call cannot be counted. The single event at the end names all five, and the window
    // counts once, with the cells complete.
    std::vector<int> cells;
    for (int i = 0; i < 5; ++i) {
      if (i < int(types.size()))
        Set("workskill.cell", "59 " + std::to_string(i) + " " + std::to_string(types[size_t(i)]) + " 1");
      else
        Set("workskill.cell", "59 " + std::to_string(i) + " 0 0");
      cells.push_back(i);
    }
    m_vaskel->SendEvent(WND_GEM_COMPOSE, 0, int(reinterpret_cast<intptr_t>(cells.data())), int(cells.size()));
  }
  std::string Rate() { return At("1000010/6")->GetShownText(); }
  // Takes the sixth view-box button in child order. Any number other than six gives null, so a
  // changed layout is noticed instead of another cell being tested.
  CViewBoxButtonBase* ResultCell() {
    XWindow* wnd = At("1000010");
    std::vector<CViewBoxButtonBase*> cells;
    for (int i = 0; i < wnd->GetChildCount(); ++i)
      if (auto* cell = dynamic_cast<CViewBoxButtonBase*>(wnd->GetChild(i))) cells.push_back(cell);
    return cells.size() == 6 ? cells[5] : nullptr;
  }
  // The tooltip after the pointer moved onto the result cell; empty when none shows.
  std::string HoverResult() {
    CViewBoxButtonBase* cell = ResultCell();
    if (!cell) return "(no cell)";
    RECT r;
    cell->GetWindowRect(&r);
    XToolTip* tip = static_cast<XDesktop*>(Desktop())->GetSysToolTip();
    // A tip left from an earlier hover would pass for the new one, so it is hidden before the
    // pointer moves to the middle of the cell.
    tip->Hide();
    m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    return tip->IsVisible() ? std::string(tip->GetText()) : std::string();
  }
  std::string TipOf(int type) {
    // The trailing line breaks are cut to match what the tooltip holds. For a text of nothing
    // else, find_last_not_of gives npos, and npos + 1 is 0, which leaves an empty string.
    std::string tip = CItemTipViewBoxMgr::GetItemTipText(u32(type));
    tip.resize(tip.find_last_not_of("\r\n") + 1);
    return tip;
  }
  // Keeps the compose requests and drops the "59 arg" records that the grade leaves in the same
  // list.
  std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const std::string& r : Records("workskill"))
      if (r.rfind("59 request", 0) == 0) out.push_back(r);
    return out;
  }
};

TEST_F(GemComposeTest, TheGradeNamesTheTitleAndReachesTheWorkSkill) {
  EXPECT_EQ(At("1000010")->GetShownText(), "三等圣石合成");
  EXPECT_EQ(Records("workskill"), Texts{"59 arg 3"}) << "the manager's own show event, p2 0, is ignored";
  EXPECT_EQ(Rate(), "成功率:0%");
  PutStones({kStone, kStone, kStone, kStone, kStone});
  Click("1000010/7");
  // Eight bytes, low byte first: the index -1, then the grade 3.
  EXPECT_EQ(Requests(), Texts{"59 request ffffffff03000000"});

  m_host->m_trace.Clear();
  // 11 and 0 lie just outside the accepted grades. The window keeps its title, and the work skill
  // hears nothing until the hide sends it grade 0.
  m_vaskel->SendEvent(WND_GEM_COMPOSE, 99, 1, 11);
  m_vaskel->SendEvent(WND_GEM_COMPOSE, 99, 1, 0);
  EXPECT_EQ(At("1000010")->GetShownText(), "三等圣石合成") << "a grade outside 1-10 opens nothing";
  EXPECT_TRUE(Records("workskill").empty());
  m_vaskel->ShowWnd(WND_GEM_COMPOSE, 0);
  EXPECT_EQ(Records("workskill"), Texts{"59 arg 0"});
}

// Three, four and five stones give 50, 75 and 100%; two give 0% and no result. Equal stones become
// the type in their compose record, or stay their own type when there is none. One stone of
// another type turns the result into 58578.
TEST_F(GemComposeTest, TheStonesGiveTheRateAndTheResult) {
  struct Case {
    std::vector<int> stones;
    const char* rate;
    int result;  // 0: no result shown
  } cases[] = {
      {{kStone, kStone}, "成功率:0%", 0},
      {{kStone, kStone, kStone}, "成功率:50%", kNextStone},
      {{kStone, kStone, kStone, kStone}, "成功率:75%", kNextStone},
      {{kStone, kStone, kStone, kStone, kStone}, "成功率:100%", kNextStone},
      {{kStone, kOtherStone, kStone}, "成功率:50%", 58578},
      {{kOtherStone, kOtherStone, kOtherStone}, "成功率:50%", kOtherStone},  // no compose record
  };
  for (const Case& c : cases) {
    PutStones(c.stones);
    const std::string label = std::to_string(c.stones.size()) + " stones, first " + std::to_string(c.stones[0]);
    EXPECT_EQ(Rate(), c.rate) << label;
    if (c.result) {
      EXPECT_NE(ResultCell()->GetBitmapUp(), nullptr) << label;
      EXPECT_EQ(HoverResult(), TipOf(c.result)) << label;
    } else {
      EXPECT_EQ(ResultCell()->GetBitmapUp(), nullptr) << label;
      EXPECT_EQ(HoverResult(), "") << label;
    }
  }
  // If both tips read the same, the comparisons above could not tell the composed stone from the
  // one put in.
  ASSERT_NE(TipOf(kNextStone), TipOf(kStone));
}

// The result's picture comes from a resource of its own made at every count, the one
// made before given back; an icon without a picture shows none.
TEST_F(GemComposeTest, EachCountMakesTheResultsIconAnewAndAnIconWithoutAPictureShowsNone) {
  // A reference, so the numbers read later include what the window has done since.
  const auto& counts = m_host->m_resFactory.m_counts;
  auto count = [](const std::map<std::pair<int, int>, int>& m, int icon) {
    auto it = m.find({17, icon});
    return it == m.end() ? 0 : it->second;
  };
  int cell = 0;
  // Reports a change of cell 0 although the stones stay the same, so the result is counted again
  // for the same icon.
  auto recount = [&] { m_vaskel->SendEvent(WND_GEM_COMPOSE, 0, int(reinterpret_cast<intptr_t>(&cell)), 1); };
  PutStones({kStone, kStone, kStone});
  const int asked = count(counts.asked, 79);
  recount();
  recount();
  EXPECT_EQ(count(counts.asked, 79) - asked, 2);
  // Made minus released is what the window still holds. A count that kept the earlier resource
  // would raise this by one each time.
  EXPECT_EQ(count(counts.made, 79) - count(counts.released, 79), 1) << "one held at a time";
  Set("item", "9003 三等石 3 1 icon=81");  // the factory has no picture for icon 81
  PutStones({9003, 9003, 9003});
  // The picture of icon 79 was on the cell just before, so it must be taken off, not merely left
  // unreplaced.
  EXPECT_EQ(ResultCell()->GetBitmapUp(), nullptr);
}

// Two stones are refused with a message and never reach the warning. Four pass that check but must
// be confirmed: cancelling sends nothing, and the next click asks again before OK sends the
// request.
TEST_F(GemComposeTest, FewStonesAreRefusedAndBelowFiveTheWarningMustBeAccepted) {
  PutStones({kStone, kStone});
  Click("1000010/7");
  EXPECT_EQ(Records("sysmsg"), Texts{"至少需要3颗宝石才能合成"});
  EXPECT_EQ(Records("sysmsgsize"), Texts{"256"});
  EXPECT_TRUE(Requests().empty());

  m_vaskel->CreateWnd(WND_SIMPLE_TEXT);  // the warning window is the host's to make
  PutStones({kStone, kStone, kStone, kStone});
  Click("1000010/7");
  ASSERT_TRUE(m_vaskel->IsWndVisible(WND_SIMPLE_TEXT));
  EXPECT_EQ(At("1000011/0")->GetShownText(), "不足5颗将有几率合成失败导致宝石全部消失");
  EXPECT_TRUE(Requests().empty());
  Click("1000011/1");  // cancel
  EXPECT_TRUE(Requests().empty());

  Click("1000010/7");
  Click("1000011/2");  // OK: event 101 back to the gem window
  EXPECT_EQ(Requests(), Texts{"59 request ffffffff03000000"});
}

// A new record has index -1 and value 0. The windows send these bytes as they lie in memory, so
// the order and size of the fields are part of the request's format.
TEST(WorkSkillOpParamTest, IsEightBytesOfIndexThenValue) {
  CWorkSkillOpParam param;
  unsigned char bytes[8];
  memcpy(bytes, &param, sizeof bytes);
  const unsigned char expected[8] = {0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0};
  EXPECT_EQ(memcmp(bytes, expected, sizeof bytes), 0);
}

// Adds nothing to the base; it gives the test its own suite name, free of the gem window's setup.
class HolyStoneInlayTest : public ModuleTest {};

TEST_F(HolyStoneInlayTest, InlaySendsTheEmptyRecordAndStaysOpen) {
  ASSERT_EQ(Start(), 1);
  Set("workskill", "57 cells=2");
  m_vaskel->CreateWnd(WND_HOLY_STONE_INLAY);
  m_vaskel->ShowWnd(WND_HOLY_STONE_INLAY, 5);
  EXPECT_EQ(At("1000008")->GetShownText(), "圣石镶嵌");
  Click("1000008/6");
  Click("1000008/6");
  // Both clicks send the record in its initial state, -1 and 0, and the window stays open until
  // button 4 closes it.
  EXPECT_EQ(Records("workskill"), (Texts{"57 request ffffffff00000000", "57 request ffffffff00000000"}));
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_HOLY_STONE_INLAY));
  Click("1000008/4");
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_HOLY_STONE_INLAY));
}

}  // namespace
