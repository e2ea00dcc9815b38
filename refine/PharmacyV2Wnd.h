// The second pharmacy window (216) and the recipe craft window (219): a recipe list
// that marks no recipe, up to 18 material lines with the bag's counts, and the make
// request; the two differ in their work skill and the recipe list they read.
#pragma once

#include <array>

#include "core/CraftRecords.h"
#include "core/EventWnd.h"
#include "refine/MaterialLabel.h"
#include "refine/PrescriptionListBox.h"

// The recipe record of both windows (196 bytes).
struct SPrescriptionRecipe {
  u32 id;  // 0: no valid recipe
  u32 productId;
  u8 reserved8[44];
  u32 materialIds[18];  // a zero id marks an empty entry
  u32 amounts[18];
};
static_assert(sizeof(SPrescriptionRecipe) == 196, "recipe layout");
static_assert(offsetof(SPrescriptionRecipe, materialIds) == 52 && offsetof(SPrescriptionRecipe, amounts) == 124,
              "recipe layout");

class CPharmacyV2Wnd : public CEventGeneralWnd, public IUpdateListener {
 public:
  enum : int { CHILD_CLOSE = 0, CHILD_MAKE = 1, CHILD_CLOSE2 = 2 };
  static constexpr int kLabels = 18;
  static constexpr int kMaxRecipes = 255;

  CPharmacyV2Wnd() = default;
  // Going leaves the manager broadcasting this id's showing.
  ~CPharmacyV2Wnd() override { m_registrations.KeepShowEvent(GetID()); }
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent*) override { ShowMaterials(); }

  virtual void FillRecipeList();

  CPrescriptionListBoxV2* GetList() const { return m_pList; }
  CMaterialLabel* GetLabel(int i) const { return i >= 0 && i < kLabels ? m_pLabels[i] : nullptr; }

 protected:
  // The recipe lists' two lookups.
  virtual int GetRecipeIDs(IClientHelper* helper, int* buffer, int size) {
    return helper->GetPrescriptionV2IDs(buffer, size);
  }
  virtual const void* GetRecipeDef(IClientHelper* helper, int id) { return helper->GetPrescriptionV2Def(id); }
  virtual u8 GetWorkSkillID() const { return 10; }

 private:
  void OnShow(int show);
  void OnClose();
  void OnRecipeSelected(int index, u32 recipeId);
  void ShowMaterials();
  void ClearMaterials() { HideAll(m_pLabels, kLabels); }
  void OnMake();

  CMaterialLabel* m_pLabels[kLabels] = {};
  CPrescriptionListBoxV2* m_pList = nullptr;
  SPrescriptionRecipe m_recipe{};
  CBagUpdateListener m_bag{this};  // the bag's listener while shown
  int m_nSelected = -1;
};

class CPrescriptionCraftWnd final : public CPharmacyV2Wnd {
 protected:
  int GetRecipeIDs(IClientHelper* helper, int* buffer, int size) override {
    return helper->GetCraftRecipeIDs(buffer, size);
  }
  const void* GetRecipeDef(IClientHelper* helper, int id) override { return helper->GetCraftRecipeDef(id); }
  u8 GetWorkSkillID() const override { return 13; }
};
