/*
 * Adapts the compose and extract windows to the grandmaster grade: the proficiency display is
 * hidden, the title is a fixed text, and a request reaches the base class only if
 * CheckRequiredItem accepts the required item.
 */
#include "refine/GrandmasterComposeWnd.h"

#include "refine/RuneStoneParts.h"

namespace {

const char kGrandmaster[] = "宗师级";

}  // namespace

void C8L_ComposeGrandmasterWnd::ShowLevel() {
  if (m_pProficiency) m_pProficiency->SetVisible(0);
}

void C8L_ComposeGrandmasterWnd::SendWorkSkillRequest(u16 op) {
  if (CheckRequiredItem(m_nRequiredItem)) CComposeWnd::SendWorkSkillRequest(op);
}

void C8L_ComposeGrandmasterWnd::SetTitle(const void*) {
  if (m_pTitle) m_pTitle->SetWindowTextA(kGrandmaster);
}

void C8L_EpurateWnd::OnEpurate() {
  if (CheckRequiredItem(kRequiredItem)) CEpurateWnd::OnEpurate();
}

void C8L_EpurateWnd::ShowLevel() {
  if (m_pProficiency) m_pProficiency->SetVisible(0);
}

void C8L_EpurateWnd::SetTitle(const void*) {
  if (m_pTitle) m_pTitle->SetWindowTextA(kGrandmaster);
}
