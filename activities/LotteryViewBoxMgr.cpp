/*
 * Shows the server's prizes as icons and tracks the one marked cell, with helpers the lottery
 * windows share for making cells and playing animations. A round runs ClearPrizes, AddPrize for
 * each type, then ShowPrizes; a prize's position in m_prizes is also its cell index.
 */
#include "activities/LotteryViewBoxMgr.h"

#include <algorithm>

#include "controls/AnimateX.h"
#include "controls/ViewBoxButton.h"
#include "controls/ViewBoxRefs.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

CViewBoxButton* MakeLotteryCell(COrlithHelper* helper, XWindow* parent, IResObject* res, int id) {
  auto* cell = new CViewBoxButton();
  if (cell->Create(helper, parent, res, id)) return cell;
  // A failed cell has not become the parent's child, so it is freed here.
  cell->Release();
  return nullptr;
}

void MoveByOffset(XWindow* w, int64_t dx, int64_t dy) { w->MoveWindow(ClampToInt(dx), ClampToInt(dy)); }

void OpenIdleAnim(WndCAnimateX* anim, const char* pack) {
  anim->Open(pack);
  anim->SetVisible(FALSE);
  anim->SelectSegment(0);
  anim->Stop();
}

void PlayFromStart(WndCAnimateX* anim, int last, int mode, int delay) {
  // A new delay restarts a playing animation, and its stop handler may hide it.
  anim->SetDelay(delay);
  anim->SetVisible(TRUE);
  anim->PlaySegment(0, last, mode, 0);
}

IViewBoxItem* FindPackageItem(u32 packageId, u32 itemTypeId) {
  IPackageService* packages = g_pGameHost ? g_pGameHost->GetPackageService() : nullptr;
  IItemContainer* package = packages ? packages->GetPackage(packageId) : nullptr;
  if (!package) return nullptr;
  for (int i = 0, n = package->GetCellCount(); i < n; ++i) {
    IViewBoxItem* item = package->GetItem(i);
    if (item && u32(item->GetTypeId()) == itemTypeId) return item;
  }
  return nullptr;
}

void CLotteryViewBoxMgr::ClearPrizes() {
  m_prizes.clear();
  SelectCell(-1);
}

void CLotteryViewBoxMgr::AddPrize(u32 itemTypeId) { m_prizes.push_back(itemTypeId); }

void CLotteryViewBoxMgr::ShowPrizes() {
  size_t shown = std::min(m_prizes.size(), m_cells.size());
  for (size_t i = 0; i < m_cells.size(); ++i) {
    // With 12 prizes and 10 cells, the last two stay in m_prizes but are not drawn.
    if (i < shown) {
      m_cells[i]->SetIcon(VIEWBOX_KIND_ITEM2, int(m_prizes[i]));
      m_cells[i]->SetVisible(TRUE);
    } else {
      m_cells[i]->ShowItem(nullptr);
    }
  }
  SelectCell(-1);
}

void CLotteryViewBoxMgr::SelectCell(int index) {
  for (size_t j = 0; j < m_cells.size(); ++j)
    if (auto* cell = dynamic_cast<CViewBoxButton*>(m_cells[j])) cell->SetMarked(int(j) == index);
  m_nSelected = index;
}

void CLotteryViewBoxMgr::ShowAllCells(bool show) {
  for (CViewBoxButtonBase* cell : m_cells) cell->SetVisible(show);
}

IViewBoxItem* CLotteryViewBoxMgr::GetCellItem(int index) {
  // The index is checked against the prizes, not the cells, since an emptied cell has no type to
  // look up.
  if (index < 0 || size_t(index) >= m_prizes.size() || m_dwPackageId == 0 || m_prizes[size_t(index)] == 0)
    return nullptr;
  return FindPackageItem(m_dwPackageId, m_prizes[size_t(index)]);
}

int CLotteryViewBoxMgr::OnCellMouseDown(u32, u32, int, int, int index) {
  // A click on a cell without a prize keeps the earlier mark.
  if (index >= 0 && size_t(index) < m_prizes.size()) SelectCell(index);
  return 1;
}
