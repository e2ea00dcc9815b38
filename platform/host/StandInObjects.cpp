#include "platform/host/StandInObjects.h"

IGameObject* CStandInObjectTable::Find(u32 low, u32 high) {
  auto it = m_objects.find(u64(high) << 32 | low);
  return it == m_objects.end() ? nullptr : it->second;
}
