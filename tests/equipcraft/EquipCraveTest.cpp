/*
 * Drives the engraving window 391, its soul-vessel counterpart and the attribute popup 392 on a
 * test host, and checks what they show and send. A test feeds the host with Set, then clicks a
 * "window/control" path or sends a numbered event. An engraving runs from the click to a question
 * in message box 10 or popup 392, then a "control 1000" record, event 106 and, once the effect
 * ends, the request. Records keeps growing during a test, so counts are taken before an action and
 * compared after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <cstdio>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/HostHelpers.h"
#include "core/Utility.h"
#include "equipcraft/EquipCraveWnd.h"
#include "platform/host/StandInGameState.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XListBox.h"
#include "platform/orlith/XToolTip.h"
#include "tests/equipcraft/RecordHex.h"
#include "tests/support/ModuleFixture.h"

namespace {

const char kTooFar[] = "您与NPC的距离太远了，不能进行该操作。";
const char kConfirm[] = "你确定要进行装备铭刻吗?";

// One piece of equipment, object 0x100000001 of type 9001, and one material, 501, serve the whole
// fixture. SetUp sets no engraving record, because that depends on the level a test picks;
// ShowWithItem adds it.
class EquipCraveTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    // A failed start ends SetUp here, before anything below calls into m_vaskel.
    ASSERT_EQ(Start(), 1);
    ASSERT_NE(m_vaskel->CreateWnd(10), nullptr);  // the message box
    Set("item", "9001 剑 1 20");
    Set("equip", "9001");
    Set("item", "501 玄铁 3 0");
    Set("object", "0x100000001 4 type=9001");
    Set("workskill", "56 cells=5");
    Set("workskill", "68 cells=5");
    // The distance test takes this spot as the NPC of window 391, so a test that never moves the
    // player stands at distance 0 and passes that window's checks.
    Set("player.pos", "573 385");
  }
  std::string Text(const std::string& path) { return At(path)->GetShownText(); }
  bool Visible(const std::string& path) { return At(path)->IsVisible() != 0; }
  bool Exists(int wndId) { return Desktop()->FindWindowByID(wndId) != nullptr; }
  // Yields null when the control is no check box; callers dereference the result unchecked.
  XCheckBox* Box(const std::string& path) { return dynamic_cast<XCheckBox*>(At(path)); }
  std::string LastWorkSkill() {
    std::vector<std::string> r = Records("workskill");
    return r.empty() ? "" : r.back();
  }
  // The item at engraving level `level` in cell 0 of window wndId, whose record names
  // material 501 x2, the price and the two attribute choices.
  void ShowWithItem(int wndId, int level, u32 choice0 = 0, u32 choice1 = 0) {
    // Any id other than WND_EQUIP_CRAVE counts as the soul-vessel window and gets skill 68.
    const int skill = wndId == WND_EQUIP_CRAVE ? 56 : 68;
    Set("object.item", "0x100000001 engrave=" + std::to_string(level));
    // The record is keyed by item type and level, so the level here must equal the engrave value
    // just set. Each pair is a byte offset and a value in a 92-byte record: 56 holds the price in
    // copper, 64 and 68 the choices (0 offers none), 72 the money price of protection.
    Set("helper.record", "GetEngraveDef 9001 " + std::to_string(level) + " " +
                             Record(92, {{0, 9002}, {8, 1}, {12, 501}, {16, 2}, {56, 123456}, {64, choice0},
                                         {68, choice1}, {72, 1000}}));
    // An existing window is reused, so a second call can change the level or the choices of a
    // window already open.
    if (!Exists(wndId)) {
      ASSERT_NE(m_vaskel->CreateWnd(wndId), nullptr);
    }
    m_vaskel->ShowWnd(wndId, SHOW_MODE_SHOW);
    // The cell is filled last, with the window already shown; tests read the display right after
    // this without sending event 0.
    Set("workskill.cell", std::to_string(skill) + " 0 9001 1 0x100000001");
  }
  CEquipCraveWnd* Window() { return dynamic_cast<CEquipCraveWnd*>(Desktop()->FindWindowByID(WND_EQUIP_CRAVE)); }
};

TEST_F(EquipCraveTest, EngravingAsksThenSendsTheRequestWhenTheEffectEnds) {
  Set("bag", "0 501 1500");
  ShowWithItem(WND_EQUIP_CRAVE, 3);
  EXPECT_EQ(Text("391/10"), "999") << "owned counts stop at 999";
  EXPECT_EQ(At("391/10")->GetForeColor(), WPixel(0, 255, 0).value);
  EXPECT_EQ(Text("391/16"), "2");
  // 123456 copper is 12 gold of 10000, 34 silver of 100 and 56 copper.
  EXPECT_EQ(Text("391/21") + "/" + Text("391/22") + "/" + Text("391/23"), "12/34/56");
  EXPECT_TRUE(Visible("391/4")) << "an engraved item shows the preview";
  EXPECT_EQ(Text("391/28"), "花费1000文钱保护装备");
  // a money price beside a protection item: the money price, and the rest of the display
  Set("helper.record", "GetEngraveDef 9001 3 " + Record(92, {{0, 9002}, {8, 1}, {12, 501}, {16, 2}, {56, 700},
                                                             {72, 1000}, {76, 501}, {80, 2}}));
  const int first[] = {0};
  // Event 0 carries the address of a cell list and its length. It makes the window read the cell
  // again and so pick up the changed record.
  m_vaskel->SendEvent(WND_EQUIP_CRAVE, 0, int(intptr_t(first)), 1);
  EXPECT_EQ(Text("391/28"), "花费1000文钱保护装备");
  EXPECT_EQ(Text("391/23"), "0") << "700 copper: 0 gold, 7 silver, 0 copper";
  EXPECT_EQ(Text("391/22"), "7");
  // Restores the 123456 price, so that 34 in the silver control below proves a fresh read; the 700
  // price left 7 there.
  Set("helper.record", "GetEngraveDef 9001 3 " + Record(92, {{0, 9002}, {8, 1}, {12, 501}, {16, 2}, {56, 123456},
                                                             {72, 1000}}));
  m_vaskel->SendEvent(WND_EQUIP_CRAVE, 0, int(intptr_t(first)), 1);
  // the k-th entry of a notice reads cell k, whichever cell it names: {1} reads cell 0,
  // the second entry of {0, 1} the empty cell 1, which clears the view
  const int named[] = {1};
  m_vaskel->SendEvent(WND_EQUIP_CRAVE, 0, int(intptr_t(named)), 1);
  EXPECT_EQ(Text("391/22"), "34");
  const int cells[] = {0, 1};
  m_vaskel->SendEvent(WND_EQUIP_CRAVE, 0, int(intptr_t(cells)), 2);
  EXPECT_EQ(Text("391/22"), "0");
  EXPECT_FALSE(Visible("391/16"));
  // The notice before this one cleared the view, so cell 0 is read again to give the click below
  // an item.
  m_vaskel->SendEvent(WND_EQUIP_CRAVE, 0, int(intptr_t(first)), 1);

  Click("391/7");
  EXPECT_EQ(Records("msgbox").back(), kConfirm);
  int tag = 0;
  // Event 12 of the message box writes the tag of the question in front through the pointer.
  // Starting from 0, the variable shows whether anything was written.
  m_vaskel->SendEvent(10, 12, int(intptr_t(&tag)), 0);
  EXPECT_EQ(tag, 17);
  EXPECT_EQ(At("391/7")->IsEnabled(), 0);
  Click("10/1");
  // The -1 is the chosen attribute: at level 3 the first engraving is past and no choice is asked.
  EXPECT_EQ(LastWorkSkill(), "56 control 1000 -1 0");
  m_vaskel->SendEvent(WND_EQUIP_CRAVE, 106, 0, 0);
  EXPECT_TRUE(Visible("391/25"));
  EXPECT_EQ(LastWorkSkill(), "56 control 1000 -1 0") << "nothing until the effect ends";
  // The request waits on a timer, moved here by the host's own clock. It holds 12 bytes, three
  // little-endian 32-bit values; ffffffff is the same -1 as in the control record.
  m_host->m_timers.Advance(2300);
  EXPECT_EQ(LastWorkSkill(), "56 request ffffffff0000000000000000");
  EXPECT_FALSE(Visible("391/25"));
  EXPECT_EQ(At("391/7")->IsEnabled(), 1);
}

TEST_F(EquipCraveTest, EachWindowChecksItsOwnNpcAtTheClickAndAgainWhenSending) {
  const struct {
    int wnd, skill, x, y, click, send;
  } cases[] = {{WND_EQUIP_CRAVE, 56, 573, 385, 5, 5}, {WND_PET_EQUIP_CRAVE, 68, 318, 257, 6, 10}};
  // For window 391 the limits are 5 and 5: x = 579 is refused and 578 passes, at the click and
  // when sending. The soul-vessel window asks up to 6 but sends up to 10, so its player may walk
  // from x = 324 to 328 while the question is open.
  for (const auto& c : cases) {
    const std::string w = std::to_string(c.wnd);
    ShowWithItem(c.wnd, 2);
    auto at = [&](int d) { Set("player.pos", std::to_string(c.x + d) + " " + std::to_string(c.y)); };
    at(c.click + 1);
    const size_t boxes = Records("msgbox").size();
    Click(w + "/7");
    EXPECT_EQ(Records("sysmsg").back(), kTooFar) << w;
    EXPECT_EQ(Records("msgbox").size(), boxes) << w;
    at(c.click);
    Click(w + "/7");
    ASSERT_EQ(Records("msgbox").size(), boxes + 1) << w << " asks at " << c.click;
    at(c.send + 1);
    Click("10/1");
    EXPECT_EQ(Records("sysmsg").back(), kTooFar) << w << " refused when sending";
    // A refusal on confirming must release the button, or the next click could not ask again.
    EXPECT_EQ(At(w + "/7")->IsEnabled(), 1);
    at(c.click);
    Click(w + "/7");
    at(c.send);
    Click("10/1");
    EXPECT_EQ(LastWorkSkill(), std::to_string(c.skill) + " control 1000 -1 0") << w;
    Set("player.pos", "573 385");
    m_vaskel->ShowWnd(c.wnd, SHOW_MODE_HIDE);
  }
  EXPECT_TRUE(HasRecord("msgbox", "你确定要进行魂器铭刻吗?"));
}

TEST_F(EquipCraveTest, TheFirstEngravingAsksForTheAttributeWhenTheRecordOffersTwo) {
  Set("skilltext", "901 力量+5");
  Set("skilltext", "902 敏捷");
  // The popup has to exist before the click, which shows it but is not relied on to create it.
  ASSERT_NE(m_vaskel->CreateWnd(WND_CRAVE_ATTR_SELECT), nullptr);
  ShowWithItem(WND_EQUIP_CRAVE, 0, 901, 902);
  const size_t boxes = Records("msgbox").size();
  Click("391/7");
  EXPECT_EQ(Records("msgbox").size(), boxes) << "the popup instead of the confirmation";
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_CRAVE_ATTR_SELECT));
  EXPECT_EQ(Text("392/1"), "力量\n敏捷");
  EXPECT_EQ(At("391/7")->IsEnabled(), 0);
  Click("392/6");
  EXPECT_EQ(Records("sysmsg").back(), "无法铭刻，请先选择一个铭刻属性");
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_CRAVE_ATTR_SELECT));
  dynamic_cast<XListBox*>(At("392/1"))->SetCurSel(1);
  Click("392/6");
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_CRAVE_ATTR_SELECT));
  EXPECT_EQ(LastWorkSkill(), "56 control 1000 1 0");
  EXPECT_EQ(Window()->GetChosenAttr(), 1);
  // once the effect has run, ask again and cancel: the window is released
  m_vaskel->SendEvent(WND_EQUIP_CRAVE, 106, 0, 0);
  m_host->m_timers.Advance(2300);
  EXPECT_EQ(LastWorkSkill(), "56 request 010000000000000000000000");
  // The object still has engrave=0, so the click counts as a first engraving again and opens the
  // popup, not the message box.
  Click("391/7");
  EXPECT_EQ(At("391/7")->IsEnabled(), 0);
  Click("392/7");
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_CRAVE_ATTR_SELECT));
  EXPECT_EQ(At("391/7")->IsEnabled(), 1);

  // one choice only: the confirmation, and choice 0 goes
  ShowWithItem(WND_EQUIP_CRAVE, 0, 901, 0);
  Click("391/7");
  EXPECT_EQ(Records("msgbox").back(), kConfirm);
  Click("10/1");
  // With a single choice the index is 0, unlike the -1 sent for an item that is already engraved.
  EXPECT_EQ(LastWorkSkill(), "56 control 1000 0 0");
}

TEST_F(EquipCraveTest, PopupListsEachTextUpToItsPlus) {
  Set("skilltext", "901 力量+5");
  Set("skilltext", "902 敏捷");
  ASSERT_NE(m_vaskel->CreateWnd(WND_CRAVE_ATTR_SELECT), nullptr);
  const struct {
    int attr0, attr1;
    const char* lines;
  } cases[] = {{901, 902, "力量\n敏捷"}, {903, 902, ""}, {0, 902, "敏捷"}, {902, 0, "敏捷"}};
  // Id 0 is skipped, so {0, 902} gives one line. Id 903 has no text set, and as the first choice
  // it leaves the list empty even though 902 has one.
  for (const auto& c : cases) {
    m_vaskel->SendEvent(WND_CRAVE_ATTR_SELECT, 100, c.attr0, c.attr1);
    EXPECT_EQ(Text("392/1"), c.lines) << c.attr0 << "," << c.attr1;
  }
  // the one line of attribute 1 answers index 0, to the soul-vessel window while it alone is open
  ShowWithItem(WND_PET_EQUIP_CRAVE, 0, 0, 902);
  m_vaskel->ShowWnd(WND_CRAVE_ATTR_SELECT, SHOW_MODE_SHOW);
  m_vaskel->SendEvent(WND_CRAVE_ATTR_SELECT, 100, 0, 902);
  dynamic_cast<XListBox*>(At("392/1"))->SetCurSel(0);
  // The soul-vessel window checks its own NPC when sending; from the position SetUp chose, it
  // would refuse.
  Set("player.pos", "318 257");
  Click("392/6");
  EXPECT_EQ(LastWorkSkill(), "68 control 1000 0 0");
}

// Counts the attribute texts asked of the game client, answering as the stand-in does.
class CCountingSkillText final : public ISkillText {
 public:
  explicit CCountingSkillText(ISkillText* inner) : m_pInner(inner) {}
  int GetEffectKind(int effectId) override { return m_pInner->GetEffectKind(effectId); }
  int GetEffectValue(int effectId) override { return m_pInner->GetEffectValue(effectId); }
  const char* GetText(int id) override {
    // Counted before forwarding, so a request for an id without a text is counted too.
    ++m_asked[id];
    return m_pInner->GetText(id);
  }
  // Not owned; the test reads it back to restore the host's answer.
  ISkillText* m_pInner;
  std::map<int, int> m_asked;
};

TEST_F(EquipCraveTest, PopupAsksTheGameClientOnceForEachAttributeText) {
  Set("skilltext", "901 力量+5");
  Set("skilltext", "902 敏捷");
  ASSERT_NE(m_vaskel->CreateWnd(WND_CRAVE_ATTR_SELECT), nullptr);
  CCountingSkillText counting(m_host->m_answers.skillText);
  // The host now points at a local object. The assertions in the loop below are non-fatal, so the
  // restoring line at the end is reached even when one fails.
  m_host->m_answers.skillText = &counting;
  const struct {
    int attr0, attr1;
    std::map<int, int> asked;
  } cases[] = {{901, 902, {{901, 1}, {902, 1}}}, {903, 902, {{903, 1}}}, {0, 902, {{902, 1}}}};
  // For {903, 902} the missing text of 903 ends the work, and 902 is not asked for. Id 0 is never
  // asked for.
  for (const auto& c : cases) {
    counting.m_asked.clear();
    m_vaskel->SendEvent(WND_CRAVE_ATTR_SELECT, 100, c.attr0, c.attr1);
    EXPECT_EQ(counting.m_asked, c.asked) << c.attr0 << "," << c.attr1;
  }
  m_host->m_answers.skillText = counting.m_pInner;
}

TEST_F(EquipCraveTest, HolyStonesNeedFreeBagSlotsBeforeAnyQuestion) {
  Set("item", "8001 圣石 3 0");
  // Key 55 leads to this record and through it to item 8001. Entries 7 and 8 carry that key and
  // make the 2 slots of the message; entry 9, with key 44, adds none.
  Set("record", "GetInscribeDef 55 " + Record(60, {{0, 8001}}));
  Set("object.entry", "0x100000001 7 圣石 key=55");
  Set("object.entry", "0x100000001 8 圣石 key=55");
  Set("object.entry", "0x100000001 9 符文 key=44");
  Set("bag.size", "1");
  ShowWithItem(WND_EQUIP_CRAVE, 2);
  const size_t boxes = Records("msgbox").size();
  Click("391/7");
  EXPECT_EQ(Records("sysmsg").back(), "无法铭刻，请保证物品栏位内至少有2个空位");
  EXPECT_EQ(Records("msgbox").size(), boxes);
  EXPECT_EQ(At("391/7")->IsEnabled(), 1);
  // Two free slots for two stones are enough: the limit itself passes.
  Set("bag.size", "2");
  Click("391/7");
  EXPECT_EQ(Records("msgbox").size(), boxes + 1);
}

TEST_F(EquipCraveTest, LuckyStonesAndTheirLimits) {
  Set("item", "777 幸运石 3 0");
  // The last key is the engraving level. The record gives 1 stone of item 777 and a maximum of 50,
  // shown as "*1" and, with the object's luck=20, as "20/50".
  Set("record", "GetEngraveLuckDef 20 0 2 " + Record(16, {{4, 1}, {8, 777}, {12, 50}}));
  Set("object.item", "0x100000001 luck=20");
  ShowWithItem(WND_EQUIP_CRAVE, 2);
  EXPECT_TRUE(Visible("391/31"));
  EXPECT_EQ(Text("391/31"), "使用幸运石*1");
  Click("391/28");
  Click("391/31");
  EXPECT_EQ(Box("391/28")->GetState(), 0) << "lucky stones untick protection";
  EXPECT_EQ(Text("391/32"), "幸运值:20/50");
  EXPECT_EQ(At("391/32")->GetToolTipID(), 5201);
  Click("391/28");
  EXPECT_EQ(Box("391/31")->GetState(), 0) << "protection unticks lucky stones";
  // Lucky stones are left ticked, since the limit of 11 below applies to them together with
  // automatic engraving.
  Click("391/31");

  // automatic engraving with lucky stones stops at 11
  Click("391/29");
  const size_t boxes = Records("msgbox").size();
  const struct {
    const char* target;
    bool asks;
  } targets[] = {{"12", false}, {"11", true}};
  for (const auto& t : targets) {
    At("391/30")->SetWindowTextA(t.target);
    Click("391/7");
    if (!t.asks) {
      EXPECT_EQ(Records("sysmsg").back(), "不能使用幸运石自动铭刻超过11级！");
    }
    EXPECT_EQ(Records("msgbox").size(), boxes + (t.asks ? 1 : 0)) << t.target;
  }
  Click("10/2");

  // hidden for level 11 and for an item without attribute data
  for (const char* values : {"engrave=11", "engrave=2 attrdata=0"}) {
    // A record for level 11 is supplied, so the hidden controls come from the level itself and not
    // from a failed lookup. The second item still has the level 2 record from above.
    Set("record", "GetEngraveLuckDef 20 0 11 " + Record(16, {{4, 1}, {8, 777}, {12, 50}}));
    Set("object.item", std::string("0x100000001 ") + values);
    const int cell[] = {0};
    m_vaskel->SendEvent(WND_EQUIP_CRAVE, 0, int(intptr_t(cell)), 1);
    EXPECT_FALSE(Visible("391/31")) << values;
    EXPECT_FALSE(Visible("391/32")) << values;
  }
}

TEST_F(EquipCraveTest, AutomaticEngravingClampsTheTargetAndEndsAtIt) {
  ShowWithItem(WND_EQUIP_CRAVE, 3);
  Click("391/29");
  // Event 104 starts the automatic loop, in which control 33 takes the place of the engrave button
  // 7.
  m_vaskel->SendEvent(WND_EQUIP_CRAVE, 104, 0, 0);
  EXPECT_FALSE(Visible("391/7"));
  EXPECT_TRUE(Visible("391/33"));
  // a result without a drop to repeat ends the loop
  m_vaskel->SendEvent(WND_EQUIP_CRAVE, 105, 0, 0);
  EXPECT_TRUE(Visible("391/7"));
  EXPECT_FALSE(Visible("391/33"));

  const struct {
    const char* typed;
    const char* shown;
    bool sends, goesOn;
  } steps[] = {{"120", "99", true, true}, {"-3", "0", false, false}, {"3", "3", false, false}};
  // The item is at level 3. "120" is cut to 99, which lies above 3, so a request goes out and the
  // loop continues. "-3" is raised to 0 and "3" is already reached, so both end it unsent.
  for (const auto& s : steps) {
    m_vaskel->SendEvent(WND_EQUIP_CRAVE, 104, 0, 0);
    At("391/30")->SetWindowTextA(s.typed);
    // The last record may be a request from an earlier step, so the count tells whether this step
    // sent one.
    const size_t before = Records("workskill").size();
    Window()->OnTimer(CEquipCraveWnd::kAutoTimer);
    EXPECT_EQ(Text("391/30"), s.shown) << s.typed;
    EXPECT_EQ(Records("workskill").size() > before, s.sends) << s.typed;
    if (s.sends) {
      EXPECT_EQ(LastWorkSkill(), "56 request ffffffff0000000000000000");
    }
    EXPECT_EQ(Visible("391/33"), s.goesOn) << s.typed;
  }
  // the work skill refusing ends it too
  Set("workskill", "56 canrequest=0");
  m_vaskel->SendEvent(WND_EQUIP_CRAVE, 104, 0, 0);
  // A target of 50 is far above level 3, which leaves the refusal as the reason for stopping.
  At("391/30")->SetWindowTextA("50");
  Window()->OnTimer(CEquipCraveWnd::kAutoTimer);
  EXPECT_TRUE(Visible("391/7"));
}

TEST_F(EquipCraveTest, AConfirmationOutlivesItsWindowAndFindsItGone) {
  ShowWithItem(WND_EQUIP_CRAVE, 2);
  Click("391/7");
  m_vaskel->DestroyWnd(WND_EQUIP_CRAVE);
  // The new window has the same id, so the id alone cannot tell whether the question still belongs
  // to it.
  ShowWithItem(WND_EQUIP_CRAVE, 2);
  Click("10/1");
  EXPECT_EQ(Records("msgbox").back(), "您操作的窗口已关闭，请重新进行操作");
  EXPECT_EQ(LastWorkSkill().find("control 1000"), std::string::npos);
  EXPECT_EQ(At("391/7")->IsEnabled(), 1);
}

TEST_F(EquipCraveTest, ThePreviewCellTellsTheAttributeTheFirstEngravingGaveAndWho) {
  Set("skilltext", "901 力量+5");
  Set("skilltext", "902 敏捷");
  // The item is at level 2, so the attribute it was given is looked up in the record of level 1.
  // There 902 matches the second choice, and the tooltip names its text.
  Set("helper.record", "GetEngraveDef 9001 1 " + Record(92, {{64, 901}, {68, 902}}));
  Set("object.item", "0x100000001 engraveattr=902 engraver=张三");
  ShowWithItem(WND_EQUIP_CRAVE, 2, 901, 902);
  auto hover = [&](const std::string& path) {
    // Emptied first, so a tooltip left by an earlier hover cannot pass for a new one.
    Desktop()->GetSysToolTip()->SetText("");
    RECT r;
    At(path)->GetWindowRect(&r);
    Window()->OnMouseMove(0, 0, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return std::string(Desktop()->GetSysToolTip()->GetText());
  };
  EXPECT_EQ(hover("391/1"), "玄铁");
  const std::string tip = hover("391/4");
  EXPECT_NE(tip.find("[:254,000,254,c]敏捷\r\n[:254,000,254,c]铭刻等级：3\r\n[:254,000,254,c]铭刻者：张三\r\n"
                     "\r\n[:035,255,000,c]"),
            std::string::npos)
      << "the choice the previous level's record gave";
  // an attribute the previous record did not offer: no tooltip
  Set("object.item", "0x100000001 engraveattr=905");
  // No event 0 is sent after the change to 905, so the hover itself must look the attribute up.
  EXPECT_EQ(hover("391/4"), "");
}

}  // namespace
