// The calendar, sleeps and waits on the host's clock; queued calls, suspended and
// ended threads; rectangles, keys, keyboard layouts and the processor seam.
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <ctime>
#include <vector>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Host.h"

namespace {

// The host's clock as the stand-in host drives it: nothing moves until Advance.
class VirtualClock : public ::testing::Test {
 protected:
  // The source is process-wide and holds a pointer to this fixture, so TearDown has to take it out
  // before the fixture is gone.
  void SetUp() override { Win32_SetTickSource(&Tick, this); }
  void TearDown() override { Win32_SetTickSource(nullptr, nullptr); }
  // Workers read the clock while the test thread moves it, which is why now is atomic.
  static DWORD Tick(void* ctx) { return static_cast<VirtualClock*>(ctx)->now.load(); }
  // The new time is stored before the layer is told, so a waiter that looks again on the signal
  // finds the moved clock.
  void Advance(DWORD ms) {
    now += ms;
    Win32_ClockAdvanced();
  }
  // Advances in steps until done() holds; real time is only the bound of the test.
  template <class Fn>
  bool AdvanceUntil(Fn done, DWORD step = 10) {
    // At most 2000 rounds with a real pause of 1 ms each, which lets workers run between steps.
    // With the default step that is up to 20000 ms on the virtual clock.
    for (int i = 0; i < 2000 && !done(); ++i) {
      Advance(step);
      usleep(1000);
    }
    return done();
  }
  std::atomic<DWORD> now{5000};
};

TEST_F(VirtualClock, TheCalendarMovesOnlyWithTheClock) {
  // Ties this calendar second to the present tick. 999 ms later the second is not yet full, and
  // one more ms completes it.
  Win32_SetCalendar(1767268800);  // 2026-01-01 12:00:00 UTC
  EXPECT_EQ(time(nullptr), 1767268800);
  usleep(20000);
  EXPECT_EQ(time(nullptr), 1767268800) << "real time does not move it";
  Advance(999);
  EXPECT_EQ(time(nullptr), 1767268800);
  Advance(1);
  time_t t = 0;
  EXPECT_EQ(time(&t), 1767268801);
  EXPECT_EQ(t, 1767268801);
  // An hour on top of the one second already passed gives 13:00:01 UTC. The hour is compared with
  // localtime_r, so the check does not depend on the machine's time zone.
  Advance(3600 * 1000);
  SYSTEMTIME st;
  GetLocalTime(&st);
  time_t local = time(nullptr);
  tm parts{};
  localtime_r(&local, &parts);
  EXPECT_EQ(st.wYear, 2026);
  EXPECT_EQ(st.wHour, parts.tm_hour);
  EXPECT_EQ(st.wMinute, 0);
  EXPECT_EQ(st.wSecond, 1);
  EXPECT_EQ(mktime(&parts), local) << "mktime reads back what localtime gave";
}

TEST_F(VirtualClock, TheCalendarKeepsCountingPastTheTickWrap) {
  // Advancing 2000 from here wraps the count to 1000. The unsigned difference is still 2000 ms, so
  // the calendar moves from 1000 to 1002; comparing the raw ticks would see time run backwards.
  now = 0xFFFFFC18u;  // one second before the tick count wraps
  Win32_SetCalendar(1000);
  Advance(2000);
  EXPECT_EQ(time(nullptr), 1002);
}

TEST_F(VirtualClock, SleepsAndWaitTimeoutsOnAWorkerEndOnlyWhenTheClockMoves) {
  std::atomic<int> phase{0};
  // Nothing sets this event, so the worker's wait can end only by its timeout.
  HANDLE ev = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  struct Arg {
    std::atomic<int>* phase;
    HANDLE ev;
    DWORD waitResult = 0;
  } arg{&phase, ev};
  HANDLE t = CreateThread(nullptr, 0, [](void* p) -> DWORD {
    auto* a = static_cast<Arg*>(p);
    Sleep(500);
    *a->phase = 1;
    a->waitResult = WaitForSingleObject(a->ev, 300);
    *a->phase = 2;
    return 0;
  }, &arg, 0, nullptr);
  usleep(50000);
  EXPECT_EQ(phase.load(), 0) << "real time passing ends no sleep";
  // One ms short of the worker's 500, so it must still be asleep.
  Advance(499);
  usleep(20000);
  EXPECT_EQ(phase.load(), 0);
  // Steps of 1 ms keep the clock close to the moment the sleep ends, so that little of the
  // following 300 ms wait is used up before started is read.
  EXPECT_TRUE(AdvanceUntil([&] { return phase.load() == 1; }, 1));
  DWORD started = now;
  EXPECT_TRUE(AdvanceUntil([&] { return phase.load() == 2; }));
  // Slack of 10 ms, because the worker may have begun its wait just before started was read.
  EXPECT_GE(now - started, 290u);
  EXPECT_EQ(arg.waitResult, WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
  CloseHandle(t);
  CloseHandle(ev);
}

// It would wait for itself on the host's clock: it waits in real time.
TEST_F(VirtualClock, TheThreadThatMovesTheClockWaitsInRealTime) {
  HANDLE ev = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  // Measured on the system's monotonic clock, since the layer's own tick count is the virtual one
  // and stands still here.
  auto ms = [] {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
  };
  int64_t start = ms();
  EXPECT_EQ(WaitForSingleObject(ev, 30), WAIT_TIMEOUT);
  Sleep(20);
  // 30 + 20 ms were asked for; 5 are left for rounding.
  EXPECT_GE(ms() - start, 45);
  EXPECT_EQ(now.load(), 5000u) << "nothing moved the clock";
  CloseHandle(ev);
}

// The host lets the layer move its clock: while the clock's own thread waits, the
// other threads' timed waits run out as time would pass.
class SteeredClock : public VirtualClock {
 protected:
  // The tick source goes in first and comes out last, so the mover is never installed without the
  // clock it moves.
  void SetUp() override {
    VirtualClock::SetUp();
    Win32_SetClockMover(&Move, this);
  }
  void TearDown() override {
    Win32_SetClockMover(nullptr, nullptr);
    VirtualClock::TearDown();
  }
  // Called by the layer itself, so unlike Advance it does not report the change with
  // Win32_ClockAdvanced. It records each step for the tests to compare.
  static void Move(DWORD ms, void* ctx) {
    auto* self = static_cast<SteeredClock*>(ctx);
    self->now += ms;
    self->moves.push_back(ms);
  }
  // A worker that sleeps ms on the clock, then ends.
  static HANDLE Sleeper(DWORD ms) {
    return CreateThread(nullptr, 0, [](void* p) -> DWORD {
      // The duration travels in the pointer value itself, so there is nothing to keep alive or
      // free for the thread.
      Sleep(DWORD(reinterpret_cast<uintptr_t>(p)));
      return 7;
    }, reinterpret_cast<void*>(uintptr_t(ms)), 0, nullptr);
  }
  std::vector<DWORD> moves;  // only the clock's own thread calls Move
};

// Each row starts a sleeper and waits for it with a bound. If the sleep ends within the bound, the
// clock jumps there in one move; if not, it stays put.
TEST_F(SteeredClock, TheWaitingMainThreadLetsAWorkersSleepEndWithinItsOwnBound) {
  struct Row {
    DWORD sleep, wait;
    DWORD result;
    std::vector<DWORD> moves;
  } rows[] = {
      {700, INFINITE, WAIT_OBJECT_0, {700}},
      {999, 1000, WAIT_OBJECT_0, {999}},
      {1000, 1000, WAIT_OBJECT_0, {1000}},  // the worker's end at the bound comes first
      {1001, 1000, WAIT_TIMEOUT, {}},        // past the bound: real time ends the wait
  };
  for (const Row& row : rows) {
    moves.clear();
    DWORD before = now;
    HANDLE t = Sleeper(row.sleep);
    // In the last row the sleep ends 1 ms past the bound, so this wait takes a real second and
    // moves nothing. The wait without a bound further down then moves the clock by the sleeper's
    // 1001 ms.
    EXPECT_EQ(WaitForSingleObject(t, row.wait), row.result) << row.sleep << " in " << row.wait;
    EXPECT_EQ(moves, row.moves) << row.sleep << " in " << row.wait;
    EXPECT_EQ(now - before, row.result == WAIT_OBJECT_0 ? row.sleep : 0u);
    // The sleeper left behind ends when the clock gets there.
    EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, 7u);
    CloseHandle(t);
  }
}

TEST_F(SteeredClock, SeveralSleepersEndInTurnAndABusyOneHoldsTheClock) {
  HANDLE a = Sleeper(300), b = Sleeper(800);
  HANDLE both[] = {a, b};
  // The first move of 300 ends a, the second covers the remaining 800 - 300 = 500 and ends b. One
  // jump of 800 would wake a too late.
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(moves, (std::vector<DWORD>{300, 500})) << "to each end in turn, no further";
  CloseHandle(a);
  CloseHandle(b);

  // A worker that is running is not blocked: the clock waits for it.
  moves.clear();
  // The worker polls this flag with usleep, which the layer does not see as a wait on its clock.
  // Once the flag is set, the worker's Sleep(50) is such a wait, and the main thread can move the
  // clock by 50.
  std::atomic<bool> go{false};
  HANDLE busy = CreateThread(nullptr, 0, [](void* p) -> DWORD {
    auto* flag = static_cast<std::atomic<bool>*>(p);
    while (!flag->load()) usleep(1000);
    Sleep(50);
    return 0;
  }, &go, 0, nullptr);
  EXPECT_EQ(WaitForSingleObject(busy, 30), WAIT_TIMEOUT);
  EXPECT_TRUE(moves.empty()) << "nothing moved while it ran";
  go = true;
  EXPECT_EQ(WaitForSingleObject(busy, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(moves, std::vector<DWORD>{50});
  CloseHandle(busy);
}

TEST(Threads, AlertableWaitsRunQueuedCalls) {
  // Static, because the queued call is a plain function pointer and its lambda can capture
  // nothing.
  static std::atomic<int> ran{0};
  static std::atomic<DWORD> ranOn{0};
  std::atomic<DWORD> result{0}, id{0};
  HANDLE go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  struct Arg {
    std::atomic<DWORD>* result;
    std::atomic<DWORD>* id;
    HANDLE go;
  } arg{&result, &id, go};
  HANDLE t = CreateThread(nullptr, 0, [](void* p) -> DWORD {
    auto* a = static_cast<Arg*>(p);
    *a->id = GetCurrentThreadId();
    WaitForSingleObject(a->go, INFINITE);  // not alertable: the call waits
    *a->result = SleepEx(INFINITE, TRUE);
    return 0;
  }, &arg, 0, nullptr);
  // 5 is handed to the call as its argument and added to ran, so running it twice would show as
  // 10.
  EXPECT_EQ(QueueUserAPC([](uintptr_t v) {
    ran += int(v);
    ranOn = GetCurrentThreadId();
  }, t, 5), 1u);
  usleep(20000);
  EXPECT_EQ(ran.load(), 0) << "only an alertable wait runs it";
  // Lets the worker go on from its plain wait to SleepEx, which is alertable; the queued call runs
  // there and ends the endless sleep.
  SetEvent(go);
  EXPECT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
  EXPECT_EQ(ran.load(), 5);
  EXPECT_EQ(ranOn.load(), id.load()) << "on the thread it was queued for";
  EXPECT_EQ(result.load(), WAIT_IO_COMPLETION);
  EXPECT_EQ(QueueUserAPC([](uintptr_t) {}, t, 0), 0u) << "an ended thread takes no calls";
  CloseHandle(t);
  CloseHandle(go);
}

TEST(Threads, SuspendedThreadsStopAtTheirNextWaitAndTerminatedOnesEnd) {
  std::atomic<int> laps{0};
  HANDLE t = CreateThread(nullptr, 0, [](void* p) -> DWORD {
    auto* n = static_cast<std::atomic<int>*>(p);
    for (;;) {
      ++*n;
      Sleep(1);
    }
  }, &laps, 0, nullptr);
  while (laps.load() < 3) usleep(1000);
  // SuspendThread answers the count before the call, so two suspends give 0 and 1 and the resumes
  // 2 and 1. Only the second resume brings the count to 0 and lets the thread run.
  EXPECT_EQ(SuspendThread(t), 0u);
  EXPECT_EQ(SuspendThread(t), 1u);
  usleep(10000);
  int held = laps.load();
  usleep(30000);
  EXPECT_LE(laps.load(), held + 1) << "a suspended thread runs at most to its next wait";
  EXPECT_EQ(ResumeThread(t), 2u);
  EXPECT_EQ(ResumeThread(t), 1u);
  int resumed = laps.load();
  while (laps.load() < resumed + 3) usleep(1000);
  // The loop has no exit of its own, so the code read back below can only be the one passed here.
  EXPECT_TRUE(TerminateThread(t, DWORD(-3)));
  EXPECT_EQ(WaitForSingleObject(t, 0), WAIT_OBJECT_0) << "the handle is signalled at once";
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(t, &code));
  EXPECT_EQ(code, DWORD(-3));
  usleep(10000);
  // Read after a short pause, since the thread may still finish the lap it was in.
  int ended = laps.load();
  usleep(30000);
  EXPECT_LE(laps.load(), ended + 1);
  EXPECT_FALSE(TerminateThread(t, 0));
  EXPECT_EQ(SuspendThread(t), DWORD(-1));
  CloseHandle(t);
}

// Left and top edges belong to a rectangle, right and bottom do not: from 10 to 30 the last column
// inside is 29.
TEST(Rects, EdgesAndOverlapsAsWindowsHasThem) {
  RECT r{10, 20, 30, 40};
  struct Case {
    POINT pt;
    BOOL in;
  } cases[] = {{{10, 20}, TRUE}, {{29, 39}, TRUE}, {{30, 25}, FALSE}, {{15, 40}, FALSE}, {{9, 25}, FALSE}};
  for (const Case& c : cases) EXPECT_EQ(PtInRect(&r, c.pt), c.in) << c.pt.x << "," << c.pt.y;
  EXPECT_FALSE(PtInRect(nullptr, {0, 0}));

  // touching starts at x = 30, where r ends. over shares x 25 to 30 and y 35 to 40 with r: the
  // larger of the left and top edges, the smaller of the right and bottom ones.
  RECT out, touching{30, 20, 50, 40}, over{25, 35, 50, 60};
  EXPECT_FALSE(IntersectRect(&out, &r, &touching)) << "a shared edge is no overlap";
  EXPECT_TRUE(IsRectEmpty(&out));
  EXPECT_TRUE(IntersectRect(&out, &r, &over));
  EXPECT_TRUE(EqualRect(&out, &(const RECT&)RECT{25, 35, 30, 40}));
  // 4 high but 0 wide, which makes it empty. A union that took its edges into account would
  // stretch r to 5.
  RECT empty{5, 5, 5, 9};
  EXPECT_TRUE(UnionRect(&out, &r, &empty));
  EXPECT_TRUE(EqualRect(&out, &r)) << "an empty rectangle adds nothing";
  EXPECT_TRUE(UnionRect(&out, &r, &over));
  EXPECT_TRUE(EqualRect(&out, &(const RECT&)RECT{10, 20, 50, 60}));

  // Edges stop at the limits of the type. Adding 100 to INT32_MAX - 5 would otherwise wrap to a
  // negative number and turn the rectangle inside out.
  RECT far{INT32_MAX - 5, 0, INT32_MAX, 10};
  EXPECT_TRUE(OffsetRect(&far, 100, 0));
  EXPECT_EQ(far.left, INT32_MAX);
  RECT wide{INT32_MIN + 1, 0, INT32_MAX - 1, 1};
  EXPECT_TRUE(InflateRect(&wide, 10, 0));
  EXPECT_EQ(wide.left, INT32_MIN);
  EXPECT_EQ(wide.right, INT32_MAX);
}

TEST(Input, KeysLayoutsAndTheProcessor) {
  // Sets both the high bit, for a key that is down, and the low bit, so the test can see that only
  // the first is reported.
  Win32_SetKeyState(VK_LBUTTON, short(0x8001));
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0x8000);
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON) & 1, 0) << "only the down bit";
  Win32_SetKeyState(VK_LBUTTON, 0);
  EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);
  // Beyond the 256 virtual keys: the answer is "up", without a look past the table.
  EXPECT_EQ(GetAsyncKeyState(999), 0);

  HKL en = reinterpret_cast<HKL>(0x04090409), zh = reinterpret_cast<HKL>(0xE00E0804);
  HKL layouts[] = {en, zh};
  // A layout without a name has no description and answers length 0; the second one has a name to
  // copy.
  const char* names[] = {nullptr, "中文 - 拼音"};
  Win32_SetKeyboardLayouts(2, layouts, names);
  HKL got[32] = {};
  EXPECT_EQ(GetKeyboardLayoutList(32, got), 2);
  EXPECT_EQ(got[1], zh);
  // The answer is the number written, limited by the room given. With no room at all it is the
  // number of layouts there are.
  EXPECT_EQ(GetKeyboardLayoutList(1, got), 1);
  EXPECT_EQ(GetKeyboardLayoutList(0, nullptr), 2);
  char text[128] = "x";
  EXPECT_EQ(ImmGetDescriptionA(en, text, sizeof text), 0u);
  EXPECT_EQ(ImmGetDescriptionA(zh, text, sizeof text), strlen("中文 - 拼音"));
  EXPECT_STREQ(text, "中文 - 拼音");
  // Room for 4 bytes and the ending zero; the length answered leaves the zero out.
  char small[5];
  EXPECT_EQ(ImmGetDescriptionA(zh, small, sizeof small), 4u);
  EXPECT_EQ(GetKeyboardLayout(0), en);
  // Answers the layout that was active before. An unknown one answers null, and the active layout
  // stays as it was.
  EXPECT_EQ(ActivateKeyboardLayout(zh, KLF_SETFORPROCESS), en);
  EXPECT_EQ(GetKeyboardLayout(0), zh);
  EXPECT_EQ(ActivateKeyboardLayout(reinterpret_cast<HKL>(0x1234), 0), nullptr);
  EXPECT_EQ(GetKeyboardLayout(0), zh);
  // The list is shared by the whole process, so it is emptied for the tests that follow.
  Win32_SetKeyboardLayouts(0, nullptr, nullptr);

  int regs[4] = {};
  Win32_Cpuid(regs, 1);
  // The registers come in the order EAX, EBX, ECX, EDX, and bit 23 of EDX for function 1 is the
  // MMX flag.
  EXPECT_NE(regs[3] & (1 << 23), 0) << "this processor has MMX";
  // Function 1 gets zeros and others get all bits set, so reading 0 also proves that the function
  // number was passed on.
  Win32_SetCpuid([](int r[4], int fn, void*) { r[0] = r[1] = r[2] = r[3] = fn == 1 ? 0 : -1; }, nullptr);
  Win32_Cpuid(regs, 1);
  EXPECT_EQ(regs[3], 0) << "the seam answers";
  Win32_SetCpuid(nullptr, nullptr);
}

}  // namespace
