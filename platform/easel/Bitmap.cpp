/*
 * Copies a rectangle of a bitmap, row by row, into a new CBitmap that the caller ends with
 * Release, taking along the alpha plane if there is one and the whole-bitmap alpha.
 */
#include "platform/easel/Bitmap.h"

#include <cstring>

namespace easel {

IBitmap* CopySubImage(IBitmap* from, int x, int y, int w, int h) {
  const int width = from->GetWidth(), height = from->GetHeight();
  const uint16_t* pixels = from->GetPixelInfo();
  // Comparing w with width - x avoids the overflow x + w could have; x is known not to be negative
  // by then.
  if (!pixels || x < 0 || y < 0 || w <= 0 || h <= 0 || w > width - x || h > height - y) return nullptr;
  const uint8_t* alpha = from->GetAlphaInfo();
  auto* part = new CBitmap;
  part->Allocate(w, h, alpha != nullptr);
  for (int row = 0; row < h; ++row) {
    const size_t src = size_t(y + row) * width + x;
    memcpy(part->GetPixelInfo() + size_t(row) * w, pixels + src, size_t(w) * sizeof(uint16_t));
    if (alpha) memcpy(part->GetAlphaInfo() + size_t(row) * w, alpha + src, size_t(w));
  }
  part->SetAlpha(from->GetAlpha());
  return part;
}

}  // namespace easel
