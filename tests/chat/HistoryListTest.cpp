// The chat field's history lists (windows 75 and 76): one class, two windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/HistoryListWnd.h"
#include "core/Vaskel.h"
#include "platform/orlith/XEdit.h"
#include "tests/support/ModuleFixture.h"

namespace {

// The tests talk to the lists only through manager events, as callers do: 91 adds a text and 92
// reads the entry at a position. GetEntries is used to look at the stored result.
class HistoryListTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  void Add(int wnd, const char* text) { m_vaskel->SendEvent(wnd, 91, int(reinterpret_cast<intptr_t>(text)), 0); }
  // The marker "untouched" tells an event that wrote nothing from one that stored a null pointer.
  // A null comes back as "(null)", because a std::string must not be built from a null pointer.
  std::string At(int wnd, int position) {
    const char* out = "untouched";
    m_vaskel->SendEvent(wnd, 92, position, int(reinterpret_cast<intptr_t>(&out)));
    return out ? out : "(null)";
  }
  // Asking the manager for a window that already exists gives the same object, so this both
  // creates a list on first use and finds it later.
  CHistoryListWnd* List(int wnd) { return dynamic_cast<CHistoryListWnd*>(m_vaskel->CreateWnd(wnd)); }
  void Mouse(u32 msg, int x, int y) { m_vaskel->OnMessage(msg, 0, MAKELPARAM(x, y)); }
};

}  // namespace

TEST_F(HistoryListTest, SeventyFiveAndSeventySixAreTwoWindows) {
  CHistoryListWnd* receivers = List(75);
  CHistoryListWnd* lines = List(76);
  ASSERT_NE(receivers, nullptr);
  ASSERT_NE(lines, nullptr);
  EXPECT_NE(receivers, lines);
  EXPECT_EQ(List(75), receivers);
  Add(76, "hello");
  EXPECT_TRUE(receivers->GetEntries().empty());
  EXPECT_EQ(lines->GetEntries(), std::vector<std::string>{"hello"});
}

TEST_F(HistoryListTest, TheNinthLinePushesOutTheFirst) {
  List(76);
  // Nine texts go into a list of eight, so "1" is dropped and "2" becomes the oldest entry.
  const char* texts[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (const char* t : texts) Add(76, t);
  EXPECT_EQ(List(76)->GetEntries(), (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9"}));
  // Neither an empty nor a null text may take the list past eight entries.
  Add(76, "");
  Add(76, nullptr);
  EXPECT_EQ(List(76)->GetEntries().size(), 8u);
}

TEST_F(HistoryListTest, DuplicatesAreFilteredWhereTheLayoutSaysSo) {
  List(75);
  List(76);
  // Both windows get the same three texts. List 75 drops the second "a" and leaves the first one
  // in its place, while list 76 stores all three in order.
  for (int wnd : {75, 76}) {
    Add(wnd, "a");
    Add(wnd, "b");
    Add(wnd, "a");
  }
  EXPECT_EQ(List(75)->GetEntries(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(List(76)->GetEntries(), (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(HistoryListTest, PositionsWrapAroundTheList) {
  List(76);
  // With no entries there is nothing to wrap around, and the event stores null.
  EXPECT_EQ(At(76, -1), "(null)");
  for (const char* t : {"first", "second", "third"}) Add(76, t);
  EXPECT_EQ(At(76, -1), "third");
  // With three entries, -4 is one full turn below -1 and lands on "third" again. Likewise 3 is one
  // past the last index and comes back to "first".
  EXPECT_EQ(At(76, -4), "third");
  EXPECT_EQ(At(76, 3), "first");
  EXPECT_EQ(At(76, 0), "first");
}

TEST_F(HistoryListTest, APickedEntryGoesIntoTheTargetField) {
  CHistoryListWnd* list = List(76);
  Add(76, "one");
  Add(76, "two");
  auto* edit = new XEdit();
  XDesktop* desktop = Desktop();
  edit->SetParent(desktop);
  desktop->AddWindow(edit);
  edit->SetWindowPos(RECT{600, 10, 700, 30});
  edit->SetWindowTextA("typed");

  RECT rect;
  list->GetWindowRect(&rect);
  // The row height comes from the list's own rectangle, so the clicks below follow the layout
  // instead of fixed pixel positions.
  int rowHeight = (rect.bottom - rect.top) / 8;
  // A click below the last entry hides the list and leaves the field alone.
  m_vaskel->SendEvent(76, 90, int(reinterpret_cast<intptr_t>(edit)), 0);
  // Event 90 has named the edit as the target. It is sent once for both rounds, so the target has
  // to survive the hiding of the list.
  m_vaskel->ShowWnd(76, 5);
  // Row 5 counts from zero. The two entries fill rows 0 and 1, so this point is inside the window
  // but on an empty row.
  Mouse(WM_MOUSEMOVE, rect.left + 5, rect.top + 5 * rowHeight + 2);
  Mouse(WM_LBUTTONDOWN, rect.left + 5, rect.top + 5 * rowHeight + 2);
  EXPECT_FALSE(list->IsVisible());
  EXPECT_STREQ(edit->GetText(), "typed");
  // A click on the second row puts "two" into the field.
  m_vaskel->ShowWnd(76, 5);
  // One row height plus two pixels is just inside row 1, the second entry.
  Mouse(WM_MOUSEMOVE, rect.left + 5, rect.top + rowHeight + 2);
  Mouse(WM_LBUTTONDOWN, rect.left + 5, rect.top + rowHeight + 2);
  EXPECT_FALSE(list->IsVisible());
  EXPECT_STREQ(edit->GetText(), "two");
}

TEST_F(HistoryListTest, ALayoutWithoutRoomForARowKeepsTheUsualEight) {
  // The manager is stopped before the layout is replaced and started again afterwards, so that the
  // lists are made from the new file.
  Stop();
  WriteWorkFile("Data/scp/Window.res",
                "resscript \"wxqm\"\nXMainWnd 75 \"H\" {\n  rect = 0, 0, 100, 40\n  max_item = 0\n}\n");
  ASSERT_EQ(Start(), 1);
  ASSERT_NE(List(75), nullptr);
  // A max_item of 0 would leave no room for any entry. Nine texts leaving "2" to "9" shows that
  // the limit is eight again.
  for (const char* t : {"1", "2", "3", "4", "5", "6", "7", "8", "9"}) Add(75, t);
  EXPECT_EQ(List(75)->GetEntries(), (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9"}));
}

TEST_F(HistoryListTest, AFailedCreateLeavesNothingOnTheDesktop) {
  Stop();
  // The list attaches itself, then fails on a child of no known type.
  WriteWorkFile("Data/scp/Window.res",
                "resscript \"wxqm\"\nXMainWnd 76 \"H\" {\n  rect = 0, 0, 100, 40\n  Bogus 0 \"x\" {\n  }\n}\n");
  ASSERT_EQ(Start(), 1);
  // Clearing the trace leaves only the records of the failed creation for the check below.
  m_host->m_trace.Clear();
  EXPECT_EQ(m_vaskel->CreateWnd(76), nullptr);
  // The window that failed goes, and its destructor withdraws its show events.
  EXPECT_EQ(Records("showevent"), std::vector<std::string>{"off 76"});
  EXPECT_EQ(m_vaskel->CreateWnd(75), nullptr);  // no layout at all
  // The failed window is not left on the desktop: the next request tries again.
  XDesktop* desktop = Desktop();
  EXPECT_EQ(desktop->FindWindowByID(76), nullptr);
  // A half-made window left behind would be found and returned here, where a new attempt fails in
  // the same way and gives null.
  EXPECT_EQ(m_vaskel->CreateWnd(76), nullptr);
}
