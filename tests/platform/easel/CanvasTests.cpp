/*
 * Draws on a small 16-bit canvas and reads single pixels back to pin down clipping, blending,
 * bitmap copying and text cells. The fixture makes a fresh canvas and font for each test, and its
 * helpers count lit pixels, meaning pixels that are not 0. Tests therefore draw in non-zero
 * colours and wipe with 0 whenever an earlier drawing would disturb a count.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/easel/Easel.h"

namespace {

const uint16_t kWhite = 0xFFFF;

class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CreateICanvas(kW, kH, &canvas), 1);
    ASSERT_EQ(CreateIFont(6, 12, &font), 1);
  }
  void TearDown() override {
    canvas->Release();
    font->Release();
  }

  // Rows follow each other without padding, so the index is y * kW + x. There is no range check: x
  // and y must lie on the canvas.
  uint16_t At(int x, int y) { return canvas->GetPixels()[y * kW + x]; }

  // Lit pixels inside [l, r) x [t, b).
  int Lit(int l, int t, int r, int b) {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x) n += At(x, y) != 0;
    return n;
  }

  // Every lit pixel lies inside the rectangle.
  bool OnlyInside(const RECT& r) { return Lit(0, 0, kW, kH) == Lit(r.left, r.top, r.right, r.bottom); }

  static constexpr int kW = 40, kH = 30;
  ICanvas* canvas = nullptr;
  ITTFont* font = nullptr;
};

TEST_F(CanvasTest, RefusesBadSizes) {
  ICanvas* c = nullptr;
  EXPECT_EQ(CreateICanvas(0, 10, &c), 0);
  EXPECT_EQ(CreateICanvas(10, -1, &c), 0);
  // The product is 10^10, beyond 32 bits, so a size check done in int would overflow.
  EXPECT_EQ(CreateICanvas(100000, 100000, &c), 0);
  EXPECT_EQ(c, nullptr);
  ITTFont* f = nullptr;
  EXPECT_EQ(CreateIFont(0, 12, &f), 0);
}

TEST_F(CanvasTest, ClipIsKeptInsideTheCanvas) {
  // Left and right lie outside and are cut to 0 and 40; top and bottom already fit and stay 5 and
  // 20.
  const RECT wide{-100, 5, 1000, 20};
  canvas->SetClip(&wide);
  RECT got;
  canvas->GetClip(&got);
  EXPECT_EQ(got.left, 0);
  EXPECT_EQ(got.right, kW);
  EXPECT_EQ(got.top, 5);
  // A null rectangle resets the clip to the whole canvas.
  canvas->SetClip(nullptr);
  canvas->GetClip(&got);
  EXPECT_EQ(got.bottom, kH);
}

TEST_F(CanvasTest, EveryOperationStaysInsideTheClip) {
  const RECT clip{10, 8, 30, 20};
  canvas->SetClip(&clip);
  canvas->FillRect(RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kWhite, 0, 255);
  EXPECT_EQ(Lit(0, 0, kW, kH), 20 * 12) << "the fill covers exactly the clip";

  canvas->SetClip(nullptr);
  // The clip is lifted first so that the black fill wipes the whole canvas; otherwise pixels
  // outside the clip would escape the wipe and spoil the check below.
  canvas->FillRect(RECT{0, 0, kW, kH}, 0, 0, 255);
  canvas->SetClip(&clip);
  // The distance between these ends is 2^32 - 1, which does not fit an int.
  canvas->DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kWhite, 0, 255);
  canvas->DrawLine(-5000, 14, 5000, 14, kWhite, 0, 255);
  canvas->DrawPoint(-1, -1, kWhite, 0, 255);
  canvas->DrawPoint(39, 29, kWhite, 0, 255);
  // The text starts left of the canvas, and its rows 9 to 20 pass the clip's last row, 19.
  canvas->DrawText(font, -20, 9, "abc\xD6\xD0\xCE\xC4 long text running off", -1, kWhite, 0, nullptr);
  EXPECT_TRUE(OnlyInside(clip));
  EXPECT_EQ(Lit(10, 14, 30, 15), 20) << "the horizontal line crosses the whole clip";
}

TEST_F(CanvasTest, LinesIncludeBothEnds) {
  canvas->DrawLine(2, 3, 7, 3, kWhite, 0, 255);
  canvas->DrawLine(5, 10, 5, 6, kWhite, 0, 255);
  // Columns 2 to 7 are six pixels, both ends counted. The second line runs upwards from row 10 to
  // row 6, five pixels, and row 5 stays dark.
  EXPECT_EQ(Lit(0, 3, kW, 4), 6);
  EXPECT_EQ(Lit(5, 5, 6, 11), 5);
  canvas->DrawLine(0, 20, 9, 29, kWhite, 0, 255);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(At(i, 20 + i), kWhite) << i;
}

TEST_F(CanvasTest, BlendModesMixWithWhatIsThere) {
  struct Case {
    int mode, alpha;
    uint16_t expected;
  } cases[] = {
      {0, 0, kWhite},                          // copy ignores alpha
      {3, 255, kWhite},                        // 255 is opaque
      {3, 0, 0},                               // nothing
      {3, 128, uint16_t((15 << 11) | (31 << 5) | 15)},  // half of white over black
  };
  for (const Case& c : cases) {
    // Back to black before each case, so a result cannot carry over from the one before.
    canvas->FillRect(RECT{0, 0, 1, 1}, 0, 0, 0);
    canvas->FillRect(RECT{0, 0, 1, 1}, kWhite, c.mode, c.alpha);
    EXPECT_EQ(At(0, 0), c.expected) << "mode " << c.mode << " alpha " << c.alpha;
  }
  canvas->DrawPoint(1, 0, kWhite, 3, 128);
  EXPECT_EQ(At(1, 0), cases[3].expected);
}

// A 3 x 1 alpha bitmap of white with alpha 0, 128 and 255.
IAlphaBitmap* Ramp() {
  // The caller owns the returned bitmap and must call Release on it.
  IAlphaBitmap* b = nullptr;
  EXPECT_EQ(CreateIAlphaBitmap(1, &b, 0), 1);
  b->CreateAlpha(3, 1);
  const uint8_t alpha[3] = {0, 128, 255};
  for (int i = 0; i < 3; ++i) {
    b->GetPixelInfo()[i] = kWhite;
    b->GetAlphaInfo()[i] = alpha[i];
  }
  return b;
}

TEST_F(CanvasTest, BitmapFlagsCopyMaskOrBlend) {
  // Full channels are 31, 63 and 31; half of them, rounded down, is 15, 31 and 15.
  const uint16_t half = uint16_t((15 << 11) | (31 << 5) | 15);
  struct Case {
    int flags;
    uint16_t expected[3];
  } cases[] = {
      {BLIT_COPY, {kWhite, kWhite, kWhite}},
      {BLIT_MASK, {0, kWhite, kWhite}},
      {BLIT_ALPHA, {0, half, kWhite}},
  };
  IAlphaBitmap* b = Ramp();
  for (int row = 0; row < 3; ++row) {
    // Each flag gets its own row of the still black canvas, so the expected values are mixes with
    // 0.
    canvas->DrawBitmap(0, row, b, nullptr, cases[row].flags, 256);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(At(x, row), cases[row].expected[x]) << "flags " << cases[row].flags << " x " << x;
  }
  // The bitmap's own alpha scales blending: half of the opaque pixel.
  b->SetAlpha(128);
  b->Blit(canvas, 0, 5, 256);
  EXPECT_EQ(At(2, 5), half);
  b->Release();
}

TEST_F(CanvasTest, BitmapPartsAreClippedOnBothSides) {
  IBitmap* b = nullptr;
  ASSERT_EQ(CreateIBitmap(1, &b, 0), 1);
  ASSERT_TRUE(b->Create(10, 10));
  // Pixel (x, y) holds y * 10 + x + 1, which names its origin and is never 0, so Lit counts it.
  for (int i = 0; i < 100; ++i) b->GetPixelInfo()[i] = uint16_t(i + 1);
  // A source reaching outside the bitmap draws only its pixels, where they belong.
  const RECT source{-2, -2, 3, 3};
  canvas->DrawBitmap(5, 5, b, &source, BLIT_COPY, 256);
  // Source corner (-2, -2) maps to (5, 5), so bitmap pixel (0, 0) lands on (7, 7) with value 1 and
  // (2, 2) on (9, 9) with value 23. That leaves 3 x 3 pixels.
  EXPECT_EQ(At(7, 7), 1);
  EXPECT_EQ(At(9, 9), 23);
  EXPECT_EQ(Lit(0, 0, kW, kH), 9);
  // Partly off the canvas.
  b->Draw(canvas, -8, -8, 10, 10, 0, 0, BLIT_COPY);
  // Shifted by -8, bitmap pixel (8, 8) lands on (0, 0): 8 * 10 + 8 + 1 = 89.
  EXPECT_EQ(At(0, 0), 89);
  EXPECT_EQ(At(1, 1), 100);
  b->Draw(canvas, 35, 25, 10, 10, 0, 0, BLIT_COPY);
  EXPECT_EQ(At(39, 29), 45);
  // Source start plus width would overflow an int here.
  b->Draw(canvas, 0, 0, INT_MAX, INT_MAX, INT_MAX - 1, 0, BLIT_COPY);  // nothing of the bitmap
  b->Release();
}

TEST_F(CanvasTest, FontWidthCountsBytesAndAGbkCharacterAsTwoCells) {
  EXPECT_EQ(font->GetHeight(), 12);
  EXPECT_EQ(font->GetTextWidth("ab\xD6\xD0", -1), 4 * 6);
  // Three bytes end in the middle of the two-byte character, and the width still counts them as
  // three cells.
  EXPECT_EQ(font->GetTextWidth("ab\xD6\xD0", 3), 3 * 6);
  EXPECT_EQ(font->GetTextWidth("", -1), 0);
  EXPECT_EQ(font->GetTextWidth(nullptr, 5), 0);
}

TEST_F(CanvasTest, TextIsDrawnAsBoxesAndBlanksAsNothing) {
  canvas->DrawText(font, 0, 0, " ", -1, kWhite, 0, nullptr);
  EXPECT_EQ(Lit(0, 0, kW, kH), 0);
  canvas->DrawText(font, 0, 0, "A \xD6\xD0", -1, kWhite, 0, nullptr);
  EXPECT_GT(Lit(0, 0, 6, 12), 0);
  EXPECT_EQ(Lit(6, 0, 12, 12), 0) << "the blank cell";
  EXPECT_GT(Lit(12, 0, 24, 12), 0);
  // A Chinese character is one box over two cells, quartered.
  EXPECT_EQ(At(12, 1), kWhite);
  // Columns 12 and 22 are the sides of the box, and 17 lies halfway between them.
  EXPECT_EQ(At(22, 1), kWhite);
  EXPECT_EQ(At(17, 5), kWhite);
}

TEST_F(CanvasTest, TextFlagOneClipsToTheGivenRectangle) {
  // Four cells of 6 make 24 pixels, so the right edge at 8 cuts through the second letter.
  const RECT box{0, 0, 8, 30};
  canvas->DrawText(font, 0, 0, "WWWW", -1, kWhite, 0, &box);
  EXPECT_GT(Lit(8, 0, kW, kH), 0) << "without flag 1 the rectangle is ignored";
  canvas->FillRect(RECT{0, 0, kW, kH}, 0, 0, 255);
  canvas->DrawText(font, 0, 0, "WWWW", -1, kWhite, 1, &box);
  EXPECT_TRUE(OnlyInside(box));
  EXPECT_GT(Lit(0, 0, 8, 30), 0);
}

}  // namespace
