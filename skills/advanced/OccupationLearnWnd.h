// Window 333: asks whether to learn the next level of one advanced or awakening
// skill, with a line for each requirement, red while unmet.
#pragma once

#include "skills/advanced/AdvancedSkillDialog.h"
#include "skills/advanced/OccUpViewBoxMgr.h"

class COccupationLearnWnd final : public CAdvancedSkillDialogWnd {
 public:
  enum : int {
    CHILD_QUESTION = 2,
    CHILD_ADVANCE = 7,
    CHILD_POINTS = 8,  // skill points, or the 力枢 level of an awakening skill
    CHILD_MONEY = 9,
    CHILD_WENQIAN = 10,
    CHILD_ITEM = 11,
    CHILD_PREREQ = 12,  // 12..14
  };
  static constexpr int kPrereqLines = 3;

  // Going deletes the cell manager only: the show broadcast stays on.
  ~COccupationLearnWnd() override { m_registrations.KeepShowEvent(GetID()); }

  int OnEvent(int eventId, int p1, int p2) override;
  void FillLines();

 protected:
  COccUpViewBoxMgr& Cells() override { return m_cells; }
  void SetCellSkill(int skillId) override { m_cells.SetSkill(skillId); }
  void OnConfirm() override;

 private:
  void SetLine(int child, const std::string& text, bool met);

  COccUpSingleViewBoxMgr m_cells;
};
