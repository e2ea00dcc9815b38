/*
 * Gives the shared depot window its ids, texts and position, and ties its cells to the depot only
 * while it is shown. Showing it hides the other eudemon windows, binds the cells and passes the
 * sell setting to the peer window; hiding it unbinds the cells again. Mouse moves end in
 * ShowClosedTip, which marks cells not opened yet.
 */
#include "metasoul/EudemonSkillDepotWnd.h"

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostPtr.h"
#include "metasoul/EudemonData.h"
#include "metasoul/EudemonHelpers.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XListBox.h"

namespace {

constexpr int kTraitNoDrag = 0x100;
constexpr int kEventEudemonPage = 1001;  // the character frame shows its eudemon page

// The values follow the field order of SSetup. Most are plain ints, so swapping two of them, or
// adding a field in the middle there, would still compile but give children the wrong ids.
const CEudemonDepotBase::SSetup kSetup = {
    WND_EUDEMON_SKILL_DEPOT,
    WND_EUDEMON_SKILL_DIGEST,
    CEudemonSkillDepotWnd::CHILD_OPEN,
    CEudemonSkillDepotWnd::CHILD_SELL_CURSOR,
    CEudemonSkillDepotWnd::CHILD_SELL_ALL,
    CEudemonSkillDepotWnd::CHILD_LIST,
    CEudemonSkillDepotWnd::CHILD_CHOSEN,
    CEudemonSkillDepotWnd::CHILD_TOGGLE,
    CEudemonSkillDepotWnd::FIRST_CELL_ID,
    30,
    "您的守护神技能仓库没有任何技能物品",
    "开启第%u个仓位,您的官银或文钱不足%u文",
    false,
    false,
};

}  // namespace

CEudemonSkillDepotWnd::CEudemonSkillDepotWnd() : CEudemonDepotBase(kSetup) {}

int CEudemonSkillDepotWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateDepot(helper, parent, res, wndId, nullptr)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  if (!FindDepotChildren()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  // Moves reported by the cells arrive here and those of the window itself in OnMouseMove, so both
  // need to update the tip.
  m_cells.m_onMove = [this](int x, int y) { ShowClosedTip(x, y); };
  m_blank.Load("Eudemon\\Blank.bmp");
  SetWndTraits(kTraitNoDrag, 1);
  MoveWindow(400, 48);
  EnableShowEvents();
  return 1;
}

void CEudemonSkillDepotWnd::OnShown() {
  // Stands before the BindDepot check, so buttons left disabled earlier come back even when the
  // depot cannot be bound.
  EnableButtons(true);
  HideOtherEudemonWnds(WND_EUDEMON_SKILL_DEPOT);
  if (!BindDepot()) return;
  SwapButtons();
  ShowSetting();
  if (IVaskel* vaskel = Manager()) {
    vaskel->SendEvent(WND_EUDEMON_SKILL_DIGEST, EVENT_SETTING, m_nSetting, 0);
    vaskel->SendEvent(WND_CHARACTER_TAB, kEventEudemonPage, 0, 0);
  }
}

void CEudemonSkillDepotWnd::OnHidden() {
  if (!EudemonContainer(DATA_EUDEMON_SKILLS)) return;
  m_cells.DetachWindow(WND_EUDEMON_SKILL_DEPOT);
  m_cells.SetContainer(nullptr);
}

void CEudemonSkillDepotWnd::ToggleList() { m_pList->SetVisible(m_pList->IsVisible() ? FALSE : TRUE); }

BOOL CEudemonSkillDepotWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  ShowClosedTip(pt.x, pt.y);
  return CEudemonDepotBase::OnMouseMove(flags, keys, pt);
}

void CEudemonSkillDepotWnd::ShowClosedTip(int x, int y) {
  IDataService* service = EudemonService(DATA_EUDEMON_SKILLS);
  const int open = service && service->GetPackage() ? service->GetOpenCellCount() : 0;
  bool closed = false;
  // The open count is also the index of the first closed cell: with 6 open, cells 6 to 35 are
  // tested. A count of 0, as without a service or package, tests none, so no tip claims a cell is
  // closed.
  for (int i = open; open >= 1 && i < kCells && !closed; ++i) {
    CViewBoxButtonBase* cell = m_cells.GetCell(i);
    closed = cell && cell->PtInWindow(x, y);
  }
  ShowSideToolTip(this, closed ? "尚未开启" : nullptr, x, y);
}
