// The text list box: its size from the layout, the scroll range, clicks on rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/ListBox.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/controls/ListClicks.h"

namespace {

class ListBoxTest : public ControlsTest {
 protected:
  CListBox* MakeList(int width, int height, int rows) {
    return Make<CListBox>("XWindow 1 \"L\" {\n  rect = 10, 10, 1, 1\n  ItemWidth = " + std::to_string(width) +
                          "\n  ItemHeight = " + std::to_string(height) + "\n  ItemDispCount = " + std::to_string(rows) +
                          "\n}\n");
  }
  int BarSize() {
    IBitmap* bar = Helper()->GetGameDesktop()->GetSysScrollBarBitmap();
    return bar ? bar->GetHeight() : 12;
  }
};

TEST_F(ListBoxTest, TheLayoutSizesTheListAndRowsBeyondItScroll) {
  CListBox* list = MakeList(200, 20, 5);
  ASSERT_EQ(m_lastCreate, 1);
  EXPECT_EQ(list->GetWidth(), 200 + BarSize());
  EXPECT_EQ(list->GetHeight(), 100);
  for (int i = 0; i < 4; ++i) list->AddItem("行", u32(i));
  EXPECT_FALSE(list->GetScrollBar()->IsVisible());
  list->AddItem("行", 4);
  EXPECT_TRUE(list->GetScrollBar()->IsVisible()) << "as many rows as are shown already show the bar";
  EXPECT_EQ(list->GetScrollBar()->GetMax(), 0);
  list->AddItem("行", 5);
  list->AddItem("行", 6);
  EXPECT_EQ(list->GetScrollBar()->GetMax(), 2);
  EXPECT_STREQ(list->GetItemText(9), "");
  EXPECT_EQ(list->GetItemData(6), 6u);
  list->Release();
}

TEST_F(ListBoxTest, ALayoutsHugeRowsStopAtTheEndOfTheRangeInsteadOfWrapping) {
  CListBox* list = MakeList(2147483647, 65536, 65536);  // rows times height: 2 to the 32
  ASSERT_EQ(m_lastCreate, 1);
  RECT r;
  list->GetWindowRect(&r);
  EXPECT_EQ(r.right, 2147483647);
  EXPECT_EQ(r.bottom, 2147483647);
  EXPECT_GT(list->GetHeight(), 0) << "no wrap to an empty list";
  list->Release();
}

TEST_F(ListBoxTest, AClickHandsTheRowToTheWindowAndAnEmptySlotOnlySelects) {
  CListBox* list = MakeList(100, 20, 5);
  std::vector<std::string> seen;
  list->SetClickHandler(std::make_unique<CClicks>(&seen));
  list->AddItem("甲", 7);
  list->AddItem("乙", 8);
  ClickAt(30, 10 + 20 + 5);
  ClickAt(30, 10 + 80 + 5);
  EXPECT_EQ(seen, std::vector<std::string>{"1 乙 8"});
  EXPECT_EQ(list->GetSelIndex(), 4) << "a slot below the rows is selected, with no call";
  list->Release();
}

}  // namespace
