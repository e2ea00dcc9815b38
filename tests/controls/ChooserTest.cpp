// The radio icon boxes and the combo box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ComboBox.h"
#include "controls/SelectGrid.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// Drives two choosers with simulated clicks and checks both their state and the rectangles of
// their parts. The first test links three icon boxes through one group, so that selecting one
// clears the others. The other two build a combo box from the layout in kCombo: one at the far end
// of the coordinate range, one through a full round of opening, choosing, closing and losing
// focus. Click positions are worked out from the layout numbers, so a change to a rect or to the
// item height moves them too.
TEST_F(ControlsTest, IconBoxesInAGroupSelectLikeRadioButtons) {
  WritePicture("Test/Icon.tga", MakeTga(24, 24, 255));
  IBitmap* icon = CImageLoader::GetInstance()->LoadImageA("Test\\Icon.tga");
  ASSERT_NE(icon, nullptr);
  CSelectGridGroup group;
  std::vector<CSelectGrid*> boxes;
  // The boxes start 50 apart and are 40 wide, so they do not overlap, and a click belongs to one
  // box only.
  for (int i = 0; i < 3; ++i) {
    boxes.push_back(Make<CSelectGrid>("radioiconbox 1 \"R\" {\n  rect = " + std::to_string(10 + i * 50) +
                                      ", 10, 40, 40\n}\n"));
    ASSERT_EQ(m_lastCreate, 1);
    boxes.back()->SetIcon(icon);
    boxes.back()->SetGroup(&group);
  }
  RECT r;
  boxes[0]->GetWindowRect(&r);
  // The layout box runs from 10 to 50 with its centre at 30; a side of 30 leaves 15 on each side
  // of it, hence 15 to 45.
  EXPECT_EQ(r.left, 15) << "a 24 x 24 icon makes a 30 x 30 box about the same centre";
  EXPECT_EQ(r.top, 15);
  EXPECT_EQ(r.right - r.left, 30);
  ClickAt(75, 30);
  ClickAt(75, 30);
  EXPECT_EQ(boxes[1]->GetState(), CSelectGrid::STATE_SELECTED) << "a second click keeps it selected";
  EXPECT_EQ(boxes[0]->GetState(), CSelectGrid::STATE_UNSELECTED);
  ClickAt(25, 30);
  EXPECT_EQ(boxes[0]->GetState(), CSelectGrid::STATE_SELECTED);
  EXPECT_EQ(boxes[1]->GetState(), CSelectGrid::STATE_UNSELECTED);
  group.Select(nullptr);
  for (CSelectGrid* b : boxes) EXPECT_EQ(b->GetState(), CSelectGrid::STATE_UNSELECTED);
  boxes[2]->SetIcon(nullptr);
  EXPECT_TRUE(boxes[2]->IsTransparent(POINT{0, 0})) << "an empty box lets the mouse through";
  // The boxes go first: they were given the icon and the group, and the icon is freed only after
  // them.
  for (CSelectGrid* b : boxes) b->Release();
  CImageLoader::GetInstance()->FreeImage(icon);
}

// The numbers 0 to 3 are the child ids of the edit, button, frame and list. The rect is position
// and size, so the box spans 100 to 220 across and 100 to 200 down.
const char* kCombo = R"(XWindow 1 "combo" {
  rect = 100, 100, 120, 100
  XEdit 0 "edit" { }
  XButton 1 "drop" { }
  XWindow 2 "frame" { }
  XListBox 3 "list" { itemheight = 16 }
}
)";

// A layout may put the box at the end of the int range: its parts are placed there
// without their edges wrapping round.
TEST_F(ControlsTest, AComboBoxAtTheEndOfTheIntRangeKeepsItsPartsInOrder) {
  std::string layout = kCombo;
  const size_t at = layout.find("rect = ");
  ASSERT_NE(at, std::string::npos);
  // Only 7 is left between 2147483640 and the largest int, so a part 17 high would end 10 beyond
  // it.
  layout.replace(at, layout.find('\n', at) - at, "rect = 2147483640, 2147483640, 300, 300");
  auto* combo = new CComboBox();
  ASSERT_EQ(combo->Create(Helper(), Desktop(), Layout(layout)), 1);
  for (XWindow* part : {static_cast<XWindow*>(combo->GetButton()), combo->GetEdit()}) {
    RECT r;
    part->GetWindowRect(&r);
    EXPECT_EQ(r.top, 2147483640);
    EXPECT_LE(r.top, r.bottom) << "the part's bottom 17 pixels down stops at the range's end";
  }
  m_host->PaintDesktop();
  combo->Release();
}

TEST_F(ControlsTest, TheComboBoxOpensChoosesAndClosesAgain) {
  auto* combo = new CComboBox();
  ASSERT_EQ(combo->Create(Helper(), Desktop(), Layout(kCombo)), 1);
  RECT r;
  combo->GetButton()->GetWindowRect(&r);
  // The button takes the last 17 of the width: 220 - 17 = 203.
  EXPECT_EQ(r.left, 203);
  EXPECT_EQ(r.bottom, 117);
  combo->GetEdit()->GetWindowRect(&r);
  EXPECT_EQ(r.right - r.left, 100);
  combo->GetList()->GetWindowRect(&r);
  EXPECT_EQ(r.left, 102);
  EXPECT_EQ(r.right, 216);
  EXPECT_EQ(r.top, 119);
  EXPECT_EQ(r.bottom, 196);
  EXPECT_EQ(combo->GetHeight(), 17) << "closed until opened";

  // Declared before the sink because the connected lambda writes to it by reference and so must
  // not outlive it.
  std::vector<int> chosen;
  struct Sink : SlotHolder {
  } sink;
  sink.connectTo(combo->m_sigSelChanged, [&chosen](int v) { chosen.push_back(v); });
  combo->AddString("全部");
  combo->AddString("药品");
  ClickAt(210, 108);
  EXPECT_TRUE(combo->IsDropped());
  EXPECT_TRUE(combo->GetList()->IsVisible());
  // The list starts at 119 and its rows are 16 high, so row 1 covers 135 to 151 and this click at
  // 143 hits its middle.
  ClickAt(150, 119 + 16 + 8);
  EXPECT_EQ(chosen, std::vector<int>{1});
  EXPECT_EQ(combo->GetEdit()->GetShownText(), "药品");
  EXPECT_FALSE(combo->GetList()->IsVisible()) << "a click in the list closes it";
  ClickAt(210, 108);
  ASSERT_TRUE(combo->GetList()->IsVisible());
  ClickAt(150, 119 + 16 + 8);
  EXPECT_FALSE(combo->GetList()->IsVisible()) << "also a click on the row already chosen";
  EXPECT_FALSE(combo->IsDropped());
  EXPECT_EQ(combo->GetHeight(), 20) << "closed by a click";
  EXPECT_EQ(chosen, std::vector<int>{1}) << "the same row is not chosen again";

  ClickAt(210, 108);
  combo->OnKillFocus();
  EXPECT_FALSE(combo->IsDropped());
  EXPECT_EQ(combo->GetList()->GetCurSel(), -1) << "losing the focus clears the choice";
  combo->SetWindowTextA("全部");
  EXPECT_EQ(combo->GetEdit()->GetShownText(), "全部") << "the text goes to the edit";
  // The qualified call goes past any override to the base window's own text, which shows that the
  // string was not stored there as well.
  EXPECT_EQ(combo->XWindow::GetShownText(), "");
  combo->Release();
}

}  // namespace
