// The soul-vessel compose window (1000023): the rune-stone compose window over work
// skill 67, with a main vessel in cell 0 and sub vessels in cells 1 to 3; no rune
// lines, no retention text, the work skill's price in gold, silver and copper, and no
// walking-away check.
#pragma once

#include "refine/RuneStoneComposeWnd.h"

class CSoulVesselComposeWnd : public CRuneStoneComposeWnd {
 public:
  enum : int { CHILD_GOLD = 26 /* 26, 27, 28 */ };
  enum : int {
    WE_SOULVESSELCOMPOSE_0 = 0,
    WE_SOULVESSELCOMPOSE_3 = 3,
    WE_SOULVESSELCOMPOSE_5 = 5,
    WE_SOULVESSELCOMPOSE_99 = 99,
  };
  static constexpr int kVesselCells = 4;

  // Destroyed while still bound, the window first leaves its container as a hide does,
  // under the id it was bound with (the blessing window's too).
  ~CSoulVesselComposeWnd() override { LeaveBoundContainer(); }
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int) override {}
  u32 GetWndId() override { return 1000023; }
  u8 GetWorkSkillId() override { return 67; }
  void RefreshEquipInfo() override { HideRuneLines(); }
  void UpdateRetainRateText(float total) override;
  const char* GetHelpText() override;
};
