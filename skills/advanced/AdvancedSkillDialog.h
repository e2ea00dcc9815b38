// What the learn dialog (333) and the wash-point confirmation (366) share: one skill
// cell, a confirm button and two close buttons, made hidden, and event 1 that hands
// them the skill.
#pragma once

#include "core/EventWnd.h"

class COccUpViewBoxMgr;

class CAdvancedSkillDialogWnd : public CEventGeneralWnd {
 public:
  enum : int { CHILD_CONFIRM = 0, CHILD_CLOSE = 1, CHILD_CLOSE2 = 4, CHILD_NAME = 5 };
  enum : int { WE_SKILLDIALOG_1 = 1 };  // p1 the skill, p2 its kind (1 or 2)

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int GetSkillId() const { return m_nSkillId; }
  void Close() { HideSelf(); }

 protected:
  virtual COccUpViewBoxMgr& Cells() = 0;
  virtual void SetCellSkill(int skillId) = 0;
  virtual void OnConfirm() = 0;
  // The cell takes the skill; when there is a cell the dialog keeps the skill and the
  // cell shows its icon of that kind.
  void TakeSkill(int skillId, int kind);
  void SetText(int child, const char* text);

  int m_nSkillId = -1;
};
