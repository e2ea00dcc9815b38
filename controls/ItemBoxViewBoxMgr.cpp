/*
 * Redraws cells with the shorter grey test, blanks the count of empty ones and keeps the tint at
 * -1.
 */
#include "controls/ItemBoxViewBoxMgr.h"

#include "controls/ViewBoxButtonBase.h"

void CItemBoxViewBoxMgr::RefreshCells(int index) {
  if (!m_pContainer) return;
  ForRefreshRange(index, [this](CViewBoxButtonBase* cell, int i) {
    IViewBoxItem* item = ShowCellItem(cell, i);
    if (!item) cell->SetCountText("");
    int grey = ItemGreyTint(item, false);
    if (grey >= 0) cell->SetGrayMask(grey);
  });
}
