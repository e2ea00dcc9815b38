// The maze of doors: stage plans, the drawn swaps, the doors' travel, the prediction,
// the decoy and the reveal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "activities/MazeDoor.h"
#include "activities/MazeShuffle.h"
#include "controls/ViewBoxButtonBase.h"
#include "tests/platform/orlith/OrlithFakes.h"
#include "tests/support/ModuleFixture.h"

namespace {

TEST(MazeStageRecord, PlansByStage) {
  struct Case {
    int stage, kind, doors, swaps;
  };
  // Stages run from 1 to 31, so 0 and 32 sit just outside each end and must yield an all-zero
  // record. Inside the range stageIndex is one less than the stage: stage 6 gives 5, while 32
  // gives 0.
  for (const Case& c : {Case{6, 1, 3, 16}, Case{16, 1, 4, 33}, Case{21, 2, 5, 50}, Case{31, 2, 6, 85}, Case{0, 0, 0, 0},
                        Case{32, 0, 0, 0}}) {
    CMazeStageRecord r = CMazeStageRecord::Build(c.stage);
    EXPECT_EQ(r.kind, c.kind) << c.stage;
    EXPECT_EQ(r.doors, c.doors) << c.stage;
    EXPECT_EQ(r.swaps, c.swaps) << c.stage;
    EXPECT_EQ(r.stageIndex, c.stage >= 1 && c.stage <= 31 ? c.stage - 1 : 0) << c.stage;
  }
  // Stage 1 draws its swap count with rand(), so many seeds are tried. Comparing the whole set
  // fails both on a stray count and when one of the two counts never turns up.
  std::set<int> stageOneSwaps;
  for (int seed = 0; seed < 40; ++seed) {
    srand(unsigned(seed));
    CMazeStageRecord r = CMazeStageRecord::Build(1);
    EXPECT_EQ(r.doors, 2);
    stageOneSwaps.insert(r.swaps);
  }
  EXPECT_EQ(stageOneSwaps, (std::set<int>{6, 7}));
  EXPECT_EQ(CMazeStageRecord::FrameIntervalAt(1), 60);
  EXPECT_EQ(CMazeStageRecord::FrameIntervalAt(31), 5);
}

TEST(MazeSwapPlan, StageOneSwapsOnlyTheTwoDoors) {
  CMazeSwapPlan plan(1, CMazeStageRecord::Build(1));
  plan.Generate();
  // Guards the loop below, which would pass without checking anything if the plan were empty.
  ASSERT_GE(plan.Primary().Count(), 6);
  for (int i = 0; i < plan.Primary().Count(); ++i) {
    const SMazeSwapLink* link = plan.Primary().At(i);
    EXPECT_EQ(link->a, 0);
    EXPECT_EQ(link->b, 1);
    EXPECT_EQ(link->distance, 0);
    EXPECT_EQ(link->stageIndex, 0);
    // The second list is read with the primary's index, and a null entry means that step has no
    // second swap.
    EXPECT_EQ(plan.Second().At(i), nullptr);
  }
}

TEST(MazeSwapPlan, PartnersTurnAtTheRowsEnds) {
  struct Case {
    int a, step, direction, doors, b, step2, direction2;
  };
  // Direction 0 looks towards lower indices and 1 towards higher. From door 1, two steps down
  // would be -1, so the partner is door 0 and the step shrinks to 1. Door 0 has nothing below it,
  // so the direction flips as well and the partner is door 1. From door 2 of five, both ways fit
  // and nothing changes.
  for (const Case& c : {Case{0, 2, 0, 5, 1, 1, 1}, Case{1, 2, 0, 5, 0, 1, 0}, Case{3, 2, 1, 5, 4, 1, 1},
                        Case{4, 2, 1, 5, 3, 1, 0}, Case{2, 2, 0, 5, 0, 2, 0}, Case{2, 2, 1, 5, 4, 2, 1}}) {
    // Partner writes the corrected step and direction back through its arguments, so each case
    // passes its own copies.
    int step = c.step, direction = c.direction;
    EXPECT_EQ(CMazeSwapPlan::Partner(c.a, step, direction, c.doors), c.b) << c.a << " " << c.direction;
    EXPECT_EQ(step, c.step2) << c.a;
    EXPECT_EQ(direction, c.direction2) << c.a;
  }
}

TEST(MazeSwapPlan, SecondSwapsFromStageTwentyOneUseOtherDoors) {
  for (int stage : {21, 26}) {
    CMazeSwapPlan plan(stage, CMazeStageRecord::Build(stage));
    plan.Generate();
    const int n = plan.Record().doors;
    ASSERT_EQ(plan.Primary().Count(), plan.Record().swaps);
    for (int i = 0; i < plan.Primary().Count(); ++i) {
      const SMazeSwapLink* p = plan.Primary().At(i);
      const SMazeSwapLink* s = plan.Second().At(i);
      ASSERT_NE(s, nullptr) << stage << " " << i;
      EXPECT_LT(s->a, s->b);
      EXPECT_GE(s->a, 0);
      EXPECT_LT(s->b, n);
      // Distance counts the doors strictly between the pair: doors 1 and 3 have distance 1,
      // neighbours have 0.
      EXPECT_EQ(s->distance, s->b - s->a - 1);
      EXPECT_LE(s->distance, 1);
      // Both swaps of a step move at the same time, so a door shared by the two pairs would have
      // to travel to two places at once.
      for (int d : {s->a, s->b}) EXPECT_TRUE(d != p->a && d != p->b) << stage << " " << i;
    }
  }
  // Four doors leave only two others: no second swap.
  EXPECT_EQ(CMazeSwapPlan::SecondSwap(0, 1, 4, 16), nullptr);
}

class MazeDoorsTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    CMazeArcTable::Instance().Fill();
    for (int i = 0; i < 6; ++i) {
      m_doors[i] = new CMazeDoorCell;
      m_parent->AddWindow(m_doors[i]);
      // The row starts at 18 and puts a door every 80 pixels, so door 5 stands at 418. The
      // position checks in the tests rely on these numbers.
      m_doors[i]->MoveWindow(18 + 80 * i, 92);
      m_group.AddDoor(m_doors[i]);
    }
    m_game.SetDoorGroup(&m_group);
  }
  void TearDown() override {
    // The group outlives the doors it points to, so its animation is stopped before they are
    // released.
    m_group.Stop();
    // The doors' cells go while the host they unregister from is still there.
    m_parent->Release();
    ModuleTest::TearDown();
  }
  static RECT RectOf(XWindow* w) {
    RECT r;
    w->GetWindowRect(&r);
    return r;
  }
  // Items go to doors 0, 1, 2 and on in list order; doors past the end of the list are not
  // touched.
  void SetItems(std::initializer_list<u32> items) {
    int i = 0;
    for (u32 item : items) m_group.SetDoorItem(item, i++);
  }

  XWindow* m_parent = new XWindow;
  CMazeDoorCell* m_doors[6] = {};
  CEcstasyDoor m_group;
  CMazeGame m_game;
};

TEST_F(MazeDoorsTest, ShuffleMovesAlongTheArcsAndPlaysLastLinkFirst) {
  m_game.SetStage(21);
  m_game.Prepare();
  m_game.StartShuffle();
  EXPECT_TRUE(HasRecord("timer", "set 0 8 "));
  EXPECT_TRUE(HasRecord("event", "303:200 0 0"));
  CMazeSwapPlan* plan = m_game.StageInfo().Plan();
  // Links are played from the highest index down, so the final entry of each list is the first to
  // move.
  const SMazeSwapLink last = *plan->Primary().At(plan->Primary().Count() - 1);
  const SMazeSwapLink second = *plan->Second().At(plan->Primary().Count() - 1);
  CMazeDoorCell* a = m_doors[last.a];
  CMazeDoorCell* b = m_doors[last.b];
  // The starting places are taken before the timers advance, as every later position is compared
  // with them.
  const RECT a0 = RectOf(a), b0 = RectOf(b), c0 = RectOf(m_doors[second.a]);
  // Half way the doors are lifted off the row; after 16 frames they have changed places.
  m_host->m_timers.Advance(8 * 8);
  EXPECT_NE(RectOf(a).top, a0.top);
  EXPECT_NE(RectOf(m_doors[second.a]).top, c0.top);
  m_host->m_timers.Advance(8 * 8);
  EXPECT_EQ(RectOf(a).left, b0.left);
  EXPECT_EQ(RectOf(a).top, b0.top);
  EXPECT_EQ(RectOf(b).left, a0.left);
  // The second pair travels in the same 16 frames. A door going from place 1 to place 3 moves 160
  // pixels.
  EXPECT_EQ(RectOf(m_doors[second.a]).left - c0.left, (second.b - second.a) * 80);
  // The 17th tick exchanges the pointers.
  m_host->m_timers.Advance(8);
  // Places in the group change one tick after the doors arrive, so until then an index still names
  // the door that left it.
  EXPECT_EQ(m_group.GetDoor(last.a), b);
  EXPECT_EQ(m_group.GetDoor(last.b), a);
  EXPECT_FALSE(HasRecord("event", "303:201 0 0"));
  // Each swap takes 17 ticks of 8 ms, so stage 21's 50 swaps need 6800 ms; time for 60 swaps
  // leaves a margin.
  m_host->m_timers.Advance(8 * 17 * 60);
  EXPECT_TRUE(HasRecord("event", "303:201 0 0"));
  EXPECT_TRUE(HasRecord("timer", "kill 0 8 "));
  EXPECT_FALSE(m_group.IsRunning());
}

TEST_F(MazeDoorsTest, NoLinksReportsTheEndAtOnce) {
  m_game.SetStage(40);  // an all-zero record: no swaps drawn
  m_game.Prepare();
  m_game.StartShuffle();
  EXPECT_EQ(Records("event"), (std::vector<std::string>{"303:201 0 0"}));
  EXPECT_FALSE(m_group.IsRunning());
  // rfind with position 0 matches only at the start of the text, so this shows that timer 0 was
  // never set.
  for (const std::string& t : Records("timer")) EXPECT_NE(t.rfind("set 0 ", 0), 0u) << t;
}

TEST_F(MazeDoorsTest, PredictionFollowsTheItemsAndDecoyAvoidsIt) {
  m_game.SetStage(1);
  m_game.Prepare();
  // The links are handed over without starting the shuffle, so the prediction has to come from the
  // plan alone.
  m_group.SetLinks(m_game.StageInfo().Plan());
  SetItems({0, 1001});
  m_group.SetPrizeItem(1001);
  const int swaps = m_game.StageInfo().Plan()->Primary().Count();
  // Each swap of stage 1 trades doors 0 and 1. The prize starts at door 1, so six swaps bring it
  // back there and seven leave it at door 0.
  EXPECT_EQ(m_group.PredictPrizeDoor(), swaps % 2 == 0 ? 1 : 0);
  // The doors themselves stay where they were.
  EXPECT_EQ(m_group.GetDoor(1), m_doors[1]);
  EXPECT_EQ(m_group.DoorItem(1), 1001u);

  // No door holds this item, and the prediction then falls back to door 0. With two doors that
  // leaves only door 1 for the decoy, however often it is picked.
  m_group.SetPrizeItem(2002);
  EXPECT_EQ(m_group.PredictPrizeDoor(), 0);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(m_game.PickDecoy(), 1);
}

TEST_F(MazeDoorsTest, RevealMovesThePrizeToTheVerdict) {
  m_game.SetStage(16);
  m_game.Prepare();
  m_group.SetPrizeItem(1001);
  SetItems({1001, 2002, 0, 0});
  // A won choice brings the prize to the chosen door. Door 1 already held 2002, which moves on to
  // door 2, and the prize's old door is left empty.
  m_game.RevealChoice(1, true);
  EXPECT_EQ(m_group.DoorItem(0), 0u);
  EXPECT_EQ(m_group.DoorItem(1), 1001u);
  EXPECT_EQ(m_group.DoorItem(2), 2002u);

  SetItems({1001, 2002, 0, 0});
  m_game.RevealChoice(0, true);
  EXPECT_EQ(m_group.DoorItem(0), 1001u);
  EXPECT_EQ(m_group.DoorItem(1), 2002u);

  SetItems({1001, 2002, 0, 0});
  // A lost choice must not show the prize, so it leaves the chosen door 0 for door 2.
  m_game.RevealChoice(0, false);
  EXPECT_EQ(m_group.DoorItem(0), 0u);
  EXPECT_EQ(m_group.DoorItem(2), 1001u);

  // Choices outside the row leave the items as they are.
  m_game.RevealChoice(6, false);
  m_game.RevealChoice(-1, true);
  EXPECT_EQ(m_group.DoorItem(2), 1001u);
}

TEST_F(MazeDoorsTest, DoorStatesShowOrCoverTheItem) {
  auto* door = new CMazeDoorCell;
  m_parent->AddWindow(door);
  // A door without a label keeps its state only.
  door->SetState(1);
  EXPECT_EQ(door->GetState(), 1);
  // Item 0 is still stored as an entry, unlike ClearItem, which empties the list.
  door->SetItem(0);
  EXPECT_EQ(door->GetItem(), 0u);
  EXPECT_EQ(door->Cells().GetPrizes(), (std::vector<u32>{0}));
  door->SetItem(1001);
  EXPECT_EQ(door->Cells().GetPrizes(), (std::vector<u32>{1001}));
  door->ClearItem();
  EXPECT_TRUE(door->Cells().GetPrizes().empty());

  m_game.SetStage(6);
  m_game.Prepare();
  // Door 3 is pushed out of line to show that ShowDoors puts the doors back in their places, even
  // those out of play: door 3 returns to 258, 92.
  m_doors[3]->MoveWindow(33, -7);
  m_game.ShowDoors(1);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(m_doors[i]->GetState(), i < 3 ? 1 : 2) << i;
    EXPECT_EQ(RectOf(m_doors[i]).left, 18 + 80 * i) << i;
    EXPECT_EQ(RectOf(m_doors[i]).top, 92) << i;
  }
}

TEST_F(MazeDoorsTest, DoorFromLayoutCoversItsCellWithTheLabel) {
  COrlithHelper helper;
  FakeRes res("EcstasyDoor");
  res.Ints("rect", {100, 50, 70, 120});
  res.Child("ItemViewBox").Ints("rect", {0, 0, 40, 40});
  res.Child("DoorLabel").Ints("rect", {0, 0, 70, 120});
  auto* door = new CMazeDoorCell;
  ASSERT_EQ(door->Create(&helper, m_parent, &res, 5), 1);
  ASSERT_NE(door->Label(), nullptr);
  ASSERT_NE(door->Cells().GetCell(0), nullptr);
  RECT cell = RectOf(door->Cells().GetCell(0)), label = RectOf(door->Label());
  // The layout puts both at 0, 0, yet the cell ends up 11 right of and 25 below the label's
  // corner.
  EXPECT_EQ(cell.left - label.left, 11);
  EXPECT_EQ(cell.top - label.top, 25);
  EXPECT_EQ(door->GetState(), 2);
  door->SetState(0);
  EXPECT_FALSE(door->Label()->IsVisible());
  door->SetState(7);  // only kept
  EXPECT_EQ(door->GetState(), 7);
  // State 0 hid the label, and an unknown state leaves it that way until state 1 shows it again.
  EXPECT_FALSE(door->Label()->IsVisible());
  door->SetState(1);
  EXPECT_TRUE(door->Label()->IsVisible());
}

}  // namespace
