/*
 * Asks the owner window for a craft cell's tip text, shows that text in the desktop's system
 * tooltip and then hands over to the common tip step of CViewBoxMgr.
 */
#include "controls/MaterialTipViewBoxMgr.h"

#include <cstdint>

#include "controls/ViewBoxButtonBase.h"
#include "core/HostPtr.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kTipOffset = 30;  // right of the cell's right edge

}  // namespace

int CMaterialTipViewBoxMgr::ShowCellTip(int index) {
  CViewBoxButtonBase* cell = GetCell(index);
  IVaskel* manager = Manager();
  if (cell && cell->IsShowTip() && manager) {
    // Zeroed so that an owner which writes nothing leaves an empty text, and then no tooltip is
    // shown here.
    char text[kTipTextSize] = {};
    manager->SendEvent(int(m_dwOwnerWnd), int(m_dwTipEvent), int(intptr_t(text)), index);
    text[kTipTextSize - 1] = 0;  // an owner that filled all 20 bytes still ends here
    XDesktop* desktop = cell->GetDesktop();
    XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
    if (text[0] && tip) {
      tip->SetText(text);
      RECT r;
      cell->GetWindowRect(&r);
      tip->Show(r.right + kTipOffset, r.top);
    }
  }
  CViewBoxMgr::ShowCellTip(index);
  return 0;
}
