/*
 * Finds and lists game objects in one map keyed by the joined id halves.
 */
#include "platform/host/StandInObjects.h"

IGameObject* CStandInObjectTable::Find(u32 low, u32 high) {
  auto it = m_objects.find(u64(high) << 32 | low);
  return it == m_objects.end() ? nullptr : it->second;
}

IGameObject* const* CStandInObjectTable::GetObjects(int* count) {
  // Rebuilt in place, so a pointer from an earlier call must not be used afterwards.
  m_list.clear();
  for (const auto& [id, obj] : m_objects) m_list.push_back(obj);
  if (count) *count = int(m_list.size());
  return m_list.empty() ? nullptr : m_list.data();
}
