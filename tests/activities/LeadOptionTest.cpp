// The lead option window (1000012): made from its layout without an event base; its
// check box and OK button switch the lead and send the character to its first place.
#include "activities/PlayerLeadOptionWnd.h"
#include "platform/orlith/XCheckBox.h"
#include "tests/activities/LeadTestSupport.h"

namespace {

// Keeps the two numbers of each event in order of arrival, so a test can check both how many came
// and what they carried.
class CFiredEvents : public IWndListener {
 public:
  void OnWndEvent(int p1, int p2, int*) override { m_events.push_back({p1, p2}); }
  std::vector<std::array<int, 2>> m_events;
};

// Creates the window through the manager and listens on the two events its OK button fires: 174/6
// carries a pair of coordinates, 174/7 an id and 0.
class LeadOptionTest : public LeadTest {
 protected:
  void SetUp() override {
    LeadTest::SetUp();
    StartWith();
    m_wnd = dynamic_cast<CPlayerLeadOptionWnd*>(m_vaskel->CreateWnd(1000012));
    ASSERT_NE(m_wnd, nullptr) << "window 1000012 is made from the shipped layout";
    m_vaskel->AddListener(174, 6, &m_walk);
    m_vaskel->AddListener(174, 7, &m_target);
  }
  void TearDown() override {
    // The listeners are members of the fixture, so they must be taken off while the manager still
    // exists. The test for null covers a start that failed.
    if (m_vaskel) {
      m_vaskel->RemoveListener(174, 6, &m_walk);
      m_vaskel->RemoveListener(174, 7, &m_target);
    }
    LeadTest::TearDown();
  }
  void ClickChild(int id) { Click("1000012/" + std::to_string(id)); }
  XCheckBox* Check() { return dynamic_cast<XCheckBox*>(m_wnd->FindWindowByID(1)); }

  CPlayerLeadOptionWnd* m_wnd = nullptr;
  CFiredEvents m_walk, m_target;
};

TEST_F(LeadOptionTest, IsShownBlocksClicksAndTakesNoEvents) {
  EXPECT_TRUE(m_wnd->IsVisible());
  EXPECT_FALSE(m_wnd->IsTransparent());
  EXPECT_EQ(GetEventListener(m_wnd), nullptr);
  // The result 0 shows that the manager finds nothing to take an event under this id.
  EXPECT_EQ(m_vaskel->SendEvent(1000012, 1, 0, 0), 0);
  RECT wr, cr;
  m_wnd->GetWindowRect(&wr);
  m_wnd->FindWindowByID(2)->GetWindowRect(&cr);
  EXPECT_EQ(cr.left - wr.left, 358 + 110) << "children move by (110, 85) on the larger layout";
  EXPECT_EQ(cr.top - wr.top, 324 + 85);
}

TEST_F(LeadOptionTest, PlayerCannotDragIt) {
  RECT before, child;
  m_wnd->GetWindowRect(&before);
  m_wnd->FindWindowByID(2)->GetWindowRect(&child);
  // A press on the window's own background, left of its controls, then a pull.
  const int x = before.left + 5, y = child.top;
  m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  m_host->DeliverMouse(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  m_host->DeliverMouse(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 40, y + 30));
  m_host->DeliverMouse(WM_LBUTTONUP, 0, MAKELPARAM(x + 40, y + 30));
  RECT after;
  m_wnd->GetWindowRect(&after);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
}

TEST_F(LeadOptionTest, TickedBoxSwitchesTheLeadOffAndOkSendsTheCharacterOn) {
  m_host->m_gameData.m_attrs[6] = 2;
  // The bar must exist before Born, since the leads shown there need window 90 to point into.
  AddTarget(90, RECT{0, 500, 800, 560});
  Born();
  ASSERT_FALSE(Lead()->GetShownList().empty());
  ClickChild(1);
  EXPECT_EQ(m_wnd->GetHeldState(), 1);
  ClickChild(2);
  EXPECT_EQ(Lead()->IsLeadOn(), 0);
  EXPECT_TRUE(Lead()->GetShownList().empty()) << "switching off hides every bubble";
  EXPECT_FALSE(m_wnd->IsVisible());
  EXPECT_EQ(Check()->GetState(), 0) << "the box is clear for the next showing";
  EXPECT_EQ(m_wnd->GetHeldState(), 0);
  ASSERT_EQ(m_walk.m_events.size(), 1u);
  // Attribute 6 is 2, which picks the second destination: the walk to (91, 43) and the id 10052.
  EXPECT_EQ(m_walk.m_events[0], (std::array<int, 2>{91, 43}));
  ASSERT_EQ(m_target.m_events.size(), 1u);
  EXPECT_EQ(m_target.m_events[0], (std::array<int, 2>{10052, 0}));

  m_vaskel->ShowWnd(1000012, 5);
  m_host->m_gameData.m_attrs[6] = 0;
  ClickChild(2);
  // The first OK had switched the lead off, so the 1 here also shows that it has been switched on
  // again.
  EXPECT_EQ(Lead()->IsLeadOn(), 1) << "OK with the box clear leaves the lead on";
  EXPECT_EQ(m_walk.m_events.size(), 1u) << "attribute 6 outside 1..5 sends the character nowhere";
}

TEST_F(LeadOptionTest, DestinationsByOccupation) {
  // Each row holds the id sent as 174/7, then the x and y sent as 174/6. Occupation 1 uses row 0.
  const int want[5][3] = {{10051, 25, 28}, {10052, 91, 43}, {10053, 79, 171}, {10054, 18, 146}, {15891, 14, 86}};
  for (int occupation = 1; occupation <= 5; ++occupation) {
    m_host->m_gameData.m_attrs[6] = occupation;
    m_vaskel->ShowWnd(1000012, 5);
    ClickChild(2);
    // Each OK adds one walk event, so the count equals the occupation just tried and back() is the
    // newest.
    ASSERT_EQ(m_walk.m_events.size(), size_t(occupation));
    EXPECT_EQ(m_walk.m_events.back(), (std::array<int, 2>{want[occupation - 1][1], want[occupation - 1][2]}));
    EXPECT_EQ(m_target.m_events.back(), (std::array<int, 2>{want[occupation - 1][0], 0}));
  }
}

}  // namespace
