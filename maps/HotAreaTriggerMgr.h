// The module-wide hot-area trigger manager: the areas of the map that call a server
// script when the player walks into them, checked on timer 0.
#pragma once

#include <vector>

#include "core/GameHost.h"

class CHotAreaTriggerMgr : public ITimerCallback {
 public:
  enum : int { TIMER_CHECK = 0 };
  static CHotAreaTriggerMgr* GetInstance();

  // Stops timer 0 and forgets every area.
  void Stop();
  // FIXME: adding areas and the check come with the hot-area triggers.
  void OnTimer(int) override {}

  size_t CountAreas() const { return m_areas.size(); }

 protected:
  CHotAreaTriggerMgr() = default;
  virtual ~CHotAreaTriggerMgr() = default;

  std::vector<std::vector<u8>> m_areas;  // each area's record as the server gave it

 private:
  friend struct HotAreaTriggerMgrHolder;
};
