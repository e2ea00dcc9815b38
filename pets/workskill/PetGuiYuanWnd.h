// Window 247: resets a war soul with a reset elixir placed in its first input cell,
// through work skill 24. Children by id match client/layouts/pets/workskill.res.
#pragma once

#include "pets/workskill/PetWorkSkillWnd.h"

class XButton;

class CPetGuiYuanWnd final : public CPetWorkSkillWnd {
 public:
  enum : int {
    CHILD_LIST = 1,
    CHILD_CONFIRM = 2,
    CHILD_CLOSE = 3,
    CHILD_CLOSE2 = 5,
    CHILD_TEMPER = 9,  // 9 the temper and growth line, 10 to 14 the talents
    CHILD_LABEL_COUNT = 6,
  };
  enum : int {
    WE_PETGUIYUAN_1 = 1,  // the answer: refill, select the remembered row, usable again
    WE_PETGUIYUAN_2 = 2,  // p1: a byte that gets the selected pet's stage level code
    WE_PETGUIYUAN_3 = 3,  // send the request
    WE_PETGUIYUAN_100 = 100,
  };
  static constexpr int kMoveX = 254, kMoveY = 109;

  ~CPetGuiYuanWnd() override = default;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  u8 GetWorkSkillId() override { return 24; }
  const char* GetWndName() override { return "战魂归元窗口"; }
  void OnShowChanged(int shown) override;
  int OnEvent(int eventId, int p1, int p2) override;

  // The texts of the growth grade (0..4) and the temper (0..7); empty for others.
  static const char* GrowthText(int grade);
  static const char* TemperText(int temper);

 private:
  void OnSelChange();
  void ShowPetInfo(const SGuid* key);
  void ClearTexts();
  void OnConfirm();
  void SendRequest();
  // The first two checks of a confirm and of the request.
  bool CheckSelectionAndElixir();
  void EnableActions(bool enable);

  CPetKeyList m_pets;
  XButton* m_pConfirm = nullptr;
  XButton* m_pClose = nullptr;
  XButton* m_pClose2 = nullptr;
  XWindow* m_pLabels[CHILD_LABEL_COUNT] = {};
  int m_nSelRow = -1;
  SGuid m_selKey{};
  bool m_bHasKey = false;
};
