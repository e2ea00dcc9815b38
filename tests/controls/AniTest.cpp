// The ".mfp" pack reader: good packs, bad headers, and hostile or truncated packs.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "controls/Ani.h"
#include "tests/controls/ControlsFixture.h"

namespace {

class AniTest : public ControlsTest {
 protected:
  IFileSystem* Pictures() { return CImageLoader::GetInstance()->GetFileSystem(); }
  std::string Pack3() {
    return MakePack({{4, 2, 1, 3, 5}, {2, 2, 2, 0, 0}, {3, 1, 0, 7, 9}}, {RGB565(255, 0, 0), RGB565(0, 255, 0), RGB565(0, 0, 255)});
  }
  size_t LogCount() { return Records("log").size(); }
  bool LastLogIs(const std::string& text) { return !Records("log").empty() && Records("log").back() == text; }
};

}  // namespace

TEST_F(AniTest, ReadsFramesOffsetsAndPalette) {
  WritePicture("Test/a.mfp", Pack3());
  CAni ani;
  ASSERT_TRUE(ani.Open(Pictures(), "test\\A.mfp"));
  EXPECT_EQ(ani.GetFrameCount(), 3u);
  ASSERT_NE(ani.GetPalette(), nullptr);
  int x = -1, y = -1;
  ani.GetFrameOffset(0, &x, &y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 5);
  ani.GetFrameOffset(3, &x, &y);
  EXPECT_EQ(x, 3) << "a bad index leaves the outputs alone";
  IRleBitmap* f0 = ani.GetFrameBitmap(0);
  ASSERT_NE(f0, nullptr);
  EXPECT_EQ(f0->GetWidth(), 4);
  EXPECT_EQ(f0->GetHeight(), 2);
  EXPECT_EQ(f0->GetPixelInfo()[0], RGB565(0, 255, 0)) << "index 1 of the pack's palette";
  EXPECT_EQ(ani.GetFrameBitmap(3), nullptr);
  EXPECT_EQ(ani.GetFrameBitmap(-1), nullptr);
  char buffer[256];
  EXPECT_FALSE(ani.GetData(buffer, sizeof buffer)) << "the file is closed once the frames are built";
}

TEST_F(AniTest, PaletteSizeMovesTheFrameTable) {
  // info size 18: table at 34, pixel data at 34 + 16 x N.
  std::string pack = Pack3();
  EXPECT_EQ(uint8_t(pack[16]), 18);
  uint32_t firstOffset;
  memcpy(&firstOffset, pack.data() + 34, 4);
  EXPECT_EQ(firstOffset, 0u);
  EXPECT_EQ(pack.substr(34 + 48, 4), "RLE8");
}

TEST_F(AniTest, DrawsAFrameAtThePointWithItsPalette) {
  WritePicture("Test/a.mfp", Pack3());
  CAni ani;
  ASSERT_TRUE(ani.Open(Pictures(), "Test\\a.mfp"));
  ICanvas* canvas = m_host->m_pCanvas;
  ani.Draw(canvas, 10, 20, 1, 0, nullptr);
  EXPECT_EQ(canvas->GetPixels()[20 * canvas->GetWidth() + 10], RGB565(0, 0, 255));
  const uint16_t other[3] = {RGB565(9, 9, 9), RGB565(8, 8, 8), RGB565(255, 255, 255)};
  ani.Draw(canvas, 10, 20, 1, 0, other);
  EXPECT_EQ(canvas->GetPixels()[20 * canvas->GetWidth() + 10], RGB565(255, 255, 255)) << "a given palette wins";
  ani.Draw(canvas, 30, 20, 3, 0, nullptr);
  EXPECT_NE(canvas->GetPixels()[20 * canvas->GetWidth() + 30], RGB565(255, 255, 255));
}

TEST_F(AniTest, BadHeadersAreRefusedWithALogLine) {
  struct Case {
    const char* what;
    size_t at;
    char byte;
  } cases[] = {
      {"version 0x0101", 10, 0x01},
      {"kind 7", 8, 7},
      {"magic", 0, 'Q'},
  };
  for (const Case& c : cases) {
    std::string pack = Pack3();
    pack[c.at] = c.byte;
    WritePicture("Test/bad.mfp", pack);
    CAni ani;
    EXPECT_FALSE(ani.Open(Pictures(), "Test\\bad.mfp")) << c.what;
    EXPECT_TRUE(LastLogIs("CAni::Open(): invalid pack file header!")) << c.what;
  }
  WritePicture("Test/empty.mfp", "");
  CAni ani;
  EXPECT_FALSE(ani.Open(Pictures(), "Test\\empty.mfp"));
  EXPECT_TRUE(LastLogIs("CAni::Open(67): read file [Test\\empty.mfp] failed!")) << Records("log").back();
  size_t before = LogCount();
  EXPECT_FALSE(ani.Open(Pictures(), "Test\\missing.mfp"));
  EXPECT_FALSE(ani.Open(nullptr, "Test\\a.mfp"));
  EXPECT_EQ(LogCount(), before) << "a missing file is not logged";
}

// A read that delivers anything counts as done: a short header is judged with the rest
// of its record at "PEAK" and version 0x0100; an empty read fails with its own number.
TEST_F(AniTest, ShortReadsAreJudgedByWhatTheyDelivered) {
  const std::string pack = Pack3();
  std::string noPalette = MakePack({{2, 2, 1, 0, 0}}, {}, 0);
  std::string emptyPalette = pack;
  emptyPalette[16] = 12, emptyPalette[18] = 0;  // kind 4, no entries
  std::string noFrames = MakePack({}, {}, 0);
  std::string wrongMagic = pack.substr(0, 10);
  wrongMagic[3] = 'Q';
  std::string badKind = pack.substr(0, 9);
  badKind[8] = 7;
  struct Case {
    const char* what;
    std::string bytes;
    const char* log;
  } const cases[] = {
      {"magic and kind only", pack.substr(0, 9), "CAni::Open(83): read file [Test\\short.mfp] failed!"},
      {"header without its last reserved bytes", pack.substr(0, 12), "CAni::Open(83): read file [Test\\short.mfp] failed!"},
      {"a short header of another magic", wrongMagic, "CAni::Open(): invalid pack file header!"},
      {"a short header of kind 7", badKind, "CAni::Open(): invalid pack file header!"},
      {"a kind-4 pack with no palette entries", emptyPalette, "CAni::Open(94): read file [Test\\short.mfp] failed!"},
      {"a pack without frames", noFrames, "CAni::Open(105): read file [Test\\short.mfp] failed!"},
  };
  for (const Case& c : cases) {
    WritePicture("Test/short.mfp", c.bytes);
    CAni ani;
    EXPECT_FALSE(ani.Open(Pictures(), "Test\\short.mfp")) << c.what;
    EXPECT_TRUE(LastLogIs(c.log)) << c.what << ": " << Records("log").back();
  }
  WritePicture("Test/short.mfp", noPalette);
  CAni ani;
  EXPECT_TRUE(ani.Open(Pictures(), "Test\\short.mfp")) << "kind 0 reads no palette";
  EXPECT_EQ(ani.GetPalette(), nullptr);
}

// The frame table follows the palette; the info size only finds the pixel data.
TEST_F(AniTest, TheTableFollowsThePaletteAndTheInfoSizeFindsThePixels) {
  auto put32 = [](std::string& s, size_t at, uint32_t v) { memcpy(&s[at], &v, 4); };
  auto get32 = [](const std::string& s, size_t at) {
    uint32_t v;
    memcpy(&v, s.data() + at, 4);
    return v;
  };
  const std::string pack = Pack3();  // palette 6 bytes: table at 34, 48 bytes
  // An info size of 12 puts the pixel data 6 bytes earlier, inside the table.
  std::string small = pack;
  small[16] = 12;
  put32(small, 20, get32(pack, 20) + 6);
  for (int i = 0; i < 3; ++i) put32(small, 34 + 16 * i, get32(pack, 34 + 16 * i) + 6);
  // An info size 4 beyond the palette leaves 4 bytes between table and pixel data.
  std::string large = pack.substr(0, 82) + "pad!" + pack.substr(82);
  large[16] = 22;
  for (const std::string* bytes : {&small, &large}) {
    WritePicture("Test/info.mfp", *bytes);
    CAni ani;
    ASSERT_TRUE(ani.Open(Pictures(), "Test\\info.mfp")) << Records("log").back();
    int x = -1, y = -1;
    ani.GetFrameOffset(2, &x, &y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 9);
    IRleBitmap* f0 = ani.GetFrameBitmap(0);
    ASSERT_NE(f0, nullptr);
    EXPECT_EQ(f0->GetWidth(), 4);
    EXPECT_EQ(f0->GetPixelInfo()[0], RGB565(0, 255, 0));
    ASSERT_NE(ani.GetFrameBitmap(2), nullptr);
    EXPECT_EQ(ani.GetFrameBitmap(2)->GetWidth(), 3);
  }
}

// A frame may name an index past the pack's palette: it shows black, and no read
// goes past the entries the pack gave (the sanitizer build checks).
TEST_F(AniTest, AFrameIndexPastTheShortPaletteShowsBlack) {
  WritePicture("Test/few.mfp", MakePack({{2, 2, 200, 0, 0}, {2, 2, 0, 0, 0}}, {RGB565(255, 0, 0)}));
  CAni ani;
  ASSERT_TRUE(ani.Open(Pictures(), "Test\\few.mfp"));
  ASSERT_NE(ani.GetPalette(), nullptr);
  EXPECT_EQ(ani.GetPalette()[0], RGB565(255, 0, 0));
  IRleBitmap* far = ani.GetFrameBitmap(0);
  ASSERT_NE(far, nullptr);
  EXPECT_EQ(far->GetPixelInfo()[0], 0);
  EXPECT_EQ(ani.GetFrameBitmap(1)->GetPixelInfo()[0], RGB565(255, 0, 0));
  ICanvas* canvas = m_host->m_pCanvas;
  canvas->FillRect(RECT{0, 0, 10, 10}, RGB565(255, 255, 255), 0, 256);
  ani.Draw(canvas, 4, 4, 0, 0, nullptr);
  EXPECT_EQ(canvas->GetPixels()[4 * canvas->GetWidth() + 4], 0) << "drawn with the pack's own palette";
}

// A frame that starts outside the pixel data stays empty; the others still draw.
TEST_F(AniTest, AFrameOutsideThePixelDataIsNeverMade) {
  std::string pack = Pack3();
  const uint32_t past = 0x10000;
  memcpy(&pack[34 + 16], &past, 4);
  WritePicture("Test/gap.mfp", pack);
  CAni ani;
  ASSERT_TRUE(ani.Open(Pictures(), "Test\\gap.mfp"));
  EXPECT_NE(ani.GetFrameBitmap(0), nullptr);
  EXPECT_EQ(ani.GetFrameBitmap(1), nullptr);
  EXPECT_NE(ani.GetFrameBitmap(2), nullptr);
}

TEST_F(AniTest, EveryTruncationFailsWithALogLine) {
  const std::string pack = Pack3();
  for (size_t n = 0; n < pack.size(); ++n) {
    WritePicture("Test/cut.mfp", pack.substr(0, n));
    size_t before = LogCount();
    CAni ani;
    EXPECT_FALSE(ani.Open(Pictures(), "Test\\cut.mfp")) << n << " bytes";
    EXPECT_EQ(LogCount(), before + 1) << n << " bytes";
    EXPECT_EQ(ani.GetFrameCount(), 0u) << "nothing of a failed pack stays";
  }
}

TEST_F(AniTest, HostileFieldsNeverReadOutsideThePack) {
  // Random bytes over the header, info block and frame table; every pack either
  // fails to open or gives frames that stay inside it (the sanitizer build checks).
  const std::string good = Pack3();
  std::mt19937 random(14);
  int opened = 0;
  for (int round = 0; round < 400; ++round) {
    std::string pack = good;
    for (int k = 0; k < 3; ++k) pack[random() % 82] = char(random());
    WritePicture("Test/fuzz.mfp", pack);
    CAni ani;
    if (!ani.Open(Pictures(), "Test\\fuzz.mfp")) continue;
    ++opened;
    ASSERT_LE(ani.GetFrameCount(), pack.size() / 16) << "a count beyond the file is refused";
    for (uint32_t i = 0; i < ani.GetFrameCount(); ++i) ani.Draw(m_host->m_pCanvas, 0, 0, int(i), 3, nullptr);
  }
  EXPECT_GT(opened, 0) << "bytes that the reader does not look at leave the pack good";
}
