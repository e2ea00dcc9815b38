// The socket forging window (354): what forging the equipment's next socket costs, and
// the gem option that raises the chance by the record's bonus.
#pragma once

#include "equipcraft/CraftConfirm.h"
#include "equipcraft/EquipOccpBaseWnd.h"

class XButton;
class XCheckBox;

class CEquipOccpAttrSlotWnd : public CEquipOccpBaseWnd {
 public:
  enum : int { CHILD_GEM_BOX = 36, CHILD_BONUS = 38, CHILD_MONEY0 = 42 };  // money 42 to 44
  static constexpr int kCode = 13;
  static constexpr int kGemTag = 12;

  CEquipOccpAttrSlotWnd() : m_confirm(WND_ID) {}
  ~CEquipOccpAttrSlotWnd() override = default;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  void OnCloseClick() override;
  void OnConfirmClick() override;
  void OnCancelClick() override { OnCloseClick(); }
  int GetWorkSkillId() override { return 46; }
  void OnCellsChanged(const int* cells, int count) override;
  int OnEvent(int eventId, int p1, int p2) override;

  // The record for the equipment's next socket; null without one.
  const void* GetForgeDef();

 private:
  static constexpr int WND_ID = 354;
  void ShowForge(const void* def);
  void ShowBonus(const void* def);
  void ClearView();
  void SendForge();
  void EnableButtons(int on);

  XWindow* m_pMoney[3] = {};
  XCheckBox* m_pGemBox = nullptr;
  XWindow* m_pBonus = nullptr;
  XButton* m_pButtons[3] = {};
  CCraftConfirm m_confirm;
};
