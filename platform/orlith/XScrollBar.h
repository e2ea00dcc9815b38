// A scroll bar: a position in [min, max], moved by the arrows at its ends (a line),
// the track beside the thumb (a page, the visible count), dragging the thumb and the
// wheel. Vertical when it is taller than wide. Moves by the user are reported; the
// program's SetScrollPos is not.
#pragma once

#include <cstdint>

#include "platform/orlith/Signal.h"
#include "platform/orlith/XWindow.h"

class ORLITH_API XScrollBar : public XWindow {
 public:
  XScrollBar();

  // "min", "max", "pos", "page" (ints).
  void ReadLayout(IResObject* res);

  void SetScrollRange(int min, int max, BOOL redraw = TRUE);
  void SetScrollPos(int pos, BOOL redraw = TRUE);
  int GetScrollPos() const { return m_pos; }
  int GetMin() const { return m_min; }
  int GetMax() const { return m_max; }
  void SetVisibleCount(int count) { m_visible = count < 1 ? 1 : count; }
  int GetVisibleCount() const { return m_visible; }
  void SetLineStep(int step) { m_lineStep = step < 1 ? 1 : step; }
  void SetStyle(int style) { m_style = style; }
  int GetStyle() const { return m_style; }
  // Puts the bar along the window's right edge, over its whole height, at the bar's
  // size (the system scroll-bar picture's width until SetSize gives one).
  void Attach(XWindow* owner);
  void SetSize(int thickness);
  int GetSize();

  // Steps by the user: each reports the new position when it changed.
  void LineLeftUp() { ChangePos(int64_t(m_pos) - m_lineStep); }
  void LineRightDown() { ChangePos(int64_t(m_pos) + m_lineStep); }
  void PageLeftUp() { ChangePos(int64_t(m_pos) - m_visible); }
  void PageRightDown() { ChangePos(int64_t(m_pos) + m_visible); }

  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnMouseWheel(uint32_t keys, int delta, int x, int y) override;
  void OnEraseBkgnd(ICanvas* canvas) override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;

  Signal1<int> m_sigPosChanged;

 protected:
  // Pixel geometry along the bar: arrow length, track length, thumb length and offset.
  struct Geometry {
    int arrow, track, thumb, offset;
  };
  Geometry Measure() const;
  bool IsVertical() const { return int64_t(m_rect.bottom) - m_rect.top >= int64_t(m_rect.right) - m_rect.left; }
  // Wide: a bar placed near the ends of the int range is still measured from its edge.
  int64_t Along(int x, int y) const { return IsVertical() ? int64_t(y) - m_rect.top : int64_t(x) - m_rect.left; }
  RECT Span(int from, int length) const;  // a stretch of the bar along its length
  void ChangePos(int64_t pos);  // held to the range first

  int m_min = 0;
  int m_max = 0;
  int m_pos = 0;
  int m_visible = 1;
  int m_lineStep = 1;
  int m_style = 0;
  int64_t m_dragFrom = -1;  // where the thumb was taken, along the bar; -1 when not dragged
  int m_size = 0;           // 0: the system picture's width, else 14
};
