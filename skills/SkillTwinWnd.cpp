/*
 * Gives the two twin skill windows their buttons and their way of closing. A derived window calls
 * ConnectButtons while it is being made, and from then on each click passes the window to a helper
 * of SkillWndNav, except the cultivation button, which toggles another window. Esc and the close
 * button both end in OnCloseClick, so one override changes both.
 */
#include "skills/SkillTwinWnd.h"

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "skills/SkillWndNav.h"

namespace {

constexpr uint32_t kKeyEscape = 27;

}  // namespace

// The ids stand in order of preference: an open package becomes active before an open twin window
// does.
void CSkillTwinWnd::OnCloseClick() { CloseSkillWnd(this, {WND_PACKAGE, m_nTwinId, WND_EQUIPMENT, WND_WORK_SKILL}); }

void CSkillTwinWnd::OnWorkSkillClick() { SwitchSkillWnd(this, WND_WORK_SKILL); }

void CSkillTwinWnd::OnTwinClick() { SwitchSkillWnd(this, m_nTwinId); }

void CSkillTwinWnd::OnCultivationClick() { ToggleCultivationWnd(); }

BOOL CSkillClosingWnd::OnMouseDown(uint32_t button, uint32_t keys, int x, int y) {
  DropCursorOutside(m_pCloseBtn, x, y);
  return CEventGeneralWnd::OnMouseDown(button, keys, x, y);
}

BOOL CSkillClosingWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (!IsVisible()) return -1;
  if (key == kKeyEscape) {
    OnCloseClick();
    return 0;
  }
  return CEventGeneralWnd::OnKeyDown(key, flags);
}

bool CSkillTwinWnd::ConnectButtons(int closeId, int workSkillId, int twinId, int cultivationId) {
  m_pCloseBtn = Require<XButton>(closeId);
  m_pWorkSkillBtn = Require<XButton>(workSkillId);
  m_pTwinBtn = Require<XButton>(twinId);
  m_pCultivationBtn = Require<XButton>(cultivationId);
  // All four lookups come before this test, so a missing button leaves no signal half connected
  // and no null pointer is used below.
  if (!RequiredFound()) return false;
  m_pCloseBtn->m_sigClick.connect(this, &CSkillTwinWnd::OnCloseClick);
  m_pWorkSkillBtn->m_sigClick.connect(this, &CSkillTwinWnd::OnWorkSkillClick);
  m_pTwinBtn->m_sigClick.connect(this, &CSkillTwinWnd::OnTwinClick);
  m_pCultivationBtn->m_sigClick.connect(this, &CSkillTwinWnd::OnCultivationClick);
  return true;
}
