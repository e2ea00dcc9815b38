// The player's own work-skill service prices (226): which crafting skills to offer and
// at what price, saved to the game; not while the player keeps a stall.
#pragma once

#include "skills/workskill/WorkSkillPriceWnd.h"

class XCheckBox;

class CResponseWorkSkill : public CWorkSkillPriceWnd {
 public:
  enum : int { CHILD_SAVE = 22, CHILD_CHECK0 = 23 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  void RefreshRows(int shown) override { RefreshSkills(shown); }
  void RefreshSkills(int shown);

 protected:
  void OnShowEvent(int shown) override;
  void OnTable(const SWorkSkillPriceTable& table) override;
  void OnRowsOffered() override;

 private:
  void OnSave();
  bool IsStalling() const;
  void EnableRows(BOOL enable);

  XButton* m_pSave = nullptr;
  XCheckBox* m_pChecks[kRows] = {};
};
