// The star window (353) and the high-star window (1000046): the cost of the next star
// level of the equipment in cell 0, two exclusive options, a notice for equipment
// whose sockets hold inscriptions; the high-star window previews the ranges of the
// current and the next level, the raise ratio and the success chance.
#pragma once

#include "equipcraft/EquipOccpBaseWnd.h"

class XCheckBox;

class CEquipOccpStarWnd : public CEquipOccpBaseWnd {
 public:
  // Child ids; they must match client/layouts/equipcraft.res.
  enum : int {
    CHILD_OPTION_A = 36,
    CHILD_OPTION_B = 38,
    CHILD_CAPTION_A = 41,
    CHILD_CAPTION_B = 42,
    CHILD_MONEY0 = 43,  // 43 to 45
    CHILD_NOTICE = 47,
    CHILD_SECOND_CAPTION = 48,
    CHILD_SECOND_VALUE = 49,
  };
  static constexpr int kCode = 12;

  CEquipOccpStarWnd() = default;
  ~CEquipOccpStarWnd() override = default;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  void OnCloseClick() override;
  void OnConfirmClick() override { SendStarRequest(WND_STAR); }
  void OnCancelClick() override { OnCloseClick(); }
  int GetWorkSkillId() override { return 45; }
  void OnCellsChanged(const int* cells, int count) override;
  virtual void ClearView();
  virtual void ShowStarDef(const void* def);
  virtual void OnOption1Changed();
  virtual void OnOption2Changed();

  int OnEvent(int eventId, int p1, int p2) override;

 protected:
  static constexpr int WND_STAR = 353;
  // The option boxes and the notice, found and connected; false when one is missing.
  bool FindOptions(int noticeId);
  void SendStarRequest(int wndId);
  void ShowNotice();
  // The money line of a star record: the split, or the second amount when the money is 0.
  void ShowRecordMoney(const void* def);

  XCheckBox* m_pOptionA = nullptr;
  XCheckBox* m_pOptionB = nullptr;
  XWindow* m_pNotice = nullptr;
  SMoneyLine m_money;
  // The show handler's window id and tag: each window's own.
  int m_nShowId = WND_STAR;
  const char* m_szTag = "CEquipOccpStarWnd";
};

class CEquipOccpHighStarWnd : public CEquipOccpStarWnd {
 public:
  enum : int {
    CHILD_HS_SECOND_CAPTION = 41,
    CHILD_HS_SECOND_VALUE = 42,
    CHILD_HS_NOTICE = 44,
    CHILD_LABEL45 = 45,
    CHILD_LABEL46 = 46,
    CHILD_RATIO = 47,
    CHILD_CUR_PHYSICAL = 48,
    CHILD_CUR_MAGICAL = 49,
    CHILD_NEXT_PHYSICAL = 50,
    CHILD_NEXT_MAGICAL = 51,
    CHILD_CHANCE = 52,
    CHILD_LABEL53 = 53,
    CHILD_HS_CAPTION_A = 54,
    CHILD_HS_CAPTION_B = 55,
    CHILD_HS_MONEY0 = 56,  // 56 to 58
  };

  CEquipOccpHighStarWnd();
  ~CEquipOccpHighStarWnd() override = default;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  void OnConfirmClick() override { SendStarRequest(WND_HIGH_STAR); }
  int GetWorkSkillId() override { return 82; }
  void ClearView() override;
  void ShowStarDef(const void* def) override;

 private:
  static constexpr int WND_HIGH_STAR = 1000046;
  void ShowPreview(const void* def);

  XWindow* m_pLabel45 = nullptr;
  XWindow* m_pLabel46 = nullptr;
  XWindow* m_pLabel53 = nullptr;
  XWindow* m_pRatio = nullptr;
  XWindow* m_pRange[4] = {};  // current physical, magical; next physical, magical
  XWindow* m_pChance = nullptr;
};
