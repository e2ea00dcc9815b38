// The popup menu: its size and hit rows, choosing items, closing on an outside click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ButtonEx.h"
#include "controls/PopupMenu.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/platform/orlith/OrlithFakes.h"

namespace {

// Opens a five-row menu at a point on the desktop and checks its size, the row under a point and
// what a click does. The fixture collects the ids the menu's signal sends, so an empty list means
// that nothing was chosen. Rows are 20 high, and a row's index is also the id it sends.
const char* kMenu = R"(XWindow 1 "menu" {
  rect = 0, 0, 10, 10
  itemheight = 20
  menuwidth = 50
  XWindow 0 "a" { caption = "组队" }
  XWindow 1 "b" { caption = "交易" }
  XWindow 2 "c" { caption = "私聊" }
  XWindow 3 "d" { caption = "跟随" }
  XWindow 4 "e" { caption = "查看" }
}
)";

class PopupMenuTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    m_menu = Make<CPopupMenu>(kMenu);
    ASSERT_EQ(m_lastCreate, 1);
    m_menu->m_sigItemChosen.connect(this, &PopupMenuTest::OnChosen);
  }
  void TearDown() override {
    m_menu->Release();
    ControlsTest::TearDown();
  }
  void OnChosen(int id) { m_chosen.push_back(id); }

  CPopupMenu* m_menu = nullptr;
  std::vector<int> m_chosen;
};

// Captions sit in the middle of their rows by the height of the menu's own font, which it
// has once it is attached.
TEST_F(PopupMenuTest, CaptionsAreCentredByTheLayoutFont) {
  CPopupMenu* big = Make<CPopupMenu>("XWindow 2 \"m\" {\n  rect = 0, 0, 10, 10\n  font = 16\n  itemheight = 20\n"
                                     "  XWindow 0 \"a\" { caption = \"组队\" }\n}\n");
  ASSERT_EQ(m_lastCreate, 1);
  POINT at{100, 200};
  // The menu opens 30 to the right of the point: 130 + 2 + 10 gives the text its x of 142.
  big->Popup(&at);
  RecordingCanvas canvas;
  big->OnDraw(&canvas, nullptr);
  ASSERT_FALSE(canvas.calls.empty());
  // Rows start 2 inside the menu; (20 - 16) / 2 = 2 further down, 10 in from the left.
  EXPECT_EQ(canvas.calls.back(), "text 组队 142,204");
  big->Release();
}

TEST_F(PopupMenuTest, RowsAreHitFromTheTopAndTheSpareEdgeHitsNothing) {
  // Five rows of 20 and 4 spare make 104.
  EXPECT_EQ(m_menu->GetMenuHeight(), 104);
  EXPECT_FALSE(m_menu->IsVisible());
  POINT at{100, 200};
  m_menu->Popup(&at);
  RECT r;
  m_menu->GetWindowRect(&r);
  EXPECT_EQ(r.left, 130);
  EXPECT_EQ(r.right, 180);
  EXPECT_EQ(m_menu->GetHoverIndex(), 0);
  const struct {
    int dy;
    int row;
  } kCases[] = {{0, 0}, {19, 0}, {20, 1}, {99, 4}, {100, -1}, {103, -1}, {-1, -1}};
  for (const auto& c : kCases) {
    POINT pt{140, 200 + c.dy};
    EXPECT_EQ(m_menu->HitTest(&pt), c.row) << "dy " << c.dy;
  }
  m_menu->EnableItem(2, 0);
  POINT third{140, 245};
  EXPECT_EQ(m_menu->HitTest(&third), -1) << "a disabled row is not hit";
  EXPECT_STREQ(m_menu->GetItemText(1), "交易");
  EXPECT_EQ(m_menu->GetItemText(9), nullptr);
}

TEST_F(PopupMenuTest, AClickChoosesAnEnabledItemAndAnyClickCloses) {
  POINT at{100, 200};
  // Set before the menu opens and still in force when it is shown.
  m_menu->EnableItem(2, 0);
  m_menu->Popup(&at);
  // 45 below the top is row 2, the disabled one; the click at 225 further down meets row 1.
  ClickAt(140, 245);
  EXPECT_FALSE(m_menu->IsVisible());
  EXPECT_TRUE(m_chosen.empty()) << "a disabled item fires nothing";
  m_menu->Popup(&at);
  ClickAt(140, 225);
  EXPECT_EQ(m_chosen, std::vector<int>{1});
  EXPECT_FALSE(m_menu->IsVisible());

  CButtonEx* below = Make<CButtonEx>("ButtonEX 1 \"B\" {\n  rect = 400, 400, 40, 20\n}\n");
  int clicks = 0;
  struct Counter {
    int* n;
    void Hit() { ++*n; }
  } counter{&clicks};
  // The counter lives on the stack, so the button is released before the test ends.
  below->m_sigClick.connect(&counter, &Counter::Hit);
  m_menu->Popup(&at);
  ClickAt(410, 410);
  EXPECT_FALSE(m_menu->IsVisible());
  EXPECT_EQ(m_chosen.size(), 1u);
  EXPECT_EQ(clicks, 1) << "the click that closes the menu still reaches the button";
  below->Release();
}

}  // namespace
