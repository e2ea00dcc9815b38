// Run-length encoded 8-bit bitmaps with a palette (docs/bitmap-formats.md): the
// frames of animation packs.
#pragma once

#include "platform/easel/BitmapImpl.h"

namespace easel {

class CRleBitmap final : public CBitmapImpl<IRleBitmap> {
 public:
  BOOL Create(int width, int height) override;
  BOOL LoadFromMemory(const void* data, uint32_t size) override;
  BOOL LoadRle(const void* data, uint32_t size) override;
  // Reads as many entries as the highest index the bitmap uses; null goes back to
  // the bitmap's own palette.
  void SetPalette(const uint16_t* palette, int flags) override;

 private:
  void ForgetIndices();
  void Render();

  std::vector<uint8_t> m_indices;  // per pixel; meaningful where the alpha plane is not 0
  std::vector<uint16_t> m_ownPalette;
  std::vector<uint16_t> m_palette;  // set through SetPalette; wins over the own one
  int m_maxIndex = -1;
};

}  // namespace easel
