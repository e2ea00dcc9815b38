/*
 * Fills and animates the prize dish. ArrangeDish deals the goods to the ring and fixes
 * m_nTargetCell, which the final rotation needs in order to stop. StartSpin then lets a 70 ms
 * timer push the highlight round through StepRing; StartFinalRotate swaps that timer for a second
 * one, whose ticks go through FinalRotateStep until the lit cell is the target. Both phases share
 * m_nRingStep, so the highlight runs on from where it was. m_dish feeds the redraw, the ring's
 * tips and the prize shown in the centre.
 */
#include "activities/GamblingDisVBMgr.h"

#include <vector>

#include "controls/ViewBoxButton.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

constexpr size_t kTipLimit = 2047;
const char kFinishCall[] = "T1489YK_PlayFinishi_ClientCallBack";

}  // namespace

CGamblingDisVBMgr::CGamblingDisVBMgr() { m_dish.reserve(100); }

CGamblingDisVBMgr::~CGamblingDisVBMgr() { m_timers.ReleaseAll(); }

// Gives null for an index out of range and for a cell that is not a CViewBoxButton, so callers
// test the result.
CViewBoxButton* CGamblingDisVBMgr::Cell(int index) {
  return index >= 0 && index < int(m_cells.size()) ? dynamic_cast<CViewBoxButton*>(m_cells[size_t(index)]) : nullptr;
}

const SRichDishEntry* CGamblingDisVBMgr::GetEntry(int cell) const {
  auto it = m_dish.find(cell);
  return it == m_dish.end() ? nullptr : &it->second;
}

// The order in which the cells were picked decides where goods land: five from list 1 first, then
// two from list 2, then one from list 3. A prize with goods replaces the first list 1 entry and
// its cell becomes the target; with goods 0 the list 3 cell does. If the picked cells begin 6, 2,
// a real prize lies in cell 6.
void CGamblingDisVBMgr::ArrangeDish(const SRichDishEntry& prize) {
  CRichManGoodsTable* table = CRichManGoodsTable::GetInstance();
  std::vector<int> a, b, c, cells;
  PickDistinctRandom(0, table->GetCount(1) - 1, 5, a);
  PickDistinctRandom(0, table->GetCount(2) - 1, 2, b);
  PickDistinctRandom(0, table->GetCount(3) - 1, 1, c);
  PickDistinctRandom(1, kRingSize, kRingSize, cells);
  m_dish.clear();
  size_t ia = 0, ib = 0, ic = 0;
  for (int p : cells) {
    SRichDishEntry entry;
    if (ia < a.size()) {
      entry = {table->GetGoods(a[ia], 1), 1};
      if (ia == 0 && prize.goods != 0) {
        entry = prize;
        m_nTargetCell = p;
      }
      ++ia;
    } else if (ib < b.size()) {
      entry = {table->GetGoods(b[ib++], 2), 2};
    } else if (ic < c.size()) {
      entry = {table->GetGoods(c[ic++], 3), 3};
      if (prize.goods == 0) m_nTargetCell = p;
    } else {
      continue;
    }
    m_dish[p] = entry;
  }
}

void CGamblingDisVBMgr::StartSpin() {
  MarkRing(0);
  StartPreRotate();
}

void CGamblingDisVBMgr::StartFinalRotate() {
  // Two running timers would both step the highlight, so the first ends before the second starts.
  m_timers.KillTimer(this, TIMER_PRE_ROTATE);
  StartRealRotate();
}

void CGamblingDisVBMgr::StopAll() {
  m_timers.KillTimer(this, TIMER_FINAL_ROTATE);
  m_timers.KillTimer(this, TIMER_PRE_ROTATE);
}

void CGamblingDisVBMgr::StartPreRotate() {
  m_timers.KillTimer(this, TIMER_PRE_ROTATE);
  m_timers.SetTimer(this, TIMER_PRE_ROTATE, kRotateMs, "CGamblingDisVBMgr::__StartPreRotate");
}

void CGamblingDisVBMgr::StartRealRotate() {
  m_timers.KillTimer(this, TIMER_FINAL_ROTATE);
  m_timers.SetTimer(this, TIMER_FINAL_ROTATE, kRotateMs, "CGamblingDisVBMgr::__RealStartRotate");
}

void CGamblingDisVBMgr::ShowCenter(u32 itemTypeId) {
  m_dwCenterItem = itemTypeId;
  if (CViewBoxButton* cell = Cell(0)) cell->SetAllBitmaps(itemTypeId ? GetItemIconOrDefault(int(itemTypeId)) : nullptr);
}

void CGamblingDisVBMgr::ShowDefaultGoods() {
  for (int i = 1; i <= kRingSize; ++i) {
    CViewBoxButton* cell = Cell(i);
    if (!cell) continue;
    // Stored as well as drawn, so that tips and RefreshCells find the default goods too.
    m_dish[i] = {kDefaultGoods[i - 1], 1};
    cell->SetAllBitmaps(GetItemIconOrDefault(kDefaultGoods[i - 1]));
  }
}

void CGamblingDisVBMgr::MarkRing(int marked) {
  for (int i = 1; i <= kRingSize; ++i)
    if (CViewBoxButton* cell = Cell(i)) cell->SetMarked(marked);
  // The centre stays marked whatever the argument.
  if (CViewBoxButton* centre = Cell(0)) centre->SetMarked(1);
}

// m_nRingStep is the next position to light, so the lit one is m_nRingStep - 1. It may stand at 8
// between calls and wraps here. At step 0 cell 1 lights up and position (0 + 7) % 8 = 7, cell 4,
// goes dark.
void CGamblingDisVBMgr::StepRing() {
  if (m_nRingStep < 0 || m_nRingStep >= kRingSize) m_nRingStep = 0;
  if (CViewBoxButton* cell = Cell(kRingOrder[m_nRingStep])) cell->SetMarked(1);
  if (CViewBoxButton* cell = Cell(kRingOrder[(m_nRingStep + kRingSize - 1) % kRingSize])) cell->SetMarked(0);
  ++m_nRingStep;
}

void CGamblingDisVBMgr::FinalRotateStep() {
  // With target 6, at position 3 of the ring order, the run ends on the tick that finds
  // m_nRingStep at 4. Before the first step -1 stands for no lit cell.
  int last = m_nRingStep >= 1 && m_nRingStep <= kRingSize ? kRingOrder[m_nRingStep - 1] : -1;
  if (last != m_nTargetCell) {
    StepRing();
    return;
  }
  m_timers.KillTimer(this, TIMER_FINAL_ROTATE);
  MarkRing(0);
  if (CViewBoxButton* cell = Cell(m_nTargetCell)) cell->SetMarked(1);
  const SRichDishEntry* prize = GetEntry(m_nTargetCell);
  ShowCenter(prize ? u32(prize->goods) : 0);
  if (IScriptCaller* caller = ScriptCaller()) caller->CallScript(kFinishCall);
}

void CGamblingDisVBMgr::OnTimer(int timerId) {
  if (timerId == TIMER_PRE_ROTATE) {
    StepRing();
    ShowCenter(0);
  } else if (timerId == TIMER_FINAL_ROTATE) {
    FinalRotateStep();
  }
}

void CGamblingDisVBMgr::RefreshCells(int index) {
  // Starts at 1, so what ShowCenter put in the centre survives a redraw.
  for (int i = 1; i < GetCellCount(); ++i)
    if (CViewBoxButton* cell = Cell(i)) cell->SetAllBitmaps(nullptr);
  int first = index == -1 ? 1 : index, last = index == -1 ? kRingSize : index;
  if (first < 1) return;
  for (int i = first; i <= last && i <= kRingSize; ++i) {
    CViewBoxButton* cell = Cell(i);
    const SRichDishEntry* entry = GetEntry(i);
    if (cell && entry && entry->goods != 0) cell->SetAllBitmaps(GetItemIconOrDefault(entry->goods));
  }
}

// The text lives in m_cellTip, so the pointer holds only until the next call. No goods or no item
// definition gives an empty text.
const char* CGamblingDisVBMgr::GetCellTipText(int index) {
  m_cellTip.clear();
  int goods = 0;
  if (index == 0) {
    goods = int(m_dwCenterItem);
  } else if (const SRichDishEntry* entry = GetEntry(index)) {
    goods = entry->goods;
  }
  IDataCenter* dc = DataCenter();
  const SItemDef* def = goods && dc ? dc->GetItemDef(goods) : nullptr;
  if (!def || def->id == 0) return m_cellTip.c_str();
  std::string text = "[:255,255,255,c] ";
  text.append(FieldText(def->name));
  text += "\r\n\r\n";
  text.append(FieldText(def->desc));
  text += "\r\n";
  m_cellTip = GbkPrefix(text, kTipLimit);
  return m_cellTip.c_str();
}
