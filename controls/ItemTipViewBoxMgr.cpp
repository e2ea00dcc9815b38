/*
 * Lets clicks and item tips through only for the cells before the tip start, and remembers where
 * the last dropped item came from so that the drop can be repeated. The description methods build
 * their text in the shared tooltip hub, so one call replaces the text of the one before.
 */
#include "controls/ItemTipViewBoxMgr.h"

#include "controls/ViewBoxDragOperation.h"
#include "core/HostPtr.h"
#include "itemdesc/ToolTipBuilderHub.h"
#include "platform/orlith/XWindow.h"

int CItemTipViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  // With the default start of 1, only cell 0 takes clicks.
  if (index >= m_nTipStart) return 0;
  // The source is noted before the base class handles the press, since that may end the drag.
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
  if (!hub) return "";
  // The hub's title whatever the build answered: the text the hub holds is the answer.
  hub->BuildForGuid(int(itemTypeId), itemTypeId, 0);
  constexpr int kOtherGoods = 3;
  if (def && def->mainType == kOtherGoods)
    for (int section : {1, 6, 4, 5, 3, 2}) hub->AddSection(section);
  return hub->GetTitle();
}

const char* CItemTipViewBoxMgr::GetCellTipText(int cell) {
  IViewBoxItem* item = GetCellItem(cell);
  CToolTipBuilderHub* hub = CToolTipBuilderHub::GetInstance();
  if (!item || !hub) return "";
  u64 id = item->GetObjectId();
  if (!hub->BuildForGuid(item->GetTypeId(), u32(id), u32(id >> 32))) return "";
  IDataCenter* dc = DataCenter();
  const SItemDef* def = dc ? dc->GetItemDef(item->GetTypeId()) : nullptr;
  constexpr int kEquipment = 1, kNoSections = 15, kFeature = 168;
  if (def && def->mainType == kEquipment && def->subType != kNoSections) {
    if (def->subType >= 18 && def->subType <= 22) {
      // Sections are added in the order listed; subtypes 18 to 22 have a list of their own.
      for (int section : {1, 33, 19, 32, 6, 8, 7, 9, 11, 12, 16, 14, 34, 21, 35, 36}) hub->AddSection(section);
    } else {
      IFeatureSwitch* features = g_pGameHost ? g_pGameHost->GetFeatureSwitch() : nullptr;
      if (features && features->IsEnabled(kFeature))
        for (int section : {0, 23, 22}) hub->AddSection(section);
      for (int section : {1, 22, 19, 20, 2, 32, 3, 4, 6, 8, 7, 9, 11, 12, 25, 16, 14, 21, 27}) hub->AddSection(section);
    }
  }
  const char* title = hub->GetTitle();
  return title ? title : "";
}

const char* CItemTipViewBoxMgr::GetItemDefText(u32 itemTypeId) {
  IDataCenter* dc = DataCenter();
  const SItemDef* def = dc ? dc->GetItemDef(int(itemTypeId)) : nullptr;
  return def ? def->desc : "";
}

// Replays the drop as two left presses: one on the source cell to pick the item up, one on cell 0
// to put it down. The source manager is a plain pointer, so it must still exist here;
// ForgetDragSource clears it.
bool CItemTipViewBoxMgr::RepeatLastDrop() {
  if (!m_pDragSource || m_nDragSource < 0) return false;
  m_pDragSource->OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, m_nDragSource);
  // An empty cursor means the source gave nothing, so cell 0 is not pressed.
  IVaskel* manager = Manager();
  if (!manager || !manager->GetCursorState()) return false;
  OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 0);
  return true;
}
