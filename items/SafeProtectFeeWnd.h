// The fee for an item (1000045): the slot of work skill 81, an explanation and the fee
// of the item put in; the request goes through that work skill. The host opens it.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "items/SafeProtectSlotWnd.h"

class XChat;

class CSafeProtectFeeWnd : public CSafeProtectSlotWnd {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int { CHILD_CLOSE = 0, CHILD_TEXT = 1, CHILD_FEE = 5, CHILD_REQUEST = 6, CHILD_CLOSE2 = 7 };
  static constexpr int kWorkSkill = 81;

  CSafeProtectFeeWnd();
  ~CSafeProtectFeeWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

  CEquipOpViewBoxMgr& GetCells() { return m_cells; }

 protected:
  void Refresh(const int* cells, int count) override;
  void OnShowChanged(bool) override;

 private:
  CEquipOpViewBoxMgr m_cells;
  XWindow* m_pFee = nullptr;
};
