/*
 * Runs two work-skill windows over the cells of their common base. The select window lists the
 * properties of the metasoul in its first cell as tick rows, shows an item count for the ticked
 * ones and sends the choice as a bit mask. The upgrade window shows the cost the host sends, adds
 * the optional extra when its box is ticked, and sends the box's state. In both, showing binds the
 * work skill's container before the cells are set up.
 */
#include "metasoul/MetaSoulUpgradeWnd.h"

#include <cstdint>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ItemBoxViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/CraftRecords.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "metasoul/MetasoulData.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XCheckBox.h"

// ---- choosing properties (1000021) ----------------------------------------------------

// The show event goes first, whether or not the window was ever made; then the cells.
CMetaSoulSelectWnd::~CMetaSoulSelectWnd() {
  m_registrations.DisableShowEvent(WND_METASOUL_SELECT);
  m_pCells.reset();
}

// Passes true to CreateCells so that null layout children are skipped instead of failing the
// window. The rows are reset only after RequiredFound, because ResetRows uses the count, label and
// tick pointers unchecked.
int CMetaSoulSelectWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateCells(helper, parent, res, wndId, true)) return 0;
  auto* request = Require<XButton>(CHILD_REQUEST);
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* close2 = Require<XButton>(CHILD_CLOSE2);
  m_pCount = Require<XWindow>(CHILD_COUNT);
  for (int r = 0; r < kRows; ++r) {
    m_pLabels[r] = Require<XWindow>(CHILD_LABEL0 + r);
    m_pTicks[r] = Require<XCheckBoxEx>(CHILD_TICK0 + r);
  }
  if (!RequiredFound()) return 0;
  request->m_sigClick.connect(this, [this] { OnRequestClick(); });
  for (XCheckBox* tick : m_pTicks)
    static_cast<XCheckBoxEx*>(tick)->m_sigChange.connect(this, [this](int id) { OnTickChanged(id); });
  ResetRows();
  PlaceWindow(this, 0, 48);
  return FinishCreate({close, close2}, 1, nullptr);
}

// Replaces the base dispatch without calling it, so cost, request and effect events do nothing
// here.
int CMetaSoulSelectWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == EVENT_CELLS) OnCellsChanged(p1, p2);
  // Hidden, the select window only resets its rows: its cells keep their pictures.
  if (eventId == EVENT_SHOW_NOTICE && GetWorkSkill(u8(GetWorkSkillId())) && UseContainer(p1 == 1, false)) {
    if (p1 == 1) {
      m_pCells->SetCellCount(1);
      m_pCells->UpdateCellVisibility();
    } else {
      ResetRows();
    }
  }
  return 0;
}

// The cell's 64-bit object id is split into low and high halves for the lookup. An empty cell, an
// unknown object or one without a metasoul gives null.
IMetasoul* CMetaSoulSelectWnd::CellMetasoul() {
  IViewBoxItem* item = m_pCells->GetCellItem(0);
  if (!item) return nullptr;
  const u64 id = item->GetObjectId();
  IGameObject* object = FindObject(u32(id), u32(id >> 32));
  return object ? object->GetMetasoul() : nullptr;
}

void CMetaSoulSelectWnd::ResetRows() {
  m_pCount->SetWindowTextA("0个");
  for (int r = 0; r < kRows; ++r) {
    m_pTicks[r]->SetState(0);
    m_pTicks[r]->SetVisible(FALSE);
    m_pLabels[r]->SetVisible(FALSE);
  }
}

void CMetaSoulSelectWnd::OnCellsChanged(int p1, int count) {
  RefreshListedCells(m_pCells.get(), p1, count);
  // Rows are cleared before the metasoul is looked up, so an emptied cell leaves no old properties
  // or ticks on screen.
  ResetRows();
  IMetasoul* soul = CellMetasoul();
  if (!soul) return;
  m_nRows = 0;
  for (int& offset : m_offsets) offset = 0;
  for (int i = 0; i < kRows; ++i) {
    IMetasoulSlot* property = soul->GetSlot(i);
    if (!property) continue;
    const int r = m_nRows++;
    m_pTicks[r]->SetVisible(TRUE);
    m_pLabels[r]->SetVisible(TRUE);
    const char* text = property->GetName();
    m_pLabels[r]->SetWindowTextA(text ? text : "");
    // Empty slots are skipped, so the rows close up and the offset leads back to the slot. With
    // slots 0, 2 and 3 filled, rows 0, 1 and 2 get offsets 0, 1 and 1; row 1 then means slot 1 + 1
    // = 2.
    m_offsets[r] = i - r;
  }
}

// Told before the click turns the box: the count is that of the state the box takes.
void CMetaSoulSelectWnd::OnTickChanged(int boxId) {
  const int r = boxId - CHILD_TICK0;
  if (r < 0 || r >= kRows) return;
  XCheckBox* box = m_pTicks[r];
  const int state = box->GetState();
  // Turned for the moment so that the loop below reads all boxes alike, including the clicked one.
  // The old state must be put back at the end, or the click's own turn would undo the change.
  box->SetState(!state);
  IDataCenter* center = DataCenter();
  IMetasoul* soul = center ? CellMetasoul() : nullptr;
  if (soul) {
    u16 codes[kRows] = {};
    int n = 0;
    for (int row = 0; row < m_nRows; ++row) {
      if (!m_pTicks[row]->GetState()) continue;
      // Codes are packed without gaps: n counts the ticked rows whose slot still exists, and
      // cannot pass kRows.
      if (IMetasoulSlot* property = soul->GetSlot(row + m_offsets[row])) codes[n++] = u16(property->GetCode());
    }
    m_pCount->SetWindowTextA(StrFormatCut(63, "%d个", center->GetPropertyItemCount(codes, n)).c_str());
  }
  box->SetState(state);
}

void CMetaSoulSelectWnd::OnRequestClick() {
  IWorkSkill* ws = GetWorkSkill(u8(GetWorkSkillId()));
  if (!ws) return;
  u8 mask = 0;
  // Bits stand for slots, not rows. With offsets 0 and 1, ticking rows 0 and 1 sets bits 0 and 2,
  // giving mask 5. With nothing ticked the mask goes out as 0.
  for (int r = 0; r < m_nRows; ++r)
    if (m_pTicks[r]->GetState()) mask = u8(mask | (1u << (r + m_offsets[r])));
  ws->Request(&mask, 1);
}

// ---- upgrading (1000018) ----------------------------------------------------------------

// The cells go first, then the show event, whether or not the window was ever made.
CMetaSoulUpgradeWnd::~CMetaSoulUpgradeWnd() {
  m_pCells.reset();
  m_registrations.DisableShowEvent(WND_METASOUL_UPGRADE);
}

int CMetaSoulUpgradeWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateCells(helper, parent, res, wndId)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  auto* close2 = Require<XButton>(CHILD_CLOSE2);
  auto* action = Require<XButton>(CHILD_ACTION);
  // These two children are not kept, but the window is refused when either is absent.
  Require<XWindow>(3);
  Require<XWindow>(5);
  m_pExtraLabel = Require<XWindow>(CHILD_EXTRA_LABEL);
  m_pCost = Require<XWindow>(CHILD_COST);
  m_pExtra = Require<XCheckBox>(CHILD_EXTRA);
  auto* effect = Require<WndCAnimateX>(CHILD_EFFECT);
  if (!RequiredFound()) return 0;
  action->m_sigClick.connect(this, [this] { OnRequest(); });
  m_pExtra->m_sigState.connect(this, [this](int state) { ShowCost(state != 0); });
  m_pExtraLabel->SetVisible(FALSE);
  m_pExtra->SetVisible(FALSE);
  return FinishCreate({close, close2}, 1, effect);
}

void CMetaSoulUpgradeWnd::ShowCost(bool withExtra) {
  // Both come from the host: summed wide, so that no pair of them wraps.
  const int64_t cost = withExtra ? int64_t(m_nBaseCost) + m_nExtraCost : m_nBaseCost;
  // Shown in units of ten thousand with the rest dropped: 1239999 appears as 123. Dividing before
  // the cast keeps even the sum of two large ints within int.
  m_pCost->SetWindowTextA(StrFormatCut(9, "%d", int(cost / 10000)).c_str());
}

// The costs are stored before ShowCost reads them, and are kept so that ticking the box later can
// show the sum without asking the host again. Base 300000 with extra 50000 shows 30, then 35 once
// ticked.
void CMetaSoulUpgradeWnd::OnCosts(int base, int extra) {
  m_nBaseCost = base;
  m_nExtraCost = extra;
  ShowCost(false);
  if (extra > 0) {
    m_pCells->UpdateCellVisibility();
    m_pExtra->SetVisible(TRUE);
    // Starts unticked to agree with the base cost just shown.
    m_pExtra->SetState(0);
    m_pExtraLabel->SetVisible(TRUE);
    return;
  }
  // Without an extra the second cell is hidden only when it is empty; an item already in it stays
  // in view.
  if (m_pCells->GetCellsAdded() > 1 && !m_pCells->GetCellItem(1)) m_pCells->GetCell(1)->SetVisible(FALSE);
  m_pExtra->SetVisible(FALSE);
  m_pExtraLabel->SetVisible(FALSE);
}

// Sent as the check box stands, without a confirmation.
void CMetaSoulUpgradeWnd::OnRequest() {
  IWorkSkill* ws = GetWorkSkill(u8(GetWorkSkillId()));
  if (!ws) return;
  i32 state = m_pExtra->GetState();
  // The check and the request get the same four bytes, and nothing is sent when the work skill
  // declines.
  if (ws->CanRequest(&state, 4)) ws->Request(&state, 4);
}

// On hiding, UseContainer has already cleared the cells. On showing, the cost stays blank and the
// extra hidden until OnCosts brings the figures.
void CMetaSoulUpgradeWnd::OnShown(bool shown) {
  if (!GetWorkSkill(u8(GetWorkSkillId())) || !UseContainer(shown)) return;
  if (!shown) {
    WithdrawTagged(kConfirmTag);
    return;
  }
  m_pCost->SetWindowTextA("");
  m_pExtraLabel->SetVisible(FALSE);
  m_pCells->SetCellCount(1);
  m_pCells->UpdateCellVisibility();
  m_pExtra->SetVisible(FALSE);
}
