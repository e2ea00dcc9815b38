/*
 * Gives the three tab buttons of the work-skill window their targets in the occupation and
 * blood-line group; everything else is inherited from CWorkSkillWnd.
 */
#include "skills/workskill/WorkSkillWnd2.h"

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "skills/SkillWndNav.h"

namespace {

constexpr int kSwitchSound = 667;

}  // namespace

// The occupation pages come up over this window, which stays open.
void CWorkSkillWnd2::OnTab2Click() {
  if (IVaskel* manager = Manager()) manager->SendEvent(WND_OCCUPATION_PAGE1, WE_OCCUPATION_17, kOccupationTabValue, 0);
  ToggleOccupationWnd();
  CHostHelper::PlaySound(kSwitchSound);
}

void CWorkSkillWnd2::OnTab3Click() { SwitchSkillWnd(this, WND_COMMON_SKILL); }

// Missing game data is treated like an attribute of zero or less: the player gets the tip and the
// window stays.
void CWorkSkillWnd2::OnTab25Click() {
  IGameData* data = GameData();
  if (!data || data->GetAttr(kBloodLineAttr) <= 0) {
    if (IMessageCenter* center = MessageCenter()) center->ShowTip("您的血脉尚未觉醒", 0);
    return;
  }
  SwitchSkillWnd(this, WND_BLOODLINE_SKILL);
}
