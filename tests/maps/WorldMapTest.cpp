// The world map as the host sees it: marker rectangles, hover texts, the click notice,
// the team and family requests, and server data of short and hostile sizes.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "controls/AnimateX.h"
#include "core/HostPtr.h"
#include "core/MapDef.h"
#include "maps/WorldMapLayers.h"
#include "maps/WorldMapWnd.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XToolTip.h"
#include "tests/support/ModuleFixture.h"

namespace {

// The host's listener of the click notice: the points it was told.
struct SClickListener : IWndListener {
  void OnWndEvent(int p1, int p2, int*) override { points.push_back({p1, p2}); }
  std::vector<std::pair<int, int>> points;
};

class WorldMapTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    // Map 1 is 400 x 300 units: a picture pixel is 32 scene units across and 16 down.
    Set("client.type", "1");
    Set("player.map", "1");
    Set("player.id", "7");
    Set("player.name", "Hero");
    Set("mapdef", "1 One w=400 h=300");
  }
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << ": " << error;
  }
  // Map cell (x, y) lies at picture pixel (px, py).
  void Place(int x, int y, int px, int py) {
    Set("scene.point", std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(px * 32) + " " +
                           std::to_string(py * 16));
  }
  static SMapIconRecord Icon(u32 id, u32 mapId, int x, int y, const char* text) {
    SMapIconRecord r{};
    r.id = id;
    r.mapId = mapId;
    r.x = x;
    r.y = y;
    memcpy(r.text, text, strnlen(text, sizeof r.text));
    return r;
  }
  void OpenMap() {
    ASSERT_NE(At("174/0"), nullptr);
    m_vaskel->ShowWnd(174, 5);
  }
  // The system tooltip's text after the mouse moved to a point of the map picture.
  std::string TipAt(int x, int y) {
    Desktop()->GetSysToolTip()->SetText("");
    MouseAt(WM_MOUSEMOVE, x, y);
    return Desktop()->GetSysToolTip()->GetText();
  }
  // A mouse message at a point of the map picture, through the host.
  void MouseAt(UINT msg, int x, int y) {
    RECT r;
    At("174/0")->GetWindowRect(&r);
    m_vaskel->OnMessage(msg, msg == WM_LBUTTONDOWN ? u32(MK_LBUTTON) : 0u, MAKELPARAM(r.left + x, r.top + y));
  }
};

}  // namespace

TEST_F(WorldMapTest, MarkerRectanglesAreShiftedOntoTheScreenWholeAndBelowRow22) {
  struct {
    int px, py, half;
    RECT want;
  } cases[] = {
      {200, 200, 8, {192, 192, 208, 208}},
      {5, 200, 8, {0, 192, 16, 208}},      // left edge: moved right, width kept
      {798, 200, 8, {784, 192, 800, 208}},  // right edge
      {200, 10, 7, {193, 22, 207, 36}},     // top: pushed down to row 22
      {200, 598, 8, {192, 584, 208, 600}},  // bottom edge
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Place(int(i), 0, cases[i].px, cases[i].py);
    SHostPos pos{int16_t(i), 0};
    RECT r = MapPosToRect(1, &pos, cases[i].half);
    const RECT& w = cases[i].want;
    EXPECT_TRUE(r.left == w.left && r.top == w.top && r.right == w.right && r.bottom == w.bottom)
        << "case " << i << ": " << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
  Set("client.type", "0");  // the 1024 layout moves the picture by (112, 84)
  SHostPos first{0, 0};
  RECT r = MapPosToRect(1, &first, 8);
  EXPECT_EQ(r.left, 312 - 8);
  EXPECT_EQ(r.top, 284 - 8);
}

TEST_F(WorldMapTest, PositionsWithoutMapOrSceneOrSizeGiveNoRectangle) {
  Place(1, 1, 100, 100);
  SHostPos pos{1, 1}, elsewhere{2, 2};
  EXPECT_FALSE(IsRect(MapPosToRect(9, &pos, 8))) << "no map record";
  EXPECT_FALSE(IsRect(MapPosToRect(1, &elsewhere, 8))) << "the scene does not map the cell";
  Set("mapdef", "3 Tiny w=10 h=300");  // narrower than one unit a pixel
  EXPECT_FALSE(IsRect(MapPosToRect(3, &pos, 8))) << "a zero scale would divide by zero";
  // A width whose scale wraps to -1 over the lowest scene point has no int quotient.
  Set("mapdef", "4 Wrapped w=1073741808 h=300");
  Set("scene.point", "1 1 -2147483648 1600");
  EXPECT_FALSE(IsRect(MapPosToRect(4, &pos, 8))) << "INT_MIN / -1";
}

TEST_F(WorldMapTest, PointsAtTheIntLimitsGiveWholeRectanglesOnTheScreen) {
  Set("mapdef", "5 Unit w=13 h=19");  // one scene unit a picture pixel
  SHostPos pos{1, 1};
  for (const char* point : {"1 1 2147483647 2147483647", "1 1 -2147483648 -2147483648"}) {
    Set("scene.point", point);
    RECT r = MapPosToRect(5, &pos, 8);
    EXPECT_TRUE(IsRect(r)) << point;
    EXPECT_EQ(r.right - r.left, 16) << point;
    EXPECT_EQ(r.bottom - r.top, 16) << point;
    EXPECT_TRUE(r.left >= 0 && r.right <= 800 && r.top >= 22 && r.bottom <= 600) << point;
  }
  const RECT family = FamilyPosToRect(POINT{INT_MAX, INT_MIN}, 7);
  EXPECT_EQ(family.left, 800 - 14);
  EXPECT_EQ(family.top, 22);
  EXPECT_EQ(family.right - family.left, 14);
}

TEST_F(WorldMapTest, IconsAreKeyedByIdAndSkipMapsWithoutMarkers) {
  Place(10, 10, 100, 100);
  Set("mapdef", "2 Quiet w=400 h=300 nomarkers=1");
  CWorldMapIconLayer layer;
  SMapIconRecord a = Icon(1, 1, 10, 10, "first"), b = Icon(1, 1, 10, 10, "second");
  SMapIconRecord c = Icon(2, 1, 10, 10, "third"), quiet = Icon(3, 2, 10, 10, "q"), lost = Icon(4, 9, 10, 10, "l");
  for (auto* r : {&a, &b, &c, &quiet, &lost}) layer.AddIcon(r);
  layer.RemoveIcon(77);
  EXPECT_EQ(layer.GetIconCount(), 2u);
  EXPECT_STREQ(layer.GetToolTip(POINT{100, 100}, 1), "\r\n[:255,255,000,c]second\r\n[:255,255,000,c]third");
  EXPECT_STREQ(layer.GetToolTip(POINT{100, 100}, 2), "");
  layer.RemoveIcon(1);
  EXPECT_STREQ(layer.GetToolTip(POINT{100, 100}, 1), "\r\n[:255,255,000,c]third");
}

TEST_F(WorldMapTest, ClanDataIsReadWithinItsSizeAndSkipsThePlayerAndTheTeam) {
  Place(1, 1, 50, 50);
  Set("worldmap.member", "20 Clansman");
  CWorldMapPosLayer layer;
  u32 team[] = {8};
  layer.SetTeamMembers(team, 1);
  // map 1, three entries: the player (7), a team member (8) and a clansman (20) at cell (1, 1)
  u32 data[] = {1, 3, 7, 0x00010001, 8, 0x00010001, 20, 0x00010001};
  EXPECT_EQ(layer.SetClanMembers(data, sizeof data), 1);
  EXPECT_EQ(layer.GetClanCount(), 1u);
  EXPECT_STREQ(layer.GetToolTip(POINT{50, 50}, 1), "\r\n[:255,255,000,c]Clansman");

  EXPECT_EQ(layer.SetClanMembers(data, 7), 0) << "shorter than its header";
  EXPECT_EQ(layer.GetClanCount(), 0u) << "a refused answer still empties the layer";
  EXPECT_EQ(layer.SetClanMembers(data, sizeof data - 1), 0) << "the last entry is cut";
  u32 hostile[] = {1, 0x20000000, 20, 0x00010001};  // 8 + 8 N wraps to 8 in 32 bits
  EXPECT_EQ(layer.SetClanMembers(hostile, sizeof hostile), 0);
  EXPECT_EQ(layer.GetClanCount(), 0u);
}

TEST_F(WorldMapTest, TeamListsOfMoreThanFiveKeepTheMarkersAndSmallerOnesDropOthers) {
  CWorldMapPosLayer layer;
  for (u32 id : {8u, 9u, 10u}) layer.UpdateTeammate(id, 1, 0, "m");
  layer.UpdateTeammate(7, 1, 0, "self");  // the player is no team marker
  EXPECT_EQ(layer.GetTeammateCount(), 3u);
  u32 six[] = {8, 9, 10, 11, 12, 13};
  layer.SetTeamMembers(six, 6);
  EXPECT_EQ(layer.GetTeammateCount(), 3u);
  u32 two[] = {9, 30};
  layer.SetTeamMembers(two, 2);
  EXPECT_EQ(layer.GetTeammateCount(), 1u);
}

TEST_F(WorldMapTest, OpeningAsksForTheTeamPositionsInOne262ByteRequest) {
  std::string members = "3";
  for (int i = 0; i < 70; ++i) members += " " + std::to_string(100 + i);
  Set("team", members);
  OpenMap();
  std::vector<std::string> sent = Records("sent");
  ASSERT_EQ(sent.size(), 1u);
  std::string want = "5.5 050005005910";
  for (int i = 0; i < 64; ++i) {  // the first 64 ids, little-endian
    char hex[9];
    snprintf(hex, sizeof hex, "%02x%02x0000", (100 + i) & 0xFF, (100 + i) >> 8);
    want += hex;
  }
  EXPECT_EQ(sent[0], want);
  EXPECT_TRUE(HasRecord("script", "ActorOpenWorldMapWnd"));
}

TEST_F(WorldMapTest, HoverShowsCoordinatesAndMarkerNamesAndAClickOnThePlayersMapIsReported) {
  Set("player.pos", "3 3");
  Place(3, 3, 200, 200);
  OpenMap();
  EXPECT_EQ(TipAt(0, 0), "(0, 22)") << "the top-left pixel";
  EXPECT_EQ(TipAt(200, 200), "(100, 122)\r\n[gc]Hero");

  SClickListener clicks;
  m_vaskel->AddListener(174, 6, &clicks);
  MouseAt(WM_LBUTTONDOWN, 200, 200);
  MouseAt(WM_LBUTTONUP, 200, 200);
  Set("player.map", "2");  // the picture is no longer of the player's map
  MouseAt(WM_LBUTTONDOWN, 200, 200);
  MouseAt(WM_LBUTTONUP, 200, 200);
  EXPECT_EQ(clicks.points, (std::vector<std::pair<int, int>>{{100, 122}}));
  m_vaskel->RemoveListener(174, 6, &clicks);
}

TEST_F(WorldMapTest, TheTeamListenerIsRemovedBeforeEachRegistrationAndOnEveryHide) {
  ASSERT_NE(At("174/0"), nullptr);
  auto team = [this] {
    std::vector<std::string> lines = Records("registry", "0x1059");
    m_host->m_trace.Clear();
    return lines;
  };
  team();
  OpenMap();
  EXPECT_EQ(team(), (std::vector<std::string>{"unregister action 0x1059 3 any",
                                              "register action 0x1059 3 gamedata CWorldMapWnd::__AddTeamatePosListener"}))
      << "nothing remembered yet: removed without a source";
  m_vaskel->ShowWnd(174, 0);
  m_vaskel->SendEvent(174, 99, 0, 0);
  EXPECT_EQ(team(), (std::vector<std::string>{"unregister action 0x1059 3 gamedata",
                                              "unregister action 0x1059 3 any"}))
      << "the first removal forgets the source";
  m_vaskel->DestroyWnd(174);
  EXPECT_TRUE(team().empty()) << "hidden, nothing is left for the destructor to remove";
}

TEST_F(WorldMapTest, DestroyedWhileShownItLeavesTheRegistryAfterItsShowEvent) {
  OpenMap();
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(174);
  std::vector<std::string> team = Records("registry", "0x1059");
  EXPECT_EQ(team, std::vector<std::string>{"unregister action 0x1059 3 gamedata"});
}

TEST_F(WorldMapTest, TeamAnswersOfAnyOtherSizeAreLoggedAndNamesAreCutAtTheirField) {
  Place(4, 4, 300, 300);
  OpenMap();
  std::vector<u8> answer(136);
  u32 mapId = 1, id = 8;
  memcpy(&answer[8], &mapId, 4);
  memset(&answer[16], 'N', 24);  // no terminator up to the position
  answer[40] = 4;
  answer[42] = 4;
  memcpy(&answer[88], &id, 4);
  m_host->m_registry.DeliverAction(0x1059, std::vector<u8>(answer.begin(), answer.begin() + 135));
  EXPECT_TRUE(HasRecord("log", "CWorldMapWnd::OnAction, 收到错误队友数据")) << ::testing::PrintToString(Records("log"));
  m_host->m_registry.DeliverAction(0x1059, answer);
  EXPECT_EQ(TipAt(300, 300), "(150, 172)\r\n[:255,255,000,c]" + std::string(24, 'N'));
}

TEST_F(WorldMapTest, TheHoverTextHolds255BytesEndingOnAWholeCharacter) {
  Place(5, 5, 300, 300);
  OpenMap();
  // "(150, 172)" and three markers of 40 bytes take 187 bytes; the fourth marker's tag
  // brings its text to byte 206, so that its filler of n bytes puts "中" at 206 + n.
  SMapIconRecord markers[3];
  for (u32 i = 0; i < 3; ++i) {
    markers[i] = Icon(i + 1, 1, 5, 5, std::string(40, char('a' + i)).c_str());
    m_vaskel->SendEvent(174, CWorldMapWnd::WE_WORLDMAP_4, int(intptr_t(&markers[i])), 0);
  }
  const struct {
    size_t filler;
    size_t kept;
  } kCases[] = {
      {48, 254},  // the character straddles the bound
      {47, 255},  // it ends exactly at it
      {46, 254},  // one byte before: the next one straddles
      {49, 255},  // one byte after: it starts past the bound
  };
  for (const auto& c : kCases) {
    const std::string text = std::string(c.filler, 'x') + "中中中";
    SMapIconRecord last = Icon(4, 1, 5, 5, text.c_str());
    m_vaskel->SendEvent(174, CWorldMapWnd::WE_WORLDMAP_4, int(intptr_t(&last)), 0);
    std::string whole = "(150, 172)";
    for (int i = 0; i < 3; ++i) whole += "\r\n[:255,255,000,c]" + std::string(40, char('a' + i));
    whole += "\r\n[:255,255,000,c]" + text;
    EXPECT_EQ(TipAt(300, 300), whole.substr(0, c.kept)) << c.filler;
  }
}

TEST_F(WorldMapTest, AMarkerTextFillingItsFieldShowsWhole) {
  Place(5, 5, 300, 300);
  OpenMap();
  SMapIconRecord full = Icon(1, 1, 5, 5, "");
  memset(full.text, 'T', sizeof full.text);  // 64 bytes and no terminator
  m_vaskel->SendEvent(174, CWorldMapWnd::WE_WORLDMAP_4, int(intptr_t(&full)), 0);
  EXPECT_EQ(TipAt(300, 300), "(150, 172)\r\n[:255,255,000,c]" + std::string(64, 'T'));
}

TEST_F(WorldMapTest, ATeammateNameFillingItsFieldEndsOnAWholeCharacter) {
  Place(4, 4, 300, 300);
  OpenMap();
  const struct {
    std::string field;  // the 24 bytes from offset 16
    std::string shown;
  } kCases[] = {
      {std::string(22, 'N') + "中", std::string(22, 'N') + "中"},  // a character in the last two bytes
      {std::string(23, 'N') + "\xD6", std::string(23, 'N')},       // a lead byte whose trail is the position
  };
  u32 id = 8;
  for (const auto& c : kCases) {
    ASSERT_EQ(c.field.size(), 24u);
    std::vector<u8> answer(136);
    u32 mapId = 1;
    memcpy(&answer[8], &mapId, 4);
    memcpy(&answer[16], c.field.data(), 24);
    answer[40] = 4;
    answer[42] = 4;
    memcpy(&answer[88], &id, 4);
    m_host->m_registry.DeliverAction(0x1059, answer);
    EXPECT_EQ(TipAt(300, 300), "(150, 172)\r\n[:255,255,000,c]" + c.shown);
  }
}

namespace {

// References of the pictures a map window shows, taken by the test as another window
// showing the same files would hold them.
class CHeldPictures {
 public:
  ~CHeldPictures() {
    for (IBitmap* b : m_held) CImageLoader::GetInstance()->FreeImage(b);
  }
  void Hold(XWindow* w, const char* what) {
    IBitmap* b = w ? w->GetBitmap() : nullptr;
    ASSERT_NE(b, nullptr) << what;
    CImageLoader* loader = CImageLoader::GetInstance();
    m_held.push_back(loader->LoadImageA(loader->GetPath(b).c_str()));
  }
  // Every held picture is still loaded, and the window holds none of them any more.
  std::vector<int> RefCounts() const {
    std::vector<int> refs;
    for (IBitmap* b : m_held) refs.push_back(CImageLoader::GetInstance()->GetRefCount(b));
    return refs;
  }

 private:
  std::vector<IBitmap*> m_held;
};

}  // namespace

TEST_F(WorldMapTest, TheMapWindowsGiveBackExactlyThePictureReferencesTheyTookOverShowsAndHides) {
  Set("mapdef", "1 One w=400 h=300 pic=WorldMap\\RegionMap\\1.bmp");
  CHeldPictures held;
  OpenMap();
  Click("174/3");  // the map list, whose first row is map 1
  RECT list;
  At("174/6")->GetWindowRect(&list);
  ClickAt(list.left + 10, list.top + 9);
  held.Hold(At("174/0"), "the chosen map");
  held.Hold(At("174/1"), "its caption from the map list");
  Click("174/2");
  held.Hold(At("174/0"), "the whole world");
  for (int round = 0; round < 2; ++round) {
    m_vaskel->ShowWnd(174, 0);
    m_host->PaintDesktop();
    m_vaskel->ShowWnd(174, 5);
    m_host->PaintDesktop();  // under ASan a freed picture is read here
    Click("174/2");
    m_host->PaintDesktop();
  }
  m_vaskel->ShowWnd(174, 0);
  ASSERT_NE(At("236/0"), nullptr);
  m_vaskel->ShowWnd(236, 5);
  held.Hold(At("236/0"), "the homestead");
  m_vaskel->ShowWnd(236, 0);
  m_vaskel->ShowWnd(236, 5);
  m_host->PaintDesktop();
  m_vaskel->ShowWnd(236, 0);
  m_vaskel->DestroyWnd(174);
  m_vaskel->DestroyWnd(236);
  EXPECT_EQ(held.RefCounts(), (std::vector<int>{1, 1, 1, 1})) << "only the test's own references are left";
}

TEST_F(WorldMapTest, TheBigWorldGlowPlaysFromCreationAndTheViewsOnlyShowAndHideIt) {
  auto* glow = dynamic_cast<WndCAnimateX*>(At("174/7"));
  ASSERT_NE(glow, nullptr);
  EXPECT_GT(glow->GetFrameCount(), 0) << "the pack named by src0";
  EXPECT_EQ(glow->GetDelay(), 100);
  ASSERT_EQ(glow->GetSegmentCount(), 1);
  EXPECT_EQ(glow->GetSegment(0).start, 0);
  EXPECT_EQ(glow->GetSegment(0).end, 5);
  EXPECT_EQ(glow->GetSegment(0).mode, 1);
  EXPECT_EQ(glow->GetCurSegment(), 0);
  EXPECT_TRUE(glow->IsVisible());
  EXPECT_TRUE(glow->IsPlaying());
  std::vector<std::string> timers = Records("timer");
  ASSERT_FALSE(timers.empty());
  EXPECT_EQ(timers.back(), "set 0 100 WndCAnimateX::Play");
  RECT button, at;
  At("174/11")->GetWindowRect(&button);
  glow->GetWindowRect(&at);
  EXPECT_EQ(at.left, button.left + 1);
  EXPECT_EQ(at.top, button.top + 1);
  EXPECT_EQ(at.right, button.right);
  EXPECT_EQ(at.bottom, button.bottom);

  m_host->m_trace.Clear();
  OpenMap();
  EXPECT_FALSE(glow->IsVisible()) << "the local map hides it";
  Click("174/2");
  EXPECT_TRUE(glow->IsVisible()) << "the whole world shows it";
  Click("174/2");
  EXPECT_FALSE(glow->IsVisible());
  EXPECT_TRUE(glow->IsPlaying());
  EXPECT_TRUE(Records("timer").empty()) << "the views never stop or restart it";
}
