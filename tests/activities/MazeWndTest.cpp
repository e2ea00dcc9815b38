// The maze window (303): stages, the doors' prizes, the shuffle's end, results and their
// questions, the ranking and hiding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "activities/MazeDoor.h"
#include "activities/MazeWnd.h"
#include "chat/CustomMsgBox.h"
#include "core/PendingQuestion.h"
#include "platform/orlith/XListBox.h"
#include "tests/activities/BoardTaskTestSupport.h"
#include "tests/activities/MarkedModuleTest.h"

namespace {

class MazeWndTest : public MarkedModuleTest {
 protected:
  void SetUp() override {
    MarkedModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("calendar", "1700000000");
    m_vaskel->CreateWnd(10);  // the message box
    m_wnd = dynamic_cast<CMazeWnd*>(m_vaskel->CreateWnd(303));
    ASSERT_NE(m_wnd, nullptr);
    m_vaskel->ShowWnd(303, 5);
  }
  int Send(int event, std::initializer_list<int32_t> values) {
    SBlock block(values);
    return m_vaskel->SendEvent(303, event, block.Addr(), block.Size());
  }
  XWindow* Child(int id) const { return m_wnd->FindWindowByID(id); }
  bool DoorButtonEnabled(int k) const { return Child(CMazeWnd::CHILD_DOOR1 + k - 1)->IsEnabled() != 0; }
  // A stage started, its doors opened with the prize behind door, and the shuffle over.
  void PlayToChoice(int stage, int door = 1) {
    Send(WE_MAZE_105, {stage, 0, 40101, 40102, 40103});
    Send(WE_MAZE_101, {stage, door, 40101, 40102, 40103});
    Tick(5000);
    ASSERT_TRUE(m_wnd->Doors().IsRunning());
    while (m_wnd->Doors().IsRunning()) Tick(100);
  }
  void Fail(int stage) {
    Send(WE_MAZE_105, {stage, 0, 40101, 40102, 40103});
    Send(WE_MAZE_102, {3, 0});
  }

  CMazeWnd* m_wnd = nullptr;
};

TEST_F(MazeWndTest, StageStartSetsCaptionsStonesAndClosedDoors) {
  Send(WE_MAZE_105, {6, 1234, 40101, 40102, 40103});
  EXPECT_STREQ(Child(CMazeWnd::CHILD_ITEMS_CAPTION)->GetText(), "第6关可能出现的物品:");
  EXPECT_STREQ(Child(CMazeWnd::CHILD_STAGE_CAPTION)->GetText(), "现在是第6关");
  EXPECT_STREQ(Child(CMazeWnd::CHILD_STONES)->GetText(), "000001234");
  std::vector<u32> prizes = m_wnd->Items().GetPrizes();
  std::sort(prizes.begin(), prizes.end());
  EXPECT_EQ(prizes, (std::vector<u32>{40101, 40102, 40103}));
  // Stage 6 has three doors in play; the others are out of play.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m_wnd->Doors().GetDoor(i)->GetState(), i < 3 ? 1 : 2) << i;

  Send(WE_MAZE_105, {31, 0, 40101, 40102, 40103});
  EXPECT_STREQ(Child(CMazeWnd::CHILD_ITEMS_CAPTION)->GetText(), "加强关必定出现的物品:");
  EXPECT_STREQ(Child(CMazeWnd::CHILD_STAGE_CAPTION)->GetText(), "现在是加强关");
}

TEST_F(MazeWndTest, DoorsOpenWithThePrizeBehindItsDoorAndCloseAfterFiveSeconds) {
  Send(WE_MAZE_105, {3, 0, 40101, 40102, 40103});
  Mark();
  Send(WE_MAZE_101, {3, 2, 40201, 40202, 40203});
  EXPECT_EQ(m_wnd->Doors().DoorItem(1), 40101u) << "the prize known from the stage start";
  EXPECT_EQ(m_wnd->Doors().DoorItem(0), 0u);
  EXPECT_EQ(m_wnd->Doors().GetDoor(1)->GetState(), 0);
  EXPECT_STREQ(Child(CMazeWnd::CHILD_ITEMS_CAPTION)->GetText(), "第4关可能出现的物品:");
  XWindow* countdown = Child(CMazeWnd::CHILD_COUNTDOWN);
  EXPECT_TRUE(countdown->IsVisible());
  EXPECT_STREQ(countdown->GetText(), "生死门将于5秒后关闭");
  // The reset stops timers 0 and 1 and the doors' animation timer, and starting timer 0
  // stops it first: each a kill the host hears, running or not.
  EXPECT_EQ(New("timer"), (std::vector<std::string>{"kill 0", "kill 1", "kill 0", "kill 0", "set 0 1000 "}));
  Tick(4000);
  EXPECT_STREQ(countdown->GetText(), "生死门将于1秒后关闭");
  EXPECT_TRUE(New("event").empty());
  Tick(1000);
  EXPECT_FALSE(countdown->IsVisible());
  EXPECT_EQ(m_wnd->Doors().GetDoor(1)->GetState(), 1);
  EXPECT_EQ(New("event"), (std::vector<std::string>{"303:200 0 0"}));
  EXPECT_TRUE(m_wnd->Doors().IsRunning());
  EXPECT_FALSE(DoorButtonEnabled(1));
}

TEST_F(MazeWndTest, FromStage21ThePrizeStandsAtThePredictionAndTheSecondItemAtTheDecoy) {
  Send(WE_MAZE_105, {21, 0, 40101, 40102, 40103});
  Send(WE_MAZE_101, {21, 3, 40201, 40202, 40203});
  const int p = m_wnd->Doors().Prediction();
  const int d = m_wnd->Game().Decoy();
  EXPECT_NE(p, d);
  for (int i = 0; i < 6; ++i) {
    const u32 expected = i == p ? 40101u : i == d ? 40102u : 0u;
    EXPECT_EQ(m_wnd->Doors().DoorItem(i), expected) << i;
  }
}

TEST_F(MazeWndTest, TheShuffleEndLogsAndLeavesOnlyTheStagesDoorsToChoose) {
  Mark();
  PlayToChoice(18);
  std::vector<std::string> logs = New("log");
  ASSERT_EQ(std::count_if(logs.begin(), logs.end(), [](const std::string& t) { return t.rfind("CurLevel:18     Last:", 0) == 0; }), 1);
  EXPECT_GT(m_wnd->StageDuration(18), 5000);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(DoorButtonEnabled(k), k <= 4) << "door " << k << " of stage 18's four";
  EXPECT_TRUE(Child(CMazeWnd::CHILD_START)->IsEnabled());
  EXPECT_STREQ(Child(CMazeWnd::CHILD_COUNTDOWN)->GetText(), "请在10秒内作出选择");
  Tick(9000);
  EXPECT_STREQ(Child(CMazeWnd::CHILD_COUNTDOWN)->GetText(), "请在1秒内作出选择");
  Tick(1000);
  EXPECT_FALSE(Child(CMazeWnd::CHILD_COUNTDOWN)->IsVisible());
  // The countdown ran out, yet the door still counts.
  Mark();
  Click(Child(CMazeWnd::CHILD_DOOR1 + 2));
  EXPECT_EQ(New("script"), (std::vector<std::string>{"KHS_MAZE_Result?1=3"}));
}

TEST_F(MazeWndTest, AFailureAtStageTwoKeepsThePlayerWithoutAPaidReturn) {
  Mark();
  Fail(2);
  EXPECT_EQ(New("msgbox"), (std::vector<std::string>{"由于您上次破阵失败，您仍然将在第1关进行挑战。"}));
  EXPECT_EQ(m_wnd->Failures(), 0);
  EXPECT_FALSE(Child(CMazeWnd::CHILD_EXIT)->IsEnabled()) << "a question holds the buttons";
  Click("10/1");
  EXPECT_EQ(New("script"), (std::vector<std::string>{"KHS_MAZE_Return"}));
  EXPECT_TRUE(Child(CMazeWnd::CHILD_EXIT)->IsEnabled());
}

TEST_F(MazeWndTest, ThreeFailuresOfferPaidReturnsAndTheFourthSendsBackToStageOne) {
  Mark();
  for (int i = 0; i < 4; ++i) Fail(5);
  std::vector<std::string> boxes = New("msgbox");
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_NE(boxes[0].find("有3次机会") , std::string::npos);
  EXPECT_NE(boxes[0].find("花费1金"), std::string::npos);
  EXPECT_NE(boxes[1].find("花费3金"), std::string::npos);
  EXPECT_NE(boxes[2].find("花费5金"), std::string::npos);
  EXPECT_EQ(boxes[3], "由于您连续4次破阵失败，您将回到第1关。");
  EXPECT_EQ(m_wnd->Failures(), 0);
  Fail(5);
  EXPECT_EQ(m_wnd->Failures(), 1) << "the count starts again";
}

TEST_F(MazeWndTest, PaidReturnOkReturnsOneStageAndCancelGoesBackToStageOne) {
  struct Case {
    const char* button;
    const char* script;
  };
  for (const Case& c : {Case{"10/1", "KHS_MAZE_Return"}, Case{"10/2", "KHS_MAZE_Return?1=1"}}) {
    m_vaskel->ShowWnd(303, 0);
    m_vaskel->ShowWnd(303, 5);
    Fail(5);
    Fail(5);
    Click("10/1");  // box 0
    Mark();
    Click(c.button);  // box 1
    EXPECT_EQ(New("script"), (std::vector<std::string>{c.script})) << c.button;
    // The box names the answered question (event 12), then the maze's buttons come back.
    const std::vector<std::string> events = New("event");
    ASSERT_EQ(events.size(), 2u) << c.button;
    EXPECT_EQ(events[0].rfind("10:12 ", 0), 0u) << c.button;
    EXPECT_EQ(events[1], "303:200 1 0") << c.button;
  }
}

TEST_F(MazeWndTest, SuccessAtTheLastStagesAsksAndRevealsTheVerdictFromStage16) {
  PlayToChoice(16);
  Click(Child(CMazeWnd::CHILD_DOOR1 + 1));
  const u32 prize = m_wnd->Doors().PrizeItem();
  Send(WE_MAZE_102, {9, 1});
  EXPECT_EQ(m_wnd->Doors().DoorItem(1), prize) << "the chosen door shows the prize";
  EXPECT_EQ(m_wnd->Doors().GetDoor(1)->GetState(), 0);

  Mark();
  Send(WE_MAZE_105, {30, 0, 1, 2, 3});
  Send(WE_MAZE_102, {9, 1});
  Send(WE_MAZE_105, {31, 0, 1, 2, 3});
  Send(WE_MAZE_102, {9, 1});
  Send(WE_MAZE_102, {9, 0});
  std::vector<std::string> boxes = New("msgbox");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_NE(boxes[0].find("进入拥有九锡晶元以及古神残卷的加强关挑战"), std::string::npos);
  EXPECT_EQ(boxes[1], "恭喜您通过全部的迷魂阵考验，返回第1关后您可再次开始挑战!");
  EXPECT_EQ(boxes[2], "很遗憾您没有通过加强关的考验，返回第1关后您可再次开始挑战!");
  EXPECT_EQ(m_wnd->Failures(), 0);
}

TEST_F(MazeWndTest, FromStage30TheBonusPrizesReplaceTheServersItems) {
  Send(WE_MAZE_105, {29, 0, 40101, 40102, 40103});
  Send(WE_MAZE_101, {30, 1, 40101, 40102, 40103});
  EXPECT_STREQ(Child(CMazeWnd::CHILD_ITEMS_CAPTION)->GetText(), "加强关必定出现的物品:");
  std::vector<u32> prizes = m_wnd->Items().GetPrizes();
  std::sort(prizes.begin(), prizes.end());
  EXPECT_EQ(prizes, (std::vector<u32>{0, 40113, 60546}));
}

TEST_F(MazeWndTest, RescueExitAndHidingAsTheirQuestions) {
  Mark();
  Send(WE_MAZE_103, {12});
  EXPECT_EQ(New("msgbox"),
            (std::vector<std::string>{"您在迷魂阵中救起一名铁甲军士兵，他为了感谢您的救命之恩送给您12块问路石（绑）。"}));
  Click("10/1");
  EXPECT_TRUE(New("script").empty()) << "the rescue's OK sends nothing";

  Mark();
  Click(Child(CMazeWnd::CHILD_EXIT));
  EXPECT_EQ(New("msgbox"), (std::vector<std::string>{"退出迷魂阵后您从第1关开始挑战，您确定要退出吗？"}));
  Click("10/1");
  EXPECT_EQ(New("script"), (std::vector<std::string>{"KHS_MAZE_Clear", "KHS_MAZE_Clear"})) << "the OK, then the hiding";
  EXPECT_FALSE(m_wnd->IsVisible());

  // Hiding takes the maze's waiting questions out of the box.
  m_vaskel->ShowWnd(303, 5);
  Fail(5);
  XWindow* box = m_vaskel->CreateWnd(10);
  EXPECT_TRUE(box->IsVisible());
  m_vaskel->ShowWnd(303, 0);
  EXPECT_FALSE(box->IsVisible());
  EXPECT_EQ(m_wnd->Failures(), 0);
}

// Hiding the maze takes every question of parameters 0..10 out of the box, whichever
// window asked it, and hides the box; questions of other parameters wait on.
TEST_F(MazeWndTest, HidingTakesQuestionsZeroToTenOutOfTheBoxWhoeverAskedThem) {
  XWindow* box = m_vaskel->CreateWnd(10);
  auto* queue = dynamic_cast<CCustomMsgBox*>(box);
  ASSERT_NE(queue, nullptr);
  std::vector<int> answered;
  std::unique_ptr<CAnswer> other = MakeAnswer([&](int result, int, int) { answered.push_back(result); });
  std::unique_ptr<CAnswer> kept = MakeAnswer([&](int result, int, int) { answered.push_back(10 + result); });
  m_vaskel->MessageBox("另一个窗口的问题", 1, 0, 0, other.get(), nullptr, 0, 0, 3, nullptr);
  m_vaskel->MessageBox("留下的问题", 1, 0, 0, kept.get(), nullptr, 0, 0, 42, nullptr);
  Fail(5);  // the maze's own question, parameter 0
  ASSERT_TRUE(box->IsVisible());
  ASSERT_EQ(queue->GetQueueSize(), 3u);
  m_vaskel->ShowWnd(303, 0);
  EXPECT_FALSE(box->IsVisible());
  EXPECT_EQ(queue->GetQueueSize(), 1u) << "only the question of parameter 42 waits";
  m_vaskel->ShowWnd(10, 5);
  Click("10/1");
  EXPECT_EQ(answered, std::vector<int>{11}) << "the dropped questions are never answered";
}

// The records are read by their own layout from p1: p2 is no size of them.
TEST_F(MazeWndTest, RankingRowsReadTwentyNamesWithinTheirFieldsWhateverP2Says) {
  SBlock ranking({7, 40101, 40102, 40103, 55, 100, 99, 98, 97, 96, 95, 94, 93, 92, 91,
                  50, 49, 48, 47, 46, 45, 44, 43, 42, 41});
  m_vaskel->SendEvent(303, WE_MAZE_100, ranking.Addr(), 0);
  // Twenty 36-byte names; the first fills its whole field, the last is list B's tenth.
  std::vector<uint8_t> block(CRelayedRecord::kRecordOffset + 20 * CMazeWnd::kNameBytes, 0);
  auto name = [&](int i) { return reinterpret_cast<char*>(&block[CRelayedRecord::kRecordOffset + i * CMazeWnd::kNameBytes]); };
  memset(name(0), 'A', CMazeWnd::kNameBytes);
  strcpy(name(1), "张三");
  strcpy(name(10), "李四");
  strcpy(name(19), "Zed");
  EXPECT_EQ(m_vaskel->SendEvent(303, WE_MAZE_104, int(intptr_t(block.data())), 0), 1);

  auto* a = dynamic_cast<XListBox*>(Child(CMazeWnd::CHILD_LIST_A));
  auto* b = dynamic_cast<XListBox*>(Child(CMazeWnd::CHILD_LIST_B));
  ASSERT_EQ(a->GetCount(), 10);
  ASSERT_EQ(b->GetCount(), 10);
  EXPECT_EQ(std::string(a->GetItemText(0)), "     1     " + std::string(36, 'A') + "100       ")
      << "a name filling its field is whole";
  EXPECT_EQ(std::string(a->GetItemText(1)), "     2     张三               99        ");
  EXPECT_EQ(a->GetItemData(1), 99u);
  EXPECT_EQ(std::string(b->GetItemText(0)), "     1     李四               50        ");
  EXPECT_EQ(std::string(b->GetItemText(9)), "     10    Zed                41        ");
  EXPECT_STREQ(Child(CMazeWnd::CHILD_STAGE_CAPTION)->GetText(), "现在是第7关");
  EXPECT_STREQ(Child(CMazeWnd::CHILD_STONES)->GetText(), "000000055");
  EXPECT_EQ(m_wnd->Doors().GetDoor(0)->GetState(), 1);

  // A stage start sent with p2 0.
  SBlock stage({6, 1234, 40101, 40102, 40103});
  m_vaskel->SendEvent(303, WE_MAZE_105, stage.Addr(), 0);
  EXPECT_STREQ(Child(CMazeWnd::CHILD_STONES)->GetText(), "000001234");
}

// Going, the maze stops only the timers still running: one it never started, or one a
// reset already stopped, is no kill the host hears.
TEST_F(MazeWndTest, ClosingStopsOnlyTheTimersStillRunning) {
  struct SCase {
    const char* when;
    int ticks;  // after the doors open; -1: the doors never open
    std::vector<std::string> kills;
  };
  const SCase cases[] = {
      {"a stage waiting for its doors to open", -1, {}},
      {"the doors open, counting down", 1000, {"kill 0 1000 "}},
      {"the doors shuffling", 5000, {"kill 0 33 "}},
  };
  for (const SCase& c : cases) {
    m_vaskel->CreateWnd(303);
    m_vaskel->ShowWnd(303, 5);
    Send(WE_MAZE_105, {4, 0, 40101, 40102, 40103});
    if (c.ticks >= 0) {
      Send(WE_MAZE_101, {4, 1, 40101, 40102, 40103});
      Tick(c.ticks);
    }
    Mark();
    m_vaskel->DestroyWnd(303);
    // The nine picture cells (three prizes, an item behind each of the six doors) each
    // stop their own mask timer as they go, running or not; those kills name no interval.
    std::vector<std::string> running;
    int idle = 0;
    for (const std::string& kill : New("timer")) {
      if (kill == "kill 0")
        ++idle;
      else
        running.push_back(kill);
    }
    EXPECT_EQ(idle, 9) << c.when;
    EXPECT_EQ(running, c.kills) << c.when;
  }
}

}  // namespace
