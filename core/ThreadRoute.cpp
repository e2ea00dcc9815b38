/*
 * Runs one worker thread that waits on a control event and on registered handles, and calls timers
 * when they fall due. Other threads change the shared tables under m_ctrlLock or m_timerLock,
 * raise a bit in m_flags and set the control event; the worker then refreshes its private copy of
 * the handles or its timeout. Clearing the bit is the worker's acknowledgement, which
 * TriggerCtrlEvent waits for. Handlers are called on the worker thread, except OnRemove, which
 * runs on the thread that removes the handle.
 */
#include "core/ThreadRoute.h"

#include <sched.h>

#include <new>

namespace {

ILogger* g_routeLogger = nullptr;

// Tick a is at or before tick b, across the counter's wrap-around.
bool DueBy(uint32_t a, uint32_t b) { return int32_t(a - b) <= 0; }

// An interval of 0 would make the thread run the timer in a tight loop.
uint32_t AtLeastOne(uint32_t ms) { return ms ? ms : 1; }

}  // namespace

CThreadRoute::CThreadRoute() {
  InitializeCriticalSection(&m_timerLock);
  InitializeCriticalSection(&m_ctrlLock);
  // The control event resets itself when a wait takes it. The resume event is manual and starts
  // set, so the worker passes it freely until Suspend resets it.
  m_ctrlEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
  m_resumeEvent = CreateEvent(nullptr, TRUE, TRUE, nullptr);
  // Slot 0 belongs to the control event, so m_entries[i] always pairs with m_wait[i + 1].
  m_wait[0] = m_ctrlEvent;
}

CThreadRoute::~CThreadRoute() {
  // The worker uses the locks and events released below, so it must have ended first.
  Stop(3000);
  ClearHandles();
  if (m_thread) CloseHandle(m_thread);
  CloseHandle(m_ctrlEvent);
  CloseHandle(m_resumeEvent);
  m_timers.clear();
  DeleteCriticalSection(&m_timerLock);
  DeleteCriticalSection(&m_ctrlLock);
}

void CThreadRoute::ClearHandles() {
  CSectionLock lock(&m_ctrlLock);
  for (int i = 0; i < m_count; ++i)
    if (m_entries[i].ownEvent) CloseHandle(m_entries[i].ownEvent);
  m_count = 0;
}

bool CThreadRoute::FlagSet(uint32_t flag) {
  CSectionLock lock(&m_ctrlLock);
  return (m_flags & flag) != 0;
}

BOOL CThreadRoute::Start() {
  if (m_running) return TRUE;
  DWORD id = 0;
  {
    CSectionLock lock(&m_ctrlLock);
    // Set before the thread exists, so that a worker that ends at once and clears it is not
    // overwritten afterwards.
    m_running = 1;
  }
  SetEvent(m_resumeEvent);
  HANDLE h = CreateThread(nullptr, 0, &CThreadRoute::ThreadProc, this, 0, &id);
  if (!h) {
    CSectionLock lock(&m_ctrlLock);
    m_running = 0;
    return FALSE;
  }
  m_thread = h;
  m_suspended = 0;
  m_threadId = id;
  return TRUE;
}

// Call it from another thread than the worker, since it waits for the worker to end. The timeout
// limits only the wait before the warning, not the whole call.
BOOL CThreadRoute::Stop(uint32_t timeoutMs) {
  if (!m_running && !m_thread) return TRUE;
  // A suspended worker is blocked on the resume event and would not get to the stop flag.
  Resume();
  if (!TriggerCtrlEvent(kFlagStop, timeoutMs) && m_running) {
    const char* text = "Warn : ThreadRoute::Stop : It can not be automaticly exit.Kill the thread\n";
    if (g_routeLogger) {
      g_routeLogger->Output(text, 0xFF0000, 9, 0, 1, 0);
    } else {
      OutputDebugStringA(text);
      OutputDebugStringA("\r\n");
    }
  }
  // The thread may hold a lock or be inside a handler: it is never killed. It
  // sees the stop flag as soon as its handler returns, and is waited for.
  if (m_thread) {
    WaitForSingleObject(m_thread, INFINITE);
    CloseHandle(m_thread);
  }
  CSectionLock lock(&m_ctrlLock);
  m_running = 0;
  m_flags = 0;
  m_threadId = 0;
  m_thread = nullptr;
  m_suspended = 1;
  return TRUE;
}

BOOL CThreadRoute::IsRunning() { return m_running; }

BOOL CThreadRoute::Register(HANDLE handle, HANDLE ownEvent, IThreadEventHandler* handler, uint32_t* id) {
  uint32_t newId = 0;
  {
    CSectionLock lock(&m_ctrlLock);
    if (m_count >= kMaxEntries) {
      // Register owns ownEvent from the moment it is called, so it closes the event even when the
      // table is full.
      if (ownEvent) CloseHandle(ownEvent);
      return FALSE;
    }
    newId = ++m_lastId;
    m_entries[m_count] = {newId, handler, ownEvent};
    m_wait[m_count + 1] = handle;
    ++m_count;
  }
  if (id) *id = newId;
  // Waits until the worker has taken the new handle into its copy; on a timeout the entry is taken
  // out again. When the route is not running this succeeds at once, and Run copies the table as it
  // starts.
  if (!TriggerCtrlEvent(kFlagHandles, 3000)) {
    RemoveHandle(newId);
    return FALSE;
  }
  return TRUE;
}

BOOL CThreadRoute::AddEvent(IThreadEventHandler* handler, uint32_t* id) {
  if (!handler) return FALSE;
  HANDLE ev = CreateEvent(nullptr, FALSE, FALSE, nullptr);
  if (!ev) return FALSE;
  return Register(ev, ev, handler, id);
}

BOOL CThreadRoute::AddHandle(HANDLE handle, IThreadEventHandler* handler, uint32_t* id) {
  if (!handle || !handler) return FALSE;
  return Register(handle, nullptr, handler, id);
}

HANDLE CThreadRoute::GetHandle(uint32_t id) {
  CSectionLock lock(&m_ctrlLock);
  for (int i = 0; i < m_count; ++i)
    if (m_entries[i].id == id) return m_wait[i + 1];
  return nullptr;
}

BOOL CThreadRoute::RemoveHandle(uint32_t id) {
  {
    CSectionLock lock(&m_ctrlLock);
    int i = 0;
    while (i < m_count && m_entries[i].id != id) ++i;
    if (i == m_count) return FALSE;
    // Called with m_ctrlLock held, while the entry is still in the table.
    m_entries[i].handler->OnRemove(id);
    if (m_entries[i].ownEvent) CloseHandle(m_entries[i].ownEvent);
    // Both arrays move down together to keep their pairing. Removing entry 1 of 3 moves entry 2 to
    // 1 and wait slot 3 to 2.
    for (int j = i; j + 1 < m_count; ++j) {
      m_entries[j] = m_entries[j + 1];
      m_wait[j + 1] = m_wait[j + 2];
    }
    --m_count;
  }
  return TriggerCtrlEvent(kFlagHandles, 3000);
}

void CThreadRoute::InsertSorted(const Timer& t) {
  auto it = m_timers.begin();
  while (it != m_timers.end() && DueBy(it->due, t.due)) ++it;
  m_timers.insert(it, t);
}

BOOL CThreadRoute::AddTimer(IThreadTimerHandler* handler, uint32_t a, uint32_t intervalMs, uint32_t b) {
  if (!handler) return FALSE;
  {
    CSectionLock lock(&m_timerLock);
    uint32_t interval = AtLeastOne(intervalMs);
    InsertSorted({handler, a, interval, b, GetTickCount() + interval});
  }
  if (m_running) {
    {
      CSectionLock lock(&m_ctrlLock);
      // Only raises the flag and does not wait for it to clear, so a handler on the worker thread
      // can add timers without waiting for itself.
      m_flags |= kFlagTimers;
    }
    SetEvent(m_ctrlEvent);
  }
  return TRUE;
}

// A timer being run has already left the list, so calling this from its own OnTimer does not end
// it; returning kEndTimer does.
BOOL CThreadRoute::RemoveTimer(IThreadTimerHandler* handler, uint32_t a) {
  CSectionLock lock(&m_timerLock);
  m_timers.remove_if([&](const Timer& t) { return t.handler == handler && t.a == a; });
  return TRUE;
}

void CThreadRoute::Release() { delete this; }

HANDLE CThreadRoute::GetThreadHandle() { return m_thread; }

int CThreadRoute::Resume() {
  if (!m_suspended) return 0;
  m_suspended = 0;
  SetEvent(m_resumeEvent);
  return 1;
}

int CThreadRoute::Suspend() {
  if (m_suspended) return 1;
  m_suspended = 1;
  ResetEvent(m_resumeEvent);
  return 0;
}

BOOL CThreadRoute::TriggerCtrlEvent(uint32_t flag, uint32_t timeoutMs) {
  if (!m_running) return TRUE;
  {
    CSectionLock lock(&m_ctrlLock);
    m_flags |= flag;
  }
  SetEvent(m_ctrlEvent);
  sched_yield();
  DWORD start = GetTickCount();
  while (FlagSet(flag)) {
    // Unsigned subtraction gives the elapsed time even when the tick counter wraps. After a
    // timeout the flag stays raised, and the worker may still act on it later.
    if (GetTickCount() - start >= timeoutMs) {
      OutputDebugStringA("Warn : CThreadRoute::TriggerCtrlEvent() : time out!\n");
      return FALSE;
    }
    Sleep(1);
  }
  return TRUE;
}

void CThreadRoute::RunTimers(DWORD& timeout, bool& pending) {
  CSectionLock lock(&m_timerLock);
  if (m_timers.empty()) return;
  DWORD now = GetTickCount();
  while (!m_timers.empty() && DueBy(m_timers.front().due, now)) {
    Timer t = m_timers.front();
    m_timers.pop_front();
    // Called with m_timerLock held, so another thread's AddTimer or RemoveTimer waits until the
    // handler returns. The return value is the next interval in milliseconds, or kEndTimer.
    uint32_t next = t.handler->OnTimer(t.a, t.b);
    if (next == kEndTimer) {
      if (m_timers.empty()) {
        timeout = INFINITE;
        pending = false;
        return;
      }
      continue;
    }
    t.interval = AtLeastOne(next);
    now = GetTickCount();
    // Counted from the handler's return, not from the old due time: a timer due at 1000 that
    // returns 50 at tick 1020 is next due at 1070.
    t.due = now + t.interval;
    InsertSorted(t);
  }
  uint32_t due = m_timers.front().due;
  // The list is sorted, so the front timer alone sets the wait: due 1070 at tick 1020 gives 50 ms.
  timeout = DueBy(due, now) ? 0 : due - now;
  pending = true;
}

DWORD CThreadRoute::ThreadProc(void* param) { return static_cast<CThreadRoute*>(param)->Run(); }

DWORD CThreadRoute::Run() {
  HANDLE wait[kMaxEntries + 1];
  Entry entries[kMaxEntries];
  int count = 0;
  // The worker waits on private copies, so m_ctrlLock is free during the wait and while OnEvent
  // runs.
  auto copy = [&] {
    CSectionLock lock(&m_ctrlLock);
    count = m_count;
    for (int i = 0; i <= count; ++i) wait[i] = m_wait[i];
    for (int i = 0; i < count; ++i) entries[i] = m_entries[i];
  };
  copy();
  DWORD timeout = INFINITE;
  bool pending = false;
  RunTimers(timeout, pending);
  for (;;) {
    DWORD r = WaitForMultipleObjectsEx(DWORD(count + 1), wait, FALSE, timeout, TRUE);
    // A suspended route pauses here; Stop resumes it first.
    WaitForSingleObject(m_resumeEvent, INFINITE);
    if (r == WAIT_TIMEOUT) {
      RunTimers(timeout, pending);
      continue;
    }
    if (r == WAIT_OBJECT_0) {
      bool timers = false;
      {
        CSectionLock lock(&m_ctrlLock);
        if (m_flags & kFlagStop) {
          m_running = 0;
          m_flags &= ~uint32_t(kFlagStop);
          return kExitStopped;
        }
        if (m_flags & kFlagHandles) {
          // copy enters m_ctrlLock a second time, which a critical section allows its owner.
          // Copying and clearing under one hold means that a caller who sees the flag gone knows
          // the new set is in use.
          copy();
          m_flags &= ~uint32_t(kFlagHandles);
        }
        if (m_flags & kFlagTimers) {
          m_flags &= ~uint32_t(kFlagTimers);
          timers = true;
        }
      }
      // Run after the control lock is dropped, so a slow OnTimer does not block callers that need
      // that lock.
      if (timers) RunTimers(timeout, pending);
    } else if (r > WAIT_OBJECT_0 && r <= WAIT_OBJECT_0 + DWORD(count)) {
      // Result WAIT_OBJECT_0 + 3 is wait slot 3, which belongs to entries[2].
      entries[r - WAIT_OBJECT_0 - 1].handler->OnEvent(entries[r - WAIT_OBJECT_0 - 1].id);
    } else {
      CSectionLock lock(&m_ctrlLock);
      m_running = 0;
      return r == WAIT_FAILED ? kExitWaitFailed : kExitAbnormal;
    }
    // Handles that keep signalling could stop the wait from ever timing out, so due timers are
    // also checked after each event.
    if (pending) {
      uint32_t due;
      {
        CSectionLock lock(&m_timerLock);
        if (m_timers.empty()) {
          pending = false;
          timeout = INFINITE;
          continue;
        }
        due = m_timers.front().due;
      }
      DWORD now = GetTickCount();
      if (DueBy(due, now))
        RunTimers(timeout, pending);
      else
        timeout = due - now;
    }
  }
}

BOOL CreateThreadRoute(ILogger* logger, CThreadRoute** out) {
  // The first logger given is kept for all routes; later ones are ignored.
  if (!g_routeLogger) g_routeLogger = logger;
  if (!out) return FALSE;
  auto* route = new (std::nothrow) CThreadRoute();
  if (!route) return FALSE;
  *out = route;
  return TRUE;
}
