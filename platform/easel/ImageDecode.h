// Decoding TGA and BMP images into RGB565 pixels (docs/bitmap-formats.md).
#pragma once

#include <cstdint>
#include <vector>

namespace easel {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint16_t> pixels;  // row by row from the top
  std::vector<uint8_t> alpha;    // empty when the image has no alpha
};

// Picks the format by content. False on anything malformed or truncated; nothing is
// read outside data[0, size).
bool DecodeImage(const void* data, uint32_t size, DecodedImage& out);

}  // namespace easel
