// Cells that show the items of one host item container (bag, equipment, warehouse,
// craft slots): drags and drops go to the container, right clicks move an item to
// its peer container.
#pragma once

#include <functional>

#include "controls/ViewBoxMgr.h"

class CItemViewBoxMgr : public CViewBoxMgr {
 public:
  CItemViewBoxMgr() = default;
  virtual ~CItemViewBoxMgr() = default;

  int SetContainer(IItemContainer* container);
  IItemContainer* GetContainer() const { return m_pContainer; }
  int GetOwnerWndId() const { return m_nOwnerWnd; }

  IViewBoxItem* GetCellItem(int index) override;
  int MoveItem(IViewBoxItem* item, int index, int count) override;
  void RemoveItem(IViewBoxItem*) override {}
  int CanAccept(IViewBoxItem* item, int index) override;
  int CheckCell(IViewBoxItem* item, int index) override { return CanDrag(item, index); }
  int CanDrag(IViewBoxItem* item, int index) override;
  void SetCellCount(int n) override;
  int GetCellCount() override;
  void UpdateCellVisibility() override;
  void RefreshCells(int index) override;
  void AttachWindow(int wndId) override;
  void DetachWindow(int wndId) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;

  // Moves the cell's item to the first free cell of the peer container; 1 when moved.
  int MoveToPeer(int index);

 protected:
  // The cells of the range that RefreshCells(index) draws, below the last cell.
  void ForRefreshRange(int index, const std::function<void(CViewBoxButtonBase*, int)>& fn);
  // Red tint and icon of the cell's item; the item (null for an empty cell).
  IViewBoxItem* ShowCellItem(CViewBoxButtonBase* cell, int i);
  // Puts the item into the chat line as a link. The chat reads the id through the
  // pointer the event hands it, which stays good until the next link from these cells.
  void SendItemLink(u64 objectId);

  IItemContainer* m_pContainer = nullptr;
  int m_nCellCount = 0;
  int m_nOwnerWnd = 0;

 private:
  int LinkIntoChat(int index);
  u64 m_linkedItem = 0;
  int OfferToSellOperation(int index);
};

// The grey tint of a cell's item; -1 leaves the tint as it is (no game object).
// full: all the tests of an item manager, else only the metasoul and attribute tests.
int ItemGreyTint(IViewBoxItem* item, bool full);
