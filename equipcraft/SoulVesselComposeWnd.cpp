/*
 * Fits the rune-stone compose window to soul vessels: events are handled here first and, but for a
 * cell tip that was served, passed on to the base class.
 */
#include "equipcraft/SoulVesselComposeWnd.h"

#include "refine/RuneStoneParts.h"

namespace {

const char* const kVesselTips[CSoulVesselComposeWnd::kVesselCells] = {
    "此处放入主魂器", "此处放入副魂器", "此处放入副魂器", "此处放入副魂器"};

}  // namespace

int CSoulVesselComposeWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case WE_SOULVESSELCOMPOSE_0:
      ShowWorkSkillFee(this, CHILD_GOLD, GetWorkSkillId());
      break;
    case WE_SOULVESSELCOMPOSE_3:
      if (XWindow* close = FindWindowByID(CHILD_CLOSE2)) close->SetVisible(0);
      break;
    case WE_SOULVESSELCOMPOSE_5:
      // p2 is the cell: 0 gets the main vessel's tip, 1 to 3 the sub vessel's.
      if (p2 >= 0 && p2 < kVesselCells) {
        CopyCellTip(p1, p2, kVesselTips, kVesselCells);
        return 1;
      }
      break;
    case WE_SOULVESSELCOMPOSE_99:
      if (p1)
        if (XWindow* close = FindWindowByID(CHILD_CLOSE2)) close->SetVisible(1);
      break;
    default:
      break;
  }
  return CRuneStoneComposeWnd::OnEvent(eventId, p1, p2);
}

void CSoulVesselComposeWnd::UpdateRetainRateText(float total) {
  CRuneStoneComposeWnd::UpdateRetainRateText(total);
  // The base has written its text by now; a rate under 0.01 blanks it.
  if (total < 0.01f) m_pRetain->SetWindowTextA("");
}

const char* CSoulVesselComposeWnd::GetHelpText() {
  return "    主副魂器精炼等级影响合成属性保留几率。精炼等级越高、副魂器最高精炼等级的装备数量越多则几率越大。";
}
