// The official seal's inscription inlay window (1000039): the seal in cell 0, new
// inscriptions in cells 1 to 5 for the seal's slots 0 to 4. The seal's level opens
// the slots; the inlay fee of the new inscriptions is shown and the six cells' object
// ids go to work skill 79.
#pragma once

#include "controls/ItemTipViewBoxMgr.h"
#include "equipcraft/ChopCraftWnd.h"

class XButton;

struct SChopInlayReq {
  u64 objectIds[6];  // cell i; 0 for an empty cell
};
static_assert(sizeof(SChopInlayReq) == 48, "inlay request layout");

// The number of the seal's open inscription slots at that level; -1 below level 10,
// where nothing is shown.
int ChopOpenSlots(int level);

class CChopXiangQianWnd final : public CChopCraftWnd {
 public:
  enum : int {
    CHILD_CLOSE = 1,
    CHILD_FEE0 = 6,  // 6, 7, 8
    CHILD_INLAY = 9,
    CHILD_CANCEL = 10,
    CHILD_HINT0 = 17,  // 17, 18
  };
  enum : int { WE_CHOPXIANGQIAN_0 = 0, WE_CHOPXIANGQIAN_98 = 98 };
  static constexpr int kCells = 6;

  CChopXiangQianWnd();
  ~CChopXiangQianWnd() override { Leave(); }
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int GetWorkSkillId() override { return 79; }

  void OnCellsChanged(const int* cells, int count);
  void OnInlayClick();

 protected:
  void OnBagChanged() override;
  void OnMouseMoveAt(POINT pt) override;

 private:
  void ClearView();
  void Close();
  // The icon type of the inscription inlaid in the seal's slot; 0 for none.
  u32 InlaidType(IGameObject* seal, int slot);

  CChopCells<CItemTipViewBoxMgr> m_tipCells;
  XWindow* m_pFees[3] = {};
  XWindow* m_pHints[2] = {};
};
