/*
 * Fills two slots with listed items that the bag holds and passes a click on them to the bag
 * window. The client's event stores the list in m_items; the slots are refilled from it in
 * OnUpdate, when the bag reports a change. Showing the window starts listening to the bag, and
 * hiding it stops that and empties the slots. Right clicks and the client's slot event both end in
 * UseItem.
 */
#include "hud/TrickItemBarWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/SysLog.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kCoolDownItem = 2;  // cool-downs kept by item type id
constexpr u16 kBagUpdate = 1;
constexpr int kContainerKind = 7;
constexpr int kUseItemEvent = 5;  // the bag window uses one item of the type in p1

IItemContainer* BagContainer() {
  auto* bags = static_cast<IDataService*>(GetDataObject(GameData(), DATA_BAGS));
  return bags ? bags->GetPackage() : nullptr;
}

bool Contains(XWindow* cell, int x, int y) {
  RECT rect;
  cell->GetWindowRect(&rect);
  return PtInRect(&rect, POINT{x, y});
}

}  // namespace

CTrickItemBarWnd::CTrickItemBarWnd() : m_cells(this) {}

// A bar destroyed while shown would leave the bag calling into freed memory.
CTrickItemBarWnd::~CTrickItemBarWnd() {
  if (m_bListening) SetListening(false);
}

int CTrickItemBarWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  // Child ids are taken to run from 0. All cells among them join the manager, but only ids 0 and 1
  // become slots; the loop below makes Create fail if either is missing.
  for (int i = 0; i < res->GetSubObjCount(); ++i)
    if (auto* cell = dynamic_cast<CViewBoxButtonBase*>(FindWindowByID(i))) {
      m_cells.AddCell(cell);
      if (i < kSlots) m_slots[i].cell = cell;
    }
  for (int i = 0; i < kSlots; ++i) {
    if (!Require<CViewBoxButtonBase>(i)) return 0;
    m_slots[i].coolDown.SetCell(m_slots[i].cell);
  }
  // Without a container the manager counts no cells: the slots stay hidden until the bar is shown.
  m_cells.UpdateCellVisibility();
  MoveWindow(280, 435);
  EnableShowEvents();
  if (!IsSmallLayout()) MoveWindow(90, 168);
  if (IDataCenter* center = DataCenter()) center->Prepare();
  return 1;
}

int CTrickItemBarWnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_SHOW_NOTICE:
      SetListening(p1 == 1);
      ShowCells(p1 == 1);
      break;
    case EVENT_USE_SLOT:
      if (p1 >= 0 && p1 < kSlots) UseItem(m_slots[p1].itemTypeId);
      break;
    case EVENT_SET_ITEMS: {
      m_items.clear();
      const auto* bytes = reinterpret_cast<const uint8_t*>(intptr_t(p2));
      // Reads whole 4-byte ids only: a length of 10 gives two ids and leaves the last two bytes.
      // memcpy is used because the buffer need not be aligned for u32. The 50th id is still
      // stored, then ends the loop.
      for (int offset = 0; bytes && offset + 4 <= p1; offset += 4) {
        u32 id;
        memcpy(&id, bytes + offset, sizeof id);
        m_items.push_back(id);
        if (m_items.size() == kMaxItems) {
          SysLog("wrong! trick item too much!");
          break;
        }
      }
      break;
    }
    default:
      break;
  }
  return 1;
}

// Without game data or a registry nothing changes, not even m_bListening, which therefore tells
// the destructor whether listening was last switched on.
void CTrickItemBarWnd::SetListening(bool on) {
  IMsgRegistry* registry = MsgRegistry();
  if (!GameData() || !registry) return;
  m_bListening = on;
  if (IItemContainer* bag = BagContainer()) {
    if (on) {
      registry->RegisterUpdateListener(this, kBagUpdate, kContainerKind, bag, nullptr);
    } else {
      registry->UnregisterUpdateListener(this, kBagUpdate, kContainerKind, bag);
    }
  }
  if (on) return;
  for (SSlot& slot : m_slots) EmptySlot(slot);
}

// The cool-down is removed under the id it was added with, so the id may be zeroed only
// afterwards.
void CTrickItemBarWnd::EmptySlot(SSlot& slot) {
  if (slot.cell && slot.itemTypeId) slot.coolDown.Remove(kCoolDownItem, int(slot.itemTypeId));
  slot.itemTypeId = 0;
}

// Both slots are emptied first, then filled anew in list order with one slot per piece held. With
// counts 0 and 3 for the first two ids, both slots show the second id; with 1 and 1 they show one
// each.
void CTrickItemBarWnd::OnUpdate(IUpdateEvent* e) {
  IItemContainer* bag = BagContainer();
  if (!e || !bag || e->GetSource() != bag || !GetDataObject(GameData(), DATA_COOLDOWN)) return;
  for (SSlot& slot : m_slots) {
    if (slot.cell) slot.cell->SetAllBitmaps(nullptr);
    EmptySlot(slot);
  }
  int n = 0;
  for (u32 id : m_items) {
    for (int c = GetItemCount(int(id)); c > 0; --c) {
      SSlot& slot = m_slots[n];
      slot.cell->SetAllBitmaps(GetItemIcon(int(id)));
      slot.itemTypeId = id;
      slot.coolDown.Add(kCoolDownItem, int(id));
      // Returning at two filled slots keeps n inside m_slots, however many pieces are left.
      if (++n == kSlots) return;
    }
  }
}

// Empty slots are passed over, so a click or tip on one finds -1, the same as outside the cells.
int CTrickItemBarWnd::SlotAt(int x, int y) {
  for (int i = 0; i < kSlots; ++i)
    if (m_slots[i].cell && m_slots[i].itemTypeId && Contains(m_slots[i].cell, x, y)) return i;
  return -1;
}

void CTrickItemBarWnd::UseItem(u32 itemTypeId) {
  if (!itemTypeId) return;
  if (IVaskel* manager = Manager()) manager->SendEvent(WND_PACKAGE, kUseItemEvent, int(itemTypeId), 0);
}

void CTrickItemBarWnd::ShowSlotTip(int x, int y) {
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  int slot = tip ? SlotAt(x, y) : -1;
  if (slot < 0) return;
  const char* text = m_cells.GetTipTextByGuid(int(m_slots[slot].itemTypeId), 0);
  if (!text || !*text) return;
  tip->SetText(text);
  tip->Show(x + 50, y);
}

void CTrickItemBarWnd::ShowCells(bool show) {
  for (SSlot& slot : m_slots)
    if (slot.cell) slot.cell->SetVisible(show ? TRUE : FALSE);
}

// A right click ends here with FALSE, on a slot or not, and doesn't reach the base class; other
// buttons go to it.
BOOL CTrickItemBarWnd::OnMouseUp(uint32_t button, uint32_t keys, int x, int y) {
  if (button != MOUSE_RIGHT) return XMainWnd::OnMouseUp(button, keys, x, y);
  int slot = SlotAt(x, y);
  if (slot >= 0) UseItem(m_slots[slot].itemTypeId);
  return FALSE;
}

BOOL CTrickItemBarWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  ShowSlotTip(pt.x, pt.y);
  return XMainWnd::OnMouseMove(flags, keys, pt);
}

// Coordinates are passed on unchanged, since SlotAt compares them with the cells' window
// rectangles.
int CTrickItemBarWnd::CCellMgr::OnCellMouseUp(u32 button, u32 keys, int x, int y, int) {
  return button == MOUSE_RIGHT ? m_pOwner->OnMouseUp(button, keys, x, y) : 0;
}

int CTrickItemBarWnd::CCellMgr::OnCellMouseMove(u32, u32, int x, int y, int) {
  m_pOwner->ShowSlotTip(x, y);
  return 0;
}
