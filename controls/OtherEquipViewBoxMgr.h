// The cells of another player's equipment (window 182): filled from a list of item ids
// rather than a container, read-only, with tooltips whose suit and blessing parts
// count the listed items.
#pragma once

#include <map>
#include <string>

#include "controls/EquipWndViewBoxMgr.h"

class COtherEquipViewBoxMgr : public CEquipWndViewBoxMgr {
 public:
  static constexpr u64 kNoItem = ~u64(0);

  COtherEquipViewBoxMgr();
  ~COtherEquipViewBoxMgr() override = default;

  // At most kCells ids are taken.
  void SetEquipList(const u64* ids, int n);
  const char* GetCellTipText(int index) override;
  int OnCellMouseDown(u32, u32, int, int, int) override { return 0; }
  int ShowCellTip(int index) override;

  u64 GetListedId(int index) const { return index >= 0 && index < kCells ? m_ids[index] : kNoItem; }
  int GetSuitCount(int index) const { return index >= 0 && index < kCells ? m_suitCounts[index] : 0; }

 private:
  void PrepareTotals(const u64* ids, int n);
  void AppendListedBlessing(std::string& text, IGameObject* object);

  std::string m_cellTexts[kCells];
  int m_suitCounts[kCells] = {};
  u64 m_ids[kCells];
  std::map<int, int> m_gradeCounts;
  struct SSums {
    int v[6] = {};
  };
  std::map<int, SSums> m_gradeSums;
};
