// Window 243 shows the player's cultivation path and level with the values the level
// grants, refreshed by the genius-skill messages while it is shown; window 361 shows
// the player's attribute 1005 each time it is shown or hidden.
#pragma once

#include "core/EventWnd.h"
#include "core/SkillMsgRegistration.h"
#include "skills/SkillV2ResponseListener.h"

class XButton;

class CNewMaxLimitWnd final : public CEventGeneralWnd, public IActionListener {
 public:
  // Child ids; they must match client/layouts/skills.res.
  enum : int {
    CHILD_CLOSE = 1,
    CHILD_PATH = 21,
    CHILD_LEVEL = 22,
    CHILD_LEVEL_TEXT = 23,
    CHILD_PROGRESS = 24,
    CHILD_FIRST_ROW = 25,  // rows 0 to 13
  };
  enum : int {
    WE_NEWMAXLIMIT_0 = 0,  // a genius skill changed while the player has no camp: empty
    WE_NEWMAXLIMIT_1 = 1,  // a genius answer: the level text again
  };
  static constexpr int kRows = 14;
  static constexpr int kNumberLimit = 19;  // characters of a number text
  // Row r shows the level definition's value kRowValue[r].
  static constexpr int kRowValue[kRows] = {0, 1, 2, 3, 4, 10, 11, 7, 8, 9, 5, 6, 12, 13};

  CNewMaxLimitWnd() = default;
  // The level-limit listener the window started stays with the module, not the window.
  ~CNewMaxLimitWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;

  void StartListenSkillUpgrade() { m_reg.Start(this, "CNewMaxLimitWnd::StartListenSkillUpgrade"); }
  void StopListenSkillUpgrade() { m_reg.Stop(); }

  void ClearLevelInfo();
  void FillLevelInfo();
  // -1 when the row's label is missing.
  int SetRowText(int row, const char* text);
  int SetRowNumber(int row, int value);
  // "修真" for an even camp (none included), "炼魔" for an odd one.
  static const char* GetPathName(int camp);

  void OnCloseClick();

 private:
  void SetLevelText(ICultivationData* cultivation);

  XWindow* m_aValueLabel[kRows] = {};
  XWindow* m_pPathLabel = nullptr;
  XWindow* m_pLevelLabel = nullptr;
  XWindow* m_pLevelTextLabel = nullptr;
  XWindow* m_pProgressLabel = nullptr;
  XButton* m_pCloseBtn = nullptr;
  CSkillMsgRegistration m_reg{PZUV_SKILLV2UPGRADE};
  CSkillV2ResponseListener m_v2Listener;
};

class CNewMaxLimitTipWnd final : public CEventGeneralWnd {
 public:
  enum : int { CHILD_CLOSE = 1, CHILD_SPARE = 2, CHILD_VALUE = 3 };
  static constexpr int kAttrLimit = 1005;
  static constexpr int kValueLimit = 100;

  CNewMaxLimitTipWnd() = default;
  ~CNewMaxLimitTipWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  void ShowValue();
  void OnCloseClick();

 private:
  XWindow* m_pValueLabel = nullptr;
  XButton* m_pCloseBtn = nullptr;
};
