#include "maps/HotAreaTriggerMgr.h"

#include "core/HostPtr.h"

struct HotAreaTriggerMgrHolder {
  CHotAreaTriggerMgr manager;
};

CHotAreaTriggerMgr* CHotAreaTriggerMgr::GetInstance() {
  static HotAreaTriggerMgrHolder holder;
  return &holder.manager;
}

void CHotAreaTriggerMgr::Stop() {
  if (ITimerService* timers = Timers()) timers->KillTimer(TIMER_CHECK, this);
  m_areas.clear();
}
