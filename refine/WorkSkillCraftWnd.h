// What the inlay (152), compose (154) and extract (149) work-skill windows share, and
// with them the grandmaster and fee windows over other work skills: the work skill's
// container in the window's cells while it is shown, its title and its proficiency.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "core/EventWnd.h"

class XButton;

class CWorkSkillCraftWnd : public CEventGeneralWnd {
 public:
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_LEVEL = 98 };

  explicit CWorkSkillCraftWnd(int cellCount);
  ~CWorkSkillCraftWnd() override;

  // The grandmaster and fee variants replace these.
  virtual void ShowLevel();
  virtual int GetWorkSkillID() = 0;
  virtual void SetTitle(const void* rank);

 protected:
  // The window and its children, each "ItemViewBox" child a cell; then the close and
  // confirm buttons and the title. The close button hides.
  bool CreateCraft(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, int closeId, int confirmId,
                   int titleId);
  // The proficiency label, required where each window's own list of children has it.
  void RequireProficiency(int proficiencyId) { m_pProficiency = Require<XWindow>(proficiencyId); }
  // Events 0 (the listed cells redrawn) and 98 (ShowLevel); false for the others.
  bool OnCraftEvent(int eventId, int p1, int p2);
  // The player's work skill of GetWorkSkillID; null without game data.
  IWorkSkill* OwnSkill();
  // Shown, the container is used by the window and shown in its cells; hidden, that is
  // undone. A window destroyed while shown leaves the container as a hide leaves it.
  void UseContainer(IItemContainer* container, bool shown);
  // Every cell loses its images, the way a hidden craft window shows nothing.
  void ClearCellImages();

  XWindow* m_pTitle = nullptr;
  XWindow* m_pProficiency = nullptr;
  XButton* m_pClose = nullptr;
  XButton* m_pConfirm = nullptr;
  CEquipOpViewBoxMgr m_cells;

 private:
  IItemContainer* m_pBound = nullptr;  // the container bound while shown
};
