/*
 * Implements two research pages that share a base class and differ in the cells shown beside the
 * research container. Each hands CreatePage a callback that builds its cells, binds them to a
 * container when shown and unbinds them when hidden. The base supplies the money display, the
 * research cells and the blank picture that covers cells not yet open. In both pages the blanks go
 * on after the cells are refreshed, and the research container is started last.
 */
#include "metasoul/EudemonSkillResearchWnd.h"

#include "contract/WindowIds.h"
#include "controls/CellGrid.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "metasoul/EudemonData.h"
#include "metasoul/EudemonSkillDepot.h"

namespace {

constexpr int kTraitNoDrag = 0x100;

// The entries are positional and must stay in the field order of SSetup. The table lets one base
// class serve two layouts: the price is child 28 here and 29 on page 904.
const CEudemonResearchBase::SSetup kSetup905 = {
    WND_EUDEMON_RESEARCH,
    CEudemonSkillResearchWnd::CHILD_RESEARCH,
    CEudemonSkillResearchWnd::CHILD_CLOSE,
    CEudemonSkillResearchWnd::CHILD_MONEY,
    CEudemonSkillResearchWnd::CHILD_WEN_COINS,
    CEudemonSkillResearchWnd::CHILD_SILVER,
    CEudemonSkillResearchWnd::CHILD_PAY_GOLD,
    CEudemonSkillResearchWnd::CHILD_PAY_SILVER,
    CEudemonSkillResearchWnd::CHILD_FIRST_LINE,
    CEudemonSkillResearchWnd::CHILD_FIRST_PROTECT,
    CEudemonSkillResearchWnd::CHILD_PRICE,
    "CEudemonSkillResearchWnd",
};

const CEudemonResearchBase::SSetup kSetup904 = {
    WND_EUDEMON_RESEARCH_DEPOT,
    CEudemonSkillResearchWnd2::CHILD_RESEARCH,
    CEudemonSkillResearchWnd2::CHILD_CLOSE,
    CEudemonSkillResearchWnd2::CHILD_MONEY,
    CEudemonSkillResearchWnd2::CHILD_WEN_COINS,
    CEudemonSkillResearchWnd2::CHILD_SILVER,
    CEudemonSkillResearchWnd2::CHILD_PAY_GOLD,
    CEudemonSkillResearchWnd2::CHILD_PAY_SILVER,
    CEudemonSkillResearchWnd2::CHILD_FIRST_LINE,
    CEudemonSkillResearchWnd2::CHILD_FIRST_PROTECT,
    CEudemonSkillResearchWnd2::CHILD_PRICE,
    "CEudemonStarRingComposeWnd",
};

// Skill cells 1 to n are open at a eudemon level (this page's own table).
int OpenSkillCells(int level) {
  // The thresholds are tested from the highest down, so the first one reached decides: level 5
  // fails 8 and 6, passes 4 and returns 5, which leaves cells 6 and 7 closed.
  if (level >= 8) return 7;
  if (level >= 6) return 6;
  if (level >= 4) return 5;
  if (level >= 2) return 4;
  return 3;
}

}  // namespace

// ---- 905 --------------------------------------------------------------------------------------

CEudemonSkillResearchWnd::CEudemonSkillResearchWnd() : CEudemonResearchBase(kSetup905) {}

int CEudemonSkillResearchWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto grid = [this](COrlithHelper* h, IResObject* sub, int index, bool* ok) {
    // Cells take their index from the order in which the children are offered, and index 0 is
    // treated as the star ring below. Once eight are added, further children are turned down with
    // false.
    if (m_equip.GetCellsAdded() >= EQUIP_CELLS) return false;
    auto* cell = new CViewBoxButtonBase();
    *ok = cell->Create(h, this, sub, index) != 0;
    // Only a cell that was made joins the manager. A failed one is released here, as nothing else
    // holds it, and *ok carries the failure out.
    if (*ok)
      m_equip.AddCell(cell);
    else
      cell->Release();
    return true;
  };
  if (!CreatePage(helper, parent, res, wndId, grid) || !FindPageChildren(true)) return 0;
  SetWndTraits(kTraitNoDrag, 1);
  MoveWindow(0, 48);
  EnableShowEvents();
  return 1;
}

int CEudemonSkillResearchWnd::OnEvent(int eventId, int p1, int p2) {
  // Without game data the answer is 0. A hidden page answers 1 and draws nothing, since OnShown
  // refreshes everything anyway.
  if (eventId == EVENT_REFRESH) {
    if (!GameData()) return 0;
    if (IsVisible()) OnActorUpdate(GameData());
    return 1;
  }
  return CEudemonResearchBase::OnEvent(eventId, p1, p2);
}

void CEudemonSkillResearchWnd::OnShown() {
  OnActorUpdate(GameData());
  StartResearchContainer();
}

void CEudemonSkillResearchWnd::OnHidden() {
  // The id must be the one RefreshEquipment attached with. Clearing the container also makes the
  // next refresh see a difference and bind again.
  m_equip.DetachWindow(WND_EUDEMON_RESEARCH);
  m_equip.SetContainer(nullptr);
}

void CEudemonSkillResearchWnd::OnActorUpdate(IGameData* source) {
  RefreshMoney(source);
  RefreshEquipment(source);
}

void CEudemonSkillResearchWnd::RefreshEquipment(IGameData* source) {
  if (!source) return;
  const int level = source->GetAttr(ATTR_EUDEMON_LEVEL);
  // With no eudemon, cells 1 to 7 are covered and the ring cell is hidden; the container binding
  // is left as it is.
  if (level < 1) {
    for (int i = 1; i < EQUIP_CELLS; ++i) m_blank.ApplyTo(m_equip.GetCell(i));
    if (CViewBoxButtonBase* ring = m_equip.GetCell(0)) ring->SetVisible(FALSE);
    return;
  }
  IItemContainer* container = EudemonContainer(DATA_EUDEMON_EQUIP);
  if (!container) return;
  // This runs on every actor update, so the cells are bound again only when the container or the
  // owning window differs.
  if (m_equip.GetContainer() != container || m_equip.GetOwnerWndId() != WND_EUDEMON_RESEARCH) {
    m_equip.SetContainer(container);
    m_equip.AttachWindow(WND_EUDEMON_RESEARCH);
  }
  const int open = OpenSkillCells(level);
  // The order matters: open cells lose the blank before the refresh draws them, and closed ones
  // get it afterwards so the refresh cannot draw over it. At level 5 cells 1 to 5 are cleared and
  // 6 and 7 covered; at level 8 the last loop has nothing to do.
  for (int i = 1; i <= open; ++i) m_blank.ClearFrom(m_equip.GetCell(i));
  m_equip.RefreshCells(-1);
  if (CViewBoxButtonBase* ring = m_equip.GetCell(0)) ring->SetVisible(FALSE);
  for (int i = open + 1; i < EQUIP_CELLS; ++i) m_blank.ApplyTo(m_equip.GetCell(i));
}

void CEudemonSkillResearchWnd::OnCellsChanged(const int* cells, int count) {
  // A null list skips only this loop; the research cells and the eudemon view are still refreshed.
  for (int i = 0; cells && i < count; ++i) m_equip.RefreshCells(cells[i]);
  m_research.RefreshCells(-1);
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_EUDEMON_VIEW, EVENT_REFRESH, 0, 0);
}

// ---- 904 --------------------------------------------------------------------------------------

CEudemonSkillResearchWnd2::CEudemonSkillResearchWnd2() : CEudemonResearchBase(kSetup904) {}

int CEudemonSkillResearchWnd2::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto grid = [this](COrlithHelper* h, IResObject* sub, int, bool* ok) {
    // One layout child yields the whole depot grid. The flag is set before the grid is tried, so a
    // second child is turned down even if the first attempt failed; *ok reports that failure.
    if (m_bDepotMade) return false;
    m_bDepotMade = true;
    *ok = MakeCellGrid(h, this, sub, &m_depot, {DEPOT_CELLS, DEPOT_CELLS, 6, 6, 30, 10, FIRST_DEPOT_CELL_ID});
    return true;
  };
  // The flag is checked again because a layout with no child for the grid never runs the callback
  // to its end, and the page needs its depot.
  if (!CreatePage(helper, parent, res, wndId, grid) || !m_bDepotMade || !FindPageChildren(false)) return 0;
  CEudemonSkillDepot::GetInstance()->StartListen();
  MoveWindow(0, 48);
  SetWndTraits(kTraitNoDrag, 1);
  EnableShowEvents();
  return 1;
}

int CEudemonSkillResearchWnd2::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_REFRESH) return 1;  // not this page's
  if (eventId == EVENT_CELL_OPENED) {
    if (!GameData()) return 0;
    // p1 carries the address of at least two values; the first must be non-zero and the second
    // above 1 for a cell to be uncovered.
    const u32* values = reinterpret_cast<const u32*>(intptr_t(p1));
    IDataService* store = EudemonService(DATA_EUDEMON_SKILLS);
    // The cell just opened is the last open one: with 13 open cells these are 0 to 12, so the
    // blank comes off cell 12.
    if (values && values[0] != 0 && values[1] > 1 && store && store->GetPackage())
      m_blank.ClearFrom(m_depot.GetCell(store->GetOpenCellCount() - 1));
    return 1;
  }
  return CEudemonResearchBase::OnEvent(eventId, p1, p2);
}

void CEudemonSkillResearchWnd2::OnShown() {
  RefreshMoney(GameData());
  IDataService* store = EudemonService(DATA_EUDEMON_SKILLS);
  IItemContainer* depot = store ? store->GetPackage() : nullptr;
  // Without a depot the page shows only the money, and the research container is not started
  // either.
  if (!depot) return;
  m_depot.SetContainer(depot);
  m_depot.AttachWindow(WND_EUDEMON_RESEARCH_DEPOT);
  m_depot.UpdateCellVisibility();
  m_depot.RefreshCells(-1);
  // Cells from the open count up to the depot's own size are covered, after the refresh so that
  // the blanks stay on top.
  for (int i = store->GetOpenCellCount(); i < depot->GetCellCount(); ++i) m_blank.ApplyTo(m_depot.GetCell(i));
  StartResearchContainer();
}

void CEudemonSkillResearchWnd2::OnHidden() {
  m_depot.DetachWindow(WND_EUDEMON_RESEARCH_DEPOT);
  m_depot.SetContainer(nullptr);
}

void CEudemonSkillResearchWnd2::OnCellsChanged(const int* cells, int count) {
  // Unlike page 905, this one sends no refresh to the eudemon view.
  for (int i = 0; cells && i < count; ++i) m_depot.RefreshCells(cells[i]);
  m_research.RefreshCells(-1);
}
