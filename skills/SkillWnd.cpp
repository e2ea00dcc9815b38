/*
 * Builds the general skill window around a cell manager and lets window events drive it. Create
 * fills the manager from the layout, and showing the window refreshes the cells and starts
 * listening, which hiding stops again.
 */
#include "skills/SkillWnd.h"

#include "contract/WindowIds.h"
#include "skills/SkillWndNav.h"

CSkillWnd::CSkillWnd() : CSkillTwinWnd(WND_JOB_SKILL) {}

CSkillWnd::~CSkillWnd() {
  // OnEvent uses the manager without a null test, so show events end before it is released.
  DisableShowEvents();
  m_pSkillMgr.reset();
}

int CSkillWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  // The manager must exist before the cells are added and before show events are enabled.
  m_pSkillMgr = std::make_unique<CSkillListViewBoxMgr>();
  AddLayoutCells(this, res, "ItemViewBox", *m_pSkillMgr);
  if (!ConnectButtons(CHILD_CLOSE, CHILD_WORK_SKILL, CHILD_JOB_SKILL, CHILD_CULTIVATION)) return 0;
  SetVisible(FALSE);
  EnableShowEvents();
  return 1;
}

int CSkillWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == WE_SKILL_1) {
    m_pSkillMgr->ResetSkills();
  } else if (eventId == EVENT_SHOW_NOTICE && p1 == 1) {
    m_pSkillMgr->RefreshCells(-1);
    m_pSkillMgr->StartListenSkillUpgrade();
  } else if (eventId == EVENT_SHOW_NOTICE) {
    m_pSkillMgr->StopListenSkillUpgrade();
  }
  return 1;
}
