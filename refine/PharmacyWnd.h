// The pharmacy window (145) of the pharmacy work skill: the recipes in a list that
// marks those the skill does not reach yet, the selected recipe's product and up to
// six ingredients with the amounts needed and in the bag, and the make request.
#pragma once

#include <array>

#include "core/CraftRecords.h"
#include "core/EventWnd.h"
#include "refine/PrescriptionListBox.h"

class XButton;

class CPharmacyWnd : public CEventGeneralWnd, public IUpdateListener {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_TITLE = 3,
    CHILD_LIST = 5,
    CHILD_PRODUCT = 7,
    CHILD_PRODUCT_TEXT = 8,
    CHILD_SLOT0 = 10,
    CHILD_NAME0 = 16,
    CHILD_EXTRA = 22,
    CHILD_MAKE = 23,
    CHILD_CLOSE2 = 24,
    CHILD_HAVE0 = 25,
    CHILD_SEPARATOR0 = 31,
    CHILD_NEED0 = 37,
  };
  static constexpr int kLines = 6;
  // The recipe's bytes the window reads: id, level, ingredients, count, description
  // item, product amount.
  static constexpr size_t kRecipeSize = 92;

  ~CPharmacyWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;

  CPrescriptionListBox* GetList() const { return m_pList; }

 private:
  void FillRecipeList();
  void OnRecipeSelected(int index, u32 recipeId);
  void ClearLines();
  void OnMake();
  void ShowTitle();
  void OnProductMouseMove(int x, int y);
  void RegPackageUpdate();

  XButton* m_pClose = nullptr;
  XWindow* m_pTitle = nullptr;
  CPrescriptionListBox* m_pList = nullptr;
  CPharmacyViewBox* m_pProduct = nullptr;
  XWindow* m_pProductText = nullptr;
  CViewBoxButtonBase* m_pSlots[kLines] = {};
  XWindow* m_pNames[kLines] = {};
  XWindow* m_pNeeds[kLines] = {};
  XWindow* m_pHaves[kLines] = {};
  XWindow* m_pSeparators[kLines] = {};
  // A copy: the host reuses its record buffer at the next lookup (the list's drawing
  // looks recipes up too).
  std::array<u8, kRecipeSize> m_recipe{};
  bool m_bSelected = false;
  XWindow* m_pExtra = nullptr;
  XButton* m_pMake = nullptr;
  CBagUpdateListener m_bag{this};  // the bag's listener while shown
};
