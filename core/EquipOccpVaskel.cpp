#include "core/EquipOccpVaskel.h"

#include "core/HostPtr.h"

void CEquipOccpVaskel::StartListenWorkSkill() {
  if (g_pGameHost && g_pGameHost->m_pMsgRegistry)
    g_pGameHost->m_pMsgRegistry->RegisterUpdateListener(this, PZUV_WORKSKILL_UPDATE, 3, nullptr,
                                                        "CEquipOccpVaskel::StartListenWorkSkill");
}

void CEquipOccpVaskel::StopListenWorkSkill() {
  if (g_pGameHost && g_pGameHost->m_pMsgRegistry)
    g_pGameHost->m_pMsgRegistry->UnregisterUpdateListener(this, PZUV_WORKSKILL_UPDATE, 3, nullptr);
}

void CEquipOccpVaskel::OnUpdate(IUpdateEvent*) {
  IVaskel* vaskel = g_pGameHost ? g_pGameHost->m_pVaskel : nullptr;
  if (!vaskel) return;
  for (int id = 351; id <= 359; ++id) vaskel->ShowWnd(id, 0);
}
