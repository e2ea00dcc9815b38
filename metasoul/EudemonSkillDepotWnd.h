// The plain skill depot window (907): the 36 depot cells at (400, 48), selling and
// opening cells, "尚未开启" over the closed cells; showing it brings up the character
// frame on its eudemon page.
#pragma once

#include "metasoul/EudemonDepotBase.h"

class CEudemonSkillDepotWnd : public CEudemonDepotBase {
 public:
  // Child ids; they match client/layouts/metasoul.res.
  enum : int { CHILD_CLOSE = 1, CHILD_SELL_CURSOR = 3, CHILD_OPEN = 4, CHILD_SELL_ALL = 5, CHILD_CHOSEN = 7,
               CHILD_TOGGLE = 8, CHILD_LIST = 9 };
  enum : int { FIRST_CELL_ID = 100 };

  CEudemonSkillDepotWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;

 private:
  void OnShown() override;
  void OnHidden() override;
  void ToggleList() override;
  void ShowClosedTip(int x, int y);

};
