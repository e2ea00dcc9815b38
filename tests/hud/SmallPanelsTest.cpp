// The level-25 button and its 30-second wait, the mentorship panel with its tabs, and
// the two privilege notices.
#include <cstring>

#include "core/WndTabGroup.h"
#include "hud/AchievementWnd.h"
#include "hud/Level25ToggleWnd.h"
#include "tests/hud/HudTestSupport.h"

namespace {

// A window the client places on the desktop itself; notes each event with whether it
// was visible then.
class CHostPlacedWnd : public XMainWnd, public IEventListener {
 public:
  struct Seen {
    int eventId, p1, p2;
    bool visible;
  };
  // Visibility is noted while the event is being handled, because afterwards nobody could tell
  // whether the event came before or after the window was shown or hidden.
  int OnEvent(int eventId, int p1, int p2) override {
    m_seen.push_back({eventId, p1, p2, IsVisible() != 0});
    return 1;
  }
  std::vector<Seen> m_seen;
};

// The management page as the panel uses it: a tab page that counts its refreshes.
class CManagePage : public CTabPageWnd {
 public:
  void OnTabShow() override { ++m_refreshes; }
  int OnEvent(int, int, int) override { return 1; }
  int m_refreshes = 0;
};

// Id, place and visibility are set before the window joins the desktop, so it can be found by its
// id from the moment it is there. Callers keep the returned pointer only to look at the window.
template <class T>
T* Place(XDesktop* desktop, int id, RECT rect, bool visible) {
  auto* w = new T;
  w->SetID(id);
  w->SetWindowPos(rect);
  w->SetVisible(visible);
  desktop->AddWindow(w);
  return w;
}

class Level25ToggleTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // The wait is kept by the class, not by the window, and would carry over from one test to the
    // next; without the reset a first click could be refused.
    CLevel25ToggleWnd::ResetThrottle();
    ASSERT_NE(m_vaskel->CreateWnd(263), nullptr);
  }
  size_t Tips() { return Records("msgbox").size(); }
};

TEST_F(Level25ToggleTest, AClickTogglesTheClientWindowAtMostOnceIn30Seconds) {
  auto* target = Place<CHostPlacedWnd>(Desktop(), 842, {500, 100, 600, 200}, false);
  EXPECT_TRUE(m_vaskel->IsWndVisible(263));
  Click("263/0");
  EXPECT_TRUE(target->IsVisible());
  ASSERT_EQ(target->m_seen.size(), 1u);
  EXPECT_EQ(target->m_seen[0].eventId, 99);
  // The first parameter follows the ShowWnd modes: 5 when the window is shown, 0 when it is
  // hidden.
  EXPECT_EQ(target->m_seen[0].p1, 5);
  EXPECT_TRUE(target->m_seen[0].visible) << "told after it is shown";

  // The clicks fall at 0, 29900 and 30000 ms. If the refused click restarted the wait, the third
  // would come only 100 ms into it and be refused as well.
  m_host->m_timers.Advance(29900);
  Click("263/0");
  EXPECT_TRUE(target->IsVisible()) << "a click 29.9 s later changes nothing";
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"您的操作太频繁,请30秒后再试。"});

  m_host->m_timers.Advance(100);  // 30 s after the accepted click, not after the refused one
  Click("263/0");
  EXPECT_FALSE(target->IsVisible());
  ASSERT_EQ(target->m_seen.size(), 2u);
  EXPECT_EQ(target->m_seen[1].p1, 0);
  EXPECT_TRUE(target->m_seen[1].visible) << "told before it is hidden";
  EXPECT_EQ(Tips(), 1u);
}

// A click counts as accepted even when there is no window 842 to toggle. The window placed
// afterwards stays hidden, because 29999 ms is still one short of the 30 seconds.
TEST_F(Level25ToggleTest, WithoutTheClientWindowAClickStillStartsTheWait) {
  Click("263/0");
  EXPECT_EQ(Tips(), 0u);
  auto* target = Place<CHostPlacedWnd>(Desktop(), 842, {500, 100, 600, 200}, false);
  m_host->m_timers.Advance(29999);
  Click("263/0");
  EXPECT_EQ(Tips(), 1u);
  EXPECT_FALSE(target->IsVisible());
}

// The page and the board must stand on the desktop before panel 311 is created, as the panel takes
// over page 314 on creation.
class AchievementTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // Placed visible on purpose, so that finding it hidden later shows that the panel did it.
    m_page = Place<CManagePage>(Desktop(), 314, {320, 120, 520, 320}, true);
    m_board = Place<CHostPlacedWnd>(Desktop(), 312, {0, 0, 10, 10}, false);
    // Set before the panel is created, so the tests can check that box 311/5 starts out from the
    // host's value.
    m_host->m_characters.m_clickGuard.m_gate.m_switch = 1;
    m_wnd = dynamic_cast<CAchievementWnd*>(m_vaskel->CreateWnd(311));
    ASSERT_NE(m_wnd, nullptr);
  }
  RECT RectOf(XWindow* w) {
    RECT r{};
    w->GetWindowRect(&r);
    return r;
  }
  CManagePage* m_page = nullptr;
  CHostPlacedWnd* m_board = nullptr;
  CAchievementWnd* m_wnd = nullptr;
};

// The chosen tab is the one whose button is disabled: 311/2 starts disabled and is enabled again
// once 311/3 is clicked.
TEST_F(AchievementTest, ThePanelOpensWithTheManagementPageAndSwitchesTabs) {
  EXPECT_FALSE(m_page->IsVisible()) << "the page is hidden until the panel shows";
  EXPECT_EQ(m_page->GetTabGroup(), m_wnd->GetTabGroup());
  EXPECT_FALSE(At("311/2")->IsEnabled()) << "the first tab starts as the chosen one";
  EXPECT_EQ(At("311/5")->IsChecked(), true) << "the switch as the host keeps it";

  m_vaskel->ShowWnd(311, 5);
  EXPECT_TRUE(m_page->IsVisible());
  EXPECT_FALSE(m_wnd->GetEmptyPage()->IsVisible());

  Click("311/3");
  EXPECT_FALSE(m_page->IsVisible());
  EXPECT_TRUE(m_wnd->GetEmptyPage()->IsVisible());
  EXPECT_TRUE(At("311/2")->IsEnabled());

  Click("311/2");
  EXPECT_TRUE(m_page->IsVisible());
  EXPECT_FALSE(m_wnd->GetEmptyPage()->IsVisible());
}

TEST_F(AchievementTest, DestroyingThePanelReleasesTheManagementPage) {
  // Finding the page first gives the null below its meaning. After the panel is destroyed only ids
  // are looked up, as m_page may no longer point to a window.
  ASSERT_EQ(Desktop()->FindWindowByID(314), m_page);
  m_vaskel->DestroyWnd(311);
  EXPECT_EQ(Desktop()->FindWindowByID(311), nullptr);
  EXPECT_EQ(Desktop()->FindWindowByID(314), nullptr);
}

TEST_F(AchievementTest, HidingThePanelHidesItsPage) {
  // The panel is hidden by ShowWnd in the first round and by its own button in the second. The
  // second round also shows that the page comes back when the panel is opened again.
  for (bool byButton : {false, true}) {
    m_vaskel->ShowWnd(311, 5);
    ASSERT_TRUE(m_page->IsVisible());
    if (byButton)
      Click("311/0");
    else
      m_vaskel->ShowWnd(311, 0);
    EXPECT_FALSE(m_wnd->IsVisible()) << "by button " << byButton;
    EXPECT_FALSE(m_page->IsVisible()) << "by button " << byButton;
  }
}

TEST_F(AchievementTest, DraggingThePanelMovesItsPages) {
  m_vaskel->ShowWnd(311, 5);
  RECT panel = RectOf(m_wnd), page = RectOf(m_page), empty = RectOf(m_wnd->GetEmptyPage());
  int x = panel.left + 150, y = panel.top + 130;  // on the panel, off its children
  // The first move, with no button down, brings the pointer over the panel before the press.
  m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  m_host->DeliverMouse(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  m_host->DeliverMouse(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 20, y + 7));
  // Both moves are measured from the press point, so the panel ends 30 to the right and 3 up;
  // adding the moves together would give 50 and 4 down.
  m_host->DeliverMouse(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 30, y - 3));
  m_host->DeliverMouse(WM_LBUTTONUP, 0, MAKELPARAM(x + 30, y - 3));
  EXPECT_EQ(RectOf(m_wnd).left, panel.left + 30);
  EXPECT_EQ(RectOf(m_page).left, page.left + 30);
  EXPECT_EQ(RectOf(m_page).top, page.top - 3);
  EXPECT_EQ(RectOf(m_wnd->GetEmptyPage()).left, empty.left + 30) << "the empty page follows too";
}

TEST_F(AchievementTest, PointsSwitchAndTheBoardsUpdates) {
  // The points and the switch change after the panel was created, so the text and the box below
  // are right only if the open event reads them afresh.
  m_host->m_gameData.m_attrs[1076] = 42;
  m_host->m_characters.m_clickGuard.m_gate.m_switch = 0;
  m_vaskel->SendEvent(311, CAchievementWnd::EVENT_OPEN, 0, 0);
  EXPECT_EQ(TextOf("311/4"), "当前成就: 42");
  EXPECT_EQ(At("311/5")->IsChecked(), false);
  EXPECT_EQ(m_page->m_refreshes, 1) << "the first page is refreshed";

  m_vaskel->ShowWnd(311, 5);
  Click("311/5");
  // One click turns the 0 set above into 1 in the host's own state, not just in the box.
  EXPECT_EQ(m_host->m_characters.m_clickGuard.m_gate.m_switch, 1) << "the switch goes to the host";

  m_host->m_gameData.m_attrs[1076] = 43;
  EXPECT_EQ(m_host->m_registry.DeliverUpdate(0x1035, {}), 0) << "no registration before event 301";
  m_vaskel->SendEvent(311, CAchievementWnd::EVENT_LISTEN_ACTOR, 0, 0);
  m_vaskel->SendEvent(311, CAchievementWnd::EVENT_LISTEN_ACTOR, 0, 0);  // a new 301 replaces the old
  // DeliverUpdate returns the number of listeners reached. After two events 301 it is 1, so the
  // second registration did not add to the first.
  EXPECT_EQ(m_host->m_registry.DeliverUpdate(0x1035, {}), 1);
  EXPECT_EQ(TextOf("311/4"), "当前成就: 43");
  // The single update also reaches board 312, as one event 402.
  ASSERT_EQ(m_board->m_seen.size(), 1u);
  EXPECT_EQ(m_board->m_seen[0].eventId, 402);

  m_vaskel->SendEvent(311, CAchievementWnd::EVENT_STOP_ACTOR, 0, 0);
  EXPECT_EQ(m_host->m_registry.DeliverUpdate(0x1035, {}), 0);
}

// No window is created up front, since the tests work with two different notices, 1000019 and
// 1000020.
class PrivilegeTest : public HudTest {
 protected:
  // Event 10001's payload: the server message, its data from byte 22.
  void SendExpiry(int date, int mode) {
    // 22 bytes of header and two 4-byte numbers, the date at 22 and the mode at 26, make up the 30
    // bytes. The size goes along as the second parameter.
    char message[30] = {};
    memcpy(message + 22, &date, 4);
    memcpy(message + 26, &mode, 4);
    m_vaskel->SendEvent(1000020, 10001, int(intptr_t(message)), sizeof message);
  }
};

TEST_F(PrivilegeTest, TheExpiryTextShowsTheDateWithExpiredOrWillExpire) {
  m_host->m_gameData.m_playerName = "小明";
  ASSERT_NE(m_vaskel->CreateWnd(1000020), nullptr);
  EXPECT_FALSE(m_vaskel->IsWndVisible(1000020)) << "the host shows it";
  // The layout's own text is kept to show that date 0 leaves this line alone while the greeting
  // changes.
  const std::string layoutText = TextOf("1000020/2");
  SendExpiry(0, 1);
  EXPECT_EQ(TextOf("1000020/1"), "亲爱的小明：");
  EXPECT_EQ(TextOf("1000020/2"), layoutText) << "date 0 only renews the greeting";

  // The date is one number, year * 10000 + month * 100 + day: 20260315 splits into 2026, 3 and 15,
  // printed without leading zeros. Only mode 1 gives the "expired" wording; 0 and 2 both give
  // "will expire".
  const struct {
    int date, mode;
    const char* text;
  } rows[] = {
      {20260315, 1, "您的超级霜晶-Vek澜垣特权服务已于2026年3月15日到期，为了能"},
      {20261201, 0, "您的超级霜晶-Vek澜垣特权服务将于2026年12月1日到期，为了能"},
      {20270709, 2, "您的超级霜晶-Vek澜垣特权服务将于2027年7月9日到期，为了能"},
  };
  for (const auto& row : rows) {
    SendExpiry(row.date, row.mode);
    EXPECT_EQ(TextOf("1000020/2"), row.text) << row.date << " mode " << row.mode;
  }
  SendExpiry(-5, 1);
  // The text of the last row is still there, so the event was ignored and did not clear the line.
  EXPECT_EQ(TextOf("1000020/2"), rows[2].text) << "a negative date changes nothing";
}

TEST_F(PrivilegeTest, TheNoticeShowsThePartsOfItsMode) {
  ASSERT_NE(m_vaskel->CreateWnd(1000019), nullptr);
  m_vaskel->ShowWnd(1000019, 5);
  EXPECT_TRUE(m_vaskel->IsWndVisible(1000019));
  EXPECT_EQ(TextOf("1000019/1"), "亲爱的测试角色：");
  // Up to 4 the mode acts like two bits: 1 shows the first part, 2 the second, 3 both, and 4 has
  // neither bit and hides both.
  const struct {
    int mode;
    bool a, b;
  } rows[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {4, false, false}};
  for (const auto& row : rows) {
    m_vaskel->SendEvent(1000019, 99, 1, row.mode);
    EXPECT_EQ(At("1000019/4")->IsVisible() != 0, row.a) << "mode " << row.mode;
    EXPECT_EQ(At("1000019/5")->IsVisible() != 0, row.b) << "mode " << row.mode;
  }
  // Mode 3 would show both parts, but the first parameter 0 says the notice is hidden, so part 4
  // stays as the mode 4 row left it.
  m_vaskel->SendEvent(1000019, 99, 0, 3);
  EXPECT_FALSE(At("1000019/4")->IsVisible()) << "a hidden notice keeps its parts";
}

TEST_F(PrivilegeTest, EveryButtonClosesItsNotice) {
  for (const char* path : {"1000019/0", "1000019/6", "1000020/0", "1000020/4", "1000020/5"}) {
    // std::stoi stops at the slash, so "1000019/6" gives the window id 1000019.
    int id = std::stoi(path);
    m_vaskel->CreateWnd(id);
    m_vaskel->ShowWnd(id, 5);
    // Cleared after the window is shown, so the check for sent messages, scripts and opened links
    // covers only the click.
    m_host->m_trace.Clear();
    Click(path);
    EXPECT_FALSE(m_vaskel->IsWndVisible(id)) << path;
    EXPECT_TRUE(Records("sent").empty() && Records("script").empty() && Records("open").empty()) << path;
  }
}

}  // namespace
