// The cells of the extraction window: a press on a cell marks it (cell 0 clears every
// mark) before the usual click handling, so that the player picks the slot to empty.
#pragma once

#include "controls/ItemViewBoxMgr.h"
#include "equipcraft/ChopCraftWnd.h"

class CChopZhaiQuViewBoxMgr : public CChopCells<CItemViewBoxMgr> {
 public:
  ~CChopZhaiQuViewBoxMgr() override = default;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  void MarkCell(int index);
  // The first marked cell from 1, or -1.
  int GetMarkedCell();
};
