// The recipe craft window of a work skill (262, work skill 28): recipes by category or
// by name, the chosen recipe's materials against the bag, a quantity of 1 to 99, the
// success chance and the cost, and one compose request to the host's work skill. The
// window also serves as a base: its virtual operations are overridden, in this order,
// by the blank-scroll window and by a craft window of the refining windows.
#pragma once

#include <memory>
#include <string>

#include "controls/CraftMaterialViewBoxMgr.h"
#include "controls/GoodsViewBoxMgr.h"
#include "core/EventWnd.h"

class CComboBox;
class XEdit;
class XListBox;

// A product cell takes no click.
class CComposeProductViewBoxMgr : public CCraftMaterialViewBoxMgr {
 public:
  int OnCellMouseDown(u32, u32, int, int, int) override { return 0; }
};

// What the work skill is asked to make.
struct SComposeRequest {
  u32 itemTypeId;  // the recipe's
  u32 count;
};
static_assert(sizeof(SComposeRequest) == 8, "compose request layout");

class CWorkSkillComposeWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/skills/workskill.res. The product and material
  // regions and the category box are found by their layout type.
  enum : int {
    CHILD_RECIPES = 1,
    CHILD_COMPOSE = 2,
    CHILD_CLOSE = 3,
    CHILD_CLOSE2 = 4,
    CHILD_RATE = 10,
    CHILD_GOLD = 12,
    CHILD_SILVER = 13,
    CHILD_COPPER = 14,
    CHILD_SEARCH_TEXT = 17,
    CHILD_SEARCH = 18,
    CHILD_MINUS = 19,
    CHILD_PLUS = 20,
    CHILD_QUANTITY = 21,
    CHILD_COMPOSE2 = 22,
    CHILD_SECOND_COST = 26,
  };
  // Events from the work skill and its container.
  enum : int {
    WE_WORKSKILLCOMPOSE_0 = 0,  // p1 changed product cells, p2 their count
    WE_WORKSKILLCOMPOSE_1 = 1,  // p1 the success rate, 1/10000 of a percent
    WE_WORKSKILLCOMPOSE_2 = 2,  // the materials changed
    WE_WORKSKILLCOMPOSE_3 = 3,  // p1 a u32 that gets the selected recipe
    WE_WORKSKILLCOMPOSE_4 = 4,  // p1 unit money, p2 unit second currency
  };
  enum : int { TIMER_DISTANCE = 0 };
  static constexpr int kDistanceMs = 50;
  static constexpr int64_t kFarSquared = 1600;  // 40 cells
  static constexpr int kMaxQuantity = 99;
  static constexpr u8 kWorkSkill = 28;
  static constexpr int kFirstCellId = 100;
  static constexpr char kAllCategories[] = "全部";

  CWorkSkillComposeWnd() = default;
  ~CWorkSkillComposeWnd() override = default;

  // The rate's word: below 5 % "极低", 10 % "低", 25 % "一般", 50 % "高", else "极高".
  static const char* GetSuccessWord(int rate);

  virtual int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  virtual void OnShow(int shown);
  // count cells of the region's object, ids from 100, placed by the arrangement {count,
  // left, top, spacing, columns}; false when one cannot be made.
  virtual bool CreateCells(CViewBoxMgr* mgr, COrlithHelper* helper, IResObject* region, const int arrangement[5]);
  virtual void OnRecipeSelected();
  virtual void FillRecipeList();
  virtual bool AcquireWorkSkill();
  virtual bool AcquireContainer();
  virtual void Compose(int useQuantity);
  virtual void Search(const char* text);
  virtual void IncreaseQuantity();
  virtual bool CheckMaterials(u32 recipeId, int quantity);
  virtual bool LoadData() { return true; }

  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  XListBox* GetRecipeList() const { return m_pRecipes; }
  CGoodsViewBoxMgr* GetMaterialBox() const { return m_pMaterials.get(); }
  CComposeProductViewBoxMgr* GetProductBox() const { return m_pProducts.get(); }
  int GetQuantity() const { return m_nQuantity; }

 protected:
  // The recipe of the selected row; 0 when none is selected.
  u32 SelectedRecipe() const;
  bool HasSelection() const;
  // The quantity edit read as a decimal number; 0 when empty or not a number.
  int ReadQuantity() const;
  void ResetQuantity();
  void UpdateQuantity();
  void DecreaseQuantity();
  bool CheckMoney();
  // Bag cells enough for count of the item; false after its message.
  bool CheckBagSpace(u32 itemTypeId, int count);
  void ShowMoney(int64_t copper);
  void SetMaterialMultiplier(int m);
  // Remembers where the player stands and starts the distance timer.
  void StartDistanceCheck();
  void ClearCells();
  void AddRecipeRow(u32 id);

  IItemContainer* m_pContainer = nullptr;
  std::unique_ptr<CGoodsViewBoxMgr> m_pMaterials;
  std::unique_ptr<CComposeProductViewBoxMgr> m_pProducts;
  IWorkSkill* m_pWorkSkill = nullptr;
  time_t m_lastRequest = 0;
  XListBox* m_pRecipes = nullptr;
  XWindow* m_pRate = nullptr;
  XWindow* m_pMoney[3] = {};
  int m_nWndId = -1;
  SHostPos m_shownPos{0, 0};
  XEdit* m_pSearchText = nullptr;
  XEdit* m_pQuantityEdit = nullptr;
  XWindow* m_pSearch = nullptr;
  int m_nQuantity = 1;
  SGoodsEntry m_materialList[12] = {};
  u32 m_nUnitMoney = 0;
  u32 m_nUnitSecond = 0;
  CComboBox* m_pCategories = nullptr;
  XWindow* m_pSecondCost = nullptr;

 private:
  void FilterByCategory(const char* name);
  void OnCategoryChanged(int row);
  void OnQuantityEdited();
};
