// The big-world map as the host sees it: the states' records of event 100, the city
// level pictures and war animations they give, the hover texts, the five-minute
// request and the buttons to the other maps.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "controls/AnimateX.h"
#include "maps/BigWorldMapWnd.h"
#include "platform/orlith/XToolTip.h"
#include "tests/maps/MapsFixture.h"

namespace {

// Keeps one array of nine states that tests edit and hand to the map as event 100. The results are
// read back through the state buttons' pictures, the system tooltip and the map's own animations.
class BigWorldMapTest : public MapsTest {
 protected:
  void SetUp() override {
    MapsTest::SetUp();
    m_map = dynamic_cast<CBigWorldMapWnd*>(At("1000100"));
    ASSERT_NE(m_map, nullptr);
    for (int j = 1; j <= kBigWorldStateCount; ++j) m_states[j - 1].key = j;
  }
  // Returns what the map answers: 1 for taken, 0 for refused. The size is only what the event
  // claims; the array behind it is the same.
  int Deliver(int size = int(sizeof m_states)) {
    return m_vaskel->SendEvent(1000100, CBigWorldMapWnd::WE_BIGWORLDMAP_100, size, int(intptr_t(m_states)));
  }
  // State j sits on child 9 + j, so states 1 to 9 are children 10 to 18. Children 9 and 19 lead to
  // other maps.
  std::string ImageOf(int j) {
    return CImageLoader::GetInstance()->GetPath(At("1000100/" + std::to_string(9 + j))->GetBitmap());
  }
  // The system tooltip's text with the mouse over state j, or "" when it is hidden.
  std::string TipOver(int j) {
    RECT r;
    At("1000100/" + std::to_string(9 + j))->GetWindowRect(&r);
    // One pixel inside the corner, so that the point surely falls on the button.
    m_map->OnMouseMove(0, 0, POINT{r.left + 1, r.top + 1});
    XToolTip* tip = Desktop()->GetSysToolTip();
    return tip->IsVisible() ? tip->GetText() : "";
  }
  SBigWorldState m_states[kBigWorldStateCount] = {};
  CBigWorldMapWnd* m_map = nullptr;
};

}  // namespace

TEST_F(BigWorldMapTest, OnlyNineWholeStatesAreTaken) {
  m_states[0].cityLevel = 5;
  // Nine states of 48 bytes make 432. 480 is a whole number of states but ten of them, and 431 is
  // one byte short; both leave the stored states as they were.
  EXPECT_EQ(Deliver(480), 0);
  EXPECT_EQ(Deliver(431), 0);
  EXPECT_EQ(m_map->State(1).cityLevel, 0);
  EXPECT_EQ(Deliver(), 1);
  EXPECT_EQ(m_map->State(1).cityLevel, 5);
}

// Levels 1 to 3 take picture 1, 4 to 6 picture 2, 7 to 9 picture 3 and 10 picture 4.
TEST_F(BigWorldMapTest, CityLevelsChooseTheStatesPictures) {
  const int levels[] = {10, 9, 7, 6, 4, 3, 1, 0, -2};
  const char* const want[] = {"BigWorld\\citylevel4.bmp", "BigWorld\\citylevel3.bmp", "BigWorld\\citylevel3.bmp",
                              "BigWorld\\citylevel2.bmp", "BigWorld\\citylevel2.bmp", "BigWorld\\citylevel1.bmp",
                              "BigWorld\\citylevel1.bmp", "BigWorld\\citylevel4.bmp", "BigWorld\\citylevel4.bmp"};
  // Gives every state picture 4 first, so that levels 0 and -2 can be seen to keep the old picture
  // instead of choosing one.
  for (int j = 0; j < 9; ++j) m_states[j].cityLevel = 10;
  ASSERT_EQ(Deliver(), 1);
  for (int j = 0; j < 9; ++j) m_states[j].cityLevel = levels[j];
  ASSERT_EQ(Deliver(), 1);
  for (int j = 1; j <= 9; ++j) EXPECT_EQ(ImageOf(j), want[j - 1]) << "level " << levels[j - 1] << " (0 and below keep)";
}

TEST_F(BigWorldMapTest, WarsAnimateAndHoverTellsTheBattles) {
  // The fourth value is the opponent and the list holds the battles. In the hover text 2 and 3
  // become 秦州 and 剑州, while 0 and the out-of-range 12 are left out.
  m_states[0] = {1, 5, 0, 2, {2, 0, 3, 12, 0, 0, 0, 0}};  // fighting 秦州
  m_states[1] = {2, 2, 0, 0, {}};                         // at peace
  m_states[2] = {3, 8, 0, 10, {}};                        // an opponent out of range
  m_states[3] = {10, 8, 0, 3, {}};                        // a key out of range
  ASSERT_EQ(Deliver(), 1);
  EXPECT_TRUE(m_map->Animation(1)->IsVisible());
  EXPECT_TRUE(m_map->Animation(1)->IsPlaying());
  RECT button, anim;
  At("1000100/10")->GetWindowRect(&button);
  m_map->Animation(1)->GetWindowRect(&anim);
  EXPECT_EQ(anim.left, button.left - 32);
  EXPECT_EQ(anim.top, button.top - 15);
  EXPECT_EQ(anim.right, button.right);
  EXPECT_FALSE(m_map->Animation(2)->IsVisible());
  EXPECT_FALSE(m_map->Animation(3)->IsVisible());
  // The animation goes by the record's place in the array, here the fourth, and not by its key of
  // 10.
  EXPECT_TRUE(m_map->Animation(4)->IsVisible()) << "a bad key still plays its war";
  // Level 8 would choose picture 3, so an empty path shows that a record with a bad opponent or
  // key sets no picture. Neither gets a hover text.
  EXPECT_TRUE(ImageOf(3).empty());
  EXPECT_TRUE(ImageOf(4).empty());

  EXPECT_EQ(TipOver(1), "城池等级:5\n战报:霸州 VS 秦州\n战绩:秦州,剑州,");
  EXPECT_EQ(TipOver(2), "城池等级:2\n战报:\n战绩:");
  EXPECT_EQ(TipOver(3), "");
  EXPECT_EQ(TipOver(4), "");

  m_vaskel->ShowWnd(1000100, 5);
  m_vaskel->ShowWnd(1000100, 0);
  EXPECT_FALSE(m_map->Animation(1)->IsPlaying());
  EXPECT_TRUE(m_map->Animation(0)->IsPlaying()) << "the whole-world button keeps its glow";
}

// The first show asks. At 299999 ms a show does not, and at 300000 ms it does, so the show in
// between did not restart the wait.
TEST_F(BigWorldMapTest, TheServerIsAskedAtMostOnceInFiveMinutes) {
  m_vaskel->ShowWnd(1000100, 5);
  m_vaskel->ShowWnd(1000100, 0);
  m_host->m_timers.Advance(299999);
  m_vaskel->ShowWnd(1000100, 5);
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"BKW_BigWorld_OnSubDlg?1=1000"}));
  m_vaskel->ShowWnd(1000100, 0);
  m_host->m_timers.Advance(1);
  m_vaskel->ShowWnd(1000100, 5);
  EXPECT_EQ(Records("script").size(), 2u);
}

TEST_F(BigWorldMapTest, NoCharacterNoRequest) {
  // The fixture has set the id to 7; 0 stands for no character.
  Set("player.id", "0");
  m_vaskel->ShowWnd(1000100, 5);
  EXPECT_TRUE(Records("script").empty());
}

TEST_F(BigWorldMapTest, ItsButtonsLeadToTheOtherMapsOneAtATime) {
  m_vaskel->ShowWnd(1000100, 5);
  m_host->m_trace.Clear();
  Click("1000100/19");
  EXPECT_TRUE(HasRecord("event", "174:16 0 0"));
  EXPECT_FALSE(m_map->IsVisible());
  EXPECT_TRUE(m_vaskel->IsWndVisible(174));
  Click("174/10");
  EXPECT_TRUE(m_vaskel->IsWndVisible(1000032));
  EXPECT_FALSE(m_vaskel->IsWndVisible(174));
  EXPECT_TRUE(HasRecord("event", "1000032:18 0 0"));
  Click("1000032/7");
  EXPECT_TRUE(m_vaskel->IsWndVisible(174));
  EXPECT_FALSE(m_vaskel->IsWndVisible(1000032));
  // The first button hid this map, so it must be shown again before its other button can be
  // clicked.
  m_vaskel->ShowWnd(1000100, 5);
  // The click on 174/10 already left a "1000032:18 0 0" record. Without clearing, the check below
  // would pass on that one.
  m_host->m_trace.Clear();
  Click("1000100/9");
  EXPECT_TRUE(HasRecord("event", "1000032:18 0 0"));
  EXPECT_TRUE(m_vaskel->IsWndVisible(1000032));
  EXPECT_FALSE(m_vaskel->IsWndVisible(1000100));
}
