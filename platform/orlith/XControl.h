// The plain base of a control of the module's own: a window that takes the focus and
// the mouse, and draws its text, image and back colour.
#pragma once

#include "platform/orlith/XWindow.h"

class ORLITH_API XControl : public XWindow {
 public:
  XControl();
};
