// Window 367: a new lock password and its confirmation; sends the set request.
#pragma once

#include "items/SafeLockWnd.h"

class CSafeLockSetWnd : public CSafeLockWnd {
 public:
  // Child ids; they must match client/layouts/items.res.
  enum : int { CHILD_NEW = 1, CHILD_CONFIRM = 3, CHILD_OK = 4, CHILD_CLOSE = 5, CHILD_CANCEL = 6, CHILD_NOTE = 7 };
  CSafeLockSetWnd() : CSafeLockWnd({CHILD_NEW, CHILD_CONFIRM}, CHILD_OK, {CHILD_CLOSE, CHILD_CANCEL}) {}

 protected:
  void OnOk() override;
  bool CreateOwn() override;
};
