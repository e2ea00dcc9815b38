// What the official-seal windows share: cells made from the layout's "ItemViewBox"
// children in order, the binding to their work skill's container while shown, the bag
// listener, the blank picture of empty slots, the system tooltip beside the mouse and
// the money rule (official silver and copper spent together).
#pragma once

#include "core/IconResource.h"

#include "controls/ButtonImage.h"
#include "controls/ItemViewBoxMgr.h"
#include "core/EventWnd.h"
#include "equipcraft/WorkSkillBinding.h"

class CViewBoxButtonBase;

class CChopCraftWnd : public CEventGeneralWnd, public IUpdateListener {
 public:
  static constexpr int kTipOffsetX = 50;

  ~CChopCraftWnd() override;
  virtual int GetWorkSkillId() = 0;
  // A change of the bag: the window's own refresh.
  void OnUpdate(IUpdateEvent* e) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  // The window's tooltip walk, on every mouse move over it or its cells.
  virtual void OnMouseMoveAt(POINT) {}

  // Whether official silver and copper together pay the cost.
  static bool CanAffordSealCraft(u32 cost);
  // The seal's object as a window reads it: found, and usable when asked.
  static IGameObject* FindItem(IViewBoxItem* item);

 protected:
  explicit CChopCraftWnd(CItemViewBoxMgr& cells) : m_cells(cells), m_binding(this, &cells) {}
  // The window, then its children: "ItemViewBox" ones become the cells in their order;
  // extra is asked first for a layout type of the window's own.
  bool CreateChop(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId,
                  const OwnChildMaker& extra = nullptr);
  // Event 99: binds to the work skill's container (and with a tag, the update listener
  // on it and on the bag), or leaves both. False without the client helper.
  bool BindWorkSkill(bool shown, const char* tag);
  virtual void OnBagChanged() {}

  IViewBoxItem* CellItem(int index);
  CViewBoxButtonBase* Cell(int index);
  IWorkSkill* OwnWorkSkill();
  // The system tooltip with the text beside the mouse; nothing for an empty text.
  void ShowMouseTip(const char* text, POINT pt);
  // The desktop's system tooltip, null without one.
  XToolTip* SysTip();
  // The cell's slot picture "Eudemon\Blank.bmp".
  void ApplyBlank(int cell);

  // The destruction of a window that listens to the bag: destroyed while shown it first
  // leaves its container as a hide does; then its listener is unregistered from the bag
  // once more, shown or not.
  void Leave();
  // The destruction of a window that does not listen: only the container is left, as a
  // hide leaves it, when the window is still bound.
  void LeaveContainer() { m_binding.LeaveBound(); }
  // The icon of an item type for that place, made afresh; null when the host has none.
  IBitmap* ItemIcon(const void* place, u32 itemTypeId) { return m_icons.MakeItemIcon(place, itemTypeId); }

  CItemViewBoxMgr& m_cells;
  CButtonImage m_blank;

 private:
  CWorkSkillBinding m_binding;
  CIconResources m_icons;
};

// The have/need colour: green when enough, else red.
u16 ChopCountColor(bool enough);

// A cell manager that tells its window of the mouse moving over a cell, so that the
// window's own tooltip walk runs for its cells as for the rest of it.
template <class Base>
class CChopCells : public Base {
 public:
  int OnCellMouseMove(u32 button, u32 keys, int x, int y, int index) override {
    int r = Base::OnCellMouseMove(button, keys, x, y, index);
    if (m_pOwner) m_pOwner->OnMouseMoveAt(POINT{x, y});
    return r;
  }
  CChopCraftWnd* m_pOwner = nullptr;
};
