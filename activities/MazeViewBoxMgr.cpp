/*
 * Keeps the item ids shown in a set of view boxes and produces the tooltip text for one of them.
 * SetCellItem records ids in call order while tips look them up by cell index, so after ClearCells
 * the cells must be filled from 0 upwards.
 */
#include "activities/MazeViewBoxMgr.h"

#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxRefs.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "itemdesc/AvatarToolTipBuilder.h"
#include "itemdesc/ToolTipBuilderHub.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

namespace {

// Growth items describe themselves through the prize builder.
constexpr int kGrowthMainType = 1, kGrowthSubType = 15;

const SItemDef* ItemDef(u32 itemId) {
  IDataCenter* dc = DataCenter();
  return dc ? dc->GetItemDef(int(itemId)) : nullptr;
}

}  // namespace

void CMazeViewBoxMgr::SetCellItem(u32 itemId, int index) {
  m_prizes.push_back(itemId);
  // The id is recorded even when the cell is missing or the id is 0; only the icon is left out.
  CViewBoxButtonBase* cell = GetCell(index);
  if (cell && itemId != 0) cell->SetIcon(VIEWBOX_KIND_ITEM, int(itemId));
}

void CMazeViewBoxMgr::ClearCells() {
  m_prizes.clear();
  for (CViewBoxButtonBase* cell : m_cells)
    if (cell) cell->ClearBitmaps();
}

const char* CMazeViewBoxMgr::GetCellTipText(int index) {
  m_descText.clear();
  // Each request rebuilds the text, so the pointer returned by an earlier call must not be kept.
  m_tipText.clear();
  CViewBoxButtonBase* cell = GetCell(index);
  XDesktop* desktop = cell ? cell->GetDesktop() : nullptr;
  if (XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr) tip->SetText("");
  if (!cell || index < 0 || index >= int(m_prizes.size())) return m_tipText.c_str();
  const u32 itemId = m_prizes[size_t(index)];
  const SItemDef* def = ItemDef(itemId);
  // These items skip the shared builder hub and take their title as the whole text.
  if (def && def->mainType == kGrowthMainType && def->subType == kGrowthSubType) return GrowthTipText(itemId);
  CToolTipBuilderHub* hub = CToolTipBuilderHub::GetInstance();
  if (!hub || !hub->BuildForGuid(int(itemId), 0, 0)) return m_tipText.c_str();
  return BuildTipText(def);
}

// One builder per request, freed at once; the text is kept by the manager.
const char* CMazeViewBoxMgr::GrowthTipText(u32 itemId) {
  CPrizeToolTipBuilder builder;
  // A failed build leaves the text empty, as the caller has just cleared it.
  if (builder.BuildForGuid(int(itemId), 0, 0)) m_tipText = builder.GetTitle();
  return m_tipText.c_str();
}
