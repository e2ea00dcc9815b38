// The fishing baits: the table of "Data\scp\Fishing.res" and the window's bait cells
// (icon, carried count, description tip).
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "controls/GoodsViewBoxMgr.h"
#include "core/ResTableLoader.h"

class COrlithHelper;
class XWindow;

struct SFishingBait {
  int ID = 0;  // the item the player must carry
  std::string Desc;
};

class CFishingBaitTable : public CResTableLoader {
 public:
  static CFishingBaitTable* GetInstance();
  const char* GetFileName() override { return "Data\\scp\\Fishing.res"; }
  int Parse(IResObject* root) override;
  void AddRow(IResObject* obj, int row);
  const SFishingBait* GetBait(int row) const;
  // Appends every bait again, by row; the list is not emptied first.
  std::vector<const SFishingBait*>& GetBaitList();

 private:
  CFishingBaitTable() : m_baits(100) {}
  std::unordered_map<int, SFishingBait> m_baits;
  std::vector<const SFishingBait*> m_list;
};

class CFishingViewBoxMgr : public CGoodsViewBoxMgr {
 public:
  ~CFishingViewBoxMgr() override = default;
  // Ids 0 and 0xFFFFFFFF are no item and are refused.
  int AddBait(u32 itemTypeId);
  const char* GetCellTipText(int index) override;
  void RefreshCells(int index) override;
};

// Cells laid out from the "ViewBoxArrage" blob {count, left, top, gap, columns}; the
// manager, or null when something is missing or a cell cannot be made.
CViewBoxMgr* ArrangeViewBoxes(CViewBoxMgr* mgr, XWindow* parent, COrlithHelper* helper, IResObject* res);
