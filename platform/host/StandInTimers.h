// The host's timer service on a virtual clock: nothing runs until a test or a
// scenario advances the clock, and then every due timer runs in time order.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/Trace.h"

class CStandInTimers final : public ITimerService {
 public:
  // The clock starts at a large value, as a client's tick count does after boot:
  // "never happened" marks of 0 then lie well in the past.
  static constexpr uint32_t kStartTime = 1000000;

  explicit CStandInTimers(CTrace* trace) : m_pTrace(trace) {}

  // Records "timer set ID MS NAME"; refuses a null callback or an interval below 1 ms.
  int SetTimer(int timerId, ITimerCallback* callback, int intervalMs, const char* name) override;
  // Records "timer kill ID MS NAME" when the timer was running.
  void KillTimer(int timerId, ITimerCallback* callback) override;

  uint32_t Now() const { return uint32_t(m_now.load()); }
  // Runs every timer that falls due up to now + ms, earliest first, timers due at
  // the same moment in the order they were set; OnTimer may set and kill timers.
  void Advance(uint32_t ms);
  // Time that passed while the main thread waited: the clock moves on, and the timers
  // that fell due meanwhile run late, at the next Advance.
  void Skip(uint32_t ms) { m_now += ms; }

  bool IsRunning(int timerId, ITimerCallback* callback) const;
  // "ID MS NAME" of each running timer.
  std::vector<std::string> Describe() const;
  void KillAll() { m_timers.clear(); }

 private:
  struct Timer {
    int id;
    ITimerCallback* callback;
    int interval;
    std::string name;
    uint64_t due;
    uint64_t order;
  };

  int Find(int timerId, ITimerCallback* callback) const;

  CTrace* m_pTrace;
  std::vector<Timer> m_timers;
  std::atomic<uint64_t> m_now{kStartTime};  // read by GetTickCount on any thread
  uint64_t m_nextOrder = 0;
};
