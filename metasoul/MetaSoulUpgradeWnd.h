// Two more metasoul work-skill windows: choosing properties of a metasoul (1000021,
// work skill 66), with the item count the choice takes, and upgrading one (1000018,
// work skill 65), with its cost and an optional extra.
#pragma once

#include "metasoul/MetaSoulWorkSkillWnd.h"

class XCheckBox;

class CMetaSoulSelectWnd final : public CMetaSoulWorkSkillWnd {
 public:
  // Child ids; they must match client/layouts/metasoul.res.
  enum : int { CHILD_LABEL0 = 6, CHILD_TICK0 = 11, CHILD_COUNT = 19, CHILD_REQUEST = 20, CHILD_CLOSE = 21, CHILD_CLOSE2 = 22 };
  static constexpr int kRows = 5;

  ~CMetaSoulSelectWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int GetWorkSkillId() override { return 66; }
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  IMetasoul* CellMetasoul();
  void ResetRows();
  void OnCellsChanged(int p1, int count);
  void OnTickChanged(int boxId);
  void OnRequestClick();

  XWindow* m_pCount = nullptr;
  XWindow* m_pLabels[kRows] = {};
  XCheckBox* m_pTicks[kRows] = {};
  int m_nRows = 0;
  int m_offsets[kRows] = {};  // row r shows property r + offset r
};

class CMetaSoulUpgradeWnd final : public CMetaSoulWorkSkillWnd {
 public:
  // Child ids; they must match client/layouts/metasoul.res.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_ACTION = 1,
    CHILD_EXTRA_LABEL = 4,
    CHILD_CLOSE2 = 8,
    CHILD_COST = 10,
    CHILD_EFFECT = 13,
    CHILD_EXTRA = 14,
  };
  // No box of the module carries it; hiding still withdraws any box that does.
  static constexpr int kConfirmTag = 327690;

  ~CMetaSoulUpgradeWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int GetWorkSkillId() override { return 65; }

 private:
  void OnCosts(int base, int extra) override;
  void ShowCost(bool withExtra);
  // The button's and event 9's request, sent as the check box stands.
  void OnRequest() override;
  void OnShown(bool shown) override;

  XWindow* m_pExtraLabel = nullptr;
  XWindow* m_pCost = nullptr;
  XCheckBox* m_pExtra = nullptr;
  int m_nExtraCost = 0;
  int m_nBaseCost = 0;
};
