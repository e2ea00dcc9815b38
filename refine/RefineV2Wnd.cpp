/*
 * Feeds one equipment cell and its material labels from work skill 12's container and turns button
 * clicks into refine requests. Cell and bag changes both end in ShowMaterials, which redraws the
 * labels from the recipe of the equipment's current level. The automatic refine is a loop through
 * the host: a result starts a pause, the pause's timer runs AutoRefineStep, and that step leads to
 * the next result. Create must succeed first, because later methods use the labels and the option
 * box without null checks.
 */
#include "refine/RefineV2Wnd.h"

#include "contract/WindowIds.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "refine/RefineWnd.h"

namespace {

constexpr u8 kRefineSkill = 12;
constexpr u32 kOptionChecked = 2;
constexpr int kIdsAt = 48, kAmountsAt = 72;

}  // namespace

int CRefineV2Wnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  // A label child answers with this window, a non-null result that marks it as taken, while
  // MakeItemCell answers null for a child it does not know.
  auto own = [&](IResObject* child, int id, bool* ok) -> XWindow* {
    if (IsLayoutType(child, "MaterialLabel")) {
      *ok = CreateMaterialLabels(helper, this, child, id, kRefineV2Labels, m_pLabels);
      return this;
    }
    return MakeItemCell(helper, this, child, id, &m_cells, ok);
  };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  XButton* close2 = Require<XButton>(CHILD_CLOSE2);
  XButton* refine = Require<XButton>(CHILD_REFINE);
  m_pOption = Require<XCheckBox>(CHILD_OPTION);
  if (!RequiredFound()) return 0;
  // ShowMaterials walks all the labels unchecked and the equipment is read from cell 0, so a
  // layout lacking them is refused here.
  if (!m_pLabels[kLabels - 1] || !m_cells.GetCell(0)) {
    LogPrintf(HostLogger(), "[Vaskel]: window %d has no equipment cell or material labels", wndId);
    return 0;
  }
  // Stop, automatic box and target are optional: an absent child gives null and Create still
  // succeeds.
  auto* stop = dynamic_cast<XButton*>(FindWindowByID(CHILD_STOP));
  m_auto = SAutoRefine{refine, stop, dynamic_cast<XCheckBox*>(FindWindowByID(CHILD_AUTO)),
                       dynamic_cast<XEdit*>(FindWindowByID(CHILD_TARGET))};
  for (XButton* b : {close, close2}) b->m_sigClick.connect(this, [this] { OnClose(); });
  refine->m_sigClick.connect(this, [this] { OnRefine(); });
  if (stop) stop->m_sigClick.connect(this, [this] { OnStop(); });
  EnableShowEvents();
  return 1;
}

int CRefineV2Wnd::OnEvent(int eventId, int p1, int p2) {
  switch (eventId) {
    case EVENT_CELLS_CHANGED: {
      const int* cells = reinterpret_cast<const int*>(intptr_t(p1));
      // A null list refreshes no cell, yet the materials are redrawn all the same.
      for (int i = 0; cells && i < p2; ++i) m_cells.RefreshCells(cells[i]);
      ShowMaterials();
      break;
    }
    case EVENT_RESULT:
      OnResult();
      break;
    case EVENT_SHOW_NOTICE:
      OnShow(p1 == 1);
      break;
    default:
      break;
  }
  return 1;
}

void CRefineV2Wnd::OnShow(int show) {
  IWorkSkill* skill = GameData() ? GetWorkSkill(kRefineSkill) : nullptr;
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  if (!container) return;
  UseCraftContainer(container, WND_REFINE_V2, &m_cells, show);
  // Timer 3 stays when hidden; it goes with the window.
  if (show) {
    // Bag changes arrive at OnUpdate and redraw the counts, which matters only while the window is
    // visible.
    m_bag.Register();
    return;
  }
  m_bag.Unregister();
  // Wiped on hiding so that old icons and counts do not greet the next showing.
  for (int i = 0; i < m_cells.GetCellsAdded(); ++i)
    if (CViewBoxButtonBase* cell = m_cells.GetCell(i)) {
      cell->ClearBitmaps();
      cell->SetCountText("");
    }
}

void CRefineV2Wnd::OnClose() {
  if (IVaskel* manager = Manager()) {
    manager->SendEvent(WND_FAMILYMAP, EVENT_FAMILYMAP_CLOSED, 0, 0);
    manager->ShowWnd(WND_REFINE_V2, SHOW_MODE_HIDE);
  }
}

IGameObject* CRefineV2Wnd::FindEquipment() {
  // The host takes the 64-bit id as low and high halves: 0x500000009 is passed as 9 and 5.
  u64 id = m_cells.GetItemObjectID(0);
  return CHostHelper::FindValidObject(u32(id), u32(id >> 32));
}

void CRefineV2Wnd::ShowMaterials() {
  if (HasAutoRefine()) m_auto.SetDefaultTarget(FindEquipment());
  IClientHelper* helper = ClientHelper();
  IGameObject* equipment = helper && DataCenter() ? FindEquipment() : nullptr;
  const void* recipe = equipment ? helper->GetRefineV2Def(equipment->GetTypeId(), equipment->GetRefineLevel())
                                 : nullptr;
  if (!recipe) {
    HideAll(m_pLabels, kLabels);
    return;
  }
  for (int i = 0; i < kLabels; ++i) {
    u32 id = ReadU32(recipe, kIdsAt + 4 * i);
    // A zero id hides just this line; the loop goes on, so a gap does not end the list.
    if (!id)
      m_pLabels[i]->SetVisible(0);
    else
      ShowBagCountLine(m_pLabels[i], id, int(ReadU32(recipe, kAmountsAt + 4 * i)));
  }
}

u32 CRefineV2Wnd::GetOption() const { return m_pOption->GetCheck() ? kOptionChecked : 0; }

void CRefineV2Wnd::OnRefine() {
  // This window asks no Control of its work skill.
  if (IWorkSkill* skill = GetWorkSkill(kRefineSkill)) m_auto.Request(skill, GetOption());
}

void CRefineV2Wnd::OnResult() {
  if (!m_auto.AfterResult() || !GameData()) return;
  u64 id = m_cells.GetItemObjectID(0);
  // The drop is repeated only when the equipment's object is gone; if that fails too, the
  // automatic run ends as idle.
  if (!GetObject(u32(id), u32(id >> 32)) && !m_cells.RepeatLastDrop()) {
    m_auto.ShowIdle();
    return;
  }
  m_auto.StartPause(&m_registrations, this, "CRefineV2Wnd::OnResult()");
}

void CRefineV2Wnd::OnTimer(int timerId) {
  if (m_auto.PauseEnded(&m_registrations, this, timerId)) AutoRefineStep();
}

void CRefineV2Wnd::AutoRefineStep() {
  IWorkSkill* skill = GetWorkSkill(kRefineSkill);
  // The equipment is looked up anew for each step, since the last result may have changed its
  // level.
  if (skill) m_auto.Step(skill, GetOption(), ShouldContinueAutoRefine());
}

void CRefineV2Wnd::OnStop() { m_auto.Stop(&m_registrations, this); }
