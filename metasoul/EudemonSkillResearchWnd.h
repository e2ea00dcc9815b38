// The research pages of the research tab window (903): 905 beside the eudemon's worn
// star ring and skills, 904 (CEudemonSkillResearchWnd2) beside the skill depot.
#pragma once

#include "metasoul/EudemonResearchBase.h"

// A page whose eight cells follow the eudemon's equipment container. The base class calls the
// private overrides; OnShown and each actor update lead to RefreshEquipment, which binds the
// cells, and OnHidden unbinds them.
class CEudemonSkillResearchWnd : public CEudemonResearchBase {
 public:
  // Child ids; they match client/layouts/metasoul.res.
  enum : int { CHILD_MONEY = 4, CHILD_WEN_COINS = 9, CHILD_PAY_GOLD = 12, CHILD_PAY_SILVER = 13, CHILD_FIRST_LINE = 18,
               CHILD_FIRST_PROTECT = 23, CHILD_PRICE = 28, CHILD_RESEARCH = 29, CHILD_CLOSE = 30, CHILD_SILVER = 44 };
  // Cell 0 is the star ring, which the page keeps hidden; cells 1 to 7 are the skills.
  enum : int { EQUIP_CELLS = 8 };

  CEudemonSkillResearchWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnCellsChanged(const int* cells, int count) override;
  void OnActorUpdate(IGameData* source) override;
  void RefreshEquipment(IGameData* source);

  CItemViewBoxMgr m_equip;
};

// The depot cells are bound in OnShown and released in OnHidden, so they follow the container only
// while the page is shown.
class CEudemonSkillResearchWnd2 : public CEudemonResearchBase {
 public:
  enum : int { CHILD_MONEY = 5, CHILD_WEN_COINS = 10, CHILD_PAY_GOLD = 14, CHILD_PAY_SILVER = 15, CHILD_FIRST_LINE = 19,
               CHILD_FIRST_PROTECT = 24, CHILD_PRICE = 29, CHILD_RESEARCH = 30, CHILD_CLOSE = 31, CHILD_SILVER = 37 };
  enum : int { DEPOT_CELLS = 36, FIRST_DEPOT_CELL_ID = 500 };

  CEudemonSkillResearchWnd2();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void OnShown() override;
  void OnHidden() override;
  void OnCellsChanged(const int* cells, int count) override;
  // Only the money depends on the actor here; depot cells are redrawn through OnCellsChanged.
  void OnActorUpdate(IGameData* source) override { RefreshMoney(source); }

  CItemViewBoxMgr m_depot;
  // Set once the grid has been tried, and not reset afterwards.
  bool m_bDepotMade = false;
};
