/*
 * Merges skill items into a main one, with the merge cells and the depot's cells side by side in
 * one window. Showing binds both containers and pairs them with each other, and hiding undoes this
 * in BindMergeSkill and OnHidden. OnMerge checks the conditions and sends the request. The effects
 * need two events in order: EVENT_NOTE_CELLS records which side cells are filled, and EVENT_MERGED
 * then plays the effects for those cells.
 */
#include "metasoul/EudemonSkillMergeWnd.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ControlHandler.h"
#include "controls/LayoutProps.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/MsgIds.h"
#include "core/Utility.h"
#include "metasoul/EudemonData.h"
#include "metasoul/EudemonHelpers.h"
#include "metasoul/EudemonSkillDepot.h"
#include "metasoul/EudemonViewParts.h"
#include "platform/orlith/XButton.h"

namespace {

constexpr int kTraitNoDrag = 0x100;
constexpr int kContainerKind = 7;

// The length passed on includes the terminating zero.
void Message(const char* text) { ShowSystemMsg(text, int(strlen(text)) + 1); }

// Null without game data, the client helper, the work skill or its container; BindMergeSkill then
// leaves out the merge half.
IItemContainer* MergeContainer() {
  if (!GameData() || !ClientHelper()) return nullptr;
  IWorkSkill* skill = GetWorkSkill(CEudemonSkillMergeWnd::kWorkSkill);
  return skill ? skill->GetContainer() : nullptr;
}

}  // namespace

CEudemonSkillMergeWnd::~CEudemonSkillMergeWnd() {
  if (IItemContainer* store = EudemonContainer(DATA_EUDEMON_SKILLS))
    m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, store);
  // The manager goes on broadcasting this id's showing; what else is still registered
  // (the work skill's container, the actor) is taken back with the holder.
  m_registrations.KeepShowEvent(GetID());
  m_blank.Release();
}

// Makes both groups from one layout entry with consecutive ids: first the merge cells, then the
// depot cells. One cell that fails makes the whole window fail, unlike a missing effect.
bool CEudemonSkillMergeWnd::MakeCells(COrlithHelper* helper, IResObject* sub) {
  for (int i = 0; i < MERGE_CELLS + STORE_CELLS; ++i) {
    auto* cell = new CViewBoxButtonBase();
    if (!cell->Create(helper, this, sub, FIRST_CELL_ID + i)) {
      cell->Release();
      return false;
    }
    // The step is the cell's size plus a gap of 6. With cells 36 pixels square the step is 42, so
    // merge cell 8 goes to x = 40 + 1 * 42 = 82 and y = 140 + 1 * 42 = 182. Cell 0, the main one,
    // has a place of its own, so the rows count from i - 1.
    const int w = cell->GetWidth() + 6, h = cell->GetHeight() + 6;
    int x, y;
    if (i == 0) {
      x = 142, y = 85;
    } else if (i < MERGE_CELLS) {
      x = 40 + (i - 1) % 6 * w, y = 140 + (i - 1) / 6 * h;
    } else {
      x = 325 + (i - MERGE_CELLS) % 6 * w, y = 50 + (i - MERGE_CELLS) / 6 * h;
    }
    cell->MoveWindow(x, y);
    // Cells are added in id order, so the main item's cell is the first of m_mergeCells and the
    // first depot cell is number 0 of m_storeCells.
    if (i < MERGE_CELLS) {
      LogPrintf(HostLogger(), "dx = %u,dy=%u", u32(x), u32(y));
      m_mergeCells.AddCell(cell);
    } else {
      m_storeCells.AddCell(cell);
    }
  }
  return true;
}

// Makes one hidden effect for each side cell: effect i belongs to merge cell i + 1, as the main
// cell has none. Effect 8 goes to x = 18 + 2 * 42 = 102 and y = 152 + 1 * 42 = 194.
void CEudemonSkillMergeWnd::MakeEffects(COrlithHelper* helper, IResObject* sub) {
  const char* src = sub->GetPropertyString("src");
  const SAniSegment segment = {0, 14, WndCAnimateX::MODE_HOLD};
  for (int i = 0; i < EFFECTS; ++i) {
    auto* effect = new WndCAnimateX();
    if (!effect->Create(helper, this, sub, FIRST_EFFECT_ID + i)) {
      effect->Release();  // left out
      continue;
    }
    effect->MoveWindow(18 + i % 6 * 42, 152 + i / 6 * 42);
    effect->Open(src ? src : "");
    effect->m_pStopCallback = MakeHandler([this](XWindow*, u32, u32, void*) { OnEffectStopped(); });
    effect->SetSegments(&segment, 1);
    effect->SetVisible(FALSE);
    effect->SelectSegment(0);
    m_effects[i] = effect;
  }
}

// The result of MakeEffects does not count, since the window works without effects, while a failed
// cell ends the creation.
int CEudemonSkillMergeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [this, helper](IResObject* sub, int, bool* ok) -> XWindow* {
    if (IsLayoutType(sub, "ItemViewBox")) {
      *ok = MakeCells(helper, sub);
      return *ok ? NotMade() : this;
    }
    if (!IsLayoutType(sub, "AnimateX")) return nullptr;
    MakeEffects(helper, sub);
    return NotMade();
  };
  if (!res || !CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* merge = Require<XButton>(CHILD_MERGE);
  auto* close2 = Require<XButton>(CHILD_CLOSE_2);
  m_pTacit = Require<XWindow>(CHILD_TACIT);
  // A layout without the cell child makes no cells; the cell managers answer null for
  // any cell they lack, so the window works on without them.
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  close2->m_sigClick.connect(this, [this] { HideSelf(); });
  merge->m_sigClick.connect(this, [this] { OnMerge(); });
  CEudemonSkillDepot::GetInstance()->StartListen();
  m_blank.Load("Eudemon\\Blank.bmp");
  MoveWindow(0, 48);
  SetWndTraits(kTraitNoDrag, 1);
  EnableShowEvents();
  return 1;
}

// Handles the window's events; without game data, or without the container when cells are to be
// noted, the answer is 0.
int CEudemonSkillMergeWnd::OnEvent(int eventId, int p1, int) {
  if (!GameData()) return 0;
  switch (eventId) {
    case EVENT_CELLS_CHANGED: {
      m_mergeCells.RefreshCells(-1);
      // Only the open depot cells are refreshed, which leaves the blank picture on the closed ones
      // alone.
      if (IDataService* store = EudemonService(DATA_EUDEMON_SKILLS))
        for (int i = 0; i < store->GetOpenCellCount(); ++i) m_storeCells.RefreshCells(i);
      break;
    }
    case EVENT_SHOW_NOTICE:
      if (p1 == 1)
        OnShown();
      else
        OnHidden();
      break;
    case EVENT_CELL_OPENED: {
      const u32* values = reinterpret_cast<const u32*>(intptr_t(p1));
      IDataService* store = EudemonService(DATA_EUDEMON_SKILLS);
      if (values && values[0] != 0 && store && store->GetPackage() && values[1] > 1)
        m_blank.ClearFrom(m_storeCells.GetCell(store->GetOpenCellCount() - 1));
      break;
    }
    case EVENT_NOTE_CELLS: {
      IWorkSkill* skill = GetWorkSkill(kWorkSkill);
      IItemContainer* container = skill ? skill->GetContainer() : nullptr;
      if (!container) return 0;
      // The main cell 0 is skipped, so m_noted[0] stands for cell 1. The loop ends at whichever is
      // smaller, the number of effects or the cells the container has.
      for (int cell = 1; cell <= EFFECTS && cell < container->GetCellCount(); ++cell)
        m_noted[cell - 1] = container->GetItem(cell) != nullptr;
      break;
    }
    case EVENT_MERGED:
      PlayMergeEffects();
      break;
    default:
      break;
  }
  return 1;
}

// The hiding steps run before the window disappears, so the containers are released and unpaired
// by then.
void CEudemonSkillMergeWnd::OnEscape() {
  OnEvent(EVENT_SHOW_NOTICE, 0, 0);
  SetVisible(FALSE);
}

void CEudemonSkillMergeWnd::OnShown() {
  HideOtherEudemonWnds(WND_EUDEMON_SKILL_MERGE);
  IDataService* store = EudemonService(DATA_EUDEMON_SKILLS);
  IItemContainer* depot = store ? store->GetPackage() : nullptr;
  // Without the depot the window is left unbound: no merge container, no actor updates and no
  // tacit text.
  if (!depot) return;
  m_storeCells.SetContainer(depot);
  m_storeCells.AttachWindow(WND_EUDEMON_SKILL_MERGE);
  m_storeCells.UpdateCellVisibility();
  m_storeCells.RefreshCells(-1);
  // Covers the closed cells, from the first one not yet open to the depot's end: with 12 of 36
  // open, cells 12 to 35. It follows the refresh, so the picture goes on over refreshed cells.
  for (int i = store->GetOpenCellCount(); i < depot->GetCellCount(); ++i) m_blank.ApplyTo(m_storeCells.GetCell(i));
  BindMergeSkill(true);
  m_actor.Register(&m_registrations, this, GameData());
  ShowAvailableTacit(GameData());
}

void CEudemonSkillMergeWnd::OnHidden() {
  m_storeCells.DetachWindow(WND_EUDEMON_SKILL_MERGE);
  m_storeCells.SetContainer(nullptr);
  BindMergeSkill(false);
  m_actor.Unregister(&m_registrations, this);
}

// Binds or releases the merge container and the depot listener. Each step under on has its
// counterpart under off, with the same container and message id.
void CEudemonSkillMergeWnd::BindMergeSkill(bool on) {
  if (!GameData() || !ClientHelper()) return;
  IItemContainer* store = EudemonContainer(DATA_EUDEMON_SKILLS);
  if (IItemContainer* container = MergeContainer()) {
    if (on) {
      container->BeginUse();
      container->AttachWindow(WND_EUDEMON_SKILL_MERGE);
      m_mergeCells.SetContainer(container);
      m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, container, "CEudemonSkillMergeWnd");
    } else {
      container->EndUse();
      container->DetachWindow(WND_EUDEMON_SKILL_MERGE);
      m_mergeCells.SetContainer(nullptr);
      m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, container);
    }
    // The pairing is set on both containers and cleared on both, so neither keeps pointing at the
    // other once the window is hidden.
    if (store) {
      store->SetPairedContainer(on ? container : nullptr);
      container->SetPairedContainer(on ? store : nullptr);
    }
  }
  // Kept outside the merge container's block, so the depot listener is added and removed even when
  // the work skill has no container.
  if (store && MsgRegistry()) {
    if (on)
      m_registrations.AddUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, store, "");
    else
      m_registrations.UnregisterUpdateListener(this, PZUV_PACKAGEUPDATE, kContainerKind, store);
  }
}

// Package updates also reach this listener but change nothing here; the cells are refreshed by
// EVENT_CELLS_CHANGED.
void CEudemonSkillMergeWnd::OnUpdate(IUpdateEvent* e) {
  if (e && e->GetMsgId() == PZUV_ACTORUPDATE) ShowAvailableTacit(static_cast<IGameData*>(const_cast<void*>(e->GetSource())));
}

void CEudemonSkillMergeWnd::ShowAvailableTacit(IGameData* source) {
  IEudemonTable* table = EudemonTable();
  if (!source || !table) return;
  const SEudemonLevelDef* def = table->GetLevelDef(source->GetAttr(ATTR_EUDEMON_LEVEL));
  if (!def) return;
  // Shows the tacit left after the amount in the current level's definition: 500 with a level
  // amount of 120 shows 380. The amount is widened to 64 bits before it is negated, so the
  // negation cannot overflow.
  m_pTacit->SetWindowTextA(StrFormatCut(511, "可用默契值：%d", AddClamped(source->GetAttr(ATTR_EUDEMON_TACIT), -int64_t(def->tacit))).c_str());
}

// Checks in turn the NPC, the tacit, the main item and at least one side item, and stops at the
// first that fails. The last three tell the player why.
void CEudemonSkillMergeWnd::OnMerge() {
  IGameData* data = GameData();
  if (!data || !IsNearEudemonNpc()) return;
  const int tacit = data->GetAttr(ATTR_EUDEMON_TACIT);
  IEudemonTable* table = EudemonTable();
  const SEudemonLevelDef* def = table ? table->GetLevelDef(data->GetAttr(ATTR_EUDEMON_LEVEL)) : nullptr;
  if (!def) return;
  // The tacit has to exceed the level's amount; being equal is not enough. With an amount of 120,
  // a tacit of 120 is refused and 121 passes. The 64-bit subtraction cannot overflow.
  if (int64_t(tacit) - def->tacit <= 0) {
    Message("守护神默契值不足，无法融合");
    return;
  }
  IWorkSkill* skill = GetWorkSkill(kWorkSkill);
  IItemContainer* container = skill ? skill->GetContainer() : nullptr;
  if (!container) return;
  if (!container->GetItem(0)) {
    Message("请放入主融合守护神技能物品");
    return;
  }
  bool any = false;
  for (int cell = 1; cell < container->GetCellCount() && !any; ++cell) any = container->GetItem(cell) != nullptr;
  if (!any) {
    Message("请放入待融合的守护神技能物品");
    return;
  }
  // The record is sent with all its bytes zero; the items to merge are those lying in the work
  // skill's container.
  u8 record[kRecordSize] = {};
  skill->Request(record, kRecordSize);
}

// Plays the effect of each cell noted beforehand and clears its note, so a second EVENT_MERGED
// without new notes plays nothing.
void CEudemonSkillMergeWnd::PlayMergeEffects() {
  for (int i = 0; i < EFFECTS; ++i) {
    if (!m_effects[i] || !m_noted[i]) continue;
    m_effects[i]->SelectSegment(0);
    m_effects[i]->SetVisible(TRUE);
    m_effects[i]->Play();
    m_noted[i] = false;
  }
}

// Called by every effect that stops. The flag is passed along because the stops made in
// StopAllEffects call back here as well.
void CEudemonSkillMergeWnd::OnEffectStopped() { StopAllEffects(m_effects, EFFECTS, &m_bStopping); }
