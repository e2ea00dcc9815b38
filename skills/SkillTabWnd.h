// Window 327: the launcher of the other skill families. The common-skill and second
// work-skill buttons put their window in its place; the advanced-skill button toggles
// the advanced pages and leaves the launcher open.
#pragma once

#include "core/EventWnd.h"

class XButton;

class CSkillTabWnd final : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/skills.res.
  enum : int { CHILD_CLOSE = 2, CHILD_OCCUPATION = 3, CHILD_COMMON_SKILL = 4, CHILD_WORK_SKILL = 5 };
  enum : int { WE_OCCUPATIONPAGE1_17 = 17 };  // window 328: p1 the window it opens from
  static constexpr int kOccupationFrom = 240;

  CSkillTabWnd() = default;
  ~CSkillTabWnd() override { DisableShowEvents(); }

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int, int, int) override { return 1; }

  void OnCloseClick();
  void OnOccupationClick();
  void OnCommonSkillClick();
  void OnWorkSkillClick();
};
