// Blank scrolls made one at a time: a progress bar in window 285 for each scroll, the
// server script told when one is done, until the chosen number is made or the making
// is interrupted. The blank-scroll window (280) owns one.
#pragma once

#include <string>

#include "contract/GameHost.h"
#include "core/HostRegistrations.h"

class WSSComposeMgr : public ITimerCallback {
 public:
  enum : int { TIMER_COMPOSE = 0 };
  static constexpr int kTickMs = 500;
  static constexpr int kProgressX = 320, kProgressY = 150;
  // The notices of OnProgressNotify.
  enum : u16 { NOTIFY_STOP = 0, NOTIFY_STEP_DONE = 1, NOTIFY_INTERRUPTED = 2 };

  WSSComposeMgr() = default;
  WSSComposeMgr(const WSSComposeMgr&) = delete;
  WSSComposeMgr& operator=(const WSSComposeMgr&) = delete;
  virtual ~WSSComposeMgr();

  void Compose(u32 itemId, int count, int makeMs);
  void Stop();
  void OnTimer(int timerId) override;
  void OnProgressNotify(u16 code, int p1, int p2);
  void ShowProgress(int x, int y, int ms, const char* text);
  void SendStepDone();

  bool IsRunning() const { return m_registrations.HasTimer(const_cast<WSSComposeMgr*>(this), TIMER_COMPOSE); }
  int GetStarted() const { return m_nStarted; }

 private:
  int m_nTotal = 0;
  u32 m_nItemId = 0;
  int m_nMakeMs = 0;
  int m_nStarted = 0;
  int m_bReady = 1;  // 0 while a scroll is being made
  CHostRegistrations m_registrations;
};
