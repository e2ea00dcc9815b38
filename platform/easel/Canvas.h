// The software canvas: RGB565 pixels, a clip rectangle, and every drawing operation
// clipped to it.
#pragma once

#include <vector>

#include "platform/easel/Easel.h"

namespace easel {

// Pixels are stored as m_height rows of m_width values without padding, so (x, y) is at y *
// m_width + x. The size is fixed at construction.
class CCanvas final : public ICanvas {
 public:
  CCanvas(int width, int height);

  int GetWidth() override { return m_width; }
  int GetHeight() override { return m_height; }
  // Writes through this pointer bypass the clip. It stays valid until Release, because the vector
  // is not resized.
  uint16_t* GetPixels() override { return m_pixels.data(); }
  void SetClip(const RECT* clip) override;
  void GetClip(RECT* clip) override;
  void FillRect(const RECT& rect, uint16_t colour, int mode, int alpha) override;
  void DrawLine(int x1, int y1, int x2, int y2, uint16_t colour, int mode, int alpha) override;
  void DrawPoint(int x, int y, uint16_t colour, int mode, int alpha) override;
  void DrawBitmap(int x, int y, IBitmap* bitmap, const RECT* source, int flags, int alpha) override;
  void DrawText(ITTFont* font, int x, int y, const char* text, int length, uint16_t colour, int flags,
                const RECT* clip) override;
  // There is no reference count: one call destroys the canvas, which must therefore come from new.
  void Release() override { delete this; }

 private:
  // alpha 256 copies, less blends.
  void Plot(int64_t x, int64_t y, uint16_t colour, int alpha, const RECT& area);
  // area must lie inside the canvas; callers pass m_clip or, for text, a part of it.
  void Fill(const RECT& rect, uint16_t colour, int alpha, const RECT& area);
  void Line(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint16_t colour, int alpha, const RECT& area);
  void Glyph(int64_t x, int64_t y, int width, int height, const unsigned char* code, int bytes, uint16_t colour,
             const RECT& area);

  int m_width;
  int m_height;
  std::vector<uint16_t> m_pixels;
  // Right and bottom are exclusive.
  RECT m_clip;
};

}  // namespace easel
