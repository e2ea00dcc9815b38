// The rich-man game's prize dish: a centre cell (0) and eight ring cells (1..8) of
// goods. A highlight runs around the ring while the reels spin and, once they stop,
// runs on to the prize, marks it, shows it in the centre and tells the server.
#pragma once

#include <string>
#include <unordered_map>

#include "activities/RichManGoodsTable.h"
#include "controls/ItemViewBoxMgr.h"
#include "core/HostRegistrations.h"
#include "platform/orlith/TimeAxis.h"

class CViewBoxButton;

class CGamblingDisVBMgr : public CItemViewBoxMgr, public ITimerCallback {
 public:
  static constexpr int kCellCount = 9;
  static constexpr int kRingSize = 8;
  static constexpr int kRotateMs = 70;
  enum : int { TIMER_PRE_ROTATE = 0, TIMER_FINAL_ROTATE = 1 };
  // The highlight's way round the ring.
  static constexpr int kRingOrder[kRingSize] = {1, 2, 3, 6, 5, 8, 7, 4};
  // What the ring shows before the first play.
  static constexpr int kDefaultGoods[kRingSize] = {40109, 40110, 40111, 40112, 40113, 8504, 8514, 8524};

  CGamblingDisVBMgr();
  ~CGamblingDisVBMgr() override;

  void ArrangeDish(const SRichDishEntry& prize);
  void StartSpin();
  void StartFinalRotate();
  void StopAll();
  void ShowCenter(u32 itemTypeId);
  void ShowDefaultGoods();
  void MarkRing(int marked);
  void StepRing();

  const char* GetCellTipText(int index) override;
  int GetCellCount() override { return kCellCount; }
  // -1 draws every ring cell; the centre is never drawn here.
  void RefreshCells(int index) override;
  void OnTimer(int timerId) override;

  int GetRingStep() const { return m_nRingStep; }
  int GetTargetCell() const { return m_nTargetCell; }
  u32 GetCenterItem() const { return m_dwCenterItem; }
  const SRichDishEntry* GetEntry(int cell) const;
  bool IsRotating(int timerId) const { return m_timers.HasTimer(const_cast<CGamblingDisVBMgr*>(this), timerId); }

 private:
  CViewBoxButton* Cell(int index);
  void StartPreRotate();
  void StartRealRotate();
  void FinalRotateStep();

  int m_nRingStep = 0;
  std::unordered_map<int, SRichDishEntry> m_dish;
  u32 m_dwCenterItem = 0;
  int m_nTargetCell = 0;
  std::string m_cellTip;
  CHostRegistrations m_timers;
};
