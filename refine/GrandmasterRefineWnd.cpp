/*
 * Puts an item check in front of manual and automatic refining in one window, and adds a fee, a
 * walk-away timer and a material lookup in the others. Showing a fee window stores the player's
 * position, and each walk tick compares the current one with it.
 */
#include "refine/GrandmasterRefineWnd.h"

#include <cstdint>
#include <cstdlib>

#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "refine/RuneStoneParts.h"

namespace {

constexpr int kRefineParam = 7;  // an entry's refine level
constexpr int kMaxRefineLevel = 21;
constexpr int kControlRefineDef = 1;
constexpr int kRefineDefSize = 68;
const char kGrandmaster[] = "宗师级";

}  // namespace

void C8L_RefineWnd::OnRefine() {
  if (CheckRequiredItem(kRequiredItem)) CRefineWnd::OnRefine();
}

// The check is repeated at each step, so an automatic run ends at the first step that finds the
// item gone, and m_auto shows idle instead.
void C8L_RefineWnd::AutoRefineStep() {
  if (CheckRequiredItem(kRequiredItem)) {
    CRefineWnd::AutoRefineStep();
    return;
  }
  m_auto.ShowIdle();
}

void C8L_RefineWnd::ShowLevel() {
  if (m_pProficiency) m_pProficiency->SetVisible(0);
}

void C8L_RefineWnd::SetTitle(const void*) {
  if (m_pTitle) m_pTitle->SetWindowTextA(kGrandmaster);
}

int C8L_RefineFeeWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_CELLS_CHANGED) ShowWorkSkillFee(this, CHILD_GOLD, u8(GetWorkSkillID()));
  if (eventId == EVENT_SHOW_NOTICE) {
    // Restarted, so that showing a shown window runs one timer.
    m_registrations.KillTimer(this, kWalkTimer);
    if (p1 == 1) {
      m_registrations.SetTimer(this, kWalkTimer, kWalkMs, "C8L_InlayWnd::OnEvent");
      m_opened = PlayerPos();
    }
  }
  return CRefineWnd::OnEvent(eventId, p1, p2);
}

void C8L_RefineFeeWnd::OnTimer(int timerId) {
  if (timerId == kWalkTimer && std::llabs(PositionChange(m_opened)) > kWalkLimit) HideSelf();
  // The base needs the ticks too, because its automatic refine runs on a timer that arrives
  // through this override.
  CRefineWnd::OnTimer(timerId);
}

void C8L_RefineFeeWnd::OnCellsChanged(const int* cells, int count) {
  if (!ClientHelper() || !cells) return;
  for (int i = 0; i < count; ++i) {
    GetCells().RefreshCells(cells[i]);
    IViewBoxItem* item = GetCells().GetCellItem(i);
    if (!item) {
      ClearMaterials();
      continue;
    }
    int level = item->GetParam(kRefineParam);
    // Levels 0 to 21 go on; a level of 22 leaves the material list as it was.
    if (level < 0 || level > kMaxRefineLevel) continue;
    // Cleared for each entry, so without a work skill ShowMaterials gets zeros and not leftover
    // bytes.
    alignas(u32) u8 def[kRefineDefSize] = {};
    if (IWorkSkill* skill = GetWorkSkillByType(u8(GetWorkSkillID()))) skill->Control(kControlRefineDef, intptr_t(def), 0);
    ShowMaterials(def);
  }
}
