// The coloured lists: the colours of the selected row and the hover frame, and the
// rich-text lines with their data handed to the owner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/ColorListBox.h"
#include "controls/ControlTypes.h"
#include "controls/MultiColorListBox.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/controls/ListClicks.h"

namespace {

// Checks two coloured lists by what they paint and by what they report on a click. Both are built
// from this one layout, whose rect is only 1 x 1: the item settings give the real area, 100 wide
// and 3 x 20 high from (10, 10), and the clicks rely on that. The first test reads canvas pixels
// after a direct erase call. The second swaps the type name, adds rich lines and compares the
// strings its click handler collected.
const char* kList = "XWindow 1 \"L\" {\n  rect = 10, 10, 1, 1\n  ItemWidth = 100\n  ItemHeight = 20\n  ItemDispCount = 3\n}\n";

class ColorListsTest : public ControlsTest {
 protected:
  // Pixels are stored row by row, so the index is y times the canvas width plus x. There is no
  // range check; callers keep to points on the canvas.
  uint16_t PixelAt(int x, int y) { return m_host->m_pCanvas->GetPixels()[y * m_host->m_pCanvas->GetWidth() + x]; }
};

TEST_F(ColorListsTest, TheSelectedRowAndTheHoverFrameTakeTheWindowsColours) {
  auto* list = Make<CColorListBox>(kList);
  ASSERT_EQ(m_lastCreate, 1);
  list->SetSelectedBGColor(WPixel(0, 0, 255));
  list->SetMouseOverRectColor(WPixel(255, 0, 0));
  list->AddItem("甲", 1);
  list->AddItem("乙", 2);
  ClickAt(50, 10 + 20 + 10);                  // selects row 1
  // Called directly, with no click, so the hover moves to row 0 while row 1 stays selected and
  // both colours appear in one paint.
  list->OnMouseMove(0, 0, POINT{50, 10 + 10});  // the pointer over row 0
  list->OnEraseBkgnd(m_host->m_pCanvas);
  EXPECT_EQ(PixelAt(10, 10 + 5), uint16_t(WPixel(255, 0, 0))) << "the hover frame's left side";
  EXPECT_EQ(PixelAt(60, 10 + 35), uint16_t(WPixel(0, 0, 255))) << "the selected row is filled";
  EXPECT_NE(PixelAt(60, 10 + 15), uint16_t(WPixel(0, 0, 255))) << "the hovered row is framed, not filled";
  list->Release();
}

TEST_F(ColorListsTest, RichLinesScrollAndHandTheirFirstTextAndDataToTheOwner) {
  bool ok = false;
  // The first 7 characters of the layout are the type name XWindow; replacing just these keeps the
  // rest of the list settings.
  XWindow* w = CreateModuleControl(Helper(), Desktop(),
                                   Layout(std::string(kList).replace(0, 7, "MultiColorListBox")), 1, &ok);
  auto* list = dynamic_cast<CMultiColorListBox*>(w);
  ASSERT_TRUE(ok);
  ASSERT_NE(list, nullptr);
  std::vector<std::string> seen;
  // The list owns the handler, which adds to seen, so the list is released before seen goes out of
  // scope.
  list->SetClickHandler(std::make_unique<CClicks>(&seen));
  list->AddLine(new XItemText("任务一", nullptr, 0xFFFF), true, 11);
  list->AddLine(new XItemText("（可接）", nullptr, 0x07E0), false, 99);
  list->AddLine(new XItemText("任务二", nullptr, 0xFFFF), true, 12);
  list->AddLine(new XItemImage(), true, -1);
  // Four items make three rows, because the second was added with false and joins the first line
  // as its item 1.
  EXPECT_EQ(list->GetRowCount(), 3);
  EXPECT_NE(list->GetLineItem(0, 1), nullptr);
  EXPECT_EQ(list->GetLineItem(0, 2), nullptr);
  EXPECT_EQ(list->GetLineItem(5, 0), nullptr);
  EXPECT_TRUE(list->GetScrollBar()->IsVisible()) << "three lines fill three rows";
  ClickAt(50, 10 + 5);
  ClickAt(50, 10 + 20 + 5);
  ClickAt(50, 10 + 40 + 5);
  EXPECT_EQ(seen, (std::vector<std::string>{"0 任务一 11", "1 任务二 12", "2  0"}))
      << "data only for new lines; a line without text or data hands empty values";
  list->OnMouseWheel(0, -1, 50, 20);
  EXPECT_EQ(list->GetScrollBar()->GetScrollPos(), 0) << "nothing beyond the three rows";
  list->AddLine(new XItemText("任务三", nullptr, 0xFFFF), true, 13);
  list->OnMouseWheel(0, -1, 50, 20);
  EXPECT_EQ(list->GetScrollBar()->GetScrollPos(), 1);
  // With the list scrolled by one, the third visible row is row 2 + 1 = 3, the line just added.
  ClickAt(50, 10 + 40 + 5);
  EXPECT_EQ(seen.back(), "3 任务三 0") << "the data list is one short after the picture line";
  list->Clear();
  EXPECT_EQ(list->GetRowCount(), 0);
  EXPECT_EQ(list->GetSelIndex(), -1);
  list->Release();
}

}  // namespace
