// The one tick behind the avatar items that run out of time: while the bag or the
// avatar window is shown, both windows re-read every cell on each tick. Whichever of
// them hides stops the ticks for both.
#pragma once

#include "contract/GameHost.h"

class CAvatarTimeChecker : public ITimerCallback {
 public:
  static constexpr int kTimerId = 0;
  static constexpr int kIntervalMs = 60;
  static constexpr const char* kTimerName = "CAvatarTimeChecker::Star";

  static CAvatarTimeChecker& GetInstance();

  void Start();
  void Stop();
  void OnTimer(int timerId) override;
  bool IsRunning() const { return m_bRunning; }

 private:
  CAvatarTimeChecker() = default;
  ~CAvatarTimeChecker() = default;

  bool m_bRunning = false;
};
