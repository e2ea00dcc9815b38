// Cells that show prize items the player can neither take nor drag (the maze's prizes,
// the sign-in calendar's day cells): the owner sets cells 0, 1, 2 ... after clearing,
// and each cell shows the item's icon and its description as tooltip.
#pragma once

#include <vector>

#include "controls/ItemViewBoxMgr.h"

class CMazeViewBoxMgr : public CItemViewBoxMgr {
 public:
  CMazeViewBoxMgr() = default;
  ~CMazeViewBoxMgr() override = default;

  // Appends itemId to the prize list (0 too); a non-zero id shows its icon on the cell.
  void SetCellItem(u32 itemId, int index);
  // Empties the prize list and takes every cell's pictures away.
  void ClearCells();
  // Entry k of the prize list is read as cell k's item.
  const char* GetCellTipText(int index) override;
  // Prizes are neither used nor picked up.
  int OnCellMouseDown(u32, u32, int, int, int) override { return 0; }

  const std::vector<u32>& GetPrizes() const { return m_prizes; }

 private:
  const char* GrowthTipText(u32 itemId);

  std::vector<u32> m_prizes;
};
