// Window 240: the shape-shift skills of form 1, opened for an even camp (none included).
#pragma once

#include "skills/SkillPanelWnd.h"

class CShapeShiftSDWnd final : public CSkillPanelWnd {
 public:
  enum : int { CHILD_SWITCH = 3 };
  ~CShapeShiftSDWnd() override = default;
  const SPanelTraits& GetTraits() override;
};
