// Window 90 on the stand-in host: both layouts' places, the shortcut-cell query and the
// event table, the born notice and its timer, the keys, the PK and movement modes with
// their pictures and tips, the mount throttle and the PK key settings (window 395).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "controls/ButtonEx.h"
#include "controls/ProcessBarEx.h"
#include "controls/ViewBoxButtonBase.h"
#include "helper/AutoRecoverMgr.h"
#include "hud/MainWnd.h"
#include "hud/UserSetting.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XToolTip.h"
#include "platform/win32/Win32Host.h"
#include "social/PKModelWnd.h"
#include "tests/helper/HelperSettings.h"
#include "tests/hud/HudTestSupport.h"
#include "tests/support/PostedSizes.h"

namespace {

// Each test creates window 90 for a client type, usually shows it, then feeds it events, keys,
// clicks and delivered notices. Results are read from its controls, from the shortcut manager and
// from the host's trace, which is often cleared first so that only the next step's records count.
// Showing the window registers its listeners, so notices are delivered after a show. Shortcut
// entries are numbered page times 10 plus column. Time moves only when a test advances the host's
// timers.
constexpr int kSkill = 3001;

class MainWndTest : public HudTest {
 protected:
  CHelperStatePutBack m_putBack;  // the privilege record reaches the helper's recovery

  void SetUp() override {
    HudTest::SetUp();
    CUserSetting::GetInstance()->SetActorName("Hero9");
    // The settings object is a singleton that outlives a test. With the flag at 0 the first born
    // notice of each test may apply its block.
    CUserSetting::GetInstance()->SetUserSettingLoaded(0);
  }
  CMainWnd* Make(int clientType) {
    // The client type has to be set before the window is created, as the layout is chosen then: 1
    // for 800 x 600, 0 for 1024 x 768. A window that cannot be made comes back as null.
    m_host->m_clientType = clientType;
    return dynamic_cast<CMainWnd*>(m_vaskel->CreateWnd(90));
  }
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
  }
  static RECT RectOf(XWindow* w) {
    // A null window gives an all-zero rectangle, so a missing control shows up as a failed
    // comparison and not as a crash.
    RECT r{};
    if (w) w->GetWindowRect(&r);
    return r;
  }
  void KeyWith(int modifierVk, int vk) {
    // The high bit is the one GetKeyState uses for "held down". The modifier is released
    // afterwards, or the next plain key would count as a combination.
    Win32_SetKeyState(modifierVk, short(0x8000));
    Key(vk);
    Win32_SetKeyState(modifierVk, 0);
  }
  // {answer in p1, answer in p2} of the shortcut-cell query for a column.
  std::pair<int, int> Query(int column) {
    // 65535 is a marker: it is still there afterwards if the window did not write an id. The
    // column variable is both question and answer, as the window overwrites it with its result.
    int id = 65535;
    m_vaskel->SendEvent(90, CMainWnd::EVENT_CELL_QUERY, int(intptr_t(&column)), int(intptr_t(&id)));
    return {column, id};
  }
  void Born(const std::vector<uint8_t>& notice) {
    // No source is named, so the notice counts as the player's own. The born test passes a source
    // explicitly to stand for another actor.
    m_host->m_registry.DeliverAction(0x4037, notice);
  }
  void ClearTrace() { m_host->m_trace.Clear(); }
};

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Str(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

TEST_F(MainWndTest, BothLayoutsPlaceTheBarItsCellsButtonsAndGuides) {
  struct Row {
    int clientType;
    // Positions are on the screen. In both layouts cell 9 starts 243 pixels right of cell 0, so
    // the ten cells of 24 pixels stand 27 apart.
    RECT window, cell0, cell9, bag, expBar, guide0;
    const char* background;
  };
  const Row rows[] = {
      {1, {0, 548, 800, 600}, {50, 563, 74, 587}, {293, 563, 317, 587}, {560, 562, 588, 588}, {0, 594, 800, 600},
       {558, 560, 590, 592}, "main\\BG.bmp"},
      {0, {0, 716, 1024, 768}, {161, 733, 185, 757}, {404, 733, 428, 757}, {670, 732, 698, 758},
       {117, 764, 917, 770}, {558, 728, 590, 760}, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("client type " + std::to_string(r.clientType));
    CMainWnd* main = Make(r.clientType);
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(SameRect(RectOf(main), r.window)) << Str(RectOf(main));
    // The cells of all pages lie on the same places; which page is seen depends on visibility
    // alone.
    for (int page = 0; page < CMainWnd::kPages; ++page) {
      EXPECT_TRUE(SameRect(RectOf(main->GetCell(page, 0)), r.cell0)) << Str(RectOf(main->GetCell(page, 0)));
      EXPECT_TRUE(SameRect(RectOf(main->GetCell(page, 9)), r.cell9)) << Str(RectOf(main->GetCell(page, 9)));
      for (int j = 0; j < CMainWnd::kColumns; ++j)
        EXPECT_EQ(main->GetCell(page, j)->GetLeftTopText(), std::to_string((j + 1) % 10)) << "labels 1 to 9, then 0";
    }
    EXPECT_TRUE(SameRect(RectOf(At("90/0")), r.bag)) << Str(RectOf(At("90/0")));
    EXPECT_TRUE(SameRect(RectOf(At("90/13")), r.expBar)) << Str(RectOf(At("90/13")));
    EXPECT_TRUE(SameRect(RectOf(main->GetHighlight(0)), r.guide0)) << Str(RectOf(main->GetHighlight(0)));
    for (int k = 0; k < CMainWnd::kHighlights; ++k) EXPECT_FALSE(main->GetHighlight(k)->IsVisible());
    EXPECT_EQ(main->GetImagePath(), r.background);
    EXPECT_TRUE(main->GetCell(0, 3)->IsVisible() && !main->GetCell(1, 3)->IsVisible()) << "page 0 shows";
    // The id 90 has to be free again before the other layout can be made.
    m_vaskel->DestroyWnd(90);
  }
}

TEST_F(MainWndTest, APictureTheLibraryCannotMakeFailsOnlyTheSmallLayout) {
  // The module is stopped while the resource file is changed, and the start below reads the new
  // text.
  Stop();
  std::string res;
  {
    FILE* f = fopen(WorkPath("Data/scp/Window.res").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) res.append(buf, n);
    fclose(f);
  }
  size_t start = res.find("XMainWnd 90 \"MainBar\" {");
  ASSERT_NE(start, std::string::npos);
  // The first closing brace at the start of a line after the heading ends the window's block. The
  // match begins at the line feed before it, so end + 1 is the place just ahead of the brace and
  // the two new controls land inside the block.
  size_t end = res.find("\n}\n", start);
  ASSERT_NE(end, std::string::npos);
  res.insert(end + 1,
             "  StaticBitmap 48 \"Plate\" {\n    rect = 0, 0, 4, 4\n  }\n"
             "  animate 49 \"Glow\" {\n    rect = 0, 0, 4, 4\n  }\n");
  WriteWorkFile("Data/scp/Window.res", res);
  ASSERT_EQ(Start(), 1);
  m_host->m_trace.Clear();
  EXPECT_EQ(Make(1), nullptr) << "800 x 600: made like any other type, so it fails";
  // The window that failed is destroyed, and its destructor withdraws the show events.
  EXPECT_EQ(Records("showevent"), std::vector<std::string>{"off 90"});
  EXPECT_NE(Make(0), nullptr) << "1024 x 768: skipped, as is the animation";
}

TEST_F(MainWndTest, TheCellQueryAnswersByTheEntryOfTheShownPage) {
  Set("item", "6001 \"药水\" 2 1");
  Set("item", "7001 \"白马\" 2 14");
  CMainWnd* main = Make(0);
  ASSERT_NE(main, nullptr);
  CMainWndViewBoxMgr* mgr = main->GetMgr();
  // The arguments are entry, type and id. Entry 24 is page 2, column 4, which is where the row
  // with the skill looks for it.
  mgr->SetEntry(1, 1, 6001);
  mgr->SetEntry(2, 2, 7001);
  mgr->SetEntry(24, 3, kSkill);
  struct Row {
    int page, column;
    // A first value of 1 means that the window has dealt with the cell, 0 that the game must use
    // the id given as the second value.
    std::pair<int, int> answer;
    const char* event;  // sent to the bag or the mount bag, or null
  } rows[] = {
      {0, 3, {1, 65535}, nullptr},          // empty: handled, the id untouched
      {0, 1, {1, 65535}, "130:5 6001 0"},   // an item goes to the bag
      {0, 2, {1, 65535}, "1000058:5 7001 0"},  // a mount to the mount bag
      {2, 4, {0, kSkill}, nullptr},         // entry 24: the game uses the skill
      {1, 4, {1, 65535}, nullptr},          // entry 14 is empty
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("page " + std::to_string(r.page) + " column " + std::to_string(r.column));
    // The page is set before the trace is cleared, so that this event is not among those collected
    // below.
    m_vaskel->SendEvent(90, CMainWnd::EVENT_SET_PAGE, r.page, 0);
    ClearTrace();
    EXPECT_EQ(Query(r.column), r.answer);
    std::vector<std::string> sent;
    // Events to window 90 itself, such as the query, are skipped; what stays is what the window
    // sent to others.
    for (const std::string& e : Records("event"))
      if (e.rfind("90:", 0) != 0) sent.push_back(e);
    EXPECT_EQ(sent, r.event ? std::vector<std::string>{r.event} : std::vector<std::string>{});
  }
}

TEST_F(MainWndTest, EventTableCopiesPageZeroChecksTheCoolDownBlockAndIgnoresFarGuides) {
  CMainWnd* main = Make(0);
  ASSERT_NE(main, nullptr);
  main->GetMgr()->SetEntry(0, 3, kSkill);
  // Entry 10 is the first cell of page 1, which is the page shown. An answer taken from the shown
  // page would give this item and not the skill.
  main->GetMgr()->SetEntry(10, 1, 6001);
  m_vaskel->SendEvent(90, CMainWnd::EVENT_SET_PAGE, 1, 0);
  // One slot more than a page has, filled with 0x55, so that a write past the tenth slot is
  // noticed.
  SShortCutSlot out[11];
  memset(out, 0x55, sizeof out);
  EXPECT_EQ(m_vaskel->SendEvent(90, CMainWnd::EVENT_GET_PAGE0, int(intptr_t(out)), 0), 1);
  EXPECT_TRUE(out[0].type == 3 && out[0].id == kSkill) << "page 0, whatever page shows";
  EXPECT_EQ(out[1].type, -1);
  EXPECT_EQ(out[10].type, 0x55555555) << "80 bytes, no more";

  // Three ints make the 12 bytes the event expects. A size of 8 or a null block is refused with 0.
  int block[3] = {kSkill, 12, 1};
  EXPECT_EQ(m_vaskel->SendEvent(90, CMainWnd::EVENT_SWITCH_COOLDOWN, int(intptr_t(block)), 12), 1);
  EXPECT_EQ(m_vaskel->SendEvent(90, CMainWnd::EVENT_SWITCH_COOLDOWN, int(intptr_t(block)), 8), 0);
  EXPECT_EQ(m_vaskel->SendEvent(90, CMainWnd::EVENT_SWITCH_COOLDOWN, 0, 12), 0);
  EXPECT_EQ(m_vaskel->SendEvent(90, 555, 0, 0), 1) << "an unknown event";

  m_vaskel->SendEvent(90, CMainWnd::EVENT_SHOW_HIGHLIGHT, 3, 0);
  EXPECT_TRUE(main->GetHighlight(3)->IsVisible());
  m_vaskel->SendEvent(90, CMainWnd::EVENT_HIDE_HIGHLIGHT, 3, 0);
  EXPECT_FALSE(main->GetHighlight(3)->IsVisible());
  // Numbers outside the guides, on either side, are answered with 1 like any other event and must
  // not reach the guide array.
  EXPECT_EQ(m_vaskel->SendEvent(90, CMainWnd::EVENT_SHOW_HIGHLIGHT, 12, 0), 1);
  EXPECT_EQ(m_vaskel->SendEvent(90, CMainWnd::EVENT_SHOW_HIGHLIGHT, -1, 0), 1);
}

TEST_F(MainWndTest, TheBornNoticeAppliesTheBlockOnceLoadsTheBarAndTheTimerWakesTheBars) {
  CMainWnd* main = Make(0);
  ASSERT_NE(main, nullptr);
  m_vaskel->ShowWnd(90, 5);
  std::vector<uint8_t> notice(341, 0);
  // The block begins at byte 261 and fills the rest of the notice, 341 - 261 = 80 bytes. Its id is
  // stored low byte first: 0xB9 and 0x0B make 0x0BB9, which is 3001.
  uint8_t* block = notice.data() + 261;
  block[0] = 1;           // present
  block[1] = 3 << 4;      // slot 2: a skill
  block[7 + 6] = 0xB9;    // its id 3001
  block[7 + 7] = 0x0B;

  m_host->m_registry.DeliverAction(0x4037, notice, {&m_host->m_objects});
  EXPECT_EQ(main->GetMgr()->GetEntryType(2), -1) << "another actor's notice changes nothing";
  EXPECT_FALSE(HasRecord("timer", "set 0 2000 CMainWnd::OnAction"));

  ClearTrace();
  Born(notice);
  // The flag is what keeps a later notice from applying its block over the player's own changes.
  EXPECT_EQ(CUserSetting::GetInstance()->IsUserSettingLoaded(), 1);
  EXPECT_EQ(main->GetMgr()->GetEntryType(2), 3);
  EXPECT_EQ(main->GetMgr()->GetEntryId(2), kSkill);
  std::vector<std::string> events;
  for (const std::string& e : Records("event"))
    if (e.rfind("90:", 0) != 0) events.push_back(e);  // the guide's own steps
  EXPECT_EQ(events, (std::vector<std::string>{"183:1 0 0", "267:1 0 0"}));
  EXPECT_TRUE(HasRecord("timer", "set 0 2000 CMainWnd::OnAction"));

  ClearTrace();
  // One millisecond short of the two seconds nothing may have been sent yet.
  m_host->m_timers.Advance(1999);
  EXPECT_TRUE(Records("event").empty());
  m_host->m_timers.Advance(1);
  EXPECT_EQ(Records("event"), (std::vector<std::string>{"195:1 0 0", "115:5 0 0", "244:5 0 0"}));
  EXPECT_TRUE(HasRecord("timer", "kill 0 2000 CMainWnd::OnAction")) << "one shot";

  // The player changes the bar; the block of the next born notice is not applied again.
  main->GetMgr()->SetEntry(2, -1, 0);
  // Hiding and showing registers the born listener afresh, so the next notice is sure to be heard.
  m_vaskel->ShowWnd(90, 0);
  m_vaskel->ShowWnd(90, 5);
  Born(notice);
  EXPECT_EQ(main->GetMgr()->GetEntryType(2), -1) << "what the player filed is what loads";

  // A notice too short for the block loads the bar and starts the timer all the same.
  CUserSetting::GetInstance()->SetUserSettingLoaded(0);
  m_vaskel->ShowWnd(90, 0);
  m_vaskel->ShowWnd(90, 5);
  ClearTrace();
  Born(std::vector<uint8_t>(300, 1));
  EXPECT_EQ(CUserSetting::GetInstance()->IsUserSettingLoaded(), 0);
  EXPECT_TRUE(HasRecord("timer", "set 0 2000 CMainWnd::OnAction"));
}

TEST_F(MainWndTest, TheBornNoticesTimerGoesWithTheWindowOrTheModuleWithinItsTwoSeconds) {
  for (bool destroy : {true, false}) {
    SCOPED_TRACE(destroy ? "destroyed" : "stopped");
    // Each turn ends with Stop, so the second one has no module left and must start it again.
    if (!m_vaskel) {
      ASSERT_EQ(Start(), 1);
    }
    ASSERT_NE(Make(0), nullptr);
    m_vaskel->ShowWnd(90, 5);
    Born(std::vector<uint8_t>(341, 0));
    ASSERT_TRUE(HasRecord("timer", "set 0 2000 CMainWnd::OnAction"));
    // Half of the two seconds, so the timer is still pending when the window or the module goes.
    m_host->m_timers.Advance(1000);
    if (destroy) {
      ClearTrace();
      m_vaskel->DestroyWnd(90);
      EXPECT_TRUE(HasRecord("timer", "kill 0 2000 CMainWnd::OnAction"));
      for (const std::string& t : m_host->m_timers.Describe()) EXPECT_EQ(t.find("CMainWnd::"), std::string::npos) << t;
      m_host->m_timers.Advance(2000);  // under ASan a timer left behind calls the freed window here
    }
    // Stop reports what was left behind, and nothing of this window may be among it, whichever way
    // it ended.
    for (const std::string& left : Stop()) EXPECT_EQ(left.find("CMainWnd::"), std::string::npos) << left;
  }
}

TEST_F(MainWndTest, TheMessageCentreHearsOfTheFirstShowOnlyUntilAHide) {
  ASSERT_NE(Make(0), nullptr);
  m_vaskel->ShowWnd(90, 5);
  // A second show of a visible window must not be reported again; the hide further down makes the
  // next show count once more.
  m_vaskel->ShowWnd(90, 5);
  EXPECT_EQ(Records("msgcenter"), std::vector<std::string>{"mainshown"});
  m_vaskel->ShowWnd(90, 0);
  m_vaskel->ShowWnd(90, 5);
  EXPECT_EQ(Records("msgcenter").size(), 2u);
}

TEST_F(MainWndTest, AShowUnregistersTheBornListenersBeforeRegisteringThemEvenTheFirstTime) {
  ASSERT_NE(Make(0), nullptr);
  // Cleared after the creation, so that the list holds what the first show alone does. The two
  // removals are expected although nothing was registered before.
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(90, 5);
  std::vector<std::string> actions;
  for (const std::string& r : Records("registry"))
    if (r.find(" action ") != std::string::npos) actions.push_back(r);
  EXPECT_EQ(actions, (std::vector<std::string>{"unregister action 0x4037 3 any", "unregister action 0x1091 3 gamedata",
                                               "register action 0x4037 3 any CMainWnd::RegBorn",
                                               "register action 0x1091 3 gamedata CMainWnd::RegVIPAutoPetEatHappyness",
                                               "register action 0x1075 3 any CMainWnd::RegVIPAutoPetEatHappyness"}));
}

// Each show and each birth registers what it states, whatever is registered already;
// the actor and bag removals go out while their sources are stored.
TEST_F(MainWndTest, ShowsAndBirthsRegisterEachTimeAndRemovalsFollowTheStoredSources) {
  ASSERT_NE(Make(0), nullptr);
  m_vaskel->ShowWnd(90, 5);
  m_vaskel->ShowWnd(90, 0);
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(90, 5);
  // Sent straight to the window, because a repeated ShowWnd would not reach it. This notice finds
  // the source stored by the show, so it removes 0x1035 once before registering it again.
  m_vaskel->SendEvent(90, EVENT_SHOW_NOTICE, 1, 0);  // the manager tells a shown window nothing
  Born({});
  // Keeps the records of three messages and cuts off the handler's name, so that the comparison is
  // about order and source only.
  auto own = [this] {
    std::vector<std::string> out;
    for (const std::string& r : Records("registry"))
      if (r.find("0x1035 3") != std::string::npos || r.find("0x0001 7") != std::string::npos ||
          r.find("0x1075 3") != std::string::npos)
        out.push_back(r.substr(0, r.find(" CMainWnd::")));
    return out;
  };
  EXPECT_EQ(own(), (std::vector<std::string>{
                       "register update 0x1035 3 gamedata",
                       "register action 0x1075 3 any",
                       "unregister update 0x1035 3 gamedata",
                       "register update 0x1035 3 gamedata",
                       "register action 0x1075 3 any",
                       "register update 0x1035 3 gamedata",
                       "register update 0x0001 7 object",
                   }));
  // The hide must remove both the actor's and the bag's registration, once each, and forget their
  // sources. The notice sent after it then has nothing to remove.
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(90, 0);
  m_vaskel->SendEvent(90, EVENT_SHOW_NOTICE, 0, 0);
  EXPECT_EQ(own(), (std::vector<std::string>{"unregister update 0x1035 3 gamedata", "unregister update 0x0001 7 object"}))
      << "a second hide finds no source stored";
}

TEST_F(MainWndTest, KeysUseCellsAndButtonsFromActorCreatedUntilReselect) {
  CMainWnd* main = Make(0);
  ASSERT_NE(main, nullptr);
  m_vaskel->ShowWnd(90, 5);
  CNotedEvents used;
  // A local listener, so it must be removed again before the test returns and the object is gone.
  m_vaskel->AddListener(90, CMainWnd::UI_MAIN_5, &used);
  // Entry 2 is reached with Shift+3 on page 0, entry 19 with Shift+0 on page 1, since the digit 0
  // stands for column 9.
  main->GetMgr()->SetEntry(2, 3, kSkill);
  main->GetMgr()->SetEntry(19, 3, kSkill + 1);
  main->GetMgr()->SetEntry(3, 1, 6001);

  KeyWith(VK_SHIFT, '3');
  EXPECT_TRUE(used.m_events.empty()) << "no keys before the actor is created";
  m_vaskel->SendEvent(90, CMainWnd::EVENT_ACTOR_CREATED, 0, 0);
  EXPECT_TRUE(HasRecord("event", "1000063:101 1 0"));
  KeyWith(VK_SHIFT, '3');
  KeyWith(VK_SHIFT, '4');  // an item: the window dealt with it
  KeyWith(VK_SHIFT, '5');  // empty
  // Up goes from page 0 to page 1. The message counts from 1 and so speaks of the second bar.
  Key(VK_UP);
  EXPECT_EQ(main->GetMgr()->GetPage(), 1);
  EXPECT_TRUE(HasRecord("msgbox", "切换到第2个快捷栏"));
  KeyWith(VK_SHIFT, '0');  // column 9 of page 1: entry 19
  // Only the two skills are passed on to the game. The item, the empty cell and the press before
  // the actor was created leave no event.
  EXPECT_EQ(used.m_events, (std::vector<std::pair<int, int>>{{kSkill, 0}, {kSkill + 1, 0}}));
  // F3 jumps straight to page index 2.
  Key(VK_F3);
  EXPECT_EQ(main->GetMgr()->GetPage(), 2);

  ClearTrace();
  KeyWith(VK_CONTROL, 'Z');
  EXPECT_EQ(Records("gamemsg"), std::vector<std::string>{"16428 02000000"}) << "run (1) asks for rest (2)";
  Key('Z');
  EXPECT_TRUE(HasRecord("worldmap", "button")) << "Z alone is the map button";

  m_vaskel->SendEvent(90, CMainWnd::EVENT_ACTOR_RESELECT, 0, 0);
  EXPECT_TRUE(HasRecord("event", "1000063:101 0 0"));
  used.m_events.clear();
  KeyWith(VK_SHIFT, '1');
  // Down goes from page 2 back to 1: paging still works after the reselect, while the cells no
  // longer answer.
  Key(VK_DOWN);
  EXPECT_TRUE(used.m_events.empty());
  EXPECT_EQ(main->GetMgr()->GetPage(), 1) << "Up and Down stay";
  m_vaskel->RemoveListener(90, CMainWnd::UI_MAIN_5, &used);
}

TEST_F(MainWndTest, AGuideShownTakesTheButtonsClickForTheGame) {
  CMainWnd* main = Make(0);
  ASSERT_NE(main, nullptr);
  m_vaskel->ShowWnd(90, 5);
  CNotedEvents guided;
  m_vaskel->AddListener(90, CMainWnd::UI_MAIN_9, &guided);
  // Guide 0 belongs to button 90/0. While it is visible the click is reported to the listener with
  // the guide's number, and the button's own action is left out.
  m_vaskel->SendEvent(90, CMainWnd::EVENT_SHOW_HIGHLIGHT, 0, 0);
  Click("90/0");
  EXPECT_EQ(guided.m_events, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_FALSE(HasRecord("sound", "558")) << "the bag is left alone";
  m_vaskel->SendEvent(90, CMainWnd::EVENT_HIDE_HIGHLIGHT, 0, 0);
  m_vaskel->SendEvent(90, CMainWnd::EVENT_SHOW_HIGHLIGHT, 7, 0);
  Click("90/7");
  EXPECT_EQ(guided.m_events.back(), std::make_pair(7, 0)) << "the menu looks at 5, then 7";
  // Guide 0 is hidden by now, so the same button does its own work again, heard as sound 558.
  Click("90/0");
  EXPECT_TRUE(HasRecord("sound", "558"));
  m_vaskel->RemoveListener(90, CMainWnd::UI_MAIN_9, &guided);
}

TEST_F(MainWndTest, PkAndMovementModesSetTheirPicturesAndTips) {
  CMainWnd* main = Make(0);
  ASSERT_NE(main, nullptr);
  m_vaskel->ShowWnd(90, 5);
  auto* pk = dynamic_cast<CButtonEx*>(At("90/8"));
  auto* move = dynamic_cast<CButtonEx*>(At("90/9"));
  ASSERT_TRUE(pk && move);
  m_vaskel->SendEvent(90, CMainWnd::EVENT_PK_MODE, 2, 0);
  EXPECT_EQ(pk->GetImagePath(), "Main\\Buttons\\PK_Tribe.bmp");
  EXPECT_NE(pk->GetBitmapHover(), nullptr);
  // Hover and pressed state share one picture.
  EXPECT_EQ(pk->GetBitmapHover(), pk->GetBitmapDown());
  m_vaskel->SendEvent(90, CMainWnd::EVENT_PK_MODE, 7, 0);
  // A mode without a picture clears all three states, so the picture of mode 2 does not stay
  // behind.
  EXPECT_TRUE(!pk->GetBitmapUp() && !pk->GetBitmapDown() && !pk->GetBitmapHover()) << "outside the table";

  // The tip and the click go by the mode the game holds, 3 here, and not by the 7 sent in the last
  // event.
  Set("pk.mode", "3");
  RECT r = RectOf(pk);
  m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  XToolTip* tip = Desktop()->GetSysToolTip();
  EXPECT_TRUE(tip->IsVisible());
  EXPECT_EQ(std::string(tip->GetText()),
            "[g ]团队PK模式(ctrl+a)\r\n[y ]该模式下可以PK非本队伍的玩家\r\n[j ]右键点击该处进行~键设置");
  Click("90/8");
  EXPECT_EQ(pk->GetImagePath(), "Main\\Buttons\\PK_PK.bmp") << "the next mode, 4";
  EXPECT_TRUE(HasRecord("sound", "554"));
  // The tip is rewritten by the click while the mouse stays on the button. Only its beginning is
  // compared.
  EXPECT_EQ(std::string(tip->GetText()).rfind("[g ]普通PK模式(ctrl+a)", 0), 0u);
  m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_FALSE(tip->IsVisible()) << "leaving the button hides the tip";

  // The game reports the movement mode with the actor's attributes.
  Set("attr.39", "2");
  // The notice itself is empty; the window reads the mode from the attribute set just before.
  m_host->m_registry.DeliverUpdate(0x1035, {});
  EXPECT_EQ(move->GetImagePath(), "Main\\Buttons\\Act_Sit.bmp");
  EXPECT_EQ(move->m_nTag1, 2);
  ClearTrace();
  Click("90/9");
  // The message carries the wanted mode as four bytes, low byte first. Together with Ctrl+Z going
  // from 1 to 2, this gives the round walk 0, run 1, rest 2, walk 0.
  EXPECT_EQ(Records("gamemsg"), std::vector<std::string>{"16428 00000000"}) << "after rest comes walk";
  EXPECT_EQ(move->GetImagePath(), "Main\\Buttons\\Act_Sit.bmp") << "until the game says so";
  EXPECT_EQ(std::string(tip->GetText()), "休息模式(ctrl+z)") << "the tip of the mode under the mouse";

  // The game's attribute at the int limit: the next mode is counted without overflow.
  Set("attr.39", "2147483647");
  m_host->m_registry.DeliverUpdate(0x1035, {});
  ClearTrace();
  Click("90/9");
  EXPECT_EQ(Records("gamemsg"), std::vector<std::string>{"16428 02000000"});
}

TEST_F(MainWndTest, TheBarsShowExperienceAndTheAdvancedBarFollowsCultivation) {
  CMainWnd* main = Make(0);
  ASSERT_NE(main, nullptr);
  Set("player.level", "10");
  Set("levelexp", "10 5000");  // the next level's
  Set("attr.1005", "1234");
  m_vaskel->ShowWnd(90, 5);
  // The bar takes its values over when this update arrives: the maximum from the level table, the
  // position from the attribute.
  m_host->m_registry.DeliverUpdate(0x1035, {});
  auto* exp = dynamic_cast<CProcessBarEx*>(At("90/13"));
  auto* adv = dynamic_cast<CProcessBarEx*>(At("90/35"));
  EXPECT_EQ(exp->GetMax(), 5000);
  EXPECT_EQ(exp->GetPos(), 1234);
  RECT r = RectOf(exp);
  m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM(r.left + 100, (r.top + r.bottom) / 2));
  EXPECT_EQ(std::string(Desktop()->GetSysToolTip()->GetText()), "经验值: 1234 / 5000");

  EXPECT_FALSE(adv->IsVisible()) << "no cultivation level";
  Set("cultivation", "2");
  m_vaskel->SendEvent(90, CMainWnd::EVENT_REFRESH_ADV_BAR, 0, 0);
  // Without the record the bar gets a maximum of 1 and position 0 and stays hidden.
  EXPECT_TRUE(adv->GetMax() == 1 && adv->GetPos() == 0 && !adv->IsVisible()) << "a level without its record";
  // Fifteen fields of four bytes. The last begins at byte 56 and holds the maximum, low byte
  // first: 0x90 + 0x01 * 256 = 144 + 256 = 400.
  std::string record(15 * 4, '\0');
  record[14 * 4] = char(0x90);  // 400
  record[14 * 4 + 1] = 0x01;
  std::string hex;
  // Read as unsigned char, because 0x90 in a signed char would be negative and give a wrong index
  // into the digits.
  for (unsigned char c : record) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
  Set("record", "GetCultivationDef 2 0 " + hex);
  m_vaskel->SendEvent(90, CMainWnd::EVENT_REFRESH_ADV_BAR, 0, 0);
  EXPECT_TRUE(adv->GetMax() == 400 && adv->IsVisible());
}

TEST_F(MainWndTest, TheMountButtonRefusesASecondPressWithinASecond) {
  ASSERT_NE(Make(0), nullptr);
  m_vaskel->ShowWnd(90, 5);
  const char* tip = "你操作的太频繁了，请稍后再试";
  Click("90/47");
  EXPECT_FALSE(HasRecord("msgbox", tip));
  // 999 ms after the accepted press, still within the second.
  m_host->m_timers.Advance(999);
  Click("90/47");
  EXPECT_TRUE(HasRecord("msgbox", tip));
  ClearTrace();
  m_host->m_timers.Advance(1);
  // 1000 ms after the first press but only 1 ms after the refused one. A refused press must
  // therefore not restart the wait.
  Click("90/47");
  EXPECT_FALSE(HasRecord("msgbox", tip)) << "a second after the accepted press";
}

TEST_F(MainWndTest, ThePetButtonWithoutLoadedPetsPostsTheLoadingTextInA64ByteMessage) {
  ASSERT_NE(Make(0), nullptr);
  CPostedSizes probe;  // no pet data either
  IGameData* own = m_host->m_pGameData;
  // The probe replaces the host's game data for this one event only. The host's own is put back
  // before anything else runs, as the probe is a local.
  m_host->m_pGameData = &probe;
  m_vaskel->SendEvent(90, CMainWnd::EVENT_PET, 0, 0);
  m_host->m_pGameData = own;
  EXPECT_EQ(probe.posts, std::vector<std::string>{"16446 64 数据读取中，请稍候"});
}

TEST_F(MainWndTest, TheRightButtonOnPkOpensTheKeySettingsWhoseMaskIsKeptAndFired) {
  // A null value deletes the key, so the window has to fall back on its default mask.
  WritePrivateProfileStringA("Option", "PKModel", nullptr, WorkPath("config.ini").c_str());
  ASSERT_NE(Make(0), nullptr);
  m_vaskel->ShowWnd(90, 5);
  RECT r = RectOf(At("90/8"));
  ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, true);
  ASSERT_NE(Desktop()->FindWindowByID(395), nullptr) << "made by the first press";
  ASSERT_TRUE(m_vaskel->IsWndVisible(395)) << "which shows itself";
  ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, true);
  ASSERT_TRUE(m_vaskel->IsWndVisible(395)) << "a visible one is left as it is";
  auto box = [&](int i) { return dynamic_cast<XCheckBox*>(At("395/" + std::to_string(8 + i))); };
  // Box i stands for bit i of the mask: 34 = 2 + 32, so boxes 1 and 5 are ticked.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(box(i)->GetState(), i == 1 || i == 5 ? 1 : 0) << "the default 34";

  CNotedEvents fired;
  m_vaskel->AddListener(395, CPKModelWnd::UI_PKMODEL_1, &fired);
  box(1)->SetState(0);
  box(5)->SetState(0);
  // Boxes 0 and 7 make 1 + 128 = 129, the value that is both fired to the listener and written to
  // config.ini.
  box(0)->SetState(1);
  box(7)->SetState(1);
  Click("395/4");
  EXPECT_FALSE(m_vaskel->IsWndVisible(395));
  EXPECT_EQ(fired.m_events, (std::vector<std::pair<int, int>>{{129, 0}}));
  char text[16] = {};
  GetPrivateProfileStringA("Option", "PKModel", "", text, sizeof text, WorkPath("config.ini").c_str());
  EXPECT_STREQ(text, "129");

  ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, true);
  ASSERT_TRUE(m_vaskel->IsWndVisible(395)) << "shown again when hidden";
  box(3)->SetState(1);
  Click("395/16");
  ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0, true);
  EXPECT_EQ(box(3)->GetState(), 0) << "a cancelled tick is undone at the next show";
  // Box 7 comes from the kept mask 129, so the cancel drops the new tick but not what was
  // confirmed earlier.
  EXPECT_EQ(box(7)->GetState(), 1);
  m_vaskel->RemoveListener(395, CPKModelWnd::UI_PKMODEL_1, &fired);
}

}  // namespace

// The privilege message is heard from any source, unlike the born notice and 0x1091.
TEST_F(MainWndTest, PrivilegeDataIsTakenFromAnySource) {
  ASSERT_NE(Make(0), nullptr);
  m_vaskel->ShowWnd(90, 5);
  CAutoRecoverMgr& recover = CAutoRecoverMgr::GetInstance();
  // The recovery manager is a singleton, so its values are noted here and put back at the end. The
  // checks between are EXPECTs, which do not leave the test early.
  const int on = recover.GetRightOn();
  const u32 item = recover.GetRightItem();
  const int percent = recover.GetRightPercent();
  // Set to 0 first, so that the 3 checked below can only come from the message.
  recover.SetRightOn(0);
  // Byte 4 becomes the switch value 3. The last four bytes are the item, low byte first:
  // 0x000F4240 is 1000000.
  const std::vector<uint8_t> data = {0, 0, 0, 4, 3, 20, 0x40, 0x42, 0x0F, 0x00};
  // The source named here is the one whose born notice is ignored in the born test, yet this
  // message has to be taken.
  m_host->m_registry.DeliverAction(0x1075, data, {&m_host->m_objects});
  EXPECT_EQ(recover.GetRightOn(), 3);
  EXPECT_EQ(recover.GetRightItem(), 1000000u);
  recover.SetRightOn(on);
  recover.SetRightItem(item);
  recover.SetRightPercent(percent);
}
