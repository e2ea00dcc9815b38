#include "core/EquipOccpVaskel.h"

#include "core/HostPtr.h"

void CEquipOccpVaskel::StartListenWorkSkill() {
  if (IMsgRegistry* registry = MsgRegistry())
    registry->RegisterUpdateListener(this, PZUV_WORKSKILL_UPDATE, 3, nullptr, "CEquipOccpVaskel::StartListenWorkSkill");
}

void CEquipOccpVaskel::StopListenWorkSkill() {
  if (IMsgRegistry* registry = MsgRegistry())
    registry->UnregisterUpdateListener(this, PZUV_WORKSKILL_UPDATE, 3, nullptr);
}

void CEquipOccpVaskel::OnUpdate(IUpdateEvent* e) {
  IVaskel* vaskel = Manager();
  if (!vaskel || !e || e->GetMsgId() != PZUV_WORKSKILL_UPDATE) return;
  for (int id = 351; id <= 359; ++id) vaskel->ShowWnd(id, 0);
}
