// Window 369: the old lock password, a new one and its confirmation; sends the change
// request.
#pragma once

#include "items/SafeLockWnd.h"

class CSafeLockChangeWnd : public CSafeLockWnd {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int { CHILD_OLD = 1, CHILD_NEW = 3, CHILD_CONFIRM = 5, CHILD_OK = 6, CHILD_CLOSE = 7, CHILD_CANCEL = 8 };
  CSafeLockChangeWnd() : CSafeLockWnd({CHILD_OLD, CHILD_NEW, CHILD_CONFIRM}, CHILD_OK, {CHILD_CLOSE, CHILD_CANCEL}) {}

 protected:
  void OnOk() override;
};
