#include "platform/host/StandInTimers.h"

#include "platform/win32/Win32Host.h"

namespace {

std::string TimerText(int id, int interval, const std::string& name) {
  return std::to_string(id) + " " + std::to_string(interval) + " " + name;
}

}  // namespace

int CStandInTimers::Find(int timerId, ITimerCallback* callback) const {
  for (size_t i = 0; i < m_timers.size(); ++i)
    if (m_timers[i].id == timerId && m_timers[i].callback == callback) return int(i);
  return -1;
}

int CStandInTimers::SetTimer(int timerId, ITimerCallback* callback, int intervalMs, const char* name) {
  if (!callback || intervalMs < 1) return 0;
  Timer t{timerId, callback, intervalMs, name ? name : "", m_now + uint64_t(intervalMs), m_nextOrder++};
  m_pTrace->Add("timer", "set " + TimerText(timerId, intervalMs, t.name));
  int at = Find(timerId, callback);
  if (at >= 0)
    m_timers[size_t(at)] = t;
  else
    m_timers.push_back(t);
  return 1;
}

void CStandInTimers::KillTimer(int timerId, ITimerCallback* callback) {
  int at = Find(timerId, callback);
  if (at < 0) {
    // A kill with nothing running is still a call the module made.
    m_pTrace->Add("timer", "kill " + std::to_string(timerId));
    return;
  }
  const Timer& t = m_timers[size_t(at)];
  m_pTrace->Add("timer", "kill " + TimerText(t.id, t.interval, t.name));
  m_timers.erase(m_timers.begin() + at);
}

namespace {
// Long enough for any worker of the module to reach its next wait.
constexpr DWORD kSettleMs = 2000;
}  // namespace

void CStandInTimers::Advance(uint32_t ms) {
  const uint64_t end = m_now + ms;
  Win32_SettleThreads(kSettleMs);
  for (;;) {
    int next = -1;
    for (size_t i = 0; i < m_timers.size(); ++i) {
      const Timer& t = m_timers[i];
      if (t.due > end) continue;
      if (next < 0 || t.due < m_timers[size_t(next)].due ||
          (t.due == m_timers[size_t(next)].due && t.order < m_timers[size_t(next)].order))
        next = int(i);
    }
    if (next < 0) break;
    Timer& t = m_timers[size_t(next)];
    // A timer that fell due while the main thread waited runs now, late.
    if (t.due > m_now) m_now = t.due;
    Win32_ClockAdvanced();
    Win32_SettleThreads(kSettleMs);
    // Rescheduled before the call: OnTimer may restart or kill this very timer.
    t.due += uint64_t(t.interval);
    int id = t.id;
    ITimerCallback* callback = t.callback;
    callback->OnTimer(id);
  }
  // A wait inside a timer may have moved the clock past the end already.
  if (m_now < end) m_now = end;
  // Threads sleeping or waiting on the clock look again.
  Win32_ClockAdvanced();
  Win32_SettleThreads(kSettleMs);
}

bool CStandInTimers::IsRunning(int timerId, ITimerCallback* callback) const { return Find(timerId, callback) >= 0; }

std::vector<std::string> CStandInTimers::Describe() const {
  std::vector<std::string> out;
  for (const Timer& t : m_timers) out.push_back(TimerText(t.id, t.interval, t.name));
  return out;
}
