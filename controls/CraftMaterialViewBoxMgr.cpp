#include "controls/CraftMaterialViewBoxMgr.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "controls/ViewBoxDragOperation.h"
#include "core/HostPtr.h"
#include "platform/orlith/XWindow.h"

void SLastDropSource::Remember() {
  CViewBoxDragOperation* drag = GetHeldDrag();
  if (!drag) return;
  mgr = drag->GetSourceMgr();
  cell = drag->GetSourceIndex();
}

bool SLastDropSource::RepeatOnto(IViewBoxMgr* target) const {
  if (!mgr || cell < 0 || !target) return false;
  mgr->OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, cell);
  IVaskel* manager = Manager();
  if (!manager || !manager->GetCursorState()) return false;
  target->OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 0);
  return true;
}

int CCraftMaterialViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  RememberDragSource();
  return CItemViewBoxMgr::OnCellMouseDown(button, keys, x, y, index);
}

u32 CCraftMaterialViewBoxMgr::GetItemTypeID(int cell) {
  IViewBoxItem* item = m_pContainer ? m_pContainer->GetItem(cell) : nullptr;
  return item ? u32(item->GetTypeId()) : 0;
}

int CCraftMaterialViewBoxMgr::CountItems(u32 itemTypeId, int firstCell) {
  if (!m_pContainer) return 0;
  // Counts come from the host: their sum is held to the int range rather than wrapped.
  int64_t total = 0;
  for (int i = firstCell < 0 ? 0 : firstCell, n = m_pContainer->GetCellCount(); i < n; ++i) {
    IViewBoxItem* item = m_pContainer->GetItem(i);
    if (item && u32(item->GetTypeId()) == itemTypeId)
      total = std::clamp<int64_t>(total + item->GetCount(), INT_MIN, INT_MAX);
  }
  return int(total);
}

u64 CCraftMaterialViewBoxMgr::GetItemObjectID(int cell) {
  IViewBoxItem* item = m_pContainer ? m_pContainer->GetItem(cell) : nullptr;
  return item ? item->GetObjectId() : ~u64(0);
}
