// The virtual clock: due timers run in time order, ties in the order they were set,
// and a timer may set and kill timers from its OnTimer.
#include <functional>

#include "tests/platform/host/HostFixture.h"

namespace {

using ::testing::ElementsAre;

class TimersTest : public ::testing::Test {
 protected:
  // One callback object per name; each run is noted as "name@ms since the start".
  struct Callback : ITimerCallback {
    TimersTest* test;
    std::string name;
    std::function<void()> then;
    void OnTimer(int) override {
      test->runs.push_back(name + "@" + std::to_string(test->timers.Now() - CStandInTimers::kStartTime));
      if (then) then();
    }
  };

  Callback* Make(const std::string& name) {
    callbacks.push_back(std::make_unique<Callback>());
    callbacks.back()->test = this;
    callbacks.back()->name = name;
    return callbacks.back().get();
  }

  CTrace trace;
  CStandInTimers timers{&trace};
  std::vector<std::string> runs;
  std::vector<std::unique_ptr<Callback>> callbacks;
};

TEST_F(TimersTest, RunsDueTimersInTimeOrderAndTiesInSetOrder) {
  Callback *a = Make("a"), *b = Make("b"), *c = Make("c");
  timers.SetTimer(1, a, 10, "A");
  timers.SetTimer(1, b, 5, "B");
  timers.SetTimer(1, c, 10, "C");
  timers.Advance(9);
  EXPECT_THAT(runs, ElementsAre("b@5"));
  timers.Advance(11);
  EXPECT_THAT(runs, ElementsAre("b@5", "a@10", "b@10", "c@10", "b@15", "a@20", "b@20", "c@20"));
}

TEST_F(TimersTest, TimerIdsArePerCallback) {
  Callback *a = Make("a"), *b = Make("b");
  timers.SetTimer(0, a, 10, "");
  timers.SetTimer(0, b, 10, "");
  timers.KillTimer(0, a);
  timers.Advance(10);
  EXPECT_THAT(runs, ElementsAre("b@10"));
}

TEST_F(TimersTest, OnTimerMayKillAndSetTimers) {
  Callback *a = Make("a"), *b = Make("b"), *c = Make("c");
  a->then = [&] {
    timers.KillTimer(1, b);         // due at the same moment, set later: it must not run
    timers.SetTimer(1, c, 5, "C");  // falls due within the same advance
    timers.KillTimer(1, a);         // and itself
  };
  timers.SetTimer(1, a, 10, "A");
  timers.SetTimer(1, b, 10, "B");
  timers.Advance(20);
  EXPECT_THAT(runs, ElementsAre("a@10", "c@15", "c@20"));
}

TEST_F(TimersTest, SettingARunningTimerRestartsItWithTheNewInterval) {
  Callback* a = Make("a");
  timers.SetTimer(1, a, 10, "A");
  timers.Advance(8);
  timers.SetTimer(1, a, 10, "A");
  timers.Advance(10);
  EXPECT_THAT(runs, ElementsAre("a@18"));
}

TEST_F(TimersTest, RecordsEverySetAndKill) {
  Callback* a = Make("a");
  EXPECT_EQ(timers.SetTimer(2, a, 500, "CIntroWnd::OnEvent"), 1);
  EXPECT_EQ(timers.SetTimer(3, nullptr, 500, "x"), 0);
  EXPECT_EQ(timers.SetTimer(3, a, 0, "x"), 0);
  timers.KillTimer(2, a);
  timers.KillTimer(2, a);  // stopping a stopped timer is harmless, and still a call the module made
  std::vector<std::string> lines;
  for (const TraceRecord& r : trace.Records()) lines.push_back(r.kind + " " + r.text);
  EXPECT_THAT(lines, ElementsAre("timer set 2 500 CIntroWnd::OnEvent", "timer kill 2 500 CIntroWnd::OnEvent",
                                 "timer kill 2"));
  EXPECT_FALSE(timers.IsRunning(2, a));
}

}  // namespace
