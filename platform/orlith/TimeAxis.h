// The clock the widget system runs its timers on; the game client's timer service
// is one.
#pragma once

struct __attribute__((visibility("default"))) ITimerCallback {
  virtual void OnTimer(int timerId) = 0;

 protected:
  ~ITimerCallback() = default;
};

struct __attribute__((visibility("default"))) ITimeAxis {
  // A repeating timer named by (timerId, callback); 0 when refused. Setting a timer
  // that runs restarts it with the new interval.
  virtual int SetTimer(int timerId, ITimerCallback* callback, int intervalMs, const char* name) = 0;
  // Stopping a stopped timer is harmless.
  virtual void KillTimer(int timerId, ITimerCallback* callback) = 0;

 protected:
  ~ITimeAxis() = default;
};
