/*
 * Mirrors each registration made with the cool-down service in m_watched, so that DetachAll can
 * undo them one by one.
 */
#include "controls/CellCoolDown.h"

#include <algorithm>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"

namespace {

ICoolDown* CoolDownService() { return static_cast<ICoolDown*>(GetDataObject(GameData(), DATA_COOLDOWN)); }

}  // namespace

void CCellCoolDown::Add(int kind, int key) {
  ICoolDown* service = CoolDownService();
  if (!service) return;
  // The list belongs to a single service, so a changed one empties it first.
  if (m_pService && m_pService != service) DetachAll();
  service->AddObserver(kind, key, this);
  m_pService = service;
  m_watched.emplace_back(kind, key);
}

void CCellCoolDown::Remove(int kind, int key) {
  ICoolDown* service = CoolDownService();
  if (service) service->RemoveObserver(kind, key, this);
  auto it = std::find(m_watched.begin(), m_watched.end(), std::make_pair(kind, key));
  // Erases one entry per call, so a pair added twice stays listed once.
  if (it != m_watched.end() && service == m_pService) m_watched.erase(it);
}

void CCellCoolDown::DetachAll() {
  for (const auto& [kind, key] : m_watched) m_pService->RemoveObserver(kind, key, this);
  m_watched.clear();
  m_pService = nullptr;
}
