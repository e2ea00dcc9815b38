// Critical sections, events, threads and waits.
//
// Every waitable object lives under one lock and one condition: a wait on several
// objects must see all of their states at one moment, and the objects are few.
#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "platform/win32/Win32.h"
#include "platform/win32/Win32Internal.h"

namespace {

struct Object {
  enum Kind { kEvent, kThread, kDone };
  Kind kind = kEvent;
  bool signalled = false;
  bool autoReset = false;
  DWORD exitCode = STILL_ACTIVE;
  // The open handle, waits in progress and a running thread each hold one.
  int refs = 1;
};

struct State {
  std::mutex lock;
  std::condition_variable changed;
  std::unordered_set<Object*> open;  // the handles not closed yet
};

// Never destroyed: detached threads may still signal their handles while the program exits.
State& S() {
  static auto* state = new State;
  return *state;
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
  if (signalled) S().changed.notify_all();
  return TRUE;
}

BOOL SetEvent(HANDLE event) { return SetEventState(event, true); }
BOOL ResetEvent(HANDLE event) { return SetEventState(event, false); }

DWORD WaitForSingleObject(HANDLE h, DWORD ms) { return WaitForMultipleObjectsEx(1, &h, FALSE, ms, FALSE); }

DWORD WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms) {
  return WaitForMultipleObjectsEx(count, handles, waitAll, ms, FALSE);
}

// Nothing queues calls to a thread here, so an alertable wait is an ordinary one.
DWORD WaitForMultipleObjectsEx(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms, BOOL) {
  if (count == 0 || count > MAXIMUM_WAIT_OBJECTS || !handles) return WAIT_FAILED;
  std::unique_lock<std::mutex> hold(S().lock);
  Object* objects[MAXIMUM_WAIT_OBJECTS];
  for (DWORD i = 0; i < count; ++i) {
    objects[i] = Find(handles[i]);
    if (!objects[i]) return WAIT_FAILED;
  }
  // Held so that a handle closed by another thread during the wait stays valid here.
  for (DWORD i = 0; i < count; ++i) ++objects[i]->refs;
  auto consume = [](Object* o) {
    if (o->autoReset) o->signalled = false;
  };
  auto ready = [&]() -> DWORD {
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
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  DWORD result;
  while ((result = ready()) == WAIT_TIMEOUT) {
    if (ms == INFINITE) {
      S().changed.wait(hold);
    } else if (S().changed.wait_until(hold, deadline) == std::cv_status::timeout) {
      result = ready();
      break;
    }
  }
  for (DWORD i = 0; i < count; ++i) Release(objects[i]);
  return result;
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
  try {
    std::thread([o, id, start, param] {
      t_threadId = id;
      DWORD code = start(param);
      std::lock_guard<std::mutex> hold(S().lock);
      o->exitCode = code;
      o->signalled = true;
      S().changed.notify_all();
      Release(o);
    }).detach();
  } catch (...) {
    std::lock_guard<std::mutex> hold(S().lock);
    S().open.erase(o);
    delete o;
    return nullptr;
  }
  if (threadId) *threadId = id;
  return o;
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* code) {
  std::lock_guard<std::mutex> hold(S().lock);
  Object* o = Find(thread);
  if (!o || o->kind == Object::kEvent || !code) return FALSE;
  *code = o->exitCode;
  return TRUE;
}

DWORD GetCurrentThreadId() {
  if (!t_threadId) t_threadId = g_nextThreadId++;
  return t_threadId;
}

BOOL CloseHandle(HANDLE h) {
  std::lock_guard<std::mutex> hold(S().lock);
  Object* o = Find(h);
  if (!o) return FALSE;
  S().open.erase(o);
  Release(o);
  return TRUE;
}
