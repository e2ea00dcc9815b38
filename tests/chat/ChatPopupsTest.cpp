// The chat line's popups: emoticons, colours, the channel picker, the input methods
// and the horn's line, as the player uses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatColorTable.h"
#include "chat/ChatColorWnd.h"
#include "chat/ChatEditEx.h"
#include "chat/ChatInputWnd.h"
#include "chat/ChatLinkItems.h"
#include "chat/FaceImageCache.h"
#include "chat/FaceWnd.h"
#include "chat/ImeSelectWnd.h"
#include "controls/ButtonEx.h"
#include "core/Vaskel.h"
#include "platform/win32/Win32Host.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Runs the chat line's popups against the module on the test host: the chat window 70 is made and
// shown first, and m_edit is its edit, child 13, where the picked codes land. Clicks go in as
// screen positions, and results are read from the edit, the windows and the host's trace.
class ChatPopupsTest : public ModuleTest {
 protected:
  // Level 20 is above the chat level of 10, so a line sent here is not held back by it. The
  // ASSERTs stop the test before a null window or edit is used.
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("player.level", "20");
    ASSERT_NE(m_vaskel->CreateWnd(70), nullptr);
    m_vaskel->ShowWnd(70, 5);
    m_edit = dynamic_cast<CChatEditEx*>(At("70/13"));
    ASSERT_NE(m_edit, nullptr);
  }
  // The layout list is set through a free function and outlives the fixture, so it is emptied
  // after the module is down; otherwise the selector's three layouts would still be there for the
  // next test.
  void TearDown() override {
    ModuleTest::TearDown();
    Win32_SetKeyboardLayouts(0, nullptr, nullptr);
  }
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << error;
  }
  // CreateWnd serves as the lookup for a window that already exists. Its result is used unchecked,
  // so wnd must be an id it can deliver.
  RECT RectOf(int wnd) {
    RECT r{};
    m_vaskel->CreateWnd(wnd)->GetWindowRect(&r);
    return r;
  }
  // Events carry plain ints, so an out parameter travels as its address. What it points to must
  // live until SendEvent returns.
  static int Ptr(const void* p) { return int(reinterpret_cast<intptr_t>(p)); }
  // The picture the chat line's input-method button shows.
  std::string ImeMark() {
    // If child 11 is no CButtonEx the mark is an empty string, so the comparison fails instead of
    // the test crashing.
    auto* button = dynamic_cast<CButtonEx*>(At("70/11"));
    return button ? CImageLoader::GetInstance()->GetPath(button->GetBitmapUp()) : "";
  }

  CChatEditEx* m_edit = nullptr;
};

}  // namespace

TEST_F(ChatPopupsTest, AnEmoticonCellTypesItsCodeAtTheCaret) {
  m_edit->SetWindowTextA("abcd");
  m_edit->SetCaretPos(2);
  Click("70/9");
  ASSERT_TRUE(m_vaskel->IsWndVisible(72));
  RECT r = RectOf(72);
  EXPECT_EQ(r.left, 236);
  EXPECT_EQ(r.top, 150);
  // Cells are 36 pixels wide and high, ten to a row: column 40 / 36 = 1, row 80 / 36 = 2, so 2 *
  // 10 + 1 = 21. The three characters move the caret from 2 to 5.
  ClickAt(r.left + 40, r.top + 80);
  EXPECT_STREQ(m_edit->GetText(), "ab#21cd");
  EXPECT_EQ(m_edit->GetCaretPos(), 5);
  EXPECT_FALSE(m_vaskel->IsWndVisible(72));
  // The line goes out with the code as typed.
  Key(VK_RETURN);
  EXPECT_EQ(Records("channel"), std::vector<std::string>{"1 ab#21cd"});

  // Two digits always: the numbers below ten get their zero.
  const struct {
    int face;
    const char* code;
  } kCases[] = {{0, "#00"}, {4, "#04"}, {5, "#05"}, {6, "#06"}, {9, "#09"}, {10, "#10"}, {79, "#79"}};
  for (const auto& c : kCases) {
    // Emptied on each turn, so that the edit holds nothing but the code just picked.
    m_edit->SetWindowTextA("");
    Click("70/9");
    // Aims at the middle of the cell: emoticon 79 is column 9, row 7, at 342, 270. The rectangle
    // from the first opening is reused, so the picker has to open at the same place again.
    ClickAt(r.left + (c.face % 10) * 36 + 18, r.top + (c.face / 10) * 36 + 18);
    EXPECT_STREQ(m_edit->GetText(), c.code) << "emoticon " << c.face;
  }
}

TEST_F(ChatPopupsTest, EmoticonsAnimateWhileThePickerIsShown) {
  // Emoticon 3 is a strip of four frames, emoticon 0 a single square.
  ASSERT_EQ(CFaceImageCache::GetFrameCount(3), 4);
  ASSERT_EQ(CFaceImageCache::GetFrameCount(0), 1);
  m_vaskel->ShowWnd(72, 5);
  EXPECT_TRUE(HasRecord("timer", "set 1 300 CFaceWnd::OnEvent"));
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    // The frame is read before the clock moves, so the list starts at 0; the fifth reading is
    // needed to see the four-frame strip wrap.
    frames.push_back(CFaceImageCache::GetFrame(3));
    EXPECT_EQ(CFaceImageCache::GetFrame(0), 0);
    m_host->m_timers.Advance(300);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 0}));
  EXPECT_EQ(CFaceImageCache::GetFrame(-5), 0);
  m_vaskel->ShowWnd(72, 0);
  EXPECT_TRUE(HasRecord("timer", "kill 1 300 CFaceWnd::OnEvent"));
}

TEST_F(ChatPopupsTest, TheColourTableAndItsFallback) {
  const uint16_t expected[] = {0xFE40, 0x07E0, 0xCCAC, 0xFFE0, 0xF81F, 0x07FF,
                               0xFFFF, 0xCCBF, 0x94B2, 0x42DF, 0xF8F6, 0x97F9};
  for (int code = 0; code < 12; ++code) EXPECT_EQ(GetChatColor(code), expected[code]) << code;
  for (int code : {12, -1}) {
    // Reset for each code, so a colour left by the previous turn cannot pass for an answer. 12 is
    // one past the last entry and -1 lies before the first; both get the colour of entry 0.
    uint16_t colour = 0;
    m_vaskel->SendEvent(74, 73, Ptr(&colour), code);
    EXPECT_EQ(colour, 0xFE40) << code;
  }
}

TEST_F(ChatPopupsTest, AColourSwatchTypesItsCodeOrColoursTheEdit) {
  Click("70/10");
  RECT r = RectOf(74);
  EXPECT_EQ(r.left, 226);
  EXPECT_EQ(r.top, 440);
  // The clicks fit a grid of 20-pixel swatches, four to a row: column 45 / 20 = 2, row 25 / 20 =
  // 1, so 1 * 4 + 2 = 6.
  ClickAt(r.left + 45, r.top + 25);
  EXPECT_STREQ(m_edit->GetText(), "&06");
  EXPECT_FALSE(m_vaskel->IsWndVisible(74));
  // Mode 1 colours the edit and types nothing.
  m_vaskel->SendEvent(74, 90, Ptr(m_edit), 1);
  m_vaskel->ShowWnd(74, 5);
  ClickAt(r.left + 5, r.top + 45);  // swatch 8
  EXPECT_STREQ(m_edit->GetText(), "&06");
  EXPECT_EQ(m_edit->GetForeColor(), 0x94B2);
}

TEST_F(ChatPopupsTest, TheChannelPickerAndTheDisplaySize) {
  m_vaskel->SendEvent(71, 2, 3, 0);
  EXPECT_TRUE(Records("sound").empty());
  EXPECT_EQ(At("70/2")->GetShownText(), "附近");

  // Each of the seven style buttons picks its channel.
  const struct {
    // The buttons do not follow the channel numbers: button 1 picks channel 3 and button 4 picks
    // channel 2.
    int channel;
    const char* name;
  } kButtons[] = {{1, "附近"}, {3, "队伍"}, {4, "氏族"}, {5, "世界"}, {2, "私聊"}, {6, "家族"}, {7, "神魔"}};
  for (int i = 0; i < 7; ++i) {
    m_vaskel->ShowWnd(71, 5);
    // Cleared after the picker is shown, so that what is recorded from here on comes from the
    // click.
    m_host->m_trace.Clear();
    Click("71/" + std::to_string(i));
    std::vector<std::string> chosen;
    // Keeps the last number of the records for event 100 to window 70, which is the channel.
    // Comparing whole lists also catches a click that sends the event twice.
    for (const std::string& e : Records("event"))
      if (e.rfind("70:100 ", 0) == 0) chosen.push_back(e.substr(e.rfind(' ') + 1));
    EXPECT_EQ(chosen, std::vector<std::string>{std::to_string(kButtons[i].channel)}) << "button " << i;
    EXPECT_EQ(At("70/2")->GetShownText(), kButtons[i].name) << "button " << i;
    EXPECT_FALSE(m_vaskel->IsWndVisible(71)) << "button " << i;
  }
  // Drops the sounds of the seven clicks; the single 553 expected at the end then belongs to the
  // last click, and the two size events must stay silent.
  m_host->m_trace.Clear();

  // The button names the opposite of the current size: large (1) offers the smallest and is stored
  // as 2, small (0) offers the largest and is stored as 1.
  m_vaskel->SendEvent(71, 3, 1, 0);
  EXPECT_EQ(At("71/7")->GetShownText(), "最小");
  char value[8] = {};
  GetPrivateProfileStringA("Option", "ChatStyle", "", value, sizeof value, WorkPath("config.ini").c_str());
  EXPECT_STREQ(value, "2");
  m_vaskel->SendEvent(71, 3, 0, 0);
  EXPECT_EQ(At("71/7")->GetShownText(), "最大");
  GetPrivateProfileStringA("Option", "ChatStyle", "", value, sizeof value, WorkPath("config.ini").c_str());
  EXPECT_STREQ(value, "1");

  // A locked display only closes the picker.
  Set("chat", "large=1 locked=1");
  m_vaskel->ShowWnd(71, 5);
  Click("71/7");
  EXPECT_FALSE(m_vaskel->IsWndVisible(71));
  // The display is large, so a toggle would have asked for 0.
  EXPECT_FALSE(HasRecord("msgcenter", "large 0"));
  EXPECT_EQ(Records("sound"), std::vector<std::string>{"553"});
}

TEST_F(ChatPopupsTest, TheHornSendsOnItsChannelInWhiteUnlessAColourWasPicked) {
  auto* horn = dynamic_cast<CChatInputWnd*>(m_vaskel->CreateWnd(393));
  ASSERT_NE(horn, nullptr);
  m_vaskel->SendEvent(393, 10, 11, 11);
  EXPECT_EQ(horn->GetShownText(), "超级霜晶喇叭");
  m_vaskel->SendEvent(393, 10, 11, 12);  // a mismatched pair does nothing
  EXPECT_EQ(horn->GetChannel(), 10);

  // An empty line only focuses the edit.
  Click("393/4");
  EXPECT_TRUE(Records("channel").empty());
  EXPECT_TRUE(m_vaskel->IsWndVisible(393));

  Type("393/1", "hello");
  Click("393/4");
  // The record is the channel, a space and the line; with no colour picked the line opens with
  // &06, and entry 6 of the table is 0xFFFF.
  EXPECT_EQ(Records("channel"), std::vector<std::string>{"10 &06hello"});
  EXPECT_FALSE(m_vaskel->IsWndVisible(393));

  // With the colour picker opened the picked code colours the line.
  m_vaskel->ShowWnd(393, 5);
  Click("393/3");
  RECT r = RectOf(74);
  RECT b;
  At("393/3")->GetWindowRect(&b);
  EXPECT_EQ(r.right, b.left);
  EXPECT_EQ(r.bottom, b.top);
  ClickAt(r.left + 5, r.top + 5);  // swatch 0
  // The two spaces become one, and the colour code counts towards the limit: 3 bytes of &00, 3 of
  // "hi " and 124 z make 130.
  Type("393/1", "hi  " + std::string(200, 'z'));
  Click("393/4");
  ASSERT_EQ(Records("channel").size(), 2u);
  // Cut to 130 bytes after the runs of spaces were collapsed.
  EXPECT_EQ(Records("channel")[1], "10 &00hi " + std::string(130 - 6, 'z'));
}

TEST_F(ChatPopupsTest, InputMethodsAreKnownByTheirDescriptions) {
  // 微软五笔 also contains 五笔 but has a kind of its own, so the narrower match must win. An empty
  // description is kind 0, while the unmatched 日本語 is kind 7.
  struct Case {
    const char* description;
    int kind;
  } cases[] = {{"", 0}, {"中文 - 全拼", 1}, {"微软五笔", 2}, {"五笔字型", 3}, {"郑码输入法", 4},
               {"智能ABC", 5}, {"紫光拼音", 6}, {"日本語", 7}};
  for (const Case& c : cases) EXPECT_EQ(CImeSelectWnd::KindOf(c.description), c.kind) << c.description;
}

TEST_F(ChatPopupsTest, TheSelectorListsTheLayoutsAboveTheChatLine) {
  HKL en = reinterpret_cast<HKL>(0x04090409), py = reinterpret_cast<HKL>(0xE00E0804),
      wb = reinterpret_cast<HKL>(0xE00F0804);
  HKL layouts[] = {en, py, wb};
  const char* names[] = {nullptr, "", "王码五笔型输入法"};
  // The layouts must be in place before the click that opens the selector, or it has nothing to
  // list. A null name and an empty one are separate cases, shown as 英文 and 未知输入法.
  Win32_SetKeyboardLayouts(3, layouts, names);
  auto* ime = dynamic_cast<CImeSelectWnd*>(m_vaskel->CreateWnd(73));
  ASSERT_NE(ime, nullptr);
  Click("70/11");
  ASSERT_TRUE(m_vaskel->IsWndVisible(73));
  RECT r = RectOf(73), chat = RectOf(70);
  // Three rows of 26 pixels.
  EXPECT_EQ(r.bottom - r.top, 78);
  EXPECT_EQ(r.bottom, chat.bottom - 36);
  EXPECT_EQ(ime->RowText(0), "英文");
  EXPECT_EQ(ime->RowText(1), "未知输入法");
  EXPECT_EQ(ime->RowText(2), "王码五笔型输入法");

  // A click on the third row switches layout; the chat line shows the five-stroke mark.
  ClickAt(r.left + 10, r.top + 26 * 2 + 5);
  // The click at 26 * 2 + 5 = 57 lies in row 57 / 26 = 2, counted from 0.
  EXPECT_EQ(GetKeyboardLayout(0), wb);
  EXPECT_EQ(ImeMark(), "Chat\\Ime\\五笔.bmp");
  // A switch with the system's keys changes the mark without the selector.
  m_vaskel->OnMessage(WM_INPUTLANGCHANGE, 0, long(reinterpret_cast<intptr_t>(en)));
  EXPECT_EQ(ImeMark(), "Chat\\Ime\\English.bmp");
}

TEST_F(ChatPopupsTest, LinkItemsStartAPrivateChatOrAppendTheirText) {
  // Starts on channel 5, so that the change to the private channel can be seen.
  m_vaskel->SendEvent(70, 100, 0, 5);
  CPrivateChatLinkText name("路人", nullptr, 0, 0, 0);
  name.Emit();
  EXPECT_EQ(At("70/12")->GetShownText(), "路人");
  EXPECT_EQ(At("70/2")->GetShownText(), "私聊");
  CEditAppendLinkText text("abc", nullptr, 0, 0, 0);
  text.SetOwnerEdit(m_edit);
  text.Emit();
  text.Emit();
  EXPECT_STREQ(m_edit->GetText(), "abcabc");
}

// The colour picker and the input-method selector withdraw their show event when they go,
// also when they could not be made.
TEST_F(ChatPopupsTest, ThePopupsWithdrawTheirShowEventsAtEveryEnd) {
  auto* module = dynamic_cast<CVaskel*>(m_vaskel);
  ASSERT_NE(module, nullptr);
  // Takes over the window: Release ends it, and wnd must not be used afterwards. The trace is
  // cleared between Create and Release, so the one "off" record must come from the release.
  auto endOf = [&](auto* wnd, int wndId) {
    EXPECT_EQ(wnd->Create(module->GetWidgets(), module->GetWidgets()->GetGameDesktop(), nullptr, wndId), 0)
        << wndId << ": no layout to be made from";
    m_host->m_trace.Clear();
    wnd->Release();
    EXPECT_EQ(Records("showevent"), std::vector<std::string>{"off " + std::to_string(wndId)}) << wndId;
  };
  endOf(new CImeSelectWnd, 73);
  endOf(new CChatColorWnd, 74);
  endOf(new CFaceWnd, 72);
}
