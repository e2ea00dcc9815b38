// Item managers whose window, not the bound container, decides how many cells show:
// a fixed cell count, a right release that cancels the held cursor operation, and no
// tooltip to hide.
#pragma once

#include "controls/CraftMaterialViewBoxMgr.h"

class CFixedCellViewBoxMgr : public CItemViewBoxMgr {
 public:
  void SetCellCount(int n) override { m_nCellCount = n; }
  int GetCellCount() override { return m_nCellCount; }
  int OnCellMouseUp(u32 button, u32 keys, int x, int y, int index) override;
  int HideCellTip(int) override { return 0; }
};

// The refine windows' cells: cell 0 holds the equipment and alone takes the mouse;
// the others only show material icons.
class CRefineViewBoxMgr final : public CFixedCellViewBoxMgr {
 public:
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  int ShowCellTip(int index) override;

  void ClearLastSource() { m_source.Clear(); }
  bool RepeatLastDrop() { return m_source.RepeatOnto(this); }

 private:
  SLastDropSource m_source;
};

// The equipment-operation windows' cells (compose, extract, inlay): every cell
// behaves as an item cell.
class CEquipOpViewBoxMgr final : public CFixedCellViewBoxMgr {};
