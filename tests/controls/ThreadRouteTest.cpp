// The worker thread wrapper over real threads and events.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "core/ThreadRoute.h"

namespace {

// Keeps the text of each Output call and ignores AddLine, so the tests see just the warnings of
// the route.
struct CLog : ILogger {
  void AddLine(const char*, uint32_t, int, int, int, int) override {}
  void Output(const char* text, uint32_t, int, int, int, int) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

// Records what the worker calls, in order.
struct CRecorder : IThreadEventHandler, IThreadTimerHandler {
  void OnEvent(uint32_t id) override {
    // The wait comes before the record, so a recorded event proves that a busy handler ran to its
    // end.
    if (busyMs) Sleep(busyMs);
    Add("event " + std::to_string(id));
  }
  void OnRemove(uint32_t id) override { Add("remove " + std::to_string(id)); }
  // The return value is the next interval, or kEndTimer once the timer has been called limit
  // times. With limit 2 and next 5 the first call asks for another in 5 ms and the second ends the
  // timer. The counters are picked by a % 4, so values of a that differ by 4 share one.
  uint32_t OnTimer(uint32_t a, uint32_t) override {
    Add("timer " + std::to_string(a));
    return ++timerCalls[a % 4] >= limit ? CThreadRoute::kEndTimer : next;
  }
  // The worker adds records while the test thread reads them, so both sides take the lock.
  void Add(const std::string& s) {
    std::lock_guard<std::mutex> lock(m);
    calls.push_back(s);
  }
  // Returns a copy made under the lock, so the caller can compare it while the worker goes on
  // recording.
  std::vector<std::string> Calls() {
    std::lock_guard<std::mutex> lock(m);
    return calls;
  }
  // Waits up to 2 s for n calls.
  bool WaitFor(size_t n) {
    for (int i = 0; i < 2000 && Calls().size() < n; ++i) Sleep(1);
    return Calls().size() >= n;
  }
  std::mutex m;
  std::vector<std::string> calls;
  std::atomic<int> timerCalls[4] = {};
  int limit = 1;
  uint32_t next = 5;
  DWORD busyMs = 0;
};

CLog g_log;

CThreadRoute* NewRoute() {
  CThreadRoute* route = nullptr;
  // EXPECT is used because the fatal ASSERT macros of gtest need a function that returns void.
  EXPECT_TRUE(CreateThreadRoute(&g_log, &route));
  return route;
}

}  // namespace

TEST(ThreadRoute, SignalledEventsCallTheirHandlerOnTheWorker) {
  CRecorder rec;
  CThreadRoute* route = NewRoute();
  uint32_t a = 0, b = 0;
  ASSERT_TRUE(route->AddEvent(&rec, &a));
  ASSERT_TRUE(route->AddEvent(&rec, &b));
  EXPECT_EQ(a, 1u);
  EXPECT_EQ(b, 2u);
  ASSERT_TRUE(route->Start());
  EXPECT_TRUE(route->IsRunning());
  SetEvent(route->GetHandle(b));
  // Waiting for the first record before signalling the other event fixes the order. The later
  // registration is signalled first, so the order cannot come from the ids.
  ASSERT_TRUE(rec.WaitFor(1));
  SetEvent(route->GetHandle(a));
  ASSERT_TRUE(rec.WaitFor(2));
  EXPECT_EQ(rec.Calls(), (std::vector<std::string>{"event 2", "event 1"}));
  EXPECT_TRUE(route->RemoveHandle(a));
  // The removal has already been reported to the handler when RemoveHandle returns, so no wait is
  // needed here.
  EXPECT_EQ(rec.Calls().back(), "remove 1");
  EXPECT_EQ(route->GetHandle(a), nullptr);
  EXPECT_TRUE(route->Stop(3000));
  EXPECT_FALSE(route->IsRunning());
  EXPECT_EQ(route->GetThreadHandle(), nullptr);
  route->Release();
}

TEST(ThreadRoute, StopOnARouteNeverStartedDoesNothing) {
  CThreadRoute* route = NewRoute();
  EXPECT_TRUE(route->Stop(10));
  EXPECT_FALSE(route->IsRunning());
  EXPECT_FALSE(route->AddEvent(nullptr, nullptr));
  EXPECT_FALSE(route->AddHandle(nullptr, nullptr, nullptr));
  route->Release();
}

TEST(ThreadRoute, SixtyThreeRegistrationsAtMostAndIdsAreNeverReused) {
  CRecorder rec;
  CThreadRoute* route = NewRoute();
  uint32_t id = 0;
  for (int i = 0; i < CThreadRoute::kMaxEntries; ++i) ASSERT_TRUE(route->AddEvent(&rec, &id));
  EXPECT_FALSE(route->AddEvent(&rec, &id)) << "the 64th registration";
  // This frees a place but not the id: the next registration gets 64, not 5. The refused one above
  // used up no id either.
  EXPECT_TRUE(route->RemoveHandle(5));
  EXPECT_TRUE(route->AddEvent(&rec, &id));
  EXPECT_EQ(id, 64u);
  route->Release();
}

TEST(ThreadRoute, ABusyHandlerIsWarnedAboutButNeverKilled) {
  // The handler may hold a lock: Stop waits for it to return instead of killing it.
  CRecorder rec;
  rec.busyMs = 300;
  CThreadRoute* route = NewRoute();
  uint32_t id = 0;
  ASSERT_TRUE(route->AddEvent(&rec, &id));
  ASSERT_TRUE(route->Start());
  SetEvent(route->GetHandle(id));
  // The worker needs time to enter the handler. About 250 of its 300 ms are then left, far more
  // than the 20 ms Stop is given.
  Sleep(50);
  // The log is shared by all tests of the file, so old lines must go before the count is checked.
  g_log.lines.clear();
  EXPECT_TRUE(route->Stop(20));
  ASSERT_EQ(g_log.lines.size(), 1u);
  EXPECT_EQ(g_log.lines[0], "Warn : ThreadRoute::Stop : It can not be automaticly exit.Kill the thread\n");
  EXPECT_EQ(rec.Calls(), std::vector<std::string>{"event 1"}) << "the handler ran to its end";
  EXPECT_FALSE(route->IsRunning());
  route->Release();
}

TEST(ThreadRoute, TimersRunInDueOrderAndEndOnRequest) {
  CRecorder rec;
  rec.limit = 2;
  CThreadRoute* route = NewRoute();
  // Equal due ticks fire in the order they were added.
  ASSERT_TRUE(route->AddTimer(&rec, 1, 30, 0));
  ASSERT_TRUE(route->AddTimer(&rec, 2, 30, 0));
  ASSERT_TRUE(route->Start());
  ASSERT_TRUE(rec.WaitFor(4));
  // A timer that failed to end would fire again after 5 ms, so this pause gives an unwanted fifth
  // call time to appear.
  Sleep(30);
  std::vector<std::string> calls = rec.Calls();
  ASSERT_EQ(calls.size(), 4u) << "each timer ends after its second call";
  EXPECT_EQ(calls[0], "timer 1");
  EXPECT_EQ(calls[1], "timer 2");
  route->Release();
}

TEST(ThreadRoute, AZeroIntervalDoesNotSpinAndRemoveTimerNeedsTheSameA) {
  CRecorder rec;
  rec.limit = 1000000;
  // The first interval and each one the handler asks for are 0, and the huge limit keeps the timer
  // from ending by itself.
  rec.next = 0;
  CThreadRoute* route = NewRoute();
  ASSERT_TRUE(route->AddTimer(&rec, 3, 0, 0));
  ASSERT_TRUE(route->Start());
  Sleep(100);
  EXPECT_TRUE(route->RemoveTimer(&rec, 4));
  Sleep(20);
  int calls = rec.timerCalls[3];
  EXPECT_GT(calls, 5) << "removing another a left the timer running";
  EXPECT_LT(calls, 200) << "an interval of 0 runs at most once a millisecond";
  EXPECT_TRUE(route->RemoveTimer(&rec, 3));
  // A call already under way may still finish during this pause; after it the counter must stand
  // still.
  Sleep(20);
  int after = rec.timerCalls[3];
  Sleep(30);
  EXPECT_EQ(int(rec.timerCalls[3]), after);
  route->Release();
}

TEST(ThreadRoute, ASuspendedRouteIsResumedByStop) {
  CRecorder rec;
  CThreadRoute* route = NewRoute();
  uint32_t id = 0;
  ASSERT_TRUE(route->AddEvent(&rec, &id));
  ASSERT_TRUE(route->Start());
  // Suspend and Resume answer the suspend count from before the call, hence 0 here and 1 below.
  EXPECT_EQ(route->Suspend(), 0);
  // The signal is not lost while the thread is suspended: the handler gets it after Resume.
  SetEvent(route->GetHandle(id));
  Sleep(50);
  EXPECT_TRUE(rec.Calls().empty()) << "a suspended route calls nothing";
  EXPECT_EQ(route->Resume(), 1);
  ASSERT_TRUE(rec.WaitFor(1));
  // Stop now meets a suspended thread, which could not acknowledge anything unless Stop resumed it
  // first.
  route->Suspend();
  g_log.lines.clear();
  EXPECT_TRUE(route->Stop(3000));
  EXPECT_TRUE(g_log.lines.empty()) << "the resumed thread acknowledged the stop";
  route->Release();
}
