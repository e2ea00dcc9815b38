/*
 * Reuses the inlay window for other work skills by gating or redirecting its buttons. Both extract
 * paths go through the base's AskExtract, which disables the extract button until an answer comes:
 * result 1 leads to SendExtract, result 0 just enables the button again. One window gets that
 * answer by a direct call, the fee windows as an event sent to their id.
 */
#include "refine/GrandmasterInlayWnd.h"

#include <cstdlib>

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "platform/orlith/XButton.h"
#include "refine/RuneStoneParts.h"

namespace {

constexpr u32 kDefaultFee = 50000;
constexpr u8 kGrandmasterSkill = 31;  // the answer always goes to this work skill
const char kGrandmaster[] = "宗师级";

// The request is the bare operation number. AskExtract left the button disabled, so it is enabled
// here once the request is out.
void SendExtract(u8 workSkill, XButton* button) {
  IWorkSkill* skill = GetWorkSkill(workSkill);
  if (!skill) return;
  u32 op = CInlayWnd::OP_EXTRACT;
  skill->Request(&op, sizeof op);
  button->SetEnabled(1);
}

}  // namespace

// ---- 283 ---------------------------------------------------------------------------------------

void C8L_InlayWnd2::OnInsert() {
  if (CheckRequiredItem(kRequiredItem)) CInlayWnd::OnInsert();
}

// The base's __OnShow calls this. The base version is not called, so showing the window does not
// fill in the proficiency.
void C8L_InlayWnd2::ShowLevel() {
  if (m_pSecondTitle) m_pSecondTitle->SetVisible(0);
}

void C8L_InlayWnd2::OnExtract() {
  if (!g_pGameHost || !Manager() || !CheckRequiredItem(kRequiredItem)) return;
  AskExtract(std::make_unique<C8LInlayExtractConfirm>(this));
}

void C8L_InlayWnd2::SetTitle(const void*) {
  if (m_pTitle) m_pTitle->SetWindowTextA(kGrandmaster);
}

void C8L_InlayWnd2::OnExtractResult(int result) {
  if (result == 0) m_pExtract->SetEnabled(1);
  if (result == 1) SendExtract(kGrandmasterSkill, m_pExtract);
}

int C8LInlayExtractConfirm::OnMsgBoxResult(int, int result, int, int) {
  m_pWnd->OnExtractResult(result);
  return 1;
}

// ---- 288, 1000024 ------------------------------------------------------------------------------

int C8L_InlayFeeWnd::OnEvent(int eventId, int p1, int p2) {
  m_pProficiency->SetVisible(0);
  switch (eventId) {
    case EVENT_CELLS_CHANGED:
      ShowWorkSkillFee(this, CHILD_GOLD, u8(GetWorkSkillID()));
      break;
    case EVENT_EXTRACT_YES:
      SendExtract(u8(GetWorkSkillID()), m_pExtract);
      break;
    case EVENT_EXTRACT_NO:
      m_pExtract->SetEnabled(1);
      break;
    case EVENT_SHOW_NOTICE: {
      XWindow* fee[3] = {FindWindowByID(CHILD_GOLD), FindWindowByID(CHILD_SILVER), FindWindowByID(CHILD_COPPER)};
      // Runs on showing and on hiding, so a fee worked out for earlier cells does not linger; the
      // next EVENT_CELLS_CHANGED replaces it.
      SetMoneyTexts(fee, kDefaultFee);
      m_registrations.KillTimer(this, kWalkTimer);
      if (p1 == 1) {
        m_registrations.SetTimer(this, kWalkTimer, kWalkMs, "C8L_InlayWnd::OnEvent");
        m_opened = PlayerPos();
      }
      break;
    }
    default:
      break;
  }
  return CInlayWnd::OnEvent(eventId, p1, p2);
}

// A change of exactly 10000 in either direction keeps the window open; 10001 closes it.
void C8L_InlayFeeWnd::OnTimer(int timerId) {
  if (timerId == kWalkTimer && std::llabs(PositionChange(m_opened)) > kWalkLimit) HideSelf();
}

void C8L_InlayFeeWnd::OnExtract() {
  if (!g_pGameHost || !Manager()) return;
  AskExtract(std::make_unique<C8LInlayExtractEventConfirm>(GetID()));
}

int C8LInlayExtractEventConfirm::OnMsgBoxResult(int, int result, int, int) {
  IVaskel* manager = Manager();
  if (manager && result == 0) manager->SendEvent(int(m_dwWndId), C8L_InlayFeeWnd::EVENT_EXTRACT_NO, 0, 0);
  if (manager && result == 1) manager->SendEvent(int(m_dwWndId), C8L_InlayFeeWnd::EVENT_EXTRACT_YES, 0, 0);
  return 1;
}
