// The skill merge window (906) as the host sees it: its refusals in order, its request
// and the effects over the cells the host noted.
#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/Vaskel.h"
#include "metasoul/EudemonSkillMergeWnd.h"
#include "tests/metasoul/EudemonFixture.h"

namespace {

// Window 906 merges the items of work skill 62: cell 0 holds the main item and the cells after it
// the ones to be merged in. Tests place items through scenario keys, press the merge button and
// compare everything the press produced. Others send the hide notice, the note and merged events,
// or restart the host with a changed layout. The usable tacit value is what the eudemon has beyond
// its level's requirement, which State() sets up as 50.
class EudemonMergeTest : public EudemonTest {
 protected:
  void SetUp() override {
    EudemonTest::SetUp();
    State();
    merge = dynamic_cast<CEudemonSkillMergeWnd*>(m_vaskel->CreateWnd(WND_EUDEMON_SKILL_MERGE));
    ASSERT_NE(merge, nullptr);
    m_vaskel->ShowWnd(WND_EUDEMON_SKILL_MERGE, SHOW_MODE_SHOW);
  }
  // Tacit 150 less the 100 set for level 2 leaves 50. Kept apart from SetUp because a restart
  // needs the same keys again.
  void State() {
    Set("workskill", "62 cells=19");
    Set("eudemon.depot.open", "10");
    Set("eudemon.level", "2 100");
    Level(2, 150);
  }
  void Put(int cell) { Set("workskill.cell", "62 " + std::to_string(cell) + " 7001 1 " + Id(200 + cell)); }
  // What one press of merge gave: its system messages and requests.
  std::vector<std::string> Press() {
    // Messages and requests go into one list, so a test that expects a single refusal also proves
    // that no request went out.
    Clear();
    Click("906/7");
    std::vector<std::string> out = Records("sysmsg");
    for (const std::string& r : Records("workskill")) out.push_back(r);
    return out;
  }

  // Only SetUp assigns this; after a restart the new window is reached by its id instead.
  CEudemonSkillMergeWnd* merge = nullptr;
};

TEST_F(EudemonMergeTest, HidingUnregistersBothContainerListenersRegisteredOrNot) {
  for (int hide = 0; hide < 2; ++hide) {
    Clear();
    // The second notice comes with nothing registered since the first and must still give both
    // removals.
    m_vaskel->SendEvent(WND_EUDEMON_SKILL_MERGE, 99, 0, 0);
    std::vector<std::string> containers = Records("registry", "0x0001");
    EXPECT_EQ(containers, (std::vector<std::string>{"unregister update 0x0001 7 object",
                                                    "unregister update 0x0001 7 object"}))
        << "the work skill's container, then the store; hide " << hide;
  }
}

TEST_F(EudemonMergeTest, MergeRefusesInOrderThenSendsItsZeroRecord) {
  EXPECT_EQ(Text("906/5"), "可用默契值：50");
  Put(2);
  EXPECT_EQ(Press(), std::vector<std::string>{"请放入主融合守护神技能物品"});
  // A count of 0 empties cell 2 again, so the next press has a main item and nothing to merge into
  // it.
  Set("workskill.cell", "62 2 7001 0");
  Put(0);
  EXPECT_EQ(Press(), std::vector<std::string>{"请放入待融合的守护神技能物品"});
  Put(3);
  // 312 hex digits are a record of 156 zero bytes.
  EXPECT_EQ(Press(), std::vector<std::string>{"62 request " + std::string(312, '0')});
  Level(2, 100);
  EXPECT_EQ(Press(), std::vector<std::string>{"守护神默契值不足，无法融合"}) << "no tacit value left";
  // Taking 100 from INT_MIN in 32 bits would wrap to 2147483548 and pass for plenty, so this value
  // has to be refused like any shortage.
  Level(2, INT_MIN);
  EXPECT_EQ(Press(), std::vector<std::string>{"守护神默契值不足，无法融合"}) << "the lowest tacit value does not wrap";
  Level(2, 150);
  // Both items and the 50 tacit points are in place again, which leaves distance as the only
  // reason to refuse.
  Set("player.pos", "195 515");
  EXPECT_EQ(Press(), std::vector<std::string>{"您离NPC的距离太远了，请走近一点再操作吧"});
}

// The window does without its cells: a layout without the cell child makes it, and it
// shows the tacit value and merges as ever; without the merge button none is made.
TEST_F(EudemonMergeTest, MadeWithoutTheCellChildButNotWithoutTheMergeButton) {
  // Each case changes a child's type in the layout text and keeps its number, so the child is
  // there but is not the kind the window asks for.
  const struct {
    const char *from, *to;
    bool made;
  } cases[] = {{"ItemViewBox 9 \"Cells\" {\n    rect = 0, 0, 36, 36\n  }\n  AnimateX 10 \"MergeEffect\"",
                "XWindow 9 \"Cells\" {\n    rect = 0, 0, 36, 36\n  }\n  AnimateX 10 \"MergeEffect\"", true},
               {"XButton 7 \"Merge\"", "XLabel 7 \"Merge\"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    ASSERT_TRUE(RestartWithLayout([this] { EudemonTest::SetUp(); }, c.from, c.to));
    // The restart runs the base SetUp only, so the merge keys are set again before the window is
    // made.
    State();
    ASSERT_EQ(m_vaskel->CreateWnd(WND_EUDEMON_SKILL_MERGE) != nullptr, c.made);
    if (!c.made) continue;
    m_vaskel->ShowWnd(WND_EUDEMON_SKILL_MERGE, SHOW_MODE_SHOW);
    EXPECT_EQ(m_vaskel->IsWndVisible(WND_EUDEMON_SKILL_MERGE), 1);
    EXPECT_EQ(Text("906/5"), "可用默契值：50");
    Put(0);
    Put(3);
    EXPECT_EQ(Press(), std::vector<std::string>{"62 request " + std::string(312, '0')});
  }
}

TEST_F(EudemonMergeTest, OnlyTheNotedCellsPlayTheirEffectOnce) {
  Put(0);
  Put(2);
  Put(5);
  // The cells are noted before the merge, and the merged event plays from that note. Cell c uses
  // effect 1500 + c - 1, so cells 2 and 5 light 1501 and 1504, while main cell 0 lights none of
  // the eighteen.
  m_vaskel->SendEvent(WND_EUDEMON_SKILL_MERGE, CEudemonSkillMergeWnd::EVENT_NOTE_CELLS, 0, 0);
  m_vaskel->SendEvent(WND_EUDEMON_SKILL_MERGE, CEudemonSkillMergeWnd::EVENT_MERGED, 0, 0);
  for (int i = 0; i < 18; ++i)
    EXPECT_EQ(At("906/" + std::to_string(1500 + i))->IsVisible(), i == 1 || i == 4) << "effect of cell " << i + 1;
  // No new note comes before this one, so it has nothing to play; once the timers have run, all
  // the effects must be gone.
  m_vaskel->SendEvent(WND_EUDEMON_SKILL_MERGE, CEudemonSkillMergeWnd::EVENT_MERGED, 0, 0);
  m_host->m_timers.Advance(2000);
  for (int i = 0; i < 18; ++i) EXPECT_FALSE(At("906/" + std::to_string(1500 + i))->IsVisible()) << i + 1;
}

TEST_F(EudemonMergeTest, ShowingItHidesTheDepotWindow) {
  ASSERT_NE(m_vaskel->CreateWnd(WND_EUDEMON_SKILL_DIGEST), nullptr);
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DIGEST, SHOW_MODE_SHOW);
  // SetUp already showed the merge window; the show that counts is this one, made while window 901
  // is up.
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_MERGE, SHOW_MODE_SHOW);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_EUDEMON_SKILL_DIGEST));
}

}  // namespace
