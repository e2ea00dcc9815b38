// A tooltip box: lines of text on a dark plate, placed at a point; the mouse passes
// through it. The desktop has one, the system tooltip.
#pragma once

#include "platform/orlith/XWindow.h"

class ORLITH_API XToolTip : public XWindow {
 public:
  XToolTip();

  void SetText(const char* text);  // lines split at '\n'
  // Shows the box with its top-left corner at the point, kept inside the desktop.
  void Show(int x, int y);
  void Show(const POINT* pt) {
    if (pt) Show(pt->x, pt->y);
  }
  void Hide() { SetVisible(FALSE); }
  void SetNewPos(int x, int y);  // moves the box, shown or not

  BOOL IsTransparent(POINT) override { return TRUE; }
  void OnEraseBkgnd(ICanvas* canvas) override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;

 private:
  void Resize();
};
