// Fonts for windows: the maker's fixed-width font at a height. The face and the
// further arguments are taken for the callers' sake; the stand-in font has one face.
#pragma once

#include "platform/orlith/XWindow.h"

class ORLITH_API XFontCreate {
 public:
  // A new font, or null; each is given back with ReleaseFont.
  static ITTFont* CreateFontA(const char* face, int height, int bold = 0, int italic = 0, int underline = 0,
                              int quality = 0, int charset = 0);
  static void ReleaseFont(ITTFont* font);
};
