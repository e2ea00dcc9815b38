/*
 * Checks the rune-stone windows and some related compose, inlay and refine windows by what they
 * show, what they send and when they close. Tests feed them host events whose first argument is
 * often a pointer to data, then read the control texts or the request bytes the host recorded.
 * Player position and timers are set by hand, so closing on distance can be tried without waiting.
 * Show sets up the work skill and the position before it opens a window, because a window measures
 * walking from where the player stood at that moment.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/RuneStoneWndOpenFlag.h"
#include "core/Utility.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"
#include "refine/8LHechengWnd.h"
#include "refine/ArtifactComposeTable.h"
#include "refine/ArtifactEquipComposeWnd.h"
#include "refine/RuneStoneComposeWnd.h"
#include "refine/RuneStoneSkillWnd.h"
#include "tests/support/ModuleFixture.h"

namespace {

const u16 kGreen = WPixel(0, 255, 0).value;
const u16 kRed = WPixel(255, 0, 0).value;

class RuneStoneTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
  }
  // The window made and shown over its work skill (cells cells), the player at (x, y).
  XWindow* Show(int wndId, int workSkill, int cells, int x = 100, int y = 0) {
    Set("workskill", std::to_string(workSkill) + " cells=" + std::to_string(cells));
    // Set before the show, which takes the player's starting distance from it.
    Set("player.pos", std::to_string(x) + " " + std::to_string(y));
    XWindow* w = m_vaskel->CreateWnd(wndId);
    EXPECT_NE(w, nullptr) << wndId;
    m_vaskel->ShowWnd(wndId, SHOW_MODE_SHOW);
    return w;
  }
  int Send(int wndId, int eventId, const void* p1, int p2) {
    // An event carries its pointer as an int, so the address has to fit in one. The data need only
    // live until SendEvent returns.
    return m_vaskel->SendEvent(wndId, eventId, int(intptr_t(p1)), p2);
  }
  std::string Text(const std::string& path) { return At(path)->GetShownText(); }
  bool Shown(int wndId) {
    // A window that was never created or has been destroyed counts as not shown.
    XWindow* w = FindWnd(wndId);
    return w && w->IsVisible();
  }
  XWindow* FindWnd(int wndId) { return Desktop() ? Desktop()->FindWindowByID(wndId) : nullptr; }
  // The main equipment 9001 of work skill `skill`'s cell 0: attributes 0 and 1 (keys
  // 11 and 12) and `sockets` socket entries.
  void PutMainEquipment(int skill, int wndId, int sockets) {
    std::string entries = "0,1";
    // Socket entries start at number 7, so three sockets give the list "0,1,7,8,9".
    for (int i = 0; i < sockets; ++i) entries += "," + std::to_string(7 + i);
    Set("item", "9001 剑 1 1");
    Set("object", "0x100000001 4 type=9001 entries=" + entries);
    Set("object.entry", "0x100000001 0 a key=11");
    Set("object.entry", "0x100000001 1 b key=12");
    Set("helper.record", "GetComposeDef 9001 01000000");
    Set("helper.record", "GetHechengDef 9001 01000000");
    Set("helper.record", "GetAttrDef 11 41747461636b");  // "Attack"
    Set("workskill.cell", std::to_string(skill) + " 0 9001 1 0x100000001");
    const int cell0[] = {0};
    // Event 0 takes a list of cell numbers and its length, here just cell 0. It follows the
    // container change, so the window finds the equipment already in place.
    Send(wndId, 0, cell0, 1);
  }
  std::string LastRequest(int skill) {
    // The prefix must match from the start of the record, so skill 2 does not pick up a record of
    // skill 22. An empty result means either no request or one without data; CountRequests tells
    // the two apart.
    std::string last, prefix = std::to_string(skill) + " request ";
    for (const std::string& r : Records("workskill"))
      if (r.rfind(prefix, 0) == 0) last = r.substr(prefix.size());
    return last;
  }
  int CountRequests(int skill) {
    int n = 0;
    std::string prefix = std::to_string(skill) + " request";
    for (const std::string& r : Records("workskill")) n += r.rfind(prefix, 0) == 0;
    return n;
  }
};

// ---- the rune-stone compose window -------------------------------------------------------------

TEST_F(RuneStoneTest, RetentionRatesAreSharedOutOverTheNonZeroValues) {
  auto* wnd = dynamic_cast<CRuneStoneComposeWnd*>(Show(WND_RUNE_STONE_COMPOSE, 22, 11));
  ASSERT_NE(wnd, nullptr);
  PutMainEquipment(22, WND_RUNE_STONE_COMPOSE, 3);
  EXPECT_EQ(wnd->GetAttrLine(0)->GetShownText(), "Attack");
  EXPECT_TRUE(wnd->GetAttrLine(1)->IsVisible());
  EXPECT_FALSE(wnd->GetAttrLine(2)->IsVisible());
  EXPECT_EQ(wnd->GetAttrLine(5)->GetShownText(), "插槽孔数: 3");

  // three non-zero values: d = 4
  const i32 three[6] = {80, 0, 60, 0, 0, 40};
  Send(WND_RUNE_STONE_COMPOSE, 1, three, sizeof three);
  const char* expected[5] = {"20.0%", "0%", "15.0%", "0%", "0%"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(wnd->GetRateLine(i)->GetShownText(), expected[i]) << i;
  EXPECT_EQ(Text("238/23"), "[插槽] 一:10.0%,二:0.0%,三:0.0%");

  // one value: d = 1, above 100 is 100%
  const i32 one[6] = {150, 0, 0, 0, 0, 0};
  Send(WND_RUNE_STONE_COMPOSE, 1, one, sizeof one);
  EXPECT_EQ(wnd->GetRateLine(0)->GetShownText(), "100%");

  // six values are read only when the host says it handed all six
  const i32 other[6] = {10, 0, 0, 0, 0, 0};
  // A size of 20 is one value short, and the next event has the right size but no data. Both must
  // leave the earlier "100%" standing.
  Send(WND_RUNE_STONE_COMPOSE, 1, other, 20);
  Send(WND_RUNE_STONE_COMPOSE, 1, nullptr, 24);
  EXPECT_EQ(wnd->GetRateLine(0)->GetShownText(), "100%");
}

TEST_F(RuneStoneTest, SocketRetentionFillsOneSocketAfterAnother) {
  auto* wnd = dynamic_cast<CRuneStoneComposeWnd*>(Show(WND_RUNE_STONE_COMPOSE, 22, 11));
  ASSERT_NE(wnd, nullptr);
  PutMainEquipment(22, WND_RUNE_STONE_COMPOSE, 3);
  const struct {
    // Each socket takes up to 100 before the next gets anything: 250 becomes 100, 100 and 50. Of
    // 350, the 50 left after the third socket is dropped.
    float total;
    const char* text;
  } cases[] = {
      {250.0f, "[插槽] 一:100.0%,二:100.0%,三:50.0%"},
      {350.0f, "[插槽] 一:100.0%,二:100.0%,三:100.0%"},
      {40.0f, "[插槽] 一:40.0%,二:0.0%,三:0.0%"},
  };
  for (const auto& c : cases) {
    wnd->UpdateRetainRateText(c.total);
    EXPECT_EQ(Text("238/23"), c.text) << c.total;
  }
  // Without sockets the count line goes, and the text stays empty even for a large total.
  PutMainEquipment(22, WND_RUNE_STONE_COMPOSE, 0);
  EXPECT_FALSE(wnd->GetAttrLine(5)->IsVisible());
  wnd->UpdateRetainRateText(250.0f);
  EXPECT_EQ(Text("238/23"), "");
}

TEST_F(RuneStoneTest, RuneComposeShowsTheAttributesOnlyForAWorkSkillRecord) {
  auto* wnd = dynamic_cast<CRuneStoneComposeWnd*>(Show(WND_8L_RUNE_COMPOSE, 35, 11));
  ASSERT_NE(wnd, nullptr);
  // The same equipment is put in twice, first without the work skill's record and then with it, so
  // the record is the only difference.
  PutMainEquipment(35, WND_8L_RUNE_COMPOSE, 1);
  EXPECT_FALSE(wnd->GetAttrLine(0)->IsVisible());
  Set("workskill.record", "35 01000000");
  PutMainEquipment(35, WND_8L_RUNE_COMPOSE, 1);
  EXPECT_EQ(wnd->GetAttrLine(0)->GetShownText(), "Attack");
  EXPECT_TRUE(wnd->GetAttrLine(5)->IsVisible());
  // a total below 0.01 leaves the socket text empty
  wnd->UpdateRetainRateText(0.0f);
  EXPECT_EQ(Text("286/23"), "");
  // The text has one part for each socket the equipment has, here a single one.
  wnd->UpdateRetainRateText(30.0f);
  EXPECT_EQ(Text("286/23"), "[插槽] 一:30.0%");
}

TEST_F(RuneStoneTest, CellTooltipTextsComeFromTheOwner) {
  Show(WND_RUNE_STONE_COMPOSE, 22, 11);
  const struct {
    int cell;
    const char* text;
  } cases[] = {{0, "此处放入主装备"}, {3, "此处放入副装备"}, {8, "此处放入符石"}, {9, "此处放入插槽符石"}, {10, "untouched"}};
  for (const auto& c : cases) {
    // The owner writes its text into this buffer. If the first word is still there, the owner had
    // nothing to say for that cell.
    char buffer[20] = "untouched";
    Send(WND_RUNE_STONE_COMPOSE, 5, buffer, c.cell);
    EXPECT_STREQ(buffer, c.text) << c.cell;
  }
  Show(WND_8L_HECHENG, 18, 13);
  const struct {
    int cell;
    const char* text;
  } hecheng[] = {{1, "此处放入晶元"}, {5, "此处放入阴/阳石"}, {6, "此处放入开运石"}, {12, "此处放入插槽符石"}, {13, "untouched"}};
  for (const auto& c : hecheng) {
    char buffer[20] = "untouched";
    Send(WND_8L_HECHENG, 3, buffer, c.cell);
    EXPECT_STREQ(buffer, c.text) << c.cell;
  }
}

TEST_F(RuneStoneTest, CellTooltipsAskTheOwnerAndSitBesideTheCell) {
  auto* wnd = dynamic_cast<CRuneStoneComposeWnd*>(Show(WND_RUNE_STONE_COMPOSE, 22, 11));
  ASSERT_NE(wnd, nullptr);
  XToolTip* tip = Desktop()->GetSysToolTip();
  ASSERT_NE(tip, nullptr);
  wnd->GetCells()->ShowCellTip(4);
  EXPECT_TRUE(tip->IsVisible());
  EXPECT_EQ(tip->GetShownText(), "此处放入符石");
  RECT cell, box;
  wnd->GetCells()->GetCell(4)->GetWindowRect(&cell);
  tip->GetWindowRect(&box);
  EXPECT_EQ(box.left, cell.right + 30);
  EXPECT_EQ(box.top, cell.top);
  // Hidden by hand first, so the last check tells whether the result cell brings the tip up again.
  tip->Hide();
  wnd->GetCells()->ShowCellTip(10);  // the result cell has no text
  EXPECT_FALSE(tip->IsVisible());
}

TEST_F(RuneStoneTest, OptionsExcludeEachOtherAndGoOutWithTheOperationValue) {
  Show(WND_RUNE_STONE_COMPOSE, 22, 11);
  auto* first = dynamic_cast<XCheckBox*>(At("238/19"));
  auto* second = dynamic_cast<XCheckBox*>(At("238/24"));
  ASSERT_TRUE(first && second);
  Click("238/1");
  EXPECT_EQ(LastRequest(22).substr(0, 8), "00000000");  // neither: option 0, step 0
  Click(first);
  Click(second);
  EXPECT_FALSE(first->GetCheck());
  EXPECT_TRUE(second->GetCheck());
  // Leaves the first option checked, which is the option 1 in the request below.
  Click(first);
  EXPECT_FALSE(second->GetCheck());
  // The first word selects what is set, and the second is the value the window keeps for its next
  // request.
  const u32 op[2] = {18, 0x01020304};
  Send(WND_RUNE_STONE_COMPOSE, 4, op, 8);
  Send(WND_RUNE_STONE_COMPOSE, 2, nullptr, 0);  // the result step: its confirm sends step 1
  Click("238/22");
  // Option 1 and step 1 come first, then 20 zero bytes, the value with its low byte first, and
  // four more zero bytes: 32 in all.
  EXPECT_EQ(LastRequest(22), "01000100" + std::string(40, '0') + "04030201" + std::string(8, '0'));
  // hiding forgets the operation value
  m_vaskel->ShowWnd(WND_RUNE_STONE_COMPOSE, SHOW_MODE_HIDE);
  m_vaskel->ShowWnd(WND_RUNE_STONE_COMPOSE, SHOW_MODE_SHOW);
  Click("238/1");
  // All 32 bytes are zero, so the hide cleared the checked option and the step along with the
  // value.
  EXPECT_EQ(LastRequest(22), std::string(64, '0'));
}

TEST_F(RuneStoneTest, EventThreeEndsTheResultStepOrClosesTheWindow) {
  Show(WND_RUNE_STONE_COMPOSE, 22, 11);
  Send(WND_RUNE_STONE_COMPOSE, 2, nullptr, 0);
  EXPECT_TRUE(At("238/22")->IsVisible());
  EXPECT_FALSE(At("238/1")->IsVisible());
  Send(WND_RUNE_STONE_COMPOSE, 3, nullptr, 0);
  // In the result step event 3 only leaves that step. The window stays open with its option and
  // button hidden until the next show brings the first step back.
  EXPECT_TRUE(Shown(WND_RUNE_STONE_COMPOSE));
  EXPECT_FALSE(At("238/19")->IsVisible());
  EXPECT_FALSE(At("238/17")->IsVisible());
  m_vaskel->ShowWnd(WND_RUNE_STONE_COMPOSE, SHOW_MODE_HIDE);
  m_vaskel->ShowWnd(WND_RUNE_STONE_COMPOSE, SHOW_MODE_SHOW);
  EXPECT_TRUE(At("238/1")->IsVisible());
  Send(WND_RUNE_STONE_COMPOSE, 3, nullptr, 0);
  EXPECT_FALSE(Shown(WND_RUNE_STONE_COMPOSE));
}

// ---- walking away --------------------------------------------------------------------------------

TEST_F(RuneStoneTest, WalkingAwayClosesByEachWindowsMeasure) {
  struct Case {
    int wnd, skill, cells, ms;
    int x0, y0, x1, y1;
    bool closes;
  };
  // The measure is the change in x * x + y * y since the show. From (50, 50) to (100, 1) it goes
  // from 5000 to 10001, a change of 5001, which closes, while 5000 does not. The compose windows
  // take a change in either direction, but the skill and removal windows only growth: from (100,
  // 0) to (50, 0) is -7500 and stays open.
  const Case cases[] = {
      {WND_RUNE_STONE_COMPOSE, 22, 11, 1500, 0, 0, 0, 0, false},      // standing still
      {WND_RUNE_STONE_COMPOSE, 22, 11, 1500, 0, 0, 50, 50, false},    // 5000
      {WND_RUNE_STONE_COMPOSE, 22, 11, 1500, 50, 50, 100, 1, true},   // 5001
      {WND_RUNE_STONE_COMPOSE, 22, 11, 1500, 100, 1, 0, 0, true},     // -10001: the change counts
      {WND_8L_RUNE_STONE, 41, 11, 1500, 50, 50, 100, 1, true},
      {WND_8L_RUNE_COMPOSE, 35, 11, 1500, 0, 0, 300, 300, false},     // never
      {WND_RUNE_STONE_SKILL, 19, 2, 1500, 100, 0, 100, 4, true},      // +16
      {WND_RUNE_STONE_SKILL2, 20, 4, 1500, 100, 0, 100, 3, false},    // +9
      {WND_RUNE_STONE_CLEAR2, 21, 2, 1500, 100, 0, 101, 0, true},     // +201
      {WND_RUNE_STONE_CLEAR, 23, 2, 1500, 100, 0, 50, 0, false},      // towards the origin
      {WND_8L_INLAY, 34, 2, 500, 100, 0, 100, 50, false},             // 2500
      {WND_8L_INLAY, 34, 2, 500, 100, 0, 150, 0, true},               // 12500
      {WND_8L_INLAY3, 69, 2, 500, 100, 0, 0, 100, false},             // as far from the origin
      {WND_8L_REFINE3, 70, 7, 500, 100, 0, 150, 0, true},
  };
  for (const Case& c : cases) {
    Show(c.wnd, c.skill, c.cells, c.x0, c.y0);
    ASSERT_TRUE(Shown(c.wnd)) << c.wnd;
    // One full timer period without moving, so a window that closes at any tick fails here and not
    // in the check after the walk.
    m_host->m_timers.Advance(uint32_t(c.ms));
    EXPECT_TRUE(Shown(c.wnd)) << c.wnd << " standing still";
    Set("player.pos", std::to_string(c.x1) + " " + std::to_string(c.y1));
    m_host->m_timers.Advance(uint32_t(c.ms));
    EXPECT_EQ(Shown(c.wnd), !c.closes) << c.wnd << " to " << c.x1 << "," << c.y1;
    // Hides the windows that stayed open, so the next case's show measures from its own starting
    // point.
    m_vaskel->ShowWnd(c.wnd, SHOW_MODE_HIDE);
  }
}

TEST_F(RuneStoneTest, OneOpenFlagForEveryRuneStoneWindow) {
  Show(WND_RUNE_STONE_COMPOSE, 22, 11);
  EXPECT_TRUE(g_runeStoneWndOpenFlag.IsSet());
  Show(WND_RUNE_STONE_SKILL, 19, 2);
  m_vaskel->ShowWnd(WND_RUNE_STONE_SKILL, SHOW_MODE_HIDE);
  EXPECT_FALSE(g_runeStoneWndOpenFlag.IsSet());  // one flag, not a count
  // The flag is already clear although this window is still open, so the flag alone cannot tell
  // whether a rune-stone window is up.
  EXPECT_TRUE(Shown(WND_RUNE_STONE_COMPOSE));
  m_vaskel->ShowWnd(WND_RUNE_STONE_COMPOSE, SHOW_MODE_HIDE);
  // a window destroyed while shown does not leave the flag set for good
  Show(WND_RUNE_STONE_CLEAR, 23, 2);
  m_vaskel->DestroyWnd(WND_RUNE_STONE_CLEAR);
  EXPECT_FALSE(g_runeStoneWndOpenFlag.IsSet());
}

// ---- the work-skill windows ------------------------------------------------------------------------

TEST_F(RuneStoneTest, RemovalWindowAsksFirstAndWaitsForTheAnswer) {
  // The box has to exist before the question is asked, since the test answers by clicking its
  // buttons.
  m_vaskel->CreateWnd(WND_MSGBOX);
  Show(WND_RUNE_STONE_CLEAR, 23, 2);
  Set("item", "7001 stone 3 1");
  Set("helper.record", "GetRuneStoneDef 7001 0000000046697265");  // "Fire"
  Set("workskill.cell", "23 1 7001 1");
  Click("239/4");
  EXPECT_TRUE(HasRecord("msgbox", "您将使用[Fire]来消除该装备上相应的属性."));
  // While the question waits, neither of these buttons may close the window.
  Click("239/5");
  Click("239/6");
  EXPECT_TRUE(Shown(WND_RUNE_STONE_CLEAR));
  Click("239/4");  // no second question while one waits
  EXPECT_EQ(Records("msgbox").size(), 1u);
  // Declining closes the window and sends nothing.
  Click("10/2");
  EXPECT_FALSE(Shown(WND_RUNE_STONE_CLEAR));
  EXPECT_EQ(CountRequests(23), 0);

  // a question the box dropped never answers: the next show starts afresh
  m_vaskel->ShowWnd(WND_RUNE_STONE_CLEAR, SHOW_MODE_SHOW);
  Click("239/4");
  // The box drops the question without an answer, so the window is left waiting for a reply that
  // will not come.
  Send(WND_MSGBOX, 11, nullptr, 0);
  m_vaskel->ShowWnd(WND_RUNE_STONE_CLEAR, SHOW_MODE_HIDE);
  m_vaskel->ShowWnd(WND_RUNE_STONE_CLEAR, SHOW_MODE_SHOW);
  auto* wnd = dynamic_cast<CRuneStoneClearWnd*>(FindWnd(WND_RUNE_STONE_CLEAR));
  ASSERT_NE(wnd, nullptr);
  EXPECT_FALSE(wnd->IsConfirmPending());
  // The same button that did nothing while a question was waiting closes the window now.
  Click("239/5");
  EXPECT_FALSE(Shown(WND_RUNE_STONE_CLEAR));

  // one still with its box outlives a hide and a show: it alone answers
  m_vaskel->ShowWnd(WND_RUNE_STONE_CLEAR, SHOW_MODE_SHOW);
  Click("239/4");
  m_vaskel->ShowWnd(WND_RUNE_STONE_CLEAR, SHOW_MODE_HIDE);
  m_vaskel->ShowWnd(WND_RUNE_STONE_CLEAR, SHOW_MODE_SHOW);
  Click("239/4");
  Click("239/5");
  // One question from each of the three rounds. The second click of the last round adds none.
  EXPECT_EQ(Records("msgbox").size(), 3u) << "no second question while the first waits";
  EXPECT_TRUE(Shown(WND_RUNE_STONE_CLEAR));
  Click("10/1");
  EXPECT_EQ(CountRequests(23), 1) << "the kept question's OK sends the request";
  EXPECT_FALSE(Shown(WND_RUNE_STONE_CLEAR));
}

TEST_F(RuneStoneTest, SecondSkillWindowLaysItsFourCellsInOneRow) {
  auto* wnd = dynamic_cast<CRuneStoneSkillBaseWnd*>(Show(WND_RUNE_STONE_SKILL2, 20, 4));
  ASSERT_NE(wnd, nullptr);
  RECT first, r;
  wnd->GetCells().GetCell(0)->GetWindowRect(&first);
  for (int i = 1; i < 4; ++i) {
    wnd->GetCells().GetCell(i)->GetWindowRect(&r);
    EXPECT_EQ(r.top, first.top) << i;
    // Each cell starts one cell width plus a gap of 15 after the one before: a cell 32 wide would
    // give steps of 47.
    EXPECT_EQ(r.left, first.left + i * (first.right - first.left + 15)) << i;
  }
}

TEST_F(RuneStoneTest, FinishedEventClosesOnlyWhenDone) {
  Show(WND_RUNE_STONE_SKILL, 19, 2);
  Click("233/4");
  // Counted as well as read, because an empty LastRequest would also be the answer if nothing had
  // been sent.
  EXPECT_EQ(CountRequests(19), 1);
  EXPECT_EQ(LastRequest(19), "");
  // The first argument says whether the work is done: 0 keeps the window open and 1 closes it.
  Send(WND_RUNE_STONE_SKILL, 1, nullptr, 0);
  EXPECT_TRUE(Shown(WND_RUNE_STONE_SKILL));
  m_vaskel->SendEvent(WND_RUNE_STONE_SKILL, 1, 1, 0);
  EXPECT_FALSE(Shown(WND_RUNE_STONE_SKILL));
  Show(WND_RUNE_STONE_CLEAR, 23, 2);
  m_vaskel->SendEvent(WND_RUNE_STONE_CLEAR, 1, 1, 0);
  EXPECT_TRUE(Shown(WND_RUNE_STONE_CLEAR));  // its finished event is 3
  m_vaskel->SendEvent(WND_RUNE_STONE_CLEAR, 3, 1, 0);
  EXPECT_FALSE(Shown(WND_RUNE_STONE_CLEAR));
}

// The module started on a layout edited first.
class RuneStoneLayoutTest : public ModuleTest {};

TEST_F(RuneStoneLayoutTest, ALevelOutsideTheTableFailsCreate) {
  EditLayout("ItemViewBoxMain 0 \"Cells\" {\n    rect = 0, 0, 32, 32\n    level = 0",
             "ItemViewBoxMain 0 \"Cells\" {\n    rect = 0, 0, 32, 32\n    level = 1");
  // The module starts despite the bad level, because it is checked only when this window is
  // created.
  ASSERT_EQ(Start(), 1);
  EXPECT_EQ(m_vaskel->CreateWnd(WND_RUNE_STONE_SKILL), nullptr);
  EXPECT_TRUE(HasRecord("log", "[Vaskel]: window 233: cell group level 1 has no place"));
}

TEST_F(RuneStoneLayoutTest, TheArtifactWindowNeedsItsCheckBoxAndEdit) {
  // The control keeps its id and name and loses only its class, so creation fails on the type it
  // needs, not on a missing child.
  EditLayout("  XCheckBox 44 \"Extra44\" {", "  XWindow 44 \"Extra44\" {");
  ASSERT_EQ(Start(), 1);
  EXPECT_EQ(m_vaskel->CreateWnd(WND_ARTIFACT_EQUIP_COMPOSE), nullptr);
}

}  // namespace
