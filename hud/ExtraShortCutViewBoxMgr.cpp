/*
 * Decides which cells of the extra bar are visible, which are locked and which one holds the fixed
 * skill. The checks for accepting, using and dragging ask Locked first and go to the base only
 * when it answers -1. The soul's state is read from the game data on each call, so a summon takes
 * effect without any notice to this class.
 */
#include "hud/ExtraShortCutViewBoxMgr.h"

#include <algorithm>

#include "controls/ViewBoxButtonBase.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"

namespace {

// The fixed skill of cell 0 by profession 1 to 5.
constexpr int kProfessionSkills[5] = {17, 34, 51, 68, 240};
constexpr int kHitCells = 6;

}  // namespace

int CExtraShortCutViewBoxMgr::InitSlots(int n) {
  m_nSlots = n;
  m_entries.assign(size_t(std::max(0, n)), SShortcutEntry{});
  return 1;
}

void CExtraShortCutViewBoxMgr::SetPage(int page) {
  // Other numbers are pulled into range: 5 becomes 1 and -3 becomes 0.
  m_nPage = std::clamp(page, 0, 1);
  UpdateCellVisibility();
}

void CExtraShortCutViewBoxMgr::UpdateCellVisibility() {
  // Does nothing until all eleven cells are added, so it must be called again after the last one.
  if (m_cells.size() != size_t(kSlots)) return;
  // Cell 0 is left out and so belongs to both pages. Cell 5 gives (5-1)/5 = 0 and cell 6 gives
  // (6-1)/5 = 1.
  for (int i = 1; i < kSlots; ++i) m_cells[size_t(i)]->SetVisible(((i - 1) / kPageCells) == m_nPage);
}

int CExtraShortCutViewBoxMgr::HitTest(const POINT* pt) {
  if (!pt) return 0;
  for (size_t i = 0; i < m_cells.size() && i < size_t(kHitCells); ++i) {
    RECT rect;
    m_cells[i]->GetWindowRect(&rect);
    if (PtInRect(&rect, *pt)) return 1;
  }
  return 0;
}

int CExtraShortCutViewBoxMgr::Locked(int index) {
  IGameData* data = GameData();
  // Without game data every cell counts as locked, not just cell 0.
  if (!data) return 0;
  if (index == 0 && !data->HasSummonedSoul()) return 0;
  return -1;
}

int CExtraShortCutViewBoxMgr::CanAccept(IViewBoxItem* item, int index) {
  int locked = Locked(index);
  return locked >= 0 ? locked : CMainWndViewBoxMgr::CanAccept(item, index);
}

int CExtraShortCutViewBoxMgr::CheckCell(IViewBoxItem* item, int index) {
  int locked = Locked(index);
  return locked >= 0 ? locked : CMainWndViewBoxMgr::CheckCell(item, index);
}

int CExtraShortCutViewBoxMgr::CanDrag(IViewBoxItem* item, int index) {
  int locked = Locked(index);
  return locked >= 0 ? locked : CMainWndViewBoxMgr::CanDrag(item, index);
}

void CExtraShortCutViewBoxMgr::RefreshCells(int index) {
  IGameData* data = GameData();
  if (data && !data->HasSummonedSoul() && !m_entries.empty()) {
    int profession = data->GetAttr(ATTR_OCCUPATION);
    // Written before the base refresh so that the refresh already sees it; profession 2 puts in
    // skill 34. A profession outside 1 to 5 leaves the entry alone.
    if (profession >= 1 && profession <= 5) m_entries[0] = {3, kProfessionSkills[profession - 1]};
  }
  CMainWndViewBoxMgr::RefreshCells(index);
}
