/*
 * Keeps a palette index per pixel next to the RGB565 pixels, so that an animation frame can be
 * recoloured without decoding it again. Loading run-length data fills the indices and the alpha
 * plane, and Render derives the pixels from them, as it does after each palette change. Filling
 * the bitmap by another route drops the indices, and palette changes then do nothing.
 */
#include "platform/easel/RleBitmap.h"

#include <cstring>

namespace easel {

namespace {

// The top bits of a control byte choose the kind; kFill and kSkip also serve as the masks that
// test them.
constexpr uint8_t kLiteral = 0x00, kFill = 0x80, kSkip = 0xC0;
constexpr uint32_t kHeaderSize = 12;

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

BOOL CRleBitmap::Create(int width, int height) {
  if (!CBitmapImpl::Create(width, height)) return FALSE;
  // Only after the base call succeeded. Indices left behind would let a later SetPalette overwrite
  // the new pixels with the old frame.
  ForgetIndices();
  return TRUE;
}

BOOL CRleBitmap::LoadFromMemory(const void* data, uint32_t size) {
  if (!CBitmapImpl::LoadFromMemory(data, size)) return FALSE;
  ForgetIndices();
  return TRUE;
}

void CRleBitmap::ForgetIndices() {
  m_indices.clear();
  m_ownPalette.clear();
  m_palette.clear();
  m_maxIndex = -1;
}

BOOL CRleBitmap::LoadRle(const void* data, uint32_t size) {
  auto p = static_cast<const uint8_t*>(data);
  if (!p || size < kHeaderSize || memcmp(p, "RLE8", 4) != 0) return FALSE;
  const int width = U16(p + 4), height = U16(p + 6), paletteCount = U16(p + 8);
  if (paletteCount > 256 || kHeaderSize + 2u * paletteCount > size) return FALSE;
  const uint32_t streamStart = kHeaderSize + 2u * paletteCount;
  // No byte of the stream yields more than 64 pixels, which bounds what a header may claim.
  if (!SizeAllowed(width, height) || int64_t(width) * height > int64_t(size - streamStart) * 64) return FALSE;

  const size_t count = size_t(width) * height;
  // Decoded into local planes, so a malformed stream leaves the present image untouched.
  std::vector<uint8_t> indices(count, 0), alpha(count, 0);
  int maxIndex = -1;
  const uint8_t* q = p + streamStart;
  const uint8_t* end = p + size;
  for (size_t i = 0; i < count;) {
    if (q >= end) return FALSE;
    const uint8_t control = *q++;
    // 0x02 announces 3 literal indices, 0x85 fills 6 pixels with the next byte, and 0xC3 skips 4.
    // Literal runs reach 128 pixels, the others 64.
    const size_t run = (control & kFill) == kLiteral ? size_t(control) + 1 : size_t(control & 0x3F) + 1;
    if (i + run > count) return FALSE;
    if ((control & kFill) == kLiteral) {
      if (size_t(end - q) < run) return FALSE;
      for (size_t k = 0; k < run; ++k) {
        indices[i + k] = q[k];
        alpha[i + k] = 255;
        maxIndex = std::max<int>(maxIndex, q[k]);
      }
      q += run;
    } else if ((control & kSkip) == kFill) {
      if (q >= end) return FALSE;
      const uint8_t index = *q++;
      memset(&indices[i], index, run);
      memset(&alpha[i], 255, run);
      maxIndex = std::max<int>(maxIndex, index);
    }
    i += run;  // a skip leaves the pixels transparent
  }

  m_width = width;
  m_height = height;
  m_indices = std::move(indices);
  m_alphaPlane = std::move(alpha);
  m_ownPalette.resize(paletteCount);
  for (int k = 0; k < paletteCount; ++k) m_ownPalette[k] = U16(p + kHeaderSize + 2 * k);
  m_palette.clear();
  m_maxIndex = maxIndex;
  // Must come last, as it reads the indices, alpha plane and palettes set above.
  Render();
  return TRUE;
}

void CRleBitmap::SetPalette(const uint16_t* palette, int /*flags*/) {
  if (m_indices.empty()) return;
  // Copies the entries, so the caller's array may go afterwards. If the highest index is 7, it
  // must hold at least 8 entries.
  if (palette) m_palette.assign(palette, palette + (m_maxIndex + 1));
  else m_palette.clear();
  Render();
}

void CRleBitmap::Render() {
  m_pixels.assign(m_indices.size(), 0);
  for (size_t i = 0; i < m_indices.size(); ++i) {
    // Skipped pixels stay 0; their index is only a placeholder.
    if (!m_alphaPlane[i]) continue;
    const uint8_t index = m_indices[i];
    // Needs no bounds check, because SetPalette copied entries up to the highest index in use. The
    // own palette may be shorter, and indices beyond it fall through to grey.
    if (!m_palette.empty()) m_pixels[i] = m_palette[index];
    else if (index < m_ownPalette.size()) m_pixels[i] = m_ownPalette[index];
    else m_pixels[i] = RGB565(index, index, index);  // no palette yet: a grey ramp
  }
}

}  // namespace easel
