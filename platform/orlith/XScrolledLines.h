// What the list box and the chat view share: rows of one height shown from a top row,
// a vertical scroll bar of their own at an edge (the list box's right, the chat's
// left) that shows while the rows do not fit, and the wheel.
#pragma once

#include "platform/orlith/XScrollBar.h"
#include "platform/orlith/XWindow.h"

class ORLITH_API XScrolledLines : public XWindow {
 public:
  XScrolledLines();

  XScrollBar* GetVScrollBar() const { return m_pBar; }
  int GetTopRow() const { return m_top; }
  // The first row shown; kept where the rows fill the view.
  void SetTopRow(int row);
  // Fits the scroll bar to the rows: its range, its step and whether it shows.
  void AdjustScroll();
  int GetVisibleRows();
  // Row height in pixels: the layout's "itemheight", else the font's height.
  int GetRowHeight();
  void SetRowHeight(int height) { m_rowHeight = height > 0 ? height : 0; }
  void SetScrollBarWidth(int width);
  // Pixels kept free inside each edge.
  void SetMargin(int margin) { m_margin = margin < 0 ? 0 : margin; }
  int GetMargin() const { return m_margin; }

  void SetWindowPos(const RECT& rect) override;
  BOOL OnMouseWheel(uint32_t keys, int delta, int x, int y) override;

 protected:
  virtual int GetRowCount() = 0;
  // The rows' box: the window less the scroll bar while it shows.
  virtual RECT TextRect();
  // The row under a desktop point among those shown, or -1.
  int RowAt(int x, int y);
  void PlaceBar();
  void OnBarMoved(int pos) { SetTopRow(pos); }

  XScrollBar* m_pBar;  // a child: it goes with the window
  int m_top = 0;
  int m_rowHeight = 0;
  int m_barWidth = 14;
  int m_margin = 0;
  bool m_barLeft = false;  // the bar at the left edge, the rows right of it
};
