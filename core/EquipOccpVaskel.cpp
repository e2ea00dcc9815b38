/*
 * Waits for the work-skill update and then hides windows 351 to 359 through the manager. Stop
 * repeats Start's message id, 3 and null to name the same registration.
 */
#include "core/EquipOccpVaskel.h"

#include "core/HostPtr.h"

void CEquipOccpVaskel::StartListenWorkSkill() {
  m_registrations.AddUpdateListener(this, PZUV_WORKSKILL_UPDATE, 3, nullptr, "CEquipOccpVaskel::StartListenWorkSkill");
}

void CEquipOccpVaskel::StopListenWorkSkill() {
  m_registrations.UnregisterUpdateListener(this, PZUV_WORKSKILL_UPDATE, 3, nullptr);
}

void CEquipOccpVaskel::OnUpdate(IUpdateEvent* e) {
  IVaskel* vaskel = Manager();
  if (!vaskel || !e || e->GetMsgId() != PZUV_WORKSKILL_UPDATE) return;
  for (int id = 351; id <= 359; ++id) vaskel->ShowWnd(id, 0);
}
