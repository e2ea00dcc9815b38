/*
 * Carries an item from a slot on the cursor and keeps the windows that could take it informed. The
 * constructor announces the drag, a drop on a bare point is reported to the package window, and
 * Release announces the end and deletes the object.
 */
#include "controls/ViewBoxDragOperation.h"

#include <cstdint>

#include "contract/WindowIds.h"
#include "controls/ViewBoxMgr.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"

// The windows told that a drag ended, in this order.
static const int kDragEndWnds[] = {WND_PET_MAIN, WND_EQUIPMENT, WND_AVATAR, WND_METASOUL_QUADRANT};

// The window whose slots may take the item: equipment, costumes or metasouls.
static int FirstTargetOf(IGameObject* object, u64 id) {
  // The order decides: a metasoul is matched before the status query, and equipment takes whatever
  // is left.
  if (object->GetMetasoul()) return WND_METASOUL_QUADRANT;
  if (QueryObjectStatus(u32(id), u32(id >> 32))) return WND_AVATAR;
  return WND_EQUIPMENT;
}

CViewBoxDragOperation::CViewBoxDragOperation(CViewBoxMgr* source, int index) : m_nIndex(index), m_pSource(source) {
  IViewBoxItem* item = source ? source->GetCellItem(index) : nullptr;
  IVaskel* manager = Manager();
  // Leaving early sends no begin event, yet Release still sends the end events, so receivers must
  // accept an end without a begin.
  if (!item || !manager) return;
  u64 id = item->GetObjectId();
  IGameObject* object = GetObject(u32(id), u32(id >> 32));
  if (!object) return;
  int p1 = int(reinterpret_cast<intptr_t>(item));
  manager->SendEvent(FirstTargetOf(object, id), EVENT_DRAG_BEGIN, p1, 0);
  manager->SendEvent(WND_PET_MAIN, EVENT_DRAG_BEGIN, p1, 0);
}

int CViewBoxDragOperation::OnTargetPoint(const POINT* point, int) {
  IVaskel* manager = Manager();
  if (manager && point) manager->SendEvent(WND_PACKAGE, EVENT_DROP_OUTSIDE, point->x, point->y);
  return 0;
}

void CViewBoxDragOperation::Release() {
  if (IVaskel* manager = Manager())
    for (int wnd : kDragEndWnds) manager->SendEvent(wnd, EVENT_DRAG_END, 0, 0);
  // The source manager must still exist here, as its pointer is kept from the constructor.
  if (m_pSource) m_pSource->OnDragEnd(m_nIndex);
  delete this;
}

CViewBoxDragOperation* GetHeldDrag() {
  IVaskel* manager = Manager();
  ICursorOperation* op = manager ? manager->GetCursorState() : nullptr;
  // The kind is the only check before the cast, so no other operation class may report
  // CURSOR_KIND_DRAG.
  return op && op->GetKind() == CURSOR_KIND_DRAG ? static_cast<CViewBoxDragOperation*>(op) : nullptr;
}
