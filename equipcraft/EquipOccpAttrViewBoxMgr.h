// The cells of the attribute and socket windows: only cells 0 and 1 are live; the
// others take no click and show no tooltip.
#pragma once

#include "controls/ItemViewBoxMgr.h"

class CEquipOccpAttrViewBoxMgr : public CItemViewBoxMgr {
 public:
  ~CEquipOccpAttrViewBoxMgr() override = default;
  void SetCellCount(int n) override { m_nOwnCount = n; }
  int GetCellCount() override { return m_nOwnCount; }
  int OnCellMouseUp(u32 button, u32 keys, int x, int y, int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  int ShowCellTip(int index) override;
  int HideCellTip(int) override { return 0; }

 private:
  int m_nOwnCount = 0;
};
