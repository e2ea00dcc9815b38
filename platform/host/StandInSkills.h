// Cool-downs on the host's virtual clock and the skill modifier. A cool-down runs
// from the tick it was started for its duration; once the clock passes its end it
// is over: ready, with no start tick.
#pragma once

#include <map>
#include <utility>

#include "core/GameHost.h"
#include "platform/host/ListenerList.h"
#include "platform/host/StandInTimers.h"

class CStandInCoolDown final : public ICoolDown {
 public:
  explicit CStandInCoolDown(const CStandInTimers* clock) : m_pClock(clock) {}

  // Added twice, an observer is told twice; removing takes every registration.
  void AddObserver(int kind, int key, ICoolDownListener* observer) override;
  void RemoveObserver(int kind, int key, ICoolDownListener* observer) override;
  int GetStartTick(int kind, int key) override;  // -1 when none runs
  int GetDuration(int kind, int key) override;   // 0 when none runs
  int IsReady(int kind, int key) override;
  int GetCoolGroupOf(int skillId) override;  // 0 when not set

  // Starts (or restarts) the cool-down and tells its observers the duration; an
  // observer may remove itself or others while it is told.
  void Start(int kind, int key, int durationMs);

  std::map<int, int> m_groups;  // skill id -> cool-down group

 private:
  struct Running {
    u32 start;
    int duration;
  };
  const Running* Find(int kind, int key) const;

  const CStandInTimers* m_pClock;
  std::map<std::pair<int, int>, Running> m_running;
  struct Observer {
    int kind;
    int key;
    ICoolDownListener* observer;
  };
  CListenerList<Observer> m_observers;
};

// The effective time of a skill's timing by kind: the base scaled by a percentage
// tests set (100, the base itself, unless set).
class CStandInSkillModifier final : public ISkillModifier {
 public:
  int Modify(int kind, int baseMs) override;
  std::map<int, int> m_percent;
};
