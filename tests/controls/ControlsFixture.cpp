/*
 * Starts the module for each test, parses small layouts for it and builds picture files as byte
 * strings. Layout keeps each script it opens in m_scripts, and TearDown releases them before the
 * base fixture shuts the module down. MakePack joins a header, a frame table and the runs of
 * MakeRleFrame, and WritePicture puts such a string where the module looks for pictures.
 */
#include "tests/controls/ControlsFixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>

void ControlsTest::SetUp() {
  ModuleTest::SetUp();
  ASSERT_EQ(Start(), 1);
}

void ControlsTest::TearDown() {
  for (IResScript* s : m_scripts) s->Release();
  m_scripts.clear();
  ModuleTest::TearDown();
}

IResObject* ControlsTest::Layout(const std::string& body) {
  std::string text = "resscript \"wxqm\"\n" + body;
  IResScript* script = m_host->m_pResMgr->OpenFromMemory("test.res", text.c_str(), uint32_t(text.size()), "wxqm");
  EXPECT_NE(script, nullptr) << body;
  if (!script) return nullptr;
  m_scripts.push_back(script);
  return script->GetRoot()->GetSubObj(0);
}

COrlithHelper* ControlsTest::Helper() { return dynamic_cast<CVaskel*>(m_vaskel)->GetWidgets(); }

XWindow* ControlsTest::Desktop() { return Helper()->GetGameDesktop(); }

void ControlsTest::WritePicture(const std::string& name, const std::string& bytes) {
  std::filesystem::path path = WorkPath("Data/pic/" + name);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

template <class T>
static void Put(std::string& out, T v) {
  out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

std::string MakeRleFrame(int w, int h, uint8_t index) {
  std::string out = "RLE8";
  Put<uint16_t>(out, uint16_t(w));
  Put<uint16_t>(out, uint16_t(h));
  Put<uint32_t>(out, 0);
  // A run is one byte with the high bit set and its length less one below it, then the colour
  // index. 100 pixels become a run of 64 (0xBF) and one of 36 (0xA3).
  for (int left = w * h; left > 0; left -= 64) {
    out += char(0x80 | (std::min(left, 64) - 1));
    out += char(index);
  }
  return out;
}

std::string MakePack(const std::vector<SPackFrame>& frames, const std::vector<uint16_t>& palette, uint8_t kind) {
  std::string data, table;
  for (const SPackFrame& f : frames) {
    // The offset counts from the start of the frame data, so it is taken before this frame's bytes
    // are appended; the first frame has 0.
    Put<uint32_t>(table, uint32_t(data.size()));
    Put<uint32_t>(table, 0);
    Put<uint16_t>(table, f.x);
    Put<uint16_t>(table, f.y);
    Put<uint32_t>(table, 0);
    data += MakeRleFrame(f.w, f.h, f.index);
  }
  // Only kind 4 carries its colours: with three of them the size field below is 12 + 2 * 3 = 18,
  // for other kinds 12.
  size_t paletteCount = kind == 4 ? palette.size() : 0;
  std::string out = "PEAK";
  Put<uint32_t>(out, 0);
  out += char(kind);
  out += char(0);
  Put<uint16_t>(out, 0x0100);
  Put<uint32_t>(out, 0);
  Put<uint16_t>(out, uint16_t(12 + 2 * paletteCount));
  Put<uint16_t>(out, uint16_t(palette.size()));
  Put<uint32_t>(out, uint32_t(data.size()));
  Put<uint32_t>(out, uint32_t(frames.size()));
  for (size_t i = 0; i < paletteCount; ++i) Put<uint16_t>(out, palette[i]);
  return out + table + data;
}

std::string MakeTga(int w, int h, uint8_t a) {
  std::string out(18, '\0');
  out[2] = 2;
  out[12] = char(w & 0xFF), out[13] = char(w >> 8);
  out[14] = char(h & 0xFF), out[15] = char(h >> 8);
  out[16] = 32, out[17] = 0x28;
  // TGA stores blue first: each pixel is red 30, green 20, blue 10.
  for (int i = 0; i < w * h; ++i) out += std::string{char(10), char(20), char(30), char(a)};
  return out;
}
