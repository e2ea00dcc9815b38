// Window 102: the five general skills, twin of the job skill window (100).
#pragma once

#include <memory>

#include "controls/SkillListViewBoxMgr.h"
#include "skills/SkillTwinWnd.h"

class CSkillWnd final : public CSkillTwinWnd {
 public:
  // Child ids; they must match client/layouts/skills.res.
  enum : int { CHILD_CLOSE = 1, CHILD_JOB_SKILL = 2, CHILD_WORK_SKILL = 4, CHILD_CULTIVATION = 11 };
  enum : int { WE_SKILL_1 = 1 };  // the character entered the game (p1 its profession, not used)

  CSkillWnd();
  ~CSkillWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  CSkillListViewBoxMgr* GetSkillMgr() const { return m_pSkillMgr.get(); }

 private:
  std::unique_ptr<CSkillListViewBoxMgr> m_pSkillMgr;
};
