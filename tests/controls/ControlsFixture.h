// The module started on the stand-in host, with small layouts parsed in memory and
// animation packs written into the work folder's picture directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Vaskel.h"
#include "tests/support/ModuleFixture.h"

class ControlsTest : public ModuleTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The first object of a layout script (GBK text with one object at its top).
  IResObject* Layout(const std::string& text);
  COrlithHelper* Helper();
  XWindow* Desktop();
  // Writes bytes to Data/pic/<name> (slashes), making the folders.
  void WritePicture(const std::string& name, const std::string& bytes);
  void Advance(uint32_t ms) { m_host->m_timers.Advance(ms); }
  std::vector<std::string> Timers() const { return Records("timer"); }
  void ClearTrace() { m_host->m_trace.Clear(); }

  template <class C>
  C* Make(const std::string& layout, int id = 1) {
    auto* c = new C();
    m_lastCreate = c->Create(Helper(), Desktop(), Layout(layout), id);
    return c;
  }
  int m_lastCreate = -1;

 private:
  std::vector<IResScript*> m_scripts;
};

// ".mfp" packs for the tests: frames of one colour index, w x h each.
struct SPackFrame {
  int w, h;
  uint8_t index;
  uint16_t x, y;
};
std::string MakeRleFrame(int w, int h, uint8_t index);
std::string MakePack(const std::vector<SPackFrame>& frames, const std::vector<uint16_t>& palette, uint8_t kind = 4);

// A 32-bit TGA picture of one colour, w x h, with alpha a.
std::string MakeTga(int w, int h, uint8_t a);
