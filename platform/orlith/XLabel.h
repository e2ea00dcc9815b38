// A static text: its lines (split at "\n") one under the other; it takes no input.
#pragma once

#include "platform/orlith/XWindow.h"

class ORLITH_API XLabel : public XWindow {
 public:
  XLabel();
  using XWindow::IsTransparent;
  BOOL IsTransparent(POINT pt) override;  // the mouse passes through unless it tracks it
  void OnDraw(ICanvas* canvas, const RECT* update) override;
};
