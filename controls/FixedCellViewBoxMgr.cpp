/*
 * Lets a right release cancel the held cursor operation, and keeps the refine cells' mouse presses
 * and tooltip on cell 0.
 */
#include "controls/FixedCellViewBoxMgr.h"

#include "core/HostPtr.h"
#include "platform/orlith/XWindow.h"

int CFixedCellViewBoxMgr::OnCellMouseUp(u32 button, u32, int, int, int) {
  IVaskel* manager = Manager();
  if (button == MOUSE_RIGHT && manager && manager->GetCursorKind() != CURSOR_KIND_NONE) manager->ResetCursor();
  return 0;
}

int CRefineViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  if (index != 0) return 0;
  // Runs before the base class handles the press, so RepeatLastDrop has a source to use.
  m_source.Remember();
  return CItemViewBoxMgr::OnCellMouseDown(button, keys, x, y, index);
}

int CRefineViewBoxMgr::ShowCellTip(int index) { return index == 0 ? CViewBoxMgr::ShowCellTip(index) : 0; }
