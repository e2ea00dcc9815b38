// The clan palace (window 1006): the clan's construction, cohesion, activity, level and
// funds as the server sends them, what the clan's level consumes, and the palace's
// requests.
#pragma once

#include "social/ClanBuildingWnd.h"
#include "social/ClanTables.h"

class XEdit;

class CClanPalaceWnd : public CClanBuildingWnd {
 public:
  enum : int {
    CHILD_CONSTRUCTION = 2,
    CHILD_COHESION = 3,
    CHILD_ACTIVITY = 4,
    CHILD_LEVEL = 5,
    CHILD_LEVEL_UP = 6,
    CHILD_FUNDS = 7,
    CHILD_ORE = 8,
    CHILD_CRYSTAL = 9,
    CHILD_AMOUNT = 10,
    CHILD_CONTRIBUTE = 11,
    CHILD_TOKEN = 12,
    CHILD_CLOSE2 = 13,
    CHILD_LEVEL_ACTIVITY = 15,
    CHILD_LEVEL_FUNDS = 16,
    CHILD_DONATE_FUNDS = 17,
  };
  static constexpr int kLevelTipBase = 3001;
  static constexpr int kDonateTip = 3200;

  CClanPalaceWnd() = default;
  ~CClanPalaceWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

  const CClanConsumeTable& GetConsumeTable() const { return m_consume; }

 protected:
  int MinAnswerSize() const override { return 20; }
  bool OnAnswer(const u8* record, int size) override;

 private:
  void Contribute();

  XWindow* m_pTexts[5] = {};  // construction, cohesion, activity, level, funds
  XWindow* m_pLevelUp = nullptr;
  XEdit* m_pAmount = nullptr;
  XWindow* m_pLevelActivity = nullptr;
  XWindow* m_pLevelFunds = nullptr;
  CClanConsumeTable m_consume;
};
