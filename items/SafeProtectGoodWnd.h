// Marking items safe (1000049): the item in the slot of work skill 76 is marked or
// unmarked through that work skill; the label shows the item type's own text.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "items/SafeProtectSlotWnd.h"

class CSafeProtectGoodWnd : public CSafeProtectSlotWnd {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int { CHILD_CLOSE = 0, CHILD_MARK = 2, CHILD_UNMARK = 3, CHILD_LABEL = 4 };
  static constexpr int kWorkSkill = 76;
  enum : u32 { REQUEST_MARK = 1, REQUEST_UNMARK = 2 };

  CSafeProtectGoodWnd();
  ~CSafeProtectGoodWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

  CRefineViewBoxMgr& GetCells() { return m_cells; }

 protected:
  void Refresh(const int* cells, int count) override;
  void OnShowChanged(bool shown) override;

 private:
  void SendRequest(u32 value);
  void EnableButtons(bool mark, bool unmark);

  CRefineViewBoxMgr m_cells;
  XButton* m_pMark = nullptr;
  XButton* m_pUnmark = nullptr;
  XWindow* m_pLabel = nullptr;
};

// The safety mark of an item or a war soul: 0 none, this value marked, any other the
// time the unmarking the player asked for takes effect.
inline constexpr u32 kSafeMarked = 0x7FFFFFFF;
