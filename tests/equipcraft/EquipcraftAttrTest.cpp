/*
 * Checks the windows that forge sockets (354), add and remove attributes (355 and 356), fill and
 * empty sockets (357 and 358), remove holy stones (1000009) and list changed attributes (1000042).
 * Except for 1000042, each window works through a work skill whose container records the bound
 * window and a use count; the paired windows share one skill. Tests fill the skill's cells, click
 * or send events, and compare the last "control" and "request" records. Where a removal or a gem
 * is confirmed first, the answer acts only if the window that asked is still there and shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"
#include "equipcraft/AttrExtractWnd.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/StandInItemServices.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "tests/equipcraft/RecordHex.h"
#include "tests/support/ModuleFixture.h"

namespace {

const char kClosedTip[] = "您操作的窗口已关闭，请重新进行操作";

// Skill 46 serves window 354, 47 the pair 355 and 356, 48 the pair 357 and 358, and 58 window
// 1000009. Cell 0 holds the equipment, and cell 1 the material of the adding windows.
class EquipcraftAttrTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    ASSERT_NE(m_vaskel->CreateWnd(10), nullptr);  // the message box
    Set("item", "9001 剑 1 20");
    Set("object", "0x100000001 4 type=9001");
    for (int skill : {46, 47, 48, 58}) Set("workskill", std::to_string(skill) + " cells=7");
  }
  std::string Text(const std::string& path) { return At(path)->GetShownText(); }
  bool Visible(const std::string& path) { return At(path)->IsVisible() != 0; }
  bool Exists(int wndId) { return Desktop()->FindWindowByID(wndId) != nullptr; }
  XCheckBox* Box(const std::string& path) { return dynamic_cast<XCheckBox*>(At(path)); }
  // Gives access to the container's bound window id and use count, which no control displays.
  CStandInContainer* Container(int skill) {
    return dynamic_cast<CStandInContainer*>(GetWorkSkill(u8(skill))->GetContainer());
  }
  void Show(int wndId) {
    if (!Exists(wndId)) {
      // A fatal assertion leaves only this helper, not the test that called it, so a failed
      // creation still lets the caller run on.
      ASSERT_NE(m_vaskel->CreateWnd(wndId), nullptr) << wndId;
    }
    m_vaskel->ShowWnd(wndId, SHOW_MODE_SHOW);
  }
  // The equipment in cell 0 of the skill's container.
  void PutEquipment(int skill) { Set("workskill.cell", std::to_string(skill) + " 0 9001 1 0x100000001"); }
  std::string LastWorkSkill() {
    std::vector<std::string> r = Records("workskill");
    return r.empty() ? "" : r.back();
  }
  // Asks the message box for the tag of its front question, which identifies the kind: 12 forging
  // with a gem, 13 attribute removal, 14 socket removal. The 0 remains if nothing is written.
  int FrontTag() {
    int tag = 0;
    m_vaskel->SendEvent(10, 12, int(intptr_t(&tag)), 0);
    return tag;
  }
};

// ---- 355 to 358 -----------------------------------------------------------------------------

TEST_F(EquipcraftAttrTest, ShowingOrHidingOneOfAPairReleasesAndDestroysTheOther) {
  const struct {
    int wnd, sibling, skill;
  } pairs[] = {{355, 356, 47}, {356, 355, 47}, {357, 358, 48}, {358, 357, 48}};
  // Take 355 and 356 on skill 47: showing 355 has to make 356 leave the container before it is
  // destroyed. If it went without doing so, its use would remain and the count would be 2 instead
  // of 1.
  for (const auto& p : pairs) {
    Show(p.sibling);
    ASSERT_EQ(Container(p.skill)->GetWindowId(), p.sibling);
    Show(p.wnd);
    EXPECT_FALSE(Exists(p.sibling)) << p.wnd << " shown while " << p.sibling << " was visible";
    EXPECT_EQ(Container(p.skill)->GetWindowId(), p.wnd) << p.wnd;
    EXPECT_EQ(Container(p.skill)->GetUses(), 1) << "the sibling gave its use up before it went";
    // hiding does the same
    Show(p.sibling);
    EXPECT_FALSE(Exists(p.wnd));
    // Created but not shown, so the sibling stays alive until event 99 with 0 reaches this window.
    ASSERT_NE(m_vaskel->CreateWnd(p.wnd), nullptr);
    m_vaskel->SendEvent(p.wnd, 99, 0, 0);  // told it is hidden
    EXPECT_FALSE(Exists(p.sibling)) << "hiding " << p.wnd;
    m_vaskel->DestroyWnd(p.wnd);
    EXPECT_EQ(Container(p.skill)->GetUses(), 0);
  }
  // event 110 alone leaves the container; the window stays
  Show(355);
  m_vaskel->SendEvent(355, 110, 0, 0);
  EXPECT_EQ(Container(47)->GetWindowId(), 0);
  EXPECT_EQ(Container(47)->GetUses(), 0);
  EXPECT_TRUE(Exists(355));
}

TEST_F(EquipcraftAttrTest, AddWindowsListTheEntriesThenTheMaterialsAttribute) {
  Set("item", "701 属性石 3 0");
  Set("skilltext", "900 力量+10");
  // Offset 4 of the stone's record names text 900, the attribute that material 701 would add.
  Set("helper.record", "GetAttrStoneDef 701 " + Record(8, {{4, 900}}));
  Set("object", "0x100000005 4 type=701");
  const struct {
    int wnd, skill, firstLine, lines;
    std::vector<int> entries;
    int addedLine;  // -1: the material adds none
  } cases[] = {{355, 47, 11, 6, {0, 1, 2, 3, 4}, -1},
               {355, 47, 11, 6, {1, 3}, 2},
               {357, 48, 10, 5, {6, 7, 8, 9}, 4}};
  for (const auto& c : cases) {
    // Setting the object anew drops the entries of the previous case; otherwise entry 0 would
    // still take the first line in the second case.
    Set("object", "0x100000001 4 type=9001");
    for (int e : c.entries) Set("object.entry", "0x100000001 " + std::to_string(e) + " 条目" + std::to_string(e));
    Show(c.wnd);
    Set("workskill.cell", std::to_string(c.skill) + " 1 701 1 0x100000005");
    PutEquipment(c.skill);
    const std::string w = std::to_string(c.wnd) + "/";
    for (size_t i = 0; i < c.entries.size(); ++i) {
      const std::string line = w + std::to_string(c.firstLine + int(i));
      EXPECT_EQ(Text(line), "条目" + std::to_string(c.entries[i])) << line;
      EXPECT_TRUE(Visible(line)) << line;
    }
    if (c.addedLine >= 0) {
      const std::string line = w + std::to_string(c.firstLine + c.addedLine);
      EXPECT_EQ(Text(line), "力量+10") << line;
      EXPECT_EQ(At(line)->GetForeColor(), WPixel(0, 255, 0).value);
    } else {
      for (int i = 0; i < c.lines; ++i) EXPECT_NE(Text(w + std::to_string(c.firstLine + i)), "力量+10");
    }
    if (c.wnd == 357) {
      EXPECT_EQ(At(w + "10")->GetForeColor(), WPixel(156, 65, 255).value) << "the special socket";
    }
    m_vaskel->ShowWnd(c.wnd, SHOW_MODE_HIDE);
    // Both cells are emptied so that the next case does not start with this one's equipment and
    // material.
    Set("workskill.cell", std::to_string(c.skill) + " 0 0 0");
    Set("workskill.cell", std::to_string(c.skill) + " 1 0 0");
  }
}

TEST_F(EquipcraftAttrTest, AddButtonsSendTheirRequestAtOnce) {
  Show(355);
  Click("355/17");
  std::vector<std::string> ws = Records("workskill");
  // Guards the index size() - 2 used next.
  ASSERT_GE(ws.size(), 2u);
  EXPECT_EQ(ws[ws.size() - 2], "47 control 14 355 5");
  // The first 32-bit value is 1 for adding, where the removal windows send 2. The second is the
  // entry, here -1 for none. Skill 48 sends a third value, the keep flag, which stays 0 when
  // adding.
  EXPECT_EQ(ws.back(), "47 request 01000000ffffffff");
  Show(357);
  Click("357/15");
  ws = Records("workskill");
  EXPECT_EQ(ws[ws.size() - 2], "48 control 16 357 5");
  EXPECT_EQ(ws.back(), "48 request 01000000ffffffff00000000");
}

TEST_F(EquipcraftAttrTest, RemovalAsksThenSendsTheTickedEntry) {
  Set("object.entry", "0x100000001 0 攻击+5");
  Set("object.entry", "0x100000001 2 防御+3");
  Show(356);
  PutEquipment(47);
  // Rows are filled without gaps, so entry 2 lands on the second row. What is sent later is the
  // entry number, 2, and not the row number, 1.
  EXPECT_EQ(Text("356/13"), "攻击+5");
  EXPECT_EQ(Text("356/14"), "防御+3");
  EXPECT_FALSE(Visible("356/15"));
  // OK with nothing ticked passes -1; ticking is exclusive and a ticked row stays ticked
  Click("356/10");
  EXPECT_EQ(LastWorkSkill(), "47 control 100 -1 0");
  Click("356/13");
  Click("356/14");
  Click("356/14");
  EXPECT_EQ(Box("356/13")->GetState(), 0);
  EXPECT_EQ(Box("356/14")->GetState(), 1);
  Click("356/10");
  EXPECT_EQ(LastWorkSkill(), "47 control 100 2 0");

  // The OK click only passes the selection on; it is event 101 that brings up the question, and
  // the test sends it itself.
  m_vaskel->SendEvent(356, 101, 0, 0);
  EXPECT_TRUE(HasRecord("msgbox", "你确定要去除该装备的一个属性吗?"));
  EXPECT_EQ(FrontTag(), 13);
  EXPECT_EQ(At("356/10")->IsEnabled(), 0);
  Click("10/2");
  EXPECT_EQ(At("356/10")->IsEnabled(), 1);
  EXPECT_EQ(LastWorkSkill(), "47 control 100 2 0") << "a cancel sends nothing";

  m_vaskel->SendEvent(356, 101, 0, 0);
  Click("10/1");
  std::vector<std::string> ws = Records("workskill");
  EXPECT_EQ(ws[ws.size() - 2], "47 control 15 356 5");
  // 2 stands for removal, followed by entry 2, both little-endian.
  EXPECT_EQ(ws.back(), "47 request 0200000002000000");
  EXPECT_EQ(At("356/10")->IsEnabled(), 0) << "disabled until event 102";
  m_vaskel->SendEvent(356, 102, 0, 0);
  EXPECT_EQ(At("356/10")->IsEnabled(), 1);
}

TEST_F(EquipcraftAttrTest, TwoRemovalQuestionsEachSendTheirRemoval) {
  Set("object.entry", "0x100000001 0 攻击+5");
  Show(356);
  m_vaskel->SendEvent(356, 101, 0, 0);
  m_vaskel->SendEvent(356, 101, 0, 0);
  const size_t before = Records("workskill").size();
  // Both questions are answered in turn. Nothing is ticked, so each request carries -1 as its
  // entry.
  Click("10/1");
  Click("10/1");
  std::vector<std::string> ws = Records("workskill");
  EXPECT_EQ(std::count(ws.begin() + long(before), ws.end(), "47 request 02000000ffffffff"), 2)
      << "the first question still acts for its window";
  EXPECT_NE(Records("msgbox").back(), kClosedTip);
}

TEST_F(EquipcraftAttrTest, AnAnswerAfterTheWindowClosedOrWentSendsNothing) {
  Set("object.entry", "0x100000001 0 攻击+5");
  const size_t before = Records("workskill").size();
  // Counts requests alone, because showing and hiding the windows adds control records of its own.
  auto requests = [&] {
    std::vector<std::string> r = Records("workskill");
    return std::count_if(r.begin() + long(before), r.end(),
                         [](const std::string& s) { return s.find("request") != std::string::npos; });
  };
  // hidden
  Show(356);
  m_vaskel->SendEvent(356, 101, 0, 0);
  // Hiding leaves the window in existence, yet the answer must be treated like one for a destroyed
  // window.
  m_vaskel->ShowWnd(356, SHOW_MODE_HIDE);
  Click("10/1");
  EXPECT_EQ(Records("msgbox").back(), kClosedTip);
  // destroyed (its sibling shown), then a new window of that id: the tip on confirm
  for (bool recreate : {false, true}) {
    Show(356);
    m_vaskel->SendEvent(356, 101, 0, 0);
    // Showing 355 destroys its sibling 356 while the question is still open. With recreate, a new
    // 356 then carries the old id, and its button must remain untouched by the answer.
    Show(355);
    ASSERT_FALSE(Exists(356));
    if (recreate) Show(356);
    Click("10/1");
    EXPECT_EQ(Records("msgbox").back(), kClosedTip) << recreate;
    if (recreate) {
      EXPECT_EQ(At("356/10")->IsEnabled(), 1);
    }
  }
  // and nothing at all on cancel
  Show(356);
  m_vaskel->SendEvent(356, 101, 0, 0);
  Show(355);
  const size_t boxes = Records("msgbox").size();
  Click("10/2");
  // The closed-window tip belongs to a confirmation; a cancel has nothing to report.
  EXPECT_EQ(Records("msgbox").size(), boxes);
  EXPECT_EQ(requests(), 0);
}

TEST_F(EquipcraftAttrTest, SocketRemovalOffersTheKeepPriceButNotForHolyStonesOrTheTypeException) {
  Set("item", "8001 红宝石 3 0");
  Set("record", "GetInscribeDef 55 " + Record(60, {{0, 8001}}));
  // Offset 8 is the price of keeping the rune, 300, which appears in the offer's text.
  Set("helper.record", "GetRuneKeepDef 44 " + Record(12, {{8, 300}}));
  Set("object.entry", "0x100000001 6 特殊符文 key=44");
  Set("object.entry", "0x100000001 7 圣石 key=55");
  Set("object.entry", "0x100000001 8 符文 key=44");
  Show(358);
  PutEquipment(48);
  EXPECT_EQ(Text("358/12"), "特殊符文");
  EXPECT_EQ(At("358/12")->GetForeColor(), WPixel(156, 65, 255).value);
  EXPECT_EQ(Text("358/13"), "符文") << "the holy stone of entry 7 is not offered";
  EXPECT_FALSE(Visible("358/17"));
  // The second row stands for entry 8, because the holy stone of entry 7 was passed over.
  // Selecting it brings up the keep offer.
  Click("358/13");
  EXPECT_TRUE(Visible("358/17"));
  EXPECT_EQ(Text("358/17"), "消耗300文钱/官银保留符文");
  Click("358/17");
  Click("358/9");
  EXPECT_EQ(LastWorkSkill(), "48 control 100 8 0");
  m_vaskel->SendEvent(358, 101, 0, 0);
  EXPECT_TRUE(HasRecord("msgbox", "你确定要摘取该装备的一个属性吗?"));
  EXPECT_EQ(FrontTag(), 14);
  Click("10/1");
  // Removal (2), entry 8, and 1 because the keep box was ticked.
  EXPECT_EQ(LastWorkSkill(), "48 request 020000000800000001000000");

  // an item without attribute data: listed only for types 27586 to 27593, never a keep offer
  const struct {
    u32 type;
    bool listed;
  } types[] = {{27586, true}, {27593, true}, {27594, false}};
  // 27586 and 27593 are the two ends of the accepted range and 27594 is the first type beyond it.
  for (const auto& t : types) {
    Set("object", "0x100000002 4 type=" + std::to_string(t.type));
    Set("object.item", "0x100000002 attrdata=0");
    Set("object.entry", "0x100000002 8 符文 key=44");
    Set("item", std::to_string(t.type) + " 宝甲 1 20");
    // The cell is emptied before the next type goes in, so each type starts from an empty cell.
    Set("workskill.cell", "48 0 0 0");
    Set("workskill.cell", "48 0 " + std::to_string(t.type) + " 1 0x100000002");
    EXPECT_EQ(Visible("358/12"), t.listed) << t.type;
    if (!t.listed) continue;
    EXPECT_EQ(Text("358/12"), "符文");
    Click("358/12");
    // Key 44 does have a keep price, so it is the lack of attribute data that withholds the offer.
    EXPECT_FALSE(Visible("358/17")) << t.type;
  }
}

// ---- 354 ----------------------------------------------------------------------------------

TEST_F(EquipcraftAttrTest, ForgingShowsTheNextSocketsRecordAndTheGemBonus) {
  Set("item", "501 玄铁 3 0");
  Set("item", "950 九幽宝石 3 0");
  // socket 1: no gem; socket 4: gem 950 with bonus 15
  Set("helper.record", "GetSocketForgeDef 1 " + Record(72, {{4, 1}, {8, 501}, {12, 2}, {68, 123456}}));
  Set("helper.record", "GetSocketForgeDef 4 " + Record(72, {{4, 1}, {8, 501}, {12, 9}, {60, 950}, {64, 15}, {68, 5}}));
  Show(354);
  PutEquipment(46);
  EXPECT_EQ(Text("354/23"), "2") << "no socket: the record of socket 1";
  EXPECT_EQ(Text("354/42") + "/" + Text("354/43") + "/" + Text("354/44"), "12/34/56");
  // Ticks the gem box and leaves it ticked, which is why the bonus appears by itself once the
  // record of socket 4 is shown.
  Click("354/36");
  EXPECT_EQ(Text("354/38"), "0%") << "no gem in the record";

  // One free socket plus the two entries below make 3, so the next one to forge is number 4. Its
  // record differs from that of socket 1 in count (9 against 2) and in gem.
  Set("object.item", "0x100000001 free=1");
  Set("object.entry", "0x100000001 7 孔1");
  Set("object.entry", "0x100000001 8 孔2");
  const int first[] = {0};
  m_vaskel->SendEvent(354, 0, int(intptr_t(first)), 1);
  EXPECT_EQ(Text("354/23"), "9") << "one free and two filled: the record of socket 4";
  EXPECT_EQ(Text("354/38"), "15%");
  Click("354/36");
  EXPECT_EQ(Text("354/38"), "0%");

  // ticked with no gem in the bag: sent at once with flag 1
  Click("354/36");
  // There is no gem to spend, so no question is asked, but the flag still follows the tick: the
  // request is the single value 1.
  Click("354/8");
  std::vector<std::string> ws = Records("workskill");
  EXPECT_EQ(ws[ws.size() - 2], "46 control 13 354 5");
  EXPECT_EQ(ws.back(), "46 request 01000000");
  // with a gem: asked first
  Set("bag", "0 950 1");
  Click("354/8");
  EXPECT_TRUE(HasRecord("msgbox", "你确认要使用九幽宝石增加插槽打造概率么?"));
  EXPECT_EQ(FrontTag(), 12);
  EXPECT_EQ(At("354/8")->IsEnabled(), 0);
  Click("10/2");
  EXPECT_EQ(At("354/8")->IsEnabled(), 1);
  Click("354/8");
  // Hidden with the question open, the window must refuse the late confirmation. Hiding writes a
  // control record itself, which is then the last one.
  m_vaskel->ShowWnd(354, SHOW_MODE_HIDE);
  Click("10/1");
  EXPECT_EQ(Records("msgbox").back(), kClosedTip);
  EXPECT_EQ(Records("workskill").back(), "46 control 13 354 5") << "the hide's control, no request";
}

// ---- 1000009 ------------------------------------------------------------------------------

TEST_F(EquipcraftAttrTest, HolyStoneRemovalListsTheStonesAndSendsTheTickedOnesEntry) {
  Set("item", "8001 一等圣石 3 0");
  Set("item", "8002 二等圣石 3 0");
  Set("record", "GetInscribeDef 55 " + Record(60, {{0, 8001}}));
  Set("record", "GetInscribeDef 56 " + Record(60, {{0, 8002}}));
  Set("object.entry", "0x100000001 7 圣石 key=55");
  Set("object.entry", "0x100000001 8 符文 key=44");
  Set("object.entry", "0x100000001 9 圣石 key=56");
  Show(WND_ATTR_EXTRACT);
  // Event 99 with 1 tells the window it is shown and passes the grade. 10 is accepted and 11 is
  // not, so the container stays unbound until the second call.
  m_vaskel->SendEvent(WND_ATTR_EXTRACT, 99, 1, 11);
  EXPECT_EQ(Container(58)->GetWindowId(), 0) << "grade 11 binds nothing";
  m_vaskel->SendEvent(WND_ATTR_EXTRACT, 99, 1, 10);
  EXPECT_EQ(Container(58)->GetWindowId(), WND_ATTR_EXTRACT);
  EXPECT_EQ(At("1000009")->GetText(), std::string("十等圣石摘除"));
  auto* skill = dynamic_cast<CStandInWorkSkill*>(GetWorkSkill(58));
  ASSERT_NE(skill->m_pArg, nullptr);
  // The skill holds a pointer into the window rather than a copy of the grade, so the window has
  // to clear it before it goes; the end of the test checks that.
  EXPECT_EQ(*skill->m_pArg, 10);

  Click("1000009/9");
  EXPECT_EQ(Records("sysmsg").back(), "没有可摘取的属性");
  PutEquipment(58);
  // Each row is a box with a text beside it: 2 and 3, then 4 and 5. Entry 8 is a rune and gets no
  // row, so entry 9 moves up to row 1.
  EXPECT_EQ(Text("1000009/3"), "一等圣石");
  EXPECT_EQ(Text("1000009/5"), "二等圣石");
  EXPECT_FALSE(Visible("1000009/6")) << "row 2 keeps its state";
  Click("1000009/9");
  EXPECT_EQ(Records("sysmsg").back(), "请选择可摘取的属性");
  // the second box selects row 1: entry 9
  ASSERT_NE(m_vaskel->CreateWnd(WND_SIMPLE_TEXT), nullptr);
  Click("1000009/4");
  Click("1000009/9");
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_SIMPLE_TEXT));
  EXPECT_EQ(Text("1000011/0"), "您确定要摘取二等圣石吗？");
  // Bag space is checked when the answer arrives, after the question was shown. The refusal keeps
  // the selection, as the next answer succeeds without another tick.
  Set("bag.size", "0");
  Click("1000011/2");  // the small window's OK answers with event 101
  EXPECT_EQ(Records("sysmsg").back(), "您的背包需要有1个空位。");
  Set("bag.size", "36");
  m_vaskel->SendEvent(WND_ATTR_EXTRACT, 101, 1, 0);
  // Entry 9, then grade 10 (0a), both little-endian.
  EXPECT_EQ(LastWorkSkill(), "58 request 090000000a000000");
  m_vaskel->SendEvent(WND_ATTR_EXTRACT, 101, 1, 0);
  EXPECT_EQ(Records("sysmsg").back(), "请选择可摘取的属性") << "the selection went with the request";
  // unticking clears the selection
  Click("1000009/2");
  // The second click unticks the box, which must also clear the selection or the request could go
  // out for an unticked row.
  Click("1000009/2");
  Click("1000009/9");
  EXPECT_EQ(Records("sysmsg").back(), "请选择可摘取的属性");

  m_vaskel->DestroyWnd(WND_ATTR_EXTRACT);
  EXPECT_EQ(skill->m_pArg, nullptr) << "no address of a destroyed window's grade";
  EXPECT_EQ(Container(58)->GetUses(), 0) << "destroyed while bound, it leaves the container as a hide does";
  EXPECT_EQ(Container(58)->GetWindowId(), 0);
}

// ---- 1000042 ------------------------------------------------------------------------------

TEST_F(EquipcraftAttrTest, ChangeResultRowsPairTheTextsAndHideAZeroId) {
  Set("skilltext", "1 力量");
  Set("skilltext", "2 敏捷");
  Set("skilltext", "3 体质");
  Show(WND_ATTR_CHANGE_RESULT);
  std::vector<u8> record(176, 0);
  const u32 before[5] = {1, 0, 2, 3, 1}, after[5] = {2, 3, 0, 1, 1};
  // The five old ids start at byte 136 and take 20 bytes, the five new ones follow at 156 and end
  // at 176, the size of the record.
  memcpy(record.data() + 136, before, sizeof before);
  memcpy(record.data() + 156, after, sizeof after);
  m_vaskel->SendEvent(WND_ATTR_CHANGE_RESULT, 108, int(intptr_t(record.data())), 0);
  const struct {
    int row;
    const char* text;
  } rows[] = {{3, "力量 → 敏捷"}, {4, nullptr}, {5, nullptr}, {6, "体质 → 力量"}, {7, "力量 → 力量"}};
  // Row 3 + i pairs before[i] with after[i]. A 0 on either side hides the row: row 4 lacks the new
  // id and row 5 the other...
  for (const auto& r : rows) {
    const std::string path = "1000042/" + std::to_string(r.row);
    EXPECT_EQ(Visible(path), r.text != nullptr) << path;
    if (!r.text) continue;
    EXPECT_EQ(Text(path), r.text);
    EXPECT_EQ(At(path)->GetForeColor(), WPixel(255, 255, 0).value);
  }
  // A null record is ignored, so the rows keep the texts of the previous one.
  m_vaskel->SendEvent(WND_ATTR_CHANGE_RESULT, 108, 0, 0);
  EXPECT_EQ(Text("1000042/3"), "力量 → 敏捷");
}

}  // namespace
