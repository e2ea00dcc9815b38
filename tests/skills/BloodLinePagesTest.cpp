// The blood-line awakening page (1000066), the blood-line and common skill pages
// (1000069, 329) and the character frame (319) on the shipped layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "controls/AnimateX.h"
#include "controls/ViewBoxButtonBase.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"
#include "platform/host/Hex.h"
#include "skills/bloodline/BloodLineData.h"
#include "skills/bloodline/BloodLineOpenWnd.h"
#include "skills/bloodline/BloodLineSkillWnd.h"
#include "skills/bloodline/CharacterTabWnd.h"
#include "skills/bloodline/CommonSkillWnd.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// Scripts the host's awakening records, shows a page of the shipped layout and drives it with
// clicks and a stepped clock, then compares what the page shows with what the host traced. A test
// calls Line and Offer before Open, because the page takes its lines from the host when it is
// shown. Records are keyed by their query, so a second Line with the same id replaces the first.
class BloodLinePagesTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // Offer files its records under this same 1, so the two must change together.
    Set("attr.6", "1");
  }
  // Blood line id with its light at left, travelling travel; hover text after the record.
  void Line(int id, int left, int travel) {
    // Zeroed first, because the whole struct is sent as raw bytes and the fields not set below
    // must have a known value.
    SAwakeDef def{};
    def.id = id;
    CopyGbkCut(def.name, StrFormat("血脉%d", id).c_str());
    // The four numbers are left, top, right and bottom, giving an 80 by 80 light. Line(9, 560, 5)
    // therefore covers 560 to 640 across and 180 to 260 down.
    def.light[0] = left;
    def.light[1] = 180;
    def.light[2] = left + 80;
    def.light[3] = 260;
    def.lightTravel = travel;
    def.lightAnims[0] = 700;
    def.lightAnims[1] = 701;
    def.lightAnims[2] = 705;
    CopyGbkCut(def.desc, "描述");
    std::string bytes(reinterpret_cast<const char*>(&def), sizeof def);
    // The terminator is added as a char because appending a literal would stop at its NUL and lose
    // it.
    bytes += std::string("提示") + '\0';
    Set("record", StrFormat("GetAwakeDef %d %s", id, ToHex(bytes.data(), bytes.size()).c_str()));
  }
  // Scripts a count and then one id for each index, both as four raw bytes in hex. An empty list
  // writes a count of 0 and leaves the ids of an earlier Offer in place.
  void Offer(std::vector<int> ids) {
    int n = int(ids.size());
    Set("record", "GetAwakeCount 1 " + ToHex(&n, 4));
    for (int g = 0; g < n; ++g) Set("record", StrFormat("GetAwakeIdAt 1 %d %s", g, ToHex(&ids[size_t(g)], 4).c_str()));
  }
  // Makes the page or gets the one already made, then shows it. The check is an EXPECT because
  // ASSERT cannot be used in a function that returns a value.
  CBloodLineOpenWnd* Open() {
    auto* page = dynamic_cast<CBloodLineOpenWnd*>(m_vaskel->CreateWnd(1000066));
    EXPECT_NE(page, nullptr);
    m_vaskel->ShowWnd(1000066, 5);
    return page;
  }
  int Left(XWindow* w) {
    RECT r{};
    w->GetWindowRect(&r);
    return r.left;
  }
  // Plays the chosen light to the end of the sequence.
  void PlayToEnd(CBloodLineOpenWnd* page) {
    // Both conditions are needed, as state 0 alone does not mean that the sequence was played. A
    // line without travel takes 100 + 100 + 3000 + 3 x 100 + 5 x 500 = 6000, or 60 steps; the
    // limit of 200 keeps a page that never finishes from hanging the test.
    for (int i = 0; i < 200 && (page->GetState() != 0 || !page->IsFinished()); ++i) Advance(100);
  }
  std::string Text(XWindow* w) {
    // Zeroed, so that a child without text reads as an empty string; a text of 256 bytes or more
    // would not fit.
    char text[256] = {};
    w->GetWindowTextA(text, sizeof text);
    return text;
  }
};

TEST_F(BloodLinePagesTest, EachOfferedLineHasALightAndAnEmptySlotStaysDarkAndDeaf) {
  Line(7, 240, 23);
  Line(8, 400, -12);
  Line(9, 560, 5);
  // The page is only hidden between the two passes, so the second also shows that a new offer is
  // read at the next show.
  for (int offered : {2, 3}) {
    SCOPED_TRACE(offered);
    Offer(offered == 2 ? std::vector<int>{7, 8} : std::vector<int>{7, 8, 9});
    CBloodLineOpenWnd* page = Open();
    for (int g = 0; g < 3; ++g) {
      bool lit = g < offered;
      // The offered ids are consecutive, so slot g holds 7 + g; an empty slot reports 0.
      EXPECT_EQ(page->GetSlotId(g), lit ? 7 + g : 0);
      EXPECT_EQ(page->GetLight(g, 0)->IsVisible(), lit) << g;
    }
    // Drops the records of the pass so far, so that the script looked for below can only come from
    // this click.
    ClearTrace();
    ClickAt(600, 220);  // where a third light would be
    EXPECT_EQ(page->GetState(), offered == 3 ? CBloodLineOpenWnd::STATE_TRAVEL : CBloodLineOpenWnd::STATE_IDLE);
    EXPECT_EQ(HasRecord("script", "NQP_BloodLine_ReqQueryData?1=1&2=9"), offered == 3);
    m_vaskel->ShowWnd(1000066, 0);
  }
}

// The travel is covered in steps of 5 with the remainder last: 23 gives four steps of 5 and one of
// 3, and -12 gives two of -5 and one of -2.
TEST_F(BloodLinePagesTest, TheChosenLightTravelsByTheStepThenTheRest) {
  struct SCase {
    int travel;
    std::vector<int> moves;
  } cases[] = {{23, {5, 5, 5, 5, 3}}, {-12, {-5, -5, -2}}};
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.travel);
    Line(7, 240, c.travel);
    Offer({7});
    CBloodLineOpenWnd* page = Open();
    ClearTrace();
    // Picture 0 of a slot is the light at rest, which takes the click; picture 2 is the one that
    // travels.
    Click(page->GetLight(0, 0));
    EXPECT_TRUE(HasRecord("timer", "set 1 100 CBloodLineOpenWnd::OnMouseUp()"));
    WndCAnimateX* light = page->GetLight(0, 2);
    ASSERT_TRUE(light->IsVisible());
    std::vector<int> moves;
    for (size_t i = 0; i < c.moves.size(); ++i) {
      int before = Left(light);
      // One advance is one period of the timer set by the click, so each entry in moves is a
      // single step.
      Advance(100);
      moves.push_back(Left(light) - before);
    }
    EXPECT_EQ(moves, c.moves);
    // The last step leaves the state at travel. It takes one more tick to find nothing left and
    // enter the burst, and another to show it and set the long timer.
    Advance(100);
    EXPECT_EQ(page->GetState(), CBloodLineOpenWnd::STATE_BURST);
    Advance(100);
    EXPECT_TRUE(page->GetBurst()->IsVisible()) << "the burst follows at once";
    EXPECT_EQ(Records("timer").back(), "set 1 3000 CBloodLineOpenWnd::OnMouseUp()");
    m_vaskel->ShowWnd(1000066, 0);
    // The light is back at its place when shown again.
    Line(7, 240, 0);
  }
}

TEST_F(BloodLinePagesTest, AnExtremeTravelStepsByTheStepAndKeepsTravelling) {
  // INT_MIN has no positive counterpart in an int, so a distance obtained by negating the travel
  // would overflow. INT_MIN + 1 is the nearest value that can be negated.
  for (int travel : {INT_MIN, INT_MIN + 1, INT_MAX}) {
    SCOPED_TRACE(travel);
    Line(7, 240, travel);
    Offer({7});
    CBloodLineOpenWnd* page = Open();
    Click(page->GetLight(0, 0));
    WndCAnimateX* light = page->GetLight(0, 2);
    std::vector<int> moves;
    for (int i = 0; i < 3; ++i) {
      int before = Left(light);
      Advance(100);
      moves.push_back(Left(light) - before);
    }
    const int step = travel < 0 ? -5 : 5;
    EXPECT_EQ(moves, (std::vector<int>{step, step, step}));
    // After three steps nearly the whole distance is left, so the page must not have moved on to
    // the burst.
    EXPECT_EQ(page->GetState(), CBloodLineOpenWnd::STATE_TRAVEL);
    m_vaskel->ShowWnd(1000066, 0);
    Line(7, 240, 0);
  }
}

TEST_F(BloodLinePagesTest, TheTextsFadeInByTheStepAndTheSkillsComeOneByOne) {
  Line(7, 240, 0);
  Offer({7});
  CBloodLineOpenWnd* page = Open();
  int ids[4] = {3001, 3002, 3003, 3004};
  // The 16 bytes are four ints, matching the four skill children 6 to 9 that come up later. Event
  // parameters are ints, so the address must fit in 32 bits.
  m_vaskel->SendEvent(1000066, 1003, 16, int(intptr_t(ids)));
  Click(page->GetLight(0, 0));
  Advance(100);   // no travel: the burst
  Advance(100);   // burst shown
  Advance(3000);  // the texts, black
  XWindow* name = page->FindWindowByID(CBloodLineOpenWnd::CHILD_NAME);
  XWindow* desc = page->FindWindowByID(CBloodLineOpenWnd::CHILD_DESC);
  ASSERT_TRUE(name->IsVisible());
  EXPECT_EQ(Text(name), "血脉7");
  // The first grey is read from the name and the later ones from the description, so the list also
  // shows that both follow the same fade.
  std::vector<int> greys{name->GetForeColor()};
  for (int i = 0; i < 3; ++i) {
    Advance(100);
    greys.push_back(desc->GetForeColor());
  }
  // The grey grows by 100 a tick: 0, 100, 200, and then 255, because 300 is above what a colour
  // channel holds.
  EXPECT_EQ(greys, (std::vector<int>{WPixel(0, 0, 0), WPixel(100, 100, 100), WPixel(200, 200, 200),
                                     WPixel(255, 255, 255)}));
  EXPECT_EQ(Records("timer").back(), "set 1 500 CBloodLineOpenWnd::OnMouseUp()");
  // Each child is checked just before and just after its own tick, which proves the order as well
  // as the final result.
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(page->FindWindowByID(6 + k)->IsVisible()) << k;
    Advance(500);
    EXPECT_TRUE(page->FindWindowByID(6 + k)->IsVisible()) << k;
  }
  EXPECT_FALSE(page->FindWindowByID(CBloodLineOpenWnd::CHILD_CONFIRM)->IsVisible());
  // The confirm button needs a fifth tick of 500 after the four skills, and that tick also ends
  // the sequence and kills the timer.
  Advance(500);
  EXPECT_TRUE(page->FindWindowByID(CBloodLineOpenWnd::CHILD_CONFIRM)->IsVisible());
  EXPECT_TRUE(page->IsFinished());
  EXPECT_EQ(Records("timer").back(), "kill 1 500 CBloodLineOpenWnd::OnMouseUp()");
  // Finished: the lights take no click until the page goes back.
  ClearTrace();
  Click(page->GetLight(0, 0));
  EXPECT_TRUE(Records("script").empty());
  // Going back clears the finished mark and brings the resting lights up again.
  page->OnBack();
  EXPECT_FALSE(page->IsFinished());
  EXPECT_TRUE(page->GetLight(0, 0)->IsVisible());
}

TEST_F(BloodLinePagesTest, HidingMidwayStopsTheClockAndAShowStartsOver) {
  Line(7, 240, 23);
  Offer({7});
  CBloodLineOpenWnd* page = Open();
  Click(page->GetLight(0, 0));
  // Two periods are let pass out of the five that a travel of 23 needs, so the hide falls in the
  // middle of the travel.
  Advance(200);
  m_vaskel->ShowWnd(1000066, 0);
  EXPECT_EQ(Records("timer").back(), "kill 1 100 CBloodLineOpenWnd::OnMouseUp()");
  // Read after the hide, so the comparison covers only what happens while the page is hidden, not
  // what hiding itself does to the light.
  int left = Left(page->GetLight(0, 2));
  Advance(1000);
  EXPECT_EQ(Left(page->GetLight(0, 2)), left) << "nothing moves while hidden";
  m_vaskel->ShowWnd(1000066, 5);
  EXPECT_EQ(page->GetState(), CBloodLineOpenWnd::STATE_IDLE);
  EXPECT_TRUE(page->GetLight(0, 0)->IsVisible());
  EXPECT_FALSE(page->GetLight(0, 2)->IsVisible());
  // The resting light is at the left given by the record, with nothing kept from the interrupted
  // travel.
  EXPECT_EQ(Left(page->GetLight(0, 0)), 240);
}

// The second case sends the event before Open shows the page, and that show must forget it; only
// the third case may answer with 2=1.
TEST_F(BloodLinePagesTest, TheConfirmationCarries2Is1OnlyAfterEvent1002SinceTheShow) {
  Line(7, 240, 0);
  Offer({7});
  struct SCase {
    bool before, after;
    const char* script;
  } cases[] = {{false, false, "NQP_BloodLine_ReqOpenBloodLine?1=7&2=0"},
               {true, false, "NQP_BloodLine_ReqOpenBloodLine?1=7&2=0"},
               {false, true, "NQP_BloodLine_ReqOpenBloodLine?1=7&2=1"}};
  for (const SCase& c : cases) {
    // The page has to exist before Open, or the early event would have no window to reach.
    m_vaskel->CreateWnd(1000066);
    if (c.before) m_vaskel->SendEvent(1000066, 1002, 4, 0);
    CBloodLineOpenWnd* page = Open();
    if (c.after) m_vaskel->SendEvent(1000066, 1002, 4, 0);
    Click(page->GetLight(0, 0));
    PlayToEnd(page);
    // Choosing a light sends a script of its own, so the trace is emptied to leave the
    // confirmation as the only one.
    ClearTrace();
    Click(page->FindWindowByID(CBloodLineOpenWnd::CHILD_CONFIRM));
    EXPECT_EQ(Records("script"), std::vector<std::string>{c.script});
    EXPECT_FALSE(m_vaskel->IsWndVisible(1000066));
  }
}

TEST_F(BloodLinePagesTest, TheAwakenedModelSetsEachPairWithBothValuesPositive) {
  Line(7, 240, 0);
  Offer({7});
  SAwakeModelDef model{};
  model.parts[0] = {3, 501};
  model.parts[1] = {40, 502};  // the host's to judge
  model.parts[2] = {5, 0};     // no model: not set
  model.viewX = 280;
  model.viewY = 320;
  // Scripted before the page opens. The parts not filled in stay {0, 0} and so are not set either.
  Set("record", "GetAwakeModelDef 7 " + ToHex(&model, sizeof model));
  CBloodLineOpenWnd* page = Open();
  Click(page->GetLight(0, 0));
  Advance(100);
  Advance(100);
  // Cleared after the burst is shown, so the list holds only the calls made when the 3000 timer
  // runs out and the model comes up.
  m_host->m_resFactory.m_modelCalls.clear();
  Advance(3000);
  const auto& calls = m_host->m_resFactory.m_modelCalls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "part 1 3 501 0"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "part 1 40 502 0"), calls.end());
  // Setting the pair {5, 0} would give the same text as clearing part 5, so a count of 2 would
  // mean that the pair had been passed on.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "part 1 5 0 0"), 1) << "only the clearing of every part";
  EXPECT_EQ(calls.back(), "direction 1 0");
  EXPECT_EQ(page->GetModelOffset().x, 280);
}

TEST_F(BloodLinePagesTest, NoLineForTheProfessionIsSaidAndTheLightsStay) {
  Line(7, 240, 0);
  Offer({7});
  CBloodLineOpenWnd* page = Open();
  m_vaskel->ShowWnd(1000066, 0);
  Offer({});
  m_vaskel->ShowWnd(1000066, 5);
  EXPECT_TRUE(HasRecord("sysmsg", "找不到配置数据"));
  EXPECT_EQ(page->GetSlotId(0), 7);
}

// ---- the skill pages ---------------------------------------------------------------------

TEST_F(BloodLinePagesTest, TheSkillPageRowsComeFromTheStatePagesKeys) {
  Set("skillgroup", "23 kind2=1 text1=烈焰");
  Set("attr.1119", "7");
  Set("attr.1116", "12");
  // The state page is made first because it receives the record below, and the skill page then
  // takes its skills from there.
  m_vaskel->CreateWnd(1000067);
  uint8_t record[96] = {};
  int32_t skill = 23;
  // The four skill ids start at byte 80, after two ints and two blocks of nine ints: 8 + 72. Only
  // the first is set, so the others are 0 and have no name. The copy avoids writing an int through
  // a byte pointer.
  memcpy(record + 80, &skill, 4);
  m_vaskel->SendEvent(1000067, 1001, 96, int(intptr_t(record)));
  auto* page = dynamic_cast<CBloodLineSkillWnd*>(m_vaskel->CreateWnd(1000069));
  ASSERT_NE(page, nullptr);
  m_vaskel->ShowWnd(1000069, 5);
  EXPECT_EQ(Text(page->FindWindowByID(7)), "烈焰");
  EXPECT_EQ(Text(page->FindWindowByID(8)), "等级 7");
  EXPECT_EQ(Text(page->FindWindowByID(10)), "") << "a skill the host does not name";
  EXPECT_EQ(Text(page->FindWindowByID(20)), "等级 12");
  EXPECT_EQ(page->Cells().GetSkillAt(0), 23);
  EXPECT_FALSE(page->FindWindowByID(23)->IsVisible());
}

TEST_F(BloodLinePagesTest, EscIsNotTakenWhileHiddenAndOnlyTheCloseButtonKeepsTheCursor) {
  for (int id : {1000069, 329}) {
    SCOPED_TRACE(id);
    auto* page = dynamic_cast<CSkillBookPageWnd*>(m_vaskel->CreateWnd(id));
    ASSERT_NE(page, nullptr);
    m_vaskel->ShowWnd(id, 0);
    // 27 is the Esc key. A result of -1 leaves the key to others and 0 means that it was taken.
    EXPECT_EQ(page->OnKeyDown(27, 0), -1);
    m_vaskel->ShowWnd(id, 5);
    EXPECT_EQ(page->OnKeyDown(27, 0), 0);
    EXPECT_FALSE(m_vaskel->IsWndVisible(id));
    EXPECT_EQ(Records("sound").back(), "563");

    m_vaskel->ShowWnd(id, 5);
    Set("skilldef", "3001 icons=81,82,83,84");
    CViewBoxButtonBase* cell = Make<CViewBoxButtonBase>("ItemViewBox 1 \"skill\" {\n  rect = 700, 600, 36, 36\n}\n");
    {
      // The inner block destroys the manager before the cell it points to is released below.
      CSKillViewBoxMgr skills;
      skills.AddCell(cell);
      int ids[] = {3001};
      skills.SetSkills(ids, 1);
      skills.BeginDrag(0);
      // The presses below mean something only if the drag has put something on the cursor, hence
      // the ASSERT.
      ASSERT_NE(m_vaskel->GetCursorState(), nullptr);
      RECT close{};
      page->FindWindowByID(1)->GetWindowRect(&close);
      // The close button is pressed first because the second press empties the cursor.
      page->OnMouseDown(MOUSE_LEFT, 0, close.left + 1, close.top + 1);
      EXPECT_NE(m_vaskel->GetCursorState(), nullptr) << "the close button";
      RECT r{};
      page->GetWindowRect(&r);
      // A point 5 pixels inside the lower left corner of the page, away from the close button.
      page->OnMouseDown(MOUSE_LEFT, 0, r.left + 5, r.bottom - 5);
      EXPECT_EQ(m_vaskel->GetCursorState(), nullptr);
    }
    cell->Release();
  }
}

TEST_F(BloodLinePagesTest, TheCommonPageOpensTheBloodLinePageOnlyWithABloodLine) {
  auto* common = m_vaskel->CreateWnd(329);
  m_vaskel->ShowWnd(329, 5);
  RECT at{};
  // Taken while the common page is shown, since the click that opens the other page hides this
  // one.
  common->GetWindowRect(&at);
  Click("329/11");
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"您的血脉尚未觉醒"});
  EXPECT_TRUE(m_vaskel->IsWndVisible(329));
  EXPECT_FALSE(m_vaskel->IsWndVisible(1000069));

  Set("attr.1110", "2");
  // Moves the blood-line page elsewhere, so that equal corners at the end prove it was put where
  // the common page stood.
  m_vaskel->CreateWnd(1000069)->MoveWindow(30, 40);
  Click("329/11");
  EXPECT_FALSE(m_vaskel->IsWndVisible(329));
  EXPECT_TRUE(m_vaskel->IsWndVisible(1000069));
  RECT there{};
  m_vaskel->CreateWnd(1000069)->GetWindowRect(&there);
  EXPECT_EQ(there.left, at.left);
  EXPECT_EQ(there.top, at.top);
}

TEST_F(BloodLinePagesTest, TheAdvancedButtonsSoundAfterTheToggleOnTheBloodLinePageAndBeforeOnTheCommonOne) {
  for (int id : {1000069, 329}) {
    SCOPED_TRACE(id);
    m_vaskel->CreateWnd(id);
    m_vaskel->ShowWnd(id, 5);
    // The button toggles page 328, so the page must be hidden first for the click to show it.
    for (int page : {328, 331, 332}) m_vaskel->ShowWnd(page, 0);
    ClearTrace();
    Click(std::to_string(id) + "/2");
    EXPECT_TRUE(m_vaskel->IsWndVisible(328));
    // Keeps just the click's sounds and the log line for window 328, in the order they were
    // traced. On page 1000069 the log line comes first, on page 329 the sound.
    std::vector<std::string> order;
    for (const TraceRecord& r : m_host->m_trace.Records())
      if (r.kind == "sound" || (r.kind == "log" && r.text == "窗口ID:328")) order.push_back(r.kind);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], id == 329 ? "sound" : "log");
    EXPECT_TRUE(HasRecord("event", "328:17 240 0"));
  }
}

TEST_F(BloodLinePagesTest, EachMissingOrMistypedChildIsLogged) {
  struct SCase {
    int wnd;
    const char* from;
    const char* to;
    const char* line;
  } cases[] = {
      {1000066, "XLabel 4 \"Name\"", "XButton 4 \"Name\"",
       "error! window sub item type not match, req(9), real(4), wndIndex(4), (BloodLineOpenWnd,"},
      {1000066, "XEdit 5 \"Desc\"", "XLabel 5 \"Desc\"",
       "error! window sub item type not match, req(8), real(9), wndIndex(5), (BloodLineOpenWnd,"},
      {1000066, "  XButton 12 \"Back\" {\n    rect = 480, 400, 80, 22\n    text = \"返回\"\n  }\n", "",
       "error! window sub item point null, wndIndex(12) may out of range, (BloodLineOpenWnd,"},
      {1000069, "XButton 3 \"Common\"", "XLabel 3 \"Common\"",
       "error! window sub item type not match, req(4), real(9), wndIndex(3), (BloodLineSkillWnd,"},
      {1000069, "XLabel 19 \"LiShuLabel\"", "XButton 19 \"LiShuLabel\"",
       "error! window sub item type not match, req(9), real(4), wndIndex(19), (BloodLineSkillWnd,"},
  };
  const std::string logFile = WorkPath("log/syslog.txt");
  // The unedited layout is read once and written back before each case; otherwise the edits would
  // add up and an earlier fault could be reported instead.
  std::ifstream shipped(WorkPath("Data/scp/Window.res"), std::ios::binary);
  std::stringstream original;
  original << shipped.rdbuf();
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.line);
    // The host is stopped before the file changes and started again after it, so that the new run
    // loads the edited layout.
    Stop();
    WriteWorkFile("Data/scp/Window.res", original.str());
    EditLayout(c.from, c.to);
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(m_vaskel->CreateWnd(c.wnd), nullptr);
    std::ifstream in(logFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string log = text.str();
    // The log can still hold lines from earlier cases, so only the last error counts.
    size_t last = log.rfind("error!");
    ASSERT_NE(last, std::string::npos);
    // Compares only as many characters as the expected text has; what follows the class name in
    // the line is left open.
    EXPECT_EQ(log.compare(last, strlen(c.line), c.line), 0) << log.substr(last);
  }
}

// ---- the character frame ------------------------------------------------------------------

class CharacterTabTest : public BloodLinePagesTest {
 protected:
  // CreateWnd gives back the existing window for an id that is already made, so this can be called
  // at any point in a test.
  CCharacterTabWnd* Frame() { return dynamic_cast<CCharacterTabWnd*>(m_vaskel->CreateWnd(319)); }
};

TEST_F(CharacterTabTest, TabsDoNothingWhileTheFrameIsHidden) {
  // With a blood line present, tab 4 is not refused for lack of one, so the hidden frame alone
  // must stop it.
  Set("attr.1110", "1");
  CCharacterTabWnd* frame = Frame();
  ASSERT_NE(frame, nullptr);
  for (int tab = 1; tab <= 4; ++tab) Click(frame->FindWindowByID(tab));
  frame->OnEvent(0, 0, 0);
  for (int id : {125, 1000067}) EXPECT_FALSE(m_vaskel->IsWndVisible(id)) << id;
  EXPECT_EQ(frame->GetTabGroup()->GetCurrentPage(), nullptr);
}

TEST_F(CharacterTabTest, Event1001ShowsTheFrameWithoutItsShowEvent) {
  CCharacterTabWnd* frame = Frame();
  ASSERT_NE(frame, nullptr);
  // Drops what making the frame traced, so that a shown record could only come from the event.
  ClearTrace();
  EXPECT_EQ(m_vaskel->SendEvent(319, CCharacterTabWnd::WE_CHARACTERTAB_1001, 0, 0), 1);
  EXPECT_TRUE(frame->IsVisible());
  EXPECT_FALSE(HasRecord("shown", "319"));
  // The eudemon page is not made here: no page comes up in its place.
  EXPECT_FALSE(m_vaskel->IsWndVisible(125));
}

TEST_F(CharacterTabTest, WithoutABloodLineTheTabIsRefusedAndTheCurrentPageStays) {
  CCharacterTabWnd* frame = Frame();
  m_vaskel->ShowWnd(319, 5);
  // The page exists by now, so this gets the equipment page that the frame's show made current.
  XWindow* equipment = m_vaskel->CreateWnd(125);
  EXPECT_EQ(frame->GetTabGroup()->GetCurrentPage(), equipment);
  Click("319/4");
  EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"您尚未开启血脉觉醒"});
  EXPECT_EQ(frame->GetTabGroup()->GetCurrentPage(), equipment);
  EXPECT_TRUE(equipment->IsVisible());

  // The same tab is accepted once the attribute is positive, and the pages then change places.
  Set("attr.1110", "1");
  Click("319/4");
  EXPECT_TRUE(m_vaskel->CreateWnd(1000067)->IsVisible());
  EXPECT_FALSE(equipment->IsVisible());
  // Hiding the frame hides its current page as well, but the choice is kept for the next show.
  m_vaskel->ShowWnd(319, 0);
  EXPECT_FALSE(m_vaskel->CreateWnd(1000067)->IsVisible());
  m_vaskel->ShowWnd(319, 5);
  EXPECT_TRUE(m_vaskel->CreateWnd(1000067)->IsVisible()) << "the page shown last comes back";
}

TEST_F(CharacterTabTest, DestroyingTheFrameLeavesItsPagesToTheirOtherShowers) {
  Set("attr.1110", "1");
  ASSERT_NE(Frame(), nullptr);
  m_vaskel->ShowWnd(319, 5);
  m_vaskel->DestroyWnd(319);
  // Looked up without creating: CreateWnd would make a page that had been destroyed and so prove
  // nothing.
  for (int id : {125, 1000067}) EXPECT_NE(FindExistingWnd(id), nullptr) << id << " is shown by id elsewhere";
  m_vaskel->ShowWnd(1000067, 5);
  EXPECT_TRUE(m_vaskel->IsWndVisible(1000067));
}

TEST_F(CharacterTabTest, DraggingTheFrameDragsThePages) {
  CCharacterTabWnd* frame = Frame();
  m_vaskel->ShowWnd(319, 5);
  XWindow* equipment = m_vaskel->CreateWnd(125);
  // This page was never shown by the frame, and it has to follow the drag all the same.
  XWindow* bloodLine = m_vaskel->CreateWnd(1000067);
  RECT f{}, e{}, b{};
  frame->GetWindowRect(&f);
  equipment->GetWindowRect(&e);
  bloodLine->GetWindowRect(&b);
  int x = f.left + 5, y = f.top + 10;  // a bare part of the frame
  // The pointer is brought to the spot before the press, then moved with the button held and
  // released at the same end point, as a real drag would arrive.
  m_host->DeliverMouse(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  m_host->DeliverMouse(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  m_host->DeliverMouse(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 30, y + 20));
  m_host->DeliverMouse(WM_LBUTTONUP, 0, MAKELPARAM(x + 30, y + 20));
  RECT f2{}, e2{}, b2{};
  frame->GetWindowRect(&f2);
  equipment->GetWindowRect(&e2);
  bloodLine->GetWindowRect(&b2);
  EXPECT_EQ(f2.left - f.left, 30);
  EXPECT_EQ(e2.left - e.left, 30);
  EXPECT_EQ(e2.top - e.top, 20);
  EXPECT_EQ(b2.left - b.left, 30) << "a hidden page moves too";
}

}  // namespace
