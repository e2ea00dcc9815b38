// Small TGA, BMP and RLE images built byte by byte, for the decoder tests.
#pragma once

#include <cstdint>
#include <vector>

struct Px {
  uint8_t r, g, b, a;
};

using Bytes = std::vector<uint8_t>;

// Low byte first, as both file formats need; bits above 16 are dropped.
inline void Put16(Bytes& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
inline void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// pixels: row by row from the top.
inline void PutTgaPixel(Bytes& out, const Px& p, int depth) {
  if (depth == 16) {
    // One alpha bit on top, then five bits each of red, green and blue: 255 >> 3 is 31, so pure
    // opaque red becomes 0xFC00.
    Put16(out, (p.a >= 128 ? 0x8000 : 0) | ((p.r >> 3) << 10) | ((p.g >> 3) << 5) | (p.b >> 3));
    return;
  }
  // TGA stores blue first, and a fourth byte exists at depth 32 alone.
  out.insert(out.end(), {p.b, p.g, p.r});
  if (depth == 32) out.push_back(p.a);
}

inline Bytes MakeTga(int w, int h, const std::vector<Px>& pixels, int depth, bool rle, bool topOrigin) {
  // Image type 2 is raw true colour, 10 the run-length form.
  Bytes out = {0, 0, uint8_t(rle ? 10 : 2), 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Put16(out, w);
  Put16(out, h);
  out.push_back(uint8_t(depth));
  // Bit 0x20 marks rows stored from the top; the low bits tell how many alpha bits a pixel has.
  out.push_back(uint8_t((topOrigin ? 0x20 : 0) | (depth == 32 ? 8 : depth == 16 ? 1 : 0)));
  std::vector<Px> order;
  for (int row = 0; row < h; ++row) {
    // Without that bit the bottom row comes first: for h = 2, stored row 0 is picture row 1.
    const int from = topOrigin ? row : h - 1 - row;
    order.insert(order.end(), pixels.begin() + from * w, pixels.begin() + (from + 1) * w);
  }
  if (!rle) {
    for (const Px& p : order) PutTgaPixel(out, p, depth);
    return out;
  }
  auto same = [](const Px& a, const Px& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
  for (size_t i = 0; i < order.size();) {
    size_t run = 1;
    while (i + run < order.size() && run < 128 && same(order[i], order[i + run])) ++run;
    if (run > 1) {
      // Seven bits hold the length minus one, hence the limit of 128 pixels in a packet.
      out.push_back(uint8_t(0x80 | (run - 1)));
      PutTgaPixel(out, order[i], depth);
    } else {
      // A raw packet stops before two equal neighbours, so they start a run of their own: A B B
      // gives one raw pixel, then a run of 2.
      size_t raw = 1;
      while (i + raw < order.size() && raw < 128 && !(i + raw + 1 < order.size() && same(order[i + raw], order[i + raw + 1]))) ++raw;
      out.push_back(uint8_t(raw - 1));
      for (size_t k = 0; k < raw; ++k) PutTgaPixel(out, order[i + k], depth);
      // Lets the shared step below move past the raw pixels.
      run = raw;
    }
    i += run;
  }
  return out;
}

// 8-bit images use the distinct colours of pixels as their palette.
inline Bytes MakeBmp(int w, int h, const std::vector<Px>& pixels, int bits, bool topDown) {
  std::vector<Px> palette;
  std::vector<uint8_t> index;
  if (bits == 8) {
    for (const Px& p : pixels) {
      // Alpha is ignored in the comparison. The index is one byte, so at most 256 distinct colours
      // fit.
      size_t k = 0;
      while (k < palette.size() && !(palette[k].r == p.r && palette[k].g == p.g && palette[k].b == p.b)) ++k;
      if (k == palette.size()) palette.push_back(p);
      index.push_back(uint8_t(k));
    }
  }
  // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, which gives 12 bytes.
  const uint32_t stride = ((w * bits + 31) / 32) * 4;
  // File header, info header and 4 bytes per palette entry: six colours put the pixels at 78.
  const uint32_t offset = 14 + 40 + uint32_t(palette.size()) * 4;
  Bytes out = {'B', 'M'};
  Put32(out, offset + stride * h);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, uint32_t(w));
  // A negative height, in two's complement, marks rows stored from the top.
  Put32(out, uint32_t(topDown ? -h : h));
  Put16(out, 1);
  Put16(out, bits);
  Put32(out, 0);
  Put32(out, stride * h);
  Put32(out, 2835);
  Put32(out, 2835);
  Put32(out, uint32_t(palette.size()));
  Put32(out, 0);
  for (const Px& p : palette) out.insert(out.end(), {p.b, p.g, p.r, 0});
  for (int row = 0; row < h; ++row) {
    const int from = topDown ? row : h - 1 - row;
    const size_t start = out.size();
    for (int x = 0; x < w; ++x) {
      const Px& p = pixels[from * w + x];
      if (bits == 8) out.push_back(index[from * w + x]);
      else out.insert(out.end(), {p.b, p.g, p.r});
      if (bits == 32) out.push_back(0xFF);
    }
    // Fills the row with zeros up to stride.
    out.resize(start + stride, 0);
  }
  return out;
}
