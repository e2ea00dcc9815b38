// What every bitmap kind shares: RGB565 pixels, an optional alpha plane and a
// whole-bitmap alpha.
#pragma once

#include <utility>
#include <vector>

#include "platform/easel/Easel.h"
#include "platform/easel/ImageDecode.h"
#include "platform/easel/Pixels.h"

namespace easel {

// A plain bitmap holding a copy of the rectangle; null unless it lies inside from.
IBitmap* CopySubImage(IBitmap* from, int x, int y, int w, int h);

template <class Interface>
class CBitmapImpl : public Interface {
 public:
  virtual ~CBitmapImpl() = default;

  BOOL Create(int width, int height) override { return Allocate(width, height, false); }

  BOOL LoadFromMemory(const void* data, uint32_t size) override {
    DecodedImage image;
    if (!DecodeImage(data, size, image)) return FALSE;
    m_width = image.width;
    m_height = image.height;
    m_pixels = std::move(image.pixels);
    m_alphaPlane = std::move(image.alpha);
    return TRUE;
  }

  int GetWidth() override { return m_width; }
  int GetHeight() override { return m_height; }
  uint16_t* GetPixelInfo() override { return m_pixels.empty() ? nullptr : m_pixels.data(); }
  uint8_t* GetAlphaInfo() override { return m_alphaPlane.empty() ? nullptr : m_alphaPlane.data(); }
  void SetAlpha(int alpha) override { m_alpha = std::clamp(alpha, 0, 256); }
  int GetAlpha() override { return m_alpha; }

  void Draw(ICanvas* canvas, int dx, int dy, int w, int h, int sx, int sy, int flags) override {
    if (!canvas || w <= 0 || h <= 0) return;
    RECT source{sx, sy, ClampToInt(int64_t(sx) + w), ClampToInt(int64_t(sy) + h)};
    canvas->DrawBitmap(dx, dy, this, &source, flags, 256);
  }

  IBitmap* SubImage(int x, int y, int w, int h) override { return CopySubImage(this, x, y, w, h); }

  void Release() override { delete this; }

  // Zero-filled pixels, and a zero-filled alpha plane when asked for.
  bool Allocate(int width, int height, bool withAlpha) {
    if (!SizeAllowed(width, height)) return false;
    m_width = width;
    m_height = height;
    m_pixels.assign(size_t(width) * height, 0);
    m_alphaPlane.assign(withAlpha ? size_t(width) * height : 0, 0);
    return true;
  }

 protected:
  int m_width = 0;
  int m_height = 0;
  int m_alpha = 256;
  std::vector<uint16_t> m_pixels;
  std::vector<uint8_t> m_alphaPlane;
};

}  // namespace easel
