/*
 * Turns a position in a range into pixels along a bar and mouse input back into a position.
 * Measure works out the geometry afresh for each press, drag and paint, so nothing has to be kept
 * in step when the range or the rectangle changes. User moves go through ChangePos, which clamps
 * and reports them, while SetScrollRange and SetScrollPos change the position silently. A drag
 * lasts from a press on the thumb until the left button is released.
 */
#include "platform/orlith/XScrollBar.h"

#include <algorithm>
#include <cstdint>

#include "platform/orlith/Paint.h"
#include "platform/orlith/XDesktop.h"

using namespace orlith;

static const int kMinThumb = 8;
static const uint16_t kTrackColour = 0x2104;
static const uint16_t kArrowColour = 0x6B4D;
static const uint16_t kThumbColour = 0xA534;

XScrollBar::XScrollBar() { m_type = WNDTYPE_SCROLLBAR; }

void XScrollBar::ReadLayout(IResObject* res) {
  if (!res) return;
  // The range goes first because SetScrollPos clamps to it: with the initial range 0 to 0, a "pos"
  // of 5 would become 0.
  SetScrollRange(res->GetPropertyInt("min", 0), res->GetPropertyInt("max", 0));
  SetScrollPos(res->GetPropertyInt("pos", 0));
  SetVisibleCount(res->GetPropertyInt("page", 1));
}

int XScrollBar::GetSize() {
  if (m_size > 0) return m_size;
  XDesktop* desktop = XDesktop::GetInstance();
  IBitmap* picture = desktop ? desktop->GetSysScrollBarBitmap() : nullptr;
  return picture && picture->GetWidth() > 0 ? picture->GetWidth() : 14;
}

void XScrollBar::SetSize(int thickness) {
  m_size = std::max(1, thickness);
  RECT r = m_rect;
  if (IsVertical())
    SetWindowPos({r.left, r.top, ClampLong(int64_t(r.left) + m_size), r.bottom});
  else
    SetWindowPos({r.left, r.top, r.right, ClampLong(int64_t(r.top) + m_size)});
}

void XScrollBar::Attach(XWindow* owner) {
  if (!owner || owner == this) return;
  RECT r;
  owner->GetWindowRect(&r);
  int size = GetSize();
  // Never starts left of the owner's own left edge, so an owner narrower than the bar gets a bar
  // of its own width.
  SetWindowPos({std::max(r.left, ClampLong(int64_t(r.right) - size)), r.top, r.right, r.bottom});
}

void XScrollBar::SetScrollRange(int min, int max, BOOL) {
  m_min = min;
  // Raised to min when below it, since std::clamp needs its bounds in order.
  m_max = std::max(min, max);
  m_pos = std::clamp(m_pos, m_min, m_max);
}

void XScrollBar::SetScrollPos(int pos, BOOL) { m_pos = std::clamp(pos, m_min, m_max); }

// Takes 64 bits so that a step from a position near INT_MAX or INT_MIN cannot overflow before it
// is clamped.
void XScrollBar::ChangePos(int64_t wanted) {
  const int pos = int(std::clamp<int64_t>(wanted, m_min, m_max));
  // A step against the end of the range stops here and reports nothing.
  if (pos == m_pos) return;
  m_pos = pos;
  m_sigPosChanged.emit(pos);
}

// Computed wide: a range of many rows times a long track passes the int range, as
// does the span of a range from INT_MIN to INT_MAX. Every result lies within the bar.
XScrollBar::Geometry XScrollBar::Measure() const {
  const int64_t height = int64_t(m_rect.bottom) - m_rect.top, width = int64_t(m_rect.right) - m_rect.left;
  const int64_t length = std::min<int64_t>(IsVertical() ? height : width, INT32_MAX);
  const int64_t across = std::min<int64_t>(IsVertical() ? width : height, INT32_MAX);
  // An arrow is as long as the bar is thick, but at most a third of the length, so a short bar
  // still has a track between its arrows.
  const int64_t arrow = std::min(across, length / 3);
  const int64_t track = std::max<int64_t>(0, length - 2 * arrow);
  const int64_t span = int64_t(m_max) - m_min;
  // The thumb's share of the track is the visible count over all rows. A bar 14 wide and 100 high,
  // range 0 to 20 with 10 visible, has arrows of 14, a track of 72 and a thumb of 72 * 10 / 30 =
  // 24; at position 10 the offset is 14 + 48 * 10 / 20 = 38.
  const int64_t thumb = std::min<int64_t>(track, std::max<int64_t>(kMinThumb, track * m_visible / (span + m_visible)));
  const int64_t offset = arrow + (span ? (track - thumb) * (int64_t(m_pos) - m_min) / span : 0);
  return Geometry{int(arrow), int(track), int(thumb), int(offset)};
}

RECT XScrollBar::Span(int from, int length) const {
  if (IsVertical()) return {m_rect.left, m_rect.top + from, m_rect.right, m_rect.top + from + length};
  return {m_rect.left + from, m_rect.top, m_rect.left + from + length, m_rect.bottom};
}

BOOL XScrollBar::OnMouseDown(uint32_t button, uint32_t, int x, int y) {
  if (button != MOUSE_LEFT) return FALSE;
  Geometry g = Measure();
  // With a thumb of 24 at offset 38, a press at 20 pages back, one at 70 pages on, and one at 40
  // starts a drag with m_dragFrom 2, the distance into the thumb that stays under the mouse.
  const int64_t at = Along(x, y);
  if (at < g.arrow)
    LineLeftUp();
  else if (at >= g.arrow + g.track)
    LineRightDown();
  else if (at < g.offset)
    PageLeftUp();
  else if (at >= g.offset + g.thumb)
    PageRightDown();
  else
    m_dragFrom = at - g.offset;
  return TRUE;
}

BOOL XScrollBar::OnMouseUp(uint32_t button, uint32_t, int, int) {
  if (button != MOUSE_LEFT) return FALSE;
  m_dragFrom = -1;
  return TRUE;
}

BOOL XScrollBar::OnMouseMove(uint32_t, uint32_t, POINT pt) {
  // FALSE without a drag, as an offset into the thumb is never negative.
  if (m_dragFrom < 0) return FALSE;
  Geometry g = Measure();
  // The pixels the thumb can travel. With 48 of them over a span of 20, a thumb moved 11 pixels
  // gives (220 + 24) / 48 = 5, where plain division would give 4.
  const int64_t room = g.track - g.thumb;
  // The thumb fills the track, as it does when min equals max; there is nowhere to drag to and the
  // division below would be by zero.
  if (room <= 0) return TRUE;
  // Held to the track first: dragged far past a bar of many rows, offset times the
  // span would pass even a wide range.
  const int64_t offset = std::clamp<int64_t>(Along(pt.x, pt.y) - m_dragFrom - g.arrow, 0, room);
  // Rounded to the nearest position, so that the thumb follows the mouse evenly.
  ChangePos(m_min + (offset * (int64_t(m_max) - m_min) + room / 2) / room);
  return TRUE;
}

BOOL XScrollBar::OnMouseWheel(uint32_t, int delta, int, int) {
  // One line a message, whatever the size of delta.
  if (delta > 0) LineLeftUp();
  if (delta < 0) LineRightDown();
  return TRUE;
}

void XScrollBar::OnEraseBkgnd(ICanvas* canvas) {
  if (!canvas) return;
  if (m_pBitmap) return XWindow::OnEraseBkgnd(canvas);
  canvas->FillRect(m_rect, kTrackColour, 0, 256);
}

void XScrollBar::OnDraw(ICanvas* canvas, const RECT*) {
  if (!canvas) return;
  Geometry g = Measure();
  canvas->FillRect(Span(0, g.arrow), kArrowColour, 0, 256);
  canvas->FillRect(Span(g.arrow + g.track, g.arrow), kArrowColour, 0, 256);
  canvas->FillRect(Span(g.offset, g.thumb), kThumbColour, 0, 256);
}
