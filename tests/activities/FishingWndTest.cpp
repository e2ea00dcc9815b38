// The fishing window (264): the bait check, the cast cursor, the server's acceptance,
// the bite and the hook window, the pull, the attempt's ends and the close question.
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/FishingWnd.h"
#include "controls/ProcessBarEx.h"
#include "platform/orlith/XChat.h"
#include "tests/activities/MarkedModuleTest.h"

namespace {

// Plays the server's part against the fishing window and follows an attempt through timers 0 and
// 2. A bait row is chosen, the cast button hands over a cursor, its target point calls the script,
// and only the acceptance event starts the attempt. From then on timer 0 counts seconds and starts
// timer 2, the hook clock, at the second of the bite. A pull stops the hook clock, while the time
// limit or hiding stops the attempt's own. Mark and New cut the trace so that a check sees the
// records made since the last Mark.
const char* const kFirstTexts[] = {
    "你静静的看着水面，一阵风吹过，你的鱼漂轻轻的动了一下。",
    "你目不转睛地注视着水面上的动静。一会儿，你的鱼漂迅速的点动了几下，似乎有鱼上钩了。",
    "你目不转睛地注视着水面上的动静。一会儿，你的鱼漂开始缓慢的下沉了。",
    "你目不转睛地注视着水面上的动静。一会儿，你的鱼漂似乎又升起来了。",
    "你目不转睛地注视着水面上的动静。突然，你手中的鱼竿一紧，鱼漂迅速的沉了下去。",
};
const char* const kGotAway = "你的鱼漂无力地漂在水面上，鱼儿已经跑掉了.";

class FishingWndTest : public MarkedModuleTest {
 protected:
  void SetUp() override {
    MarkedModuleTest::SetUp();
    // Three rows, of which only row 0 is carried and has an item record; row 1 serves for the
    // refused cast. The file is written before Start so that the run finds it.
    WriteWorkFile("Data/scp/Fishing.res",
                  "resscript \"tnzo\"\n"
                  "BaitType 0 \"Baits\" {\n"
                  "  Bait 0 \"a\" {\n    ID = 51501\n    Desc = \"worm\"\n  }\n"
                  "  Bait 1 \"b\" {\n    ID = 51502\n  }\n"
                  "  Bait 2 \"c\" {\n    ID = 51503\n  }\n}\n");
    ASSERT_EQ(Start(), 1);
    Set("calendar", "1700000000");
    Set("item", "51501 \"蚯蚓\" 2 0");
    Set("bag", "0 51501 3");
    m_vaskel->CreateWnd(10);
    m_wnd = dynamic_cast<CFishingWnd*>(m_vaskel->CreateWnd(264));
    ASSERT_NE(m_wnd, nullptr);
    m_vaskel->ShowWnd(264, 5);
  }
  XWindow* Child(int id) const { return m_wnd->FindWindowByID(id); }
  // The message line's text, without the breaks its wrapping puts in.
  std::string Message() const {
    std::string text = dynamic_cast<XChat*>(Child(CFishingWnd::CHILD_MESSAGE))->GetShownText();
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
  }
  // The window's own timer records: the lead's start-up timer runs out beside them.
  std::vector<std::string> FishingTimers() const {
    std::vector<std::string> timers = New("timer");
    std::erase_if(timers, [](const std::string& t) { return t.find("CPlayerLeadController") != std::string::npos; });
    return timers;
  }
  // Bait row 0 chosen, cast at (300, 200) and accepted with the bite at that second.
  void CastAndAccept(int bite) {
    Click("264/13/100");
    Click(Child(CFishingWnd::CHILD_CAST));
    ICursorOperation* op = m_vaskel->GetCursorState();
    ASSERT_NE(op, nullptr);
    POINT at{300, 200};
    // The target point uses up the cursor and sends the cast; the acceptance follows as a separate
    // event with p1 = 1 and the bite's second in p2.
    op->OnTargetPoint(&at, 0);
    m_vaskel->SendEvent(264, CFishingWnd::EVENT_CAST_ACCEPTED, 1, bite);
  }

  CFishingWnd* m_wnd = nullptr;
};

TEST_F(FishingWndTest, TheCastNeedsAChosenAndCarriedBaitOnEveryClick) {
  Mark();
  Click(Child(CFishingWnd::CHILD_CAST));
  EXPECT_EQ(New("sysmsg"), (std::vector<std::string>{"请您先挂上鱼饵，再进行垂钓吧。"}));
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);

  Click("264/13/101");  // row 1's bait is not carried
  Mark();
  Click(Child(CFishingWnd::CHILD_CAST));
  // Choosing a bait that is not carried is allowed; the refusal comes from the cast.
  EXPECT_EQ(m_wnd->BaitRow(), 1);
  EXPECT_EQ(New("sysmsg").size(), 1u);
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);

  Click("264/13/100");
  EXPECT_EQ(dynamic_cast<XChat*>(Child(CFishingWnd::CHILD_BAIT_TEXT))->GetShownText(), "worm");
  Click(Child(CFishingWnd::CHILD_CAST));
  ICursorOperation* op = m_vaskel->GetCursorState();
  ASSERT_NE(op, nullptr);
  EXPECT_EQ(op->GetKind(), 11);

  // A click while the cast cursor is held checks the bait again: with none carried it
  // is refused and the held cursor stays; with bait it hands the manager a new cursor.
  Set("bag", "0 51501 0");
  Mark();
  Click(Child(CFishingWnd::CHILD_CAST));
  EXPECT_EQ(New("sysmsg"), (std::vector<std::string>{"您没有足够的蚯蚓。请收集完再来钓鱼。"}));
  EXPECT_EQ(m_vaskel->GetCursorState(), op);
  Set("bag", "0 51501 3");
  Click(Child(CFishingWnd::CHILD_CAST));
  ICursorOperation* replaced = op;
  op = m_vaskel->GetCursorState();
  ASSERT_NE(op, nullptr);
  EXPECT_NE(op, replaced);
  EXPECT_EQ(op->GetKind(), 11);

  Mark();
  // A negative number and one above 16 bits: both reach the event and the script unclipped.
  POINT at{-5, 70000};
  op->OnTargetPoint(&at, 0);
  EXPECT_EQ(New("event"), (std::vector<std::string>{"264:3 -5 70000"}));
  // Argument 1 names the step, 1 for the cast, 2 for a pull and 3 for running out of time; the
  // bait and the point go along with the cast only.
  EXPECT_EQ(New("script"), (std::vector<std::string>{"T1519_Fishing?1=1&2=51501&3=-5&4=70000"}));
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE);
  EXPECT_FALSE(m_wnd->IsFishing()) << "the server's answer starts the attempt";
}

TEST_F(FishingWndTest, OnlyAnAcceptanceWithP1OneStartsFishing) {
  Click("264/13/100");
  Mark();
  m_vaskel->SendEvent(264, CFishingWnd::EVENT_CAST_ACCEPTED, 2, 10);
  EXPECT_FALSE(m_wnd->IsFishing());
  EXPECT_TRUE(New("timer").empty());
  EXPECT_TRUE(Child(CFishingWnd::CHILD_CAST)->IsVisible());
  m_vaskel->SendEvent(264, CFishingWnd::EVENT_CAST_ACCEPTED, 1, 10);
  EXPECT_TRUE(m_wnd->IsFishing());
  EXPECT_EQ(New("timer"), (std::vector<std::string>{"set 0 1000 钓鱼时钟开启"}));
  EXPECT_FALSE(Child(CFishingWnd::CHILD_CAST)->IsVisible());
  EXPECT_TRUE(Child(CFishingWnd::CHILD_PULL)->IsVisible());
  EXPECT_FALSE(At("264/13/100")->IsEnabled()) << "no bait change while fishing";
  Click(Child(CFishingWnd::CHILD_CAST));
  EXPECT_EQ(m_vaskel->GetCursorKind(), CURSOR_KIND_NONE) << "no cast while fishing";
}

TEST_F(FishingWndTest, TheHookWindowRunsFromTheBiteForFifteenSeconds) {
  CastAndAccept(10);
  Mark();
  Tick(9000);
  EXPECT_TRUE(FishingTimers().empty());
  Tick(1000);
  EXPECT_EQ(FishingTimers(), (std::vector<std::string>{"set 2 1000 拉勾时钟开启"}));
  Mark();
  // The hook clock has started but has not ticked, so the fish is not hooked yet and the pull is
  // refused without a script call.
  Click(Child(CFishingWnd::CHILD_PULL));
  EXPECT_EQ(New("sysmsg"), (std::vector<std::string>{"鱼还没有上钩，不能起钓哦。"}));
  EXPECT_TRUE(New("script").empty());

  // Elapsed 11 to 24: a sound each second, a bobber text at 12, 15, 18, 21 and 24.
  std::vector<std::string> texts;
  std::string last;
  // The hook clock's tick k falls at elapsed 10 + k. The texts come at k = 2, 5, 8, 11 and 14, and
  // as the message stays between them, only changes are collected.
  for (int elapsed = 11; elapsed <= 24; ++elapsed) {
    Tick(1000);
    if (Message() != last) texts.push_back(last = Message());
  }
  EXPECT_TRUE(m_wnd->IsHooked());
  EXPECT_EQ(texts, std::vector<std::string>(std::begin(kFirstTexts), std::end(kFirstTexts)));
  EXPECT_EQ(New("sound"), std::vector<std::string>(14, "853"));
  // Elapsed 25, the fifteenth hook second: the clock stops itself.
  Tick(1000);
  EXPECT_EQ(Message(), kGotAway);
  EXPECT_TRUE(m_wnd->ProgressBar()->IsVisible());
  std::vector<std::string> timers = New("timer");
  EXPECT_EQ(std::count(timers.begin(), timers.end(), "kill 2 1000 拉勾时钟开启"), 1);

  // The fish got away, but the attempt goes on and a pull is still sent.
  Mark();
  Click(Child(CFishingWnd::CHILD_PULL));
  EXPECT_EQ(New("script"), (std::vector<std::string>{"T1519_Fishing?1=2"}));
  EXPECT_TRUE(m_wnd->IsFishing());
}

TEST_F(FishingWndTest, APullOnTheHookStopsTheHookClock) {
  CastAndAccept(3);
  Tick(4000);
  Mark();
  Click(Child(CFishingWnd::CHILD_PULL));
  EXPECT_EQ(New("script"), (std::vector<std::string>{"T1519_Fishing?1=2"}));
  EXPECT_EQ(New("timer"), (std::vector<std::string>{"kill 2 1000 拉勾时钟开启"}));
  Mark();
  // The attempt's clock still runs past the bite's second; had it started the hook clock again, a
  // set record would show.
  Tick(1000);
  EXPECT_TRUE(New("timer").empty()) << "the hooked fish starts no second hook clock";
}

TEST_F(FishingWndTest, After195SecondsTheWindowEndsTheAttemptItself) {
  // A bite at 500 lies beyond the limit of 195, so the hook clock never starts and the time limit
  // acts alone.
  CastAndAccept(500);
  Tick(194000);
  EXPECT_EQ(m_wnd->ProgressBar()->GetPos(), 194);
  EXPECT_EQ(m_wnd->ProgressBar()->GetMax(), 195);
  Mark();
  Tick(1000);
  EXPECT_EQ(New("script"), (std::vector<std::string>{"T1519_Fishing?1=3"}));
  EXPECT_EQ(New("timer"), (std::vector<std::string>{"kill 0 1000 钓鱼时钟开启"}));
  EXPECT_FALSE(m_wnd->IsFishing());
  EXPECT_EQ(m_wnd->ProgressBar()->GetMax(), 100);
  EXPECT_EQ(m_wnd->ProgressBar()->GetPos(), 0);
  EXPECT_TRUE(Child(CFishingWnd::CHILD_CAST)->IsVisible());
  EXPECT_TRUE(At("264/13/100")->IsEnabled());
}

TEST_F(FishingWndTest, HidingEndsTheAttemptButTheHookClockRunsOutByItself) {
  CastAndAccept(10);
  Tick(11000);
  Mark();
  m_vaskel->ShowWnd(264, 0);
  // Timer 2 is missing from the list: hiding leaves the hook clock running, and no script call
  // tells the server.
  EXPECT_EQ(New("timer"), (std::vector<std::string>{"kill 1 1000 鱼饵时钟开启", "kill 0 1000 钓鱼时钟开启"}));
  EXPECT_TRUE(New("script").empty());
  EXPECT_EQ(Message(), "");
  // On its next tick, at elapsed 12 and well before the fifteen seconds are up, the hook clock
  // finds the attempt over, shows the text and kills itself.
  Tick(1000);
  EXPECT_EQ(Message(), kGotAway);
  EXPECT_EQ(New("timer").back(), "kill 2 1000 拉勾时钟开启");
}

TEST_F(FishingWndTest, CancellingTheCloseQuestionKeepsTheWindowFishing) {
  CastAndAccept(10);
  Mark();
  Click(Child(CFishingWnd::CHILD_CLOSE));
  EXPECT_EQ(New("msgbox"), (std::vector<std::string>{"关闭垂钓窗口会结束此次垂钓。"}));
  // The window is disabled as long as the question shows, and a second click meanwhile asks
  // nothing; the box's second button enables it again and leaves the attempt running.
  EXPECT_FALSE(m_wnd->IsEnabled());
  Click(Child(CFishingWnd::CHILD_CLOSE));
  EXPECT_EQ(New("msgbox").size(), 1u) << "no second question while the box shows";
  Click("10/2");
  EXPECT_TRUE(m_wnd->IsEnabled());
  EXPECT_TRUE(m_wnd->IsVisible());
  EXPECT_TRUE(m_wnd->IsFishing());
  EXPECT_TRUE(New("script").empty());
}

TEST(FishingFloatMsg, ListsFollowTheBaitRowAndRepeatAfterFive) {
  CFishingFloatMsg& msg = CFishingFloatMsg::Instance();
  // The message list is a singleton, so each part calls Start first, which also rewinds: after six
  // texts of the first list, Start(-1) begins it anew.
  msg.Start(0);
  for (const char* text : kFirstTexts) EXPECT_STREQ(msg.Next(), text);
  EXPECT_STREQ(msg.Next(), kFirstTexts[0]) << "the sixth call starts again";
  msg.Start(2);
  EXPECT_STREQ(msg.Next(), "你握着鱼竿静静的蹲在鱼塘边，忽然你的鱼漂左右晃动了一下");
  msg.Start(1);
  EXPECT_STREQ(msg.Next(), "水面一片平静，一阵风吹过，你的鱼漂轻轻的动了一下。");
  msg.Start(-1);  // no bait row: the first list
  EXPECT_STREQ(msg.Next(), kFirstTexts[0]);
}

}  // namespace
