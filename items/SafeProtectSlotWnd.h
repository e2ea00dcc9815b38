// What the safe-protect windows with one item slot do alike: the slot is the one-cell
// container of a work skill, bound to the window (and the bag's changes heard) only
// while the window is shown.
#pragma once

#include "core/EventWnd.h"

class CFixedCellViewBoxMgr;
class XButton;

class CSafeProtectSlotWnd : public CEventGeneralWnd, public IUpdateListener {
 public:
  enum : int { WE_SLOT_CELLS_CHANGED = 0 };

  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;

 protected:
  CSafeProtectSlotWnd(int workSkill, CFixedCellViewBoxMgr& cells) : m_nWorkSkill(workSkill), m_cells(cells) {}
  ~CSafeProtectSlotWnd() override;

  // The window and its children; "ItemViewBox" children become the slot's cells.
  bool CreateSlot(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  IWorkSkill* Skill() const;
  IItemContainer* SlotContainer() const;
  // The item in the slot, or null.
  IViewBoxItem* SlotItem() const;

  // The listed cells changed (the bag's change lists cell 0).
  virtual void Refresh(const int* cells, int count) = 0;
  // After the slot was bound (shown) or unbound.
  virtual void OnShowChanged(bool shown) = 0;

 private:
  void Bind(bool shown);
  // Sent whenever there is a bag, registered or not.
  void UnregisterBag();

  const int m_nWorkSkill;
  CFixedCellViewBoxMgr& m_cells;
};

// The bag's item changes (message 1, kind 7) that the slot windows hear.
enum : int { PZUV_CONTAINER_UPDATE = 1, CONTAINER_UPDATE_KIND = 7 };
