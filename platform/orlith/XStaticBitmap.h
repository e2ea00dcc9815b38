// A picture: the window's image ("image"), drawn at its top-left corner.
#pragma once

#include "platform/orlith/XWindow.h"

class ORLITH_API XStaticBitmap : public XWindow {
 public:
  XStaticBitmap();
};
