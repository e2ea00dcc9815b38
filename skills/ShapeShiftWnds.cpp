// The values that make the two shape-shift windows twins.
#include "contract/WindowIds.h"
#include "skills/ShapeShiftMDWnd.h"
#include "skills/ShapeShiftSDWnd.h"

const CSkillPanelWnd::SPanelTraits& CShapeShiftSDWnd::GetTraits() {
  // Built once, at the first call, and returned by reference, so the traits stay valid for the
  // whole run. The emblems stand in the order of professions 1 to 5.
  static const SPanelTraits traits = {
      WND_SHAPESHIFT_EVEN, WND_SHAPESHIFT_ODD, 1, CHILD_SWITCH, true,
      {"Skill\\SD_Zhanshi.bmp", "Skill\\SD_Fashi.bmp", "Skill\\SD_Huanshi.bmp", "Skill\\SD_Anwu.bmp",
       "Skill\\SD_Gongshou.bmp"}};
  return traits;
}

const CSkillPanelWnd::SPanelTraits& CShapeShiftMDWnd::GetTraits() {
  // The two window ids are swapped against the twin's, so each switch button leads back to the
  // other window.
  static const SPanelTraits traits = {
      WND_SHAPESHIFT_ODD, WND_SHAPESHIFT_EVEN, 0, CHILD_SWITCH, false,
      {"Skill\\MD_Zhanshi.bmp", "Skill\\MD_Fashi.bmp", "Skill\\MD_Huanshi.bmp", "Skill\\MD_Anwu.bmp",
       "Skill\\MD_Gongshou.bmp"}};
  return traits;
}
