/*
 * Limits clicks and tooltips to the two live cells, while a right release over whichever cell
 * resets a loaded cursor.
 */
#include "equipcraft/EquipOccpAttrViewBoxMgr.h"

#include "core/HostPtr.h"
#include "platform/orlith/XWindow.h"

namespace {

bool IsLive(int index) { return index == 0 || index == 1; }

}  // namespace

// A right release puts back what the cursor holds.
int CEquipOccpAttrViewBoxMgr::OnCellMouseUp(u32 button, u32, int, int, int) {
  IVaskel* manager = Manager();
  if (button == MOUSE_RIGHT && manager && manager->GetCursorKind() != CURSOR_KIND_NONE) manager->ResetCursor();
  return 0;
}

int CEquipOccpAttrViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  return IsLive(index) ? CItemViewBoxMgr::OnCellMouseDown(button, keys, x, y, index) : 0;
}

// This calls CViewBoxMgr directly, so a tooltip override in CItemViewBoxMgr would be passed over.
int CEquipOccpAttrViewBoxMgr::ShowCellTip(int index) { return IsLive(index) ? CViewBoxMgr::ShowCellTip(index) : 0; }
