// Small helpers the library's controls share: rectangles, GBK bytes, layout images
// and colours, and the few drawing steps every control takes. Not exported.
#pragma once

#include <cstdint>
#include <climits>
#include <string>
#include <vector>

#include "platform/assetry/Assetry.h"
#include "platform/easel/Easel.h"

class XMainWnd;

namespace orlith {

RECT Intersect(const RECT& a, const RECT& b);
inline LONG ClampLong(int64_t v) { return LONG(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v); }
// r moved by (dx, dy), each edge kept in the LONG range.
inline RECT Offset(const RECT& r, int64_t dx, int64_t dy) {
  return {ClampLong(r.left + dx), ClampLong(r.top + dy), ClampLong(r.right + dx), ClampLong(r.bottom + dy)};
}
inline bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline bool Contains(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// GBK: a lead byte 0x81..0xFE followed by a trail byte 0x40..0xFE other than 0x7F.
inline bool IsGbkLead(uint8_t c) { return c >= 0x81 && c <= 0xFE; }
inline bool IsGbkTrail(uint8_t c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// Calls fn(start, length) for each line of text; lines end at "\n" or "\r\n".
template <class Fn>
void ForEachLine(const std::string& text, Fn fn) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t n = end - start;
    if (n && text[start + n - 1] == '\r') --n;
    fn(int(start), int(n));
    start = end + 1;
  }
}

// A layout colour property (0xRRGGBB) as a pixel; def when absent.
uint16_t LayoutColor(IResObject* res, const char* name, uint16_t def);
// The image a layout property names, through the image loader; null when absent.
IBitmap* LoadLayoutImage(IResObject* res, const char* name);
// Gives an image back to the image loader and forgets it.
void FreeImage(IBitmap*& bitmap);

// Whole bitmap at (x, y); alpha below 256 or a mask blends.
void DrawImage(ICanvas* canvas, IBitmap* bitmap, int x, int y, int alpha, bool mask);
// One line of text in box, aligned horizontally and centred vertically.
void DrawTextLine(ICanvas* canvas, ITTFont* font, const char* text, int length, const RECT& box, int align,
                  uint16_t colour, const RECT* clip);
void DrawFrame(ICanvas* canvas, const RECT& r, uint16_t colour);

// Every main window that exists, in no order (XMainWnd's constructor and destructor).
const std::vector<XMainWnd*>& MainWindows();

}  // namespace orlith
