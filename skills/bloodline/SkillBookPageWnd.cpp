/*
 * Handles the clicks of a skill page's four buttons. A derived page passes the buttons to
 * ConnectButtons once its children are found, and supplies the close list, the sound order and the
 * switch to its twin.
 */
#include "skills/bloodline/SkillBookPageWnd.h"

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "skills/SkillTabWnd.h"
#include "skills/SkillWndNav.h"

namespace {

constexpr int kSwitchSound = 667;

}  // namespace

void CSkillBookPageWnd::OnCloseClick() {
  const auto& n = m_closeList;
  CloseSkillWnd(this, {n[0], n[1], n[2], n[3]});
}

void CSkillBookPageWnd::OnAdvancedClick() {
  if (IVaskel* manager = Manager())
    manager->SendEvent(WND_OCCUPATION_PAGE1, CSkillTabWnd::WE_OCCUPATIONPAGE1_17, CSkillTabWnd::kOccupationFrom, 0);
  // Just one of the two PlaySound calls runs: a false m_bSoundAfterToggle plays before the toggle,
  // a true one after it.
  if (!m_bSoundAfterToggle) CHostHelper::PlaySound(kSwitchSound);
  ToggleOccupationWnd();
  if (m_bSoundAfterToggle) CHostHelper::PlaySound(kSwitchSound);
}

void CSkillBookPageWnd::OnOtherPageClick() { SwitchToOtherPage(); }

void CSkillBookPageWnd::OnWorkSkillClick() { SwitchSkillWnd(this, WND_WORK_SKILL2); }

// The four buttons must be non-null, since each is dereferenced here.
void CSkillBookPageWnd::ConnectButtons(XButton* close, XButton* advanced, XButton* other, XButton* workSkill) {
  m_pCloseBtn = close;
  close->m_sigClick.connect(this, &CSkillBookPageWnd::OnCloseClick);
  advanced->m_sigClick.connect(this, &CSkillBookPageWnd::OnAdvancedClick);
  other->m_sigClick.connect(this, &CSkillBookPageWnd::OnOtherPageClick);
  workSkill->m_sigClick.connect(this, &CSkillBookPageWnd::OnWorkSkillClick);
}
