// The grandmaster refine window (281) and the fee refine windows (287, 1000022): the
// refine window over other work skills. The grandmaster one asks for an item first;
// the fee ones show the fee, take the material list from the work skill and close when
// the player walks away.
#pragma once

#include "refine/RefineWnd.h"

class C8L_RefineWnd final : public CRefineWnd {
 public:
  static constexpr int kRequiredItem = 30115;

  void OnRefine() override;
  void ShowLevel() override;
  void AutoRefineStep() override;
  int GetWorkSkillID() override { return 32; }
  void SetTitle(const void* info) override;
};

class C8L_RefineFeeWnd : public CRefineWnd {
 public:
  enum : int { CHILD_GOLD = 43, CHILD_SILVER = 44, CHILD_COPPER = 45 };
  static constexpr int kWalkTimer = 0;
  static constexpr int kWalkMs = 500;
  static constexpr long long kWalkLimit = 10000;

  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;
  void OnCellsChanged(const int* cells, int count) override;

 private:
  SHostPos m_opened = {0, 0};
};

class C8L_RefineWnd2 final : public C8L_RefineFeeWnd {
 public:
  int GetWorkSkillID() override { return 33; }
};

// Passes the automatic refine's timer on to the base as 287 does, so that the refine
// goes on after a result here too.
class C8L_RefineWnd3 final : public C8L_RefineFeeWnd {
 public:
  int GetWorkSkillID() override { return 70; }
};
