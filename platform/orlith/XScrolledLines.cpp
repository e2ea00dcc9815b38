/*
 * Keeps the top row, the view's height in rows and a child scroll bar in agreement. Scrolling
 * meets in SetTopRow: the wheel calls it directly and the bar through its signal. AdjustScroll
 * refits the bar when the rows or the view change, and RowAt maps a point back to a row.
 */
#include "platform/orlith/XScrolledLines.h"

#include <algorithm>

#include "platform/orlith/Paint.h"

using namespace orlith;

XScrolledLines::XScrolledLines() : m_pBar(new XScrollBar) {
  m_pBar->SetID(-1);  // never one of the layout's child ids
  m_pBar->SetVisible(FALSE);
  m_pBar->SetTopmost(TRUE);
  AddWindow(m_pBar);
  m_pBar->m_sigPosChanged.connect(this, &XScrolledLines::OnBarMoved);
}

int XScrolledLines::GetRowHeight() {
  if (m_rowHeight > 0) return m_rowHeight;
  ITTFont* font = GetDrawFont();
  return font && font->GetHeight() > 0 ? font->GetHeight() : 12;
}

// Whole rows only, and at least one: a height of 100 with a margin of 2 and rows of 12 gives 96 /
// 12 = 8.
int XScrolledLines::GetVisibleRows() { return std::max(1, (GetHeight() - 2 * m_margin) / GetRowHeight()); }

void XScrolledLines::SetScrollBarWidth(int width) {
  m_barWidth = std::max(1, width);
  PlaceBar();
}

void XScrolledLines::SetTopRow(int row) {
  int last = std::max(0, GetRowCount() - GetVisibleRows());
  m_top = std::clamp(row, 0, last);
  // SetScrollPos emits no signal, so a move that came from the bar does not return here through
  // OnBarMoved.
  m_pBar->SetScrollPos(m_top);
}

void XScrolledLines::AdjustScroll() {
  int count = GetRowCount(), visible = GetVisibleRows();
  // The bar's range is that of the top row: 30 rows with 8 visible give 0 to 22. It is set before
  // SetTopRow, whose position the bar clamps to its range.
  m_pBar->SetScrollRange(0, std::max(0, count - visible));
  m_pBar->SetVisibleCount(visible);
  m_pBar->SetVisible(count > visible);
  SetTopRow(m_top);
}

void XScrolledLines::PlaceBar() {
  RECT r = m_rect;
  if (m_barLeft)
    m_pBar->SetWindowPos({r.left, r.top, std::min(r.right, ClampLong(int64_t(r.left) + m_barWidth)), r.bottom});
  else
    m_pBar->SetWindowPos({std::max(r.left, ClampLong(int64_t(r.right) - m_barWidth)), r.top, r.right, r.bottom});
}

void XScrolledLines::SetWindowPos(const RECT& rect) {
  XWindow::SetWindowPos(rect);
  // The base has only shifted the bar along with the other children; a new size needs it placed at
  // its edge again.
  PlaceBar();
  AdjustScroll();
}

BOOL XScrolledLines::OnMouseWheel(uint32_t, int delta, int, int) {
  // A notch (120) is one row.
  if (delta > 0) SetTopRow(m_top - 1);
  if (delta < 0) SetTopRow(m_top + 1);
  return TRUE;
}

RECT XScrolledLines::TextRect() {
  RECT r{ClampLong(int64_t(m_rect.left) + m_margin), ClampLong(int64_t(m_rect.top) + m_margin),
         ClampLong(int64_t(m_rect.right) - m_margin), ClampLong(int64_t(m_rect.bottom) - m_margin)};
  if (m_pBar->IsVisible() && m_barLeft) r.left = ClampLong(int64_t(r.left) + m_barWidth);
  if (m_pBar->IsVisible() && !m_barLeft) r.right = ClampLong(int64_t(r.right) - m_barWidth);
  r.right = std::max(r.left, r.right);
  r.bottom = std::max(r.top, r.bottom);
  return r;
}

int XScrolledLines::RowAt(int x, int y) {
  RECT r = TextRect();
  if (!Contains(r, x, y)) return -1;
  int row = m_top + (y - r.top) / GetRowHeight();
  // A strip below the last whole row belongs to no row, nor does the space after the last one.
  return row < GetRowCount() && row - m_top < GetVisibleRows() ? row : -1;
}
