// The soul-vessel tempering window (1000041): a soul vessel in cell 0 lists its
// attributes with their top values; the player ticks the rows to temper, sees the
// material and the copper price, and the temper button sends one flag a row to
// work skill 80.
#pragma once

#include "controls/ItemTipViewBoxMgr.h"
#include "equipcraft/ChopCraftWnd.h"

class XCheckBox;

// The tempering record (IDataCenter::GetTemperDef (key, attribute id)).
struct STemperDef {
  static constexpr int kSteps = 20;
  u8 reserved0[68];
  u32 material;
  u32 count;
  u8 reserved76[8];
  u32 top;
  u32 steps[kSteps];
  u8 reserved168[80];
  u32 prices[kSteps];
};
static_assert(sizeof(STemperDef) == 328 && __builtin_offsetof(STemperDef, material) == 68 &&
                  __builtin_offsetof(STemperDef, count) == 72 && __builtin_offsetof(STemperDef, top) == 84 &&
                  __builtin_offsetof(STemperDef, steps) == 88 && __builtin_offsetof(STemperDef, prices) == 248,
              "tempering record layout");

// Soul vessels are equipment of subtypes 26 to 33.
bool IsSoulVessel(const SEquipDef* def);

class CPetEquipCuiLianWnd final : public CChopCraftWnd {
 public:
  enum : int {
    CHILD_MONEY_CAPTION = 4,
    CHILD_MATERIAL = 5,
    CHILD_TEMPER = 7,
    CHILD_CLOSE = 8,
    CHILD_ROWS_SHOWN = 9,
    CHILD_ROW0 = 10,  // 10 to 14
    CHILD_EMPTY = 15,
    CHILD_MONEY = 16,
    CHILD_COUNT = 17,
  };
  enum : int { WE_PETEQUIPCUILIAN_0 = 0, WE_PETEQUIPCUILIAN_98 = 98, WE_PETEQUIPCUILIAN_107 = 107 };
  static constexpr int kRows = 5;
  static constexpr int kCells = 2;

  CPetEquipCuiLianWnd();
  ~CPetEquipCuiLianWnd() override { Leave(); }
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int GetWorkSkillId() override { return 80; }

  void OnCloseClick();
  void OnTemperClick();
  void OnCellsChanged(const int* cells, int count);

 protected:
  void OnBagChanged() override;

 private:
  void ShowAttrRows(int key, IGameObject* item);
  void UpdateCost();
  void ClearView();
  // The item object of a cell whose equipment record is its type's, with that record.
  IGameObject* FindCellObject(int cell, const SEquipDef** def);

  CItemTipViewBoxMgr m_tipCells;
  XCheckBox* m_pRows[kRows] = {};
  XWindow* m_pMoneyCaption = nullptr;
  XWindow* m_pMaterial = nullptr;
  XWindow* m_pRowsShown = nullptr;
  XWindow* m_pEmpty = nullptr;
  XWindow* m_pMoney = nullptr;
  XWindow* m_pCount = nullptr;
};
