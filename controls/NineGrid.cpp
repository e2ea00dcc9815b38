/*
 * Paints a window's background by cutting one image into corners, edges and a centre, placed by
 * the 40 values that InitParamList copied. Paint clips each piece to the update rectangle and
 * skips it when nothing is left. Corners are drawn once, while SPainter repeats edge and centre
 * tiles through Run. The centre goes first, so later pieces lie over it where they meet.
 */
#include "controls/NineGrid.h"

#include <algorithm>
#include <cstring>

namespace {

RECT Intersect(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

struct SPainter {
  ICanvas* canvas;
  IBitmap* image;
  int flags;

  void Draw(int x, int y, int w, int h, int sx, int sy) const { image->Draw(canvas, x, y, w, h, sx, sy, flags); }
  // Whole tiles along a run of length n, then one cut to the rest.
  template <class Fn>
  static void Run(int n, int tile, Fn fn) {
    // A length of 100 with tiles of 32 calls fn at 0, 32 and 64, then at 96 for the last 4. tile
    // must be above 0, since it divides.
    int whole = n / tile, at = 0;
    for (int i = 0; i < whole; ++i, at += tile) fn(at, tile);
    if (n % tile > 0) fn(at, n % tile);
  }
  void TileRow(const RECT& i, int tw, int sx, int sy) const {
    Run(i.right - i.left, tw, [&](int at, int w) { Draw(i.left + at, i.top, w, i.bottom - i.top, sx, sy); });
  }
  void TileColumn(const RECT& i, int th, int sx, int sy) const {
    Run(i.bottom - i.top, th, [&](int at, int h) { Draw(i.left, i.top + at, i.right - i.left, h, sx, sy); });
  }
  void TileArea(const RECT& i, int tw, int th, int sx, int sy) const {
    Run(i.bottom - i.top, th, [&](int y, int h) {
      Run(i.right - i.left, tw, [&](int x, int w) { Draw(i.left + x, i.top + y, w, h, sx, sy); });
    });
  }
};

}  // namespace

BOOL CNineGrid::InitParamList(const RECT& window, const int32_t* values, int count) {
  // The count must be exactly 40, because memcpy then copies the whole block without looking at
  // it.
  if (Empty(window) || count != kCount || !values) return FALSE;
  memcpy(m_values, values, sizeof m_values);
  return TRUE;
}

void CNineGrid::Paint(ICanvas* canvas, IBitmap* image, const RECT& window, const RECT& u, int alpha,
                      bool mask) const {
  if (!canvas || !image) return;
  int flags = BLIT_COPY;
  if (alpha < 256) {
    if (alpha <= 0) return;
    image->SetAlpha(alpha);
    flags = BLIT_ALPHA;
  }
  if (mask) flags |= BLIT_MASK;
  const SPainter paint{canvas, image, flags};
  const int32_t* P = m_values;
  const int L = window.left, T = window.top, R = window.right, B = window.bottom;
  const int W = R - L, H = B - T, bw = image->GetWidth(), bh = image->GetHeight();
  auto piece = [&](const RECT& area, auto draw) {
    RECT i = Intersect(area, u);
    if (!Empty(i)) draw(i);
  };
  // Keeps zero tile sizes away from the division in Run; a block left at zeros paints nothing.
  auto tiled = [](int a, int b) { return a > 0 && b > 0; };

  // The centre widens by what the window has over the image: with L 0, a window 200 wide, an image
  // 64 wide, P[36] 16 and P[38] 32, it runs from 16 to 184.
  piece({L + P[36], T + P[37], L + P[36] + W - bw + P[38], T + P[37] + H - bh + P[39]}, [&](const RECT& i) {
    if (tiled(P[34], P[35])) paint.TileArea(i, P[34], P[35], P[32], P[33]);
  });
  piece({L + P[0], T + P[1], L + P[0] + P[2], T + P[1] + P[3]}, [&](const RECT& i) {
    paint.Draw(i.left, i.top, i.right - i.left, i.bottom - i.top, u.left - L, u.top - T);
  });
  // A piece cut on its left must start as far into the image as was cut off: with R 200, P[10] 16
  // and an update from 190, the copy starts at P[8] + 6.
  piece({R - P[10], T + P[9], R, T + P[9] + P[11]}, [&](const RECT& i) {
    paint.Draw(i.left, i.top, i.right - i.left, i.bottom - i.top, P[8] + std::max(0, i.left - R + P[10]), u.top - T);
  });
  piece({L + P[20], B - P[23], L + P[20] + P[22], B}, [&](const RECT& i) {
    paint.Draw(i.left, i.top, i.right - i.left, i.bottom - i.top, u.left - L, P[21] + std::max(0, i.top - B + P[23]));
  });
  piece({R - P[30], B - P[31], R, B}, [&](const RECT& i) {
    paint.Draw(i.left, i.top, i.right - i.left, i.bottom - i.top, P[28] + std::max(0, i.left - R + P[30]),
               P[29] + std::max(0, i.top - B + P[31]));
  });
  piece({L + P[4], T + P[5], R - P[10], T + P[5] + P[7]}, [&](const RECT& i) {
    if (tiled(P[6], P[7])) paint.TileRow(i, P[6], P[4], P[5] + std::max(0, i.top - T - P[5]));
  });
  piece({L + P[12], T + P[13], L + P[12] + P[14], B - P[23]}, [&](const RECT& i) {
    if (tiled(P[14], P[15])) paint.TileColumn(i, P[15], P[12] + std::max(0, i.left - L - P[12]), P[13]);
  });
  // Placed from the window's bottom by the image's height: with B 100, bh 64, P[25] 48 and P[27]
  // 16 it covers 84 to 100.
  piece({L + P[24], B - bh + P[25], R - P[30], B - bh + P[25] + P[27]}, [&](const RECT& i) {
    if (tiled(P[26], P[27])) paint.TileRow(i, P[26], P[24], P[25] + std::max(0, i.top - (B - bh) - P[25]));
  });
  piece({R - bw + P[16], T + P[17], R, B - P[31]}, [&](const RECT& i) {
    if (tiled(P[18], P[19])) paint.TileColumn(i, P[19], P[16] + std::max(0, i.left - (R - bw) - P[16]), P[17]);
  });
}

int DrawFontHeight(XWindow* control, int fallback) {
  ITTFont* font = control ? control->GetDrawFont() : nullptr;
  return font ? font->GetHeight() : fallback;
}
