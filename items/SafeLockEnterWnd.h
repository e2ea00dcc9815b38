// Window 371: the lock password with lock flag 1; the host opens it.
#pragma once

#include "items/SafeLockInputWnd.h"

class CSafeLockEnterWnd : public CSafeLockInputWnd {
 public:
  CSafeLockEnterWnd() : CSafeLockInputWnd(1) {}
};
