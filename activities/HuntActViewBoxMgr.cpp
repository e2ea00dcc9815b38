/*
 * Keeps the treasures in two arrays: m_prizes holds them by prize index, m_grid by the cell that
 * shows them. Shuffling and moving touch only m_grid and stay inside one reel, a run of five
 * cells, so a reel keeps its treasures and MovePrize can find one again by its type. The timers
 * must be stopped before treasures are put in place, or the next tick reshuffles them. Moves show
 * only after Refresh, which a shuffle calls itself.
 */
#include "activities/HuntActViewBoxMgr.h"

#include <cstdlib>
#include <utility>

#include "activities/LotteryViewBoxMgr.h"
#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxRefs.h"

namespace {

const char kTimerName[] = "CHuntActViewBoxMgr::StartTimer";

bool IsCell(int cell) { return cell >= 0 && cell < CHuntActViewBoxMgr::kCells; }

}  // namespace

CHuntActViewBoxMgr::CHuntActViewBoxMgr() { Clear(); }

CHuntActViewBoxMgr::~CHuntActViewBoxMgr() {
  StopTimer();
  Clear();
}

void CHuntActViewBoxMgr::Clear() {
  m_prizes.fill(0);
  m_grid.fill(0);
}

void CHuntActViewBoxMgr::SetPrize(int index, u32 itemTypeId) {
  if (index < 0 || index >= kPrizes) return;
  m_prizes[size_t(index)] = itemTypeId;
  // Prize 7 is reel 2, row 1, hence cell 2 * 5 + 1 = 11.
  m_grid[size_t(index / kPrizesPerReel * kRows + index % kPrizesPerReel)] = itemTypeId;
}

void CHuntActViewBoxMgr::MovePrize(int index, int target) {
  if (index < 0 || index >= kPrizes || !IsCell(target)) return;
  const u32 prize = m_prizes[size_t(index)];
  if (m_grid[size_t(target)] == prize) return;
  const int first = target / kRows * kRows;
  for (int c = first; c < first + kRows; ++c) {
    // Once exchanged, the target holds the prize, so a later cell of the same type is only
    // rewritten with its own value and the loop can run on.
    if (m_grid[size_t(c)] != prize) continue;
    m_grid[size_t(c)] = m_grid[size_t(target)];
    m_grid[size_t(target)] = prize;
  }
}

void CHuntActViewBoxMgr::VacateCell(int cell) {
  // A cell the server named may lie anywhere.
  if (!IsCell(cell) || m_grid[size_t(cell)] == 0) return;
  // Cell 12 searches 10..14. Without an empty cell there the treasure stays where it is.
  const int first = cell / kRows * kRows;
  for (int c = first; c < first + kRows; ++c) {
    if (m_grid[size_t(c)] != 0) continue;
    m_grid[size_t(c)] = m_grid[size_t(cell)];
    m_grid[size_t(cell)] = 0;
    return;
  }
}

void CHuntActViewBoxMgr::ShuffleReel(int reel) {
  if (reel < 1 || reel > kReels) return;
  const size_t first = size_t(reel - 1) * kRows;
  for (int j = 0; j < kRows; ++j) {
    int k = rand() % kRows;
    if (k != j) std::swap(m_grid[first + size_t(j)], m_grid[first + size_t(k)]);
  }
  Refresh();
}

void CHuntActViewBoxMgr::ShuffleAll() {
  for (int reel = 1; reel <= kReels; ++reel) ShuffleReel(reel);
}

void CHuntActViewBoxMgr::Refresh() {
  for (size_t i = 0; i < m_cells.size(); ++i) {
    if (i < m_grid.size() && m_grid[i] != 0)
      m_cells[i]->SetIcon(VIEWBOX_KIND_ITEM2, int(m_grid[i]));
    else
      m_cells[i]->ShowItem(nullptr);
  }
}

void CHuntActViewBoxMgr::StartTimer() {
  StopTimer();
  for (int reel = 1; reel <= kReels; ++reel) m_timers.SetTimer(this, reel, kReelMs[reel - 1], kTimerName);
}

void CHuntActViewBoxMgr::StopTimer() {
  for (int reel = 1; reel <= kReels; ++reel) m_timers.KillTimer(this, reel);
}

// The timer ids are the reel numbers 1..5, so the id passes straight through.
void CHuntActViewBoxMgr::OnTimer(int timerId) { ShuffleReel(timerId); }

IViewBoxItem* CHuntActViewBoxMgr::GetCellItem(int index) {
  if (!IsCell(index) || m_dwPackageId == 0 || m_grid[size_t(index)] == 0) return nullptr;
  return FindPackageItem(m_dwPackageId, m_grid[size_t(index)]);
}
