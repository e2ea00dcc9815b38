/*
 * Drives the grandmaster, fee, artifact and compose windows through a simulated host and checks
 * what they show and send. A test describes the host's state with Set, creates and shows a window,
 * then clicks its controls or sends it numbered events. Results are read from the controls' text,
 * colour and visibility, and from the records the host keeps of requests, messages and
 * registrations. Those records pile up during a test, so exact lists need the trace cleared first.
 * A work skill's cells and fee are set before the event that makes the window read them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/Utility.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "refine/8LHechengWnd.h"
#include "refine/ArtifactComposeTable.h"
#include "refine/ArtifactEquipComposeWnd.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Text colours in the 16-bit form that GetForeColor returns: green for a material the bag holds
// enough of, red for one that is short.
const u16 kGreen = WPixel(0, 255, 0).value;
const u16 kRed = WPixel(255, 0, 0).value;

class GrandmasterTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  // The work skill is described before the window is created, so it is there from the first show.
  // A negative workSkill skips that step, which is how a window is tested without its work skill.
  XWindow* Show(int wndId, int workSkill, int cells) {
    if (workSkill >= 0) Set("workskill", std::to_string(workSkill) + " cells=" + std::to_string(cells));
    XWindow* w = m_vaskel->CreateWnd(wndId);
    EXPECT_NE(w, nullptr) << wndId;
    m_vaskel->ShowWnd(wndId, SHOW_MODE_SHOW);
    return w;
  }
  std::string Text(const std::string& path) { return At(path)->GetShownText(); }
  // Counts the requests of one work skill since the trace was last cleared. The match is tied to
  // the start of the record and includes the space after the number, so skill 3 would not count
  // "31 request".
  int CountRequests(int skill) {
    int n = 0;
    std::string prefix = std::to_string(skill) + " request";
    for (const std::string& r : Records("workskill")) n += r.rfind(prefix, 0) == 0;
    return n;
  }
  // Sends event 0 with a list of one cell index, 0, and its length, 1. It stands for the host's
  // notice that cells changed and makes the window read its work skill again.
  void CellsChanged(int wndId) {
    const int cell0[] = {0};
    m_vaskel->SendEvent(wndId, 0, int(intptr_t(cell0)), 1);
  }
};

// ---- the grandmaster windows ---------------------------------------------------------------------

TEST_F(GrandmasterTest, GrandmasterWindowsNeedTheirItemAndReadGrandmaster) {
  // Each row pairs a window with its work skill and the item it demands. The paths name the button
  // that sends the request and the level label that event 98 must hide.
  const struct {
    int wnd, skill, cells, item;
    const char* button;
    const char* levelLabel;
  } cases[] = {
      {WND_8L_REFINE, 32, 7, 30115, "281/10", "281/38"},
      {WND_8L_INLAY2, 31, 2, 30114, "283/18", "283/8"},
      {WND_8L_COMPOSE, 30, 4, 30113, "282/8", "282/12"},
      {WND_8L_COMPOSE2, 40, 4, 60769, "304/8", "304/12"},
      {WND_8L_EPURATE, 29, 7, 30116, "284/3", "284/7"},
  };
  for (const auto& c : cases) {
    Set("item", std::to_string(c.item) + " item" + std::to_string(c.item) + " 3 1");
    Show(c.wnd, c.skill, c.cells);
    std::string path = std::to_string(c.wnd);
    EXPECT_EQ(Text(path + "/0"), "宗师级") << c.wnd;
    m_vaskel->SendEvent(c.wnd, 98, 0, 0);
    EXPECT_FALSE(At(c.levelLabel)->IsVisible()) << c.wnd;

    // The first click comes with an empty bag: the player is told which item is missing and no
    // request goes out. Once slot 0 holds one of that item, the same click sends exactly one
    // request.
    Click(c.button);
    EXPECT_TRUE(HasRecord("sysmsg", "对不起，您缺少[item" + std::to_string(c.item) + "]。")) << c.wnd;
    EXPECT_EQ(CountRequests(c.skill), 0) << c.wnd;
    Set("bag", "0 " + std::to_string(c.item) + " 1");
    Click(c.button);
    EXPECT_EQ(CountRequests(c.skill), 1) << c.wnd;
    // Slot 0 is emptied so that the next window again starts without any item in the bag.
    Set("bag", "0 0 0");
  }
  // the compose request is the base's 32-byte record
  EXPECT_TRUE(HasRecord("workskill", "40 request " + std::string(64, '0')));
}

// The message box has to exist before the click, since the window asks its question there. The
// item check comes first: without item 30114 no question is asked at all.
TEST_F(GrandmasterTest, GrandmasterExtractChecksTheItemThenConfirmsToItsOwnWorkSkill) {
  m_vaskel->CreateWnd(WND_MSGBOX);
  Set("item", "30114 stone 3 1");
  Show(WND_8L_INLAY2, 31, 2);
  Click("283/19");
  EXPECT_TRUE(Records("msgbox").empty());
  Set("bag", "0 30114 1");
  Click("283/19");
  EXPECT_TRUE(HasRecord("msgbox", "摘取后原来的最后一个镶嵌属性将消失，确定摘取吗？"));
  // The button stays disabled while the question is open, so a second click cannot ask again. The
  // answer enables it.
  EXPECT_FALSE(At("283/19")->IsEnabled());
  Click("10/1");
  // The request is the number 2 as four bytes, low byte first.
  EXPECT_TRUE(HasRecord("workskill", "31 request 02000000"));
  EXPECT_TRUE(At("283/19")->IsEnabled());
}

// ---- the fee windows -------------------------------------------------------------------------------

TEST_F(GrandmasterTest, FeeWindowsShowFiveGoldUntilTheWorkSkillNamesItsFee) {
  Show(WND_8L_INLAY, 34, 2);
  EXPECT_EQ(Text("288/11") + "/" + Text("288/12") + "/" + Text("288/13"), "5/0/0");
  // The fee is split in steps of 100 into three texts: 123456 / 10000 = 12, the remaining 3456 /
  // 100 = 34, and 56 is left.
  Set("workskill", "34 cells=2 fee=123456");
  CellsChanged(WND_8L_INLAY);
  EXPECT_EQ(Text("288/11") + "/" + Text("288/12") + "/" + Text("288/13"), "12/34/56");
  EXPECT_FALSE(At("288/9")->IsVisible());  // every event hides the level

  // the grandmaster rune compose window shows its fee at every cell change
  Set("workskill", "35 cells=11 fee=20304");
  // The parts are written without leading zeros: 20304 gives 2, 3 and 4, not 02, 03 and 04.
  Show(WND_8L_RUNE_COMPOSE, 35, 11);
  CellsChanged(WND_8L_RUNE_COMPOSE);
  EXPECT_EQ(Text("286/26") + "/" + Text("286/27") + "/" + Text("286/28"), "2/3/4");

  // without the work skill the fee is 50000
  Show(WND_8L_REFINE2, -1, 0);
  CellsChanged(WND_8L_REFINE2);
  EXPECT_EQ(Text("287/43") + "/" + Text("287/44") + "/" + Text("287/45"), "5/0/0");
}

// Each pass takes away one of the three fee texts and expects the other two to be filled, so a
// missing control must neither stop the update nor shift the values.
TEST_F(GrandmasterTest, AFeeTextTheWindowLacksLeavesTheOthersWritten) {
  for (int missing : {43, 44, 45}) {
    SCOPED_TRACE(missing);
    Show(WND_8L_REFINE2, 33, 1);
    Set("workskill", "33 cells=1 fee=123456");
    // The control is removed after the show and before the event, so the update meets a window
    // that has lost it.
    At("287/" + std::to_string(missing))->Release();
    CellsChanged(WND_8L_REFINE2);
    const char* const expected[] = {"12", "34", "56"};
    for (int id = 43; id <= 45; ++id) {
      if (id == missing) continue;
      EXPECT_EQ(Text("287/" + std::to_string(id)), expected[id - 43]) << id;
    }
    // Destroying the window makes the next pass build a new one with all three texts; otherwise
    // the controls removed earlier would still be missing.
    m_vaskel->DestroyWnd(WND_8L_REFINE2);
  }
}

// Both answers must enable the button again, but only the accepted question sends a request. The
// refusal is tested first, while the count of requests is still 0.
TEST_F(GrandmasterTest, FeeInlayExtractAnswersThroughItsOwnEvents) {
  m_vaskel->CreateWnd(WND_MSGBOX);
  Show(WND_8L_INLAY, 34, 2);
  Click("288/19");
  ASSERT_FALSE(At("288/19")->IsEnabled());
  Click("10/2");
  EXPECT_TRUE(At("288/19")->IsEnabled());
  EXPECT_EQ(CountRequests(34), 0);
  Click("288/19");
  Click("10/1");
  EXPECT_TRUE(HasRecord("workskill", "34 request 02000000"));
  EXPECT_TRUE(At("288/19")->IsEnabled());
  // a dropped question leaves the button usable at the next show
  Click("288/19");
  // Event 11 makes the box drop its question without an answer reaching the inlay window. Nothing
  // has enabled the button by then, so showing the window again has to do it.
  m_vaskel->SendEvent(WND_MSGBOX, 11, 0, 0);
  m_vaskel->ShowWnd(WND_8L_INLAY, SHOW_MODE_HIDE);
  m_vaskel->ShowWnd(WND_8L_INLAY, SHOW_MODE_SHOW);
  EXPECT_TRUE(At("288/19")->IsEnabled());
}

TEST_F(GrandmasterTest, FeeRefineMaterialsComeFromTheWorkSkillAndShowingTwiceRunsOneTimer) {
  Set("item", "9001 sword 1 1");
  Set("object", "0x100000001 4 type=9001");
  Show(WND_8L_REFINE2, 33, 7);
  m_vaskel->ShowWnd(WND_8L_REFINE2, SHOW_MODE_SHOW);
  int timers = 0;
  // Timers are recognised by the handler named in their description. The second show must not add
  // another one, or the handler would run twice as often.
  for (const std::string& t : m_host->m_timers.Describe()) timers += t.find("C8L_InlayWnd::OnEvent") != std::string::npos;
  EXPECT_EQ(timers, 1);
  Set("workskill.cell", "33 0 9001 1 0x100000001");
  CellsChanged(WND_8L_REFINE2);
  EXPECT_FALSE(At("287/12")->IsVisible());  // the work skill listed nothing
  // one material, 501 twice, as the work skill lists it
  Set("item", "501 m501 3 1");
  // Numbers are stored low byte first: f5010000 is 0x01f5 = 501, the material's type, and 02000000
  // is the count 2 shown beside its name.
  Set("workskill.record", "33 0000000001000000f501000002000000");
  CellsChanged(WND_8L_REFINE2);
  EXPECT_EQ(Text("287/12"), "m501");
  EXPECT_EQ(Text("287/30"), "2");
  EXPECT_FALSE(At("287/13")->IsVisible());
}

// Both windows must behave alike, each with its own work skill, 33 and 70. Requests are counted
// per skill, so the second pass starts again from 0.
TEST_F(GrandmasterTest, SecondFeeRefineWindowGoesOnWithItsAutomaticRefine) {
  for (int wnd : {WND_8L_REFINE2, WND_8L_REFINE3}) {
    int skill = wnd == WND_8L_REFINE2 ? 33 : 70;
    std::string path = std::to_string(wnd);
    Set("item", "9001 sword 1 1");
    Set("object", "0x100000001 4 type=9001");
    Show(wnd, skill, 7);
    Set("workskill.cell", std::to_string(skill) + " 0 9001 1 0x100000001");
    Click(path + "/51");
    Type(path + "/52", "3");
    Click(path + "/10");
    ASSERT_EQ(CountRequests(skill), 1) << wnd;
    // No further click is made: event 95 followed by the clock's advance must bring the second
    // request.
    m_vaskel->SendEvent(wnd, 95, 0, 0);
    m_host->m_timers.Advance(2000);
    EXPECT_EQ(CountRequests(skill), 2) << wnd;
    m_vaskel->ShowWnd(wnd, SHOW_MODE_HIDE);
  }
}

// ---- the artifact compose window ---------------------------------------------------------------

TEST_F(GrandmasterTest, ArtifactRowsFollowTheTableAndTheBag) {
  // Both texts are longer than a description can hold. In UTF-8 the wide character takes three
  // bytes: 682 of them fill 2046 bytes, and the one byte left of the 2047 cannot hold another, so
  // the cut falls between characters.
  std::string longText(3000, 'a'), wide;
  for (int i = 0; i < 1500; ++i) wide += "神";
  // After the id come six groups of three: a second item that also counts (0 for none), the item
  // itself and the number needed. The description is last. The file must exist before the window
  // is created, as creating the window loads the table. Id 80001 appears twice to show which row
  // wins.
  WriteWorkFile("Data/scp/ArtifactEquipCompose.cse",
                "80001,502,501,3,0,503,3,0,504,1,0,0,0,0,0,0,0,0,0,old\r\n"
                "80002,0,501,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0," + longText + "\r\n"
                "80003,0,501,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0," + wide + "\r\n"
                "80001,502,501,3,0,503,3,0,504,1,0,0,0,0,0,0,0,0,0,new\r\n");
  for (int id : {501, 502, 503, 504}) Set("item", std::to_string(id) + " m" + std::to_string(id) + " 3 1");
  // Slots 0 to 2 hold one 501, two 502 and two 503. The first material thus reaches its 3 with the
  // help of 502, while the second has 2 of 3 and no second item to add.
  Set("bag", "0 501 1");
  Set("bag", "1 502 2");
  Set("bag", "2 503 2");
  m_vaskel->CreateWnd(WND_ARTIFACT_EQUIP_COMPOSE);
  CArtifactComposeTable* table = CArtifactComposeTable::GetInstance();
  ASSERT_NE(table->Find(80001), nullptr);
  EXPECT_STREQ(table->Find(80001)->description, "new");  // the later row
  EXPECT_EQ(strlen(table->Find(80002)->description), 2047u);
  EXPECT_EQ(strlen(table->Find(80003)->description), 2046u);  // a whole character at the end

  // Event 90 hands over the artifact's id before the show, which then fills the rows for it.
  m_vaskel->SendEvent(WND_ARTIFACT_EQUIP_COMPOSE, 90, 80001, 0);
  m_vaskel->ShowWnd(WND_ARTIFACT_EQUIP_COMPOSE, SHOW_MODE_SHOW);
  // the second item counts: 2 + 1 against 3 is enough; 2 against 3 is short
  EXPECT_EQ(Text("500/11"), "3");
  EXPECT_EQ(At("500/11")->GetForeColor(), kGreen);
  EXPECT_EQ(Text("500/12"), "2");
  EXPECT_EQ(At("500/12")->GetForeColor(), kRed);
  EXPECT_EQ(Text("500/31"), "m504");
  // The table row names three materials, so the last three of the six rows, texts 14 to 16, stay
  // hidden.
  for (int j = 3; j < 6; ++j) EXPECT_FALSE(At("500/" + std::to_string(11 + j))->IsVisible()) << j;
  // the bag's changes redraw the counts while shown
  Set("bag", "2 503 3");
  // No event is sent here: the changed slot reaches the window through its listener on the bag.
  EXPECT_EQ(Text("500/12"), "3");
  Click("500/8");
  EXPECT_TRUE(HasRecord("script", "RMV_ArtifactEquip_Compose?1=80001"));

  // hidden, the rows are reset and the bag is not heard
  m_vaskel->ShowWnd(WND_ARTIFACT_EQUIP_COMPOSE, SHOW_MODE_HIDE);
  EXPECT_FALSE(At("500/11")->IsVisible());
  // A window still listening would write its counts again and bring the row back into view.
  Set("bag", "2 503 1");
  EXPECT_FALSE(At("500/12")->IsVisible());

  // an id of 0 shows nothing and is sent as it is
  m_vaskel->SendEvent(WND_ARTIFACT_EQUIP_COMPOSE, 90, 0, 0);
  m_vaskel->ShowWnd(WND_ARTIFACT_EQUIP_COMPOSE, SHOW_MODE_SHOW);
  EXPECT_FALSE(At("500/11")->IsVisible());
  // Event 101 sends the same script call as the button, with the id last given.
  m_vaskel->SendEvent(WND_ARTIFACT_EQUIP_COMPOSE, 101, 0, 0);
  EXPECT_TRUE(HasRecord("script", "RMV_ArtifactEquip_Compose?1=0"));
}

// One register is followed by three unregisters, from the hide, from event 99 and from the
// destruction, so the cleanup does not depend on whether a listener is still there. The trace is
// cleared after the window is created, which leaves only these calls in the list.
TEST_F(GrandmasterTest, TheArtifactWindowUnregistersFromTheBagOnEveryHideAndWhenDestroyed) {
  WriteWorkFile("Data/scp/ArtifactEquipCompose.cse", "80001,0,501,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,x\r\n");
  ASSERT_NE(m_vaskel->CreateWnd(WND_ARTIFACT_EQUIP_COMPOSE), nullptr);
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(WND_ARTIFACT_EQUIP_COMPOSE, SHOW_MODE_SHOW);
  m_vaskel->ShowWnd(WND_ARTIFACT_EQUIP_COMPOSE, SHOW_MODE_HIDE);
  m_vaskel->SendEvent(WND_ARTIFACT_EQUIP_COMPOSE, 99, 0, 0);  // nothing registered any more
  m_vaskel->DestroyWnd(WND_ARTIFACT_EQUIP_COMPOSE);  // the bag once more
  EXPECT_EQ(Records("registry"),
            (std::vector<std::string>{"register update 0x0001 7 object", "unregister update 0x0001 7 object",
                                      "unregister update 0x0001 7 object", "unregister update 0x0001 7 object"}));
  // Destroyed while shown, it takes the bag's listener back once.
  ASSERT_NE(m_vaskel->CreateWnd(WND_ARTIFACT_EQUIP_COMPOSE), nullptr);
  m_vaskel->ShowWnd(WND_ARTIFACT_EQUIP_COMPOSE, SHOW_MODE_SHOW);
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(WND_ARTIFACT_EQUIP_COMPOSE);
  EXPECT_EQ(Records("registry"), std::vector<std::string>{"unregister update 0x0001 7 object"});
}

// The missing table makes CreateWnd return null, and nothing may be logged about it.
TEST_F(GrandmasterTest, AnArtifactTableThatDoesNotLoadFailsCreateQuietly) {
  RemoveWorkFile("Data/scp/ArtifactEquipCompose.cse");
  m_host->m_trace.Clear();
  EXPECT_EQ(m_vaskel->CreateWnd(WND_ARTIFACT_EQUIP_COMPOSE), nullptr);
  EXPECT_EQ(Records("log"), std::vector<std::string>{});
}

TEST_F(GrandmasterTest, ArtifactCellsDescribeTheArtifactAndItsMaterials) {
  WriteWorkFile("Data/scp/ArtifactEquipCompose.cse", "80001,0,501,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,artifact text\r\n");
  Set("item", "501 m501 3 1");
  auto* wnd = dynamic_cast<CArtifactEquipComposeWnd*>(m_vaskel->CreateWnd(WND_ARTIFACT_EQUIP_COMPOSE));
  ASSERT_NE(wnd, nullptr);
  m_vaskel->SendEvent(WND_ARTIFACT_EQUIP_COMPOSE, 90, 80001, 0);
  m_vaskel->ShowWnd(WND_ARTIFACT_EQUIP_COMPOSE, SHOW_MODE_SHOW);
  XToolTip* tip = Desktop()->GetSysToolTip();
  ASSERT_NE(tip, nullptr);
  // Cell 0 is the artifact and shows the table's description, yet returns 0; a material's cell
  // returns 1. The value alone therefore does not tell whether a tip is up, as cell 4 below also
  // gives 0 and shows none.
  EXPECT_EQ(wnd->GetCells().ShowCellTip(0), 0);
  EXPECT_EQ(tip->GetShownText(), "artifact text");
  EXPECT_EQ(wnd->GetCells().ShowCellTip(1), 1);
  EXPECT_NE(tip->GetShownText().find("m501"), std::string::npos);
  RECT cell, box;
  wnd->GetCells().GetCell(1)->GetWindowRect(&cell);
  tip->GetWindowRect(&box);
  EXPECT_EQ(box.left, cell.right + 50);
  // The earlier tip is hidden first, or it would still be visible and the check on the empty cell
  // would fail.
  tip->Hide();
  EXPECT_EQ(wnd->GetCells().ShowCellTip(4), 0);  // no material there
  EXPECT_FALSE(tip->IsVisible());
}

TEST_F(GrandmasterTest, ComposeWindowSwitchesStagesAndResetsThroughAHideAndShow) {
  Set("workskill", "7 cells=4 prof=5 next=-1 level=2 rank=3");
  // The 48 zero digits are 24 bytes of the record, and the name starts right after them, as text
  // written in hex.
  Set("helper.record", "GetWorkSkillRank 2 3 " + std::string(48, '0') + "4d6173746572");  // "Master"
  m_vaskel->CreateWnd(WND_COMPOSE);
  m_vaskel->ShowWnd(WND_COMPOSE, SHOW_MODE_SHOW);
  EXPECT_EQ(Text("154/0"), "Master");
  EXPECT_EQ(Text("154/12"), "已达最高");
  // The host's notice is shown as it comes, however long.
  const std::string notice(200, 'n');
  m_vaskel->SendEvent(WND_COMPOSE, 97, int(intptr_t(notice.c_str())), 0);
  EXPECT_EQ(Text("154/14"), notice);
  const struct {
    int stage;
    bool confirm, first, second;
  } cases[] = {{2, false, true, false}, {3, false, false, true}, {4, false, false, false}, {0, true, false, false}};
  // Each stage shows at most one of the three buttons, and stage 4 shows none. Going back to 0
  // last checks that the first button returns.
  for (const auto& c : cases) {
    m_vaskel->SendEvent(WND_COMPOSE, 4, c.stage, 0);
    EXPECT_EQ(At("154/8")->IsVisible() != 0, c.confirm) << c.stage;
    EXPECT_EQ(At("154/26")->IsVisible() != 0, c.first) << c.stage;
    EXPECT_EQ(At("154/27")->IsVisible() != 0, c.second) << c.stage;
  }
  m_vaskel->SendEvent(WND_COMPOSE, 4, 3, 0);
  Click("154/27");
  // The request is 32 bytes: 02000200 is four of them and the 56 zeros are the other 28. After the
  // reset below all 32 must be zero, so nothing of this stage may survive it.
  EXPECT_TRUE(HasRecord("workskill", "7 request 02000200" + std::string(56, '0')));
  Click("154/22");
  Click("154/25");  // reset: the window closed and opened again
  EXPECT_TRUE(At("154/8")->IsVisible());
  EXPECT_FALSE(dynamic_cast<XCheckBox*>(At("154/22"))->GetCheck());
  Click("154/8");
  EXPECT_TRUE(HasRecord("workskill", "7 request " + std::string(64, '0')));
}

// ---- the artifact compose window of work skill 18 -------------------------------------------------

// A compose record: luck rate at byte 92, set rates at 96 (40101) and 100 (40102), then
// 200 description bytes at 148 with no zero among them.
std::string HechengRecord(int luck, int set2, int set1) {
  // Two hex digits make one byte, so lengths are doubled: 92 bytes come before the luck rate.
  std::string hex(92 * 2, '0');
  for (int v : {luck, set2, set1}) {
    char b[9];
    // Low byte first, so a rate of 20 is written as 14000000.
    snprintf(b, sizeof b, "%02x%02x%02x%02x", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, (v >> 24) & 0xFF);
    hex += b;
  }
  // The three rates end at byte 104; zeros fill the gap up to the description at 148.
  hex += std::string((148 - 104) * 2, '0');
  for (int i = 0; i < 200; ++i) hex += "78";  // 'x'
  // Four 'y' bytes follow the description directly. A reader that looks for a terminating zero
  // instead of stopping at 200 bytes would show them.
  return hex + "79797979";
}

// Each rate is the record's value times the number of stones in the cell. Luck 20 with 3 stones
// gives 60%; set rate 20 with 6 stones gives 120, shown as 100%. The success rate has no such cap:
// 30 with 5 stones shows 150%. Stone 40101 uses the second set's rate and 40102 the first's.
TEST_F(GrandmasterTest, HechengRatesFollowTheStones) {
  struct Case {
    int luck, set2, set1;
    u32 setStone;
    int setCount, luckCount;
    const char* setText;
    const char* successText;
    const char* word;
  };
  const Case cases[] = {
      {20, 0, 0, 0, 0, 3, "生成套装率+0%", "合成成功率+60%", "希望较大"},
      {15, 0, 0, 0, 0, 3, "生成套装率+0%", "合成成功率+45%", ""},
      {30, 20, 0, 40101, 6, 5, "生成套装2:+100%", "合成成功率+150%", ""},
      {0, 0, 7, 40102, 2, 1, "生成套装1:+14%", "合成成功率+0%", "希望渺茫"},
      // products past an int: the set rate still caps at 100, the success rate at the int's top
      {2000000000, 2000000000, 0, 40101, 6, 3, "生成套装2:+100%", "合成成功率+2147483647%", ""},
  };
  Set("item", "9001 sword 1 1");
  Set("object", "0x100000001 4 type=9001");
  Show(WND_8L_HECHENG, 18, 13);
  for (const Case& c : cases) {
    // The record and cells 0, 5 and 6 are all in place before the last event, so the texts checked
    // belong to this case and not to a mix with the one before.
    Set("helper.record", "GetHechengDef 9001 " + HechengRecord(c.luck, c.set2, c.set1));
    Set("workskill.cell", "18 0 9001 1 0x100000001");
    Set("workskill.cell", "18 5 " + std::to_string(c.setStone) + " " + std::to_string(c.setCount));
    Set("workskill.cell", "18 6 40200 " + std::to_string(c.luckCount));
    CellsChanged(WND_8L_HECHENG);
    EXPECT_EQ(Text("232/14"), c.setText) << c.luck;
    EXPECT_EQ(Text("232/15"), c.successText) << c.luck;
    EXPECT_EQ(Text("232/21"), c.word) << c.luck;
  }
  // the record's 200 description bytes, no more
  std::string shown = Text("232/18");
  // The label's text may be broken into lines, so the line breaks are taken out before the 200
  // characters are compared.
  shown.erase(std::remove(shown.begin(), shown.end(), '\n'), shown.end());
  EXPECT_EQ(shown, std::string(200, 'x'));
}

// The bands do not touch: 9, 45 and 75 fall between them and have no word, and neither has a rate
// below 0 or above 100. Such a rate gives an empty string, not null, which EXPECT_STREQ would tell
// apart.
TEST(HechengChanceWord, BandsOfTheSuccessRate) {
  const struct {
    int rate;
    const char* word;
  } cases[] = {{0, "希望渺茫"}, {9, ""},          {10, "福祸难卜"},   {40, "福祸难卜"},  {45, ""}, {50, "希望较大"},
               {70, "希望较大"}, {75, ""},       {80, "希望非常大"}, {100, "希望非常大"}, {101, ""}, {-10, ""}};
  for (const auto& c : cases) EXPECT_STREQ(C8LHechengWnd::GetChanceWord(c.rate), c.word) << c.rate;
}

// The last value, 250, is spread over the sockets at up to 100% each: 100, 100 and 50. The level
// limits how many are listed: three at 7, two at 6 and none at 3, where the text is empty.
TEST_F(GrandmasterTest, HechengSocketTextFollowsTheRefineLevel) {
  Set("item", "9001 sword 1 1");
  Set("object", "0x100000001 4 type=9001");
  Set("helper.record", "GetHechengDef 9001 " + HechengRecord(0, 0, 0));
  Show(WND_8L_HECHENG, 18, 13);
  const i32 values[6] = {0, 0, 0, 0, 0, 250};
  const struct {
    int level;
    const char* text;
  } cases[] = {{7, "[插槽] 一:100%,二:100%,三:50%"}, {6, "[插槽] 一:100%,二:100%"}, {3, ""}};
  for (const auto& c : cases) {
    Set("object", "0x100000001 4 type=9001 attr.7=" + std::to_string(c.level));
    Set("workskill.cell", "18 0 9001 1 0x100000001");
    CellsChanged(WND_8L_HECHENG);
    // The length here is in bytes, 6 * 4 = 24, while event 0 passes the number of entries.
    m_vaskel->SendEvent(WND_8L_HECHENG, 1, int(intptr_t(values)), sizeof values);
    EXPECT_EQ(Text("232/20"), c.text) << c.level;
  }
}

}  // namespace
