// Critical sections, events, threads and waits.
//
// Every waitable object lives under one lock and one condition: a wait on several
// objects must see all of their states at one moment, and the objects are few.
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Host.h"
#include "platform/win32/Win32Internal.h"

class Deadline;

namespace {

struct Object {
  enum Kind { kEvent, kThread, kDone };
  Kind kind = kEvent;
  bool signalled = false;
  bool autoReset = false;
  DWORD exitCode = STILL_ACTIVE;
  // The open handle, waits in progress and a running thread each hold one.
  int refs = 1;
  // Threads: suspensions, an asked end, and the calls queued for alertable waits.
  int suspended = 0;
  bool terminated = false;
  std::vector<std::pair<PAPCFUNC, uintptr_t>> queued;
  // A thread of CreateThread while it blocks: what lets it go on. Empty while it runs.
  std::function<bool()> canGo;
  // A thread while it waits with a time-out: when that ends.
  const Deadline* deadline = nullptr;
};

// Thrown at a thread's next wait after TerminateThread; caught where the thread began.
struct ThreadEnd {};

struct State {
  std::mutex lock;
  std::condition_variable changed;
  // Only Win32_SettleThreads and the thread that moves the clock wait here: a thread
  // that blocks tells them without waking every other blocked thread, which would block
  // again and wake it back.
  std::condition_variable settling;
  // Threads whose wait ends on the host's clock; with none, a clock step wakes nobody.
  int clockWaiters = 0;
  std::unordered_set<Object*> open;  // the handles not closed yet
  std::unordered_set<Object*> threads;  // the threads of CreateThread still running
};

// Never destroyed: detached threads may still signal their handles while the program exits.
State& S() {
  static auto* state = new State;
  return *state;
}

// Something a waiter may wait for changed: a signal, a resumption, an end.
void Wake() {
  S().changed.notify_all();
  S().settling.notify_all();
}

// Whether every thread of CreateThread is blocked on something that the clock or
// another thread must change. Under the lock.
bool Settled() {
  for (Object* t : S().threads)
    if (!t->canGo || t->canGo()) return false;
  return true;
}

Object* Find(HANDLE h) {
  auto it = S().open.find(static_cast<Object*>(h));
  return it == S().open.end() ? nullptr : *it;
}

void Release(Object* o) {
  if (--o->refs == 0) delete o;
}

HANDLE Register(Object* o) {
  std::lock_guard<std::mutex> hold(S().lock);
  S().open.insert(o);
  return o;
}

std::atomic<DWORD> g_nextThreadId{1};
thread_local DWORD t_threadId = 0;
thread_local Object* t_self = nullptr;  // the calling thread's object, once it has one

// The calling thread's object, made for a thread this layer did not start (the
// program's own); never closed. Under the lock.
Object* Self() {
  if (!t_self) {
    t_self = new Object;
    t_self->kind = Object::kThread;
    S().open.insert(t_self);
  }
  return t_self;
}

// GetCurrentThread's answer, as on Windows: a pseudo handle meaning the caller.
HANDLE const kCurrentThread = reinterpret_cast<HANDLE>(intptr_t(-2));

Object* FindThread(HANDLE h) {
  Object* o = h == kCurrentThread ? Self() : Find(h);
  return o && o->kind == Object::kThread ? o : nullptr;
}

// A thread's place to stop: it ends when it was terminated and waits while suspended.
// Under the lock.
// Blocks the calling thread until the condition changes; a thread of CreateThread counts
// as idle meanwhile, for as long as canGo does not hold (Win32_SettleThreads).
template <class CanGo>
void Block(const CanGo& canGo, const std::function<void()>& wait) {
  Object* self = t_self;
  if (self) {
    self->canGo = canGo;
    S().settling.notify_all();
  }
  wait();
  if (self) self->canGo = nullptr;
}

void SafePoint(std::unique_lock<std::mutex>& hold) {
  Object* self = t_self;
  if (!self) return;
  auto canGo = [self] { return self->terminated || self->suspended == 0; };
  while (!canGo()) Block(canGo, [&] { S().changed.wait(hold); });
  if (self->terminated) throw ThreadEnd{};
}

pthread_mutex_t* Mutex(CRITICAL_SECTION* cs) {
  static_assert(sizeof(pthread_mutex_t) <= sizeof(cs->opaque) && alignof(pthread_mutex_t) <= 8);
  return reinterpret_cast<pthread_mutex_t*>(cs->opaque);
}

}  // namespace

namespace win32 {

HANDLE NewSignalledHandle() {
  auto* o = new Object;
  o->kind = Object::kDone;
  o->signalled = true;
  o->exitCode = 0;
  return Register(o);
}

}  // namespace win32

void InitializeCriticalSection(CRITICAL_SECTION* cs) {
  pthread_mutexattr_t attr;
  pthread_mutexattr_init(&attr);
  pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(Mutex(cs), &attr);
  pthread_mutexattr_destroy(&attr);
}

void DeleteCriticalSection(CRITICAL_SECTION* cs) { pthread_mutex_destroy(Mutex(cs)); }
void EnterCriticalSection(CRITICAL_SECTION* cs) { pthread_mutex_lock(Mutex(cs)); }
BOOL TryEnterCriticalSection(CRITICAL_SECTION* cs) { return pthread_mutex_trylock(Mutex(cs)) == 0; }
void LeaveCriticalSection(CRITICAL_SECTION* cs) { pthread_mutex_unlock(Mutex(cs)); }

// Named events are not shared: nothing in this process asks for one by name.
HANDLE CreateEventA(SECURITY_ATTRIBUTES*, BOOL manualReset, BOOL initialState, const char*) {
  auto* o = new Object;
  o->autoReset = !manualReset;
  o->signalled = initialState;
  return Register(o);
}

static BOOL SetEventState(HANDLE event, bool signalled) {
  std::lock_guard<std::mutex> hold(S().lock);
  Object* o = Find(event);
  if (!o || o->kind != Object::kEvent) return FALSE;
  o->signalled = signalled;
  if (signalled) Wake();
  return TRUE;
}

BOOL SetEvent(HANDLE event) { return SetEventState(event, true); }
BOOL ResetEvent(HANDLE event) { return SetEventState(event, false); }

DWORD WaitForSingleObject(HANDLE h, DWORD ms) { return WaitForMultipleObjectsEx(1, &h, FALSE, ms, FALSE); }

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms) {
  return WaitForMultipleObjectsEx(count, handles, waitAll, ms, FALSE);
}

// The time a wait may last, on the host's clock while it steers one.
class Deadline {
 public:
  // The thread that moves the host's clock would wait for itself on it: it waits in
  // real time, as it did before the host steered the clock. While the host lets this
  // layer move its clock, that thread's waits let the host's time pass as well (Steer).
  explicit Deadline(DWORD ms)
      : m_ms(ms),
        m_virtual(win32::VirtualClock() && !win32::OnClockThread()),
        m_steering(!m_virtual && win32::VirtualClock() && win32::ClockMover()) {
    if (m_virtual || m_steering) m_startTick = GetTickCount();
    if (!m_virtual) m_end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  }
  bool Passed() const {
    if (m_ms == INFINITE) return false;
    if (m_virtual) return GetTickCount() - m_startTick >= m_ms;
    // A bound that the clock reached counts once the threads it woke have run on:
    // what they do at that moment comes first.
    return std::chrono::steady_clock::now() >= m_end ||
           (m_steering && GetTickCount() - m_startTick >= m_ms && Settled());
  }
  // How much of a wait on the host's clock is left; false for any other wait.
  bool LeftOnClock(DWORD now, DWORD* left) const {
    if (!m_virtual || m_ms == INFINITE) return false;
    DWORD elapsed = now - m_startTick;
    *left = elapsed >= m_ms ? 0 : m_ms - elapsed;
    return true;
  }
  // Until something changes: a signal, the host's clock, a suspension or an end.
  void Wait(std::unique_lock<std::mutex>& hold) const {
    if (m_steering) {
      Steer(hold);
    } else if (m_ms == INFINITE) {
      S().changed.wait(hold);
    } else if (m_virtual) {
      ++S().clockWaiters;
      S().changed.wait(hold);
      --S().clockWaiters;
    } else {
      S().changed.wait_until(hold, m_end);
    }
  }

 private:
  // The host's main thread waits, and nothing runs but through the clock: the clock
  // moves on to the earliest end of the other threads' timed waits, as real time
  // would pass, but never beyond this wait's own bound, which stays in real time.
  void Steer(std::unique_lock<std::mutex>& hold) const {
    if (Settled()) {
      DWORD now = GetTickCount();
      DWORD step = 0;
      bool due = false;
      for (Object* t : S().threads) {
        DWORD left;
        if (t->deadline && t->deadline->LeftOnClock(now, &left) && left > 0 && (!due || left < step)) {
          step = left;
          due = true;
        }
      }
      if (due && m_ms != INFINITE) due = step <= m_ms - std::min(m_ms, now - m_startTick);
      if (due) {
        hold.unlock();
        bool moved = win32::MoveClock(step);
        hold.lock();
        if (moved) {
          S().changed.notify_all();
          return;
        }
      }
    }
    if (m_ms == INFINITE)
      S().settling.wait(hold);
    else
      S().settling.wait_until(hold, m_end);
  }

  DWORD m_ms;
  bool m_virtual;
  bool m_steering;
  DWORD m_startTick = 0;
  std::chrono::steady_clock::time_point m_end;
};

// Runs the calls queued for the calling thread, unlocked; whether there were any.
static bool RunQueued(std::unique_lock<std::mutex>& hold) {
  Object* self = t_self;
  if (!self || self->queued.empty()) return false;
  std::vector<std::pair<PAPCFUNC, uintptr_t>> calls;
  calls.swap(self->queued);
  hold.unlock();
  for (auto& [fn, param] : calls) fn(param);
  hold.lock();
  return true;
}

// Waits on the handles; with none, only for the time or a queued call (SleepEx).
static DWORD Wait(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms, BOOL alertable) {
  if (count > MAXIMUM_WAIT_OBJECTS || (count && !handles)) return WAIT_FAILED;
  std::unique_lock<std::mutex> hold(S().lock);
  Object* objects[MAXIMUM_WAIT_OBJECTS];
  for (DWORD i = 0; i < count; ++i) {
    objects[i] = handles[i] == kCurrentThread ? Self() : Find(handles[i]);
    if (!objects[i]) return WAIT_FAILED;
  }
  // Held so that a handle closed by another thread during the wait stays valid here.
  for (DWORD i = 0; i < count; ++i) ++objects[i]->refs;
  struct Unhold {
    Object** objects;
    DWORD count;
    ~Unhold() {
      for (DWORD i = 0; i < count; ++i) Release(objects[i]);
    }
  } unhold{objects, count};
  auto consume = [](Object* o) {
    if (o->autoReset) o->signalled = false;
  };
  auto anyReady = [&] {
    if (count == 0) return false;
    for (DWORD i = 0; i < count; ++i) {
      if (objects[i]->signalled && !waitAll) return true;
      if (!objects[i]->signalled && waitAll) return false;
    }
    return bool(waitAll);
  };
  auto ready = [&]() -> DWORD {
    if (count == 0) return WAIT_TIMEOUT;
    if (waitAll) {
      for (DWORD i = 0; i < count; ++i)
        if (!objects[i]->signalled) return WAIT_TIMEOUT;
      for (DWORD i = 0; i < count; ++i) consume(objects[i]);
      return WAIT_OBJECT_0;
    }
    for (DWORD i = 0; i < count; ++i) {
      if (objects[i]->signalled) {
        consume(objects[i]);
        return WAIT_OBJECT_0 + i;
      }
    }
    return WAIT_TIMEOUT;
  };
  Deadline deadline(ms);
  for (;;) {
    SafePoint(hold);
    if (alertable && RunQueued(hold)) return WAIT_IO_COMPLETION;
    DWORD result = ready();
    if (result != WAIT_TIMEOUT || deadline.Passed()) return result;
    Object* self = t_self;
    auto canGo = [&, self] {
      return anyReady() || deadline.Passed() || (alertable && self && !self->queued.empty()) ||
             (self && (self->terminated || self->suspended > 0));
    };
    if (self) self->deadline = &deadline;
    Block(canGo, [&] { deadline.Wait(hold); });
    if (self) self->deadline = nullptr;
  }
}

DWORD WaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms, BOOL alertable) {
  return count == 0 ? WAIT_FAILED : Wait(count, handles, waitAll, ms, alertable);
}

DWORD SleepEx(DWORD ms, BOOL alertable) {
  DWORD result = Wait(0, nullptr, FALSE, ms, alertable);
  return result == WAIT_IO_COMPLETION ? result : 0;
}

void Sleep(DWORD ms) {
  if (ms == 0 && !t_self) {
    std::this_thread::yield();
    return;
  }
  SleepEx(ms, FALSE);
}

void Win32_SettleThreads(DWORD ms) {
  std::unique_lock<std::mutex> hold(S().lock);
  S().settling.wait_until(hold, std::chrono::steady_clock::now() + std::chrono::milliseconds(ms), Settled);
}

void Win32_ClockAdvanced() {
  std::lock_guard<std::mutex> hold(S().lock);
  if (S().clockWaiters) S().changed.notify_all();
}

HANDLE GetCurrentThread() { return kCurrentThread; }

DWORD SuspendThread(HANDLE thread) {
  std::lock_guard<std::mutex> hold(S().lock);
  Object* o = FindThread(thread);
  if (!o || o->signalled) return DWORD(-1);
  return DWORD(o->suspended++);
}

DWORD ResumeThread(HANDLE thread) {
  std::lock_guard<std::mutex> hold(S().lock);
  Object* o = FindThread(thread);
  if (!o) return DWORD(-1);
  int before = o->suspended;
  if (o->suspended > 0 && --o->suspended == 0) Wake();
  return DWORD(before);
}

BOOL TerminateThread(HANDLE thread, DWORD code) {
  std::lock_guard<std::mutex> hold(S().lock);
  Object* o = FindThread(thread);
  if (!o || o->signalled) return FALSE;
  o->terminated = true;
  o->exitCode = code;
  o->signalled = true;
  Wake();
  return TRUE;
}

DWORD QueueUserAPC(PAPCFUNC fn, HANDLE thread, uintptr_t param) {
  std::lock_guard<std::mutex> hold(S().lock);
  Object* o = FindThread(thread);
  if (!fn || !o || o->signalled) return 0;
  o->queued.emplace_back(fn, param);
  Wake();
  return 1;
}

// The stack size and creation flags are not honoured: threads start at once.
HANDLE CreateThread(SECURITY_ATTRIBUTES*, size_t, LPTHREAD_START_ROUTINE start, void* param, DWORD,
                    DWORD* threadId) {
  if (!start) return nullptr;
  auto* o = new Object;
  o->kind = Object::kThread;
  o->refs = 2;  // the handle and the thread
  DWORD id = g_nextThreadId++;
  Register(o);
  {
    std::lock_guard<std::mutex> hold(S().lock);
    S().threads.insert(o);
  }
  try {
    std::thread([o, id, start, param] {
      t_threadId = id;
      t_self = o;
      DWORD code = 0;
      bool ended = false;
      try {
        code = start(param);
      } catch (const ThreadEnd&) {
        ended = true;
      }
      std::lock_guard<std::mutex> hold(S().lock);
      if (!ended && !o->terminated) o->exitCode = code;
      o->signalled = true;
      S().threads.erase(o);
      Wake();
      t_self = nullptr;
      Release(o);
    }).detach();
  } catch (...) {
    std::lock_guard<std::mutex> hold(S().lock);
    S().threads.erase(o);
    S().open.erase(o);
    delete o;
    return nullptr;
  }
  if (threadId) *threadId = id;
  return o;
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* code) {
  std::lock_guard<std::mutex> hold(S().lock);
  Object* o = thread == kCurrentThread ? Self() : Find(thread);
  if (!o || o->kind == Object::kEvent || !code) return FALSE;
  *code = o->exitCode;
  return TRUE;
}

DWORD GetCurrentThreadId() {
  if (!t_threadId) t_threadId = g_nextThreadId++;
  return t_threadId;
}

BOOL CloseHandle(HANDLE h) {
  {
    std::lock_guard<std::mutex> hold(S().lock);
    if (Object* o = Find(h)) {
      S().open.erase(o);
      Release(o);
      return TRUE;
    }
  }
  return win32::CloseSnapshot(h) || win32::CloseFile(h);
}
