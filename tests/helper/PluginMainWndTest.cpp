// The helper window (1000063) as the player and the host use it: the page tree, the
// switch, the events it routes, and what its page groups store and show.
#include "helper/PluginMainWnd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/Utility.h"
#include "helper/GameHelperConfig.h"
#include "helper/GameHelperModule.h"
#include "maps/FamilyMap.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XListBox.h"
#include "platform/orlith/XRadioGroup.h"
#include "tests/helper/HelperSettings.h"
#include "tests/support/ModuleFixture.h"

namespace {

constexpr int kWnd = WND_PLUGIN_MAIN;
const char kOffTip[] = "当前帮帮为关闭状态，请打开开关再查看";
const char kClosedTip[] = "对不起，功能暂时关闭！";

// Fixture for tests that drive the helper window inside a started module. The helpers find
// children by id under the window's path, so a test can act on a control and then read the config
// that it should have changed.
class PluginMainWndTest : public ModuleTest {
 protected:
  // A member of the fixture object, so it is destroyed only after TearDown has stopped the module.
  CHelperStatePutBack m_putBack;

  // The occupation and the server settings are set before the window is looked up and shown, so
  // each test begins on the home page, 4, with occupation 1. A failed ASSERT ends SetUp here, and
  // gtest then skips the test body.
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("attr.6", "1");
    ServerSettings({});
    ASSERT_NE(Wnd(), nullptr);
    m_vaskel->ShowWnd(kWnd, SHOW_MODE_SHOW);
  }
  void TearDown() override {
    CGameHelperModule::GetInstance().Stop();
    ModuleTest::TearDown();
  }
  // The cast gives null when nothing is at the path or when a window of another class is there,
  // which is what the ASSERT in SetUp relies on.
  CPluginMainWnd* Wnd() { return dynamic_cast<CPluginMainWnd*>(At("1000063")); }
  CGameHelperConfig* Config() { return CGameHelperConfig::GetInstance(); }
  XWindow* Child(int id) { return At("1000063/" + std::to_string(id)); }
  bool Shown(int id) { return Child(id)->IsVisible() != 0; }
  void Edit(int id, const std::string& text) { Child(id)->SetWindowTextA(text.c_str()); }
  void Press(int id) { Click(Child(id)); }
  // The id must name a list box, because Rows uses the result of the cast unchecked.
  XListBox* List(int id) { return dynamic_cast<XListBox*>(Child(id)); }
  std::vector<std::string> Rows(int id) {
    std::vector<std::string> rows;
    for (int i = 0; i < List(id)->GetCount(); ++i) rows.push_back(List(id)->GetItemText(i));
    return rows;
  }
  // Collects the visible navigation buttons in ascending id order, so the expected vectors must be
  // sorted as well.
  std::vector<int> NavShown() {
    std::vector<int> shown;
    for (int n = 0; n < CPluginMainWnd::kNavButtons; ++n)
      if (Shown(n)) shown.push_back(n);
    return shown;
  }
  // The index counts from 0, while the page stores it plus 1: index 3 of group 112 arrives in key
  // 37 as 4.
  void Radio(int group, int index) { dynamic_cast<XRadioGroup*>(Child(group))->SetSelectedIndex(index); }
  // Sets the box's state without a click. The war-soul tests see the value in the config only
  // after the slot or the page is left.
  void Check(int id, bool on) { dynamic_cast<XCheckBox*>(Child(id))->SetState(on ? 1 : 0); }
  // Reads a run of consecutive keys: Values(41, 4) gives keys 41 to 44.
  std::vector<int> Values(int first, int count) {
    std::vector<int> out;
    for (int k = first; k < first + count; ++k) out.push_back(Config()->GetValue(k));
    return out;
  }
  // A null string is written as "(null)", since std::string cannot be built from null and an empty
  // text must stay distinguishable from a missing one.
  std::vector<std::string> Texts(int first, int count) {
    std::vector<std::string> out;
    for (int k = first; k < first + count; ++k) {
      const char* t = Config()->GetString(k);
      out.push_back(t ? t : "(null)");
    }
    return out;
  }
  // Both parameters are ints, so a block or a value is passed as its address cast to int. That
  // works only where a pointer fits an int.
  int Send(int eventId, int p1 = 0, int p2 = 0) { return m_vaskel->SendEvent(kWnd, eventId, p1, p2); }
  // Counts exact matches, for the tests where the same tip may come up more than once and a mere
  // "was shown" would not tell the second from the first.
  int Tips(const std::string& text) {
    int n = 0;
    for (const std::string& r : Records("msgbox")) n += r == text;
    return n;
  }
};

// The family map's answer: the header, then the occupation records.
struct SMineAnswer {
  // The 16-byte header that the records follow; the declared number of records lies at offset 12.
  std::vector<u8> bytes = std::vector<u8>(16, 0);
  // The count is only what the header claims. It is independent of the Add calls, so a test can
  // make the two disagree.
  explicit SMineAnswer(u32 count) {
    bytes[0] = 63;
    bytes[8] = 1;
    memcpy(&bytes[12], &count, 4);
  }
  // Appends one record and returns the answer itself for chaining. The name is cut to its field
  // and gets no terminator of its own: a shorter one ends at the zeros of the fresh record, while
  // one of the field's full length has no end inside it.
  SMineAnswer& Add(const std::string& family, u32 npcId, u32 seconds) {
    SMineOccupation r{};
    memcpy(r.family, family.data(), std::min(family.size(), sizeof r.family));
    r.npcId = npcId;
    r.seconds = seconds;
    const u8* p = reinterpret_cast<const u8*>(&r);
    bytes.insert(bytes.end(), p, p + sizeof r);
    return *this;
  }
};

// Builds a list row as the page should show it, left-aligned in columns of 22, 10 and 10. The
// widths count bytes and not characters, and a longer text is not cut: a 36-byte family name
// appears whole in its 10-byte column.
std::string Row(const std::string& a, const std::string& b, const std::string& c) {
  char text[512];
  snprintf(text, sizeof text, "%-22s%-10s%-10s", a.c_str(), b.c_str(), c.c_str());
  return text;
}

}  // namespace

// ---- the window --------------------------------------------------------------------------

TEST_F(PluginMainWndTest, EachPageShowsItsRowOfNavigationButtons) {
  struct Case {
    int page, occupation;
    std::vector<int> buttons;
  };
  // Button 4, the way home, is in each row that is not empty. Pages 0 and 5 share one row, and
  // pages 1 and 63 show no navigation buttons.
  const Case cases[] = {
      {4, 1, {0, 1, 2, 3, 4}},
      {0, 1, {4, 5, 23, 24, 25, 26}},
      {5, 1, {4, 5, 23, 24, 25, 26}},
      {7, 3, {4, 5, 7, 31, 32}},
      {24, 2, {4, 5, 7, 31}},
      {32, 1, {4, 5, 7, 53, 54, 58}},
      {22, 1, {4, 22}},
      {47, 1, {4, 5, 14, 15}},
      {62, 1, {4, 5, 61, 62}},
      {1, 1, {}},
      {63, 1, {}},
  };
  for (const Case& c : cases) {
    // The same window serves all the cases, so the occupation changes under a live window and is
    // in place before the page is selected.
    Set("attr.6", std::to_string(c.occupation));
    Wnd()->SelectPage(c.page);
    EXPECT_EQ(NavShown(), c.buttons) << "page " << c.page << ", occupation " << c.occupation;
    EXPECT_EQ(Wnd()->GetCurrentPage(), c.page);
  }
  // 64 and -1 lie just past either end of the range. Both calls are ignored, so the page of the
  // last case, 63, stays.
  Wnd()->SelectPage(64);
  Wnd()->SelectPage(-1);
  EXPECT_EQ(Wnd()->GetCurrentPage(), 63) << "nothing outside 0 to 63";
}

TEST_F(PluginMainWndTest, NavigationClicksSelectPagesOpenTheRefineWindowOrAskForThePets) {
  EXPECT_EQ(NavShown(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Child(65)->GetText(), std::string("开启"));
  Press(0);
  EXPECT_EQ(NavShown(), (std::vector<int>{4, 5, 23, 24, 25, 26}));
  EXPECT_FALSE(Shown(65)) << "the home page's controls go";
  // Button 1 belongs to the home row, so the test must go home before pressing it.
  Press(4);
  // This button raises an event for the host and selects no page, hence page 4 afterwards.
  Press(1);
  EXPECT_TRUE(HasRecord("event", "90:10001 0 0"));
  EXPECT_EQ(Wnd()->GetCurrentPage(), 4);
  Press(2);
  Press(33);
  // Button 35 opens a window instead of a page; the logged window id is the trace of that.
  Press(35);
  EXPECT_TRUE(HasRecord("log", "窗口ID:147"));
  EXPECT_EQ(Wnd()->GetCurrentPage(), 33) << "button 35 leaves the page";
}

TEST_F(PluginMainWndTest, SwitchedOffOnlyTheHomePageCanBeSelected) {
  Press(65);
  EXPECT_EQ(Child(65)->GetText(), std::string("关闭"));
  EXPECT_TRUE(HasRecord("msgbox", "当前澜垣帮帮状态：关闭"));
  // With the switch off the click is answered by the tip alone, and both the page and its row of
  // buttons stay as they were.
  Press(3);
  EXPECT_EQ(Tips(kOffTip), 1);
  EXPECT_EQ(Wnd()->GetCurrentPage(), 4);
  EXPECT_EQ(NavShown(), (std::vector<int>{0, 1, 2, 3, 4}));
  Press(65);
  EXPECT_TRUE(HasRecord("msgbox", "当前澜垣帮帮状态：开启"));
  Press(3);
  EXPECT_EQ(Wnd()->GetCurrentPage(), 3);
}

TEST_F(PluginMainWndTest, TheResetQuestionResetsOnlyOnItsFirstButton) {
  // The stored 1 is the marker: it must survive the second button and turn to 0 on the first.
  Config()->SetValue(40, 1, true);
  Press(66);
  ASSERT_TRUE(HasRecord("msgbox", "是否确定重置所有澜垣帮帮的设定？"));
  // The path names the question box, window 10, and its child 2. Child 1 is the answer that
  // resets, and it closes the helper window too.
  Click("10/2");
  EXPECT_EQ(Config()->GetValue(40), 1);
  EXPECT_TRUE(m_vaskel->IsWndVisible(kWnd));
  Press(66);
  Click("10/1");
  EXPECT_EQ(Config()->GetValue(40), 0);
  EXPECT_FALSE(m_vaskel->IsWndVisible(kWnd));
  EXPECT_TRUE(HasRecord("msgbox", "澜垣帮帮的所有设定已重置"));
}

TEST_F(PluginMainWndTest, TheHostsActiveFlagClosesTheWindowAndKeepsItShut) {
  Send(106);  // no value: nothing
  EXPECT_TRUE(m_vaskel->IsWndVisible(kWnd));
  // Event 106 carries its flag by address in the second parameter, so a null there means no value
  // and not 0. That is why these are variables.
  int zero = 0, one = 1;
  Send(106, 0, int(intptr_t(&zero)));
  EXPECT_FALSE(Wnd()->IsVisible());
  EXPECT_EQ(Tips(kClosedTip), 1);
  // Event 99 asks for the window. While the flag is 0 the request brings only the closed tip, now
  // for the second time.
  Send(99, 1);
  EXPECT_FALSE(Wnd()->IsVisible()) << "no show while inactive";
  EXPECT_EQ(Tips(kClosedTip), 2);
  Send(107, 1);
  Send(106, 0, int(intptr_t(&one)));
  Send(99, 1);
  EXPECT_TRUE(Wnd()->IsVisible());
  // Event 107 with 0 hides the window although the active flag is 1 again.
  Send(107, 0);
  EXPECT_FALSE(Wnd()->IsVisible());
}

TEST_F(PluginMainWndTest, EventsReachTheModuleAndOnlyTheirOwnPages) {
  // 100: the module's hot keys.
  ServerSettings({{2, 's'}});
  // Key 2 holds the hot key 's', and the bag's first cell holds item 60081. The script request
  // must name that item.
  Set("bag", "0 60081 1");
  Send(100, 's');
  EXPECT_TRUE(HasRecord("script", "FMR_Items_HREF_Transfer_Save_Save?1=60081"));
  // 101: the module's timer.
  Send(101, 1);
  EXPECT_TRUE(HasRecord("timer", "set 1 500 CGameHelperModule::Start"));
  Send(101, 0);
  EXPECT_TRUE(HasRecord("timer", "kill 1 500 CGameHelperModule::Start"));
  // 103 refreshes the mine-trip page only.
  Wnd()->SelectPage(17);
  // The text goes straight into the config while the page is already shown, so a refill caused by
  // event 103 would be seen as a new row.
  Config()->SetString(26, "收徒");
  Send(103);
  EXPECT_TRUE(Rows(108).empty()) << "the shout page is not refilled";
  Wnd()->SelectPage(16);
  // Stored after the page was selected, so only event 103 can bring it to the radio group. The
  // stored 2 selects index 1.
  Config()->SetValue(25, 2, false);
  Send(103);
  EXPECT_EQ(dynamic_cast<XRadioGroup*>(Child(102))->GetSelectedIndex(), 1);
  // 104 fills the mine list only on its page.
  SMineAnswer answer(0);
  Send(104, int(intptr_t(answer.bytes.data())), 16);
  EXPECT_TRUE(Rows(128).empty());
  // Selecting page 46 makes the window ask for the mine data with event 236:2; the answer sent on
  // page 16 just before left the list empty.
  Wnd()->SelectPage(46);
  EXPECT_TRUE(HasRecord("event", "236:2 0 0"));
  Send(104, int(intptr_t(answer.bytes.data())), 16);
  EXPECT_EQ(Rows(128).size(), 1u) << "the heading: no family table loaded";
  Send(104, 0, 16);
  EXPECT_EQ(Rows(128).size(), 1u) << "no block: the heading only";
  Send(102);  // no trip without its five values
  EXPECT_EQ(CGameHelperModule::GetInstance().GetMineState(), CGameHelperModule::MINE_IDLE);
}

TEST_F(PluginMainWndTest, HidingWritesBackThePageShownAndReturnsHome) {
  // For page 22 the second parameter is the war-soul slot, counted from 0. Box 144 of slot n is
  // stored in key 52 + n, so slot 1 goes to key 53.
  Send(99, 22, 1);
  ASSERT_EQ(Wnd()->GetCurrentPage(), 22);
  Check(144, true);
  // The box was only ticked so far. Closing the window stores the page shown before it goes back
  // to page 4.
  Press(67);
  EXPECT_FALSE(Wnd()->IsVisible());
  EXPECT_EQ(Config()->GetValue(53), 1);
  EXPECT_EQ(Wnd()->GetCurrentPage(), 4);
  Send(99, 22, 6);  // no such slot
  EXPECT_FALSE(Wnd()->IsVisible());
}

// ---- shouting ----------------------------------------------------------------------------

TEST_F(PluginMainWndTest, ShoutTextsAreCompactedAndAtMostTen) {
  Wnd()->SelectPage(37);
  // The 20 is a default for display: the box shows it, and the config stays 0 until a shout is
  // started.
  EXPECT_EQ(Child(114)->GetText(), std::string("20")) << "key 38 still 0";
  EXPECT_EQ(Config()->GetValue(38), 0);
  Edit(106, "");
  Press(109);
  EXPECT_TRUE(HasRecord("msgbox", "喊话内容不能为空！"));
  for (const char* t : {"一", "二", "三"}) {
    Edit(106, t);
    Press(109);
  }
  // Removing row 0 moves the later texts up, so keys 26 to 29 have no gap. No row is selected
  // afterwards, and a second delete therefore asks for a choice.
  List(108)->SetCurSel(0);
  Press(110);
  EXPECT_EQ(Texts(26, 4), (std::vector<std::string>{"二", "三", "", ""}));
  Press(110);
  EXPECT_TRUE(HasRecord("msgbox", "请选择您要删除的喊话"));
  // The edit still holds the last text, so it is added again and again: repeated texts are
  // allowed, and 2 + 8 reaches the limit of ten. Key 35 is the last of the ten keys that begin at
  // 26.
  for (int i = 0; i < 8; ++i) Press(109);
  EXPECT_EQ(Rows(108).size(), 10u);
  Press(109);
  EXPECT_EQ(Tips("喊话列表已经超过10条了"), 1);
  EXPECT_EQ(Rows(108).size(), 10u);
  EXPECT_EQ(Texts(35, 1), std::vector<std::string>{"三"});
}

TEST_F(PluginMainWndTest, StartingAShoutClampsItsInterval) {
  Wnd()->SelectPage(17);
  // No channel is selected yet, so starting only asks for one.
  Press(115);
  EXPECT_TRUE(HasRecord("msgbox", "请选择您要喊话的频道"));
  Radio(112, 1);
  struct Case {
    const char* typed;
    int stored;
  };
  // The interval is held between 10 and 600: 5 becomes 10 and 900 becomes 600. The box shows the
  // stored number afterwards.
  for (const Case& c : {Case{"5", 10}, Case{"900", 600}}) {
    // Clears the running flag behind the page's back and selects the page again, so that the
    // second case finds the start button 115 in place of the stop button 116.
    Config()->SetValue(36, 0, false);
    Wnd()->SelectPage(17);
    Radio(112, 1);
    Edit(114, c.typed);
    Press(115);
    EXPECT_EQ(Config()->GetValue(38), c.stored) << c.typed;
    EXPECT_EQ(Config()->GetValue(36), 1);
    EXPECT_EQ(Child(114)->GetText(), std::to_string(c.stored));
    EXPECT_TRUE(Shown(116));
    EXPECT_FALSE(Shown(115));
  }
  Press(116);
  EXPECT_EQ(Config()->GetValue(36), 0);
  // Text without a number is refused and not clamped. The channel has been stored before the
  // interval is looked at, so key 37 gets 4 from index 3 although no shout starts.
  for (const char* typed : {"", "abc"}) {
    Radio(112, 3);
    Edit(114, typed);
    Press(115);
    EXPECT_EQ(Config()->GetValue(36), 0) << typed;
    EXPECT_EQ(Config()->GetValue(37), 4) << "the channel is kept";
  }
  EXPECT_EQ(Tips("请设置喊话的间隔"), 2);
}

// ---- pick-up -----------------------------------------------------------------------------

TEST_F(PluginMainWndTest, ThePickListTakesTheFirstBagCellOnceAndMovesRowsUp) {
  Wnd()->SelectPage(21);
  EXPECT_EQ(Child(143)->GetText(), std::string("☆    把需要加入列表的物品放到包裹第一格\r\n      后点击“添加”按钮加入列表"));
  // The first bag cell is still empty here.
  Press(141);
  EXPECT_TRUE(HasRecord("msgbox", "请把要屏蔽的物品放在包裹第一个位置"));
  for (int item : {2001, 2002, 2003}) {
    Set("bag", "0 " + std::to_string(item) + " 1");
    Press(141);
  }
  // The bag still holds 2003 from the loop, so the press offers an item that is already listed.
  Press(141);
  EXPECT_TRUE(HasRecord("msgbox", "列表已经有这个物品了"));
  EXPECT_EQ(Values(41, 4), (std::vector<int>{2001, 2002, 2003, 0}));
  List(140)->SetCurSel(1);
  Press(142);
  EXPECT_EQ(Values(41, 4), (std::vector<int>{2001, 2003, 0, 0}));
  // Two rows are left, so eight more fill the ten places, keys 41 to 50, and 3007 lands in the
  // last one.
  for (int item = 3000; item < 3008; ++item) {
    Set("bag", "0 " + std::to_string(item) + " 1");
    Press(141);
  }
  EXPECT_EQ(Rows(140).size(), 10u);
  Set("bag", "0 4000 1");
  Press(141);
  EXPECT_TRUE(HasRecord("msgbox", "列表已经超过10条了"));
  EXPECT_EQ(Config()->GetValue(50), 3007);

  // Key 43 is 0, so the 9 in key 44 is never reached and the list has two rows.
  ServerSettings({{41, 7}, {42, 8}, {43, 0}, {44, 9}});
  Wnd()->SelectPage(38);
  EXPECT_EQ(Rows(140).size(), 2u) << "the list ends at its first empty key";
}

TEST_F(PluginMainWndTest, SwitchingPickUpOnStopsOnlyTheHomeKeyFunction) {
  Wnd()->SelectPage(21);
  // Mode 1 is left running, with no stop recorded. Mode 0 is the HOME key function, and it is
  // stopped with a tip before pick-up starts.
  Set("autoplay", "1");
  Press(130);
  EXPECT_FALSE(HasRecord("autoplay", "stop 1"));
  EXPECT_EQ(Config()->GetValue(40), 1);
  EXPECT_TRUE(Shown(131));
  EXPECT_FALSE(Shown(130));
  Press(131);
  Set("autoplay", "0");
  Press(130);
  EXPECT_TRUE(HasRecord("autoplay", "stop 0"));
  EXPECT_TRUE(HasRecord("msgbox", "HOME键功能停止，正为您开启澜垣帮帮拾取功能"));
  Press(136);
  Wnd()->SelectPage(4);
  EXPECT_EQ(Config()->GetValue(144), 1);
}

// ---- mines -------------------------------------------------------------------------------

TEST_F(PluginMainWndTest, TheMineListShowsTimesLeftOnlyForAnswersOfTheRightSize) {
  // The map name has to be there for the family table's NPC names, which begin the three rows
  // below the heading.
  Set("mapdef", "10 家园");
  ASSERT_EQ(g_FamilyNpcTable.Load(), 1);
  Wnd()->SelectPage(20);
  const std::string heading = Row("矿产名", "剩余时间", "占领家族名");
  struct Case {
    std::vector<u8> bytes;
    std::vector<std::string> rows;
  };
  // One byte more than a single record needs: 16 + 44 + 1 = 61. The size must match the count
  // exactly, so the whole answer is refused.
  std::vector<u8> extra = SMineAnswer(1).Add("甲", 1, 0).bytes;
  extra.push_back(0);
  // A mine is held for 14400 seconds: after 3599 there are 10801 left, shown as 03:00:01, and
  // after 14400 the row reads 可挑战. NPC 9 has no row, so its record is dropped and the third mine
  // stays unoccupied.
  const Case cases[] = {
      {std::vector<u8>(15, 0), {heading}},
      {SMineAnswer(0).bytes,
       {heading, Row("家园家族管家", "--:--:--", "未占领"), Row("家园家族仓库", "--:--:--", "未占领"),
        Row("家园家族铁匠", "--:--:--", "未占领")}},
      {extra, {heading}},
      {SMineAnswer(0x05D1745E).bytes, {heading}},  // 16 + 44 n wraps to 16 in 32 bits
      {SMineAnswer(3).Add("甲", 1, 3599).Add("乙", 2, 14400).Add("丙", 9, 10).bytes,
       {heading, Row("家园家族管家", "03:00:01", "甲"), Row("家园家族仓库", "可挑战", "乙"),
        Row("家园家族铁匠", "--:--:--", "未占领")}},
  };
  for (const Case& c : cases) {
    Send(104, int(intptr_t(c.bytes.data())), int(c.bytes.size()));
    EXPECT_EQ(Rows(128), c.rows) << c.bytes.size() << " bytes";
  }
}

TEST_F(PluginMainWndTest, FamilyNamesAreBoundedAndRowsEndOnAWholeCharacter) {
  std::string longMap;
  // 150 two-byte characters make a 300-byte map name, longer than a whole row may be.
  for (int i = 0; i < 150; ++i) longMap += "矿";
  std::vector<u8> map(2424, 0);
  memcpy(map.data() + 12, longMap.data(), longMap.size());
  m_host->m_gameState.m_dataCenter.m_records.Set("GetMapDef", {10}, map);
  ASSERT_EQ(g_FamilyNpcTable.Load(), 1);
  Wnd()->SelectPage(20);
  SMineAnswer answer(1);
  // The name fills its 36-byte field, so the reader has to stop at the field's size.
  answer.Add(std::string(36, 'x'), 1, 100);  // no end inside the field
  Send(104, int(intptr_t(answer.bytes.data())), int(answer.bytes.size()));
  ASSERT_EQ(Rows(128).size(), 4u);
  // The name alone uses up the row, and the two other columns are cut away with the rest of it.
  const std::string row = Rows(128)[1];
  EXPECT_EQ(row.size(), 254u) << "255 bytes would split a character";
  EXPECT_EQ(row, longMap.substr(0, 254));
  // The family table is not loaded again, yet the next answer shows the new map name, so the name
  // is looked up when the list is filled.
  Set("mapdef", "10 家园");
  Send(104, int(intptr_t(answer.bytes.data())), int(answer.bytes.size()));
  EXPECT_EQ(Rows(128)[1], Row("家园家族管家", "03:58:20", std::string(36, 'x'))) << "a name filling its field is whole";
}

// ---- war-soul slot and hot keys ----------------------------------------------------------

TEST_F(PluginMainWndTest, AnotherSlotWritesBackTheSlotShownFirst) {
  // The war-soul settings lie in runs of keys, one key per slot: slot 0 uses 52, 64, 70, 76 and
  // 82, and slot 2 the keys two further on.
  Send(99, 22, 0);
  Check(144, true);
  Check(147, true);
  Edit(149, "z");
  // Slot 0's controls must be stored before slot 2's values are put into the same controls, or the
  // edits would be lost or land in the wrong slot.
  Send(99, 22, 2);
  EXPECT_EQ(Wnd()->GetWarSoulSlot(), 2);
  EXPECT_EQ(Config()->GetValue(52), 1);
  EXPECT_EQ(Config()->GetValue(70), 1);
  EXPECT_EQ(Config()->GetValue(76), 'z');
  EXPECT_EQ(Config()->GetValue(82), 1) << "the mode text shows 攻";
  EXPECT_FALSE(dynamic_cast<XCheckBox*>(Child(144))->GetState()) << "slot 2's own values";
  EXPECT_TRUE(Shown(144));
  EXPECT_FALSE(Shown(151));
  Send(99, 22, 0);
  EXPECT_EQ(Child(149)->GetText(), std::string("z"));
  // A hot key is one character. Two are not cut to the first; they store 0.
  Edit(149, "zz");
  Check(146, true);  // slot 0 has no war soul
  Wnd()->SelectPage(4);
  EXPECT_EQ(Config()->GetValue(76), 0) << "two characters clear the hot key";
  EXPECT_EQ(Config()->GetValue(64), 0);
  EXPECT_TRUE(HasRecord("msgbox", "进阶战魂不能设为状态战魂"));
}

TEST_F(PluginMainWndTest, TheHotkeyPageStoresOnlyWhenLeft) {
  ServerSettings({{1, 'a'}, {4, 30}});
  Wnd()->SelectPage(15);
  EXPECT_EQ(Child(94)->GetText(), std::string("a"));
  EXPECT_EQ(Child(100)->GetText(), std::string("30"));
  Edit(94, "q");
  Edit(96, "ab");
  Edit(100, "-5");
  EXPECT_EQ(Config()->GetValue(1), 'a') << "nothing stored while shown";
  // Pages 15 and 47 belong together: going from one to the other stores the edits but leaves the
  // texts as typed. The two characters in box 96 store 0 in key 2.
  Wnd()->SelectPage(47);
  EXPECT_EQ(Config()->GetValue(1), 'q');
  EXPECT_EQ(Config()->GetValue(2), 0);
  EXPECT_EQ(Config()->GetValue(4), 30) << "a negative number leaves key 4";
  EXPECT_EQ(Child(100)->GetText(), std::string("-5")) << "going to page 47 does not refill";
  // An empty box stores 0, unlike the negative number before, which left the old value standing.
  Edit(100, "");
  Wnd()->SelectPage(4);
  EXPECT_EQ(Config()->GetValue(4), 0);
}

TEST_F(PluginMainWndTest, AnAdvancedWarSoulCannotBeTheStatusSoul) {
  // Adds a pet from a key that starts with a one-digit id. Its 149-byte record holds that id at
  // byte 8 and the advanced flag at byte 147, and is handed over as hex.
  auto soul = [this](const char* key, int advance) {
    std::vector<u8> record(149, 0);
    record[8] = u8(key[0] - '0');
    record[147] = u8(advance);
    std::string hex;
    for (u8 b : record) hex += StrFormat("%02x", b);
    Set("pet", key);
    Set("pet.record", std::string(key) + " " + hex);
  };
  soul("1:0:0:0:0", 1);
  soul("2:0:0:0:0", 0);
  // Slot 0, which holds the advanced soul, is already marked as the status soul here, so the test
  // can tell "not written" from "written as 0".
  ServerSettings({{64, 1}});
  Send(99, 22, 0);
  EXPECT_TRUE(dynamic_cast<XCheckBox*>(Child(146))->GetState());
  // Leaving slot 0 with its box ticked runs the check. The refusal gives the tip and skips the
  // write, so the old 1 stays.
  Send(99, 22, 1);
  EXPECT_TRUE(HasRecord("msgbox", "进阶战魂不能设为状态战魂"));
  EXPECT_EQ(Config()->GetValue(64), 1) << "left as it was";
  Check(146, true);
  Send(99, 22, 0);
  EXPECT_EQ(Config()->GetValue(65), 1);
  Check(146, false);
  Wnd()->SelectPage(4);
  EXPECT_EQ(Config()->GetValue(64), 0) << "unticking writes 0 even for an advanced soul";
}

TEST_F(PluginMainWndTest, ToolAndTripPagesStoreOnTheirButtons) {
  Wnd()->SelectPage(18);
  EXPECT_TRUE(Shown(122));
  EXPECT_FALSE(Shown(123));
  Press(118);
  EXPECT_EQ(Config()->GetValue(39), 1);
  EXPECT_TRUE(Shown(119));
  EXPECT_FALSE(Shown(118));
  Press(120);
  EXPECT_TRUE(HasRecord("script", "RMV_AutoMake_LXDYY"));
  Wnd()->SelectPage(36);
  EXPECT_TRUE(Shown(103));
  EXPECT_FALSE(Shown(104));
  Press(103);
  // The start button stores nothing without a chosen grade; with index 2 chosen it stores 3.
  EXPECT_EQ(Config()->GetValue(25), 0) << "no grade chosen: nothing";
  Radio(102, 2);
  Press(103);
  EXPECT_EQ(Config()->GetValue(25), 3);
  Wnd()->SelectPage(4);
  EXPECT_FALSE(Shown(102));
  EXPECT_FALSE(Shown(101));
}

TEST_F(PluginMainWndTest, ALayoutWithoutARequiredChildMakesNoWindow) {
  // Each edit keeps the id and the name and changes only the type, so the child is there but fails
  // the type check.
  const std::pair<const char*, const char*> edits[] = {{"XListBox 128 \"MineList\"", "XLabel 128 \"MineList\""},
                                                       {"XButtonEX 40 \"Nav40\"", "XButton 40 \"Nav40\""}};
  for (const auto& [from, to] : edits) {
    // Calls the base class's versions directly: this fixture's own SetUp requires the window to
    // exist, which is what must not happen here.
    ModuleTest::TearDown();
    ModuleTest::SetUp();  // a fresh client folder for each edit
    EditLayout(from, to);
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(m_vaskel->CreateWnd(kWnd), nullptr) << to;
  }
}
