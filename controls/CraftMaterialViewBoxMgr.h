// An item manager of craft cells: it remembers where the item of the last drop came
// from, so that a window can put the same item back after a craft took it out, and it
// reads and counts the items of its bound container.
#pragma once

#include "controls/ItemViewBoxMgr.h"

// Where the item of the last drop came from: the manager and cell of the held
// view-box drag, remembered only from such a drag.
struct SLastDropSource {
  CViewBoxMgr* mgr = nullptr;
  int cell = -1;

  void Remember();
  void Clear() { *this = SLastDropSource{}; }
  // Starts a drag out of the remembered cell again and drops it on target's cell 0;
  // true when a drop was made.
  bool RepeatOnto(IViewBoxMgr* target) const;
};

class CCraftMaterialViewBoxMgr : public CItemViewBoxMgr {
 public:
  ~CCraftMaterialViewBoxMgr() override = default;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  CViewBoxMgr* GetDragSourceMgr() const { return m_source.mgr; }
  int GetDragSourceIndex() const { return m_source.cell; }

  // The template id of the cell's item; 0 without a container or for an empty cell.
  u32 GetItemTypeID(int cell);
  // The counts of every item of that template from firstCell to the last cell.
  int CountItems(u32 itemTypeId, int firstCell);
  // The cell's item's object id; all ones without a container or for an empty cell.
  u64 GetItemObjectID(int cell);
  bool RepeatLastDrop() { return m_source.RepeatOnto(this); }

 protected:
  // The held view-box drag's source, when one is held.
  void RememberDragSource() { m_source.Remember(); }

  SLastDropSource m_source;
};
