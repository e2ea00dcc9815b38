// The cells of the equipment-occupation windows: the input cells show the ordinary
// item tooltip, the display cells the full description of the item type they stand
// for (CViewBoxButtonBase::SetItemID), beside the cell.
#pragma once

#include "controls/ItemTipViewBoxMgr.h"

class CEquipOccpTipViewBoxMgr : public CItemTipViewBoxMgr {
 public:
  ~CEquipOccpTipViewBoxMgr() override = default;
  int ShowCellTip(int index) override;
};
