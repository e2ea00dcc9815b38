#include "hud/CellCoolDown.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"

void CCellCoolDown::Attach(int kind, int key) {
  Detach();
  auto* service = static_cast<ICoolDown*>(GetDataObject(GameData(), DATA_COOLDOWN));
  if (!service) return;
  service->AddObserver(kind, key, this);
  m_pService = service;
  m_nKind = kind;
  m_nKey = key;
  m_bAttached = true;
}

// The service it was added to, even when the host's game data changed since.
void CCellCoolDown::Detach() {
  if (!m_bAttached) return;
  m_bAttached = false;
  m_pService->RemoveObserver(m_nKind, m_nKey, this);
  m_pService = nullptr;
}
