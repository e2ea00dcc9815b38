// An item manager whose trailing cells only show things: they take no clicks and
// their windows give them their own tooltips.
#pragma once

#include "controls/ItemViewBoxMgr.h"

class CItemTipViewBoxMgr : public CItemViewBoxMgr {
 public:
  ~CItemTipViewBoxMgr() override = default;

  void SetTipStartCell(int cell) { m_nTipStart = cell; }
  int GetTipStartCell() const { return m_nTipStart; }
  void SetCellCount(int n) override { m_nOwnCount = n; }
  int GetCellCount() override { return m_nOwnCount; }
  int OnCellMouseUp(u32 button, u32 keys, int x, int y, int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  int ShowCellTip(int index) override;
  int HideCellTip(int) override { return 0; }
  CViewBoxMgr* GetDragSourceMgr() const { return m_pDragSource; }

  using CViewBoxMgr::GetItemTipText;
  // The full description of an item type, as the item tooltip shows it; the hub's
  // buffer, valid until the next description is built. Empty without a data centre.
  static const char* GetItemTipText(u32 itemTypeId);
  int GetDragSourceIndex() const { return m_nDragSource; }

 private:
  int m_nOwnCount = 0;
  int m_nTipStart = 1;
  CViewBoxMgr* m_pDragSource = nullptr;
  int m_nDragSource = -1;
};
