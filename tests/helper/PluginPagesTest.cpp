// The helper window's fight and protect pages on a window of the test's own, made from
// a layout with the page children at their indexes: what the pages store, what they
// show where, and the skill requests their rules fire for the game client.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "core/MsgIds.h"
#include "helper/GameHelperConfig.h"
#include "helper/PluginMainFreshMons.h"
#include "helper/PluginMainProtect.h"
#include "helper/PluginMainWnd.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XListBox.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/helper/HelperSettings.h"

namespace {

// Must equal the left and top of the window that MakeWindow lays out, because Box and the click
// points are counted from them.
constexpr int kWndLeft = 100, kWndTop = 50;

// The client's skill requests as its listeners get them: "90:5 3001 0"; a selection
// (120:11) with the selected object's id.
class CRequests final : public IWndListener {
 public:
  // The output vector is borrowed and must outlive the listener.
  CRequests(int wndId, int eventId, std::vector<std::string>* out) : m_wnd(wndId), m_event(eventId), m_out(out) {}
  void OnWndEvent(int p1, int p2, int*) override {
    std::string first = std::to_string(p1);
    // A selection passes an address in p1, and the object's id is the first 64-bit value there. It
    // is written in decimal, so object 0x800 appears as "obj:2048".
    if (m_wnd == WND_TARGETRIM) first = "obj:" + std::to_string(*reinterpret_cast<const u64*>(intptr_t(p1)));
    m_out->push_back(std::to_string(m_wnd) + ":" + std::to_string(m_event) + " " + first + " " + std::to_string(p2));
  }
  int m_wnd, m_event;
  std::vector<std::string>* m_out;
};

// The layout type of each page child; the others are plain windows.
const char* ChildType(int i) {
  // The pages check the type of the children they take: a child of another type keeps a page from
  // being made, as the test with child 160 shows. A new control in a page therefore needs its
  // number here.
  switch (i) {
    case 69: case 154: case 156: case 159: case 168: case 170: case 176: case 177: case 178:
      return "XLabel";
    case 70: case 74: case 155: case 160: case 171:
      return "XEdit";
    case 72: case 75: case 173:
      return "XListBox";
    case 71: case 73: case 77: case 78: case 174: case 175:
      return "XButton";
    case 79: case 80: case 157: case 158: case 169: case 172:
      return "XCheckBox";
    default:
      return "XWindow";
  }
}

// Fixture that makes the pages on a window of its own and listens for the requests they send. A
// test sets host data, makes a page, calls its methods directly, and reads the config, the
// controls, the trace records and Fired.
class PluginPagesTest : public ControlsTest {
 protected:
  CHelperStatePutBack m_putBack;

  void SetUp() override {
    ControlsTest::SetUp();
    ServerSettings({});
    for (auto [wnd, event] : {std::pair{90, 5}, {90, 1}, {90, 17}, {120, 11}}) {
      // Each listener is its own heap object, so the address registered with the module stays
      // valid when the vector grows.
      m_listeners.push_back(std::make_unique<CRequests>(wnd, event, &m_fired));
      m_vaskel->AddListener(wnd, event, m_listeners.back().get());
    }
    m_vaskel->CreateWnd(WND_TARGETRIM);
  }
  // The pages go before the window whose controls they point to. The listeners are taken off while
  // they and the module still exist.
  void TearDown() override {
    m_fight.reset();
    m_protect.reset();
    if (m_wnd) m_wnd->Release();
    for (auto& l : m_listeners) m_vaskel->RemoveListener(l->m_wnd, l->m_event, l.get());
    ControlsTest::TearDown();
  }

  // The layout the pages take their controls from; retype changes one child's type.
  std::string PageLayout(int retype = -1, const char* type = nullptr, int children = 182) {
    // Lays the children out in a grid of 20 to a row, 25 apart across and 15 down. Child 73 stands
    // at 5 + 13 * 25 = 330 and 400 + 3 * 15 = 445. Passing 160 children gives ids 0 to 159.
    std::string text = "XMainWnd 0 \"Plugin\" {\n  rect = 0, 0, 10, 10\n";
    for (int i = 0; i < children; ++i)
      text += std::string("  ") + (i == retype ? type : ChildType(i)) + " " + std::to_string(i) + " \"C" +
              std::to_string(i) + "\" {\n    rect = " + std::to_string(5 + i % 20 * 25) + ", " +
              std::to_string(400 + i / 20 * 15) + ", 20, 12\n  }\n";
    return text + "}\n";
  }
  // The helper window with the children the protect page finds among its own.
  void MakeWindow() {
    // A helper window of its own, whose pages the test makes: its controls come first.
    m_main = new CPluginMainWnd;
    m_wnd = Helper()->CreateXWindow(Desktop(), Layout("XGeneralMainWnd 900 \"W\" { rect = 100, 50, 600, 550 }\n"),
                                    900, m_main);
    ASSERT_EQ(m_wnd, m_main);
    // Makes one child of the helper window with the given type and id; the place does not matter
    // to the tests.
    auto own = [this](const char* type, int id) {
      std::string text = std::string(type) + " " + std::to_string(id) + " \"O\" { rect = 300, 300, 40, 16 }\n";
      return Helper()->CreateXWindow(m_wnd, Layout(text), id, nullptr);
    };
    own("XEdit", 85);
    for (int id : {86, 87, 88, 89, 91, 92}) own("XCheckBox", id);
    for (int id : {82, 83, 84, 90, 179}) own("XLabel", id);
    // Made as a CButtonEx through its own Create, unlike the plain children around it, which are
    // made from their layout type name alone.
    auto* drop = new CButtonEx;
    ASSERT_TRUE(drop->Create(Helper(), m_wnd, Layout("XButton 180 \"D\" { rect = 300, 320, 16, 16 }\n"), 180));
    own("XListBox", 181);
  }
  CPluginMainWnd* MainWnd() { return m_main; }
  // Makes a new helper window for each page, whereas MakeProtect keeps using the one that is
  // there, so a test can make the protect page again on the same window.
  void MakeFight(const std::string& layout) {
    MakeWindow();
    m_fight = std::make_unique<CPluginMainFreshMons>();
    m_fight->Create(Helper(), m_wnd, Layout(layout), MainWnd());
  }
  void MakeProtect(const std::string& layout) {
    if (!m_wnd) MakeWindow();
    m_protect = std::make_unique<CPluginMainProtect>();
    m_protect->Create(Helper(), m_wnd, Layout(layout), MainWnd());
  }
  // The page's lists load when the player's actor is born.
  void Born() { m_host->m_registry.DeliverAction(PZUV_ACTORBORN, {}); }
  // Delivers an update without data; what changed has to be set on the host beforehand.
  void Updated() { m_host->m_registry.DeliverAction(PZUV_ACTORUPDATE, {}); }
  // A click of the player on the control itself (other windows of the module may lie
  // over the test's window).
  static void Press(XWindow* w) {
    RECT r;
    w->GetWindowRect(&r);
    // Aims at the middle of the control and calls its own mouse handlers, down and then up, which
    // together make a click.
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    w->OnMouseDown(MOUSE_LEFT, 0, x, y);
    w->OnMouseUp(MOUSE_LEFT, 0, x, y);
  }
  // A control without text returns null, which is compared as an empty string.
  static std::string Str(XWindow* w) { return w->GetText() ? w->GetText() : ""; }
  int Value(int key) { return CGameHelperConfig::GetInstance()->GetValue(key); }
  void Store(int key, int value) { CGameHelperConfig::GetInstance()->SetValue(key, value, false); }
  // x, y, width, height within the helper window.
  static std::vector<int> Box(XWindow* w) {
    // GetWindowRect gives screen coordinates, so the window's corner is subtracted: the expected
    // places do not depend on where the window stands.
    RECT r;
    w->GetWindowRect(&r);
    return {r.left - kWndLeft, r.top - kWndTop, r.right - r.left, r.bottom - r.top};
  }
  std::string SysLog() {
    std::ifstream in(WorkPath("log/syslog.txt"), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Plays a target selection for an object that the test has set before. The pointer is converted
  // to the interface type first, since the address then travels as an int and no later conversion
  // could correct it.
  void Select(u64 id) {
    auto it = m_host->m_gameState.m_objects.find(id);
    ASSERT_NE(it, m_host->m_gameState.m_objects.end());
    m_vaskel->SendEvent(WND_TARGETRIM, 0, int(intptr_t(static_cast<IGameObject*>(it->second.get()))), 0);
  }
  // Hands out the requests collected since the last call and empties the list. The explicit clear
  // is needed because a moved-from vector has no guaranteed content.
  std::vector<std::string> Fired() {
    std::vector<std::string> fired = std::move(m_fired);
    m_fired.clear();
    return fired;
  }

  // The same object as m_wnd, kept under its own type for the calls that need the helper window's
  // class.
  CPluginMainWnd* m_main = nullptr;
  XWindow* m_wnd = nullptr;
  std::unique_ptr<CPluginMainFreshMons> m_fight;
  std::unique_ptr<CPluginMainProtect> m_protect;
  std::vector<std::unique_ptr<CRequests>> m_listeners;
  std::vector<std::string> m_fired;
};

// ---- the fight page ------------------------------------------------------------------------

TEST_F(PluginPagesTest, AFightPageWithoutAChildLogsItOnce) {
  // Children 0 to 159 exist, so the lookup stops at child 160, the hot-key edit.
  MakeFight(PageLayout(-1, nullptr, 160));
  EXPECT_FALSE(m_fight->IsMade());
  const std::string log = SysLog();
  const std::string line = "ERROR!!! CHK_COND_LOG_RET, pSubResObject, at(PluginMainFreshMons.cpp,";
  ASSERT_NE(log.find(line), std::string::npos) << log;
  // The expected line starts with the only error mark in the log when its first place equals the
  // last place of that mark.
  EXPECT_EQ(log.find(line), log.rfind("ERROR!!!")) << "one line only";
  EXPECT_EQ(m_fight->hotKeyEdit, nullptr) << "child 160 is the first missing one";
}

TEST_F(PluginPagesTest, AFightPageWithAWrongChildLogsItOnceAndDoesNothingLater) {
  MakeFight(PageLayout(160, "XLabel"));
  EXPECT_FALSE(m_fight->IsMade());
  const std::string log = SysLog();
  const std::string line = "ERROR!!! CHK_COND_LOG_RET, pWnd->GetWindowType() == WndTypeTrait<XEdit>::wndType, at(";
  ASSERT_NE(log.find(line), std::string::npos) << log;
  EXPECT_EQ(log.find(line), log.rfind("ERROR!!!")) << "one line only";
  EXPECT_EQ(m_fight->targetList, nullptr);
  // The key is stored so that the hot-key call below would match. It is the unmade page, and not a
  // missing key, that must keep it from acting.
  Store(CPluginMainFreshMons::kKeyHotKey, 'a');
  // These calls all come after a failed Create. They must neither touch the missing controls nor
  // start auto play nor show a message.
  m_fight->ShowSubPage(42);
  m_fight->OnHotKeyChar('a');
  m_fight->ToggleFight();
  m_fight->OnTargetButton(0);
  m_fight->OnSkillDrop(0);
  m_fight->OnMouseDown(1, 0, 0, 0);
  EXPECT_TRUE(Records("autoplay").empty());
  EXPECT_TRUE(Records("sysmsg").empty());
}

TEST_F(PluginPagesTest, AnOccupationWhoseListKeyAnIntCannotHoldListsOnlyTheNoneRow) {
  // Skill lists are found by occupation * 100, plus 1 for the summoned form. 21474836 * 100 =
  // 2147483600 still fits an int, but 21474837 * 100 = 2147483700 is above 2147483647, so that
  // occupation must find no list and not a wrapped key.
  Set("fightskill", "2147483600 3101 \"烈焰斩\"");
  const struct {
    const char* occupation;
    const char* shown;
  } cases[] = {{"21474836", "不使用任何技能\n烈焰斩"}, {"21474837", "不使用任何技能"},
               {"2147483647", "不使用任何技能"},     {"-2147483648", "不使用任何技能"}};
  for (const auto& c : cases) {
    Set("attr.6", c.occupation);
    MakeFight(PageLayout());
    ASSERT_TRUE(m_fight->IsMade());
    m_fight->ShowSubPage(42);
    EXPECT_EQ(m_fight->slots[0].list->GetShownText(), c.shown) << c.occupation;
  }
}

TEST_F(PluginPagesTest, TheFightPageIsLaidOutAndItsSkillListsStartWithTheNoneRow) {
  Set("attr.6", "2");
  Set("fightskill", "200 3101 \"烈焰斩\"");
  // The two lists of occupation 2: 200 for the normal form and 201 for the summoned one.
  Set("fightskill", "200 3102 \"破军\"");
  Set("fightskill", "201 3201 \"魂斩\"");
  // The skill's name is served as hex with a closing zero byte. The characters are taken as
  // unsigned, since a negative one would make a wrong table index.
  Set("record", "GetSkillName 3102 " + [] {
    std::string hex;
    for (unsigned char c : std::string("破军")) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
    return hex + "00";
  }());
  // The five skill slots use keys 5 to 9, so key 6 fills the edit of slot 1.
  Store(6, 3102);
  MakeFight(PageLayout());
  ASSERT_TRUE(m_fight->IsMade());
  EXPECT_EQ(m_fight->labels[0]->GetID(), 101);
  EXPECT_EQ(m_fight->startButton->GetID(), 125);
  EXPECT_EQ(m_fight->slots[4].btn->GetID(), 139);
  EXPECT_EQ(m_fight->slots[4].list->GetID(), 144);
  // The tag carries the slot's index, which tells the page which of its five buttons was pressed.
  EXPECT_EQ(m_fight->slots[2].btn->m_nTag1, 2);
  EXPECT_EQ(Box(m_fight->slots[1].edit), (std::vector<int>{140, 210, 100, 20}));
  EXPECT_EQ(Box(m_fight->slots[1].btn), (std::vector<int>{243, 210, 30, 20}));
  EXPECT_EQ(Box(m_fight->slots[1].list), (std::vector<int>{140, 230, 100, 60}));
  EXPECT_EQ(Box(m_fight->hotKeyEdit), (std::vector<int>{177, 355, 15, 15}));
  EXPECT_EQ(Box(m_fight->startButton), (std::vector<int>{330, 437, 20, 12})) << "the layout's place moved up by 8";
  EXPECT_EQ(Box(m_fight->labels[7]), (std::vector<int>{90, 296, 60, 30}));
  EXPECT_EQ(Str(m_fight->labels[16]), "后，点击“添加”按钮加入列表");

  // Sub-page 42 shows the skills group: it fills the edits and the lists from the config, and the
  // lists stay closed.
  m_fight->ShowSubPage(42);
  EXPECT_TRUE(m_fight->labels[0]->IsVisible());
  EXPECT_FALSE(m_fight->labels[12]->IsVisible());
  EXPECT_EQ(Str(m_fight->slots[0].edit), "");
  EXPECT_EQ(Str(m_fight->slots[1].edit), "破军");
  EXPECT_EQ(m_fight->slots[0].list->GetShownText(), "不使用任何技能\n烈焰斩\n破军");
  EXPECT_EQ(m_fight->slots[0].list->GetItemData(0), 0u);
  EXPECT_FALSE(m_fight->slots[0].list->IsVisible());
  EXPECT_EQ(Str(m_fight->startButton), "开始刷怪");

  m_fight->OnSkillDrop(3);
  // The first argument is the row and the second the slot. Row 0 means no skill, so row 2 is the
  // second skill, 3102, and slot 3 is stored in key 5 + 3 = 8. Choosing row 0 stores 0 there.
  m_fight->OnSkillSelected(2, 3);
  EXPECT_EQ(Value(8), 3102);
  EXPECT_EQ(Str(m_fight->slots[3].edit), "破军");
  m_fight->OnSkillSelected(0, 3);
  EXPECT_EQ(Value(8), 0) << "the none row";

  // The summoned form switches the lists from 200 to 201 when the page is shown again.
  Set("player.soul", "1");
  m_fight->ShowSubPage(48);
  EXPECT_EQ(m_fight->slots[0].list->GetShownText(), "不使用任何技能\n魂斩") << "the summoned form's skills";
  m_fight->ShowSubPage(45);
  EXPECT_FALSE(m_fight->slots[0].edit->IsVisible());
  EXPECT_FALSE(m_fight->labels[0]->IsVisible());
}

TEST_F(PluginPagesTest, TheSkillListsOpenOneAtATimeAndCloseOnAClickOutside) {
  MakeFight(PageLayout());
  m_fight->ShowSubPage(42);
  m_fight->OnSkillDrop(0);
  EXPECT_TRUE(m_fight->slots[0].list->IsVisible());
  // Opening one slot's list closes the one that was open, and pressing the same button again
  // closes its own.
  m_fight->OnSkillDrop(1);
  EXPECT_FALSE(m_fight->slots[0].list->IsVisible());
  EXPECT_TRUE(m_fight->slots[1].list->IsVisible());
  m_fight->OnSkillDrop(1);
  EXPECT_FALSE(m_fight->slots[1].list->IsVisible());
  m_fight->OnSkillDrop(2);
  // The point lies in the open list of slot 2, so the press must not close it before a row can be
  // chosen. The next point is inside the window but outside the list.
  m_fight->OnMouseDown(1, 0, kWndLeft + 150, kWndTop + 270);
  EXPECT_TRUE(m_fight->slots[2].list->IsVisible()) << "inside the list";
  m_fight->OnMouseDown(1, 0, kWndLeft + 10, kWndTop + 10);
  EXPECT_FALSE(m_fight->slots[2].list->IsVisible());
}

TEST_F(PluginPagesTest, TheHotKeyIsStoredAsTypedAndActsInEitherCase) {
  MakeFight(PageLayout());
  m_fight->ShowSubPage(42);
  m_fight->hotKeyEdit->SetWindowTextA("a");
  // Leaving sub-page 42 for 43 is what reads the edit and stores the key.
  m_fight->ShowSubPage(43);
  EXPECT_EQ(Value(143), 'a');
  // The stored 'a' also answers 'A'. 'b' does nothing, and the next 'a' stops, because auto play
  // is then in mode 1.
  m_fight->OnHotKeyChar('A');
  EXPECT_EQ(Records("autoplay"), (std::vector<std::string>{"start 1"}));
  m_fight->OnHotKeyChar('b');
  m_fight->OnHotKeyChar('a');
  EXPECT_EQ(Records("autoplay"), (std::vector<std::string>{"start 1", "stop 1"}));

  m_fight->ShowSubPage(42);
  EXPECT_EQ(Str(m_fight->hotKeyEdit), "a");
  // Two characters are refused with a message and the old key is kept; an empty edit, further
  // down, stores 0 and so turns the hot key off.
  m_fight->hotKeyEdit->SetWindowTextA("ab");
  m_fight->ShowSubPage(44);
  EXPECT_EQ(Value(143), 'a') << "kept";
  EXPECT_EQ(Records("sysmsg"),
            (std::vector<std::string>{"快捷键只支持单快捷键，可设置范围为‘A’~‘Z’、‘a’~‘z’、‘0’~‘9’，请重新设置!"}));
  m_fight->ShowSubPage(50);
  EXPECT_EQ(Records("sysmsg").size(), 1u) << "only when the skills are left";
  m_fight->ShowSubPage(42);
  m_fight->hotKeyEdit->SetWindowTextA("");
  m_fight->ShowSubPage(43);
  EXPECT_EQ(Value(143), 0);
}

TEST_F(PluginPagesTest, TheToggleStartsFightingFromEachAutoPlayMode) {
  MakeFight(PageLayout());
  struct Case {
    const char* mode;
    std::vector<std::string> autoplay;
    const char* button;
    bool tip;
  } cases[] = {
      {"off", {"start 1"}, "结束刷怪", false},
      {"0", {"stop 0", "start 1"}, "结束刷怪", true},
      {"2", {"stop 2", "start 1"}, "结束刷怪", false},
      {"1", {"stop 1"}, "开始刷怪", false},
  };
  // From "off" the toggle just starts mode 1. Another running mode is stopped first, with a tip
  // for mode 0 alone, and mode 1 itself is stopped, which makes it the only case where the button
  // offers to start again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Set("autoplay", c.mode);
    // The cases share one trace, so the records of the case before have to go first.
    ClearTrace();
    m_fight->ToggleFight();
    EXPECT_EQ(Records("autoplay"), c.autoplay);
    EXPECT_EQ(Str(m_fight->startButton), c.button);
    EXPECT_EQ(HasRecord("msgbox", "HOME键功能停止，正为您开启澜垣帮帮刷怪功能"), c.tip);
  }
}

TEST_F(PluginPagesTest, MonsterTargetsFillTheFirstFreePlaceAndLeaveItFreeWhenDeleted) {
  Set("actor", "7001 0 \"白狼\"");
  Set("actor", "7002 0 \"黑熊\"");
  Set("object", "0x500 2 def=7001");
  Set("object", "0x501 2 def=7002");
  // Type 1 is a player and type 2 a monster. The page accepts only monsters as targets.
  Set("object", "0x502 1 name=\"路人\"");
  MakeFight(PageLayout());
  m_fight->ShowSubPage(43);

  m_fight->OnTargetButton(0);
  Select(0x502);
  m_fight->OnTargetButton(0);
  EXPECT_EQ(Records("sysmsg"), (std::vector<std::string>{"请先左键选中一个单位", "请选中怪物作为目标"}));

  // Keys 10 to 19 are the ten target places. With 10 and 12 taken, 11 is the first free one, and
  // the search for a duplicate ends there, so the 7001 in key 12 does not block the first press.
  // The second press meets it in key 11.
  Store(10, 7002);
  Store(12, 7001);
  Select(0x500);
  ClearTrace();
  m_fight->OnTargetButton(0);
  EXPECT_EQ(Value(11), 7001) << "the first free place; the duplicate at key 12 lies after it";
  m_fight->OnTargetButton(0);
  EXPECT_EQ(Records("sysmsg"), (std::vector<std::string>{"该怪物已经在列表中"}));
  EXPECT_EQ(m_fight->targetList->GetShownText(), "黑熊\n白狼\n白狼");

  // Row 0 stands for key 10. Deleting writes 0 there and moves nothing, so a row's number and its
  // key can differ afterwards.
  m_fight->targetList->SetCurSel(0);
  m_fight->OnTargetButton(1);
  EXPECT_EQ(Value(10), 0);
  EXPECT_EQ(Value(11), 7001) << "no compaction";
  EXPECT_EQ(m_fight->targetList->GetShownText(), "白狼\n白狼");
  m_fight->targetList->SetCurSel(-1);
  ClearTrace();
  m_fight->OnTargetButton(1);
  EXPECT_EQ(Records("sysmsg"), (std::vector<std::string>{"请先选中列表中的项再删除"}));

  // All ten places are filled with other monsters, so the search finds neither the target nor a
  // free place.
  for (int k = 10; k < 20; ++k) Store(k, 8000 + k);
  ClearTrace();
  m_fight->OnTargetButton(0);
  EXPECT_EQ(Records("sysmsg"), (std::vector<std::string>{"列表已满，请清理后再添加"}));
}

TEST_F(PluginPagesTest, TheOptionsAreStoredLocally) {
  MakeFight(PageLayout());
  // Key 21 belongs to the safe-zone box and key 20 to the level-up box.
  Store(21, 1);
  m_fight->ShowSubPage(44);
  EXPECT_FALSE(m_fight->levelUpCheck->IsChecked());
  EXPECT_TRUE(m_fight->safeZoneCheck->IsChecked());
  // This box is stored at the click itself, without the sub-page being left.
  Press(m_fight->levelUpCheck);
  EXPECT_EQ(Value(20), 1);
  EXPECT_TRUE(m_fight->levelUpCheck->IsChecked());
}

// ---- the protect page ------------------------------------------------------------------------

class ProtectPageTest : public PluginPagesTest {
 protected:
  // Occupation 3 in its normal form gets two health skills, three upkeep groups of 3, 2 and 1
  // entries, and two one-key skills. The group of three comes first, so that the later groups are
  // pushed down by its second row.
  void SetUp() override {
    PluginPagesTest::SetUp();
    Set("attr.6", "3");
    Set("player.map", "0");  // where the objects stand
    Set("protect.hp", "3 0 3001 \"回春术\"");
    Set("protect.hp", "3 0 3002 \"妙手回春\"");
    Set("protect.upkeep", "3 0 \"增益\"");
    Set("protect.upkeepentry", "3 0 0 3101 \"护体\" ids=501");
    Set("protect.upkeepentry", "3 0 0 3102 \"金身\" ids=502");
    Set("protect.upkeepentry", "3 0 0 3103 \"神佑\" ids=503");
    Set("protect.upkeep", "3 0 \"心法\" exclusive=1");
    Set("protect.upkeepentry", "3 0 1 3201 \"清心\"");
    Set("protect.upkeepentry", "3 0 1 3202 \"静心\"");
    Set("protect.upkeep", "3 0 \"阵法\" exclusive=1");
    Set("protect.upkeepentry", "3 0 2 3301 \"天罡\"");
    Set("protect.onekey", "3 0 3401 \"驱散\"");
    Set("protect.onekey", "3 0 3402 \"魂击\" formonly=1");
  }
  // The lists, and with them the texts and places, are there only after the birth has been
  // delivered.
  void MakeAndBorn() {
    MakeProtect(PageLayout());
    ASSERT_TRUE(m_protect->IsMade());
    Born();
  }
};

TEST_F(ProtectPageTest, TheTextsStandInRowsAndTheUpkeepBoxesTwoARow) {
  MakeAndBorn();
  EXPECT_EQ(Str(m_protect->hpLabels[1]), "☆生命值低于____%时，使用 妙手回春");
  EXPECT_EQ(Box(m_protect->hpLabels[1]), (std::vector<int>{14, 93, 260, 12}));
  EXPECT_EQ(Box(m_protect->hpEdits[1]), (std::vector<int>{90, 88, 15, 15}));
  // 3 + 2 + 1 entries. The boxes are numbered straight through the groups: 0 to 2, then 3 and 4,
  // then 5.
  EXPECT_EQ(m_protect->upkeepCount, 6);
  EXPECT_EQ(Str(m_protect->upkeepTitles[1]), "☆ 心法");
  // Rows are 20 apart and a group starts on a new one. The first group's third box wraps to a
  // second row, so the next title stands at 73 + 2 * 20 = 113, and the one after it at 133.
  EXPECT_EQ(Box(m_protect->upkeepTitles[0]), (std::vector<int>{14, 73, 80, 12}));
  EXPECT_EQ(Box(m_protect->upkeepChecks[1]), (std::vector<int>{224, 71, 130, 16}));
  EXPECT_EQ(Box(m_protect->upkeepChecks[2]), (std::vector<int>{94, 91, 130, 16})) << "the group's third box";
  EXPECT_EQ(Box(m_protect->upkeepTitles[1]), (std::vector<int>{14, 113, 80, 12})) << "on the third row";
  EXPECT_EQ(Box(m_protect->upkeepChecks[3]), (std::vector<int>{94, 111, 130, 16}));
  EXPECT_EQ(Box(m_protect->upkeepTitles[2]), (std::vector<int>{14, 133, 80, 12}));
  EXPECT_EQ(Str(m_protect->upkeepChecks[5]), "天罡");
  EXPECT_EQ(Str(m_protect->oneKeyLabels[1]), "☆设置快捷键____一键使用 魂击");
  EXPECT_EQ(Box(m_protect->oneKeyEdits[1]), (std::vector<int>{96, 89, 15, 15}));
  // The birth also starts the page's timer, number 0, with a period of 1000 ms.
  EXPECT_TRUE(HasRecord("timer", "set 0 1000 CPluginMainProtect::StartTimer"));
}

TEST_F(ProtectPageTest, AGroupIsWrittenBackWhenLeftButNotOnItsSecondPageNumber) {
  MakeAndBorn();
  m_protect->ShowSubPage(30);
  EXPECT_TRUE(m_protect->hpEdits[1]->IsVisible());
  EXPECT_FALSE(m_protect->hpEdits[2]->IsVisible()) << "two entries";
  // The leading digits count: "12a" is stored as 12 and "abc" as 0.
  m_protect->hpEdits[0]->SetWindowTextA("12a");
  m_protect->hpEdits[1]->SetWindowTextA("abc");
  // 30 and 56 are two numbers of the same group. Going between them fills the edits from the
  // config again, which drops what was typed without storing it.
  m_protect->ShowSubPage(56);
  EXPECT_EQ(Value(89), 0) << "not yet written";
  EXPECT_EQ(Str(m_protect->hpEdits[0]), "0") << "the stored value again";
  m_protect->hpEdits[0]->SetWindowTextA("12a");
  // A value other than 0, so that the 0 stored for "abc" is seen to be written.
  Store(90, 40);
  m_protect->hpEdits[1]->SetWindowTextA("abc");
  m_protect->ShowSubPage(20);
  EXPECT_EQ(Value(89), 12);
  EXPECT_EQ(Value(90), 0);

  m_protect->ShowSubPage(28);
  m_protect->returnPercentEdit->SetWindowTextA("30");
  // The ways are stored as bits in key 23: box 0 gives 1 and box 2 gives 4, together 5. Showing
  // the group again takes the number apart into the same boxes.
  m_protect->returnWayChecks[0]->SetState(1);
  m_protect->returnWayChecks[2]->SetState(1);
  m_protect->placeList->SetCurSel(3);
  m_protect->ShowSubPage(-1);
  EXPECT_EQ(Value(22), 30);
  EXPECT_EQ(Value(23), 5);
  EXPECT_EQ(Value(141), 3);
  m_protect->ShowSubPage(51);
  EXPECT_TRUE(m_protect->returnWayChecks[2]->IsChecked());
  EXPECT_FALSE(m_protect->returnWayChecks[1]->IsChecked());

  m_protect->ShowSubPage(55);
  m_protect->oneKeyEdits[0]->SetWindowTextA("q");
  // Not a valid hot key: it leaves 0 in key 104 and brings the one message expected below.
  m_protect->oneKeyEdits[1]->SetWindowTextA("??");
  m_protect->ShowSubPage(1);
  EXPECT_EQ(Value(103), 'q');
  EXPECT_EQ(Value(104), 0);
  EXPECT_EQ(Records("sysmsg").size(), 1u);
}

TEST_F(ProtectPageTest, CheckingAnExclusiveBoxUnchecksTheOtherExclusiveOnes) {
  MakeAndBorn();
  // Box n is stored in key 92 + n, so boxes 0 and 4 are ticked when the page opens.
  Store(92, 1);
  Store(96, 1);
  m_protect->ShowSubPage(31);
  // Boxes 3 and 4 are the first exclusive group and box 5 is the second. Ticking 3 clears 4, and
  // ticking 5 later clears 3, so the exclusion reaches across the exclusive groups. Boxes 0 to 2
  // are plain and keep their state.
  Press(m_protect->upkeepChecks[3]);
  auto states = [this] {
    std::vector<int> s;
    for (int i = 0; i < 6; ++i) s.push_back(m_protect->upkeepChecks[i]->GetState());
    return s;
  };
  EXPECT_EQ(states(), (std::vector<int>{1, 0, 0, 1, 0, 0})) << "box 4 of the other exclusive group unchecked";
  Press(m_protect->upkeepChecks[1]);
  EXPECT_EQ(states(), (std::vector<int>{1, 1, 0, 1, 0, 0})) << "a box of a plain group";
  Press(m_protect->upkeepChecks[5]);
  EXPECT_EQ(states(), (std::vector<int>{1, 1, 0, 0, 0, 1}));
  m_protect->ShowSubPage(2);
  EXPECT_EQ(Value(95), 0);
  EXPECT_EQ(Value(97), 1);
}

TEST_F(ProtectPageTest, TheTeamAndPlayerGroupsAreForTheHealerOnly) {
  // Overrides the healer's occupation, 3, before the page is made.
  Set("attr.6", "1");
  MakeAndBorn();
  m_protect->ShowSubPage(53);
  EXPECT_FALSE(m_protect->teamTitle->IsVisible());
  // Puts a text into the hidden edit: leaving the group must not store it for another occupation.
  m_protect->teamHpEdits[0]->SetWindowTextA("50");
  m_protect->ShowSubPage(0);
  EXPECT_EQ(Value(115), 0);
  m_protect->ShowSubPage(54);
  EXPECT_FALSE(m_protect->playerList->IsVisible());
}

TEST_F(ProtectPageTest, PlayersAreAddedOnceAndDeletedByTheirRow) {
  // The player's own id, so that selecting object 77 is selecting oneself.
  Set("player.id", "77");
  Set("object", "0x600 1 name=\"阿福\"");
  Set("object", "0x601 2");
  Set("object", "77 1 name=\"自己\"");
  MakeAndBorn();
  m_protect->ShowSubPage(54);
  Select(0x601);
  m_protect->OnAddPlayer();
  Select(77);
  m_protect->OnAddPlayer();
  Select(0x600);
  m_protect->OnAddPlayer();
  // The second call finds the same player already stored and gives the third message. The first
  // three refused or accepted by the kind of object selected.
  m_protect->OnAddPlayer();
  EXPECT_EQ(Records("sysmsg"), (std::vector<std::string>{"请选中玩家作为目标", "不能将自己作为目标", "该玩家已经在列表中"}));
  // The protected players are stored by object id from key 118 on, and deleting by row sets the
  // key back to 0.
  EXPECT_EQ(Value(118), 0x600);
  EXPECT_EQ(m_protect->playerList->GetShownText(), "阿福");
  m_protect->playerList->SetCurSel(0);
  m_protect->OnDeletePlayer();
  EXPECT_EQ(Value(118), 0);
  EXPECT_EQ(m_protect->playerList->GetCount(), 0);
}

TEST_F(ProtectPageTest, APlayerAlreadyListedAfterAFreePlaceIsNotAddedTwice) {
  Set("object", "0x600 1 name=\"阿福\"");
  MakeAndBorn();
  m_protect->ShowSubPage(54);
  // Key 118 is free and the player is in key 119. All the places are searched before one is
  // filled, unlike the fight page's target search, which ends at the first free place.
  Store(119, 0x600);
  Select(0x600);
  ClearTrace();
  m_protect->OnAddPlayer();
  EXPECT_EQ(Records("sysmsg"), (std::vector<std::string>{"该玩家已经在列表中"}));
  EXPECT_EQ(Value(118), 0) << "the free place before the listed player stays free";
}

TEST_F(ProtectPageTest, AnUnchangedFormOnAnUpdateLoadsNothing) {
  MakeAndBorn();
  // Emptying the list by hand makes a reload visible: an update in the same form must leave it
  // empty.
  m_protect->hpList.clear();
  Updated();
  EXPECT_TRUE(m_protect->hpList.empty());
  // The summoned form has no lists of its own in this setup, so its load gives empty ones. Going
  // back to the normal form loads the two entries again.
  Set("player.soul", "1");
  Updated();
  EXPECT_TRUE(m_protect->hpList.empty()) << "the form's own lists are empty";
  EXPECT_EQ(m_protect->oneKeyList.size(), 0u);
  Set("player.soul", "0");
  Updated();
  EXPECT_EQ(m_protect->hpList.size(), 2u);
}

TEST_F(ProtectPageTest, LongNamesAreReadWithinTheirFieldsAndCutAtAWholeCharacter) {
  Set("protect.hp", "3 0 3003 \"" + std::string(32, 'x') + "\"");
  // One single-byte letter and 15 two-byte characters, 31 bytes. The text before the name has an
  // even length, so the label's length stays odd unless a two-byte character is split.
  Set("protect.hp", "3 0 3004 \"" + std::string(1, 'y') + [] {
    std::string s;
    for (int i = 0; i < 15; ++i) s += "龙";
    return s;
  }() + "\"");
  MakeAndBorn();
  EXPECT_EQ(Str(m_protect->hpLabels[2]), "☆生命值低于____%时，使用 " + std::string(32, 'x'));
  const std::string cut = Str(m_protect->hpLabels[3]);
  EXPECT_LE(cut.size(), 63u);
  EXPECT_EQ(cut.size() % 2, 1u) << "y, then whole two-byte characters";
}

TEST_F(ProtectPageTest, TeamHpLabelsAreWrittenWhole) {
  Set("protect.team", "0 0 2 \"生命\"");
  // The text before the name takes 36 bytes, so the whole label has 36 + 32 = 68, more than the 63
  // that the health labels keep within.
  Set("protect.teamentry", "0 0 0 3603 \"" + std::string(32, 'x') + "\" kind=1");
  MakeAndBorn();
  EXPECT_EQ(Str(m_protect->teamHpLabels[0]), "☆当队伍里有人生命低于____%自动使用 " + std::string(32, 'x'));
}

// The page goes with its three unregisters and its timer's kill, whether or not its
// timer runs or its registrations were kept.
TEST_F(ProtectPageTest, DestructionUnregistersItsMessagesAndKillsItsTimer) {
  const std::vector<std::string> unregisters{"unregister action 0x4037 3 any", "unregister action 0x102A 3 any",
                                             "unregister action 0x1035 3 any"};
  // The page is made twice on the same window, once destroyed without a birth and once with its
  // timer running.
  for (bool born : {false, true}) {
    SCOPED_TRACE(born ? "with its timer running" : "before any birth");
    MakeProtect(PageLayout());
    ASSERT_TRUE(m_protect->IsMade());
    if (born) {
      // Told alone, so that no other window's timers join the trace.
      class CBorn final : public IAction {
       public:
        explicit CBorn(const void* source) : m_source(source) {}
        u16 GetMsgId() override { return PZUV_ACTORBORN; }
        // The comma expression sets the size to 0 and then returns null: an action without data.
        const void* GetData(int* size) override { return *size = 0, nullptr; }
        const void* GetSource() override { return m_source; }
        const void* m_source;
      } born(m_host->m_pGameData);
      ClearTrace();
      m_protect->OnAction(&born);
      EXPECT_EQ(Records("timer"), (std::vector<std::string>{"kill 0", "set 0 1000 CPluginMainProtect::StartTimer"}))
          << "the start stops the timer first, running or not";
    }
    ClearTrace();
    m_protect.reset();
    EXPECT_EQ(Records("registry", "unregister"), unregisters);
    // The record names the period and the callback only if there was a timer to kill. The kill
    // itself is sent in both cases.
    EXPECT_EQ(Records("timer", "kill 0"), (std::vector<std::string>{born ? "kill 0 1000 CPluginMainProtect::StartTimer" : "kill 0"}));
  }
  ClearTrace();
  // One of the three registrations is refused; the destructor must still undo all three.
  Set("registry.refuse", "0x4037");
  MakeProtect(PageLayout());
  m_protect.reset();
  EXPECT_EQ(Records("registry", "unregister"), unregisters) << "a refused registration is unregistered too";
}

// ---- the rules -----------------------------------------------------------------------------

TEST_F(ProtectPageTest, HpProtectionFiresBelowEachThresholdUnlessCoolingDown) {
  MakeAndBorn();
  // attr.8 is the maximum and attr.7 the current health, so with 100 the current value is also the
  // percentage. The test is "below": 50 does not fire the threshold of 50, 49 does, and 20 is
  // below both.
  Set("attr.8", "100");
  Store(89, 50);
  Store(90, 30);
  struct Case {
    int hp;
    std::vector<std::string> fired;
  } cases[] = {{50, {}}, {49, {"90:5 3001 0"}}, {20, {"90:5 3001 0", "90:5 3002 0"}}};
  for (const Case& c : cases) {
    Set("attr.7", std::to_string(c.hp));
    m_protect->OnRecoverTick();
    EXPECT_EQ(Fired(), c.fired) << c.hp;
  }
  // Puts skill 3001 in cool-down group 12 and that group on a 5000 ms cool-down. The second skill
  // still fires, so a cooling entry is passed over without ending the loop.
  Set("skillvalue", "3001 1 6 12");
  Set("cooldown", "1 12 5000");
  m_protect->OnRecoverTick();
  EXPECT_EQ(Fired(), (std::vector<std::string>{"90:5 3002 0"}));
  Advance(5000);
  m_protect->OnRecoverTick();
  EXPECT_EQ(Fired(), (std::vector<std::string>{"90:5 3001 0", "90:5 3002 0"}));
}

TEST_F(ProtectPageTest, UpkeepRunsInASafeZoneOnlyWhenAllowedAndNeedsATargetForTargetModes) {
  // These entries belong to form 1 and are loaded only after the switch further down; 3501 needs a
  // target and a point to aim at.
  Set("protect.upkeep", "3 1 \"目标\"");
  Set("protect.upkeepentry", "3 1 0 3501 \"减速\" ids=601 target=1 attarget=1");
  Set("protect.upkeepentry", "3 1 0 3502 \"护体\" ids=501");
  Set("object", "0x700 1 pos=4,5");
  Set("hostile", "0x700");
  Set("scene.point", "4 5 320 240 screen=1");
  MakeAndBorn();
  Store(92, 1);
  // Marks the place as a safe zone. Upkeep stays quiet there until key 102 allows it.
  Set("area.kind", "1");
  m_protect->OnTimer(0);
  EXPECT_EQ(Fired(), (std::vector<std::string>{})) << "a safe zone";
  Store(102, 1);
  m_protect->OnTimer(0);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"90:5 3101 0"}));
  // State 501 is the one that entry 3101 keeps up, so there is nothing to renew.
  Set("state", "501");
  m_protect->OnTimer(0);
  EXPECT_EQ(Fired(), (std::vector<std::string>{})) << "the state is there";

  // Key 92 stays set and now stands for the first entry of the other form's list, 3501.
  Set("player.soul", "1");
  Updated();
  m_protect->OnTimer(0);
  EXPECT_EQ(Fired(), (std::vector<std::string>{})) << "no target";
  Select(0x700);
  m_protect->OnTimer(0);
  // The second request carries the target's screen point in one int, x in the low 16 bits and y
  // above them; the shift binds tighter than the or.
  EXPECT_EQ(Fired(), (std::vector<std::string>{"90:1 0 3501", "90:17 0 " + std::to_string(320 | 240 << 16)}));
  IGameScene* scene = m_host->m_pScene;
  m_host->m_pScene = nullptr;
  m_protect->OnTimer(0);
  // Put back before the check, so that the scene is there again for the rest of the test and for
  // TearDown even if the expectation fails.
  m_host->m_pScene = scene;
  EXPECT_EQ(Fired(), (std::vector<std::string>{"90:1 0 3501"})) << "no scene, no point to aim at";
  Set("player.soul", "0");  // the remembered form lives as long as the module's code
  Updated();
}

TEST_F(ProtectPageTest, TeamMembersAreProtectedNearbyOnTheMapAndNotOneself) {
  Set("protect.team", "0 0 1 \"状态\"");
  Set("protect.teamentry", "0 0 0 3601 \"驱毒\" states=701");
  Set("protect.teamentry", "0 0 0 3602 \"清心\" states=702");
  Set("protect.team", "0 0 2 \"生命\"");
  Set("protect.teamentry", "0 0 1 3603 \"回春\" kind=1");
  Set("player.id", "10");
  Set("player.pos", "0 0");
  // Distance is counted as x plus y. Member 11 is 3 + 6 = 9 cells away and is helped; member 12 is
  // 6 + 4 = 10 away and is not. Member 10 is the player, with the same low health, and is passed
  // over.
  Set("object", "11 1 pos=3,6 attr.7=20 attr.8=100");
  Set("object", "12 1 pos=6,4 attr.7=20 attr.8=100");
  Set("object", "10 1 pos=0,0 attr.7=20 attr.8=100");
  Set("team", "1 10 11 12");
  MakeAndBorn();
  // Key 114 turns on the second state entry, 3602, and leaves 3601 off. Key 115 is the health
  // threshold, and 20 of 100 is below its 50.
  Store(114, 1);
  Store(115, 50);
  m_protect->OnTimer(0);
  // Each skill request is preceded by a selection of the member, so that the skill meets the right
  // target.
  EXPECT_EQ(Fired(), (std::vector<std::string>{"120:11 obj:11 0", "90:1 0 3602", "120:11 obj:11 0", "90:1 0 3603"}))
      << "member 12 is 10 cells away";

  // The cooling skill is the first entry, which is off. The requests must stay the same, as the
  // settings go by an entry's place in the full list and not by its place among the ready ones.
  Set("skillvalue", "3601 1 6 21");
  Set("cooldown", "1 21 5000");
  m_protect->OnTimer(0);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"120:11 obj:11 0", "90:1 0 3602", "120:11 obj:11 0", "90:1 0 3603"}))
      << "a cooling entry keeps the settings of those after it";
  // The members stay on map 0 while the player is now on map 4.
  Set("player.map", "4");
  m_protect->OnTimer(0);
  EXPECT_EQ(Fired(), (std::vector<std::string>{})) << "another map";
}

TEST_F(ProtectPageTest, ProtectedPlayersAreHelpedOnlyOutsideTheTeam) {
  Set("protect.team", "1 0 4 \"特殊\"");
  Set("protect.teamentry", "1 0 0 3701 \"解控\" special=1");
  Set("object", "0x800 1 pos=1,1");
  Set("actor.state", "0x800 801 flags=0x200");
  MakeAndBorn();
  // Key 118 is the first place of the protected players.
  Store(118, 0x800);
  m_protect->OnTimer(0);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"120:11 obj:2048 0", "90:1 0 3701"}));
  // 2048 is 0x800 in decimal. Team members are left to the team rules, so the same player must not
  // be helped here any more.
  Set("team", "1 2048");
  m_protect->OnTimer(0);
  EXPECT_EQ(Fired(), (std::vector<std::string>{})) << "now a team member";
  ITeamService* team = m_host->m_answers.team;
  // With no team service nobody counts as a member, so the player is helped again. The pointer is
  // put back before the check.
  m_host->m_answers.team = nullptr;
  m_protect->OnTimer(0);
  m_host->m_answers.team = team;
  EXPECT_EQ(Fired(), (std::vector<std::string>{"120:11 obj:2048 0", "90:1 0 3701"})) << "no team without the service";
}

TEST_F(ProtectPageTest, ASummonedObjectOutOfSightIsWaitedForFifteenSeconds) {
  Set("attr.6", "2");
  Set("protect.upkeep", "2 0 \"召唤\"");
  Set("protect.upkeepentry", "2 0 0 3801 \"召唤兽\" ids=9001 check=1");
  // The host reports a summoned object with no object of that id in sight, so the page cannot tell
  // yet whether it is the one the entry asks for.
  Set("summons", "0x900");
  MakeAndBorn();
  Store(92, 1);
  // Advancing by 15 seconds runs the one-second timer. The first tick, at second 1, starts the
  // wait of 15 seconds, so the request comes at second 16. Firing starts a new wait, which covers
  // the next 14.
  Advance(15000);
  EXPECT_EQ(Fired(), (std::vector<std::string>{})) << "waited for from the first tick on";
  Advance(1000);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"90:5 3801 0"}));
  Advance(14000);
  EXPECT_EQ(Fired(), (std::vector<std::string>{})) << "and again for 15 seconds";
  // The object is now in sight and of the kind the entry names, 9001, so no further request is
  // due.
  Set("object", "0x900 2 def=9001");
  Advance(5000);
  EXPECT_EQ(Fired(), (std::vector<std::string>{})) << "in sight";
}

TEST_F(ProtectPageTest, OneKeyUseFiresAtTheCursorAndFormOnlyEntriesWithTheSubstitute) {
  Set("skill.more", "3402 substitute=3499");
  MakeAndBorn();
  // The same letter in both cases for two entries: a key press in either case must reach both of
  // them.
  Store(103, 'q');
  Store(104, 'Q');
  XDesktop::GetInstance()->GetCurrentCursor()->SetPos(POINT{40, 30});
  // The cursor's place in the form the request uses, x in the low half and y in the high one.
  const std::string at = "90:17 0 " + std::to_string(40 | 30 << 16);
  m_protect->OnHotKeyChar('Q');
  // Skill 3402 is for the summoned form only, so the first press fires just 3401.
  EXPECT_EQ(Fired(), (std::vector<std::string>{"90:1 0 3401", at})) << "not in the summoned form";
  // No update is delivered, so the form is read at the key press itself. Skill 3402 then goes out
  // as its substitute, 3499, and 3401 fires in spite of the cool-down set below.
  Set("player.soul", "1");
  Set("skillvalue", "3401 1 6 31");
  Set("cooldown", "1 31 5000");
  m_protect->OnHotKeyChar('q');
  EXPECT_EQ(Fired(), (std::vector<std::string>{"90:1 0 3401", at, "90:1 0 3499", at})) << "no cool-down test";
}

}  // namespace
