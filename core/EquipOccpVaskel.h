// Closes the equipment-occupation windows when a work skill is learnt or upgraded.
#pragma once

#include "contract/GameHost.h"
#include "core/HostRegistrations.h"
#include "core/MsgIds.h"

class CEquipOccpVaskel : public IUpdateListener {
 public:
  virtual ~CEquipOccpVaskel() = default;
  void StartListenWorkSkill();
  void StopListenWorkSkill();
  void OnUpdate(IUpdateEvent* e) override;

 private:
  CHostRegistrations m_registrations;
};
