// The falling drops (199): their columns, limit and fall, the clicks' script calls and
// the report of the scrolls held.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "items/DropItem.h"
#include "items/DropScrollWnd.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// The helpers feed the window the raw records its events carry, so a test starts at the event and
// reads back columns, timers and script calls.
class DropScrollTest : public ControlsTest {
 protected:
  CDropScrollWnd* Wnd() { return dynamic_cast<CDropScrollWnd*>(m_vaskel->CreateWnd(WND_DROP_SCROLL)); }
  // Event 1 as the operation manager forwards it: handler, id, picture, script name.
  void Drop(int id, int picture = 1, const char* script = "S_Drop") {
    // The zero fill ends the script name, which is copied to byte 12 without its terminator. It
    // must therefore stay shorter than the 4084 bytes left after the three dwords.
    u8 record[4096] = {};
    const i32 values[3] = {4, id, picture};
    memcpy(record, values, sizeof values);
    memcpy(record + 12, script, strlen(script));
    m_vaskel->SendEvent(WND_DROP_SCROLL, 1, int(intptr_t(record)), 0);
  }
  void Remove(int id) {
    const i32 record[2] = {5, id};
    m_vaskel->SendEvent(WND_DROP_SCROLL, 2, int(intptr_t(record)), 0);
  }
  RECT Rect(XWindow* w) {
    RECT r;
    w->GetWindowRect(&r);
    return r;
  }
};

}  // namespace

TEST_F(DropScrollTest, ScrollIdsFallOnTheLeftEveryOtherIdOnTheRight) {
  CDropScrollWnd* wnd = Wnd();
  ASSERT_NE(wnd, nullptr);
  const RECT area = Rect(wnd);
  // 150, 6000001 and 6000011 go left and 151 goes right, which gives the sizes 3 and 1 below.
  for (int id : {150, 6000001, 6000011, 151}) Drop(id);
  ASSERT_EQ(wnd->GetColumn(true).size(), 3u);
  ASSERT_EQ(wnd->GetColumn(false).size(), 1u);
  EXPECT_EQ(Rect(wnd->GetColumn(true)[2]).left, area.left);
  EXPECT_EQ(Rect(wnd->GetColumn(false)[0]).left, area.left + 42);
  // Places are counted up from the bottom edge, 36 pixels each, so the third drop of a column aims
  // at bottom - 108.
  EXPECT_EQ(wnd->GetColumn(true)[2]->GetTargetTop(), area.bottom - 3 * 36);
  EXPECT_TRUE(HasRecord("timer", "set 0 1500 CDropItem::StartDrop"));
}

TEST_F(DropScrollTest, ADropHoldsThenFallsThreePixelsATickToItsPlace) {
  CDropScrollWnd* wnd = Wnd();
  Drop(151);
  CDropItem* drop = wnd->GetColumn(false)[0];
  const int top = Rect(drop).top;
  Advance(1500);
  EXPECT_TRUE(HasRecord("timer", "set 1 15 CDropItem::__DropStep1_Process"));
  Advance(15);
  EXPECT_EQ(Rect(drop).top, top + 3);
  // Another 200 ticks of 3 pixels allow for 600 pixels of fall. The drop must have arrived within
  // them and have ended its own timer.
  Advance(15 * 200);
  EXPECT_EQ(Rect(drop).top, drop->GetTargetTop()) << "it settles exactly on its place";
  EXPECT_TRUE(HasRecord("timer", "kill 1 15 CDropItem::__DropStep1_Process"));

  // A target above where a drop stands snaps it there at the first fall tick.
  drop->StartDrop(CDropItem::STEP_FALL, top - 50);
  Advance(15);
  EXPECT_EQ(Rect(drop).top, top - 50);
  ClearTrace();
  // 2 is not a valid step. The trace was cleared just before, so the refusal has to be the one log
  // entry.
  drop->StartDrop(2, 0);
  EXPECT_EQ(Records("log"), std::vector<std::string>{"VASKEL::CDropItem::StartDrop 传入步骤数非法"});
}

TEST_F(DropScrollTest, TheNinthDropWaitsHiddenAndSlidesInWhenALowerOneGoes) {
  CDropScrollWnd* wnd = Wnd();
  const RECT area = Rect(wnd);
  for (int i = 0; i < 9; ++i) Drop(200 + i);
  // This is a reference to the window's own column, so the sizes read after Remove are the current
  // ones.
  const std::vector<CDropItem*>& right = wnd->GetColumn(false);
  ASSERT_EQ(right.size(), 9u);
  EXPECT_FALSE(right[8]->IsVisible());
  EXPECT_EQ(right[8]->GetTargetTop(), area.bottom - 9 * 36) << "the slot above the eighth";
  // 203 stands at index 3. The drops above it move down one index and one place, so the hidden
  // ninth becomes index 7 with target bottom - 288, while index 2 keeps its place.
  Remove(203);
  ASSERT_EQ(right.size(), 8u);
  EXPECT_TRUE(right[7]->IsVisible());
  EXPECT_EQ(right[7]->GetTargetTop(), area.bottom - 8 * 36);
  EXPECT_EQ(right[2]->GetTargetTop(), area.bottom - 3 * 36) << "those below stay";
  // An id that no drop has removes nothing.
  Remove(999);
  EXPECT_EQ(right.size(), 8u);
}

TEST_F(DropScrollTest, AClickCallsTheDropsScriptAndTheReportNamesTheKnownScrolls) {
  CDropScrollWnd* wnd = Wnd();
  Drop(150, 1, "PELQUS_TestReelGo");
  // The same id dropped twice makes two drops, and event 4 reports each of them. The drop with the
  // script "Other" is left out of the report.
  Drop(150, 1, "PELQUS_TestReelGo");
  Drop(6000001, 1, "Other");
  ClearTrace();
  m_vaskel->SendEvent(WND_DROP_SCROLL, 4, 0, 0);
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"PELQUS_TestReelGo?2=1", "PELQUS_TestReelGo?2=1"}));
  ClearTrace();
  // A click passes the drop's id as argument 1, whereas the report passes 2=1.
  Click(wnd->GetColumn(true)[2]);
  EXPECT_EQ(Records("script"), std::vector<std::string>{"Other?1=6000001"});
  EXPECT_FALSE(wnd->GetColumn(true)[2]->GetAnimation().IsPlaying());
  m_vaskel->SendEvent(WND_DROP_SCROLL, 3, 0, 0);
  EXPECT_TRUE(wnd->GetColumn(true).empty());
}

TEST_F(DropScrollTest, AMissingPictureLeavesTheGreySquare) {
  // Only picture 2 gets a file. Picture 3 has none, so its drop exists but has no icon.
  WritePicture("DropScroll/002.tga", MakeTga(32, 32, 255));
  CDropScrollWnd* wnd = Wnd();
  Drop(151, 2);
  Drop(152, 3);
  EXPECT_NE(wnd->GetColumn(false)[0]->GetIcon(), nullptr);
  EXPECT_EQ(wnd->GetColumn(false)[1]->GetIcon(), nullptr);
}

TEST_F(DropScrollTest, TheSmallClientKeepsSixInAColumn) {
  Set("client.type", "1");
  // The window is destroyed and made again after the setting, so the limit is read from one
  // created under client type 1.
  m_vaskel->DestroyWnd(WND_DROP_SCROLL);
  CDropScrollWnd* wnd = Wnd();
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->GetColumnLimit(), 6);
}

TEST_F(DropScrollTest, AGoneDropStopsItsAnimationAndBothDropTimersWhateverRuns) {
  ASSERT_NE(Wnd(), nullptr);
  Drop(151);  // holding: timer 0 runs, timer 1 does not
  ClearTrace();
  Remove(151);
  // Timer 1 never ran, so its kill is traced without an interval or a callback.
  EXPECT_EQ(Records("timer"), (std::vector<std::string>{"kill 0 300 CDropItemAni::Start",
                                                        "kill 0 1500 CDropItem::StartDrop", "kill 1"}));
}
