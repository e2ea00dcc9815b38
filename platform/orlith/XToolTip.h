// A tooltip box: lines of text on a dark plate, placed at a point; the mouse passes
// through it. The desktop has one, the system tooltip.
#pragma once

#include "platform/orlith/XWindow.h"

class ORLITH_API XToolTip : public XWindow {
 public:
  XToolTip();

  void SetText(const char* text);  // lines split at '\n'
  // A picture above the text (the caller's; null for none).
  void SetImage(IBitmap* image);
  IBitmap* GetImage() const { return m_pImage; }
  // The plate's and the text's colours; ResetColours gives back the tooltip's own.
  void SetColours(uint16_t text, uint16_t back);
  void ResetColours();
  // Shows the box with its top-left corner at the point, kept inside the desktop.
  void Show(int x, int y);
  void Show(const POINT* pt) {
    if (pt) Show(pt->x, pt->y);
  }
  void Hide() { SetVisible(FALSE); }
  void SetNewPos(int x, int y);  // moves the box, shown or not

  using XWindow::IsTransparent;
  BOOL IsTransparent(POINT) override { return TRUE; }
  void OnEraseBkgnd(ICanvas* canvas) override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;

 private:
  void Resize();
  IBitmap* m_pImage = nullptr;
};
