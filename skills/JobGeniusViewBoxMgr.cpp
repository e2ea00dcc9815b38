/*
 * Narrows the genius box to at most one entry, which FillSkills picks by camp and whose presence
 * decides whether RefreshCells shows cell 0.
 */
#include "skills/JobGeniusViewBoxMgr.h"

#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"

void CJobGeniusViewBoxMgr::RefreshCells(int index) {
  DrawCells(index, false);
  if (CViewBoxButtonBase* cell = GetCell(0)) cell->SetVisible(m_entries.empty() ? FALSE : TRUE);
}

int CJobGeniusViewBoxMgr::OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) {
  return OnLeftPress(button, keys, x, y, index);
}

int CJobGeniusViewBoxMgr::FillSkills(ISkillTable*, int) {
  m_entries.clear();
  auto* cultivation = static_cast<ICultivationData*>(GetDataObject(GameData(), DATA_CULTIVATION));
  ISkillTable* table = g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr;
  int camp = cultivation ? cultivation->GetCamp() : 0;
  // The entries are already cleared here, so a camp outside 1 to 10 leaves the box empty.
  if (!table || camp < 1 || camp > kCampCount) return 0;
  m_entries.push_back({0, table->GetCampSkill(camp)});
  return 1;
}
