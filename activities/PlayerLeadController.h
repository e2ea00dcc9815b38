// The new-player lead: speech-bubble tips on target windows, completed by a click on
// the marked spot or the marked key; progress per character in a ".npl" file.
#pragma once

#include "core/GameHost.h"

class CPlayerLeadController {
 public:
  static CPlayerLeadController* GetInstance();

  int init();
  void OnMessage(u32 msg, u32 wParam, i32 lParam);
  int IsLeadOn();
  void SetLeadOn(int on);
  void ShowLead(int leadId);
};
