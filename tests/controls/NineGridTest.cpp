// The nine-grid background: which pieces of the image land where.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ListCtrl.h"
#include "controls/NineGrid.h"
#include "controls/PopupMenu.h"
#include "controls/SelectGrid.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/platform/orlith/OrlithFakes.h"

namespace {

// An image that records how it is drawn.
class CDrawLog final : public IBitmap {
 public:
  CDrawLog(int w, int h) : m_w(w), m_h(h) {}
  BOOL Create(int, int) override { return TRUE; }
  BOOL LoadFromMemory(const void*, uint32_t) override { return FALSE; }
  int GetWidth() override { return m_w; }
  int GetHeight() override { return m_h; }
  // No pixels to offer: the grid's work can be seen through Draw alone.
  uint16_t* GetPixelInfo() override { return nullptr; }
  uint8_t* GetAlphaInfo() override { return nullptr; }
  void SetAlpha(int alpha) override { m_alpha = alpha; }
  int GetAlpha() override { return m_alpha; }
  // Writes target, size, source and flags as one line: "106,52 4x8 from 5,6 f0" is a 4 x 8 piece
  // of the image at 5,6 put at 106,52 with flags 0.
  void Draw(ICanvas*, int dx, int dy, int w, int h, int sx, int sy, int flags) override {
    draws.push_back(std::to_string(dx) + "," + std::to_string(dy) + " " + std::to_string(w) + "x" + std::to_string(h) +
                    " from " + std::to_string(sx) + "," + std::to_string(sy) + " f" + std::to_string(flags));
  }
  IBitmap* SubImage(int, int, int, int) override { return nullptr; }
  // The tests keep the image on the stack, so there is nothing to free.
  void Release() override {}

  std::vector<std::string> draws;
  int m_alpha = 256;

 private:
  int m_w, m_h;
};

// Forty zeros, the one length InitParamList takes. A piece whose size stays zero is not drawn, so
// a test fills in just the pieces it looks at.
std::vector<int32_t> Block() { return std::vector<int32_t>(40, 0); }

}  // namespace

// Without a picture the three nine-grid controls paint the library's own background:
// here the layout's back colour over the whole control.
TEST_F(ControlsTest, WithoutAPictureTheControlsPaintTheLibrarysBackground) {
  // The rectangle is left, top, width and height, while the recorded fill gives edges: 5 + 40
  // makes 45.
  const std::string body = " {\n  rect = 5, 5, 40, 40\n  backcolor = rgb(10, 20, 30)\n  XWindow 0 \"c\" {}\n}\n";
  std::vector<XWindow*> controls = {Make<CListCtrl>("listctrl 1 \"T\"" + body), Make<CPopupMenu>("XWindow 1 \"M\"" + body),
                                    Make<CSelectGrid>("XWindow 1 \"G\"" + body)};
  for (XWindow* c : controls) {
    SCOPED_TRACE(c->GetName());
    RecordingCanvas canvas;
    c->OnEraseBkgnd(&canvas);
    EXPECT_EQ(canvas.calls, std::vector<std::string>{"fill 5,5,45,45"});
    c->Release();
  }
}

TEST_F(ControlsTest, ParamListIsAcceptedOnlyWholeAndOnAPlacedWindow) {
  CNineGrid grid;
  std::vector<int32_t> v = Block();
  v[0] = 7;
  EXPECT_FALSE(grid.InitParamList({0, 0, 0, 0}, v.data(), 40)) << "before the window has a rectangle";
  EXPECT_FALSE(grid.InitParamList({0, 0, 10, 10}, v.data(), 41));
  // A refused list leaves the old values in place: the 7 in v[0] has not come through.
  EXPECT_EQ(grid.Values()[0], 0);
  EXPECT_TRUE(grid.InitParamList({0, 0, 10, 10}, v.data(), 40));
  EXPECT_EQ(grid.Values()[0], 7);

  struct Case {
    int values;
    bool created;
    bool read;
  } cases[] = {{39, true, false}, {40, true, true}, {41, false, true}};
  // With 39 values the reader never calls back and still reports success, so a short list does not
  // stop the window from being made. With 41 it calls back, the grid refuses the count and that
  // refusal becomes the result.
  for (const Case& c : cases) {
    std::string list = "1";
    for (int i = 1; i < c.values; ++i) list += ", 1";
    IResObject* res = Layout("XWindow 1 \"L\" {\n paramlist = " + list + "\n}\n");
    bool called = false;
    CNineGrid g;
    bool ok = ReadParamList(res, [&](const int32_t* values, int n) {
      called = true;
      return g.InitParamList({0, 0, 10, 10}, values, n);
    });
    EXPECT_EQ(ok, c.created) << c.values;
    EXPECT_EQ(called, c.read) << c.values;
  }
}

TEST_F(ControlsTest, CentreTilesAreWholeThenCut) {
  // A 100 x 40 centre of 32 x 32 tiles: three whole tiles and one 4 wide in each row.
  CNineGrid grid;
  std::vector<int32_t> v = Block();
  v[32] = 5, v[33] = 6, v[34] = 32, v[35] = 32;   // centre tile
  // The width is 200 - 8 + (-92) = 100 and the height 50 - 0 + (-10) = 40. The area thus keeps its
  // distance to the control's edges when the control is resized.
  v[38] = 100 - 200 + 8, v[39] = 40 - 50 + 0;  // centre area: control size minus image size, plus these
  RECT window{10, 20, 210, 70};
  ASSERT_TRUE(grid.InitParamList(window, v.data(), 40));
  CDrawLog image(8, 0);
  grid.Paint(nullptr, &image, window, window, 256, false);
  EXPECT_TRUE(image.draws.empty()) << "no canvas, nothing";
  ICanvas* canvas = m_host->m_pCanvas;
  grid.Paint(canvas, &image, window, window, 256, false);
  // Three tiles cover 96 of the 100 across, leaving 4 at x 10 + 96 = 106. One row covers 32 of the
  // 40 down, leaving 8 at y 20 + 32 = 52. The source is not checked against the image, which is 8
  // wide and 0 high here.
  EXPECT_EQ(image.draws, (std::vector<std::string>{
                             "10,20 32x32 from 5,6 f0", "42,20 32x32 from 5,6 f0", "74,20 32x32 from 5,6 f0",
                             "106,20 4x32 from 5,6 f0", "10,52 32x8 from 5,6 f0", "42,52 32x8 from 5,6 f0",
                             "74,52 32x8 from 5,6 f0", "106,52 4x8 from 5,6 f0"}));
}

TEST_F(ControlsTest, CornersAndEdgesFollowTheWindowBorders) {
  CNineGrid grid;
  std::vector<int32_t> v = Block();
  // top-left 4 x 4; top edge from x 4, tiles 10 x 4; top-right corner source x 60, 4 x 4
  v[2] = 4, v[3] = 4;
  v[4] = 4, v[6] = 10, v[7] = 4;
  v[8] = 60, v[10] = 4, v[11] = 4;
  // The window is 30 wide, so the right corner starts at 130 - 4 = 126 and the top edge fills 104
  // to 126: 22 pixels, as two tiles of 10 and a cut one of 2.
  RECT window{100, 100, 130, 140};
  ASSERT_TRUE(grid.InitParamList(window, v.data(), 40));
  CDrawLog image(64, 64);
  // The last argument turns into the draw flags: true gives 7 and false 0. The alpha is handed on
  // to the image before it is drawn.
  grid.Paint(m_host->m_pCanvas, &image, window, window, 128, true);
  EXPECT_EQ(image.m_alpha, 128);
  EXPECT_EQ(image.draws, (std::vector<std::string>{
                             "100,100 4x4 from 0,0 f7",    // top-left
                             "126,100 4x4 from 60,0 f7",   // top-right meets R
                             "104,100 10x4 from 4,0 f7",   // top edge from L + 4 to R - 4
                             "114,100 10x4 from 4,0 f7", "124,100 2x4 from 4,0 f7"}));
  image.draws.clear();
  // Of the edge, x 120 to 126 lies inside, which gives one piece 6 wide. The left corner ends at
  // 104 and is left out altogether.
  RECT right{120, 100, 130, 140};  // a partial update cuts the edge and skips the left corner
  grid.Paint(m_host->m_pCanvas, &image, window, right, 0, false);
  EXPECT_TRUE(image.draws.empty()) << "alpha 0 paints nothing";
  // An alpha above 256 still paints, unlike 0.
  grid.Paint(m_host->m_pCanvas, &image, window, right, 300, false);
  EXPECT_EQ(image.draws, (std::vector<std::string>{"126,100 4x4 from 60,0 f0", "120,100 6x4 from 4,0 f0"}));
}
