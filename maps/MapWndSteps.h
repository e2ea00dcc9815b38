// What the map windows do alike: their whole-world picture, their black background,
// and opening one map window while the others go.
#pragma once

#include <initializer_list>

#include "core/GameHost.h"

class XWindow;
struct IResObject;

// The picture named by the layout's "SrcWorldMap", or null.
IBitmap* LoadSrcWorldImage(IResObject* res);
// Black where a window without a picture of its own is drawn.
void FillBlackWithoutBitmap(XWindow* wnd, ICanvas* canvas);
// Makes and shows wndId, then hides the windows of toHide.
void OpenMapWnd(int wndId, std::initializer_list<int> toHide);
