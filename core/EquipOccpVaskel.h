// Closes the equipment-occupation windows when a work skill is learnt or upgraded.
#pragma once

#include "core/GameHost.h"

class CEquipOccpVaskel : public IUpdateListener {
 public:
  virtual ~CEquipOccpVaskel() = default;
  void StartListenWorkSkill();
  void StopListenWorkSkill();
  void OnUpdate(IUpdateEvent* e) override;
};

// A work skill was learnt or upgraded.
constexpr u16 PZUV_WORKSKILL_UPDATE = 0x4043;
