// The work-skill list in the tab group of the occupation and blood-line pages (330).
#pragma once

#include "skills/workskill/WorkSkillWnd.h"

class CWorkSkillWnd2 : public CWorkSkillWnd {
 public:
  // The occupation page's event that the skill tab button sends before it toggles the pages.
  enum : int { WE_OCCUPATION_17 = 17, kOccupationTabValue = 240 };
  static constexpr int kBloodLineAttr = 1110;

 protected:
  const char* ListenerTag() const override { return "CWorkSkillWnd2::StartListenSkillUpgrade"; }
  void OnTab2Click() override;
  void OnTab3Click() override;
  void OnTab25Click() override;
};
