// The extract work-skill window (149): equipment in the work skill's cells and a bare
// request. The grandmaster extract window replaces its four operations.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "core/EventWnd.h"

class XButton;

class CEpurateWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/equipcraft.res.
  enum : int { CHILD_TITLE = 0, CHILD_CONFIRM = 3, CHILD_CLOSE = 4, CHILD_PROFICIENCY = 7 };
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_LEVEL = 98 };
  static constexpr int kCells = 7;

  CEpurateWnd();
  ~CEpurateWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  // In this order; the grandmaster variant replaces all four.
  virtual void SendRequest();
  virtual void RefreshProficiency();
  virtual int GetWorkSkillId() { return 4; }
  virtual void ShowRankTitle(const void* rank);

 protected:
  XWindow* m_pTitle = nullptr;
  XWindow* m_pProficiency = nullptr;

 private:
  void OnShowWnd(bool shown);

  IItemContainer* m_pBound = nullptr;  // the container bound while shown

  XButton* m_pClose = nullptr;
  XButton* m_pConfirm = nullptr;
  CEquipOpViewBoxMgr m_cells;
};
