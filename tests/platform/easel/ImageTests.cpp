/*
 * Feeds the bitmap decoders with images built in memory and checks the pixels, the alpha plane and
 * the refusal of damaged input. One small picture is the reference: it is encoded in each
 * supported TGA and BMP variant and must come back the same, whatever the depth, row order or
 * packing. Truncated, hand-edited and randomly damaged copies follow. RLE bitmaps have their own
 * builder and tests, because their pixels also depend on a palette that can be swapped after
 * loading.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/easel/Easel.h"
#include "tests/platform/easel/Images.h"
#include "tests/platform/storebank/TempDir.h"

namespace {

// 3 x 2, only full or empty channels, so every depth holds the colours exactly.
const std::vector<Px> kPicture = {
    {255, 0, 0, 255}, {0, 255, 0, 0},     {0, 0, 255, 128},
    {255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 0, 0},
};

struct BitmapDeleter {
  // The interface is given up through Release, so a plain delete by unique_ptr would be wrong.
  void operator()(IBitmap* b) const { b->Release(); }
};
using BitmapPtr = std::unique_ptr<IBitmap, BitmapDeleter>;

BitmapPtr NewBitmap() {
  IBitmap* b = nullptr;
  EXPECT_EQ(CreateIBitmap(1, &b, 0), 1);
  return BitmapPtr(b);
}

// Returns a bare pointer, unlike NewBitmap, so each test has to call Release itself.
IRleBitmap* NewRle() {
  IRleBitmap* b = nullptr;
  EXPECT_EQ(CreateIRleBitmap(1, &b, 0), 1);
  return b;
}

void ExpectPicture(IBitmap* b, bool alpha, int depth) {
  // A failed ASSERT leaves this helper but not the calling test; the size checks come first
  // because the loops below index six pixels.
  ASSERT_EQ(b->GetWidth(), 3);
  ASSERT_EQ(b->GetHeight(), 2);
  for (int i = 0; i < 6; ++i) {
    const Px& p = kPicture[i];
    EXPECT_EQ(b->GetPixelInfo()[i], RGB565(p.r, p.g, p.b)) << "pixel " << i;
  }
  ASSERT_EQ(b->GetAlphaInfo() != nullptr, alpha);
  for (int i = 0; alpha && i < 6; ++i) {
    // A 16-bit pixel keeps one alpha bit, so 128 comes back as 255 and 0 as 0. The other depths
    // with alpha return the byte unchanged.
    const int want = depth == 16 ? (kPicture[i].a >= 128 ? 255 : 0) : kPicture[i].a;
    EXPECT_EQ(b->GetAlphaInfo()[i], want) << "alpha " << i;
  }
}

struct ImageCase {
  const char* label;
  Bytes bytes;
  bool alpha;
  int depth;
};

// Gives twelve TGA and six BMP images. 24-bit TGA has no alpha, and BMP is expected without an
// alpha plane even at 32 bits.
std::vector<ImageCase> GoodImages() {
  std::vector<ImageCase> cases;
  for (int depth : {16, 24, 32}) {
    for (bool rle : {false, true}) {
      for (bool top : {false, true}) {
        cases.push_back({"tga", MakeTga(3, 2, kPicture, depth, rle, top), depth != 24, depth});
      }
    }
  }
  for (int bits : {8, 24, 32}) {
    for (bool top : {false, true}) cases.push_back({"bmp", MakeBmp(3, 2, kPicture, bits, top), false, bits});
  }
  return cases;
}

TEST(EaselEntries, AreExportedUnderTheirNames) {
  void* lib = dlopen((BinaryDir() + "/libEasel.so").c_str(), RTLD_NOW);
  ASSERT_NE(lib, nullptr) << dlerror();
  for (const char* name : {"CreateIBitmap", "CreateIAlphaBitmap", "CreateIRleBitmap"}) {
    // The three entries are called through one function type, so they must keep the same
    // parameters.
    auto create = reinterpret_cast<ProcCreateIBitmap>(dlsym(lib, name));
    ASSERT_NE(create, nullptr) << name;
    IBitmap* b = nullptr;
    EXPECT_EQ(create(2, &b, 0), 0) << name << " takes version 1 only";
    EXPECT_EQ(create(1, &b, 0), 1) << name;
    ASSERT_NE(b, nullptr);
    b->Release();
  }
  EXPECT_NE(dlsym(lib, "CreateICanvas"), nullptr);
  EXPECT_NE(dlsym(lib, "CreateIFont"), nullptr);
  // The bitmaps made through this handle are released by now; their code may live in the library
  // being unloaded.
  dlclose(lib);
}

TEST(EaselDecode, EveryTgaAndBmpVariantGivesThePicture) {
  for (const ImageCase& c : GoodImages()) {
    SCOPED_TRACE(std::string(c.label) + " depth " + std::to_string(c.depth));
    BitmapPtr b = NewBitmap();
    ASSERT_TRUE(b->LoadFromMemory(c.bytes.data(), uint32_t(c.bytes.size())));
    ExpectPicture(b.get(), c.alpha, c.depth);
  }
}

TEST(EaselDecode, EveryTruncationOfAGoodImageIsRefused) {
  for (const ImageCase& c : GoodImages()) {
    // The last cut lacks a single byte, which for 24-bit BMP is row padding: 9 bytes of pixels are
    // padded to 12. Missing padding counts as truncation too.
    for (size_t n = 0; n < c.bytes.size(); ++n) {
      BitmapPtr b = NewBitmap();
      Bytes cut(c.bytes.begin(), c.bytes.begin() + n);  // its own buffer, so ASan sees a read past it
      EXPECT_FALSE(b->LoadFromMemory(cut.data(), uint32_t(n))) << c.label << " depth " << c.depth << " cut at " << n;
    }
  }
}

TEST(EaselDecode, MalformedHeadersAreRefused) {
  // Starts from a valid image and lets edit change a few bytes, so a refusal comes from that one
  // field.
  auto tga = [](auto edit) {
    Bytes b = MakeTga(3, 2, kPicture, 24, false, false);
    edit(b);
    return b;
  };
  auto bmp = [](int bits, auto edit) {
    Bytes b = MakeBmp(3, 2, kPicture, bits, false);
    edit(b);
    return b;
  };
  // The numbers are byte offsets into little-endian headers. In TGA, 0 is the id length, 1 and 2
  // the colour map and image type, 12 to 15 the size and 16 the depth. In BMP, 10 starts the pixel
  // offset, 14 the info size, 18 the width, 22 the height, 28 the depth, 30 the compression and 46
  // the colour count. For example, 0xFF at 21 turns width 3 into 0xFF000003, which is negative. In
  // the RLE case, 0x82 asks for three pixels in a 2 x 1 picture.
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"colour-mapped tga", tga([](Bytes& b) { b[2] = 1; })},
      {"grey tga", tga([](Bytes& b) { b[2] = 3; })},
      {"8-bit tga", tga([](Bytes& b) { b[16] = 8; })},
      {"zero width", tga([](Bytes& b) { b[12] = b[13] = 0; })},
      {"65535 x 65535 claimed", tga([](Bytes& b) { b[12] = b[13] = b[14] = b[15] = 0xFF; })},
      {"id field past the end", tga([](Bytes& b) { b[0] = 0xFF; })},
      {"colour map past the end", tga([](Bytes& b) { b[1] = 1, b[5] = b[6] = 0xFF, b[7] = 32; })},
      {"rle run past the last pixel", Bytes{0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 24, 0, 0x82, 1, 2, 3}},
      {"bmp palette index outside the palette", bmp(8, [](Bytes& b) { b[b.size() - 4] = 200; })},
      {"bmp compressed", bmp(24, [](Bytes& b) { b[30] = 1; })},
      {"bmp 16-bit", bmp(24, [](Bytes& b) { b[28] = 16; })},
      {"bmp info size past the end", bmp(24, [](Bytes& b) { b[17] = 0x7F; })},
      {"bmp pixels past the end", bmp(24, [](Bytes& b) { b[11] = 0x10; })},
      {"bmp negative width", bmp(24, [](Bytes& b) { b[21] = 0xFF; })},
      {"bmp height -2^31", bmp(24, [](Bytes& b) { b[22] = b[23] = b[24] = 0, b[25] = 0x80; })},
      {"bmp 256 colours claimed, 6 present", bmp(8, [](Bytes& b) { b[46] = 0, b[47] = 1; })},
  };
  for (const auto& [label, bytes] : cases) {
    BitmapPtr b = NewBitmap();
    EXPECT_FALSE(b->LoadFromMemory(bytes.data(), uint32_t(bytes.size()))) << label;
  }
  BitmapPtr b = NewBitmap();
  EXPECT_FALSE(b->LoadFromMemory(nullptr, 100));
}

TEST(EaselDecode, RandomDamageNeverReadsOutside) {
  // The fixed seed repeats the same damage in each run, so a failure can be reproduced.
  std::mt19937 rng(20240601);
  for (const ImageCase& c : GoodImages()) {
    for (int round = 0; round < 300; ++round) {
      Bytes damaged = c.bytes;
      // Damage stays within the first 24 bytes, where sizes, types and offsets are.
      for (int k = 0; k < 3; ++k) damaged[rng() % 24 % damaged.size()] = uint8_t(rng());
      BitmapPtr b = NewBitmap();
      // Some damaged images are still valid and may load, so just the claimed size is checked.
      if (b->LoadFromMemory(damaged.data(), uint32_t(damaged.size()))) {
        const int64_t n = int64_t(b->GetWidth()) * b->GetHeight();
        EXPECT_GT(n, 0);
        // The densest packing here is a 16-bit TGA run, 128 pixels in 3 bytes or about 43 per
        // byte, which stays below 64.
        EXPECT_LE(n, int64_t(damaged.size()) * 64) << "a picture larger than its bytes can hold";
      }
    }
  }
}

TEST(EaselBitmap, CreateSubImageAndAlpha) {
  BitmapPtr b = NewBitmap();
  EXPECT_FALSE(b->Create(0, 5));
  EXPECT_FALSE(b->Create(100000, 100000));
  ASSERT_TRUE(b->Create(4, 3));
  EXPECT_EQ(b->GetAlphaInfo(), nullptr);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(b->GetPixelInfo()[i], 0);
  for (int i = 0; i < 12; ++i) b->GetPixelInfo()[i] = uint16_t(i);
  // Alpha tops out at 256, so 300 is cut down.
  b->SetAlpha(300);
  EXPECT_EQ(b->GetAlpha(), 256);

  BitmapPtr part(b->SubImage(1, 1, 3, 2));
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->GetWidth(), 3);
  // Pixel (x, y) holds y * 4 + x, so the part's first pixel (1, 1) is 5 and its last, (3, 2), is
  // 11.
  EXPECT_EQ(part->GetPixelInfo()[0], 5);
  EXPECT_EQ(part->GetPixelInfo()[5], 11);
  EXPECT_EQ(b->SubImage(2, 0, 3, 1), nullptr) << "reaches past the right edge";
  EXPECT_EQ(b->SubImage(-1, 0, 1, 1), nullptr);
  EXPECT_EQ(b->SubImage(0, 0, 0, 1), nullptr);

  IAlphaBitmap* a = nullptr;
  ASSERT_EQ(CreateIAlphaBitmap(1, &a, 0), 1);
  ASSERT_TRUE(a->CreateAlpha(2, 2));
  ASSERT_NE(a->GetAlphaInfo(), nullptr);
  EXPECT_EQ(a->GetAlphaInfo()[3], 0);
  a->Release();
}

// ---- RLE bitmaps ----------------------------------------------------------------------

Bytes MakeRle(int w, int h, const std::vector<uint16_t>& palette, const Bytes& stream) {
  // The header takes 12 bytes: magic, width, height, palette size and a zero word. Palette and run
  // stream follow it.
  Bytes out = {'R', 'L', 'E', '8'};
  Put16(out, w);
  Put16(out, h);
  Put16(out, uint32_t(palette.size()));
  Put16(out, 0);
  for (uint16_t c : palette) Put16(out, c);
  out.insert(out.end(), stream.begin(), stream.end());
  return out;
}

// 4 x 2: literal 0 1, fill 2 x3, skip 2, literal 1.
const Bytes kStream = {0x01, 0, 1, 0x82, 2, 0xC1, 0x00, 1};

TEST(EaselRle, DecodesRunsWithTheOwnPaletteAndSetPaletteOverrides) {
  IRleBitmap* b = NewRle();
  const Bytes data = MakeRle(4, 2, {0x1111, 0x2222, 0x3333}, kStream);
  ASSERT_TRUE(b->LoadRle(data.data(), uint32_t(data.size())));
  ASSERT_EQ(b->GetWidth(), 4);
  ASSERT_EQ(b->GetHeight(), 2);
  // A control byte below 0x80 means that many plus one literal indices, 0x80 starts a fill and
  // 0xC0 a skip, both with the length minus one in the low bits. Here 2 + 3 + 2 + 1 makes the 8
  // pixels, and the fill crosses from the first row into the second.
  const std::vector<uint16_t> own = {0x1111, 0x2222, 0x3333, 0x3333, 0x3333, 0, 0, 0x2222};
  const std::vector<uint8_t> alpha = {255, 255, 255, 255, 255, 0, 0, 255};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(b->GetPixelInfo()[i], own[i]) << i;
    EXPECT_EQ(b->GetAlphaInfo()[i], alpha[i]) << i;
  }
  const uint16_t pack[3] = {0xA000, 0x0B00, 0x00C0};  // exactly as many entries as the frame uses
  // The indices must survive loading, because a new palette recolours the frame without a second
  // LoadRle; null returns to the bitmap's own palette.
  b->SetPalette(pack, 0);
  EXPECT_EQ(b->GetPixelInfo()[0], 0xA000);
  EXPECT_EQ(b->GetPixelInfo()[4], 0x00C0);
  EXPECT_EQ(b->GetPixelInfo()[5], 0) << "transparent pixels stay empty";
  b->SetPalette(nullptr, 0);
  EXPECT_EQ(b->GetPixelInfo()[0], 0x1111);
  b->Release();
}

TEST(EaselRle, KeepsItsOwnCopyAndUsesAGreyRampWithoutPalette) {
  IRleBitmap* b = NewRle();
  Bytes data = MakeRle(4, 2, {}, kStream);
  ASSERT_TRUE(b->LoadRle(data.data(), uint32_t(data.size())));
  // Overwrites the caller's buffer before the first pixel is read, so a bitmap that still pointed
  // into it would show wrong colours.
  std::fill(data.begin(), data.end(), 0xEE);
  EXPECT_EQ(b->GetPixelInfo()[1], RGB565(1, 1, 1));
  EXPECT_EQ(b->GetPixelInfo()[2], RGB565(2, 2, 2));
  b->Release();
}

TEST(EaselRle, MalformedDataIsRefused) {
  const Bytes good = MakeRle(4, 2, {1, 2, 3}, kStream);
  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"wrong magic", Bytes{'R', 'L', 'E', '9', 4, 0, 2, 0, 0, 0, 0, 0, 0x07, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"run past the last pixel", MakeRle(4, 2, {}, {0xFF})},
      {"literal past the end of the data", MakeRle(4, 2, {}, {0x07, 1, 2})},
      {"palette of 257 entries", MakeRle(1, 1, std::vector<uint16_t>(257, 0), {0x00, 0})},
      {"8192 x 8192 claimed by 13 bytes", MakeRle(8192, 8192, {}, {0xFF})},
      {"zero width", MakeRle(0, 2, {}, {})},
  };
  // In these streams 0xFF is a skip of 64 pixels in a picture of 8, and 0x07 promises eight
  // literals where two follow.
  for (const auto& [label, bytes] : cases) {
    IRleBitmap* b = NewRle();
    EXPECT_FALSE(b->LoadRle(bytes.data(), uint32_t(bytes.size()))) << label;
    b->Release();
  }
  for (size_t n = 0; n < good.size(); ++n) {
    IRleBitmap* b = NewRle();
    Bytes cut(good.begin(), good.begin() + n);
    EXPECT_FALSE(b->LoadRle(cut.data(), uint32_t(n))) << "cut at " << n;
    b->Release();
  }
}

}  // namespace
