// The clan homestead: its tables, the skill list, the menu, the building windows the
// server opens with its answers, the record list and the clan skill window.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "controls/ListCtrl.h"
#include "platform/host/CseTable.h"
#include "controls/ViewBoxButtonBase.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XScrollBar.h"
#include "social/ClanBuildingWnd.h"
#include "social/ClanLogWnd.h"
#include "social/ClanPalaceWnd.h"
#include "social/ClanSkillListBox.h"
#include "social/ClanSkillWnd.h"
#include "social/ClanTotemWnd.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Runs the clan windows on their three inputs: table, skill and layout files written before the
// module starts, answers from the server, and the player's clicks. Ints packs an answer's numbers
// into bytes and Answer sends them to a building window as one event, while the record list gets
// its pages from the packet hub. Results are read from child controls, from the copies of a
// building's repeated row through RowCopy, and from trace records, where a request to the server
// is a "script" line. Files and settings come first because windows read their tables while they
// are created.
std::vector<u8> Ints(std::initializer_list<i32> values) {
  std::vector<u8> bytes(values.size() * 4);
  size_t at = 0;
  for (i32 v : values) {
    memcpy(&bytes[at], &v, 4);
    at += 4;
  }
  return bytes;
}

// A clan skill file: skill i has levels[i] level objects.
std::string SkillFile(const std::vector<int>& levels) {
  std::string out = "resscript \"tnzo\"\n";
  for (size_t i = 0; i < levels.size(); ++i) {
    // Ids start at 1 while the index starts at 0. A description names its skill and level, so
    // "d5-0" can only come from the fifth skill at level 0.
    out += "Skill " + std::to_string(i) + " \"S\" {\n  id = " + std::to_string(i + 1) + "\n";
    for (int lv = 0; lv < levels[i]; ++lv)
      out += "  Level " + std::to_string(lv) + " \"L\" {\n    desc = \"d" + std::to_string(i + 1) + "-" +
             std::to_string(lv) + "\"\n    require = \"r" + std::to_string(lv) + "\"\n  }\n";
    out += "}\n";
  }
  return out;
}

// Base of the clan tests. SetUp leaves the module unstarted, so a test can still write its files,
// edit the layout and set the client's values; StartModule then has to run before the first Make.
class ClanTest : public ModuleTest {
 protected:
  void SetUp() override { ModuleTest::SetUp(); }
  void StartModule() { ASSERT_EQ(Start(), 1); }
  // Creates the window, or fetches it if it exists, and casts it to the wanted class. A window
  // that was not made or is of another class gives null and a failed expectation, so tests that go
  // on to use the pointer assert it first.
  template <class W = XWindow>
  W* Make(int id) {
    auto* w = dynamic_cast<W*>(m_vaskel->CreateWnd(id));
    EXPECT_NE(w, nullptr) << "window " << id;
    return w;
  }
  // The first event parameter is the record's size in bytes and the second its address. The vector
  // belongs to the caller, so the bytes are good just for the length of the call.
  int Answer(int id, const std::vector<u8>& record) {
    return m_vaskel->SendEvent(id, CClanBuildingWnd::WE_CLAN_ANSWER, int(record.size()),
                               int(reinterpret_cast<intptr_t>(record.data())));
  }
  // A missing child reads as an empty text, so a wrong path shows up as a failed comparison and
  // not as a crash.
  const char* Text(const std::string& path) { return At(path) ? At(path)->GetText() : ""; }
  // The copies of a repeated row share one child id, so they are found by the row index in the
  // window's own list and not by a path. A row past the end, or a negative one, which turns into a
  // huge size_t, is reported and gives null.
  XWindow* RowCopy(int wndId, int child, int row) {
    auto* w = dynamic_cast<CClanBuildingWnd*>(m_vaskel->CreateWnd(wndId));
    if (!w || size_t(row) >= w->GetRow(child).size()) {
      ADD_FAILURE() << wndId << "/" << child << " row " << row;
      return nullptr;
    }
    return w->GetRow(child)[size_t(row)];
  }
  void ClearTrace() { m_host->m_trace.Clear(); }
  bool Visible(int id) { return m_vaskel->IsWndVisible(id) != 0; }
};

// ---- tables ----------------------------------------------------------------------------

TEST_F(ClanTest, TotemTableKeepsTheFirstRowAndCutsItsTexts) {
  // Both are longer than their fields: 40 bytes are cut to 31 and 200 to 127.
  const std::string longName(40, 'n'), longEffect(200, 'e');
  // A name of 31 bytes whose last character would straddle the cut.
  const std::string straddling = std::string(30, 'a') + "龙";
  // The columns are level, totem, name, a reserved number, activation cost, effect, clan level,
  // funds, four pairs of item and count, and activity. Level 2 of totem 1 comes twice, to show
  // that the later row is dropped.
  WriteWorkFile("Data/scp/ClanTotem.cse", "2,1,first,0,10,eff,3,100,501,2,0,0,502,4,0,5,70\n"
                                          "2,1,second,0,99,x,0,0,0,0,0,0,0,0,0,0,0\n"
                                          "3,2," + longName + ",7,20," + longEffect + ",0,0,0,0,0,0,0,0,0,0,0\n"
                                          "4,2," + straddling + ",0,0,x,0,0,0,0,0,0,0,0,0,0,0\n");
  StartModule();
  auto* wnd = Make<CClanTotemWnd>(1004);
  ASSERT_NE(wnd, nullptr);
  const CClanTotemTable& table = wnd->GetTable();
  const SClanTotemRow* first = table.Find(2, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first->name, "first");
  EXPECT_EQ(first->activateCost, 10);
  EXPECT_EQ(first->needClanLevel, 3);
  EXPECT_EQ(first->needFunds, 100);
  EXPECT_EQ(first->needItem[0], 501);
  EXPECT_EQ(first->needCount[0], 2);
  // The pairs keep their places: the empty second pair does not move item 502 forward, and the
  // fourth keeps its count of 5 although it has no item.
  EXPECT_EQ(first->needItem[2], 502);
  EXPECT_EQ(first->needCount[2], 4);
  EXPECT_EQ(first->needCount[3], 5);
  EXPECT_EQ(first->needActivity, 70);
  const SClanTotemRow* cut = table.Find(3, 2);
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(std::string(cut->name), longName.substr(0, 31));
  EXPECT_EQ(std::string(cut->effect), longEffect.substr(0, 127));
  EXPECT_EQ(cut->reserved, 7);
  // Thirty letters and one two-byte character make 32 bytes. A cut at 31 would keep half of the
  // character, so the whole of it goes.
  EXPECT_EQ(std::string(table.Find(4, 2)->name), std::string(30, 'a')) << "a character is never split";
  // No row was given for level 0, and the search answers null instead of a blank row.
  EXPECT_EQ(table.Find(0, 1), nullptr);
}

// The level-up tooltip is one 256-byte text: its item list is cut at a whole character.
TEST_F(ClanTest, TotemLevelUpTipStaysInItsBuffer) {
  // Fifteen two-byte characters and one letter make 31 bytes, the longest name the table keeps, so
  // the table itself cuts nothing here.
  const std::string name = "青青青青青青青青青青青青青青青a";
  const std::string items[4] = {"甲甲甲甲甲甲甲甲甲甲甲甲甲甲甲", "乙乙乙乙乙乙乙乙乙乙乙乙乙乙乙",
                                "丙丙丙丙丙丙丙丙丙丙丙丙丙丙丙", "丁丁丁丁丁丁丁丁丁丁丁丁丁丁丁"};
  WriteWorkFile("Data/scp/ClanTotem.cse", "1,1,龙1,0,5,x,0,0,0,0,0,0,0,0,0,0,0\n"
                                          "2,1," + name + ",0,5,x,99999,999999999,60001,999999,60002,999999,"
                                          "60003,999999,60004,999999,999\n");
  for (int i = 0; i < 4; ++i) Set("item", std::to_string(60001 + i) + " " + items[i] + " 1 1");
  StartModule();
  ASSERT_NE(Make<CClanTotemWnd>(1004), nullptr);
  // Totem 1 stands at level 1, so its tip describes the step to level 2, the long row.
  Answer(1004, Ints({1, 0, 0}));
  std::string full = "升级2级" + name + "需要：氏族等级99999级，氏族资金999999999金，氏族活跃度999点\n";
  // Each item adds 2 + 6 + 2 + 30 = 40 bytes. Four of them on top of the 98 bytes of the first
  // line give the 258 asserted below, just past the buffer.
  for (const std::string& item : items) full += "，999999个" + item;
  ASSERT_EQ(full.size(), 258u);
  // Byte 255 would split the last character: the text ends two characters short.
  EXPECT_EQ(std::string(CToolTipLoader::GetInstance()->GetToolTip(3101)), full.substr(0, 254));
  // Taken away again so the oversized row is not left for a test that runs later.
  RemoveWorkFile("Data/scp/ClanTotem.cse");
}

TEST_F(ClanTest, ConsumptionTableTakesOnlyItsOwnFileAndTheLastRowOfALevel) {
  // The columns are level, activity and funds. Level 2 comes twice and the second row wins, the
  // other way round from the totem table.
  WriteWorkFile("Data/scp/ClanConsumeCfg.cse", "2,100,1000\n2,150,1500\n3,200,2000\n");
  WriteWorkFile("Data/scp/Other.cse", "2,1,1\n");
  StartModule();
  auto* wnd = Make<CClanPalaceWnd>(1006);
  ASSERT_NE(wnd, nullptr);
  // The window hands out a const table; the test needs a writable one to register it with the
  // script file service itself.
  auto& table = const_cast<CClanConsumeTable&>(wnd->GetConsumeTable());
  ASSERT_NE(table.Find(2), nullptr);
  EXPECT_EQ(table.Find(2)->activity, 150);
  EXPECT_EQ(table.Find(2)->funds, 1500);
  EXPECT_EQ(table.Find(9), nullptr);
  // Another file, and its own path written in another case.
  ASSERT_EQ(m_host->m_scriptFiles.Load("Data\\scp\\Other.cse", &table), 1);
  EXPECT_EQ(table.Find(2)->activity, 150) << "another file leaves the rows";
  EXPECT_NE(table.Find(3), nullptr);
  // Detaches the table from the second file again; the windows leave the same "watch" record when
  // they go.
  m_host->m_scriptFiles.Watch("Data\\scp\\Other.cse", &table);
  WriteWorkFile("Data/scp/ClanConsumeCfg.cse", "5,1,2\n");
  // The update names the file in capitals and with the other slashes, and it still reaches the
  // table: paths are compared without regard to case.
  ASSERT_EQ(m_host->m_scriptFiles.Update("DATA\\SCP\\clanconsumecfg.cse"), 1);
  // An update replaces the whole set of rows: levels 2 and 3 are gone and level 5 is the one row
  // left.
  EXPECT_EQ(table.Find(2), nullptr) << "its own file replaces the rows";
  EXPECT_EQ(table.Find(5)->funds, 2);
  // What each listener operation answers the service.
  EXPECT_EQ(table.OnFile(nullptr, nullptr, "Data\\scp\\Other.cse"), 0) << "another file";
  EXPECT_EQ(table.OnFileUpdate(nullptr, nullptr, "Data\\scp\\ClanConsumeCfg.cse"), 0) << "no table";
  CCseTable parsed;
  std::string error;
  ASSERT_TRUE(parsed.Parse("5,1,2\n", &error)) << error;
  EXPECT_EQ(table.OnFile(&parsed, nullptr, "DATA\\SCP\\clanconsumecfg.cse"), 1) << "its own file";
  // The totem table does not look at the path: a parsed table is taken whatever its file is
  // called, and a null one answers 0.
  CClanTotemTable totems;
  EXPECT_EQ(totems.OnFileUpdate(nullptr, nullptr, "x"), 0) << "no table";
  EXPECT_EQ(totems.OnFileUpdate(&parsed, nullptr, "x"), 1) << "any file";
}

TEST_F(ClanTest, AMissingTableFailsTheWindowsThatReadIt) {
  RemoveWorkFile("Data/scp/ClanTotem.cse");
  RemoveWorkFile("Data/scp/ClanConsumeCfg.cse");
  StartModule();
  // Records from the start of the module would stand before the ones compared below.
  m_host->m_trace.Clear();
  EXPECT_EQ(m_vaskel->CreateWnd(1004), nullptr);
  EXPECT_EQ(m_vaskel->CreateWnd(1006), nullptr);
  EXPECT_EQ(Records("scriptfile"), (std::vector<std::string>{"load Data\\scp\\ClanTotem.cse failed",
                                                             "watch Data\\scp\\ClanTotem.cse",
                                                             "load Data\\scp\\ClanConsumeCfg.cse failed",
                                                             "watch Data\\scp\\ClanConsumeCfg.cse"}))
      << "a failed load is still detached when the window goes";
}

TEST_F(ClanTest, ATotemWindowFailedBeforeItsLoadStillDetachesItsTable) {
  // Child 11 becomes a plain window, so the totem window does not find the button it needs and
  // gives up before loading. The one record left is the detach, which has to cope with a table
  // that was never loaded.
  EditLayout("XButton 11 \"Activate\"", "XWindow 11 \"Activate\"");
  StartModule();
  m_host->m_trace.Clear();
  EXPECT_EQ(m_vaskel->CreateWnd(1004), nullptr);
  EXPECT_EQ(Records("scriptfile"), std::vector<std::string>{"watch Data\\scp\\ClanTotem.cse"});
}

// Without its skill list the clan skill window is not made, and nothing is logged of it.
TEST_F(ClanTest, ASkillWindowWithoutItsListIsNotMadeAndSaysNothingOfItsOwn) {
  // The list becomes a plain window under the same id, so the child exists but is of the wrong
  // class.
  EditLayout("clanskilllistbox 1 \"Skills\"", "XWindow 1 \"Skills\"");
  StartModule();
  m_host->m_trace.Clear();
  EXPECT_EQ(m_vaskel->CreateWnd(211), nullptr);
  EXPECT_EQ(Records("log"), std::vector<std::string>{}) << "no line of the window's or the manager's";
}

// A building whose repeated row is of another control than the window needs is not made,
// and nothing is logged of it.
TEST_F(ClanTest, ABuildingWithARowOfTheWrongControlIsNotMadeAndSaysNothingOfItsOwn) {
  // The row's edit becomes a plain window, which the donation window cannot use for amounts.
  EditLayout("XEdit 10 \"Give\"", "XWindow 10 \"Give\"");
  StartModule();
  m_host->m_trace.Clear();
  EXPECT_EQ(m_vaskel->CreateWnd(1008), nullptr);
  EXPECT_EQ(Records("log"), std::vector<std::string>{}) << "no line of the window's or the manager's";
}

// ---- the skill list ----------------------------------------------------------------------

// The wheel follows the list's own visibility, not its bar's: the shown list of ten
// skills (bar hidden, its range still 0 to 1) scrolls; the hidden list of eleven does not.
TEST_F(ClanTest, SkillListScrollsOnlyPastItsVisibleRowsAndWheelsWhileShown) {
  for (int skills : {10, 11}) {
    SCOPED_TRACE(skills);
    // The framework has already called SetUp once and will call TearDown after the last round.
    // Running both by hand gives each round a host of its own, so they have to bear being called
    // twice in a row.
    SetUp();
    WriteWorkFile("Data/scp/ClanSkill.res", SkillFile(std::vector<int>(size_t(skills), 2)));
    StartModule();
    auto* wnd = Make<CClanSkillWnd>(211);
    ASSERT_NE(wnd, nullptr);
    CClanSkillListBox* list = wnd->GetList();
    EXPECT_EQ(int(list->GetRecords().size()), skills);
    XScrollBar* bar = list->GetScrollBar();
    // Ten rows fit the view. The eleventh skill brings up the bar and gives it one step, a range
    // of 0 to 1.
    EXPECT_EQ(bar->IsVisible() != 0, skills == 11);
    if (skills == 11) {
      EXPECT_EQ(bar->GetMin(), 0);
      EXPECT_EQ(bar->GetMax(), 1);
    }
    m_vaskel->ShowWnd(211, 5);
    // Hiding the list, not the bar, is what stops the wheel in this round.
    if (skills == 11) list->SetVisible(FALSE);
    list->OnMouseWheel(0, -1, 0, 0);
    EXPECT_EQ(bar->GetScrollPos(), skills == 10 ? 1 : 0);
    TearDown();
  }
}

TEST_F(ClanTest, SkillLevelsStayBelowThirtyAndDescriptionsFollowThem) {
  // Skill 1 has one level more than a record holds: levels 0 to 29 are read and number 30 is
  // dropped.
  WriteWorkFile("Data/scp/ClanSkill.res", SkillFile({31, 3}));
  StartModule();
  auto* wnd = Make<CClanSkillWnd>(211);
  ASSERT_NE(wnd, nullptr);
  CClanSkillListBox* list = wnd->GetList();
  ASSERT_EQ(list->GetRecords().size(), 2u);
  EXPECT_EQ(list->GetRecords()[0].desc[29], "d1-29") << "thirty levels are read, the thirty-first not";
  list->SetSkillLevel(1, 29);
  EXPECT_STREQ(list->GetSkillDesc(1), "d1-29");
  // Levels 30 and -1 lie outside 0 to 29 and are ignored, so the 29 set before remains.
  list->SetSkillLevel(1, 30);
  list->SetSkillLevel(1, -1);
  EXPECT_EQ(list->GetRecords()[0].level, 29);
  // Skill 7 is not in the file. Setting its level changes nothing, and its description is an empty
  // text, not null.
  list->SetSkillLevel(7, 1);
  EXPECT_STREQ(list->GetSkillDesc(7), "");
  EXPECT_EQ(list->GetRecords()[1].level, 0);
  // A click on a row below the last skill chooses nothing.
  m_vaskel->ShowWnd(211, 5);
  RECT r;
  list->GetWindowRect(&r);
  // Rows are 18 high, so this point falls in row 5, while the two skills fill rows 0 and 1.
  ClickAt(r.left + 20, r.top + 18 * 5 + 5);
  EXPECT_EQ(list->GetSelected(), -1);
  EXPECT_EQ(wnd->GetSelectedSkill(), -1);
  // Row 1 is the second skill, and the window reports its id from the file, 2.
  ClickAt(r.left + 20, r.top + 18 + 5);
  EXPECT_EQ(wnd->GetSelectedSkill(), 2);
}

// A drag from above the list leaves the hover two rows above the first: the row it names
// holds no skill, so the selection stays where it was.
TEST_F(ClanTest, SkillListKeepsItsSelectionOnAClickThatNamesNoRowAboveTheFirst) {
  WriteWorkFile("Data/scp/ClanSkill.res", SkillFile({1, 1}));
  StartModule();
  auto* wnd = Make<CClanSkillWnd>(211);
  ASSERT_NE(wnd, nullptr);
  CClanSkillListBox* list = wnd->GetList();
  m_vaskel->ShowWnd(211, 5);
  RECT r;
  list->GetWindowRect(&r);
  // Skill 2 is chosen first, so a click that wrongly chose something or cleared the choice would
  // be seen.
  ClickAt(r.left + 20, r.top + 18 + 5);
  ASSERT_EQ(list->GetSelected(), 1);
  // The list's handler is called directly because the point lies outside its rectangle. With rows
  // of 18, -40 / 18 drops its fraction and gives row -2.
  list->OnMouseMove(0, 0, POINT{r.left + 20, r.top - 40});
  ASSERT_EQ(list->GetHoverSlot(), -2);
  list->OnMouseDown(MOUSE_LEFT, 0, r.left + 20, r.top - 40);
  EXPECT_EQ(list->GetSelected(), 1);
  EXPECT_EQ(wnd->GetSelectedSkill(), 2);
}

// A 32-bit TGA of one colour, w x h.
std::string Tga(int w, int h) {
  // The zero-filled header gets just the fields needed: an uncompressed true-colour picture, both
  // sizes with the low byte first, 32 bits a pixel and the top row first. The pixels follow as
  // blue, green, red and alpha.
  std::string out(18, '\0');
  out[2] = 2;
  out[12] = char(w & 0xFF), out[13] = char(w >> 8);
  out[14] = char(h & 0xFF), out[15] = char(h >> 8);
  out[16] = 32, out[17] = 0x28;
  for (int i = 0; i < w * h; ++i) out += std::string{char(10), char(20), char(30), char(255)};
  return out;
}

// The list's bar is as wide as the desktop's scroll-bar picture (20 x 9 here), and the
// layout's row height stands as given, 0 included.
TEST_F(ClanTest, SkillListBarTakesThePicturesWidthAndTheRowHeightStaysAsGiven) {
  for (int height : {18, 0}) {
    SCOPED_TRACE(height);
    SetUp();
    WriteWorkFile("Data/pic/SysBar.tga", Tga(20, 9));
    // The text to replace starts at the skill list's own name, so just that control's row height
    // changes. A height of 18 puts the same text back.
    EditLayout("Skills\" {\n    rect = 10, 30, 150, 180\n    ItemWidth = 135\n    ItemHeight = 18",
               "Skills\" {\n    rect = 10, 30, 150, 180\n    ItemWidth = 135\n    ItemHeight = " +
                   std::to_string(height));
    StartModule();
    IBitmap* picture = CImageLoader::GetInstance()->LoadImageA("SysBar.tga");
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->GetWidth(), 20);
    // The desktop's own picture is kept to be put back before the test's picture is freed, so the
    // desktop is never left with a freed one.
    IBitmap* before = Desktop()->GetSysScrollBarBitmap();
    // The list sizes itself while its window is being made, so the picture has to be in place
    // before Make.
    Desktop()->SetSysScrollBarBitmap(picture);
    auto* wnd = Make<CClanSkillWnd>(211);
    ASSERT_NE(wnd, nullptr);
    CClanSkillListBox* list = wnd->GetList();
    RECT r, bar;
    list->GetWindowRect(&r);
    list->GetScrollBar()->GetWindowRect(&bar);
    // The row width of 135 and the picture's 20 add up to 155. The layout's rectangle of 150 by
    // 180 does not decide the size; ten rows of the given height do, which makes 0 for a height of
    // 0.
    EXPECT_EQ(r.right - r.left, 135 + 20);
    EXPECT_EQ(r.bottom - r.top, 10 * height);
    EXPECT_EQ(bar.right - bar.left, 20);
    EXPECT_EQ(bar.right, r.right);
    m_vaskel->ShowWnd(211, 5);
    list->OnMouseMove(0, 0, POINT{r.left + 5, r.top + 40});
    // The point is 40 below the top: 40 / 18 = 2. With a row height of 0 there is nothing to
    // divide by, and the hover stays at -1.
    EXPECT_EQ(list->GetHoverSlot(), height ? 2 : -1) << "no row under a zero height";
    // The window goes while the bar's picture is still valid; the picture is freed last.
    m_vaskel->DestroyWnd(211);
    Desktop()->SetSysScrollBarBitmap(before);
    CImageLoader::GetInstance()->FreeImage(picture);
    TearDown();
  }
}

// Each skill makes its own three icon resources; an id without a resource gives no icon,
// and the list gives back what its skills made when it goes.
TEST_F(ClanTest, SkillListMakesEachSkillsIconsAndGivesThemBack) {
  WriteWorkFile("Data/scp/ClanSkill.res", SkillFile({1, 1}));
  StartModule();
  IBitmap* picture = CImageLoader::GetInstance()->LoadImageA("ProcessBar\\Bar.tga");
  ASSERT_NE(picture, nullptr);
  // Icon ids 180 and 181 have a picture and 182 has none, so each skill gets two icons out of
  // three tries.
  m_host->m_resFactory.m_images[{17, 180}] = picture;
  m_host->m_resFactory.m_images[{17, 181}] = picture;
  const int calls = m_host->m_resFactory.CreateCalls(), live = m_host->m_resFactory.LiveResources();
  auto* wnd = Make<CClanSkillWnd>(211);
  ASSERT_NE(wnd, nullptr);
  const auto& records = wnd->GetList()->GetRecords();
  ASSERT_EQ(records.size(), 2u);
  // Two skills with three icons each make six calls although the ids repeat, so nothing is shared
  // between skills. Two of the calls fail, which leaves 2 x 2 = 4 live resources.
  EXPECT_EQ(m_host->m_resFactory.CreateCalls() - calls, 6) << "three a skill";
  EXPECT_EQ(m_host->m_resFactory.LiveResources() - live, 4) << "182 has no resource";
  for (const CClanSkillRecord& record : records) {
    EXPECT_EQ(record.icons[0], picture);
    EXPECT_EQ(record.icons[1], picture);
    EXPECT_EQ(record.icons[2], nullptr);
  }
  m_vaskel->DestroyWnd(211);
  EXPECT_EQ(m_host->m_resFactory.LiveResources(), live);
  // The factory must not keep pointers to a picture that is about to be freed.
  m_host->m_resFactory.m_images.erase({17, 180});
  m_host->m_resFactory.m_images.erase({17, 181});
  CImageLoader::GetInstance()->FreeImage(picture);
}

TEST_F(ClanTest, SkillListWheelAndClickChooseASkill) {
  // Twelve skills in ten visible rows leave two steps to scroll.
  WriteWorkFile("Data/scp/ClanSkill.res", SkillFile(std::vector<int>(12, 2)));
  StartModule();
  auto* wnd = Make<CClanSkillWnd>(211);
  ASSERT_NE(wnd, nullptr);
  m_vaskel->ShowWnd(211, 5);
  CClanSkillListBox* list = wnd->GetList();
  RECT r;
  list->GetWindowRect(&r);
  // Five notches down would pass the end, so the position stops at 2.
  list->OnMouseWheel(0, -5, r.left + 5, r.top + 5);
  EXPECT_EQ(list->GetScrollBar()->GetScrollPos(), 2) << "down as far as the two rows past the view";
  list->OnMouseWheel(0, 1, r.left + 5, r.top + 5);
  EXPECT_EQ(list->GetScrollBar()->GetScrollPos(), 1);
  // Row index 3 with the list scrolled by 1 is record 4, whose id is 5.
  ClickAt(r.left + 20, r.top + 18 * 3 + 5);  // the fourth row shown: skill 5
  EXPECT_EQ(wnd->GetSelectedSkill(), 5);
  EXPECT_EQ(list->GetSelected(), 4);
  EXPECT_STREQ(At("211/20")->GetShownText().c_str(), "d5-0");
  EXPECT_TRUE(At("211/22")->IsEnabled());
  ClearTrace();
  // The request names the skill's id, not its row, and the window stays open for further upgrades.
  Click("211/22");
  EXPECT_EQ(Records("script"), std::vector<std::string>{"OnUpgradeClanSkill?1=5"});
  EXPECT_TRUE(HasRecord("msgbox", "向服务器发送了升级请求!"));
  EXPECT_TRUE(Visible(211));
}

// ---- window 211 ----------------------------------------------------------------------------

TEST_F(ClanTest, ClanSkillWindowAsksOnEveryShowAndReadsItsRecords) {
  StartModule();
  auto* wnd = Make<CClanSkillWnd>(211);
  ASSERT_NE(wnd, nullptr);
  EXPECT_FALSE(Visible(211));
  m_vaskel->ShowWnd(211, 5);
  m_vaskel->ShowWnd(211, 0);
  m_vaskel->ShowWnd(211, 5);
  // Two shows give two requests and the hide between them none, so the window does not rely on
  // data from an earlier show.
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"OnRequestClanSkillData", "OnRequestClanSkillData"}));
  EXPECT_FALSE(At("211/22")->IsEnabled());
  EXPECT_EQ(dynamic_cast<XChat*>(At("211/20"))->GetLineCount(), 0) << "every show empties the description";
  // Emitting the signal gets past the disabled button and reaches the handler, which checks for a
  // chosen skill on its own.
  dynamic_cast<XButton*>(At("211/22"))->m_sigClick.emit();  // disabled for the player
  EXPECT_TRUE(HasRecord("msgbox", "请选择要升级的技能!"));
  // The operation manager's zero-filled copy: texts of 33 bytes, one filling its field.
  std::vector<u8> values(4096, 0);
  values[0] = 9;
  memset(&values[4], 'x', 33);  // no terminator inside the field
  // Offsets such as 37 are not multiples of 4, so the numbers are copied in as bytes and not
  // written through an i32 pointer.
  auto put = [&](size_t at, i32 v) { memcpy(&values[at], &v, 4); };
  put(37, 5);
  put(41, 6);
  put(45, -7);
  put(49, 8);
  put(53, 9);
  // Two characters of two bytes each; the zeros after them end the text.
  memcpy(&values[57], "族长", 4);
  put(90, 12345);
  m_vaskel->SendEvent(211, CClanSkillWnd::WE_CLAN_VALUES, int(reinterpret_cast<intptr_t>(values.data())), 0);
  // The name fills its field with no zero at the end, and the text must stop after 33 bytes and
  // not run into the number behind it.
  EXPECT_EQ(std::string(Text("211/9")), std::string(33, 'x'));
  EXPECT_STREQ(Text("211/10"), "5");
  EXPECT_STREQ(Text("211/12"), "-7");
  EXPECT_STREQ(Text("211/14"), "9");
  EXPECT_STREQ(Text("211/15"), "族长");
  EXPECT_STREQ(Text("211/16"), "12345");
  EXPECT_EQ(m_vaskel->SendEvent(211, CClanSkillWnd::WE_CLAN_VALUES, 0, 0), 1) << "no data: ignored";
  // Levels: skill 1 chosen, then raised to 3 by the server.
  wnd->GetList()->SetSkillLevel(1, 0);
  RECT r;
  wnd->GetList()->GetWindowRect(&r);
  ClickAt(r.left + 20, r.top + 5);
  ASSERT_EQ(wnd->GetSelectedSkill(), 1);
  std::vector<u8> levels(4096, 0);
  levels[0] = 10;
  // Levels are single bytes from offset 4 on: byte 4 belongs to skill 1 and byte 5 to skill 2.
  levels[4] = 3;
  levels[5] = 2;
  m_vaskel->SendEvent(211, CClanSkillWnd::WE_SKILL_LEVELS, int(reinterpret_cast<intptr_t>(levels.data())), 0);
  EXPECT_EQ(wnd->GetList()->GetRecords()[0].level, 3);
  EXPECT_EQ(wnd->GetList()->GetRecords()[1].level, 2);
  // The chosen skill's description follows its new level at once, without a second click.
  EXPECT_STREQ(At("211/20")->GetShownText().c_str(), wnd->GetList()->GetSkillDesc(1));
  EXPECT_NE(std::string(wnd->GetList()->GetSkillDesc(1)).find("3"), std::string::npos);
}

TEST_F(ClanTest, ClanSkillButtonsRaiseAndLeadBackToTheMenu) {
  StartModule();
  Make(209);
  Make(211);
  m_vaskel->ShowWnd(211, 5);
  ClearTrace();
  Click("211/24");
  // After the raise the window asks for its data again, in that order, so that it can show the new
  // figures.
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"PELQUS_SZjianshe_TSgj", "OnRequestClanSkillData"}));
  Click("211/23");
  EXPECT_FALSE(Visible(211));
  EXPECT_TRUE(Visible(209)) << "back shows the menu";
  m_vaskel->ShowWnd(211, 5);
  Click("211/21");
  EXPECT_FALSE(Visible(211));
  // The menu was visible before this click, yet neither window is up after it: closing does not
  // lead back as child 23 does.
  EXPECT_FALSE(Visible(209));
}

// ---- the menu ---------------------------------------------------------------------------

TEST_F(ClanTest, MenuClosesEveryBuildingBeforeEachRequest) {
  StartModule();
  const int buildings[] = {1004, 1005, 1006, 1007, 1008, 1009, 1000000, 1000001};
  auto* menu = Make(209);
  ASSERT_NE(menu, nullptr);
  const char* calls[] = {"OnClanShop", "OnClanSkillHouse", "OnClanFactory", "OnClanTaskCenter",
                         "OnClanPalace", "OnClanContribute", "OnClanTotem"};
  for (int entry = 0; entry <= 7; ++entry) {
    SCOPED_TRACE(entry);
    // The entry before has closed every building, so they are all shown again for this one.
    for (int id : buildings) {
      ASSERT_NE(Make(id), nullptr);
      m_vaskel->ShowWnd(id, 5);
    }
    m_vaskel->ShowWnd(209, 5);
    ClearTrace();
    // The signal is emitted without a mouse click, so a building lying over the menu cannot take
    // it.
    dynamic_cast<XButton*>(At("209/" + std::to_string(entry)))->m_sigClick.emit();
    for (int id : buildings) EXPECT_FALSE(Visible(id)) << id;
    // Entries 0 to 6 each send their one call and leave the menu open. Entry 7 closes the menu and
    // sends nothing.
    if (entry < 7) {
      EXPECT_EQ(Records("script"), std::vector<std::string>{calls[entry]});
      EXPECT_TRUE(Visible(209));
    } else {
      EXPECT_TRUE(Records("script").empty());
      EXPECT_FALSE(menu->IsVisible());
    }
  }
}

TEST_F(ClanTest, MenuTellsTheServerOnEveryShowAndReleasesThePreviewOnHide) {
  StartModule();
  ASSERT_NE(Make(209), nullptr);
  m_vaskel->ShowWnd(209, 5);
  m_vaskel->ShowWnd(209, 0);
  EXPECT_TRUE(HasRecord("preview", "model reset 0"));
  m_vaskel->ShowWnd(209, 5);
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"OnShowHomeStead", "OnShowHomeStead"}));
}

TEST_F(ClanTest, MenuDressesThePreviewInTheWornEquipment) {
  std::string effects;
  // One effect for each of 22 levels, 100 to 121, so an effect number tells which level was used.
  for (int i = 0; i < 22; ++i) effects += (i ? "," : "") + std::to_string(100 + i);
  Set("item", "7001 衣 1 30");
  Set("equip", "7001 variant=0 model.1=5,555,666 effects.1=" + effects);
  Set("object", "0x100001b59 4 equip=1 type=7001");
  Set("object.item", "0x100001b59 appearance=30");
  Set("equipped", "0 7001 0x100001b59");
  Set("attr.3", "1");
  Set("attr.6", "2");
  Set("record", "GetDefaultPartModel 2 6 1 2c010000");  // part 6: model 300
  StartModule();
  ASSERT_NE(Make(209), nullptr);
  m_vaskel->ShowWnd(209, 5);
  std::vector<std::string> parts;
  for (const std::string& r : Records("preview"))
    if (r.rfind("model part 0 ", 0) == 0) parts.push_back(r);
  EXPECT_TRUE(HasRecord("preview", "model body 0 13"));
  // All 32 parts are set, whether something is worn there or not, so parts[i] is part i.
  ASSERT_EQ(parts.size(), 32u);
  // The object's appearance level 30 is past the last effect, index 21, so the part gets 100 + 21
  // = 121.
  EXPECT_EQ(parts[5], "model part 0 5 555 121") << "the level clamped to 21";
  EXPECT_EQ(parts[6], "model part 0 6 300 0") << "the default model";
  EXPECT_TRUE(HasRecord("preview", "model direction 0 0"));
  // Painted at (left + 265, top + 75).
  RECT r;
  At("209")->GetWindowRect(&r);
  // Cleared so that the render record can only come from the paint that follows.
  m_host->m_trace.Clear();
  Desktop()->OnPaint(m_host->m_pCanvas);
  EXPECT_TRUE(HasRecord("preview", "model render 0 " + std::to_string(r.left + 265) + " " + std::to_string(r.top + 75)));
}

TEST_F(ClanTest, MenuMovesExceptOnTheSmallLayout) {
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    SetUp();
    // The client type decides where the menu goes as it is made, so it is set before the module
    // starts.
    Set("client.type", std::to_string(type));
    StartModule();
    RECT r;
    Make(209)->GetWindowRect(&r);
    EXPECT_EQ(r.left, type == 1 ? 200 : 312);
    EXPECT_EQ(r.top, type == 1 ? 120 : 204);
    TearDown();
  }
}

// ---- the buildings ------------------------------------------------------------------------

TEST_F(ClanTest, EveryBuildingIgnoresAnAnswerBelowItsMinimum) {
  StartModule();
  // The minimums are whole numbers of 4 bytes, three for the totems up to eight for the skill
  // house. The donation window needs just its kind, 4 bytes, because a funds answer is shorter
  // than the others.
  const std::pair<int, int> minimums[] = {{1004, 12}, {1006, 20}, {1007, 24}, {1008, 4},
                                          {1009, 32}, {1000000, 24}, {1000001, 16}};
  for (auto [id, minimum] : minimums) {
    SCOPED_TRACE(id);
    ASSERT_NE(Make(id), nullptr);
    // One byte less than the minimum is the longest record that must still be ignored.
    std::vector<u8> shortRecord(size_t(minimum - 1), 0);
    Answer(id, shortRecord);
    // An event with no data at all is ignored too. The totem window answers it with 0 and the
    // others with 1.
    EXPECT_EQ(m_vaskel->SendEvent(id, 100, 0, 0), id == 1004 ? 0 : 1);
    EXPECT_FALSE(Visible(id));
  }
  Make(1005);
  m_vaskel->SendEvent(1005, 100, 0, 0);
  EXPECT_TRUE(Visible(1005)) << "the record list shows without data";
}

TEST_F(ClanTest, PalaceShowsItsFiguresAndTheLevelsConsumption) {
  WriteWorkFile("Data/scp/ClanConsumeCfg.cse", "2,150,1500\n");
  StartModule();
  ASSERT_NE(Make(1006), nullptr);
  // The fields come in this order: construction, cohesion, activity, clan level and funds. Level 2
  // picks the row of the consumption file.
  Answer(1006, Ints({10, 20, 30, 2, 5000}));
  EXPECT_TRUE(Visible(1006));
  EXPECT_STREQ(Text("1006/2"), "建设度：10");
  EXPECT_STREQ(Text("1006/3"), "凝聚力：20");
  EXPECT_STREQ(Text("1006/4"), "活跃度：30");
  EXPECT_STREQ(Text("1006/5"), "氏族等级：2");
  EXPECT_STREQ(Text("1006/7"), "氏族资金：5000");
  EXPECT_EQ(At("1006/6")->GetToolTipID(), 3003);
  EXPECT_EQ(At("1006/17")->GetToolTipID(), 3200);
  EXPECT_STREQ(Text("1006/15"), "活跃度：150");
  EXPECT_STREQ(Text("1006/16"), "氏族资金：1500");
  // A level without a row keeps the lines.
  Answer(1006, Ints({1, 1, 1, 7, 1}));
  EXPECT_STREQ(Text("1006/15"), "活跃度：150");
  EXPECT_STREQ(Text("1006/5"), "氏族等级：7");
}

TEST_F(ClanTest, PalaceRequestsAndWhichOfThemClose) {
  StartModule();
  Make(1006);
  Make(1007);
  struct Case {
    std::string button;
    std::string call;
    bool palaceStays;
  };
  // In the resource queries the second argument is the window that is to show the answer. A query
  // for 1007 leaves the palace open beside it, and one for 1008 closes both.
  const Case cases[] = {
      {"6", "PELQUS_SZjianshe_TSdj", false},
      {"12", "VRD_GetToken", false},
      {"8", "PELQUS_SZjianshe_ZYchaxun?1=1&2=1007", true},
      {"9", "PELQUS_SZjianshe_ZYchaxun?1=3&2=1007", true},
      {"17", "PELQUS_SZjianshe_ZYchaxun?1=4&2=1008", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Both windows are shown again because the case before may have closed them.
    m_vaskel->ShowWnd(1006, 5);
    m_vaskel->ShowWnd(1007, 5);
    ClearTrace();
    // The resource view lies over the palace's buttons.
    dynamic_cast<XButton*>(At("1006/" + c.button))->m_sigClick.emit();
    EXPECT_EQ(Records("script"), std::vector<std::string>{c.call});
    EXPECT_EQ(Visible(1006), c.palaceStays);
    EXPECT_EQ(Visible(1007), c.button != "17") << "donating funds closes the resource view too";
  }
  // A text without a number counts as 0, a negative number is sent as it is, and a huge one stops
  // at 2147483647. That last one does not fit: the call's 27 characters leave room for 4 digits
  // and the end mark in 32 bytes, hence 2147.
  for (const char* typed : {"abc", "-25", "99999999999"}) {
    m_vaskel->ShowWnd(1006, 5);
    ClearTrace();
    At("1006/10")->SetWindowTextA(typed);
    Click("1006/11");
    const std::string expected = std::string("ClanPalace_ContributeAct?1=") +
                                 (typed[0] == 'a' ? "0" : typed[0] == '-' ? "-25" : "2147");  // the 32-byte buffer
    EXPECT_EQ(Records("script"), std::vector<std::string>{expected}) << typed;
    // The field is emptied after sending, so the next show does not start with the old amount.
    EXPECT_STREQ(Text("1006/10"), "");
    EXPECT_FALSE(Visible(1006));
  }
}

TEST_F(ClanTest, ResourceViewShowsAHundredTimesTheStock) {
  StartModule();
  Make(1007);
  // Kind 1 and then five stocks: 3 is shown as 300 and 7 as 700.
  Answer(1007, Ints({1, 3, 0, 0, 0, 7}));
  EXPECT_TRUE(Visible(1007));
  EXPECT_STREQ(Text("1007/1"), "矿石");
  EXPECT_STREQ(RowCopy(1007, 2, 0)->GetText(), "寒铁矿石\t当前：300");
  EXPECT_STREQ(RowCopy(1007, 2, 4)->GetText(), "六方金刚石\t当前：700");
  RECT first, fifth;
  RowCopy(1007, 2, 0)->GetWindowRect(&first);
  RowCopy(1007, 2, 4)->GetWindowRect(&fifth);
  // Four rows lie between the two copies, each 35 high.
  EXPECT_EQ(fifth.top - first.top, 140);
  // A hundred times these values does not fit 32 bits, so both stop at the limit of their own
  // sign.
  Answer(1007, Ints({3, INT_MAX, INT_MIN, 0, 0, 1}));
  EXPECT_STREQ(Text("1007/1"), "晶石");
  EXPECT_STREQ(RowCopy(1007, 2, 0)->GetText(), "月痕晶石\t当前：2147483647") << "saturated, not wrapped";
  EXPECT_STREQ(RowCopy(1007, 2, 1)->GetText(), "集丹晶石\t当前：-2147483648");
  m_vaskel->ShowWnd(1007, 0);
  // The window was hidden just before, so an answer of kind 4 that was taken would be seen
  // bringing it up.
  Answer(1007, Ints({4, 1, 1, 1, 1, 1}));
  EXPECT_FALSE(Visible(1007)) << "funds are not its kind";
  Make(1006);
  m_vaskel->ShowWnd(1006, 5);
  m_vaskel->ShowWnd(1007, 5);
  ClearTrace();
  // The query names kind 3, the last kind the window accepted; the refused answer of kind 4 has
  // left no trace. The answer goes to 1008, and the palace closes along with this window.
  Click("1007/3");
  EXPECT_EQ(Records("script"), std::vector<std::string>{"PELQUS_SZjianshe_ZYchaxun?1=3&2=1008"});
  EXPECT_FALSE(Visible(1006));
  EXPECT_FALSE(Visible(1007));
}

TEST_F(ClanTest, DonationLaysItsRowsOutByKindAndSendsOneKind) {
  StartModule();
  Make(1008);
  auto edit = [&](int row) { return dynamic_cast<XEdit*>(RowCopy(1008, 10, row)); };
  auto box = [&](const char* path) { return dynamic_cast<XCheckBox*>(At(path))->GetCheck() != 0; };
  Answer(1008, Ints({1, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(Visible(1008));
  EXPECT_STREQ(RowCopy(1008, 8, 1)->GetText(), "炽铜矿石");
  EXPECT_STREQ(RowCopy(1008, 9, 4)->GetText(), "当前：500");
  EXPECT_TRUE(box("1008/1"));
  EXPECT_FALSE(box("1008/3"));
  // One kind: grade 2 with the amounts of every row.
  Type("1008/10", "");
  // Row 1 is the second grade, so the call says 2=2, and its item id is 3000011 + 1 = 3000012. The
  // untouched rows go along with 0.
  edit(1)->SetWindowTextA("50");
  ClearTrace();
  Click("1008/12");
  EXPECT_EQ(Records("script"), std::vector<std::string>{
                                   "PELQUS_SZjianshe_cunK?2=2&3000011=0&3000012=50&3000013=0&3000014=0&3000015=0"});
  EXPECT_FALSE(Visible(1008));
  // Two kinds: the message, nothing sent.
  Answer(1008, Ints({3, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(box("1008/3"));
  EXPECT_FALSE(box("1008/1"));
  // Two rows with amounts are too many for one donation. The window closes even so, and the
  // amounts have to be typed again.
  edit(0)->SetWindowTextA("1");
  edit(2)->SetWindowTextA("2");
  ClearTrace();
  Click("1008/12");
  EXPECT_TRUE(Records("script").empty());
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"每次只能捐献一种资源"});
  EXPECT_FALSE(Visible(1008));
  // Funds: only row 1, the other rows cleared and hidden.
  Answer(1008, Ints({3, 1, 2, 3, 4, 5}));
  // Leaves an amount in a row that the funds answer is about to hide. If it stayed, a hidden row
  // would still count as donated.
  edit(3)->SetWindowTextA("9");
  Answer(1008, Ints({4, 777}));
  EXPECT_STREQ(edit(3)->GetText(), "0");
  EXPECT_FALSE(RowCopy(1008, 10, 3)->IsVisible());
  EXPECT_FALSE(RowCopy(1008, 7, 0)->IsVisible());
  EXPECT_STREQ(RowCopy(1008, 8, 0)->GetText(), "氏族资金");
  EXPECT_STREQ(RowCopy(1008, 9, 0)->GetText(), "当前：777");
  EXPECT_TRUE(box("1008/5"));
  edit(0)->SetWindowTextA("300");
  ClearTrace();
  Click("1008/12");
  // Funds have a call of their own that carries the first row alone.
  EXPECT_EQ(Records("script"), std::vector<std::string>{"PELQUS_SZjianshe_cunZJ?2=1&3000011=300"});
  // No kind ticked: nothing sent, closed all the same.
  Answer(1008, Ints({4, 777}));
  // Unticked from code, because a click on a ticked kind box does not clear it.
  dynamic_cast<XCheckBox*>(At("1008/5"))->SetCheck(FALSE);
  ClearTrace();
  Click("1008/12");
  EXPECT_TRUE(Records("script").empty());
  EXPECT_FALSE(Visible(1008));
}

TEST_F(ClanTest, DonationKindBoxesAskForTheirKindAndCannotBeCleared) {
  StartModule();
  Make(1008);
  Answer(1008, Ints({1, 0, 0, 0, 0, 0}));
  ClearTrace();
  // A click on the kind already shown keeps its tick and asks for nothing.
  Click("1008/1");
  EXPECT_TRUE(dynamic_cast<XCheckBox*>(At("1008/1"))->GetCheck());
  EXPECT_TRUE(Records("script").empty());
  Click("1008/3");
  Click("1008/5");
  // Box 3 asks for kind 3 and box 5 for kind 4. Both name window 1008 for the answer, which is why
  // it stays open.
  EXPECT_EQ(Records("script"), (std::vector<std::string>{"PELQUS_SZjianshe_ZYchaxun?1=3&2=1008",
                                                         "PELQUS_SZjianshe_ZYchaxun?1=4&2=1008"}));
  EXPECT_TRUE(Visible(1008));
}

TEST_F(ClanTest, GoodsRowsFollowTheirStateAndCount) {
  Set("item", "50101 建材 1 1");
  StartModule();
  Make(1000000);
  // Each row takes three numbers: item, state and count. State 0 shows the button of child 4 and
  // state 5 that of child 5.
  Answer(1000000, Ints({50101, 0, 1000, 50101, 5, 7}));
  EXPECT_TRUE(Visible(1000000));
  auto* icon = dynamic_cast<CViewBoxButtonBase*>(RowCopy(1000000, 1, 0));
  ASSERT_NE(icon, nullptr);
  // A count of 1000 is shown as dots, while 7 stands as it is.
  EXPECT_EQ(icon->GetCountText(), "...");
  EXPECT_EQ(dynamic_cast<CViewBoxButtonBase*>(RowCopy(1000000, 1, 1))->GetCountText(), "7");
  EXPECT_STREQ(RowCopy(1000000, 2, 0)->GetText(), "建材");
  EXPECT_STREQ(RowCopy(1000000, 3, 1)->GetText(), "建设物资2");
  EXPECT_TRUE(RowCopy(1000000, 4, 0)->IsVisible());
  EXPECT_FALSE(RowCopy(1000000, 5, 0)->IsVisible());
  EXPECT_FALSE(RowCopy(1000000, 4, 1)->IsVisible());
  EXPECT_TRUE(RowCopy(1000000, 5, 1)->IsVisible());
  Answer(1000000, Ints({1, -1, 0, 1, 0, 0}));
  EXPECT_TRUE(RowCopy(1000000, 4, 0)->IsVisible()) << "a state below 1";
  // Child 5 sends the row number counted from 1, and child 4 the same number plus 2.
  const std::pair<std::pair<int, int>, int> buttons[] = {{{4, 0}, 3}, {{4, 1}, 4}, {{5, 0}, 1}, {{5, 1}, 2}};
  for (const auto& [at, value] : buttons) {
    m_vaskel->ShowWnd(1000000, 5);
    // The row's state may have hidden this button, and a click needs it visible.
    RowCopy(1000000, at.first, at.second)->SetVisible(TRUE);
    ClearTrace();
    Click(RowCopy(1000000, at.first, at.second));
    EXPECT_EQ(Records("script"), std::vector<std::string>{"PELQUS_SZjianshe_GOODS?2=" + std::to_string(value)});
    EXPECT_FALSE(Visible(1000000));
  }
}

TEST_F(ClanTest, SkillHouseLaysOutItsEightSkills) {
  StartModule();
  Make(1009);
  RECT first, sixth;
  RowCopy(1009, 2, 0)->GetWindowRect(&first);
  RowCopy(1009, 2, 5)->GetWindowRect(&sixth);
  EXPECT_EQ(sixth.left - first.left, 0);
  EXPECT_EQ(sixth.top - first.top, 200);
  EXPECT_STREQ(RowCopy(1009, 3, 5)->GetText(), "御敌术");
  Answer(1009, Ints({1, 2, 3, 4, 5, 6, 7, 8}));
  // The answer holds one level for each skill in row order, so the eighth icon shows the eighth
  // number.
  EXPECT_EQ(dynamic_cast<CViewBoxButtonBase*>(RowCopy(1009, 2, 7))->GetLeftTopText(), "8");
  ClearTrace();
  Click(RowCopy(1009, 4, 5));
  // The sixth row sends 6: the call counts skills from 1.
  EXPECT_EQ(Records("script"), std::vector<std::string>{"PELQUS_SZjianshe_RENWUjnTS?2=6"});
  EXPECT_FALSE(Visible(1009));
}

TEST_F(ClanTest, TaskCenterRowsAndRequests) {
  Set("player.id", "4242");
  StartModule();
  Make(1000001);
  // The 3 is the number of times the first task can still be taken, as its text shows below.
  Answer(1000001, Ints({0, 3, 2, 0}));
  EXPECT_STREQ(RowCopy(1000001, 2, 3)->GetText(), "氏族押镖");
  EXPECT_STREQ(RowCopy(1000001, 3, 0)->GetText(), "可接次数：3");
  EXPECT_STREQ(RowCopy(1000001, 3, 2)->GetText(), "1天只能发布1次");
  EXPECT_STREQ(RowCopy(1000001, 3, 3)->GetText(), "每日一次") << "row 4 keeps its layout text";
  EXPECT_TRUE(RowCopy(1000001, 4, 0)->IsVisible());
  EXPECT_FALSE(RowCopy(1000001, 5, 0)->IsVisible());
  EXPECT_FALSE(RowCopy(1000001, 4, 1)->IsVisible());
  EXPECT_TRUE(RowCopy(1000001, 5, 1)->IsVisible());
  EXPECT_FALSE(RowCopy(1000001, 6, 1)->IsVisible());
  EXPECT_TRUE(RowCopy(1000001, 6, 2)->IsVisible());
  const std::pair<std::pair<int, int>, const char*> buttons[] = {
      {{4, 0}, "PELQUS_NPC_SZRW_1?2=1"},       {{4, 1}, "CShiZuCircleTaskAccept?2=1"},
      {{5, 0}, "PELQUS_SZJS_JL?2=1"},          {{5, 1}, "CShiZuCircleTaskFinish?2=1"},
      {{6, 2}, "RTV_BeginClanActivity?1=4242"}, {{6, 3}, "QN_Escort_Transfer"}};
  for (const auto& [at, call] : buttons) {
    m_vaskel->ShowWnd(1000001, 5);
    // All three buttons of the row are made visible, since the answer's states hide some of them.
    for (int b = 4; b <= 6; ++b) RowCopy(1000001, b, at.second)->SetVisible(TRUE);
    ClearTrace();
    Click(RowCopy(1000001, at.first, at.second));
    EXPECT_EQ(Records("script"), std::vector<std::string>{call});
    EXPECT_FALSE(Visible(1000001));
  }
}

// ---- totems ------------------------------------------------------------------------------

class ClanTotemTest : public ClanTest {
 protected:
  void SetUp() override {
    ClanTest::SetUp();
    // Written before Start, because the window reads the file as it is created. The first column
    // is the level and the second the totem: totem 2 has levels 3 and 4, while totems 3 and 8 have
    // just level 1.
    WriteWorkFile("Data/scp/ClanTotem.cse", "2,1,青龙2,0,10,攻击+40,0,0,0,0,0,0,0,0,0,0,0\n"
                                            "3,1,青龙3,0,15,攻击+60,4,3000,50101,2,0,0,0,5,0,0,90\n"
                                            "3,2,白虎3,0,20,防御+60,0,0,0,0,0,0,0,0,0,0,0\n"
                                            "4,2,白虎4,0,25,防御+80,5,4000,0,0,0,0,0,0,0,0,100\n"
                                            "1,3,朱雀1,0,30,生命+20,0,0,0,0,0,0,0,0,0,0,0\n"
                                            "1,8,貔貅1,0,5,抗暴+20,0,0,0,0,0,0,0,0,0,0,0\n");
    Set("item", "50101 建材 1 1");
    ASSERT_EQ(Start(), 1);
    wnd = Make<CClanTotemWnd>(1004);
    ASSERT_NE(wnd, nullptr);
  }
  XCheckBox* Tick(int row) { return dynamic_cast<XCheckBox*>(RowCopy(1004, CClanTotemWnd::CHILD_TICK, row)); }
  // Belongs to the window manager; it is valid after SetUp and until a test destroys window 1004.
  CClanTotemWnd* wnd = nullptr;
};

TEST_F(ClanTotemTest, LevelsComeFromTheTwoWordsAndShowTheirRows) {
  // Each byte of the two words is one totem's level, lowest first. 770 is 0x0302, which is totem 1
  // at level 2 and totem 2 at level 3, and the third number is the available activity.
  Answer(1004, Ints({770, 1 << 24, 55}));
  EXPECT_TRUE(Visible(1004));
  EXPECT_STREQ(RowCopy(1004, 3, 0)->GetText(), "青龙2");
  EXPECT_STREQ(RowCopy(1004, 4, 1)->GetText(), "防御+60");
  EXPECT_STREQ(RowCopy(1004, 5, 1)->GetText(), "激活需求20点活跃度");
  EXPECT_EQ(dynamic_cast<CViewBoxButtonBase*>(RowCopy(1004, 2, 0))->GetLeftTopText(), "2");
  EXPECT_EQ(dynamic_cast<CViewBoxButtonBase*>(RowCopy(1004, 2, 2))->GetLeftTopText(), "0");
  // Level 0 finds no row in the file, so the name is empty and the totem cannot be ticked.
  EXPECT_STREQ(RowCopy(1004, 3, 2)->GetText(), "") << "totem 3 at level 0 has no row";
  EXPECT_FALSE(Tick(2)->IsEnabled());
  EXPECT_STREQ(RowCopy(1004, 3, 7)->GetText(), "貔貅1") << "the high word's top byte is totem 8";
  EXPECT_STREQ(Text("1004/9"), "可用活跃度：55");
  EXPECT_STREQ(Text("1004/10"), "当前激活需求0点活跃度");
  // The next level's needs, with its item pairs.
  EXPECT_EQ(RowCopy(1004, 8, 0)->GetToolTipID(), 3101);
  // Pairs without an item are left out: the third pair has a count of 5 but item 0, and just the
  // two of item 50101 are listed.
  EXPECT_STREQ(CToolTipLoader::GetInstance()->GetToolTip(3101),
               "升级3级青龙3需要：氏族等级4级，氏族资金3000金，氏族活跃度90点\n，2个建材");
  EXPECT_STREQ(CToolTipLoader::GetInstance()->GetToolTip(3102),
               "升级4级白虎4需要：氏族等级5级，氏族资金4000金，氏族活跃度100点\n");
  RECT first, last;
  RowCopy(1004, 3, 0)->GetWindowRect(&first);
  RowCopy(1004, 3, 7)->GetWindowRect(&last);
  EXPECT_EQ(last.top - first.top, 7 * 48);
}

TEST_F(ClanTotemTest, TickedTotemsSumTheirCostsAndActivateAsAMask) {
  // Totems 1, 2 and 3 stand at levels 2, 3 and 1. Ticking the first and third costs 10 + 30 = 40
  // and sets bits 0 and 2, so the mask is 1 + 4 = 5.
  Answer(1004, Ints({2 | (3 << 8) | (1 << 16), 0, 0}));
  Click(Tick(0));
  Click(Tick(2));
  EXPECT_STREQ(Text("1004/10"), "当前激活需求40点活跃度");
  ClearTrace();
  Click("1004/11");
  EXPECT_EQ(Records("script"), std::vector<std::string>{"ManuStartTotemEffect?1=5"});
  EXPECT_FALSE(Visible(1004));
  // A new answer clears the ticks; with none, nothing is sent and the window stays.
  Answer(1004, Ints({2, 0, 0}));
  EXPECT_FALSE(Tick(0)->GetCheck());
  ClearTrace();
  Click("1004/11");
  EXPECT_TRUE(Records("script").empty());
  EXPECT_TRUE(Visible(1004));
  Click(RowCopy(1004, 8, 7));
  // The level-up call counts from 0: the eighth totem sends 7.
  EXPECT_EQ(Records("script"), std::vector<std::string>{"ClanTotemLvUp?1=7"});
  EXPECT_FALSE(Visible(1004));
}

TEST_F(ClanTotemTest, ActiveTotemsAskFirstAndTheAnswerFindsTheWindowAnew) {
  Make(10);
  // The third totem is active, and one is enough to make the window ask before it sends.
  Set("player.clantotem", "0 0 1 0 0 0 0 0");
  Answer(1004, Ints({2, 0, 0}));
  Click(Tick(0));
  ClearTrace();
  Click("1004/11");
  EXPECT_TRUE(HasRecord("msgbox", "已有激活的图腾属性，再次激活将取消之前激活的图腾属性，是否确定?"));
  EXPECT_TRUE(Records("script").empty());
  Click("10/2");
  EXPECT_TRUE(Records("script").empty()) << "the second button sends nothing";
  EXPECT_TRUE(Visible(1004));
  Click("1004/11");
  Click("10/1");
  EXPECT_EQ(Records("script"), std::vector<std::string>{"ManuStartTotemEffect?1=1"});
  // Asked, then the window goes: the box answers nobody.
  Answer(1004, Ints({2, 0, 0}));
  Click(Tick(0));
  Click("1004/11");
  // The question is still on screen when its window is destroyed. The answer looks the window up
  // again, finds none and sends nothing.
  m_vaskel->DestroyWnd(1004);
  ClearTrace();
  Click("10/1");
  EXPECT_TRUE(Records("script").empty());
}

// ---- the record list ---------------------------------------------------------------------

std::vector<u8> LogPage(int total, int start, int count, int records, i32 when = 0) {
  // A page is a head of 20 bytes and records of 164: a time of 4, a first text of 32 and a second
  // of 128. The head's count is a parameter apart from the number of records, so a test can make
  // the two disagree.
  std::vector<u8> page(20 + 164 * size_t(records), 0);
  u16 sub = 1092;
  memcpy(&page[0], &sub, 2);
  memcpy(&page[8], &total, 4);
  memcpy(&page[12], &start, 4);
  memcpy(&page[16], &count, 4);
  for (int i = 0; i < records; ++i) {
    u8* r = &page[20 + 164 * size_t(i)];
    const i32 t = when + i;
    memcpy(r, &t, 4);
    // The first text carries the record's place in the whole list, so row 24 must read "m24"
    // whichever page brought it.
    const std::string first = "m" + std::to_string(start + i);
    memcpy(r + 4, first.data(), first.size());
    memset(r + 36, 'y', 128);  // fills its field: the text ends there
  }
  return page;
}

TEST_F(ClanTest, RecordListFillsByPagesAndShowsAfterTheLast) {
  StartModule();
  auto* wnd = Make<CClanLogWnd>(1005);
  ASSERT_NE(wnd, nullptr);
  CListCtrl* table = wnd->GetTable();
  // Twenty of 25 records have come, so the window fills its table but stays hidden until the rest
  // arrive.
  m_host->m_packetHub.DeliverPacket(10, LogPage(25, 0, 20, 20));
  EXPECT_FALSE(Visible(1005));
  EXPECT_EQ(table->GetItemCount(), 20);
  m_host->m_packetHub.DeliverPacket(10, LogPage(25, 20, 5, 5));
  EXPECT_TRUE(Visible(1005));
  EXPECT_EQ(table->GetItemCount(), 25);
  EXPECT_STREQ(table->GetItemText(24, 1), "m24");
  // The text fills its field with no zero at the end and must still stop at 128 bytes.
  EXPECT_EQ(std::string(table->GetItemText(24, 2)), std::string(128, 'y'));
  m_vaskel->ShowWnd(1005, 0);
  m_host->m_packetHub.DeliverPacket(10, LogPage(25, 25, 5, 5));
  // 25 + 5 = 30 is past the total, and the window shows just when the total is reached, so one the
  // player closed does not come back.
  EXPECT_EQ(wnd->GetReceived(), 30);
  EXPECT_FALSE(Visible(1005)) << "past the total it does not show again";
  // A cut page: its missing records still count.
  m_host->m_packetHub.DeliverPacket(10, LogPage(4, 0, 4, 2));
  std::vector<u8> cut = LogPage(4, 2, 2, 2);
  // Ten bytes fewer spoil the second of its two records, so one is added: 2 + 1 = 3 rows.
  cut.resize(cut.size() - 10);
  m_host->m_packetHub.DeliverPacket(10, cut);
  EXPECT_EQ(table->GetItemCount(), 3);
  EXPECT_TRUE(Visible(1005));
  // Another sub id, and an empty list.
  m_vaskel->ShowWnd(1005, 0);
  std::vector<u8> other = LogPage(0, 0, 0, 0);
  // Changes the sub id, so the page belongs to something else and must not empty the table.
  other[0] = 1;
  m_host->m_packetHub.DeliverPacket(10, other);
  EXPECT_EQ(table->GetItemCount(), 3);
  // A total of 0 is complete with its first page: the table is emptied and the window shows at
  // once.
  m_host->m_packetHub.DeliverPacket(10, LogPage(0, 0, 0, 0));
  EXPECT_EQ(table->GetItemCount(), 0);
  EXPECT_TRUE(Visible(1005));
}

TEST(ClanLogTime, RecentRecordsShowTheirDateOlderOnesHowLongAgo) {
  const char* oldTz = getenv("TZ");
  // Copied before setenv, which may change the text that getenv pointed to.
  const std::string saved = oldTz ? oldTz : "";
  setenv("TZ", "UTC-8", 1);  // eight hours east of UTC
  tzset();
  const time_t now = 1767225600 + 12 * 3600;  // 2026-01-01 12:00 UTC, 20:00 local
  const time_t midnight = 1767225600 + 16 * 3600;  // local midnight of 2026-01-02 ... the next day
  const time_t today = midnight - 86400;  // local midnight of today
  // The borders lie at local midnights, not at whole days back from now: six days before today's
  // midnight is still "three days ago", and one second earlier is "a week ago". Newer records show
  // their date with the hour alone, so 15:20 reads 15.
  struct Case {
    time_t when;
    const char* text;
  } cases[] = {
      {now - 35 * 86400, "一个月前"},
      {today - 29 * 86400, "一周前"},  // the first second of d(30)
      {now - 10 * 86400, "一周前"},
      {today - 6 * 86400 - 1, "一周前"},
      {today - 6 * 86400, "三天前"},
      {now - 4 * 86400, "三天前"},
      {today - 2 * 86400, "2025年12月30日0时"},
      {today - 86400 + 15 * 3600 + 20 * 60, "2025年12月31日15时"},  // yesterday 15:20
  };
  for (const Case& c : cases) EXPECT_EQ(CClanLogWnd::TimeText(c.when, now), c.text) << c.when;
  // Puts the time zone back, or removes it if there was none, for the tests that follow. The
  // checks above do not stop the test when they fail, so this is reached either way.
  if (oldTz)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
