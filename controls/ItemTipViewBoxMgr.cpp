#include "controls/ItemTipViewBoxMgr.h"

#include "controls/ViewBoxDragOperation.h"
#include "core/HostPtr.h"
#include "itemdesc/ToolTipBuilderHub.h"
#include "platform/orlith/XWindow.h"

int CItemTipViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  if (index >= m_nTipStart) return 0;
  if (CViewBoxDragOperation* drag = GetHeldDrag()) {
    m_pDragSource = drag->GetSourceMgr();
    m_nDragSource = drag->GetSourceIndex();
  }
  return CItemViewBoxMgr::OnCellMouseDown(button, keys, x, y, index);
}

// A right click cancels a drag or a target pick.
int CItemTipViewBoxMgr::OnCellMouseUp(u32 button, u32, int, int, int) {
  IVaskel* manager = Manager();
  if (button == MOUSE_RIGHT && manager && manager->GetCursorKind() != CURSOR_KIND_NONE) manager->ResetCursor();
  return 0;
}

int CItemTipViewBoxMgr::ShowCellTip(int index) {
  return index < m_nTipStart ? CItemViewBoxMgr::ShowCellTip(index) : 0;
}

const char* CItemTipViewBoxMgr::GetItemTipText(u32 itemTypeId) {
  IDataCenter* dc = DataCenter();
  CToolTipBuilderHub* hub = CToolTipBuilderHub::GetInstance();
  const SItemDef* def = dc ? dc->GetItemDef(int(itemTypeId)) : nullptr;
  if (!def || !hub || !hub->BuildForGuid(int(itemTypeId), itemTypeId, 0)) return "";
  constexpr int kOtherGoods = 3;
  if (def->mainType == kOtherGoods)
    for (int section : {1, 6, 4, 5, 3, 2}) hub->AddSection(section);
  return hub->GetTitle();
}
