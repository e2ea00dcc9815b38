/*
 * Turns the bytes of a TGA or BMP file into RGB565 pixels stored from the top row down, whatever
 * row order the file uses. The entry point looks at the first two bytes and hands over to one of
 * two decoders, which check the header and the claimed size against the bytes present before they
 * allocate. Each decoder fills a local image and moves it to the caller's at the end, so a failed
 * decode leaves the caller's image as it was.
 */
#include "platform/easel/ImageDecode.h"

#include "platform/easel/Easel.h"
#include "platform/easel/Pixels.h"

namespace easel {

namespace {

// Little-endian and built byte by byte, so the fields may lie at odd offsets.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }

// Sides come in as 64-bit values, so the product cannot overflow before the limits are checked.
// The alpha plane stays empty without withAlpha, which is how readers tell that there is none.
bool Allocate(DecodedImage& image, int64_t width, int64_t height, bool withAlpha) {
  if (!SizeAllowed(width, height)) return false;
  image.width = int(width);
  image.height = int(height);
  image.pixels.assign(size_t(width * height), 0);
  image.alpha.assign(withAlpha ? size_t(width * height) : 0, 0);
  return true;
}

// ---- TGA ----------------------------------------------------------------------------

enum : uint8_t { kTgaTrueColour = 2, kTgaRleTrueColour = 10 };

// One TGA pixel (16-bit ARGB1555, 24-bit BGR or 32-bit BGRA) to RGB565 and alpha.
void TgaPixel(const uint8_t* p, int bytes, uint16_t& colour, uint8_t& alpha) {
  if (bytes == 2) {
    uint16_t v = U16(p);
    int r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
    // Green grows from 5 to 6 bits by repeating its top bit, so full stays full: 31 becomes 62 | 1
    // = 63, and 16 becomes 33.
    colour = uint16_t((r << 11) | (((g << 1) | (g >> 4)) << 5) | b);
    alpha = (v & 0x8000) ? 255 : 0;
  } else {
    colour = RGB565(p[2], p[1], p[0]);
    alpha = bytes == 4 ? p[3] : 255;
  }
}

bool DecodeTga(const uint8_t* data, uint32_t size, DecodedImage& out) {
  if (size < 18) return false;
  const uint8_t idLength = data[0], mapType = data[1], type = data[2];
  const uint32_t mapLength = U16(data + 5), mapDepth = data[7];
  const int64_t width = U16(data + 12), height = U16(data + 14);
  const int depth = data[16], descriptor = data[17];
  if ((type != kTgaTrueColour && type != kTgaRleTrueColour) || mapType > 1) return false;
  if (depth != 16 && depth != 24 && depth != 32) return false;
  const int bytes = depth / 8;
  // Pixels follow the 18-byte header, the id field and the colour map. A map is skipped even
  // though true-colour pixels don't use it; its entries are rounded up to whole bytes, so 15 bits
  // take 2.
  uint64_t pos = 18 + uint64_t(idLength);
  if (mapType == 1) pos += uint64_t(mapLength) * ((mapDepth + 7) / 8);
  if (pos > size || !SizeAllowed(width, height)) return false;
  const uint64_t count = uint64_t(width * height);
  // Cannot wrap, since pos was checked against size. With 10 bytes left, RLE data can give at most
  // 640 pixels, so a tiny file cannot ask for a huge image.
  const uint64_t left = size - pos;
  // Each RLE packet of at most 128 pixels takes at least two bytes.
  if (type == kTgaTrueColour ? count * bytes > left : count > 64 * left) return false;

  // For 16-bit pixels the top bit counts as alpha only if the descriptor declares alpha bits;
  // otherwise images that leave it 0 would turn fully transparent.
  const bool hasAlpha = depth == 32 || (depth == 16 && (descriptor & 0x0F) != 0);
  const bool topOrigin = (descriptor & 0x20) != 0;
  DecodedImage image;
  if (!Allocate(image, width, height, hasAlpha)) return false;
  const uint8_t* p = data + pos;
  const uint8_t* end = data + size;
  // Stores the i-th pixel of the file. Without the top-origin bit the first file row is the bottom
  // one: at height 4, row 0 goes to row 3.
  auto put = [&](uint64_t i, const uint8_t* px) {
    uint64_t row = i / width, col = i % width;
    size_t at = size_t((topOrigin ? row : height - 1 - row) * width + col);
    uint8_t alpha;
    TgaPixel(px, bytes, image.pixels[at], alpha);
    if (hasAlpha) image.alpha[at] = alpha;
  };
  if (type == kTgaTrueColour) {
    for (uint64_t i = 0; i < count; ++i, p += bytes) put(i, p);
  } else {
    for (uint64_t i = 0; i < count;) {
      if (end - p < 1) return false;
      const uint8_t head = *p++;
      // The low seven bits hold the length minus one, so 0x83 repeats one pixel 4 times and 0x03
      // is followed by 4 separate pixels.
      const uint64_t run = (head & 0x7F) + 1;
      // A run may cross the end of a row but not the end of the image, which keeps put inside the
      // planes.
      if (i + run > count) return false;
      if (head & 0x80) {
        if (end - p < bytes) return false;
        for (uint64_t k = 0; k < run; ++k) put(i + k, p);
        p += bytes;
      } else {
        if (uint64_t(end - p) < run * bytes) return false;
        for (uint64_t k = 0; k < run; ++k, p += bytes) put(i + k, p);
      }
      i += run;
    }
  }
  out = std::move(image);
  return true;
}

// ---- BMP ----------------------------------------------------------------------------

bool DecodeBmp(const uint8_t* data, uint32_t size, DecodedImage& out) {
  if (size < 14 + 40) return false;
  const uint32_t offset = U32(data + 10), infoSize = U32(data + 14);
  // The subtraction cannot wrap, because size is at least 54 here.
  if (infoSize < 40 || infoSize > size - 14) return false;
  const int32_t width = int32_t(U32(data + 18)), rawHeight = int32_t(U32(data + 22));
  const int planes = U16(data + 26), bits = U16(data + 28);
  const uint32_t compression = U32(data + 30), coloursUsed = U32(data + 46);
  if (planes != 1 || (bits != 8 && bits != 24 && bits != 32) || compression != 0) return false;
  const bool topDown = rawHeight < 0;
  // Widened before negating, since the lowest 32-bit value has no positive counterpart.
  const int64_t height = topDown ? -int64_t(rawHeight) : rawHeight;
  if (!SizeAllowed(width, height)) return false;

  uint16_t palette[256] = {};
  uint32_t paletteCount = 0;
  if (bits == 8) {
    // A count of 0 in the header means the full 256 entries.
    paletteCount = coloursUsed ? coloursUsed : 256;
    const uint64_t at = 14 + uint64_t(infoSize);
    if (paletteCount > 256 || at + paletteCount * 4 > size) return false;
    for (uint32_t i = 0; i < paletteCount; ++i) {
      const uint8_t* q = data + at + i * 4;
      palette[i] = RGB565(q[2], q[1], q[0]);
    }
  }
  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 15 bytes and take 16.
  const uint64_t stride = ((uint64_t(width) * bits + 31) / 32) * 4;
  if (uint64_t(offset) + stride * height > size) return false;

  DecodedImage image;
  if (!Allocate(image, width, height, false)) return false;
  for (int64_t fileRow = 0; fileRow < height; ++fileRow) {
    const uint8_t* row = data + offset + stride * fileRow;
    uint16_t* dst = &image.pixels[size_t((topDown ? fileRow : height - 1 - fileRow) * width)];
    for (int32_t x = 0; x < width; ++x) {
      if (bits == 8) {
        // An index beyond the stored palette fails the whole image instead of becoming black.
        if (row[x] >= paletteCount) return false;
        dst[x] = palette[row[x]];
      } else {
        // The fourth byte of a 32-bit pixel is ignored; BMP images come out without an alpha
        // plane.
        const uint8_t* q = row + x * (bits / 8);
        dst[x] = RGB565(q[2], q[1], q[0]);
      }
    }
  }
  out = std::move(image);
  return true;
}

}  // namespace

bool DecodeImage(const void* data, uint32_t size, DecodedImage& out) {
  if (!data) return false;
  auto bytes = static_cast<const uint8_t*>(data);
  // No TGA is lost to this test: 'M' in the second byte would be a map type above 1, which
  // DecodeTga refuses.
  if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes, size, out);
  return DecodeTga(bytes, size, out);
}

}  // namespace easel
