// The full skill depot window (901): the depot cells with a purple glow over the
// highest-quality items, selling and opening cells, the player's money and
// comprehension on work skill 60 with its tier and price.
#pragma once

#include "metasoul/EudemonDepotBase.h"
#include "metasoul/EudemonHelpers.h"

class WndCAnimateX;
class XCheckBox;

class CEudemonSkillDiegstWnd : public CEudemonDepotBase {
 public:
  // Child ids; they match client/layouts/metasoul.res.
  enum : int { CHILD_CLOSE = 1, CHILD_MONEY = 6, CHILD_WEN_COINS = 11, CHILD_SELL_ALL = 13, CHILD_OPEN = 14,
               CHILD_SELL_CURSOR = 15, CHILD_PAY_GOLD = 19, CHILD_PAY_SILVER = 20, CHILD_PRICE = 21,
               CHILD_COMPREHEND = 22, CHILD_COMPREHEND_1 = 23, CHILD_FIRST_TIER = 24, CHILD_CHOSEN = 29,
               CHILD_TOGGLE = 30, CHILD_SILVER = 34, CHILD_LIST = 35 };
  enum : int { FIRST_CELL_ID = 500, FIRST_EFFECT_ID = 1500 };
  static constexpr int kWorkSkill = 60;
  static constexpr int kRecordSize = 20;

  CEudemonSkillDiegstWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  void OnUpdate(IUpdateEvent* e) override;

 private:
  bool MakeEffects(COrlithHelper* helper, IResObject* sub);
  void OnShown() override;
  void OnHidden() override;
  void ToggleList() override;
  void RefreshMoney(IGameData* source);
  void RefreshPrice();
  void RefreshEffects();
  void StopEffects();
  void OnPayChanged(XCheckBox* changed, XCheckBox* other, int state);
  void Comprehend(u32 mode);

  WndCAnimateX* m_effects[kCells] = {};
  XWindow* m_money[3] = {};
  XWindow* m_pWenCoins = nullptr;
  XWindow* m_pSilver = nullptr;
  XWindow* m_pPrice = nullptr;
  XWindow* m_tiers[5] = {};
  XCheckBox* m_pPayGold = nullptr;
  XCheckBox* m_pPaySilver = nullptr;
  CActorUpdateSource m_actor;
  bool m_bStopping = false;              // each effect's stop calls back
};
