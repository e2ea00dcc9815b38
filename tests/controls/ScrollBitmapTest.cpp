// The credits' scrolling picture: fade mask, the steps to the end, the drawing.
#include <gtest/gtest.h>

#include "controls/ScrollBitmap.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/support/NullVaskel.h"

namespace {

// A 32-bit top-left TGA whose pixels are all (r, g, b, a).

struct CShowLog : CNullVaskel {
  // Notes each call as "id:mode" and shows nothing, so a test can read which window the control
  // asked to show or hide.
  int ShowWnd(int id, int mode) override {
    shown.push_back(std::to_string(id) + ":" + std::to_string(mode));
    return 1;
  }
  std::vector<std::string> shown;
};

class ScrollBitmapTest : public ControlsTest {
 protected:
  // The picture is written before the control is made, so that castsrc names a file that exists by
  // then. The viewport is 4 wide and 100 high.
  XScrollBitmap* Make100() {
    WritePicture("Cast/cast.tga", MakeTga(4, 200, 255));
    return Make<XScrollBitmap>("XStaticBitmap 1 \"S\" {\n rect = 10, 10, 4, 100\n castsrc = \"Cast\\cast.tga\"\n}\n");
  }
};

}  // namespace

TEST_F(ScrollBitmapTest, MaskRampsToTheMiddleOfTheViewport) {
  XScrollBitmap* s = Make100();
  ASSERT_EQ(m_lastCreate, 1);
  ASSERT_TRUE(s->IsFadeOn());
  const std::vector<uint8_t>& mask = s->GetMask();
  // One byte for each pixel of the viewport, row by row: 4 * 100 = 400, and row y starts at y * 4.
  ASSERT_EQ(mask.size(), 400u);
  EXPECT_EQ(mask[0], 0);
  // The ramp covers the upper 50 rows: 255 * 25 / 50 is 127.5, cut to 127, and from row 50 on the
  // mask is 255.
  EXPECT_EQ(mask[25 * 4], 127);
  EXPECT_EQ(mask[50 * 4], 255);
  EXPECT_EQ(mask[99 * 4 + 3], 255);
  s->Release();
  XScrollBitmap* none = Make<XScrollBitmap>("XStaticBitmap 1 \"S\" { rect = 0, 0, 4, 100 }\n");
  EXPECT_EQ(m_lastCreate, 0) << "no castsrc";
  none->Release();
}

TEST_F(ScrollBitmapTest, HidesTheCreditsAfterElevenHundredThirtyOneSteps) {
  XScrollBitmap* s = Make100();
  CShowLog log;
  IVaskel* real = m_host->m_pVaskel;
  // The log stands in for the vaskel to catch the ShowWnd call. The real one has to be put back
  // before this local goes out of scope.
  m_host->m_pVaskel = &log;
  s->ResetScroll();
  s->StartScroll();
  EXPECT_TRUE(HasRecord("timer", "set 0 50 XScrollBitmap::StartScroll"));
  // Each step moves two pixels, so 1130 steps reach 2260 with nothing hidden yet. The next step
  // asks for window 201 with mode 0.
  Advance(50 * 1130);
  EXPECT_EQ(s->GetPosition(), 2260);
  EXPECT_TRUE(log.shown.empty());
  Advance(50);
  EXPECT_EQ(log.shown, std::vector<std::string>{"201:0"});
  m_host->m_pVaskel = real;
  // Far past the strip's end the source rows stay inside it.
  s->OnEraseBkgnd(m_host->m_pCanvas);
  s->StopScroll();
  EXPECT_EQ(s->GetViewport(), nullptr);
  EXPECT_FALSE(m_host->m_timers.IsRunning(0, s));
  s->Release();
}

TEST_F(ScrollBitmapTest, OpaqueRowsBelowTheMiddleAreSolidOrangeLight) {
  XScrollBitmap* s = Make100();
  s->StartScroll();
  Advance(50 * 50);  // position 100: the picture's top at the viewport's top
  ICanvas* canvas = m_host->m_pCanvas;
  RECT all{0, 0, canvas->GetWidth(), canvas->GetHeight()};
  canvas->FillRect(all, 0, 0, 255);
  s->OnEraseBkgnd(canvas);
  auto at = [&](int x, int y) { return canvas->GetPixels()[y * canvas->GetWidth() + x]; };
  // Row 75 lies below the middle, where the mask is 255, so the opaque picture shows its full
  // colour.
  EXPECT_EQ(at(11, 10 + 75), RGB565(255, 168, 50));
  EXPECT_EQ(at(11, 10), 0) << "the top row of the viewport is faded out";
  // Row 40 has a mask of 255 * 40 / 50 = 204, which mixes the colour with the black canvas:
  // neither the full colour nor 0.
  EXPECT_NE(at(11, 10 + 40), RGB565(255, 168, 50)) << "partly faded";
  EXPECT_NE(at(11, 10 + 40), 0);
  s->StopScroll();
  s->Release();
}
