// The progress bar and the timed progress windows 137 and 138.
#include <gtest/gtest.h>

#include "controls/ProcessBarEx.h"
#include "controls/ProcessBarWnd.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// The tests make their windows through the vaskel, start, move and hide them with SendEvent, and
// move the clock with Advance, so each step of a timed window can be checked at an exact tick.
class ProcessBarTest : public ControlsTest {
 protected:
  // The cast gives null when CreateWnd returns nothing or a window of another class, so a test can
  // assert on the result before using it.
  CProcessBarWnd* Window(int id) { return dynamic_cast<CProcessBarWnd*>(m_vaskel->CreateWnd(id)); }
  std::string Text(CProcessBarWnd* w) { return w->GetTextChild()->GetText(); }
};

}  // namespace

TEST_F(ProcessBarTest, RangeAndPositionStayConsistent) {
  auto* bar = Make<CProcessBarEx>("ProcessBarEX 1 \"B\" { rect = 0, 0, 100, 10 }\n");
  EXPECT_EQ(bar->GetPos(), 100) << "no pos: full";
  EXPECT_EQ(bar->GetWindowType(), 22);
  // An empty range (5, 5) and a reversed one (10, 3) are both refused, and the limits stay 0 and
  // 100.
  bar->SetRange(5, 5);
  bar->SetRange(10, 3);
  EXPECT_EQ(bar->GetMin(), 0);
  EXPECT_EQ(bar->GetMax(), 100);
  bar->SetPos(80);
  // Lowering the maximum pulls the position along: 80 lies outside 0 to 50 and becomes 50.
  bar->SetRange(0, 50);
  EXPECT_EQ(bar->GetPos(), 50);
  bar->SetPos(-3);
  EXPECT_EQ(bar->GetPos(), 0);
  EXPECT_FALSE(bar->HasParts()) << "no bar image: no parts";
  bar->Release();
}

// The twelve numbers form three groups of four, one each for the left, middle and right part. One
// number too few or too many leaves the bar without any parts.
TEST_F(ProcessBarTest, BarPartsNeedExactlyTwelveValues) {
  struct Case {
    const char* list;
    bool parts;
  } cases[] = {
      {"0, 0, 4, 10, 4, 0, 4, 10, 8, 0, 4, 10", true},
      {"0, 0, 4, 10, 4, 0, 4, 10, 8, 0, 4", false},
      {"0, 0, 4, 10, 4, 0, 4, 10, 8, 0, 4, 10, 1", false},
  };
  for (const Case& c : cases) {
    std::string layout = std::string("ProcessBarEX 1 \"B\" {\n rect = 10, 10, 100, 10\n BarBitmap = \"ProcessBar\\Bar.tga\"\n paramlist = ") +
                         c.list + "\n pos = 50\n}\n";
    auto* bar = Make<CProcessBarEx>(layout);
    EXPECT_EQ(bar->HasParts(), c.parts) << c.list;
    bar->Release();
  }
}

// The bar starts at x 10 and is 100 wide, so position 50 of 100 fills 50 pixels and the fill ends
// before x 60.
TEST_F(ProcessBarTest, BarDrawsItsPartsUpToTheFill) {
  auto* bar = Make<CProcessBarEx>(
      "ProcessBarEX 1 \"B\" {\n rect = 10, 10, 100, 10\n BarBitmap = \"ProcessBar\\Bar.tga\"\n"
      " paramlist = 0, 0, 4, 10, 4, 0, 4, 10, 8, 0, 4, 10\n pos = 50\n}\n");
  ICanvas* canvas = m_host->m_pCanvas;
  RECT all{0, 0, canvas->GetWidth(), canvas->GetHeight()};
  // The canvas is cleared to 0 first, so a pixel that still reads 0 was not painted by the bar.
  canvas->FillRect(all, 0, 0, 255);
  bar->OnEraseBkgnd(canvas);
  auto at = [&](int x, int y) { return canvas->GetPixels()[y * canvas->GetWidth() + x]; };
  EXPECT_EQ(at(10, 10), RGB565(200, 150, 40)) << "left part at the left";
  EXPECT_EQ(at(30, 10), RGB565(240, 200, 60)) << "middle tiles";
  // Column 59 is the last filled one, because the right edge of the fill is exclusive.
  EXPECT_EQ(at(59, 10), RGB565(200, 150, 40)) << "right part ends at the fill (x 60)";
  EXPECT_EQ(at(60, 10), 0) << "nothing past the fill";
  bar->Release();
}

TEST_F(ProcessBarTest, WindowStepsFromZeroToOneHundredThenCloses) {
  CProcessBarWnd* w = Window(137);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->IsVisible());
  ClearTrace();
  // The first parameter is the whole duration in milliseconds. It is split into 100 steps: 10000 /
  // 100 gives a timer of 100 ms.
  m_vaskel->SendEvent(137, CProcessBarWnd::EV_START, 10000, int(intptr_t("采集")));
  EXPECT_TRUE(w->IsVisible());
  EXPECT_TRUE(HasRecord("timer", "set 0 100 CProcessBarWnd::__ShowWnd")) << "10 000 ms: a step every 100 ms";
  // The first tick shows 0 %, not 1 %, so 100 % takes 101 ticks: this one and the hundred that
  // follow.
  Advance(100);
  EXPECT_EQ(Text(w), "采集  0%");
  Advance(100 * 100);
  EXPECT_EQ(Text(w), "采集  100%");
  EXPECT_EQ(w->GetBar()->GetPos(), 100);
  // Reaching 100 % starts a second timer of 200 ms, which hides the window. The two advances of
  // 100 ms below check both sides of that delay.
  EXPECT_TRUE(HasRecord("timer", "set 1 200 CProcessBarWnd::Timer_Callback1"));
  Advance(100);
  EXPECT_TRUE(w->IsVisible()) << "100 % stays for 200 ms";
  Advance(100);
  EXPECT_FALSE(w->IsVisible());
}

TEST_F(ProcessBarTest, ShortDurationsOnlyStopAndEventThreeHides) {
  CProcessBarWnd* w = Window(137);
  m_vaskel->SendEvent(137, CProcessBarWnd::EV_START, 1000, 0);
  // A duration of 1000 gives steps of 10 ms, and five ticks show 0, 1, 2, 3 and 4 %. With 0 for
  // the text, just the two blanks stand before the number.
  Advance(10 * 5);
  EXPECT_EQ(Text(w), "  4%");
  m_vaskel->SendEvent(137, CProcessBarWnd::EV_START, 100, 0);
  // At the old pace of 10 ms this wait would add ten steps, so an unchanged text proves that the
  // timer has stopped.
  Advance(100);
  EXPECT_EQ(Text(w), "  4%") << "a duration of 100 ms stops the timers and keeps the rest";
  EXPECT_TRUE(w->IsVisible());
  m_vaskel->SendEvent(137, CProcessBarWnd::EV_HIDE, 0, 0);
  EXPECT_FALSE(w->IsVisible());
}

TEST_F(ProcessBarTest, OnlyTheBarOfOneThirtySevenTakesTheMouse) {
  CProcessBarWnd* w = Window(137);
  m_vaskel->SendEvent(137, CProcessBarWnd::EV_START, 10000, 0);
  // With the text hidden, the hit test below can reach the bar, and the mouse move later has
  // something to bring back.
  w->GetTextChild()->SetVisible(FALSE);
  RECT bar, frame;
  w->GetBar()->GetWindowRect(&bar);
  w->GetWindowRect(&frame);
  XWindow* desktop = Desktop();
  EXPECT_EQ(desktop->GetChildWindowFromPoint(bar.left + 1, bar.top + 1), w->GetBar());
  EXPECT_NE(desktop->GetChildWindowFromPoint(frame.left + 1, frame.top + 1), w->FindWindowByID(CProcessBarWnd::CHILD_FRAME))
      << "the frame lets the mouse through";
  m_vaskel->OnMessage(WM_MOUSEMOVE, 0, MAKELPARAM(bar.left + 2, bar.top + 2));
  EXPECT_TRUE(w->GetTextChild()->IsVisible()) << "moving over the bar shows the text";
  CProcessBarWnd* moving = Window(138);
  m_vaskel->SendEvent(138, CProcessBarWnd::EV_START, 10000, 0);
  moving->GetBar()->GetWindowRect(&bar);
  EXPECT_NE(desktop->GetChildWindowFromPoint(bar.left + 1, bar.top + 1), moving->GetBar()) << "138 takes no mouse at all";
}

TEST_F(ProcessBarTest, WindowOneThirtyEightMovesToAPoint) {
  CProcessBarWnd* w = Window(138);
  ASSERT_NE(w, nullptr);
  m_vaskel->SendEvent(138, CProcessBarWnd::EV_MOVE, 200, 120);
  RECT r;
  w->GetWindowRect(&r);
  EXPECT_EQ(r.left, 200);
  EXPECT_EQ(r.top, 120);
  // Had 137 obeyed this event, its left edge would be 0 and not 326.
  m_vaskel->SendEvent(137, CProcessBarWnd::EV_MOVE, 0, 0);
  RECT r137;
  Window(137)->GetWindowRect(&r137);
  EXPECT_EQ(r137.left, 326) << "137 takes no move";
}
