// The rune work-skill windows: one item cell bound to the work skill's container, a
// help text, operate (the request without a body; the window stays open) and close.
// The work skill decides what the item becomes.
#pragma once

#include "controls/ItemTipViewBoxMgr.h"
#include "core/EventWnd.h"

class CFuWenWnd : public CEventGeneralWnd, public IUpdateListener {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int { CHILD_OPERATE = 1, CHILD_CLOSE = 2, CHILD_HELP = 5 };
  enum : int { EVENT_CELLS = 0 };

  CFuWenWnd();
  ~CFuWenWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnUpdate(IUpdateEvent* e) override;

 protected:
  virtual int GetWorkSkillID() const { return 49; }

 private:
  void OnShow(bool shown);
  void ClearCell();

  CItemTipViewBoxMgr m_cells;
};

class CFuWenWnd2 final : public CFuWenWnd {
 protected:
  int GetWorkSkillID() const override { return 50; }
};

class CFuWenWnd3 final : public CFuWenWnd {
 protected:
  int GetWorkSkillID() const override { return 86; }
};
