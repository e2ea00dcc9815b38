// Window 370: the lock password that unlocks the equipment bar (lock flag 0). The
// equipment window's lock button opens it while the bar is locked.
#pragma once

#include "items/SafeLockWnd.h"

class CSafeLockInputWnd : public CSafeLockWnd {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int { CHILD_PASSWORD = 0, CHILD_OK = 2, CHILD_CLOSE = 3, CHILD_CANCEL = 4 };
  CSafeLockInputWnd() : CSafeLockWnd({CHILD_PASSWORD}, CHILD_OK, {CHILD_CLOSE, CHILD_CANCEL}) {}

 protected:
  explicit CSafeLockInputWnd(u8 flag) : CSafeLockInputWnd() { m_nFlag = flag; }
  void OnOk() override;

 private:
  u8 m_nFlag = 0;
};
