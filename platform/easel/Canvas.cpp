/*
 * Draws in software into an RGB565 array, clipping each operation before it touches memory. The
 * public calls turn mode and alpha into one blend strength and hand Plot, Fill and Line an area to
 * stay inside, while DrawBitmap works out its own overlap with m_clip. DrawText walks the bytes
 * and has Glyph build a box pattern out of lines for each visible character. SetClip keeps the
 * clip inside the canvas, and that is why pixels are indexed with no further bounds check.
 */
#include "platform/easel/Canvas.h"

#include <cmath>
#include <cstring>

#include "platform/easel/Pixels.h"

namespace easel {

namespace {

// Modes and flags with either low bit set blend at the given alpha; others copy.
int ModeAlpha(int mode, int alpha) { return (mode & 3) ? NormAlpha(alpha) : 256; }

// Cohen-Sutherland against the inclusive box [l, r] x [t, b]; false when nothing is left.
bool ClipLine(double& x1, double& y1, double& x2, double& y2, double l, double t, double r, double b) {
  // One bit for each side passed: 1 left, 2 right, 4 above, 8 below. Zero is inside, and a bit
  // shared by both ends means the line lies wholly beyond that side.
  auto code = [&](double x, double y) {
    return (x < l ? 1 : x > r ? 2 : 0) | (y < t ? 4 : y > b ? 8 : 0);
  };
  int c1 = code(x1, y1), c2 = code(x2, y2);
  // Each round moves one end onto a side of the box; the limit guarantees an end whatever the
  // rounding does.
  for (int guard = 0; guard < 8; ++guard) {
    if (!(c1 | c2)) return true;
    if (c1 & c2) return false;
    const int out = c1 ? c1 : c2;
    double x, y;
    // The divisor cannot be zero: one end is beyond this side and the other is not, so their
    // coordinates differ.
    if (out & 4) x = x1 + (x2 - x1) * (t - y1) / (y2 - y1), y = t;
    else if (out & 8) x = x1 + (x2 - x1) * (b - y1) / (y2 - y1), y = b;
    else if (out & 1) y = y1 + (y2 - y1) * (l - x1) / (x2 - x1), x = l;
    else y = y1 + (y2 - y1) * (r - x1) / (x2 - x1), x = r;
    if (out == c1) x1 = std::round(x), y1 = std::round(y), c1 = code(x1, y1);
    else x2 = std::round(x), y2 = std::round(y), c2 = code(x2, y2);
  }
  return !(c1 | c2);
}

}  // namespace

CCanvas::CCanvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(size_t(width) * height, 0), m_clip{0, 0, width, height} {}

// Null opens the clip to the whole canvas. A rectangle reaching outside is cut, so {-5, 0, 10, 10}
// becomes {0, 0, 10, 10}.
void CCanvas::SetClip(const RECT* clip) {
  const RECT whole{0, 0, m_width, m_height};
  m_clip = clip ? Intersect(*clip, whole) : whole;
}

void CCanvas::GetClip(RECT* clip) {
  if (clip) *clip = m_clip;
}

void CCanvas::Plot(int64_t x, int64_t y, uint16_t colour, int alpha, const RECT& area) {
  if (x < area.left || x >= area.right || y < area.top || y >= area.bottom) return;
  uint16_t& dst = m_pixels[size_t(y) * m_width + size_t(x)];
  dst = Blend(colour, dst, alpha);
}

void CCanvas::Fill(const RECT& rect, uint16_t colour, int alpha, const RECT& area) {
  const RECT r = Intersect(rect, area);
  if (IsEmpty(r)) return;
  for (LONG y = r.top; y < r.bottom; ++y) {
    uint16_t* row = &m_pixels[size_t(y) * m_width];
    for (LONG x = r.left; x < r.right; ++x) row[x] = Blend(colour, row[x], alpha);
  }
}

// Draws both end points. An empty area is turned away first because it would give ClipLine an
// inverted box.
void CCanvas::Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint16_t colour, int alpha, const RECT& area) {
  if (IsEmpty(area)) return;
  auto inside = [&](int64_t x, int64_t y) {
    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
  };
  // Far-away end points are cut to the area first, so the walk stays short.
  if (!inside(x1, y1) || !inside(x2, y2)) {
    double ax = double(x1), ay = double(y1), bx = double(x2), by = double(y2);
    // ClipLine's box includes its edges while area excludes right and bottom, hence the - 1.
    if (!ClipLine(ax, ay, bx, by, area.left, area.top, area.right - 1, area.bottom - 1)) return;
    x1 = int64_t(ax), y1 = int64_t(ay), x2 = int64_t(bx), y2 = int64_t(by);
  }
  // Bresenham's walk with dy held at zero or below, so one error term serves all directions. From
  // (0,0) to (3,1) it plots (0,0), (1,0), (2,1) and (3,1).
  const int64_t dx = x2 > x1 ? x2 - x1 : x1 - x2, dy = y2 > y1 ? y1 - y2 : y2 - y1;
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int64_t err = dx + dy;
  for (;;) {
    Plot(x1, y1, colour, alpha, area);
    if (x1 == x2 && y1 == y2) break;
    const int64_t e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

void CCanvas::FillRect(const RECT& rect, uint16_t colour, int mode, int alpha) {
  Fill(rect, colour, ModeAlpha(mode, alpha), m_clip);
}

void CCanvas::DrawLine(int x1, int y1, int x2, int y2, uint16_t colour, int mode, int alpha) {
  Line(x1, y1, x2, y2, colour, ModeAlpha(mode, alpha), m_clip);
}

void CCanvas::DrawPoint(int x, int y, uint16_t colour, int mode, int alpha) {
  Plot(x, y, colour, ModeAlpha(mode, alpha), m_clip);
}

void CCanvas::DrawBitmap(int x, int y, IBitmap* bitmap, const RECT* source, int flags, int alpha) {
  if (!bitmap) return;
  const int bw = bitmap->GetWidth(), bh = bitmap->GetHeight();
  const uint16_t* pixels = bitmap->GetPixelInfo();
  if (!pixels || bw <= 0 || bh <= 0) return;
  const uint8_t* plane = bitmap->GetAlphaInfo();
  const RECT whole{0, 0, bw, bh};
  // The source may reach outside the bitmap, and the target then shifts by what was cut off. With
  // x = 10 and wanted.left = -5, src.left is 0 and drawing starts at 15.
  const RECT wanted = source ? *source : whole;
  const RECT src = Intersect(wanted, whole);
  if (IsEmpty(src)) return;
  // Where the source's top-left pixel lands, then the part of it that the clip keeps.
  const int64_t left = int64_t(x) + (src.left - int64_t(wanted.left));
  const int64_t top = int64_t(y) + (src.top - int64_t(wanted.top));
  const int64_t right = std::min<int64_t>(left + (src.right - src.left), m_clip.right);
  const int64_t bottom = std::min<int64_t>(top + (src.bottom - src.top), m_clip.bottom);
  const int64_t fromX = std::max<int64_t>(left, m_clip.left), fromY = std::max<int64_t>(top, m_clip.top);

  const bool blend = (flags & 3) != 0, masked = (flags & BLIT_MASK) != 0;
  // Strengths multiply on a scale where 256 is full: normalised values of 256 and 128 give 128.
  // When not blending, both alphas are ignored.
  const int whole_alpha = blend ? (NormAlpha(alpha) * NormAlpha(bitmap->GetAlpha())) >> 8 : 256;
  for (int64_t dy = fromY; dy < bottom; ++dy) {
    const size_t srcRow = size_t(src.top + (dy - top)) * bw;
    uint16_t* dst = &m_pixels[size_t(dy) * m_width];
    for (int64_t dx = fromX; dx < right; ++dx) {
      const size_t at = srcRow + size_t(src.left + (dx - left));
      // Blending weighs a pixel by its plane entry and disregards the mask flag. Copying skips
      // pixels whose entry is 0, but only with BLIT_MASK set and a plane present.
      if (blend) {
        const int a = plane ? (NormAlpha(plane[at]) * whole_alpha) >> 8 : whole_alpha;
        dst[dx] = Blend(pixels[at], dst[dx], a);
      } else if (!masked || !plane || plane[at]) {
        dst[dx] = pixels[at];
      }
    }
  }
}

void CCanvas::Glyph(int64_t x, int64_t y, int width, int height, const unsigned char* code, int bytes,
                    uint16_t colour, const RECT& area) {
  if (bytes == 1 && (code[0] <= 0x20 || code[0] == 0x7F)) return;  // blanks and controls
  // A box one pixel inside the cell, so neighbouring glyphs stay apart.
  const int64_t l = x, r = x + width - 2, t = y + 1, b = y + height - 2;
  // A cell up to 2 wide or 3 high has no room for a box and is filled solid.
  if (r <= l || b <= t) {
    Fill(RECT{ClampToInt(x), ClampToInt(y), ClampToInt(x + width), ClampToInt(y + height)}, colour, 256, area);
    return;
  }
  Line(l, t, r, t, colour, 256, area);
  Line(l, b, r, b, colour, 256, area);
  Line(l, t, l, b, colour, 256, area);
  Line(r, t, r, b, colour, 256, area);
  if (bytes == 2) {  // a Chinese character: the box quartered
    Line((l + r) / 2, t, (l + r) / 2, b, colour, 256, area);
    Line(l, (t + b) / 2, r, (t + b) / 2, colour, 256, area);
  } else if (b - t > 2) {  // a bar whose height tells the byte apart
    // The remainder keeps the bar strictly between the top and bottom edges. With y = 0 and height
    // 16, t is 1 and b is 14, so 'A' (65) gives 65 % 12 = 5 and a bar at 7.
    const int64_t bar = t + 1 + code[0] % (b - t - 1);
    Line(l, bar, r, bar, colour, 256, area);
  }
}

void CCanvas::DrawText(ITTFont* font, int x, int y, const char* text, int length, uint16_t colour, int flags,
                       const RECT* clip) {
  if (!font || !text) return;
  const RECT area = (flags & 1) && clip ? Intersect(m_clip, *clip) : m_clip;
  if (IsEmpty(area)) return;
  const int height = font->GetHeight();
  // A negative length means the text runs to its terminating zero.
  const size_t bytes = length < 0 ? strlen(text) : size_t(length);
  auto p = reinterpret_cast<const unsigned char*>(text);
  int64_t cx = x;
  for (size_t i = 0; i < bytes && cx < area.right;) {
    // A lead byte with no valid trail byte inside the length counts as a single byte, so the pair
    // test does not read past the end.
    const int n = (IsGbkLead(p[i]) && i + 1 < bytes && IsGbkTrail(p[i + 1])) ? 2 : 1;
    const int width = font->GetTextWidth(text + i, n);
    // Text left of the area is measured but not drawn, since cx must still advance for what
    // follows.
    if (cx + width > area.left) Glyph(cx, y, width, height, p + i, n, colour, area);
    cx += width;
    i += n;
  }
}

}  // namespace easel
