/*
 * Leaves the cells below the tip start to the base tooltip and shows, for the others, the text of
 * their stored item type to the right of the cell.
 */
#include "equipcraft/EquipOccpTipViewBoxMgr.h"

#include "controls/ViewBoxButtonBase.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kTipOffset = 50;  // right of the cell's right edge

}  // namespace

int CEquipOccpTipViewBoxMgr::ShowCellTip(int index) {
  if (index < GetTipStartCell()) return CViewBoxMgr::ShowCellTip(index);
  CViewBoxButtonBase* cell = GetCell(index);
  if (!cell || !cell->GetItemID()) return 0;
  XDesktop* desktop = cell->GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  // From here on the result is 1 even when nothing is shown.
  if (!tip) return 1;
  const char* text = GetItemTipText(cell->GetItemID());
  if (!text || !*text) return 1;
  tip->SetText(text);
  RECT r;
  cell->GetWindowRect(&r);
  tip->Show(r.right + kTipOffset, r.top);
  return 1;
}
