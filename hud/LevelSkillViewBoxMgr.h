// The one skill of the level item window, in its first cell; its tooltip is the genius
// description of that skill.
#pragma once

#include "controls/GeniusViewBoxMgr.h"

class CLevelSkillViewBoxMgr final : public CGeniusViewBoxMgr {
 public:
  ~CLevelSkillViewBoxMgr() override = default;
  // The list holds this skill alone.
  virtual void SetSkill(int skillId);
};
