/*
 * Answers the reminder timer with a system message about a wait of 28800 seconds.
 */
#include "pets/JieHunHelper.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

CJieHunHelper& CJieHunHelper::Get() {
  static CJieHunHelper s_instance;
  return s_instance;
}

void CJieHunHelper::OnTimer(int timerId) {
  // Every tick below 28800 seconds shows the progress text. At exactly 28800 neither branch runs,
  // and the first later tick announces the birth and stops the timer.
  if (timerId != TIMER_REMIND) return;
  const int elapsed = int(difftime(time(nullptr), m_startTime));
  if (elapsed > kBirthSeconds) {
    ShowSystemMsgCut(StrFormatCut(63, "%s", "您可以到战魂大师处领取您的劫魂。").c_str(), 64);
    if (ITimerService* timers = Timers()) timers->KillTimer(TIMER_REMIND, this);
  } else if (elapsed < kBirthSeconds) {
    // The hours elapsed, as the text has always shown them.
    ShowSystemMsgCut(StrFormatCut(63, "离劫魂出生时间还差%d小时。", elapsed / 3600).c_str(), 64);
  }
}
