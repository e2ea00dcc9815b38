/*
 * Checks the waiting and locking calls: events, waits on one or several handles, threads and
 * critical sections. Most waits use a timeout of 0, which asks for the present state without
 * blocking, and since a successful wait resets an auto-reset event, the order of the assertions is
 * part of each test. The thread tests hold a worker back with one event and learn from another
 * that it has passed, so they don't depend on scheduling.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/Win32.h"

namespace {

// Closes every handle a test made, whatever it asserted.
struct Handles {
  std::vector<HANDLE> list;
  HANDLE Event(bool manual, bool initial) {
    list.push_back(CreateEventA(nullptr, manual, initial, nullptr));
    return list.back();
  }
  ~Handles() {
    for (HANDLE h : list) CloseHandle(h);
  }
};

TEST(Events, AutoResetReleasesOneWaitManualStaysSet) {
  Handles h;
  HANDLE autoEv = h.Event(false, true), manual = h.Event(true, true);
  EXPECT_EQ(WaitForSingleObject(autoEv, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(autoEv, 0), WAIT_TIMEOUT) << "the wait reset it";
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(ResetEvent(manual));
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(SetEvent(autoEv));
  EXPECT_EQ(WaitForSingleObject(autoEv, 0), WAIT_OBJECT_0);
}

TEST(Events, WaitTimesOut) {
  Handles h;
  HANDLE ev = h.Event(false, false);
  DWORD start = GetTickCount();
  EXPECT_EQ(WaitForSingleObject(ev, 40), WAIT_TIMEOUT);
  // Five milliseconds of slack allow for coarse ticks. The unsigned difference stays right even if
  // the counter wraps between the two readings.
  EXPECT_GE(GetTickCount() - start, 35u);
}

TEST(Events, WaitAnyAnswersTheFirstSignalled) {
  Handles h;
  HANDLE evs[MAXIMUM_WAIT_OBJECTS];
  for (HANDLE& e : evs) e = h.Event(false, false);
  EXPECT_EQ(WaitForMultipleObjects(3, evs, FALSE, 0), WAIT_TIMEOUT);
  // Set in the opposite order to the indexes, so the answers below show that the lowest index wins
  // and not the earliest signal. Each wait resets only the event it reports, which leaves evs[2]
  // for the next one.
  SetEvent(evs[2]);
  SetEvent(evs[1]);
  EXPECT_EQ(WaitForMultipleObjects(3, evs, FALSE, 0), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(3, evs, FALSE, 0), WAIT_OBJECT_0 + 2);
  SetEvent(evs[63]);
  EXPECT_EQ(WaitForMultipleObjectsEx(64, evs, FALSE, 0, TRUE), WAIT_OBJECT_0 + 63);
}

TEST(Events, WaitAllTakesNothingUntilAllAreSet) {
  Handles h;
  // One event set and one not: a wait that took handles one by one would reset the first before
  // timing out on the second.
  HANDLE evs[2] = {h.Event(false, true), h.Event(false, false)};
  EXPECT_EQ(WaitForMultipleObjects(2, evs, TRUE, 20), WAIT_TIMEOUT);
  EXPECT_EQ(WaitForSingleObject(evs[0], 0), WAIT_OBJECT_0) << "a failed wait-all leaves the set one set";
  SetEvent(evs[0]);
  SetEvent(evs[1]);
  EXPECT_EQ(WaitForMultipleObjects(2, evs, TRUE, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForMultipleObjects(2, evs, FALSE, 0), WAIT_TIMEOUT) << "both were reset";
}

TEST(Events, BadWaitsFail) {
  Handles h;
  HANDLE evs[MAXIMUM_WAIT_OBJECTS + 1];
  // All are set and stay set, so a failure below can come only from the count: 65 is over the
  // limit and 0 is under it.
  for (HANDLE& e : evs) e = h.Event(true, true);
  EXPECT_EQ(WaitForMultipleObjects(65, evs, FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(WaitForMultipleObjects(0, evs, FALSE, 0), WAIT_FAILED);
  HANDLE closed = CreateEventA(nullptr, TRUE, TRUE, nullptr);
  EXPECT_TRUE(CloseHandle(closed));
  EXPECT_FALSE(CloseHandle(closed));
  EXPECT_EQ(WaitForSingleObject(closed, 0), WAIT_FAILED);
  EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
  EXPECT_FALSE(SetEvent(INVALID_HANDLE_VALUE));
}

// Lives on the test's stack and is used by the worker, so a test must wait for done or for the
// thread before it returns.
struct Gate {
  HANDLE go, done;
  DWORD seenId = 0;
};

DWORD WaitForGo(void* p) {
  auto* g = static_cast<Gate*>(p);
  g->seenId = GetCurrentThreadId();
  WaitForSingleObject(g->go, INFINITE);
  SetEvent(g->done);
  return 7;
}

TEST(Threads, HandleIsSignalledWithTheExitCode) {
  Handles h;
  Gate gate{h.Event(false, false), h.Event(true, false)};
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, WaitForGo, &gate, 0, &id);
  ASSERT_NE(thread, nullptr);
  h.list.push_back(thread);
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  // The worker is still blocked on go, so this wait has to run out; the exit code 7 becomes
  // available only after go is set.
  EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);

  SetEvent(gate.go);
  HANDLE both[2] = {thread, gate.done};
  EXPECT_EQ(WaitForMultipleObjects(2, both, TRUE, 5000), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 7u);
  EXPECT_EQ(gate.seenId, id);
  EXPECT_NE(id, GetCurrentThreadId());
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0) << "a thread handle stays signalled";
}

TEST(Threads, HandleClosedWhileRunning) {
  Handles h;
  Gate gate{h.Event(false, false), h.Event(true, false)};
  HANDLE thread = CreateThread(nullptr, 0, WaitForGo, &gate, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  // Closing the handle gives up access to the thread but doesn't end it: the worker still has to
  // answer through done.
  EXPECT_TRUE(CloseHandle(thread));
  SetEvent(gate.go);
  EXPECT_EQ(WaitForSingleObject(gate.done, 5000), WAIT_OBJECT_0);
  DWORD code;
  EXPECT_FALSE(GetExitCodeThread(thread, &code));
}

struct Locked {
  CRITICAL_SECTION cs;
  BOOL entered = -1;
};

DWORD TryFromOtherThread(void* p) {
  auto* l = static_cast<Locked*>(p);
  l->entered = TryEnterCriticalSection(&l->cs);
  // A critical section must be left by the thread that entered it, so a successful try is undone
  // here, before this thread ends.
  if (l->entered) LeaveCriticalSection(&l->cs);
  return 0;
}

// Tries from a new thread because the owner's own try would succeed. Waiting for that thread to
// end makes entered ready to read.
BOOL TryElsewhere(Locked* l) {
  HANDLE t = CreateThread(nullptr, 0, TryFromOtherThread, l, 0, nullptr);
  WaitForSingleObject(t, INFINITE);
  CloseHandle(t);
  return l->entered;
}

TEST(CriticalSection, IsRecursiveForItsOwner) {
  Locked l;
  InitializeCriticalSection(&l.cs);
  EnterCriticalSection(&l.cs);
  // The owner now holds it twice. One leave brings the count to 1, which still shuts out other
  // threads, and the second frees it.
  EXPECT_TRUE(TryEnterCriticalSection(&l.cs)) << "the owner enters again";
  LeaveCriticalSection(&l.cs);
  EXPECT_FALSE(TryElsewhere(&l)) << "still held once";
  LeaveCriticalSection(&l.cs);
  EXPECT_TRUE(TryElsewhere(&l));
  DeleteCriticalSection(&l.cs);
}

}  // namespace
