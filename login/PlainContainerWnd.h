// A container that only makes its layout's children (window 54).
#pragma once

#include "core/EventWnd.h"

class CPlainContainerWnd : public CEventMainWnd {
 public:
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
    return CreateWithChildren(helper, parent, res, wndId) ? 1 : 0;
  }
  int OnEvent(int, int, int) override { return 1; }
};
