/*
 * Turns layout properties into colours and pictures, and does the drawing steps that controls
 * share. Pictures come from the shared CImageLoader instance, so one obtained through
 * LoadLayoutImage is a counted reference to be given back through FreeImage. The drawing functions
 * do nothing when the canvas is null.
 */
#include "platform/orlith/Paint.h"

#include <algorithm>

#include "platform/orlith/OrlithHelper.h"

namespace orlith {

// Rectangles that do not meet give an inverted result, which IsEmpty recognises: spans 0..10 and
// 20..30 give left 20, right 10.
RECT Intersect(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

uint16_t LayoutColor(IResObject* res, const char* name, uint16_t def) {
  if (!res || !res->HasProperty(name)) return def;
  uint32_t c = res->GetPropertyColor(name, 0);
  return RGB565(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF));
}

IBitmap* LoadLayoutImage(IResObject* res, const char* name) {
  const char* file = res ? res->GetPropertyString(name) : nullptr;
  if (!file || !*file) return nullptr;
  return CImageLoader::GetInstance()->LoadImageA(file);
}

void FreeImage(IBitmap*& bitmap) {
  if (bitmap) CImageLoader::GetInstance()->FreeImage(bitmap);
  bitmap = nullptr;
}

void DrawImage(ICanvas* canvas, IBitmap* bitmap, int x, int y, int alpha, bool mask) {
  if (!canvas || !bitmap) return;
  // A plain copy needs both full alpha (256) and a bitmap without alpha information; otherwise the
  // picture is blended.
  int flags = (alpha < 256 || bitmap->GetAlphaInfo()) ? BLIT_ALPHA : BLIT_COPY;
  if (mask) flags |= BLIT_MASK;
  canvas->DrawBitmap(x, y, bitmap, nullptr, flags, alpha);
}

void DrawTextLine(ICanvas* canvas, ITTFont* font, const char* text, int length, const RECT& box, int align,
                  uint16_t colour, const RECT* clip) {
  if (!canvas || !font || !text || length == 0) return;
  int width = font->GetTextWidth(text, length);
  int x = box.left;
  // A 40 pixel text in a 100 pixel box starts 30 pixels in; a text wider than the box overhangs
  // both sides.
  if (align == ALIGN_CENTER) x = box.left + (box.right - box.left - width) / 2;
  if (align == ALIGN_RIGHT) x = box.right - width;
  int y = box.top + (box.bottom - box.top - font->GetHeight()) / 2;
  canvas->DrawText(font, x, y, text, length, colour, 1, clip);
}

void DrawFrame(ICanvas* canvas, const RECT& r, uint16_t colour) {
  if (!canvas || IsEmpty(r)) return;
  // The right and bottom edges are exclusive, so the last pixel inside is at minus one.
  canvas->DrawLine(r.left, r.top, r.right - 1, r.top, colour, 0, 255);
  canvas->DrawLine(r.right - 1, r.top, r.right - 1, r.bottom - 1, colour, 0, 255);
  canvas->DrawLine(r.left, r.bottom - 1, r.right - 1, r.bottom - 1, colour, 0, 255);
  canvas->DrawLine(r.left, r.top, r.left, r.bottom - 1, colour, 0, 255);
}

}  // namespace orlith
