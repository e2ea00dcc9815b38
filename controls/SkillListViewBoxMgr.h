// The five general skills, shown but never dragged.
#pragma once

#include "controls/SKillViewBoxMgr.h"

class CSkillListViewBoxMgr final : public CSKillViewBoxMgr {
 public:
  ~CSkillListViewBoxMgr() override = default;
  int CanAccept(IViewBoxItem*, int) override { return 0; }
  int CheckCell(IViewBoxItem*, int) override { return 0; }
  int CanDrag(IViewBoxItem*, int) override { return 0; }
  int ResetSkills();
};
