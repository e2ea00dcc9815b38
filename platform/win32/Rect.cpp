// The rectangle functions. Sums that leave the LONG range are clamped to it, since
// layouts and offsets from outside can be anything.
#include <algorithm>
#include <climits>

#include "platform/win32/Win32.h"

// Rectangle arithmetic in which left and top are inside and right and bottom are outside. Moving
// and growing add in 64 bits and pass through Clamp, so INT32_MAX + 1 stays INT32_MAX.
// Intersection and union only pick among existing edges and need no clamping.
static LONG Clamp(int64_t v) { return LONG(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

BOOL PtInRect(const RECT* r, POINT pt) {
  return r && pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}

BOOL SetRect(RECT* r, int left, int top, int right, int bottom) {
  if (!r) return FALSE;
  *r = {left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(RECT* r) { return SetRect(r, 0, 0, 0, 0); }

BOOL CopyRect(RECT* dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

// A null, zero-width or inverted rectangle counts as empty.
BOOL IsRectEmpty(const RECT* r) { return !r || r->right <= r->left || r->bottom <= r->top; }

BOOL EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

// Edges are clamped separately, so a rectangle pushed against the limit shrinks.
BOOL OffsetRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  *r = {Clamp(int64_t(r->left) + dx), Clamp(int64_t(r->top) + dy), Clamp(int64_t(r->right) + dx),
        Clamp(int64_t(r->bottom) + dy)};
  return TRUE;
}

// Negative amounts shrink: 0..10 with dx -6 becomes 6..4, which is empty.
BOOL InflateRect(RECT* r, int dx, int dy) {
  if (!r) return FALSE;
  *r = {Clamp(int64_t(r->left) - dx), Clamp(int64_t(r->top) - dy), Clamp(int64_t(r->right) + dx),
        Clamp(int64_t(r->bottom) + dy)};
  return TRUE;
}

BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b) {
  if (!out || !a || !b) return FALSE;
  // Built aside so that out may be a or b. Touching spans 0..10 and 10..20 give 10..10: empty.
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    *out = {0, 0, 0, 0};
    return FALSE;
  }
  *out = r;
  return TRUE;
}

BOOL UnionRect(RECT* out, const RECT* a, const RECT* b) {
  if (!out || !a || !b) return FALSE;
  // An empty rectangle adds nothing, wherever its edges lie.
  if (IsRectEmpty(a)) {
    *out = IsRectEmpty(b) ? RECT{0, 0, 0, 0} : *b;
  } else if (IsRectEmpty(b)) {
    *out = *a;
  } else {
    *out = {std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
            std::max(a->bottom, b->bottom)};
  }
  return !IsRectEmpty(out);
}
