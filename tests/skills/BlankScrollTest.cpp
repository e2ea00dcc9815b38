// Blank scrolls (280, 285): the recipe table, the refusals before a job, a job made
// scroll by scroll on the virtual clock and its interruption.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "controls/ProcessBarWnd.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XListBox.h"
#include "skills/workskill/BlankScrollTable.h"
#include "skills/workskill/EmptyScrollWnd.h"
#include "skills/workskill/WSSComposeMgr.h"
#include "tests/controls/ControlsFixture.h"

namespace {

constexpr char kStepDone[] = "BVQ_EMPTYSCROLL_CALLBACK_0210?1=30201&2=1&3=0";
// Goes out when the window is shown and again, with the same text, when it is hidden.
constexpr char kShowCall[] = "BVQ_EMPTYSCROLL_CALLBACK_0210?1=0&2=0&3=1";

class BlankScrollTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Set("item", "30112 空白卷轴 3 1 stack=50");
    Set("item", "30201 精炼卷轴 3 1 stack=10");
    Set("object", "10001 1");  // the player, alive
  }
  CEmptyScrollWnd* Open(int quantity) {
    auto* wnd = dynamic_cast<CEmptyScrollWnd*>(m_vaskel->CreateWnd(280));
    EXPECT_NE(wnd, nullptr);
    m_vaskel->ShowWnd(280, 5);
    XListBox* list = wnd->GetRecipeList();
    list->SetCurSel(0);
    // Emitted by hand so that the window's selection handler runs for row 0, the recipe of 30201.
    list->m_sigSelChanged.emit(0);
    At("280/21")->SetWindowTextA(std::to_string(quantity).c_str());
    return wnd;
  }
  // Counts records equal to the whole text; each comparison adds 0 or 1.
  size_t Count(const std::string& kind, const std::string& text) const {
    size_t n = 0;
    for (const std::string& r : Records(kind)) n += r == text;
    return n;
  }
};

TEST_F(BlankScrollTest, TheTableSkipsItsHeaderAndEmptyMaterialColumns) {
  // Making the window loads the table that GetInstance returns.
  m_vaskel->CreateWnd(280);
  CBlankScrollTable* table = CBlankScrollTable::GetInstance();
  std::vector<u32> ids;
  EXPECT_EQ(table->GetAllIds(ids), 2);
  EXPECT_EQ(ids, (std::vector<u32>{30201, 30202})) << "row 0 is the header";
  std::vector<SGoodsEntry> materials;
  ASSERT_EQ(table->GetMaterials(30201, materials), 1) << "an id column of 0 leaves its amount out";
  EXPECT_EQ(materials[0].itemTypeId, 501);
  EXPECT_EQ(materials[0].amount, 2);
  ASSERT_NE(table->Find(30201), nullptr);
  // The second slot stays in the row with amount 0; GetMaterials is what leaves it out.
  EXPECT_EQ(table->Find(30201)->materials[1].amount, 0);
  EXPECT_EQ(table->Find(30201)->makeMs, 5000);
}

TEST_F(BlankScrollTest, ASecondJobSetsTheTimerAgainWithoutKillingItFirst) {
  WSSComposeMgr composer;
  composer.Compose(30201, 1, 5000);
  ClearTrace();
  composer.Compose(30201, 2, 5000);
  // The whole list of timer records is compared, so a kill before the second set would show up as
  // an extra one.
  EXPECT_EQ(Records("timer"), std::vector<std::string>{"set 0 500 WSSComposeMgr::Compose"});
  composer.Stop();
  EXPECT_EQ(Records("timer").back(), "kill 0 500 WSSComposeMgr::Compose");
}

TEST_F(BlankScrollTest, AJobIsRefusedWithoutMasteryOrEnoughBlankScrolls) {
  Set("bag", "0 30112 2");
  struct Case {
    const char* skill;  // the refine skill's setting; null: not learnt
    int quantity;
    const char* message;
  };
  // The work skill set in one row stays for the next, so the row without it has to come first. The
  // bag holds 2 blank scrolls: level 4 fails, level 5 passes, and then 3 exceeds the 2 and 0 is
  // refused for itself.
  const Case cases[] = {
      {nullptr, 1, "对不起，您还没有学习此技能。"},
      {"5 level=4", 1, "对不起，您精炼技能等级还没达到宗师级。"},
      {"5 level=5", 3, "对不起，[空白卷轴]数量不足。"},
      {"5 level=5", 0, "对不起，卷轴的合成数量不能为0。"},
  };
  for (const Case& c : cases) {
    if (c.skill) Set("workskill", c.skill);
    CEmptyScrollWnd* wnd = Open(c.quantity);
    Click("280/2");
    EXPECT_EQ(Records("sysmsg").back(), c.message);
    EXPECT_FALSE(wnd->IsBusy());
    EXPECT_FALSE(HasRecord("timer", "set 0 500 WSSComposeMgr::Compose"));
    m_vaskel->ShowWnd(280, 0);
  }
}

TEST_F(BlankScrollTest, AJobMakesEachScrollInItsTimeAndTellsTheServer) {
  Set("workskill", "5 level=5");
  Set("bag", "0 30112 3");
  CEmptyScrollWnd* wnd = Open(3);
  EXPECT_EQ(Count("script", kShowCall), 1u);
  Click("280/2");
  EXPECT_TRUE(wnd->IsBusy());
  // A click during a job is refused and leaves the job running: three scrolls are still made
  // below.
  Click("280/2");
  EXPECT_EQ(Records("sysmsg").back(), "对不起，您还没有完成这一次合成操作。");

  auto* bar = dynamic_cast<CProcessBarWnd*>(m_vaskel->CreateWnd(285));
  ASSERT_NE(bar, nullptr);
  std::vector<std::string> captions;
  // Three scrolls of 5000 ms take about 15 seconds of virtual time; the limit of 20000 ends the
  // loop with a failed check if a job does not finish.
  for (int ms = 0; ms < 20000 && wnd->IsBusy(); ms += 50) {
    Advance(50);
    std::string text = bar->GetTextChild()->GetText();
    std::string caption = text.substr(0, text.find("  "));
    // A caption is kept only when it differs from the last one, so polling every 50 ms yields one
    // entry for each scroll.
    if (!caption.empty() && (captions.empty() || captions.back() != caption)) captions.push_back(caption);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"制作中... 1/3", "制作中... 2/3", "制作中... 3/3"}));
  EXPECT_EQ(Count("script", kStepDone), 3u);
  EXPECT_EQ(Records("sysmsg").back(), "恭喜您,[精炼卷轴]制作完成。");
  EXPECT_FALSE(wnd->IsBusy());
  EXPECT_FALSE(bar->IsVisible());
}

TEST_F(BlankScrollTest, HidingTheWindowInterruptsARunningScroll) {
  Set("workskill", "5 level=5");
  Set("bag", "0 30112 2");
  CEmptyScrollWnd* wnd = Open(2);
  Click("280/2");
  // Past the 500 ms timer period but far short of the 5000 ms a scroll needs, so the first scroll
  // is under way and unfinished.
  Advance(600);
  ASSERT_TRUE(m_vaskel->IsWndVisible(285));
  m_vaskel->ShowWnd(280, 0);
  EXPECT_EQ(Records("sysmsg").back(), "卷轴合成被打断。");
  EXPECT_FALSE(m_vaskel->IsWndVisible(285));
  EXPECT_EQ(Count("script", kShowCall), 2u) << "shown and hidden";
  EXPECT_FALSE(wnd->IsBusy());
  // Long enough for both scrolls at 5000 ms each, so a job left running would report one here.
  Advance(10000);
  EXPECT_EQ(Count("script", kStepDone), 0u);
}

// Each window loads the table; the table is the service's listener for the process, so
// the window's going ends nothing and the module's stop ends it once.
TEST_F(BlankScrollTest, EachWindowLoadsTheTableAndOnlyTheStopEndsItsRegistration) {
  m_host->m_trace.Clear();
  for (int round = 0; round < 2; ++round) {
    ASSERT_NE(m_vaskel->CreateWnd(280), nullptr);
    m_vaskel->DestroyWnd(280);
  }
  const std::string file = "data\\Scp\\workskillscp\\blankWWScroll.cse";
  EXPECT_EQ(Records("scriptfile", "blankWWScroll"), (std::vector<std::string>{"load " + file, "load " + file}));
  // Has to run before the second comparison: the stop adds the one watch record, though two
  // windows loaded the file.
  EXPECT_EQ(Stop(), std::vector<std::string>{});
  EXPECT_EQ(Records("scriptfile", "blankWWScroll"),
            (std::vector<std::string>{"load " + file, "load " + file, "watch " + file}));
}

}  // namespace
