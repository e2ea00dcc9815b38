/*
 * Builds a skill page whose cells come from the layout and whose buttons run the handlers of
 * CSkillBookPageWnd. The cells listen for skill upgrades while the page is shown, and the button
 * to the twin page passes through a blood-line check first.
 */
#include "skills/bloodline/CommonSkillWnd.h"

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "skills/SkillWndNav.h"

// The list order is the priority at closing, so the package window is tried first. The false makes
// the switch sound play before the advanced pages are toggled.
CCommonSkillWnd::CCommonSkillWnd() : CSkillBookPageWnd({WND_PACKAGE, WND_JOB_SKILL, WND_EQUIPMENT, WND_WORK_SKILL}, false) {}

int CCommonSkillWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  AddLayoutCells(this, res, "ItemViewBox", m_cells);
  auto* close = Require<CButtonEx>(CHILD_CLOSE);
  auto* advanced = Require<CButtonEx>(CHILD_ADVANCED);
  auto* other = Require<CButtonEx>(CHILD_OTHER_PAGE);
  auto* work = Require<CButtonEx>(CHILD_WORK_SKILL);
  // ConnectButtons dereferences its four pointers, so a missing child must end Create here.
  if (!RequiredFound()) return 0;
  ConnectButtons(close, advanced, other, work);
  EnableShowEvents();
  SetVisible(FALSE);
  return 1;
}

int CCommonSkillWnd::OnEvent(int eventId, int p1, int) {
  if (eventId == WE_COMMONSKILL_1) {
    m_cells.ResetSkills();
  } else if (eventId == EVENT_SHOW_NOTICE && p1 == 1) {
    m_cells.RefreshCells(-1);
    m_cells.StartListenSkillUpgrade();
  } else if (eventId == EVENT_SHOW_NOTICE && p1 == 0) {
    m_cells.StopListenSkillUpgrade();
  }
  return 1;
}

void CCommonSkillWnd::SwitchToOtherPage() {
  IGameData* data = GameData();
  if (!data || data->GetAttr(ATTR_BLOODLINE_ID) < 1) {
    if (IMessageCenter* center = MessageCenter()) center->ShowTip("您的血脉尚未觉醒", 0);
    return;
  }
  SwitchSkillWnd(this, WND_BLOODLINE_SKILL);
}
