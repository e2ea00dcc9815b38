// The minimap frame as the host sees it: the two modes' places, the map disc, the fold
// group, the keys, and the pages it opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <fstream>

#include "core/Vaskel.h"
#include "maps/MiniMapWnd.h"
#include "tests/support/ModuleFixture.h"

namespace {

class MiniMapTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    std::string error;
    ASSERT_TRUE(m_host->SetState("client.type", "1", &error)) << error;
    m_map = dynamic_cast<CMiniMapWnd*>(At("60"));
    ASSERT_NE(m_map, nullptr);
    m_vaskel->ShowWnd(60, 5);
  }
  RECT RectOf(const std::string& path) {
    RECT r{};
    At(path)->GetWindowRect(&r);
    return r;
  }
  static std::string Str(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  }
  CMiniMapWnd* m_map = nullptr;
};

}  // namespace

// Destruction takes the feed listener off whenever the registry exists, also after the
// registry refused it.
TEST_F(MiniMapTest, DestructionUnregistersTheFeedListenerEvenWhenItWasRefused) {
  m_vaskel->DestroyWnd(60);
  Set("registry.refuse", "16511");  // 0x407F
  ASSERT_NE(m_vaskel->CreateWnd(60), nullptr);
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(60);
  EXPECT_EQ(Records("registry", "0x407F"), std::vector<std::string>{"unregister action 0x407F 3 any"});
}

// The minimap and the world map withdraw their show event once, first of their undos.
TEST_F(MiniMapTest, TheMapFramesWithdrawTheirShowEventOnceAndFirst) {
  for (int wndId : {60, 174}) {
    ASSERT_NE(m_vaskel->CreateWnd(wndId), nullptr) << wndId;
    m_host->m_trace.Clear();
    m_vaskel->DestroyWnd(wndId);
    std::vector<std::string> calls;
    for (const TraceRecord& r : m_host->m_trace.Records())
      if (r.kind == "showevent" || r.kind == "registry") calls.push_back(r.kind + " " + r.text);
    const std::string off = "showevent off " + std::to_string(wndId);
    ASSERT_FALSE(calls.empty()) << wndId;
    EXPECT_EQ(calls.front(), off) << wndId;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), off), 1) << wndId;
  }
}

TEST_F(MiniMapTest, TheTwoModesPlaceTheFrameAndItsButtons) {
  EXPECT_EQ(Str(RectOf("60")), "570,0,800,306");
  EXPECT_EQ(Str(RectOf("60/0")), "698,138,715,155");
  EXPECT_EQ(Str(RectOf("60/17")), "737,135,761,159");
  EXPECT_TRUE(At("60/17")->IsVisible());
  m_vaskel->SendEvent(60, 1000, 0, 0);
  Key('M');
  EXPECT_EQ(m_map->IsLarge(), 1);
  EXPECT_EQ(Str(RectOf("60")), "570,0,800,251");
  EXPECT_EQ(Str(RectOf("60/0")), "638,211,655,228");
  EXPECT_EQ(Str(RectOf("60/8")), "548,90,633,175");
  EXPECT_FALSE(At("60/17")->IsVisible()) << "no fold button when enlarged";
  EXPECT_FALSE(At("60/14")->IsVisible()) << "nor the group";
  m_vaskel->SendEvent(60, 3, 0, 0);
  EXPECT_FALSE(At("60/11")->IsVisible()) << "no teacher light while enlarged";
  m_vaskel->ShowWnd(60, 0);
  m_vaskel->ShowWnd(60, 5);
  EXPECT_EQ(m_map->IsLarge(), 0) << "every show returns to the normal mode";
}

// The large screen moves the frame by 224 and the buttons it does not place 224 right of
// their layout, once: the zoom buttons and the fold group stay on the screen and take clicks.
TEST_F(MiniMapTest, TheLargeScreenShiftsTheUnplacedButtonsOnce) {
  m_vaskel->DestroyWnd(60);
  std::string error;
  ASSERT_TRUE(m_host->SetState("client.type", "0", &error)) << error;
  m_map = dynamic_cast<CMiniMapWnd*>(At("60"));
  ASSERT_NE(m_map, nullptr);
  m_vaskel->ShowWnd(60, 5);
  EXPECT_EQ(Str(RectOf("60")), "794,0,1024,306");
  // Layout (relative to the frame's 570): 2 and 3 at 196, 9 at 70, 5 at 10.
  EXPECT_EQ(Str(RectOf("60/2")), "990,20,1007,37");
  EXPECT_EQ(Str(RectOf("60/9")), "864,230,888,254");
  EXPECT_EQ(Str(RectOf("60/5")), "804,230,828,254");
  EXPECT_EQ(Str(RectOf("60/1")), "670,1,770,19") << "the map name keeps its layout place";
  EXPECT_EQ(Str(RectOf("60/17")), "961,135,985,159") << "the table places the fold button";
  m_vaskel->SendEvent(60, 1000, 0, 0);
  Click("60/2");
  EXPECT_EQ(m_map->IsLarge(), 1);
  EXPECT_EQ(Str(RectOf("60/3")), "990,20,1007,37") << "the mode switch moves nothing twice";
  Click("60/3");
  EXPECT_EQ(m_map->IsLarge(), 0);
  EXPECT_EQ(Str(RectOf("60/2")), "990,20,1007,37");
}

TEST_F(MiniMapTest, TheDiscCountsItsRimAndFollowsTheMode) {
  const RECT w = RectOf("60");
  struct {
    int dx, dy;
    bool large, inside;
  } cases[] = {
      {125, 85, false, true},  {125 + 60, 85, false, true}, {125 + 61, 85, false, false},
      {125 + 36, 85 + 48, false, true},  // 36² + 48² = 60²: on the rim
      {105, 122 + 100, true, true},      {105, 122 + 101, true, false},
  };
  for (auto& c : cases) {
    if (m_map->IsLarge() != int(c.large)) {
      m_vaskel->SendEvent(60, 1000, 0, 0);
      Key('M');
    }
    EXPECT_EQ(m_map->IsOnDisc(POINT{w.left + c.dx, w.top + c.dy}), c.inside) << c.dx << "," << c.dy;
  }
  // A far drag: 65536 squared is 2 to the 32, and the point is far from the disc.
  for (POINT far : {POINT{w.left + 105 + 65536, w.top + 122}, POINT{INT_MAX, INT_MAX}, POINT{INT_MIN, INT_MIN}})
    EXPECT_FALSE(m_map->IsOnDisc(far)) << far.x << "," << far.y;
}

TEST_F(MiniMapTest, TheFoldButtonHidesAndShowsTheGroup) {
  const bool before = At("60/9")->IsVisible();
  Click("60/17");
  for (const char* child : {"60/9", "60/14", "60/7", "60/10", "60/5"})
    EXPECT_NE(At(child)->IsVisible(), before) << child;
  Click("60/17");
  EXPECT_EQ(At("60/9")->IsVisible(), before);
}

TEST_F(MiniMapTest, TabTogglesTheWorldMapWithItsSoundOnlyAfterTheActorExists) {
  ASSERT_NE(m_vaskel->CreateWnd(174), nullptr);
  Key(VK_TAB);
  EXPECT_TRUE(Records("sound").empty()) << "no keys before the actor is made";
  m_vaskel->SendEvent(60, 1000, 0, 0);
  Key(VK_TAB);
  EXPECT_EQ(Records("sound"), (std::vector<std::string>{"556"}));
  EXPECT_TRUE(m_vaskel->IsWndVisible(174));
  Key(VK_TAB);
  EXPECT_FALSE(m_vaskel->IsWndVisible(174));
}

// Toggling shows or hides a window the client made; one it has not made yet stays unmade,
// whichever button asks.
TEST_F(MiniMapTest, TheButtonsToggleOnlyWindowsTheClientMade) {
  m_vaskel->SendEvent(60, 1000, 0, 0);
  struct Row {
    const char* press;  // a child to click, or "" for the Tab key
    int wndId;
  };
  const Row rows[] = {{"", 174}, {"60/0", 174}, {"60/13", 1000047}, {"60/12", 1000043}};
  for (const Row& r : rows) {
    m_vaskel->DestroyWnd(r.wndId);
    auto press = [&] { *r.press ? Click(r.press) : Key(VK_TAB); };
    press();
    EXPECT_EQ(CVaskel::Current()->FindExistingWnd(r.wndId), nullptr) << r.wndId << " is not made by the minimap";
    ASSERT_NE(m_vaskel->CreateWnd(r.wndId), nullptr) << r.wndId;
    m_vaskel->ShowWnd(r.wndId, 0);
    press();
    EXPECT_NE(m_vaskel->IsWndVisible(r.wndId), 0) << r.wndId << " made by the client: shown";
    m_vaskel->ShowWnd(r.wndId, 0);  // it may cover the minimap's buttons
  }
}

TEST_F(MiniMapTest, OnlyWebAddressesAreOpenedForCustomerService) {
  for (const char* address : {"file:///etc/passwd", "https://help.example.com/page/portalpage/wpa.php?uin=1"}) {
    std::ifstream in(WorkPath("config.ini"));
    std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WriteWorkFile("config.ini", "[OPTION]\nServiceURL=" + std::string(address) + "\n" + ini);
    if (!At("60/5")->IsVisible()) Click("60/17");
    Click("60/5");
  }
  EXPECT_EQ(Records("open"), (std::vector<std::string>{"https://help.example.com/page/portalpage/wpa.php?uin=1"}));
  EXPECT_TRUE(HasRecord("log", "[Vaskel]: not a web address, not opened: file:///etc/passwd"));
}

TEST_F(MiniMapTest, TheAdvertisementLibraryOfTheClientDirectoryShowsTheEventsPage) {
  m_vaskel->ShowWnd(60, 0);
  EXPECT_TRUE(Records("debug").empty()) << "no library call before it was ever loaded";
  m_vaskel->ShowWnd(60, 5);
  if (!At("60/14")->IsVisible()) Click("60/17");
  Click("60/14");
  m_vaskel->ShowWnd(60, 0);
  EXPECT_EQ(Records("debug"), (std::vector<std::string>{
                                  "ZOLVAdWindow_ShowWindow https://www.example.com/client/event.htm 80 60",
                                  "ZOLVAdWindow_HideWindow"}));
}

TEST_F(MiniMapTest, WithoutTheAdvertisementLibraryTheButtonDoesNothing) {
  RemoveWorkFile("libZOLVAdWindow.so");
  if (!At("60/14")->IsVisible()) Click("60/17");
  Click("60/14");
  m_vaskel->ShowWnd(60, 0);
  EXPECT_TRUE(Records("debug").empty());
}
