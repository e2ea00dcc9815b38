// A reusable worker thread: it waits on up to 63 handles and a control event, calls
// the handler of a signalled handle, and runs interval timers. Owners reach the
// running thread only through control flags and the control event.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>

#include "platform/basalt/Logger.h"
#include "platform/win32/Win32.h"

// Holds a critical section for its scope.
class CSectionLock {
 public:
  explicit CSectionLock(CRITICAL_SECTION* cs) : m_cs(cs) { EnterCriticalSection(cs); }
  ~CSectionLock() { LeaveCriticalSection(m_cs); }
  CSectionLock(const CSectionLock&) = delete;
  CSectionLock& operator=(const CSectionLock&) = delete;

 private:
  CRITICAL_SECTION* m_cs;
};

class IThreadEventHandler {
 public:
  virtual void OnEvent(uint32_t id) = 0;   // on the worker thread
  virtual void OnRemove(uint32_t id) = 0;  // on the remover's thread

 protected:
  ~IThreadEventHandler() = default;
};

class IThreadTimerHandler {
 public:
  // The next interval in milliseconds, or kEndTimer to end the timer.
  virtual uint32_t OnTimer(uint32_t a, uint32_t b) = 0;
  virtual void OnRemove(uint32_t a) = 0;

 protected:
  ~IThreadTimerHandler() = default;
};

class CThreadRoute {
 public:
  static constexpr uint32_t kEndTimer = 0xFFFFFFFFu;
  static constexpr int kMaxEntries = 63;

  CThreadRoute();
  virtual ~CThreadRoute();
  CThreadRoute(const CThreadRoute&) = delete;
  CThreadRoute& operator=(const CThreadRoute&) = delete;

  virtual BOOL Start();
  virtual BOOL Stop(uint32_t timeoutMs);
  virtual BOOL IsRunning();
  virtual BOOL AddEvent(IThreadEventHandler* handler, uint32_t* id);
  virtual BOOL AddHandle(HANDLE handle, IThreadEventHandler* handler, uint32_t* id);
  virtual HANDLE GetHandle(uint32_t id);
  virtual BOOL RemoveHandle(uint32_t id);
  virtual BOOL AddTimer(IThreadTimerHandler* handler, uint32_t a, uint32_t intervalMs, uint32_t b);
  virtual BOOL RemoveTimer(IThreadTimerHandler* handler, uint32_t a);
  virtual void Release();
  virtual HANDLE GetThreadHandle();
  virtual int Resume();
  virtual int Suspend();

  // Exit codes of the thread procedure.
  enum : DWORD { kExitStopped = 0, kExitWaitFailed = 1, kExitAbnormal = 2 };

 private:
  enum : uint32_t { kFlagStop = 1, kFlagHandles = 2, kFlagTimers = 4 };
  struct Entry {
    uint32_t id;
    IThreadEventHandler* handler;
    HANDLE ownEvent;
  };
  struct Timer {
    IThreadTimerHandler* handler;
    uint32_t a;
    uint32_t interval;
    uint32_t b;
    uint32_t due;
  };

  static DWORD ThreadProc(void* param);
  DWORD Run();
  BOOL Register(HANDLE handle, HANDLE ownEvent, IThreadEventHandler* handler, uint32_t* id);
  BOOL TriggerCtrlEvent(uint32_t flag, uint32_t timeoutMs);
  // Calls the due timers; sets the wait's time-out from the list's head.
  void RunTimers(DWORD& timeout, bool& pending);
  void InsertSorted(const Timer& t);
  void ClearHandles();
  bool FlagSet(uint32_t flag);

  int m_count = 0;
  HANDLE m_wait[kMaxEntries + 1] = {};
  Entry m_entries[kMaxEntries] = {};
  uint32_t m_flags = 0;  // under the control lock
  DWORD m_threadId = 0;
  HANDLE m_thread = nullptr;
  std::atomic<int> m_running{0};
  int m_suspended = 1;
  HANDLE m_ctrlEvent = nullptr;
  // Manual-reset: set while the thread may run. The thread pauses at its next
  // wake-up while it is reset; a thread is never stopped from outside mid-work.
  HANDLE m_resumeEvent = nullptr;
  uint32_t m_lastId = 0;
  std::list<Timer> m_timers;
  CRITICAL_SECTION m_timerLock;
  CRITICAL_SECTION m_ctrlLock;
};

// Makes a route; the first logger given is kept for the warnings of Stop.
BOOL CreateThreadRoute(ILogger* logger, CThreadRoute** out);
