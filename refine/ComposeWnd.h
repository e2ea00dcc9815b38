// The item compose window (214) and the equipment compose window (215): the main item
// (and the secondary equipment) and the materials in the craft cells, the recipe's
// material lines green when the cells hold enough, and the compose request.
#pragma once

#include "controls/CraftMaterialViewBoxMgr.h"
#include "core/EventWnd.h"
#include "refine/MaterialLabel.h"

class XButton;

// A group of cells made from one "ItemViewBoxMain" layout child (20 bytes).
struct SCellGroupLayout {
  i32 count;
  i32 x, y;  // the first cell, in window coordinates
  i32 gap;
  i32 columns;
};
static_assert(sizeof(SCellGroupLayout) == 20, "cell group layout");

// What tells the two compose windows apart.
struct SComposeKind {
  u8 workSkill;
  SCellGroupLayout groups[3];  // by the layout's "level"
  const SLabelGrid* labels;
  int firstMaterialCell;  // cells before it hold the items composed, not materials
  int idsAt, amountsAt;   // in the recipe
  const void* (*recipe)(IClientHelper* helper, int itemTypeId);
};

class CCraftComposeWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_CLOSE = 0, CHILD_COMPOSE = 1, CHILD_CLOSE2 = 2 };
  enum : int { EVENT_CELLS_CHANGED = 0 };
  static constexpr int kLabels = 18;

  explicit CCraftComposeWnd(const SComposeKind& kind) : m_kind(kind) {}
  // Going leaves the manager broadcasting this id's showing.
  ~CCraftComposeWnd() override { m_registrations.KeepShowEvent(GetID()); }
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  CCraftMaterialViewBoxMgr& GetCells() { return m_cells; }
  CMaterialLabel* GetLabel(int i) const { return i >= 0 && i < kLabels ? m_pLabels[i] : nullptr; }

 protected:
  virtual void OnCellsChanged(const int* cells, int count);
  void ShowMaterials();
  void ClearMaterials() { HideAll(m_pLabels, kLabels); }
  const void* Recipe();

 private:
  void OnShow(bool show);

  const SComposeKind& m_kind;
  CMaterialLabel* m_pLabels[kLabels] = {};
  CCraftMaterialViewBoxMgr m_cells;
  XButton* m_pCompose = nullptr;
};

class CItemComposeWnd final : public CCraftComposeWnd {
 public:
  CItemComposeWnd();
};

class CEquipComposeWnd final : public CCraftComposeWnd {
 public:
  enum : int { CHILD_GRADE = 6 };
  CEquipComposeWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

 private:
  void OnCellsChanged(const int* cells, int count) override;
  void ShowSubEquipGrade();

  XWindow* m_pGrade = nullptr;
};
