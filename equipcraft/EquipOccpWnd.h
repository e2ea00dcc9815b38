// The equipment quality window (352) and the equipment occupation window (351): the
// cost of the operation for the equipment in cell 0, and its request. The quality
// window offers to pass the equipment's engraving level on.
#pragma once

#include "equipcraft/EquipOccpBaseWnd.h"

class XCheckBox;

class CEquipOccpQualityWnd : public CEquipOccpBaseWnd {
 public:
  // Child ids; they must match client/layouts/equipcraft.res.
  enum : int {
    CHILD_CAPTION_A = 37,
    CHILD_CAPTION_B = 38,
    CHILD_MONEY0 = 39,  // 39 to 41
    CHILD_SECOND_CAPTION = 42,
    CHILD_SECOND_VALUE = 43,
    CHILD_INHERIT_BOX = 44,
    CHILD_INHERIT_TEXT = 45,
  };
  static constexpr int kCode = 11;

  CEquipOccpQualityWnd() = default;
  ~CEquipOccpQualityWnd() override = default;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  void OnCloseClick() override;
  void OnConfirmClick() override { SendRequest(); }
  void OnCancelClick() override { OnCloseClick(); }
  int GetWorkSkillId() override { return 44; }
  void OnCellsChanged(const int* cells, int count) override;
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void OnShowWnd(bool shown);
  void ShowQualityDef(const void* def);
  void ShowInheritOption();
  void ClearView();
  void SendRequest();

  SMoneyLine m_money;
  XCheckBox* m_pInheritBox = nullptr;
  XWindow* m_pInheritText = nullptr;
};

class CEquipOccpWnd : public CEquipOccpBaseWnd {
 public:
  enum : int { CHILD_MONEY0 = 39 };  // 39 to 41
  static constexpr int kCode = 10;

  CEquipOccpWnd() = default;
  ~CEquipOccpWnd() override = default;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  void OnCloseClick() override;
  void OnConfirmClick() override;
  void OnCancelClick() override { OnCloseClick(); }
  int GetWorkSkillId() override { return 43; }
  void OnCellsChanged(const int* cells, int count) override;
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void ShowOccpDef(const void* def);
  void ClearView();

  XWindow* m_pMoney[3] = {};
};
