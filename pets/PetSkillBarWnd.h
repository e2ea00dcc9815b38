// The bar of the current war soul's manual skill (window 254): filled and shown when the
// host asks, hidden when the pet potential message says the pet went, and the start of
// the skill's use from its action control.
#pragma once

#include <memory>

#include "core/EventWnd.h"
#include "pets/PetSkillViewBoxMgr.h"

class CPetSkillBarWnd : public CEventMainWnd, public IActionListener {
 public:
  enum : int {
    EVENT_USE_SKILL = 0,
    EVENT_FILL = 1,  // p1 0 hides, another p1 fills from the current pet and shows
  };
  enum : int { CHILD_ACTION = 0 };
  static constexpr char kAttackCursor[] = "cursor\\ct_attack.tga";

  CPetSkillBarWnd();
  ~CPetSkillBarWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* action) override;

  int FillFromCurrentPet();
  void OnUseSkill();
  CPetSkillViewBoxMgr& Cells() { return *m_cells; }

 private:
  std::unique_ptr<CPetSkillViewBoxMgr> m_cells;
  // Cleared when the bar is shown; nothing sets it, so no use is refused for it.
  bool m_bBusy = false;
};
