// The table control: sorting by header clicks, selection through sorts and
// deletions, the scroll range, clicks on rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ListCtrl.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/platform/orlith/OrlithFakes.h"

namespace {

// Three columns: a text key, a numbered text, an image column; rows 12 pixels high
// under a 14-pixel header in a 160-pixel-high table: 11 rows a page.
const char* kTable = R"(listctrl 1 "T" {
  rect = 10, 10, 300, 160
  itemheight = 12
  XWindow 0 "name" {
    caption = "名字"
    colwith = 80
    sortable = 1
  }
  XWindow 1 "level" {
    colwith = 60
    sortable = 1
    itemtype = 4
  }
  XWindow 2 "icon" {
    colwith = 20
    sortable = 1
    itemtype = 3
  }
}
)";

class ListCtrlTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    m_list = Make<CListCtrl>(kTable);
    ASSERT_EQ(m_lastCreate, 1);
    m_list->m_sigSelChanged.connect(this, &ListCtrlTest::OnSel);
    m_list->m_sigRowMenu.connect(this, &ListCtrlTest::OnMenu);
  }
  void TearDown() override {
    m_list->Release();
    ControlsTest::TearDown();
  }
  void OnSel(int row) { m_events.push_back("sel " + std::to_string(row)); }
  void OnMenu(int row, int pt) { m_events.push_back("menu " + std::to_string(row) + " " + std::to_string(pt)); }

  void Fill(const std::vector<std::pair<std::string, int>>& rows) {
    m_list->DeleteAllItems();
    for (const auto& [name, level] : rows) {
      ASSERT_EQ(m_list->InsertItem(-1, name.c_str(), 0, false), 1);
      m_list->SetItemText(m_list->GetItemCount() - 1, 1, std::to_string(level).c_str(), u32(level));
    }
  }
  std::vector<std::string> Column(int col) {
    std::vector<std::string> out;
    for (int i = 0; i < m_list->GetItemCount(); ++i) out.push_back(m_list->GetItemText(i, col));
    return out;
  }
  // A click on the header of column col (the columns start 2 pixels apart).
  void ClickHeader(int col) {
    int x = 10 + 2 + 5;
    for (int i = 0; i < col; ++i) x += m_list->GetColumn(i).width + 2;
    ClickAt(x, 15);
  }

  CListCtrl* m_list = nullptr;
  std::vector<std::string> m_events;
};

TEST_F(ListCtrlTest, HeaderClicksSortUpThenDownAndTextSortsByBytes) {
  Fill({{"10", 10}, {"9", 9}, {"100", 100}});
  ClickHeader(0);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"10", "100", "9"})) << "text columns sort by their bytes";
  ClickHeader(0);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"9", "100", "10"})) << "a second click sorts down";
  ClickHeader(1);
  EXPECT_EQ(Column(1), (std::vector<std::string>{"9", "10", "100"})) << "numbered text sorts by value, up first";
  int col;
  bool up;
  m_list->GetSortState(&col, &up);
  EXPECT_EQ(col, 1);
  EXPECT_TRUE(up);
  ClickHeader(2);
  m_list->GetSortState(&col, &up);
  EXPECT_EQ(col, 1) << "an image column is never sortable";
  EXPECT_EQ(m_list->GetIndexColumn(), 0);
}

// The selection keeps its number through sorts and deletions, silently: it then marks
// whatever row stands there, or none past the last row.
TEST_F(ListCtrlTest, TheSelectionKeepsItsNumberThroughSortsAndDeletions) {
  Fill({{"b", 2}, {"c", 3}, {"a", 1}});
  m_list->SetCurSel(1);  // "c"
  m_list->SortItems(0, true);
  EXPECT_EQ(m_list->GetCurSel(), 1);
  EXPECT_STREQ(m_list->GetItemText(1, 0), "b") << "the selection now marks b";
  m_list->DeleteItem(2);  // after the selection
  EXPECT_EQ(m_list->GetCurSel(), 1);
  EXPECT_EQ(m_events, (std::vector<std::string>{"sel 1"})) << "only the click is told";
}

TEST_F(ListCtrlTest, ADeletionClearsOnlyTheSelectedRowsNumber) {
  Fill({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
  m_list->SetCurSel(2);  // "c"
  m_list->DeleteItem(0);
  EXPECT_EQ(m_list->GetCurSel(), 2);
  EXPECT_STREQ(m_list->GetItemText(2, 0), "d");
  m_list->DeleteItem(2);
  EXPECT_EQ(m_list->GetCurSel(), -1) << "the selected row went";
  m_list->SetCurSel(1);  // "c" of b, c
  m_list->DeleteItem(0);
  EXPECT_EQ(m_list->GetCurSel(), 1) << "a number past the last row is kept";
  EXPECT_EQ(m_list->ToggleCheck(0), -1) << "… and marks no row";
  EXPECT_EQ(m_list->DeleteItem(5), -1);
  EXPECT_EQ(m_events, (std::vector<std::string>{"sel 2", "sel 1"})) << "deletions signal nothing";
  RecordingCanvas canvas;
  m_list->OnDraw(&canvas, nullptr);
  std::vector<std::string> drawn;
  for (const std::string& c : canvas.calls)
    if (c.rfind("fill ", 0) == 0 || c.rfind("text ", 0) == 0) drawn.push_back(c.substr(0, c.find(' ', 5)));
  EXPECT_EQ(drawn, (std::vector<std::string>{"text 名字", "text ", "text ", "text c", "text 3"}))
      << "the one row left is drawn without a selection box";
}

TEST_F(ListCtrlTest, TheScrollRangeFollowsInsertionsAndOnlyDeleteAllItemsHidesTheBar) {
  ASSERT_EQ(m_list->GetPageCount(), 11);
  std::vector<std::pair<std::string, int>> rows;
  for (int i = 0; i < 25; ++i) rows.push_back({"r" + std::to_string(i), i});
  Fill(rows);
  XScrollBar* bar = m_list->GetScrollBar();
  EXPECT_TRUE(bar->IsVisible());
  EXPECT_EQ(bar->GetMax(), 14);
  m_list->SetTopIndex(14);
  for (int i = 0; i < 20; ++i) m_list->DeleteItem(0);
  EXPECT_TRUE(bar->IsVisible()) << "deleting rows keeps the bar";
  EXPECT_EQ(bar->GetMax(), 14) << "… and the range";
  EXPECT_EQ(m_list->GetTopIndex(), 14);
  RecordingCanvas canvas;
  m_list->OnDraw(&canvas, nullptr);  // a first visible row past the rows draws none
  m_list->DeleteAllItems();
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_EQ(bar->GetMax(), 0);
  EXPECT_EQ(m_list->GetTopIndex(), 0);
}

TEST_F(ListCtrlTest, EnsureVisibleScrollsAsLittleAsShowsTheRow) {
  std::vector<std::pair<std::string, int>> rows;
  for (int i = 0; i < 40; ++i) rows.push_back({"r" + std::to_string(i), i});
  Fill(rows);
  m_list->EnsureVisible(5);
  EXPECT_EQ(m_list->GetTopIndex(), 0) << "a row on the first page needs no scroll";
  m_list->EnsureVisible(30);
  EXPECT_EQ(m_list->GetTopIndex(), 20) << "a row below the page ends it";
  m_list->EnsureVisible(25);
  EXPECT_EQ(m_list->GetTopIndex(), 20) << "a row already shown keeps the page";
  m_list->EnsureVisible(3);
  EXPECT_EQ(m_list->GetTopIndex(), 3) << "a row above the page starts it";
  m_list->EnsureVisible(40);
  m_list->EnsureVisible(-1);
  EXPECT_EQ(m_list->GetTopIndex(), 3) << "a row that is not there moves nothing";
}

TEST_F(ListCtrlTest, ClicksOnRowsSelectAndARightClickAsksForTheRowMenu) {
  Fill({{"a", 1}, {"b", 2}});
  // Rows start under the 14-pixel header at the table's top (10).
  ClickAt(40, 10 + 14 + 12 + 5);
  ClickAt(40, 10 + 14 + 12 + 5);
  ClickAt(40, 150);
  ClickAt(40, 10 + 14 + 5, 0, true);
  ClickAt(40, 10 + 14 + 5, 0, true);
  const int pt = (10 + 14 + 5) << 16 | 40;
  EXPECT_EQ(m_events, (std::vector<std::string>{"sel 1", "sel -1", "sel 0", "menu 0 " + std::to_string(pt), "sel 0",
                                                "menu 0 " + std::to_string(pt)}))
      << "a click on the selected row tells nothing; below the rows clears; a right click always tells";
}

// "玩家1" is 30 pixels of the 6-pixel font; a 26-pixel column keeps "玩家" and then puts
// dots in place of its last character, never half of one.
TEST_F(ListCtrlTest, CutTextsEndAtAWholeGbkCharacter) {
  CListCtrl* narrow = Make<CListCtrl>(R"(listctrl 2 "N" {
  rect = 10, 200, 200, 100
  XWindow 0 "name" {
    caption = "玩家1"
    colwith = 26
  }
}
)");
  ASSERT_EQ(m_lastCreate, 1);
  narrow->InsertItem(-1, "玩家1", 0, false);
  RecordingCanvas canvas;
  narrow->OnDraw(&canvas, nullptr);
  std::vector<std::string> texts;
  for (const std::string& c : canvas.calls)
    if (c.rfind("text ", 0) == 0) texts.push_back(c.substr(5, c.find(' ', 5) - 5));
  EXPECT_EQ(texts, (std::vector<std::string>{"玩..", "玩.."})) << "the header and the cell";
  narrow->Release();
}

// The heights come from the control's own font, which it has only once it is attached.
TEST_F(ListCtrlTest, RowAndHeaderHeightsFollowTheLayoutFont) {
  CListCtrl* big = Make<CListCtrl>("listctrl 2 \"B\" {\n  rect = 0, 0, 100, 100\n  font = 16\n  XWindow 0 \"c\" {}\n}\n");
  ASSERT_EQ(m_lastCreate, 1);
  EXPECT_EQ(big->GetItemHeight(), 16);
  EXPECT_EQ(big->GetHeaderHeight(), 18);
  EXPECT_EQ(big->GetPageCount(), (100 - 18 - 10) / 16);
  big->Release();
}

TEST_F(ListCtrlTest, ACutCellUnderTheMouseShowsItsWholeTextInAFramedTip) {
  Fill({{"短", 1}, {std::string(40, 'W'), 2}});
  ICanvas* canvas = m_host->m_pCanvas;
  auto pixel = [canvas](int x, int y) { return canvas->GetPixels()[y * canvas->GetWidth() + x]; };
  const uint16_t frame = RGB565(200, 200, 0);
  // Rows start 2 below the 14-pixel header inside the 3-pixel border; cells 2 in from 14.
  const int row1Top = 13 + 14 + 2 + 12, cellLeft = 16;
  m_list->OnMouseMove(0, 0, POINT{cellLeft + 10, row1Top + 5});
  m_list->OnDraw(canvas, nullptr);
  EXPECT_EQ(pixel(cellLeft - 1, row1Top + 2), frame) << "the tip's left side";
  EXPECT_EQ(pixel(cellLeft + 100, row1Top - 1), frame) << "the tip runs past its 80-pixel column";
  canvas->FillRect(RECT{0, 0, 300, 200}, 0, 0, 256);
  m_list->OnMouseMove(0, 0, POINT{cellLeft + 10, row1Top - 12 + 5});
  m_list->OnDraw(canvas, nullptr);
  EXPECT_NE(pixel(cellLeft - 1, row1Top - 12 + 2), frame) << "a text that fits shows no tip";
  EXPECT_NE(pixel(cellLeft + 100, row1Top - 1), frame);
}

// A layout may put the list anywhere in the int range: the list lays out, paints and
// answers the mouse there without its sums of edges, header and rows overflowing.
TEST_F(ListCtrlTest, AListAtTheEndsOfTheIntRangeLaysOutPaintsAndHitTests) {
  for (const char* rect : {"2147483600, 2147483600, 300, 160", "-2147483648, -2147483648, 300, 160"}) {
    SCOPED_TRACE(rect);
    std::string layout = kTable;
    layout.replace(layout.find("10, 10, 300, 160"), 16, rect);
    CListCtrl* far = Make<CListCtrl>(layout, 2);
    ASSERT_EQ(m_lastCreate, 1);
    for (int i = 0; i < 20; ++i) far->InsertItem(-1, "玩家", 0, false);
    m_host->PaintDesktop();
    RECT r;
    far->GetWindowRect(&r);
    for (POINT at : {POINT{r.left, r.top}, POINT{r.right - 1, r.bottom - 1}}) {
      far->HeaderFromPoint(&at);
      far->ColumnFromPoint(&at);
    }
    EXPECT_GE(far->GetPageCount(), 0);
    far->Release();
  }
}

}  // namespace
