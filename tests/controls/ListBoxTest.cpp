// The text list box: its size from the layout, the scroll range, clicks on rows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/ColorListBox.h"
#include "controls/ControlTypes.h"
#include "controls/ListBox.h"
#include "controls/MultiColorListBox.h"
#include "controls/TraderTypeListBox.h"
#include "controls/TypeListBox.h"
#include "core/RoamTraderTable.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/controls/ListClicks.h"

namespace {

class ListBoxTest : public ControlsTest {
 protected:
  // The 1 x 1 size in rect is only a placeholder: the list works out its own size from the item
  // width, item height and row count, and just the position is used.
  CListBox* MakeList(int width, int height, int rows) {
    return Make<CListBox>("XWindow 1 \"L\" {\n  rect = 10, 10, 1, 1\n  ItemWidth = " + std::to_string(width) +
                          "\n  ItemHeight = " + std::to_string(height) + "\n  ItemDispCount = " + std::to_string(rows) +
                          "\n}\n");
  }
  // The list is wider than its rows by the scroll bar, whose thickness is the height of the
  // desktop's bar bitmap, or 12 when there is none.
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
  // Four rows in a list that shows five leave the bar hidden. The fifth shows it with nothing to
  // scroll, and seven rows give a range of 7 - 5 = 2.
  for (int i = 0; i < 4; ++i) list->AddItem("行", u32(i));
  EXPECT_FALSE(list->GetScrollBar()->IsVisible());
  list->AddItem("行", 4);
  EXPECT_TRUE(list->GetScrollBar()->IsVisible()) << "as many rows as are shown already show the bar";
  EXPECT_EQ(list->GetScrollBar()->GetMax(), 0);
  list->AddItem("行", 5);
  list->AddItem("行", 6);
  EXPECT_EQ(list->GetScrollBar()->GetMax(), 2);
  // An index past the last row reads as an empty text and not as null.
  EXPECT_STREQ(list->GetItemText(9), "");
  EXPECT_EQ(list->GetItemData(6), 6u);
  list->Release();
}

TEST_F(ListBoxTest, ALayoutsHugeRowsStopAtTheEndOfTheRangeInsteadOfWrapping) {
  CListBox* list = MakeList(2147483647, 65536, 65536);  // rows times height: 2 to the 32
  ASSERT_EQ(m_lastCreate, 1);
  RECT r;
  list->GetWindowRect(&r);
  // From x = 10 the full width would end at 2147483657, past the largest int, so the edge stops
  // there.
  EXPECT_EQ(r.right, 2147483647);
  EXPECT_EQ(r.bottom, 2147483647);
  // In 32 bits, 65536 * 65536 comes out as 0, which would leave the list without height.
  EXPECT_GT(list->GetHeight(), 0) << "no wrap to an empty list";
  list->Release();
}

TEST_F(ListBoxTest, AClickHandsTheRowToTheWindowAndAnEmptySlotOnlySelects) {
  CListBox* list = MakeList(100, 20, 5);
  std::vector<std::string> seen;
  // The list owns the handler, which writes through a pointer to seen; the vector has to outlive
  // the list.
  list->SetClickHandler(std::make_unique<CClicks>(&seen));
  list->AddItem("甲", 7);
  list->AddItem("乙", 8);
  // The list starts at y = 10 with 20-pixel slots: 35 falls in slot 1, the second row, and 95 in
  // slot 4, which is shown but has no row.
  ClickAt(30, 10 + 20 + 5);
  ClickAt(30, 10 + 80 + 5);
  EXPECT_EQ(seen, std::vector<std::string>{"1 乙 8"});
  EXPECT_EQ(list->GetSelIndex(), 4) << "a slot below the rows is selected, with no call";
  list->Release();
}

// The list keeps the pointer while the button is held: a drag above it leaves the slot of
// the last move above the first row, and a press that follows without a move must not
// take that slot for a row. Each list type hands only real rows to its owner.
TEST_F(ListBoxTest, APressAfterADragAboveTheListHandsNoRow) {
  // The list starts at y = 100 to leave room on the desktop for a drag to y = 55 above it.
  const std::string layout = "XWindow 1 \"L\" {\n  rect = 10, 100, 1, 1\n  ItemWidth = 100\n  ItemHeight = 20\n"
                             "  ItemDispCount = 3\n}\n";
  // The lists differ in how they are made and filled, so each case brings its own two functions
  // and the mouse steps below stay the same for all.
  const struct {
    const char* type;
    std::function<CListBox*()> make;
    std::function<void(CListBox*, const char*, int)> add;
  } lists[] = {
      {"CListBox", [&] { return Make<CListBox>(layout); },
       [](CListBox* l, const char* text, int data) { l->AddItem(text, u32(data)); }},
      {"CColorListBox", [&] { return Make<CColorListBox>(layout); },
       [](CListBox* l, const char* text, int data) { l->AddItem(text, u32(data)); }},
      {"CMultiColorListBox",
       [&]() -> CListBox* {
         bool ok = false;
         // The first seven characters of the layout are "XWindow"; they are replaced by the type
         // name so that CreateModuleControl makes the control from the layout's type. A null
         // return stops the test at the assertion below.
         XWindow* w = CreateModuleControl(Helper(), Desktop(), Layout(std::string(layout).replace(0, 7, "MultiColorListBox")),
                                          1, &ok);
         return ok ? dynamic_cast<CMultiColorListBox*>(w) : nullptr;
       },
       [](CListBox* l, const char* text, int data) {
         static_cast<CMultiColorListBox*>(l)->AddLine(new XItemText(text, nullptr, 0xFFFF), true, data);
       }},
  };
  for (const auto& c : lists) {
    SCOPED_TRACE(c.type);
    CListBox* list = c.make();
    ASSERT_NE(list, nullptr);
    // A new vector for each list type keeps the clicks of one type out of the next, and the list
    // is released before the vector goes.
    std::vector<std::string> seen;
    list->SetClickHandler(std::make_unique<CClicks>(&seen));
    c.add(list, "甲", 7);
    c.add(list, "乙", 8);
    const LPARAM row0 = MAKELPARAM(30, 100 + 5), above = MAKELPARAM(30, 100 - 2 * 20 - 5);  // two slots up
    // The messages are sent one at a time so that the second press can follow the drag with no
    // move in between. Its own position is on row 0, yet it must name no row, because the last
    // move was above the list.
    m_host->DeliverMouse(WM_MOUSEMOVE, 0, row0);
    m_host->DeliverMouse(WM_LBUTTONDOWN, MK_LBUTTON, row0);
    m_host->DeliverMouse(WM_MOUSEMOVE, MK_LBUTTON, above);
    m_host->DeliverMouse(WM_LBUTTONUP, 0, above);
    m_host->DeliverMouse(WM_LBUTTONDOWN, MK_LBUTTON, row0);
    m_host->DeliverMouse(WM_LBUTTONUP, 0, row0);
    EXPECT_EQ(seen, std::vector<std::string>{"0 甲 7"}) << "only the first press names a row";
    // This click lands in slot 1 at y = 125 and shows that the list has recovered from the drag.
    ClickAt(30, 100 + 20 + 5);
    EXPECT_EQ(seen.back(), "1 乙 8") << "a move over the list again makes its slots rows again";
    list->Release();
  }
}

TEST_F(ListBoxTest, TheRoamingTradersGoodsAreWrittenSmallerThanTheShopsCategories) {
  const std::string layout = "XWindow 1 \"L\" {\n  rect = 10, 10, 1, 1\n}\n";
  CTypeListBox* categories = Make<CTypeListBox>(layout);
  ASSERT_EQ(m_lastCreate, 1);
  CTraderTypeListBox* goods = Make<CTraderTypeListBox>(layout);
  ASSERT_EQ(m_lastCreate, 1);
  // Both fonts are checked before their heights are read, so a missing one fails the test instead
  // of crashing it.
  ASSERT_NE(categories->GetFont(), nullptr);
  ASSERT_NE(goods->GetFont(), nullptr);
  EXPECT_EQ(categories->GetFont()->GetHeight(), 14);
  EXPECT_EQ(goods->GetFont()->GetHeight(), 12);
  categories->Release();
  goods->Release();
}

TEST_F(ListBoxTest, RefillingTheGoodsListFromAnEmptyTableLeavesItsScrollBarAsItWas) {
  std::vector<int> ids;
  // The test rests on the global table being empty: Refill then clears the rows and has none to
  // add, so nothing sets the scroll range anew.
  ASSERT_EQ(g_RoamTraderTable.GetIdList(ids), 0) << "nothing in these tests loads the roaming trader's goods";
  CTraderTypeListBox* goods = Make<CTraderTypeListBox>("XWindow 1 \"L\" {\n  rect = 10, 10, 1, 1\n  ItemDispCount = 2\n}\n");
  ASSERT_EQ(m_lastCreate, 1);
  // Four rows with two shown give the bar a range of 4 - 2 = 2, the value that must still stand
  // after the refill.
  for (u32 i = 0; i < 4; ++i) goods->AddItem("货", i);
  ASSERT_TRUE(goods->GetScrollBar()->IsVisible());
  EXPECT_EQ(goods->Refill(), 1);
  EXPECT_EQ(goods->GetItemCount(), 0);
  EXPECT_TRUE(goods->GetScrollBar()->IsVisible()) << "clearing the rows leaves the scroll range alone";
  EXPECT_EQ(goods->GetScrollBar()->GetMax(), 2);
  goods->Release();
}

}  // namespace
