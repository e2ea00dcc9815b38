// Window 100: the profession's skills with its emblem and, in a box of its own, the
// skill of the player's cultivation camp; twin of the skill window (102). While shown
// it hears the skill upgrades and the genius-skill messages.
#pragma once

#include <memory>

#include "controls/SKillViewBoxMgr.h"
#include "skills/JobEmblems.h"
#include "skills/JobGeniusViewBoxMgr.h"
#include "skills/SkillTwinWnd.h"
#include "skills/SkillUpgradeListener.h"
#include "skills/SkillV2ResponseListener.h"

class CJobSkillWnd final : public CSkillTwinWnd {
 public:
  // Child ids; they must match client/layouts/skills.res.
  enum : int { CHILD_ICON = 0, CHILD_CLOSE = 2, CHILD_SKILL = 4, CHILD_WORK_SKILL = 5, CHILD_CULTIVATION = 25 };
  enum : int {
    WE_JOBSKILL_1 = 1,  // the character entered the game: p1 its profession
    WE_JOBSKILL_2 = 2,  // a genius answer: the camp skill again
    WE_JOBSKILL_3 = 3,  // a genius answer: the camp cell redrawn
    WE_JOBSKILL_4 = 4,  // a genius skill changed while the player has no camp
  };
  CJobSkillWnd();
  ~CJobSkillWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  void RefreshCampSkill();

  CSKillViewBoxMgr* GetSkillMgr() const { return m_pSkillMgr.get(); }
  CJobGeniusViewBoxMgr* GetCampMgr() const { return m_pCampMgr.get(); }

 private:
  void OnShow();
  void OnHide();

  XWindow* m_pIcon = nullptr;
  std::unique_ptr<CSKillViewBoxMgr> m_pSkillMgr;
  std::unique_ptr<CJobGeniusViewBoxMgr> m_pCampMgr;
  CJobEmblems m_aJobIcon;
  CSkillV2ResponseListener m_v2Listener;
  CSkillUpgradeListener m_upgradeListener;
};
