#include "equipcraft/ChopZhaiQuViewBoxMgr.h"

#include "controls/ViewBoxButton.h"

int CChopZhaiQuViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  MarkCell(index);
  return CItemViewBoxMgr::OnCellMouseDown(button, keys, x, y, index);
}

void CChopZhaiQuViewBoxMgr::MarkCell(int index) {
  for (int i = 1; i < GetCellsAdded(); ++i)
    if (auto* cell = dynamic_cast<CViewBoxButton*>(GetCell(i))) cell->SetMarked(i == index);
}

int CChopZhaiQuViewBoxMgr::GetMarkedCell() {
  for (int i = 1; i < GetCellsAdded(); ++i)
    if (auto* cell = dynamic_cast<CViewBoxButton*>(GetCell(i)); cell && cell->IsMarked()) return i;
  return -1;
}
