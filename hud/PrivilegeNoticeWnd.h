// The membership-privilege greeting (window 1000019) with one or both of its two
// content parts; a sender picks them by showing it with event 99 and the mode.
#pragma once

#include "hud/PrivilegeWnd.h"

class CPrivilegeNoticeWnd : public CPrivilegeWnd {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int { CHILD_PART_A = 4, CHILD_PART_B = 5 };
  enum : int { MODE_A = 1, MODE_B = 2, MODE_BOTH = 3 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  void SetMode(int mode);

 private:
  XWindow* m_pPartA = nullptr;
  XWindow* m_pPartB = nullptr;
};
