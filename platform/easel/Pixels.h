// RGB565 pixels, blending and the size limits every bitmap and canvas keeps to.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/win32/Win32.h"

namespace easel {

constexpr int64_t kMaxSide = 8192;
// Tighter than the side limit alone: 8192 x 2048 just fits, 8192 x 8192 does not.
constexpr int64_t kMaxPixels = 4096 * 4096;

inline bool SizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// Alpha runs 0..256; 255, the opaque value of an 8-bit alpha, counts as 256.
inline int NormAlpha(int alpha) {
  // Without this step an opaque pixel would darken in Blend: 31 * 255 >> 8 is 30.
  if (alpha >= 255) return 256;
  return alpha < 0 ? 0 : alpha;
}

inline uint16_t Blend(uint16_t src, uint16_t dst, int alpha) {
  if (alpha >= 256) return src;
  if (alpha <= 0) return dst;
  // The weights add up to 256, so no channel can spill into its neighbour, and blending a colour
  // with itself gives it back exactly.
  int inv = 256 - alpha;
  int r = (((src >> 11) & 31) * alpha + ((dst >> 11) & 31) * inv) >> 8;
  int g = (((src >> 5) & 63) * alpha + ((dst >> 5) & 63) * inv) >> 8;
  int b = ((src & 31) * alpha + (dst & 31) * inv) >> 8;
  return uint16_t((r << 11) | (g << 5) | b);
}

inline int ClampToInt(int64_t v) { return int(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// Rectangles that don't meet give an inverted result, such as left 20 and right 10, so test it
// with IsEmpty before using its width or height.
inline RECT Intersect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

inline bool IsEmpty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

inline bool IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
// Trail bytes overlap ASCII letters, so this test means something only right after a lead byte.
inline bool IsGbkTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

}  // namespace easel
