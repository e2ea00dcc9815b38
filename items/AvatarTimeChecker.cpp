/*
 * Runs one shared timer and, on each tick, tells the avatar and bag windows to refresh. Start sets
 * no second timer while the flag is up.
 */
#include "items/AvatarTimeChecker.h"

#include "contract/WindowIds.h"
#include "core/HostPtr.h"

namespace {

// Must equal WE_AVATAR_7, which makes CAvatarWnd refresh its cells but not its model.
constexpr int kAvatarRefreshEvent = 7;
constexpr int kBagRefreshEvent = 6;

}  // namespace

CAvatarTimeChecker& CAvatarTimeChecker::GetInstance() {
  static CAvatarTimeChecker s_checker;
  return s_checker;
}

void CAvatarTimeChecker::Start() {
  if (m_bRunning) return;
  if (ITimerService* timers = Timers()) timers->SetTimer(kTimerId, this, kIntervalMs, kTimerName);
  m_bRunning = true;
}

void CAvatarTimeChecker::Stop() {
  if (ITimerService* timers = Timers()) timers->KillTimer(kTimerId, this);
  m_bRunning = false;
}

void CAvatarTimeChecker::OnTimer(int timerId) {
  if (timerId != kTimerId) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->SendEvent(WND_AVATAR, kAvatarRefreshEvent, 0, 0);
  vaskel->SendEvent(WND_PACKAGE, kBagRefreshEvent, 0, 0);
}
