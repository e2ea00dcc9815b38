// The notice that the player's membership privilege has expired or will expire on a
// date (window 1000020); the host fills it with event 10001 and shows it.
#pragma once

#include "hud/PrivilegeWnd.h"

class CPrivilegeExpireWnd : public CPrivilegeWnd {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int { CHILD_EXPIRY = 2 };
  enum : int {
    // p1 points to a server message whose data, from byte 22, are i32 date
    // (year * 10000 + month * 100 + day) and i32 mode (1 expired).
    EVENT_SET_INFO = 10001,
  };
  enum : int { MODE_EXPIRED = 1 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  void SetInfo(int date, int mode);

 private:
  XWindow* m_pExpiry = nullptr;
};
