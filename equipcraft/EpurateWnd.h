// The extract work-skill window (149): equipment in the work skill's cells and a bare
// request. The grandmaster extract window replaces its four operations.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "refine/WorkSkillCraftWnd.h"

class CEpurateWnd : public CWorkSkillCraftWnd {
 public:
  // Child ids; they must match client/layouts/equipcraft.res.
  enum : int { CHILD_TITLE = 0, CHILD_CONFIRM = 3, CHILD_CLOSE = 4, CHILD_PROFICIENCY = 7 };
  static constexpr int kCells = 7;

  CEpurateWnd();
  // Going leaves the manager broadcasting this id's showing.
  ~CEpurateWnd() override { m_registrations.KeepShowEvent(GetID()); }
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  // The grandmaster variant replaces it, with ShowLevel, GetWorkSkillID and
  // SetTitle.
  virtual void OnEpurate();
  int GetWorkSkillID() override { return 4; }

 private:
  void OnShowWnd(bool shown);
};
