// The JPEG frame loader over ".fsp" packs of real JPEG files made here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <jpeglib.h>

#include <filesystem>
#include <fstream>

#include "controls/JpegLoader.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// A JPEG of w x h pixels with c components (1 grey, 3 RGB, 4 CMYK), each pixel the
// same value per component.
std::string MakeJpeg(int w, int h, int c, const uint8_t* value) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  // With a null buffer jpeg_mem_dest allocates one itself and grows it as needed. The final
  // address and size are set by jpeg_finish_compress, and the caller has to free the buffer, since
  // jpeg_destroy_compress does not.
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = JDIMENSION(w);
  info.image_height = JDIMENSION(h);
  info.input_components = c;
  info.in_color_space = c == 1 ? JCS_GRAYSCALE : c == 3 ? JCS_RGB : JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(size_t(w) * size_t(c));
  for (int x = 0; x < w; ++x) memcpy(&row[size_t(x) * size_t(c)], value, size_t(c));
  // The same row is written again for each line; jpeg_write_scanlines moves next_scanline on,
  // which ends the loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  std::string bytes(reinterpret_cast<char*>(out), size);
  jpeg_destroy_compress(&info);
  free(out);
  return bytes;
}

// A ".fsp" pack of named files.
std::string MakeFsp(const std::vector<std::pair<std::string, std::string>>& files) {
  std::string index, data;
  // Offsets count from the start of the pack, so the data begins after the 8-byte header and all
  // entries: with two files at 8 + 72 * 2 = 152.
  uint32_t at = 8 + 72 * uint32_t(files.size());
  for (const auto& [name, bytes] : files) {
    char entry[72] = {};
    // The entry starts out zeroed and at most 63 name bytes are copied, so the 64-byte name field
    // always ends in a zero. Offset and size follow at 64 and 68.
    memcpy(entry, name.c_str(), std::min<size_t>(name.size(), 63));
    uint32_t offset = at + uint32_t(data.size()), size = uint32_t(bytes.size());
    memcpy(entry + 64, &offset, 4);
    memcpy(entry + 68, &size, 4);
    index.append(entry, 72);
    data += bytes;
  }
  uint32_t count = uint32_t(files.size());
  return std::string("FSP1") + std::string(reinterpret_cast<char*>(&count), 4) + index + data;
}

class JpegLoaderTest : public ControlsTest {
 protected:
  // The loader is given this path without an extension and adds ".fsp" itself; WritePack writes to
  // that same place and must run before Create for the pack to be found.
  std::string Sequence() { return WorkPath("Data/pic/Login/LoginAni"); }
  void WritePack(const std::string& bytes) { WritePicture("Login/LoginAni.fsp", bytes); }
  // Widens RGB565 back to eight bits and allows 12 per channel. The dropped low bits cost up to 7
  // in red and blue and 3 in green, and JPEG loss comes on top: a blue of 20 is stored as 2 and
  // returns as 16.
  static bool Near(uint16_t pixel, int r, int g, int b) {
    int pr = (pixel >> 11) << 3, pg = ((pixel >> 5) & 63) << 2, pb = (pixel & 31) << 3;
    return std::abs(pr - r) <= 12 && std::abs(pg - g) <= 12 && std::abs(pb - b) <= 12;
  }
  CJpegLoader m_loader;
};

const uint8_t kOrange[3] = {240, 120, 20};

}  // namespace

TEST_F(JpegLoaderTest, DecodesColourFramesOfAnyWidthIntoRgb565) {
  // 801 pixels: each decoded row carries one pad byte.
  WritePack(MakeFsp({{"0000.jpg", MakeJpeg(801, 3, 3, kOrange)}, {"0007.jpg", MakeJpeg(16, 8, 3, kOrange)},
                     {"12345.jpg", MakeJpeg(2, 2, 3, kOrange)}}));
  ASSERT_TRUE(m_loader.Create(Sequence().c_str(), &m_host->m_logger));
  IBitmap* b = m_loader.LoadFrame(0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetWidth(), 801);
  EXPECT_EQ(b->GetHeight(), 3);
  // The bitmap's own rows are not padded: pixel (800, 2) is entry 2 * 801 + 800 = 2402, the last
  // of 2403. Checking both ends of each row would show a pad byte that had slipped into the
  // pixels.
  for (int y = 0; y < 3; ++y)
    for (int x : {0, 400, 800}) EXPECT_TRUE(Near(b->GetPixelInfo()[y * 801 + x], 240, 120, 20)) << x << "," << y;
  b->Release();
  IBitmap* seventh = m_loader.LoadFrame(7);
  ASSERT_NE(seventh, nullptr) << "frame 7 is 0007.jpg";
  EXPECT_EQ(seventh->GetWidth(), 16);
  seventh->Release();
  IBitmap* wide = m_loader.LoadFrame(12345);
  ASSERT_NE(wide, nullptr) << "five digits: 12345.jpg";
  wide->Release();
  // The pack has no 0001.jpg: a gap between frames gives null and not the next frame.
  EXPECT_EQ(m_loader.LoadFrame(1), nullptr);
}

TEST_F(JpegLoaderTest, GreyFramesComeOutGreyAndCmykIsRefused) {
  const uint8_t grey[1] = {128};
  const uint8_t cmyk[4] = {10, 20, 30, 40};
  WritePack(MakeFsp({{"0000.jpg", MakeJpeg(8, 8, 1, grey)}, {"0001.jpg", MakeJpeg(8, 8, 4, cmyk)}}));
  ASSERT_TRUE(m_loader.Create((Sequence() + "\\").c_str(), &m_host->m_logger)) << "a trailing separator";
  IBitmap* b = m_loader.LoadFrame(0);
  ASSERT_NE(b, nullptr);
  // Entry 9 is pixel (1, 1) of the 8-pixel-wide frame.
  EXPECT_TRUE(Near(b->GetPixelInfo()[9], 128, 128, 128));
  b->Release();
  EXPECT_EQ(m_loader.LoadFrame(1), nullptr) << "four channels";
}

TEST_F(JpegLoaderTest, FrameFilesAboveTheBufferAreNotRead) {
  std::string jpeg = MakeJpeg(8, 8, 3, kOrange);
  // Zeros after the end of the JPEG bring the file to exactly kMaxFileBytes without harming the
  // picture, since decoding stops at its end marker. Size alone then decides between this file and
  // the one with a byte more.
  std::string exact = jpeg + std::string(CJpegLoader::kMaxFileBytes - jpeg.size(), '\0');
  WritePack(MakeFsp({{"0000.jpg", exact}, {"0001.jpg", exact + "x"}, {"0002.jpg", "not a jpeg"}}));
  ASSERT_TRUE(m_loader.Create(Sequence().c_str(), &m_host->m_logger));
  IBitmap* b = m_loader.LoadFrame(0);
  EXPECT_NE(b, nullptr) << "512000 bytes load";
  if (b) b->Release();
  EXPECT_EQ(m_loader.LoadFrame(1), nullptr) << "one byte more does not";
  EXPECT_EQ(m_loader.LoadFrame(2), nullptr) << "a decoder error";
}

TEST_F(JpegLoaderTest, AMissingPackIsLoggedAndEveryFrameFails) {
  // Create still returns true without a pack; the null file system and the log record are what
  // tell of it.
  ASSERT_TRUE(m_loader.Create(WorkPath("Data/pic/Nowhere/Seq").c_str(), &m_host->m_logger));
  EXPECT_EQ(m_loader.GetFileSystem(), nullptr);
  std::string expected = "ERROR: CJpegLoader::Create, file system(" + WorkPath("Data/pic/Nowhere/Seq") + ".fsp) not exist!";
  EXPECT_TRUE(HasRecord("log", expected));
  EXPECT_EQ(m_loader.LoadFrame(0), nullptr);
  // Clear has to bear being called twice, and on a loader that was never created.
  m_loader.Clear();
  m_loader.Clear();
  CJpegLoader never;
  never.Clear();
}

TEST_F(JpegLoaderTest, TheWorkerAnswersQueuedRequestsInOrder) {
  WritePack(MakeFsp({{"0000.jpg", MakeJpeg(4, 4, 3, kOrange)}, {"0001.jpg", MakeJpeg(6, 4, 3, kOrange)}}));
  ASSERT_TRUE(m_loader.Create(Sequence().c_str(), &m_host->m_logger));
  // The tags differ from the frame numbers, so the results show which request each one answers.
  // Frame 5 is not in the pack and stands between two good ones, to show that a failure keeps its
  // place in the order.
  m_loader.Request(1, 11, 0, nullptr, nullptr);
  m_loader.Request(5, 55, 0, nullptr, nullptr);
  m_loader.Request(0, 10, 0, nullptr, nullptr);
  std::vector<std::pair<uint32_t, int>> got;
  // At most 2000 rounds of about 1 ms: a lost answer fails the comparison below after some two
  // seconds instead of hanging the test.
  for (int i = 0; i < 2000 && got.size() < 3; ++i) {
    uint32_t tag;
    IBitmap* b;
    if (m_loader.GetResult(&tag, &b)) {
      // A failed frame is still an answer, with a null bitmap, and is noted with width 0.
      got.push_back({tag, b ? b->GetWidth() : 0});
      if (b) b->Release();
    } else {
      // The worker's waits run on the host's clock.
      m_host->m_timers.Advance(1);
      // The real sleep gives the worker's thread time to decode, which moving the host's clock
      // alone would not.
      usleep(1000);
    }
  }
  EXPECT_EQ(got, (std::vector<std::pair<uint32_t, int>>{{11, 6}, {55, 0}, {10, 4}}));
}
