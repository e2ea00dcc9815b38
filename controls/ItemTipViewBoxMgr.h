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
  // The description of the item lying in a cell; empty (never null) for an empty cell
  // or an item the hub cannot describe.
  const char* GetCellTipText(int cell);
  // The text of an item definition (its description field); the host's record.
  static const char* GetItemDefText(u32 itemTypeId);
  void ForgetDragSource() {
    m_pDragSource = nullptr;
    m_nDragSource = -1;
  }
  // Picks the item last dropped on an input cell up from where it came and drops it
  // on cell 0 again; false when there is no source or nothing came onto the cursor.
  bool RepeatLastDrop();

 private:
  int m_nOwnCount = 0;
  int m_nTipStart = 1;
  CViewBoxMgr* m_pDragSource = nullptr;
  int m_nDragSource = -1;
};
