// Confirms one skill for the skill service: its icon, "name level" and a confirm button.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "hud/LevelSkillViewBoxMgr.h"

class CLevelItemWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int { CHILD_CONFIRM = 0, CHILD_CLOSE = 1, CHILD_CLOSE2 = 4, CHILD_LEVEL_TEXT = 5 };
  enum : int { EVENT_SET_SKILL = 1 };  // p1 the skill id

  CLevelItemWnd() = default;
  // Going deletes the manager only: the show broadcast stays on.
  ~CLevelItemWnd() override { m_registrations.KeepShowEvent(GetID()); }

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  void OnConfirm();
  void Close();
  void RefreshText();
  int GetSkill() const { return m_nSkillId; }

 private:
  std::unique_ptr<CLevelSkillViewBoxMgr> m_pMgr;
  XWindow* m_pLevelText = nullptr;
  int m_nSkillId = -1;
};
