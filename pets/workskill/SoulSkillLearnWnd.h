// Window 1000028: teaches an advanced war soul an advanced soul skill into the slot
// the player picks, through work skill 71. Children by id match
// client/layouts/pets/workskill.res; its "ItemViewBox" children are the skill slots.
#pragma once

#include <vector>

#include "pets/PetSkillViewBoxMgr.h"
#include "pets/workskill/PetWorkSkillWnd.h"

class WndCAnimateX;
class XButton;

// The chosen pet's six skill slots and the slot picked.
class CSoulSkillCellMgr final : public CPetSkillViewBoxMgr {
 public:
  static constexpr int kSlots = 6;
  ~CSoulSkillCellMgr() override = default;

  void SelectCell(int cell);
  int GetSelectedCell() const { return m_nSelected; }
  void ClearSelectedCell() { m_nSelected = -1; }
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;

 private:
  int m_nSelected = -1;
};

class CSoulSkillLearnWnd final : public CPetWorkSkillWnd {
 public:
  enum : int { CHILD_LIST = 5, CHILD_LEARN = 6, CHILD_CLOSE = 7, CHILD_CLOSE2 = 9, CHILD_NAME = 10, CHILD_RACE = 11,
               CHILD_DIRECTION = 24 };
  enum : int {
    WE_SOULSKILLLEARN_1 = 1,      // p1: 16 bytes for the key, p2: a byte for the slot
    WE_SOULSKILLLEARN_100 = 100,  // p1: the host's confirmation text
    WE_SOULSKILLLEARN_101 = 101,  // p1: the slot picked
  };
  static constexpr int kEffectDelayMs = 60;

  CSoulSkillLearnWnd();
  ~CSoulSkillLearnWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) override;
  u8 GetWorkSkillId() override { return 71; }
  const char* GetWndName() override { return "学习魂技窗口"; }
  void OnShowChanged(int shown) override;
  int OnEvent(int eventId, int p1, int p2) override;

  // The advance direction of stage byte 1..7; empty for any other.
  static const char* DirectionName(int stage);
  CSoulSkillCellMgr* SkillCells() { return m_pSkillCells.get(); }
  const std::vector<WndCAnimateX*>& Effects() const { return m_effects; }

 private:
  bool MakeSkillCell(COrlithHelper* helper, IResObject* sub, int index);
  void OnSelChange();
  void EmptySkillCells();
  void OnLearn();
  void PlayCellEffect(int cell);
  void StopCellEffects();

  std::unique_ptr<CSoulSkillCellMgr> m_pSkillCells;
  std::vector<WndCAnimateX*> m_effects;
  CPetKeyList m_pets;
  XButton* m_pLearn = nullptr;
  XWindow* m_pName = nullptr;
  XWindow* m_pRace = nullptr;
  XWindow* m_pDirection = nullptr;
};
