// Two item slots filled from a list the game client sends: the first listed items the
// bag holds, used by a right click or by the client's event.
#pragma once

#include <vector>

#include "controls/CellCoolDown.h"
#include "controls/ItemViewBoxMgr.h"
#include "core/EventWnd.h"

class CViewBoxButtonBase;

class CTrickItemBarWnd : public CEventMainWnd, public IUpdateListener {
 public:
  static constexpr size_t kMaxItems = 50;
  static constexpr int kSlots = 2;
  enum : int {
    EVENT_USE_SLOT = 109,   // p1 the slot
    EVENT_SET_ITEMS = 110,  // p1 byte length, p2 the u32 item type ids
  };

  CTrickItemBarWnd();
  ~CTrickItemBarWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;

  BOOL IsTransparent(POINT) override { return FALSE; }
  BOOL IsTransparent() override { return FALSE; }
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

  void SetListening(bool on);
  const std::vector<u32>& GetItems() const { return m_items; }
  u32 GetSlotItem(int slot) const { return m_slots[slot].itemTypeId; }

 private:
  // The cells hand their mouse to the window: the slots are the window's.
  class CCellMgr : public CItemViewBoxMgr {
   public:
    explicit CCellMgr(CTrickItemBarWnd* owner) : m_pOwner(owner) {}
    int OnCellMouseUp(u32 button, u32 keys, int x, int y, int index) override;
    int OnCellMouseMove(u32 flags, u32 keys, int x, int y, int index) override;
    int ShowCellTip(int) override { return 0; }

   private:
    CTrickItemBarWnd* m_pOwner;
  };

  struct SSlot {
    CViewBoxButtonBase* cell = nullptr;
    u32 itemTypeId = 0;
    CCellCoolDown coolDown;
  };

  int SlotAt(int x, int y);
  void EmptySlot(SSlot& slot);
  void UseItem(u32 itemTypeId);
  void ShowSlotTip(int x, int y);
  void ShowCells(bool show);

  std::vector<u32> m_items;
  CCellMgr m_cells;
  SSlot m_slots[kSlots];
  bool m_bListening = false;  // only for the destructor
};
