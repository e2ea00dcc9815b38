/*
 * Connects four buttons to window navigation and keeps no state of its own; the click handlers
 * pass the target window ids to the shared navigation helpers.
 */
#include "skills/SkillTabWnd.h"

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "skills/SkillWndNav.h"

int CSkillTabWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* occupation = Require<XButton>(CHILD_OCCUPATION);
  auto* common = Require<XButton>(CHILD_COMMON_SKILL);
  auto* work = Require<XButton>(CHILD_WORK_SKILL);
  // All four buttons are checked before the first connect, so a missing one ends Create with
  // nothing wired.
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, &CSkillTabWnd::OnCloseClick);
  occupation->m_sigClick.connect(this, &CSkillTabWnd::OnOccupationClick);
  common->m_sigClick.connect(this, &CSkillTabWnd::OnCommonSkillClick);
  work->m_sigClick.connect(this, &CSkillTabWnd::OnWorkSkillClick);
  EnableShowEvents();
  return 1;
}

void CSkillTabWnd::OnCloseClick() { CloseSkillWnd(this, {WND_PACKAGE, WND_SKILL, WND_EQUIPMENT, WND_JOB_SKILL}); }

void CSkillTabWnd::OnOccupationClick() {
  // The event carrying kOccupationFrom goes out before the toggle. Without a manager only the
  // event is skipped, and the toggle is still called.
  if (IVaskel* manager = Manager()) manager->SendEvent(WND_OCCUPATION_PAGE1, WE_OCCUPATIONPAGE1_17, kOccupationFrom, 0);
  ToggleOccupationWnd();
}

void CSkillTabWnd::OnCommonSkillClick() { SwitchSkillWnd(this, WND_COMMON_SKILL); }

void CSkillTabWnd::OnWorkSkillClick() { SwitchSkillWnd(this, WND_WORK_SKILL2); }
