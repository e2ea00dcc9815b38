// The one skill of the level item window, in its first cell.
#pragma once

#include "controls/SKillViewBoxMgr.h"

class CLevelSkillViewBoxMgr final : public CSKillViewBoxMgr {
 public:
  ~CLevelSkillViewBoxMgr() override = default;
  // The list holds this skill alone.
  virtual void SetSkill(int skillId);
};
