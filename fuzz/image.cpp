// Pictures of the client directory (TGA, BMP) as a damaged file may hold them.
#include <cstddef>
#include <cstdint>

#include "platform/easel/ImageDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  easel::DecodedImage image;
  if (easel::DecodeImage(data, uint32_t(size), image)) {
    // What a decoder answers holds every pixel it claims.
    if (image.width < 0 || image.height < 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height) ||
        (!image.alpha.empty() && image.alpha.size() != image.pixels.size()))
      __builtin_trap();
  }
  return 0;
}
