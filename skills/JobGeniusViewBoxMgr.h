// Window 100's camp box: the one skill of the player's cultivation camp, without level
// numbers and without the right click's offer.
#pragma once

#include "controls/GeniusViewBoxMgr.h"

class CJobGeniusViewBoxMgr final : public CGeniusViewBoxMgr {
 public:
  static constexpr int kCampCount = 10;

  ~CJobGeniusViewBoxMgr() override = default;

  void RefreshCells(int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  // The arguments are not used: the camp comes from the cultivation data.
  int FillSkills(ISkillTable* table, int page) override;
  int IsCampSkillView() override { return 1; }
};
