// Window 329: the five common skills; the twin of the blood-line skill page (1000069),
// which it opens only for a player with a blood line.
#pragma once

#include "controls/SkillListViewBoxMgr.h"
#include "skills/bloodline/SkillBookPageWnd.h"

class CCommonSkillWnd final : public CSkillBookPageWnd {
 public:
  enum : int { CHILD_CLOSE = 1, CHILD_ADVANCED = 2, CHILD_WORK_SKILL = 4, CHILD_OTHER_PAGE = 11 };
  enum : int { WE_COMMONSKILL_1 = 1 };  // the skills again

  CCommonSkillWnd();
  ~CCommonSkillWnd() override { DisableShowEvents(); }

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  CSkillListViewBoxMgr& Cells() { return m_cells; }

 protected:
  void SwitchToOtherPage() override;

 private:
  CSkillListViewBoxMgr m_cells;
};
