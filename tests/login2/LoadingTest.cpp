// The loading screen (window 171) and the credits (window 201).
#include "controls/ProcessBarEx.h"
#include "controls/ScrollBitmap.h"
#include "login/CreatorWnd.h"
#include "login/LoadingWnd.h"
#include "tests/login2/Login2TestSupport.h"

namespace {

// Runs the loading screen with and without a tips file, then its login timer, and last the
// credits. The tips file has to be in place before the window is created, as the tips are already
// loaded when creation returns. The timer and the scrolling move only when a test advances the
// clock, so their limits can be checked to the millisecond.
const char kOneTip[] = "resscript \"tnzo\"\nTips 0 \"Tips\" {\n  1 = \"\xD7\xE9\xB6\xD3\"\n}\n";  // "组队"

TEST_F(Login2Test, ATipsFileWithOneTipAlwaysShowsIt) {
  WriteWorkFile("Data/scp/MapChangingTip.res", kOneTip);
  auto* wnd = dynamic_cast<CLoadingWnd*>(m_vaskel->CreateWnd(WND_LOADING));
  ASSERT_NE(wnd, nullptr);
  ASSERT_EQ(wnd->GetTips().size(), 1u);
  // Repeated because a tip is chosen at each show, and with one tip no show may come up empty.
  for (int i = 0; i < 3; ++i) {
    Show(WND_LOADING);
    XWindow* tip = wnd->FindWindowByID(CLoadingWnd::CHILD_TIP);
    EXPECT_TRUE(tip->IsVisible());
    EXPECT_STREQ(tip->GetText(), "组队");
    EXPECT_STREQ(wnd->FindWindowByID(CLoadingWnd::CHILD_STATUS)->GetText(), "等待连接到新服务器, 请稍候...");
    auto* bar = dynamic_cast<CProcessBarEx*>(wnd->FindWindowByID(CLoadingWnd::CHILD_BAR));
    EXPECT_EQ(bar->GetMax(), 150);
    EXPECT_NE(wnd->GetBitmap(), nullptr) << "a loading picture";
    Hide(WND_LOADING);
    Advance(37);
  }
}

TEST_F(Login2Test, WithoutTipsTheTipLineStaysHidden) {
  RemoveWorkFile("Data/scp/MapChangingTip.res");
  auto* wnd = dynamic_cast<CLoadingWnd*>(m_vaskel->CreateWnd(WND_LOADING));
  ASSERT_NE(wnd, nullptr);
  Show(WND_LOADING);
  EXPECT_FALSE(wnd->FindWindowByID(CLoadingWnd::CHILD_TIP)->IsVisible());
}

TEST_F(Login2Test, TheLoginScreenHidesItselfAfter15SecondsOnlyAHideStopsThat) {
  m_vaskel->CreateWnd(WND_LOADING);
  // This event both shows the window and starts the 15-second timer, while a plain show starts
  // none.
  Send(WND_LOADING, CLoadingWnd::EVENT_LOGIN);
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_LOADING));
  Hide(WND_LOADING);
  Show(WND_LOADING);
  Advance(15000);
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_LOADING)) << "the hide stopped the timer";

  Send(WND_LOADING, CLoadingWnd::EVENT_LOGIN);
  Show(WND_LOADING);  // a show does not stop it
  // One millisecond short of the limit. Had the show restarted the timer, the result here would be
  // the same, but so would a timer that never ran, hence the last step below.
  Advance(14999);
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_LOADING));
  Advance(1);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_LOADING));
}

TEST_F(Login2Test, CreditsCloseOnEscapeAndRightButtonAndRestartFromTheTop) {
  auto* wnd = dynamic_cast<CCreatorWnd*>(m_vaskel->CreateWnd(WND_CREDITS));
  ASSERT_NE(wnd, nullptr);
  EXPECT_FALSE(wnd->IsVisible());
  Show(WND_CREDITS);
  Advance(500);
  EXPECT_GT(wnd->GetStrip()->GetPosition(), 0);
  Key(VK_ESCAPE);
  EXPECT_FALSE(wnd->IsVisible());
  EXPECT_EQ(wnd->CountPictures(), 0) << "freed on hide";
  Show(WND_CREDITS);
  // The strip had moved on before Escape, so 0 means that the position was reset and not just
  // unchanged.
  EXPECT_EQ(wnd->GetStrip()->GetPosition(), 0) << "a later show scrolls from the start";
  ClickAt(500, 400);
  EXPECT_TRUE(wnd->IsVisible()) << "the left button does not close";
  // The last argument makes this a right click at the same point, so the button alone decides.
  ClickAt(500, 400, 0, true);
  EXPECT_FALSE(wnd->IsVisible());
}

}  // namespace
