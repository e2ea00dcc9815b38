// The recipe lists of the pharmacy windows: CListBox rows whose recipes the player's
// pharmacy skill does not reach yet are drawn red with a mark; the second list marks
// none. The product slot of the pharmacy window tells its owner where the mouse moves.
#pragma once

#include "controls/ControlHandler.h"
#include "controls/ListBox.h"
#include "controls/ViewBoxButtonBase.h"

class CPrescriptionListBox : public CListBox {
 public:
  static constexpr int kDefaultItemHeight = 18;
  ~CPrescriptionListBox() override;

  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  // 1 when the pharmacy work skill's level reaches the recipe's.
  virtual int IsLearned(u32 recipeId);
  int InitParams(IResObject* res) override;
  // Appends the recipe; the scroll bar shows only while there are more recipes than
  // rows, and is hidden (at 0) when they exactly fill the list.
  int AddItem(const char* text, u32 data);

 protected:
  void DrawRow(ICanvas* canvas, int row, const RECT& r) override;
};

class CPrescriptionListBoxV2 final : public CPrescriptionListBox {
 public:
  int IsLearned(u32) override { return 1; }
};

// The product slot: its owner hears of every mouse move over it (x, y).
class CPharmacyViewBox final : public CViewBoxButtonBase {
 public:
  void SetMouseMoveHandler(std::unique_ptr<COwnedHandler> h) { m_pMouseMove = std::move(h); }
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

 private:
  std::unique_ptr<COwnedHandler> m_pMouseMove;
};

bool IsLayoutType(IResObject* res, const char* name);

// The layout's recipe list of type typeName made as an L into *list (null when the child
// is of another type); *ok its Create's answer.
template <class L>
XWindow* MakeRecipeList(COrlithHelper* helper, XWindow* parent, IResObject* child, int id, const char* typeName,
                        L** list, bool* ok) {
  if (!IsLayoutType(child, typeName)) return nullptr;
  *list = new L();
  *ok = (*list)->Create(helper, parent, child, id) != 0;
  return *list;
}
