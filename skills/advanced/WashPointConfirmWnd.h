// Window 366: confirms the reset of one advanced skill, after checking that it is
// learnt, that the player carries a remoulding stone and that no skill built on it
// stands higher.
#pragma once

#include <string>

#include "skills/advanced/AdvancedSkillDialog.h"
#include "skills/advanced/WashPointViewBoxMgr.h"

class CWashPointConfirmWnd final : public CAdvancedSkillDialogWnd {
 public:
  static constexpr int kStoneItem = 58221;  // 重塑石
  static constexpr int kMessageSize = 512;

  int OnEvent(int eventId, int p1, int p2) override;

 protected:
  COccUpViewBoxMgr& Cells() override { return m_cells; }
  void SetCellSkill(int skillId) override { m_cells.SetSkill(skillId); }
  void OnConfirm() override;

 private:
  // The skills that stand higher, "“A”“B”…" and the reason; false when the list ends
  // at a -1 entry (nothing is shown then).
  bool BlockingMessage(ISkillData* skills, std::string* text) const;

  CWashPointSingleViewBoxMgr m_cells;
};
