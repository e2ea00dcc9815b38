// The power map as the host sees it: where its cities stand and which pictures they
// take, the plates and war animations the records give, hover texts, the click
// throttle and the stronghold panel, the map commands of ruled powers, and showing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "controls/AnimateX.h"
#include "controls/ButtonEx.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "maps/PowerMapWnd.h"
#include "tests/maps/MapsFixture.h"
#include "tests/support/PostedSizes.h"

namespace {

// Drives the power map window, 1000032, through the host: territories come from host state,
// records and the own state arrive as channel-21 packets through the packet hub, and the results
// are read from the window's children and the host's trace. City k owns five children: its button
// at 1000 + k, emblem at 2000 + k, plate at 3000 + k, name at 4000 + k and war animation at 5000 +
// k. Territories are set before the window is first fetched, so that it finds them when it places
// its cities.
class PowerMapTest : public MapsTest {
 protected:
  void SetUp() override {
    MapsTest::SetUp();
    // The records' ruler name and id are matched against these two, so a record with ruler 77 and
    // "Hero" is one the player rules.
    m_host->m_gameData.m_playerName = "Hero";
    m_host->m_gameData.m_characterNumber = 77;
    // City k stands at (40 k, 100).
    for (int k : {1, 4, 5, 9, 10, 30})
      Set("territory", std::to_string(k) + " 城" + std::to_string(k) + " level=3 x=" + std::to_string(40 * k) +
                           " y=100 enter1=1");
    m_map = dynamic_cast<CPowerMapWnd*>(At("1000032"));
    ASSERT_NE(m_map, nullptr);
  }
  void TearDown() override {
    g_PowerRecords.clear();
    ModuleTest::TearDown();
  }
  // One power record as the server sends it alone.
  void Record(int k, int side, int occupied, int signUps = 0, u32 ruler = 0, const char* rulerName = "") {
    // The zeroed record leaves unused name bytes at 0. Its bytes follow the two-byte sub-command
    // 16, and going through the hub also exercises the window's own handling, not just the parser.
    SPowerRecord r{};
    r.number = u8(k);
    r.side = u8(side);
    r.occupied = u8(occupied);
    r.signUpCount = u16(signUps);
    r.rulerId = ruler;
    strncpy(r.holderName, "Clan", sizeof r.holderName);
    strncpy(r.secondName, "Two", sizeof r.secondName);
    snprintf(r.rulerName, sizeof r.rulerName, "%s", rulerName);
    std::vector<u8> packet{16, 0};
    packet.resize(2 + sizeof r);
    memcpy(packet.data() + 2, &r, sizeof r);
    m_host->m_packetHub.DeliverPacket(21, packet);
  }
  // Sub-command 18 carries the own power at byte 2 and the war phase at byte 3, one byte each.
  void OwnState(int power, int phase) {
    m_host->m_packetHub.DeliverPacket(21, std::vector<u8>{18, 0, u8(power), u8(phase)});
  }
  // Bitmaps are compared by the file they were loaded from, which also makes a failed check
  // readable.
  std::string PathOf(IBitmap* b) const { return CImageLoader::GetInstance()->GetPath(b); }
  std::string PlateOf(int k) { return PathOf(At("1000032/" + std::to_string(3000 + k))->GetBitmap()); }
  CButtonEx* Button(int k) { return dynamic_cast<CButtonEx*>(At("1000032/" + std::to_string(1000 + k))); }
  WndCAnimateX* War(int k) { return dynamic_cast<WndCAnimateX*>(At("1000032/" + std::to_string(5000 + k))); }
  static std::string Str(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  }
  std::string RectOf(int id) {
    RECT r{};
    At("1000032/" + std::to_string(id))->GetWindowRect(&r);
    return Str(r);
  }
  CPowerMapWnd* m_map = nullptr;
};

}  // namespace

TEST_F(PowerMapTest, CreatedHiddenWithTheListRequestAndAFreshTable) {
  EXPECT_FALSE(m_map->IsVisible());
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{"21.10 15000a00"}));
  EXPECT_EQ(g_PowerRecords.size(), 49u);
}

TEST_F(PowerMapTest, CitiesTakeThePicturesOfTheirSizeAndStandByTheirTerritory) {
  // The rows sit on both sides of each size change: 4 is the last big city, 5 and 9 bound the
  // middle ones, and 10 is the first small one.
  struct {
    int k;
    const char* up;
    const char* emblem;
    int size;  // the emblem's; plates are 16 wider and 10 high
  } cases[] = {
      {4, "PowerInfo\\City\\basecitybig1.bmp", "PowerInfo\\City\\basecitybig3.bmp", 32},
      {5, "PowerInfo\\City\\basecitymid1.bmp", "PowerInfo\\City\\basecitymid3.bmp", 24},
      {9, "PowerInfo\\City\\basecitymid1.bmp", "PowerInfo\\City\\basecitymid3.bmp", 24},
      {10, "PowerInfo\\City\\basecitysm1.bmp", "PowerInfo\\City\\basecitysm3.bmp", 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    // The picture's top lies 20 below the territory's y, hence 120. For city 4, x is 160, cx 176
    // and bottom 152; its plate is 48 wide and spans 152 to 200 across and 153 to 163 down.
    const int x = 40 * c.k, cx = x + c.size / 2, bottom = 120 + c.size;
    EXPECT_EQ(PathOf(Button(c.k)->GetBitmapUp()), c.up);
    EXPECT_EQ(PathOf(Button(c.k)->GetBitmapDown()), c.up);
    EXPECT_EQ(PathOf(At("1000032/" + std::to_string(2000 + c.k))->GetBitmap()), c.emblem);
    EXPECT_EQ(RectOf(1000 + c.k), Str(RECT{x, 120, x + c.size, bottom}));
    EXPECT_EQ(RectOf(2000 + c.k), Str(RECT{x, 120, x + c.size, bottom}));
    const int pw = c.size + 16;
    EXPECT_EQ(RectOf(3000 + c.k), Str(RECT{cx - pw / 2, bottom + 1, cx - pw / 2 + pw, bottom + 11}));
    EXPECT_EQ(RectOf(4000 + c.k), Str(RECT{cx - 12, bottom + 1, cx + 12, bottom + 9})) << "the name on the plate";
    EXPECT_EQ(RectOf(5000 + c.k), Str(RECT{cx - 40, 70, cx + 40, 150}));
  }
  // The same box as the formula gives for city 4, written out so that an error in the shared
  // arithmetic above cannot hide.
  EXPECT_EQ(RectOf(1004), "160,120,192,152");
  EXPECT_EQ(PlateOf(4), "PowerInfo\\City\\redbig.bmp") << "red until the records come";
  EXPECT_EQ(PathOf(At("1000032/4004")->GetBitmap()), "PowerInfo\\PowerName\\basepoint4.bmp");
  // A city without a territory stays where the layout put it.
  EXPECT_EQ(RectOf(1002), "0,0,16,16");
}

// A territory placed at the ends of the int range keeps each of its city's boxes whole
// and of its size, pushed back inside the range.
TEST_F(PowerMapTest, CitiesAtTheEndsOfTheRangeStayWholeInsideIt) {
  // Only 7 below the largest int, so adding the 20 rows or the picture's size without care would
  // overflow. The emblem ends at 2147483647 and starts 32 before it. The war animation starts 50
  // above that shifted emblem, at 2147483565, so it follows the corrected place and not the raw y.
  Set("territory", "4 城4 level=3 x=2147483640 y=2147483640 enter1=1");
  // At the lower end the emblem fits, 20 below the smallest int. The animation and the plate,
  // which reach further left or up, are the boxes that must be pushed back in.
  Set("territory", "10 城10 level=3 x=-2147483648 y=-2147483648 enter1=1");
  // The cities were already placed when the window was created; this event makes it place them
  // again from the changed territories.
  m_vaskel->SendEvent(1000032, 17, 0, 0);
  const struct {
    int id;
    const char* rect;
  } cases[] = {
      {1004, "2147483615,2147483615,2147483647,2147483647"},  // the big emblem, 32 square
      {2004, "2147483615,2147483615,2147483647,2147483647"},
      {5004, "2147483567,2147483565,2147483647,2147483645"},  // the war animation, 80 square
      {3004, "2147483599,2147483637,2147483647,2147483647"},  // the plate, 48 by 10
      {1010, "-2147483648,-2147483628,-2147483632,-2147483612"},
      {5010, "-2147483648,-2147483648,-2147483568,-2147483568"},
      {3010, "-2147483648,-2147483611,-2147483616,-2147483601"},
  };
  for (const auto& c : cases) EXPECT_EQ(RectOf(c.id), c.rect) << c.id;
}

TEST_F(PowerMapTest, PlatesAndEntryFollowTheRecords) {
  OwnState(9, 0);
  // Blue goes to an occupied city the player rules, with the name matched regardless of case
  // ("hero"), and to the own power's city even when unoccupied. Otherwise an unoccupied city is
  // gray and an occupied one red. Where the player may not enter, the plain emblem stands in for
  // the button.
  struct {
    int k, side, occupied;
    u32 ruler;
    const char* name;
    const char* plate;
    bool button, emblem;
  } cases[] = {
      {1, 1, 1, 77, "hero", "PowerInfo\\City\\bluebig.bmp", true, false},      // ruled by the player
      {4, 0, 0, 77, "Hero", "PowerInfo\\City\\graybig.bmp", true, false},      // ruled but not occupied
      {5, 1, 1, 78, "Other", "PowerInfo\\City\\redmid.bmp", true, false},      // held by others
      {9, 0, 0, 0, "", "PowerInfo\\City\\bluemid.bmp", true, false},           // the own power number
      {10, 2, 1, 78, "Other", "PowerInfo\\City\\redsm.bmp", false, true},      // side 2 may not enter
  };
  // All records go in before any check, so a later record that disturbed an earlier city would
  // show.
  for (const auto& c : cases) Record(c.k, c.side, c.occupied, 0, c.ruler, c.name);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(PlateOf(c.k), c.plate);
    EXPECT_EQ(bool(Button(c.k)->IsVisible()), c.button);
    EXPECT_EQ(bool(At("1000032/" + std::to_string(2000 + c.k))->IsVisible()), c.emblem);
  }
  EXPECT_EQ(PathOf(Button(1)->GetBitmapDisable()), "PowerInfo\\City\\basecitybig3.bmp");
  // With no own power set, an unoccupied city must fall back to gray rather than match the number
  // 0.
  OwnState(0, 0);
  Record(30, 0, 0);
  EXPECT_EQ(PlateOf(30), "PowerInfo\\City\\graysm.bmp") << "own power 0 is no city";
}

TEST_F(PowerMapTest, WarAnimationsPlayTheirSignUpsPackOnlyWhileAWarIsOn) {
  struct {
    // Phases 1 to 4 show the war and 0 and 5 do not; without sign-ups it stays hidden in any case.
    // The frame count tells which pack was loaded: 8 for two sign-ups, 10 for three or four, 12
    // for five.
    int phase, signUps, frames;  // 0 frames: hidden
  } cases[] = {{2, 2, 8}, {1, 3, 10}, {4, 4, 10}, {3, 5, 12}, {2, 0, 0}, {0, 5, 0}, {5, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << ", sign-ups " << c.signUps);
    // The phase goes first, so that the record arriving after it refreshes the city with both
    // values in place.
    OwnState(0, c.phase);
    Record(10, 1, 1, c.signUps);
    WndCAnimateX* war = War(10);
    EXPECT_EQ(bool(war->IsVisible()), c.frames != 0);
    if (!c.frames) continue;
    EXPECT_TRUE(war->IsPlaying());
    EXPECT_EQ(war->GetFrameCount(), c.frames);
    EXPECT_EQ(war->GetSegmentCount(), 1);
    // The looped segment ends at frame 7 for the packs of 8, 10 and 12 frames alike.
    EXPECT_EQ(war->GetSegment(0).end, 7);
    EXPECT_EQ(war->GetSegment(0).mode, WndCAnimateX::MODE_LOOP);
  }
  // The last row left the animation hidden, so a war is started again before the map is shown and
  // hidden.
  OwnState(0, 2);
  Record(10, 1, 1, 2);
  m_vaskel->ShowWnd(1000032, 5);
  m_vaskel->ShowWnd(1000032, 0);
  EXPECT_FALSE(War(10)->IsVisible());
  EXPECT_FALSE(War(10)->IsPlaying()) << "hiding the map stops its wars";
}

TEST_F(PowerMapTest, HoveringACityTellsItsTerritoryAndRuler) {
  Button(4)->OnMouseEnter();
  EXPECT_STREQ(Button(4)->GetToolTipText(), "城4\n势力等级:3级\n国主:无") << "no record yet";
  uint16_t text = 0, back = 0;
  ASSERT_TRUE(Button(4)->GetToolTipColours(&text, &back));
  EXPECT_EQ(text, WPixel(0, 0, 0).value);
  EXPECT_EQ(back, WPixel(0, 245, 0).value);
  Record(4, 1, 1, 0, 78, "King");
  // The text is built when the mouse enters, so a second entry is needed to see the new record.
  Button(4)->OnMouseEnter();
  EXPECT_STREQ(Button(4)->GetToolTipText(), "城4\n势力等级:3级\n国主:Clan(Two King)");
}

TEST_F(PowerMapTest, TheHoverTextHolds127BytesEndingOnAWholeCharacter) {
  // Names that fill their fields: "T..T\n势力等级:3级\n国主:" takes 49 bytes and
  // "H..H(S..S " 66 more, so that a ruler name of n bytes before "中" puts it at 115 + n.
  const std::string territory(30, 'T');
  Set("territory", "4 " + territory + " level=3 x=160 y=100 enter1=1");
  const struct {
    size_t filler;
    size_t kept;
  } kCases[] = {
      {11, 126},  // the character straddles the bound
      {10, 127},  // it ends exactly at it
      {9, 126},   // one byte before: the next one straddles
      {12, 127},  // one byte after: it starts past the bound
  };
  for (const auto& c : kCases) {
    // Built by hand because Record copies short fixed names, while here the holder and second
    // names must fill their fields without a terminator.
    SPowerRecord r{};
    r.number = 4;
    r.side = 1;
    r.occupied = 1;
    memset(r.holderName, 'H', sizeof r.holderName);
    memset(r.secondName, 'S', sizeof r.secondName);
    const std::string ruler = std::string(c.filler, 'x') + "中中中";
    memcpy(r.rulerName, ruler.data(), ruler.size());
    std::vector<u8> packet{16, 0};
    packet.resize(2 + sizeof r);
    memcpy(packet.data() + 2, &r, sizeof r);
    m_host->m_packetHub.DeliverPacket(21, packet);
    Button(4)->OnMouseEnter();
    // The untruncated text; its first kept bytes are what the tooltip must hold. The Chinese
    // characters take two bytes each, so with 11 filler bytes the first "中" starts at offset 126
    // and only half of it would fit: the text ends at 126.
    const std::string whole = territory + "\n势力等级:3级\n国主:" + std::string(32, 'H') + "(" + std::string(32, 'S') +
                              " " + ruler + ")";
    EXPECT_EQ(std::string(Button(4)->GetToolTipText()), whole.substr(0, c.kept)) << c.filler;
  }
}

TEST_F(PowerMapTest, CityClicksOpenTheStrongholdAtMostOnceASecond) {
  Record(4, 1, 0);
  Record(5, 2, 0);  // territory 5 lets only side 1 in
  m_vaskel->ShowWnd(1000032, 5);
  // Showing the map sends a list request of its own, which must not count among the click's
  // packets.
  m_host->m_trace.Clear();
  Click("1000032/1004");
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{"21.11 15000b0004"}));
  EXPECT_EQ(Records("event"), (std::vector<std::string>{"1000033:17 0 4"}));
  // One millisecond short of a second: the click is refused with a notice and sends nothing.
  m_host->m_timers.Advance(999);
  Click("1000032/1004");
  EXPECT_EQ(Records("sent").size(), 1u);
  EXPECT_EQ(Records("sysmsg"), (std::vector<std::string>{"您操作得太频繁了，请稍等一会儿"}));
  // Exactly 1000 ms after the accepted click the next one passes, so the refused click in between
  // did not restart the wait.
  m_host->m_timers.Advance(1);
  Click("1000032/1004");
  EXPECT_EQ(Records("sent").size(), 2u);
  // Lets the throttle run out first, so that only the entry rule can stop the click on city 5.
  m_host->m_timers.Advance(1000);
  m_map->OnEvent(CPowerMapWnd::WE_POWERMAP_18, 0, 0);
  // The button of a city that may not be entered is hidden, so the signal is raised directly to
  // reach the handler's own check.
  Button(5)->m_sigClick.emit();  // a city its side may not enter takes no click, quietly
  EXPECT_EQ(Records("sent").size(), 2u);
  EXPECT_EQ(Records("sysmsg").size(), 1u);
}

TEST_F(PowerMapTest, ShowingNeedsACharacterInTheWorld) {
  Set("player.id", "0");
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(1000032, 5);
  EXPECT_TRUE(Records("sent").empty());
  // Hidden first, so that the next call is a new showing, which is what sends the request.
  m_vaskel->ShowWnd(1000032, 0);
  Set("player.id", "7");
  m_vaskel->ShowWnd(1000032, 5);
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{"21.10 15000a00"}));
  EXPECT_EQ(PathOf(At("1000032/0")->GetBitmap()), "PowerInfo\\PowerBG\\BG800X600.bmp");
}

TEST_F(PowerMapTest, TheHostAsksWhichPowerThePlayerRulesAndForItsMapCommands) {
  Record(5, 1, 1, 0, 77, "Hero");
  // Starts at a value no power has, so that a call which writes nothing is noticed. Its address
  // travels in an int event parameter, which holds a whole pointer only where pointers are 32 bits
  // wide.
  u32 led = 99;
  EXPECT_EQ(m_vaskel->SendEvent(1000032, CPowerMapWnd::WE_POWERMAP_10000, int(intptr_t(&led)), 0), 1);
  EXPECT_EQ(led, 5u);
  // Without a place for the answer the event still returns 1 and must not write.
  EXPECT_EQ(m_vaskel->SendEvent(1000032, CPowerMapWnd::WE_POWERMAP_10000, 0, 0), 1);

  // Taken as bytes so that the addresses of blocks inside the definition can be computed and
  // compared with what the host is handed.
  const auto* t = static_cast<const u8*>(DataCenter()->GetTerritoryDef(5));
  IGameData* data = GameData();
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(1000032, CPowerMapWnd::WE_POWERMAP_19, int(intptr_t(data)), 0);
  EXPECT_TRUE(Records("mapdata").empty()) << "neither side test holds";
  // With both flags set the block at 304 is chosen, so the first flag takes precedence; the second
  // alone gives the one at 336.
  for (auto [flags, block] : {std::pair{"1 1", 304}, std::pair{"0 1", 336}}) {
    Set("power.flags", flags);
    m_host->m_trace.Clear();
    m_vaskel->SendEvent(1000032, CPowerMapWnd::WE_POWERMAP_19, int(intptr_t(data)), 0);
    EXPECT_EQ(Records("mapdata"), (std::vector<std::string>{"44 " + std::to_string(intptr_t(t + block)) + " 0"}))
        << flags;
  }
  // The flags still hold from the last round, so the missing number alone must stop the commands.
  m_host->m_gameData.m_characterNumber = 0;
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(1000032, CPowerMapWnd::WE_POWERMAP_19, int(intptr_t(data)), 0);
  EXPECT_TRUE(Records("mapdata").empty()) << "no character number";
}

TEST_F(PowerMapTest, ItsButtonsLeadToTheOtherMaps) {
  m_vaskel->ShowWnd(1000032, 5);
  m_host->m_trace.Clear();
  Click("1000032/8");
  EXPECT_FALSE(m_map->IsVisible()) << "the family map takes its place";
  // The first click hid the map, so it is shown again, which adds the list request expected below.
  // No time passes, so the second click falls within the three-second wait.
  m_vaskel->ShowWnd(1000032, 5);
  Click("1000032/8");
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{"12.63 0c003f002c010000000000000000", "21.10 15000a00"}))
      << "one family request, then the list request of the second show";
  EXPECT_EQ(Records("sysmsg"), (std::vector<std::string>{"正在读取地图数据，请稍候"}));
  EXPECT_TRUE(HasRecord("timer", "set 1 3000 CWorldMapWnd::OnFamilyMapClicked-世界地图家族按钮"));
  Key(VK_ESCAPE);
  EXPECT_FALSE(m_map->IsVisible()) << "Escape closes it";
}

namespace {

// A second family-button press within three seconds posts the waiting text, in the
// world map with the text's own size and in the power and big-world maps in 40 bytes.
TEST_F(MapsTest, EachMapsFamilyButtonPostsTheWaitingTextWithItsOwnSize) {
  // size is the byte count each window passes along with the text. 25 is the text itself: 12
  // characters of two bytes and a terminator.
  struct Row {
    int wndId;
    const char* button;
    int size;
  } rows[] = {{174, "174/9", 25}, {1000032, "1000032/8", 40}, {1000100, "1000100/8", 40}};
  for (const Row& r : rows) {
    ASSERT_NE(m_vaskel->CreateWnd(r.wndId), nullptr);
    m_vaskel->ShowWnd(r.wndId, 5);
    Click(r.button);  // the request: the family map takes the map's place
    m_vaskel->ShowWnd(r.wndId, 5);
    CPostedSizes probe;
    IGameData* own = m_host->m_pGameData;
    // The probe stands in for the host's game data only during the second click, so it records
    // that post alone.
    m_host->m_pGameData = &probe;
    Click(r.button);
    // Put back before anything else runs, since the probe dies at the end of this round and the
    // host would keep a dangling pointer.
    m_host->m_pGameData = own;
    m_vaskel->ShowWnd(r.wndId, 0);
    EXPECT_EQ(probe.posts, std::vector<std::string>{"16446 " + std::to_string(r.size) + " 正在读取地图数据，请稍候"})
        << r.wndId;
  }
}

}  // namespace
