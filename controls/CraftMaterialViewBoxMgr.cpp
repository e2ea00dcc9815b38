#include "controls/CraftMaterialViewBoxMgr.h"

#include "controls/ViewBoxDragOperation.h"

void CCraftMaterialViewBoxMgr::RememberDragSource() {
  CViewBoxDragOperation* drag = GetHeldDrag();
  if (!drag) return;
  m_pDragSource = drag->GetSourceMgr();
  m_nDragSource = drag->GetSourceIndex();
}

int CCraftMaterialViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  RememberDragSource();
  return CItemViewBoxMgr::OnCellMouseDown(button, keys, x, y, index);
}
