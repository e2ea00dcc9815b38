// The cursor operation with which the player picks, in the bag, the item for the
// metasoul attribute-removal window (300). The server arms it (operation command 16,
// selector 4); the bag cell clicked goes to window 300 with the operation's record,
// and the operation ends.
#pragma once

#include "core/OpRecords.h"
#include "items/TargetOperations.h"

class CMetaSoulClearAttrOperation : public CWeaponSoulOperation {
 public:
  // Window 300's event: p1 the bag cell, p2 the record's 314 bytes.
  enum : int { WE_METASOULCLEARATTR_1 = 1 };

  explicit CMetaSoulClearAttrOperation(const SOperationParam& param);
  ~CMetaSoulClearAttrOperation() override = default;

  int GetKind() override { return CURSOR_KIND_BAG_CELL; }
  // An equipment slot or a world object: nothing, the operation stays held.
  int OnTargetCell(intptr_t, int) override { return 0; }
  // The bag cell: window 300 is made, hidden and given the cell; then the operation ends.
  int OnTargetItem(intptr_t cell, int flag) override;
  int OnTargetPoint(const POINT*, int) override { return 0; }
  IViewBoxItem* GetCarriedItem() override { return nullptr; }
  void Release() override { delete this; }

  const SOperationParam& GetOwnParam() const { return m_own; }

 private:
  SOperationParam m_own;  // the copy window 300 is handed
};
