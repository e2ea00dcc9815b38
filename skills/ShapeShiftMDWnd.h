// Window 241: the shape-shift skills of form 0, opened for an odd camp.
#pragma once

#include "skills/SkillPanelWnd.h"

class CShapeShiftMDWnd final : public CSkillPanelWnd {
 public:
  enum : int { CHILD_SWITCH = 4 };
  ~CShapeShiftMDWnd() override = default;
  const SPanelTraits& GetTraits() override;
};
