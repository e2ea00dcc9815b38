// The skill windows on the stand-in host: the twins' keys and hand-over, the
// shape-shift twins' places, the level-limit windows and the launcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventWnd.h"
#include "core/MsgIds.h"
#include "skills/NewMaxLimitWnd.h"
#include "skills/SkillTwinWnd.h"
#include "skills/SkillWndNav.h"
#include "controls/SKillViewBoxMgr.h"
#include "controls/ViewBoxButton.h"
#include "tests/controls/ControlsFixture.h"

namespace {

class SkillWindowsTest : public ControlsTest {
 protected:
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << key << " " << value << ": " << error;
  }
  // CreateWnd doubles as a lookup, since it hands back a window that was already made. One that
  // cannot be made leaves a zero rectangle.
  RECT Rect(int id) {
    RECT r{};
    if (XWindow* w = m_vaskel->CreateWnd(id)) w->GetWindowRect(&r);
    return r;
  }
  // The path is the window's id and then the control's. The buffer starts zeroed, so a control
  // without text reads as an empty string.
  std::string Text(const std::string& path) {
    char text[128] = {};
    At(path)->GetWindowTextA(text, sizeof text);
    return text;
  }
  XWindow* Active() { return ModuleTest::Desktop()->GetActiveWindow(); }
};

TEST_F(SkillWindowsTest, EscClosesAShownTwinWithItsSoundAndLeavesAHiddenOneAlone) {
  for (int id : {102, 100}) {
    auto* wnd = dynamic_cast<CSkillTwinWnd*>(m_vaskel->CreateWnd(id));
    ASSERT_NE(wnd, nullptr);
    m_vaskel->ShowWnd(id, 0);
    size_t sounds = Records("sound").size();
    // Key 27 is Esc. A hidden window answers -1 and adds no sound; the shown one below answers 0,
    // hides itself and plays 563.
    EXPECT_EQ(wnd->OnKeyDown(27, 0), -1) << id;
    EXPECT_EQ(Records("sound").size(), sounds) << id;

    m_vaskel->ShowWnd(id, 5);
    EXPECT_EQ(wnd->OnKeyDown(27, 0), 0) << id;
    EXPECT_FALSE(m_vaskel->IsWndVisible(id));
    EXPECT_EQ(Records("sound").back(), "563");
  }
}

TEST_F(SkillWindowsTest, APressInTheWindowDropsWhatTheCursorHoldsButOneOnTheCloseButton) {
  Set("skilldef", "3001 icons=81,82,83,84");
  CViewBoxButtonBase* cell = Make<CViewBoxButton>("ItemViewBox 1 \"skill\" {\n  rect = 700, 600, 36, 36\n}\n");
  {
    // The inner block ends the manager before the cell it was given is released.
    CSKillViewBoxMgr skills;
    skills.AddCell(cell);
    int ids[] = {3001};
    skills.SetSkills(ids, 1);
    m_vaskel->CreateWnd(102);
    m_vaskel->ShowWnd(102, 5);
    skills.BeginDrag(0);
    ASSERT_NE(m_vaskel->GetCursorState(), nullptr);
    // The close button keeps the drag but hides window 102, which is why the window is shown again
    // before the second press.
    Click("102/1");
    EXPECT_NE(m_vaskel->GetCursorState(), nullptr) << "the close button";
    m_vaskel->ShowWnd(102, 5);
    ClickAt(230, 290);  // an empty place of the window
    EXPECT_EQ(m_vaskel->GetCursorState(), nullptr);
  }
  cell->Release();
}

TEST_F(SkillWindowsTest, ClosingMakesTheFirstShownWindowOfItsListActive) {
  m_vaskel->CreateWnd(102);
  m_vaskel->CreateWnd(100);
  Set("hostwnd", "125 visible=1");  // the equipment window, placed by the client here
  m_vaskel->ShowWnd(100, 5);
  m_vaskel->ShowWnd(102, 5);
  Click("102/1");
  EXPECT_EQ(Active(), m_vaskel->CreateWnd(100)) << "window 100 comes before 125 in 102's list";

  // Window 100 is still shown here, so 130 becoming active proves that it comes earlier in the
  // list.
  m_vaskel->CreateWnd(130);
  m_vaskel->ShowWnd(130, 5);
  m_vaskel->ShowWnd(102, 5);
  Click("102/1");
  EXPECT_EQ(Active(), m_vaskel->CreateWnd(130)) << "the bag first";

  // With 130 and 100 hidden and 102 closed by its own button, 125 is the only window of the
  // launcher's list still shown.
  m_vaskel->ShowWnd(130, 0);
  m_vaskel->ShowWnd(100, 0);
  m_vaskel->CreateWnd(327);
  m_vaskel->ShowWnd(327, 5);
  Click("327/2");
  EXPECT_FALSE(m_vaskel->IsWndVisible(327));
  EXPECT_EQ(Active(), m_vaskel->CreateWnd(125)) << "the launcher's list";
  EXPECT_EQ(Records("sound").back(), "563");

  // The launcher's list is 130, 102, 125, 100: with 130 hidden, 102 comes before 125.
  m_vaskel->ShowWnd(102, 5);
  m_vaskel->ShowWnd(327, 5);
  Click("327/2");
  EXPECT_EQ(Active(), m_vaskel->CreateWnd(102));
}

TEST_F(SkillWindowsTest, Window102ListensForSkillUpgradesWhileShown) {
  m_vaskel->CreateWnd(102);
  // Clearing the trace after creation ties the one registration recorded to the show. Hiding must
  // then give the matching unregistration, with the same message and source.
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(102, 5);
  EXPECT_EQ(Records("registry", "0x4019"),
            (std::vector<std::string>{"register update 0x4019 3 gamedata CSKillViewBoxMgr::StartListenSkillUpgrade"}));
  m_host->m_trace.Clear();
  m_vaskel->ShowWnd(102, 0);
  EXPECT_EQ(Records("registry", "0x4019"), (std::vector<std::string>{"unregister update 0x4019 3 gamedata"}));
}

TEST_F(SkillWindowsTest, TheShapeShiftTwinsOpenWhereTheOtherStands) {
  Set("camp", "1");
  XWindow* even = m_vaskel->CreateWnd(240);
  XWindow* odd = m_vaskel->CreateWnd(241);
  ASSERT_TRUE(even && odd);
  // Window 240 is moved first, so equal corners mean that 241 opened where 240 stands and do not
  // come from a shared default place.
  even->MoveWindow(-50, 30);
  m_vaskel->ShowWnd(241, 5);
  EXPECT_EQ(Rect(241).left, Rect(240).left);
  EXPECT_EQ(Rect(241).top, Rect(240).top);

  // The same the other way round: 241 is moved, then its control 4 shows 240 at that place and
  // hides 241.
  odd->MoveWindow(15, -20);
  Click("241/4");
  EXPECT_TRUE(m_vaskel->IsWndVisible(240));
  EXPECT_FALSE(m_vaskel->IsWndVisible(241));
  EXPECT_EQ(Rect(240).left, Rect(241).left);
  EXPECT_EQ(Rect(240).top, Rect(241).top);
  EXPECT_TRUE(Records("sound").empty()) << "the twins switch silently";
  // Nine points less the 4 already in genius skills leave 5, and event 6 makes window 240 write
  // that number into its label.
  Set("cultivation", "9");
  Set("skills", "genius=4");
  m_vaskel->SendEvent(240, 6, 0, 0);
  EXPECT_EQ(Text("240/29"), "剩余修验点数:5");
}

TEST_F(SkillWindowsTest, TheLevelLimitRowsFollowTheirOrderAndThePathItsCamp) {
  for (int camp : {0, 2})
    EXPECT_STREQ(CNewMaxLimitWnd::GetPathName(camp), "修真");
  for (int camp : {1, 3})
    EXPECT_STREQ(CNewMaxLimitWnd::GetPathName(camp), "炼魔");

  std::string def;
  // Builds fifteen 32-bit values, 500 to 514, as hex with the low byte first. Value 10 is 510, or
  // 0x01FE, and is written as fe010000. Eight digits and the terminator fill the nine bytes.
  for (int v = 0; v < 15; ++v) {
    char hex[9];
    snprintf(hex, sizeof hex, "%02x%02x0000", (500 + v) & 0xFF, (500 + v) >> 8);
    def += hex;
  }
  // The 4 and the 2 match the cultivation level and the camp set next, so this is the record whose
  // values window 243 shows.
  Set("record", "GetCultivationDef 4 2 " + def);
  Set("camp", "2");
  Set("cultivation", "4 exp=12");
  m_vaskel->CreateWnd(243);
  m_vaskel->ShowWnd(243, 5);
  EXPECT_EQ(Text("243/21"), "修真");
  // The experience of 12 stands over the last of the fifteen values, 500 + 14.
  EXPECT_EQ(Text("243/24"), "12/514");
  EXPECT_EQ(Text("243/30"), "510") << "row 5 shows value 10";
  EXPECT_EQ(Text("243/35"), "505") << "row 10 shows value 5";
  // A row's control is 25 plus its number, so this is row 13. It shows value 13, while rows 5 and
  // 10 trade places.
  EXPECT_EQ(Text("243/38"), "513");

  m_vaskel->ShowWnd(243, 0);
  m_vaskel->SendEvent(243, CNewMaxLimitWnd::WE_NEWMAXLIMIT_0, 0, 0);
  EXPECT_EQ(Text("243/30"), "") << "event 0 empties the labels whether shown or not";
  EXPECT_EQ(Text("243/21"), "");

  // The level-limit listener the window started refreshes the main window, also after
  // the window went (the program never stops it).
  m_host->m_registry.DeliverAction(PZUV_SKILLV2UPGRADE, {1});
  EXPECT_EQ(Records("event").back(), "90:13 0 0");
  m_vaskel->DestroyWnd(243);
  // With the trace cleared, exactly one event shows that the listener outlives its window and is
  // registered once.
  ClearTrace();
  m_host->m_registry.DeliverAction(PZUV_SKILLV2UPGRADE, {1});
  EXPECT_EQ(Records("event"), std::vector<std::string>{"90:13 0 0"});
}

TEST_F(SkillWindowsTest, TheLimitTipShowsTheValueOnShowAndOnHide) {
  Set("attr.1005", "77");
  m_vaskel->CreateWnd(361);
  m_vaskel->ShowWnd(361, 5);
  EXPECT_EQ(Text("361/3"), "") << "only for an advanced character";
  Set("player.advanced", "1");
  // Hiding writes the label as well: 77 appears although the window is being closed, and the
  // changed value 78 follows on the next show.
  m_vaskel->ShowWnd(361, 0);
  EXPECT_EQ(Text("361/3"), "77");
  Set("attr.1005", "78");
  m_vaskel->ShowWnd(361, 5);
  EXPECT_EQ(Text("361/3"), "78");
}

TEST_F(SkillWindowsTest, TheLauncherTogglesTheAdvancedPagesAndIsReplacedByTheOthers) {
  for (const char* page : {"328", "331", "332", "329"}) Set("hostwnd", page);
  m_vaskel->CreateWnd(327)->MoveWindow(400, 300);  // clear of the client's windows
  m_vaskel->ShowWnd(327, 5);
  Click("327/3");
  EXPECT_TRUE(m_vaskel->IsWndVisible(328));
  Click("327/3");
  EXPECT_FALSE(m_vaskel->IsWndVisible(328) || m_vaskel->IsWndVisible(331) || m_vaskel->IsWndVisible(332));
  EXPECT_TRUE(m_vaskel->IsWndVisible(327)) << "the launcher stays open";
  EXPECT_EQ(Records("hostwnd"), (std::vector<std::string>{"328 17 240 0 hidden", "328 18 0 0 shown",
                                                          "328 17 240 0 shown"}));

  // Read before the click, because control 4 hides the launcher and window 329 must take over the
  // place it had.
  RECT launcher = Rect(327);
  Click("327/4");
  EXPECT_FALSE(m_vaskel->IsWndVisible(327));
  EXPECT_TRUE(m_vaskel->IsWndVisible(329));
  EXPECT_EQ(Rect(329).left, launcher.left);
  EXPECT_EQ(Rect(329).top, launcher.top);
  EXPECT_EQ(Records("sound").back(), "667");
}

// A hand-over whose target the manager cannot make still hides the window and plays
// the hand-over sound; only the move and the show need the target.
TEST_F(SkillWindowsTest, AHandOverToAWindowThatCannotBeMadeStillPlaysItsSound) {
  constexpr int kUnknownId = 401;  // no class has this id
  ASSERT_EQ(m_vaskel->CreateWnd(kUnknownId), nullptr);
  XWindow* launcher = m_vaskel->CreateWnd(327);
  m_vaskel->ShowWnd(327, 5);
  // Earlier sounds are counted first, so exactly one more belongs to the hand-over. The count
  // check also keeps back() off an empty list.
  const size_t sounds = Records("sound").size();
  SwitchSkillWnd(launcher, kUnknownId);
  EXPECT_FALSE(m_vaskel->IsWndVisible(327));
  ASSERT_EQ(Records("sound").size(), sounds + 1);
  EXPECT_EQ(Records("sound").back(), "667");
}

TEST_F(SkillWindowsTest, Window100HoldsItsThreeRegistrationsOnceWhileShown) {
  int before = m_host->m_registry.CountListeners();
  m_vaskel->CreateWnd(100);
  // The notice is sent directly, without showing the window. Two in a row must leave three
  // registrations, not six, so that the single notice of 0 can bring the count back to where it
  // began.
  m_vaskel->SendEvent(100, EVENT_SHOW_NOTICE, 1, 0);
  m_vaskel->SendEvent(100, EVENT_SHOW_NOTICE, 1, 0);
  EXPECT_EQ(m_host->m_registry.CountListeners(), before + 3);
  m_vaskel->SendEvent(100, EVENT_SHOW_NOTICE, 0, 0);
  EXPECT_EQ(m_host->m_registry.CountListeners(), before);
}

TEST_F(SkillWindowsTest, NothingStaysRegisteredOnceTheWindowsWentShown) {
  Set("camp", "3");
  for (int id : {100, 102, 240, 241, 243, 361, 327}) {
    ASSERT_NE(m_vaskel->CreateWnd(id), nullptr) << id;
    m_vaskel->ShowWnd(id, 5);
  }
  // The windows are still shown when the module stops, so their registrations must be dropped as
  // they go. An empty list means that nothing was left over.
  EXPECT_EQ(Stop(), std::vector<std::string>{});
}

// Window 100 destroyed while shown: its skill manager's listening goes with the
// manager, then what the two listener members hold.
TEST_F(SkillWindowsTest, Window100DestroyedWhileShownStopsItsManagerThenItsTwoListeners) {
  ASSERT_NE(m_vaskel->CreateWnd(100), nullptr);
  m_vaskel->ShowWnd(100, 5);
  // Cleared so that the registrations made by the show stay out of the list. The comparison covers
  // the order too: the manager's 0x4019 goes first, then 0x4073, then 0x4071.
  m_host->m_trace.Clear();
  m_vaskel->DestroyWnd(100);
  EXPECT_EQ(Records("registry"), (std::vector<std::string>{"unregister update 0x4019 3 gamedata",
                                                            "unregister update 0x4073 3 gamedata",
                                                            "unregister action 0x4071 3 gamedata"}));
}

}  // namespace
