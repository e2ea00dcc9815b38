// The hunt's 25 cells: five reels of five, three treasures a reel. While a shot is
// prepared every reel reshuffles on its own timer; once the server has said what the
// arrows hit, the treasures are moved within their reels onto the arrows' rows.
#pragma once

#include <array>

#include "controls/ItemViewBoxMgr.h"
#include "core/HostRegistrations.h"

class CHuntActViewBoxMgr : public CItemViewBoxMgr, public ITimerCallback {
 public:
  static constexpr int kReels = 5;
  static constexpr int kRows = 5;
  static constexpr int kCells = kReels * kRows;
  static constexpr int kPrizes = 15;
  static constexpr int kPrizesPerReel = 3;
  // The reels' timers 1..5, the leftmost fastest.
  static constexpr int kReelMs[kReels] = {200, 300, 450, 650, 750};

  CHuntActViewBoxMgr();
  ~CHuntActViewBoxMgr() override;

  void Clear();
  // Prize i goes to row i mod 3 of reel i div 3; an index outside 0..14 is ignored.
  void SetPrize(int index, u32 itemTypeId);
  // Exchanges the first cell of the target's reel that shows the prize's type with the
  // target cell.
  void MovePrize(int index, int target);
  // Moves the cell's treasure to the first empty cell of its reel.
  void VacateCell(int cell);
  void ShuffleReel(int reel);  // 1..5
  void ShuffleAll();
  void Refresh();
  void StartTimer();
  void StopTimer();
  void OnTimer(int timerId) override;
  void SetPackageId(u32 id) { m_dwPackageId = id; }
  u32 GetPackageId() const { return m_dwPackageId; }

  u32 GetPrize(int index) const { return index >= 0 && index < kPrizes ? m_prizes[size_t(index)] : 0; }
  u32 GetGridCell(int cell) const { return cell >= 0 && cell < kCells ? m_grid[size_t(cell)] : 0; }
  bool IsSpinning(int reel) const { return m_timers.HasTimer(const_cast<CHuntActViewBoxMgr*>(this), reel); }

  IViewBoxItem* GetCellItem(int index) override;
  // The cells take no clicks and no drags.
  int OnCellMouseDown(u32, u32, int, int, int) override { return 1; }

 private:
  std::array<u32, kPrizes> m_prizes = {};
  std::array<u32, kCells> m_grid = {};
  u32 m_dwPackageId = 0;
  CHostRegistrations m_timers;
};
