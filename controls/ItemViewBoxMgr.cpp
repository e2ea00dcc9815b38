/*
 * Connects a row of cells to a host item container: item lookups, moves and permission checks are
 * passed on to it, and answer null or 0 while none is set. Refreshing walks a range of cells,
 * shows each item and tints it. Mouse presses are first tried as a chat link, a sale or a move to
 * the peer container, depending on the owner window, and otherwise go to the base class.
 * AttachWindow therefore has to set the owner window before the window-specific presses work.
 */
#include "controls/ItemViewBoxMgr.h"

#include <cstdint>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

constexpr u32 kLinkKeys = 2;  // the linking modifier as the widget library passes it
constexpr int kEventLinkItem = 5;
constexpr int kNoCostumeStatus = 3;

IItemContainer* PackageOf(int service) {
  auto* data = static_cast<IDataService*>(GetDataObject(GameData(), service));
  return data ? data->GetPackage() : nullptr;
}

}  // namespace

// An empty cell gives 0, which clears the old tint. The tests run in order and the first hit gives
// 1; the later ones run only when full is set.
int ItemGreyTint(IViewBoxItem* item, bool full) {
  if (!item) return 0;
  u64 id = item->GetObjectId();
  u32 low = u32(id), high = u32(id >> 32);
  IGameObject* object = FindObject(low, high);
  if (!object) return -1;
  if (IMetasoul* soul = object->GetMetasoul())
    if (soul->GetState() == 0 || soul->GetStage() == 0) return 1;
  if (IsEquipAttr5Empty(low, high)) return 1;
  if (!full) return 0;
  IObjectStatus* status = QueryObjectStatus(low, high);
  // A missing status counts as 3, which is not the greying value 1, so it does not grey the item.
  int costume = status ? status->GetValue() : kNoCostumeStatus;
  return IsItemRecordEmpty(low, high) || costume == 1 || IsEquipUnusable(low, high) ? 1 : 0;
}

int CItemViewBoxMgr::SetContainer(IItemContainer* container) {
  m_pContainer = container;
  UpdateCellVisibility();
  return container ? 1 : 0;
}

IViewBoxItem* CItemViewBoxMgr::GetCellItem(int index) { return m_pContainer ? m_pContainer->GetItem(index) : nullptr; }

int CItemViewBoxMgr::MoveItem(IViewBoxItem* item, int index, int count) {
  return m_pContainer ? m_pContainer->PutItem(item, index, count) : 0;
}

int CItemViewBoxMgr::CanAccept(IViewBoxItem* item, int index) {
  return m_pContainer ? m_pContainer->CanAccept(item, index) : 0;
}

int CItemViewBoxMgr::CanDrag(IViewBoxItem* item, int index) {
  return m_pContainer ? m_pContainer->CanDrag(item, index) : 0;
}

void CItemViewBoxMgr::SetCellCount(int n) {
  // The own count matters only without a container; with one, GetCellCount asks the container.
  if (!m_pContainer) m_nCellCount = n;
}

int CItemViewBoxMgr::GetCellCount() { return m_pContainer ? m_pContainer->GetCellCount() : m_nCellCount; }

void CItemViewBoxMgr::UpdateCellVisibility() {
  int n = GetCellCount();
  // With 30 cells and a container of 20, cells 20 to 29 are hidden.
  for (size_t i = 0; i < m_cells.size(); ++i) m_cells[i]->SetVisible(int(i) < n);
}

void CItemViewBoxMgr::ForRefreshRange(int index, const std::function<void(CViewBoxButtonBase*, int)>& fn) {
  // The index comes from outside: the end past it is computed wide.
  int first = index == -1 ? 0 : index;
  // Index -1 covers all cells, while index 7 gives the range 7 to 8, a single cell.
  int end = index == -1 ? GetCellCount() : ClampToInt(int64_t(index) + 1);
  for (int i = first; i < end; ++i) {
    CViewBoxButtonBase* cell = GetCell(i);
    // The container may have more cells than the window has widgets; the pass stops at the first
    // missing one.
    if (!cell) break;
    fn(cell, i);
  }
}

IViewBoxItem* CItemViewBoxMgr::ShowCellItem(CViewBoxButtonBase* cell, int i) {
  // Callers check the container first, as it is used here without a test.
  IViewBoxItem* item = m_pContainer->GetItem(i);
  cell->ShowItem(item);
  cell->SetRedMask(item ? item->IsLocked() : 0);
  return item;
}

void CItemViewBoxMgr::RefreshCells(int index) {
  if (!m_pContainer) return;
  ForRefreshRange(index, [this](CViewBoxButtonBase* cell, int i) {
    int grey = ItemGreyTint(ShowCellItem(cell, i), true);
    if (grey >= 0) cell->SetGrayMask(grey);
  });
}

void CItemViewBoxMgr::AttachWindow(int wndId) {
  if (m_pContainer) m_pContainer->AttachWindow(wndId);
  m_nOwnerWnd = wndId;
}

void CItemViewBoxMgr::DetachWindow(int wndId) {
  if (m_pContainer) m_pContainer->DetachWindow(wndId);
  m_nOwnerWnd = 0;
}

// The same item object in the same cell of the eudemon skill store or the star
// rings goes into the chat line as a link.
void CItemViewBoxMgr::SendItemLink(u64 objectId) {
  m_linkedItem = objectId;
  if (IVaskel* manager = Manager())
    manager->SendEvent(WND_CHAT, kEventLinkItem, int(reinterpret_cast<intptr_t>(&m_linkedItem)), 0);
}

int CItemViewBoxMgr::LinkIntoChat(int index) {
  IViewBoxItem* mine = GetCellItem(index);
  if (!mine) return 0;
  for (int service : {DATA_EUDEMON_SKILLS, DATA_EUDEMON_EQUIP}) {
    IItemContainer* package = PackageOf(service);
    IViewBoxItem* there = package ? package->GetItem(index) : nullptr;
    // Only the same object at the same index counts; an equal item in another cell is not linked.
    if (!there || there->GetObjectId() != mine->GetObjectId()) continue;
    SendItemLink(there->GetObjectId());
    return 1;
  }
  return 0;
}

int CItemViewBoxMgr::OfferToSellOperation(int index) {
  IVaskel* manager = Manager();
  ICursorOperation* op = manager ? manager->GetCursorState() : nullptr;
  IItemContainer* package = PackageOf(DATA_EUDEMON_SKILLS);
  IViewBoxItem* item = package ? package->GetItem(index) : nullptr;
  if (op && item) {
    u64 id = item->GetObjectId();
    // The id is a local, so the pointer is good only while this call runs.
    op->OnTargetItem(reinterpret_cast<intptr_t>(&id), 0);
  }
  return 0;
}

int CItemViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  // A press that links nothing goes on to the tests below and can still start a drag.
  if (button == MOUSE_LEFT && keys == kLinkKeys &&
      (m_nOwnerWnd == WND_EUDEMON_VIEW || m_nOwnerWnd == WND_EUDEMON_SKILL_DEPOT) && LinkIntoChat(index))
    return 0;
  IVaskel* manager = Manager();
  if (button == MOUSE_LEFT && (m_nOwnerWnd == WND_EUDEMON_SKILL_DEPOT || m_nOwnerWnd == WND_EUDEMON_SKILL_DIGEST) &&
      manager && manager->GetCursorKind() == CURSOR_KIND_SELL)
    return OfferToSellOperation(index);
  if (button == MOUSE_RIGHT) return MoveToPeer(index);
  return CViewBoxMgr::OnCellMouseDown(button, keys, x, y, index);
}

int CItemViewBoxMgr::MoveToPeer(int index) {
  IViewBoxItem* item = m_pContainer ? m_pContainer->GetItem(index) : nullptr;
  if (!item || item->IsLocked()) return 0;
  IItemContainer* peer = m_pContainer->GetLinked();
  IVaskel* manager = Manager();
  // The peer takes items only while its window is visible.
  if (!peer || !manager || !manager->IsWndVisible(peer->GetWindowId())) return 0;
  // Finds the first gap: with cells 0, 1 and 3 taken the target is 2. In a full peer the target
  // reaches n and nothing moves.
  int target = 0, n = peer->GetCellCount();
  while (target < n && peer->GetItem(target)) ++target;
  if (target >= n || !peer->CanAccept(item, target)) return 0;
  peer->PutItem(item, target, item->GetCount());
  return 1;
}
