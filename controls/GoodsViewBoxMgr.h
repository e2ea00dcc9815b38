// A fixed list of goods (item template and amount) for shops, prizes and recipes.
// Goods cells are not items: no drag, no drop, no item description.
#pragma once

#include <vector>

#include "controls/ViewBoxMgr.h"

struct SGoodsEntry {
  int itemTypeId;
  int amount;
};
static_assert(sizeof(SGoodsEntry) == 8, "goods entry layout");

class CGoodsViewBoxMgr : public CViewBoxMgr {
 public:
  static constexpr int kTipSize = 1024;

  CGoodsViewBoxMgr() = default;
  virtual ~CGoodsViewBoxMgr() = default;

  // As many entries as there are cells, from the array.
  void SetGoods(const SGoodsEntry* entries);
  void ClearGoods();
  int AddGoods(int itemTypeId, int amount);
  int GetGoodsCount() const { return int(m_goods.size()); }
  const SGoodsEntry& GetGoods(int i) const { return m_goods[size_t(i)]; }
  void SetMultiplier(int m) { m_nMultiplier = m; }

  IViewBoxItem* GetCellItem(int) override { return nullptr; }
  const char* GetCellTipText(int index) override;
  int MoveItem(IViewBoxItem*, int, int) override { return 0; }
  void RemoveItem(IViewBoxItem*) override {}
  int CanAccept(IViewBoxItem*, int) override { return 0; }
  int CheckCell(IViewBoxItem*, int) override { return 0; }
  int CanDrag(IViewBoxItem*, int) override { return 0; }
  void SetCellCount(int) override {}
  int GetCellCount() override { return int(m_cells.size()); }
  void UpdateCellVisibility() override {}
  void RefreshCells(int index) override;

 private:
  std::vector<SGoodsEntry> m_goods;
  int m_nMultiplier = 1;
};
