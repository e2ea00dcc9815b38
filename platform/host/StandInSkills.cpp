#include "platform/host/StandInSkills.h"

#include <algorithm>

void CStandInCoolDown::AddObserver(int kind, int key, ICoolDownListener* observer) {
  if (observer) m_observers.Add({kind, key, observer});
}

void CStandInCoolDown::RemoveObserver(int kind, int key, ICoolDownListener* observer) {
  m_observers.Remove(
      [&](const Observer& o) { return o.kind == kind && o.key == key && o.observer == observer; });
}

const CStandInCoolDown::Running* CStandInCoolDown::Find(int kind, int key) const {
  auto it = m_running.find({kind, key});
  if (it == m_running.end()) return nullptr;
  // Unsigned difference: the tick count may wrap.
  if (m_pClock->Now() - it->second.start >= u32(it->second.duration)) return nullptr;
  return &it->second;
}

int CStandInCoolDown::GetStartTick(int kind, int key) {
  const Running* r = Find(kind, key);
  return r ? int(r->start) : -1;
}

int CStandInCoolDown::GetDuration(int kind, int key) {
  const Running* r = Find(kind, key);
  return r ? r->duration : 0;
}

int CStandInCoolDown::IsReady(int kind, int key) { return Find(kind, key) ? 0 : 1; }

int CStandInCoolDown::GetCoolGroupOf(int skillId) {
  auto it = m_groups.find(skillId);
  return it == m_groups.end() ? 0 : it->second;
}

void CStandInCoolDown::Start(int kind, int key, int durationMs) {
  m_running[{kind, key}] = Running{m_pClock->Now(), std::max(durationMs, 0)};
  m_observers.Deliver([&](const Observer& o) { return o.kind == kind && o.key == key; },
                      [&](const Observer& o) { o.observer->OnCoolDown(durationMs); });
}

int CStandInSkillModifier::Modify(int kind, int baseMs) {
  auto it = m_percent.find(kind);
  if (it == m_percent.end()) return baseMs;
  return int(static_cast<long long>(baseMs) * it->second / 100);
}
