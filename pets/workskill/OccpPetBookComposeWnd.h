// Window 1000034: composes soul-skill books through work skill 75 and shows the chance
// of each of six outcomes; a special item in the last cell switches to the second set
// of chances. Children by id match client/layouts/pets/workskill.res.
#pragma once

#include "controls/ItemViewBoxMgr.h"
#include "core/EventWnd.h"

class XButton;

// The compose record of a book (IDataCenter::GetSoulBookComposeDef): six rates in
// hundredths of a percent, then the same six with the special item.
struct SSoulBookComposeDef {
  i32 rates[6];
  i32 ratesWithSpecial[6];
};
static_assert(sizeof(SSoulBookComposeDef) == 48, "soul-book compose record layout");

class COccpPetBookComposeWnd final : public CEventGeneralWnd, public IActionListener, public IUpdateListener {
 public:
  enum : int { CHILD_CLOSE = 0, CHILD_COMPOSE = 1, CHILD_RATE0 = 7 };  // rates at 7, 9, … 17
  enum : int {
    WE_OCCPPETBOOKCOMPOSE_0 = 0,
    WE_OCCPPETBOOKCOMPOSE_100 = 100,  // the caption "不满意"
    WE_OCCPPETBOOKCOMPOSE_101 = 101,  // the caption "魂技合成"
  };
  static constexpr int kCells = 5, kOutcomes = 6;
  static constexpr int kSpecialItem = 59321;
  static constexpr u8 kWorkSkill = 75;

  ~COccpPetBookComposeWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnEscape() override;
  void OnAction(IAction*) override {}
  void OnUpdate(IUpdateEvent* e) override;
  CItemViewBoxMgr& Cells() { return m_cells; }

 private:
  void OnShowChanged(int shown);
  void ShowRates();
  void ClearRates();
  int GetComposeId(int typeId);
  void OnCompose();
  // Work skill 75 and its container; null when either is missing.
  IItemContainer* Container(IWorkSkill** skill = nullptr);

  CItemViewBoxMgr m_cells;
  XButton* m_pCompose = nullptr;
  XWindow* m_pRates[kOutcomes] = {};
  IItemContainer* m_pBound = nullptr;
};
