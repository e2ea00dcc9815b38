// The stock controls as input reaches them through the desktop, and the signals
// they report through.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XAnimate.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XFontCreate.h"
#include "platform/orlith/XHtml.h"
#include "platform/orlith/XLinkText.h"
#include "platform/orlith/XScrollBar.h"
#include "platform/orlith/XToolTip.h"
#include "tests/platform/orlith/OrlithFakes.h"

namespace {

// ---- signals ------------------------------------------------------------------------

struct Slot {
  // Shared by the slots of one test, so the order of its entries is the order of the calls across
  // all of them.
  std::vector<std::string>* log;
  std::string name;
  // Must be set when dropOnCall is, since On then calls disconnect through it; a slot that drops
  // nothing can leave it null.
  BasicSignal<int>* signal = nullptr;
  const void* dropOnCall = nullptr;  // disconnected from the signal when called
  void On(int v) {
    // The entry is written before the disconnect, so a slot that removes itself still shows that
    // it ran.
    log->push_back(name + std::to_string(v));
    if (dropOnCall) signal->disconnect(dropOnCall);
  }
};

TEST(SignalTest, ConnectionsAreCalledInConnectOrder) {
  std::vector<std::string> log;
  Signal1<int> signal;
  Slot a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
  // Connected as b, a, c, which is neither the order of the names nor that of the declarations, so
  // the expected log can come from the connect order alone.
  signal.connect(&b, &Slot::On);
  signal.connect(&a, &Slot::On);
  signal.connect(&c, &Slot::On);
  signal.emit(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b1", "a1", "c1"}));
  signal.disconnect(&a);
  signal.emit(2);
  EXPECT_EQ(log.back(), "c2");
  // Three entries from the first emit and two from the second: a size of 5 shows that a was not
  // called again, which the last entry "c2" alone would not.
  EXPECT_EQ(log.size(), 5u);
}

TEST(SignalTest, DisconnectingDuringEmitIsSafe) {
  std::vector<std::string> log;
  Signal1<int> signal;
  Slot first{&log, "first", &signal}, second{&log, "second", &signal}, third{&log, "third", &signal};
  first.dropOnCall = &third;    // a later connection goes before its turn
  second.dropOnCall = &second;  // a connection removes itself while it runs
  signal.connect(&first, &Slot::On);
  signal.connect(&second, &Slot::On);
  signal.connect(&third, &Slot::On);
  signal.emit(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first1", "second1"}));
  // Just first is still connected. It asks again to disconnect third, which is already gone, and
  // that has to pass without effect.
  signal.emit(2);
  EXPECT_EQ(log.back(), "first2");
  EXPECT_EQ(log.size(), 3u);
}

// ---- controls on a desktop ------------------------------------------------------------

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop = static_cast<XDesktop*>(helper.CreateOrlith(nullptr, &canvas, &axis, nullptr, nullptr, &font));
  }

  // The window is created with new and returned as a plain pointer; the fixture does not delete
  // it. It sits directly on the desktop, so its rectangle uses the same coordinates as Mouse.
  template <class T>
  T* Make(RECT r) {
    auto* w = new T;
    w->SetWindowPos(r);
    desktop->AddWindow(w);
    return w;
  }
  // MAKELPARAM keeps 16 bits of each coordinate, so positions sent through here must fit a signed
  // 16-bit number, as the 30000 and -30000 of the drag test do.
  uint32_t Mouse(uint32_t msg, int x, int y) { return desktop->RouteMessage(msg, 0, MAKELPARAM(x, y)); }
  void Type(const std::string& bytes) {
    // One message goes out per byte, so a GBK character reaches the edit as two WM_CHARs. The cast
    // stops sign extension: where char is signed, a byte 0xD6 would otherwise arrive as
    // 0xFFFFFFD6.
    for (char c : bytes) desktop->RouteMessage(WM_CHAR, uint8_t(c), 0);
  }

  // Members are destroyed in reverse order, so helper goes before the canvas, font and axis whose
  // addresses SetUp gives it. Keep helper declared after them.
  RecordingCanvas canvas;
  FakeFont font;
  FakeTimeAxis axis;
  COrlithHelper helper;
  XDesktop* desktop = nullptr;
};

// Receives the three kinds of signal the controls send. OnText copies the characters into a
// string, so an entry keeps its text when the control's own text changes later.
struct Counter {
  int clicks = 0;
  std::vector<int> values;
  std::vector<std::string> texts;
  void OnClick() { ++clicks; }
  void OnValue(int v) { values.push_back(v); }
  void OnText(const char* t) { texts.push_back(t); }
};

TEST_F(ControlTest, ButtonClicksOnlyOnUpInsideAfterDownInside) {
  struct Case {
    const char* what;
    POINT down, up;
    int clicks;
  } cases[] = {
      {"down and up inside", {10, 10}, {40, 15}, 1},
      {"up outside", {10, 10}, {100, 100}, 0},
      {"down outside", {100, 100}, {10, 10}, 0},
  };
  auto* button = Make<XButton>({0, 0, 50, 20});
  // Covers (100, 100), so the cases outside the button press or release over another window
  // instead of the bare desktop.
  Make<XWindow>({90, 90, 200, 200});
  for (const Case& c : cases) {
    Counter counter;
    button->m_sigClick.connect(&counter, &Counter::OnClick);
    Mouse(WM_LBUTTONDOWN, c.down.x, c.down.y);
    Mouse(WM_MOUSEMOVE, c.up.x, c.up.y);
    Mouse(WM_LBUTTONUP, c.up.x, c.up.y);
    EXPECT_EQ(counter.clicks, c.clicks) << c.what;
    // The counter ends with this pass of the loop, so the button must let go of its address before
    // the next click is sent.
    button->m_sigClick.disconnect(&counter);
  }

  Counter counter;
  button->m_sigClick.connect(&counter, &Counter::OnClick);
  Mouse(WM_RBUTTONDOWN, 10, 10);
  Mouse(WM_RBUTTONUP, 10, 10);
  button->SetEnabled(FALSE);
  Mouse(WM_LBUTTONDOWN, 10, 10);
  Mouse(WM_LBUTTONUP, 10, 10);
  EXPECT_EQ(counter.clicks, 0) << "right clicks and disabled buttons do not click";
}

TEST_F(ControlTest, ButtonStateFollowsTheMouse) {
  auto* button = Make<XButton>({0, 0, 50, 20});
  EXPECT_EQ(button->GetState(), BUTTON_UP);
  Mouse(WM_MOUSEMOVE, 10, 10);
  EXPECT_EQ(button->GetState(), BUTTON_HOVER);
  Mouse(WM_LBUTTONDOWN, 10, 10);
  EXPECT_EQ(button->GetState(), BUTTON_DOWN);
  // Leaving with the mouse button held shows the control as up, but the press is remembered:
  // returning gives BUTTON_DOWN without another WM_LBUTTONDOWN.
  Mouse(WM_MOUSEMOVE, 100, 100);
  EXPECT_EQ(button->GetState(), BUTTON_UP);
  Mouse(WM_MOUSEMOVE, 10, 10);
  EXPECT_EQ(button->GetState(), BUTTON_DOWN) << "still held when the mouse comes back";
  Mouse(WM_LBUTTONUP, 10, 10);
  EXPECT_EQ(button->GetState(), BUTTON_HOVER);
  // The pointer is still over the button here, so this also checks that disabled takes precedence
  // over hover.
  button->SetEnabled(FALSE);
  EXPECT_EQ(button->GetState(), BUTTON_DISABLED);
}

TEST_F(ControlTest, EditKeepsGbkCharactersWhole) {
  auto* edit = Make<XEdit>({0, 0, 200, 20});
  Counter counter;
  edit->m_sigTextChanged.connect(&counter, &Counter::OnText);
  edit->SetFocus();
  Type("a中b");
  EXPECT_STREQ(edit->GetText(), "a中b");
  // Caret positions count bytes: one for a, two for the GBK character and one for b.
  EXPECT_EQ(edit->GetCaretPos(), 4);
  // Typing sent four messages but there are three reports: the lead byte waits for its trail byte
  // and reports nothing by itself.
  EXPECT_EQ(counter.texts, (std::vector<std::string>{"a", "a中", "a中b"})) << "one report per character";

  desktop->RouteMessage(WM_KEYDOWN, VK_LEFT, 0);
  desktop->RouteMessage(WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(edit->GetCaretPos(), 1) << "the caret steps over the two bytes at once";
  EXPECT_EQ(edit->stringUpToCaret(), "a");
  EXPECT_EQ(edit->stringFromCaret(), "中b");
  // Backspace removes what stands before the caret, so the caret has to return from 1 to the end
  // first.
  desktop->RouteMessage(WM_KEYDOWN, VK_END, 0);

  Type("\b");
  EXPECT_STREQ(edit->GetText(), "a中");
  Type("\b");
  EXPECT_STREQ(edit->GetText(), "a") << "backspace takes the whole character";
  EXPECT_EQ(edit->GetCaretPos(), 1);
  // The first backspace removes the a; the second meets an empty text and must change nothing.
  Type("\b\b");
  EXPECT_STREQ(edit->GetText(), "");
}

TEST_F(ControlTest, EditMaxLengthCountsBytes) {
  auto* edit = Make<XEdit>({0, 0, 200, 20});
  edit->SetFocus();
  edit->SetMaxLen(3);
  // After "ab" one byte is left, so both bytes of the next character are dropped, and c then fills
  // the third place. Keeping the lead byte alone would leave half a character in the text.
  Type("ab中c");
  EXPECT_STREQ(edit->GetText(), "abc") << "a two-byte character that does not fit is refused whole";
  Type("d");
  EXPECT_STREQ(edit->GetText(), "abc");

  edit->SetWindowTextA("");
  edit->SetMaxLen(4);
  // With a limit of 4 the character fits exactly, 2 + 2 bytes, and now c is the one refused.
  Type("ab中c");
  EXPECT_STREQ(edit->GetText(), "ab中");
}

TEST_F(ControlTest, EditModes) {
  auto* edit = Make<XEdit>({0, 0, 200, 20});
  edit->SetFocus();
  edit->SetDigitOnly(TRUE);
  Type("1a2中3");
  EXPECT_STREQ(edit->GetText(), "123");

  edit->SetReadOnly(TRUE);
  EXPECT_EQ(desktop->RouteMessage(WM_CHAR, '4', 0), 0u) << "a read-only edit passes typing on";
  // A direct call does not pass through the message routing, so the read-only rule has to hold
  // inside the method too.
  edit->doBackSpace();
  EXPECT_STREQ(edit->GetText(), "123");

  edit->SetReadOnly(FALSE);
  // The end of the selection is exclusive: 0 to 2 covers "12" and leaves "3". The deletion also
  // ends the selection, which is why the second call returns false.
  edit->SetSel(0, 2);
  EXPECT_TRUE(edit->DeleteSelectedText());
  EXPECT_STREQ(edit->GetText(), "3");
  EXPECT_EQ(edit->GetCaretPos(), 0);
  EXPECT_FALSE(edit->DeleteSelectedText());
  EXPECT_EQ(desktop->RouteMessage(WM_CHAR, '\r', 0), 0u) << "Enter is the window's in a one-line edit";

  edit->SetMultiLine(TRUE);
  // The deletion left the caret at 0; without this key the line break would go in front of the 3.
  desktop->RouteMessage(WM_KEYDOWN, VK_END, 0);
  Type("\r5");
  EXPECT_STREQ(edit->GetText(), "3\r\n5");
  // Typing '\r' stored the two bytes "\r\n" at offsets 1 and 2, so 3 is the place just after the
  // break and before the 5.
  edit->SetCaretPos(3);
  EXPECT_EQ(edit->GetCharBytes(1), 2);
  Type("\b");
  EXPECT_STREQ(edit->GetText(), "35") << "a line break goes as one";
}

TEST_F(ControlTest, PasswordEditDrawsOnePasswordCharacterPerByte) {
  auto* edit = Make<XEdit>({0, 0, 200, 20});
  edit->SetPassword(TRUE);
  edit->SetPasswordChar('#');
  edit->SetWindowTextA("pa中");
  desktop->OnPaint(&canvas);
  ASSERT_FALSE(canvas.calls.empty());
  EXPECT_EQ(canvas.calls[0], "text #### 2,4");
}

TEST_F(ControlTest, CheckBoxClickTogglesAndReports) {
  auto* box = Make<XCheckBox>({0, 0, 80, 16});
  Counter counter;
  box->m_sigState.connect(&counter, &Counter::OnValue);
  // Starting from checked makes the first click report 0 and the second 1.
  box->SetState(1);
  EXPECT_TRUE(counter.values.empty()) << "the program's SetState reports nothing";
  for (int i = 0; i < 2; ++i) {
    Mouse(WM_LBUTTONDOWN, 5, 5);
    Mouse(WM_LBUTTONUP, 5, 5);
  }
  EXPECT_EQ(counter.values, (std::vector<int>{0, 1}));
  EXPECT_TRUE(box->GetCheck());
}

TEST_F(ControlTest, ScrollBarStepsStayInRangeAndReport) {
  auto* bar = Make<XScrollBar>({0, 0, 10, 100});  // arrows 10 high, track 80
  Counter counter;
  bar->m_sigPosChanged.connect(&counter, &Counter::OnValue);
  bar->SetScrollRange(0, 10);
  bar->SetVisibleCount(4);
  bar->SetScrollPos(20);
  EXPECT_EQ(bar->GetScrollPos(), 10);
  EXPECT_TRUE(counter.values.empty()) << "the program's SetScrollPos reports nothing";

  bar->LineRightDown();  // already at the end
  bar->LineLeftUp();
  bar->PageLeftUp();
  bar->PageLeftUp();
  bar->PageLeftUp();
  // LineRightDown at 10 changes nothing and so reports nothing. Then one line up gives 9, and
  // pages of the visible count 4 give 5 and 1; the last page would reach -3 and stops at 0.
  EXPECT_EQ(counter.values, (std::vector<int>{9, 5, 1, 0}));

  counter.values.clear();
  Mouse(WM_LBUTTONDOWN, 5, 95);  // the down arrow
  Mouse(WM_LBUTTONUP, 5, 95);
  Mouse(WM_LBUTTONDOWN, 5, 80);  // the track below the thumb
  Mouse(WM_LBUTTONUP, 5, 80);
  // The wheel delta is the signed high word of wParam. Narrowing -120 to 16 bits first gives
  // 0xFF880000, with the low word left zero. This one notch down moves the bar by one line, from 5
  // to 6.
  desktop->RouteMessage(WM_MOUSEWHEEL, uint32_t(uint16_t(-120)) << 16, MAKELPARAM(5, 50));
  EXPECT_EQ(counter.values, (std::vector<int>{1, 5, 6}));
}

TEST_F(ControlTest, ScrollBarThumbFollowsADrag) {
  auto* bar = Make<XScrollBar>({0, 0, 10, 100});
  bar->SetScrollRange(0, 10);
  bar->SetVisibleCount(4);
  // Thumb: 80 * 4 / 14 = 22 pixels at 10; every position moves it 5.8 pixels.
  Mouse(WM_LBUTTONDOWN, 5, 15);
  // The thumb can travel 80 - 22 = 58 pixels for 10 positions, so 29 pixels are exactly half the
  // range.
  Mouse(WM_MOUSEMOVE, 5, 15 + 29);
  EXPECT_EQ(bar->GetScrollPos(), 5);
  Mouse(WM_MOUSEMOVE, 5, 300);
  EXPECT_EQ(bar->GetScrollPos(), 10) << "dragged beyond the end stops there";
  Mouse(WM_LBUTTONUP, 5, 300);
  Mouse(WM_MOUSEMOVE, 5, 15);
  EXPECT_EQ(bar->GetScrollPos(), 10) << "no drag after the button is up";
}

// Lists of many rows: a drag's pixels times the range's span pass the int range long
// before the pointer leaves the screen, and a range over all ints has a span wider still.
TEST_F(ControlTest, ScrollBarsOfHugeRangesDragAndStepWithoutWrapping) {
  // The middle is half the span above min, with halves rounded up: 65535 / 2 = 32767.5 gives
  // 32768, and for the full int range -0.5 gives 0. In the 100000 range the drag to y 30000 is
  // 29985 pixels, and 29985 * 100000 = 2998500000 is already above INT_MAX.
  const struct {
    int min, max, middle;
  } ranges[] = {{0, 65535, 32768}, {0, 100000, 50000}, {INT_MIN, INT_MAX, 0}};
  for (const auto& r : ranges) {
    SCOPED_TRACE(r.max);
    auto* bar = Make<XScrollBar>({0, 0, 10, 100});  // track 80, the thumb its 8-pixel least
    Counter counter;
    bar->m_sigPosChanged.connect(&counter, &Counter::OnValue);
    bar->SetScrollRange(r.min, r.max);
    bar->SetScrollPos(r.min);
    bar->SetVisibleCount(10);
    bar->LineLeftUp();
    bar->PageLeftUp();
    EXPECT_TRUE(counter.values.empty()) << "already at the start";
    Mouse(WM_LBUTTONDOWN, 5, 15);
    Mouse(WM_MOUSEMOVE, 5, 15 + 36);  // half of the 72 pixels the thumb can travel
    Mouse(WM_MOUSEMOVE, 5, 30000);
    Mouse(WM_MOUSEMOVE, 5, -30000);
    Mouse(WM_LBUTTONUP, 5, -30000);
    EXPECT_EQ(counter.values, (std::vector<int>{r.middle, r.max, r.min}));
    bar->SetScrollPos(r.max);
    counter.values.clear();
    bar->LineRightDown();
    bar->PageRightDown();
    EXPECT_TRUE(counter.values.empty()) << "already at the end";
    // The next bar takes the same rectangle and the counter ends with this pass, so this bar has
    // to go before either happens.
    bar->Release();
  }
}

TEST_F(ControlTest, LinkClickReportsItsAddress) {
  auto* link = Make<XLinkText>({0, 0, 100, 16});
  link->SetCurrentColor(RGB565(1, 2, 3));
  EXPECT_EQ(link->GetCurrentColor(), RGB565(1, 2, 3)) << "until the mouse comes";
  link->SetURL("http://example.invalid/page");
  link->SetVisitedColor(RGB565(9, 9, 9));
  Counter counter;
  link->m_sigLink.connect(&counter, &Counter::OnText);
  Mouse(WM_MOUSEMOVE, 5, 5);
  EXPECT_EQ(link->GetCurrentColor(), link->GetRollOverColor());
  Mouse(WM_LBUTTONDOWN, 5, 5);
  Mouse(WM_LBUTTONUP, 5, 5);
  EXPECT_EQ(counter.texts, (std::vector<std::string>{"http://example.invalid/page"}));
  // The pointer leaves first because the roll-over colour was showing while it was on the link.
  Mouse(WM_MOUSEMOVE, 300, 300);
  EXPECT_TRUE(link->IsVisited());
  EXPECT_EQ(link->GetCurrentColor(), RGB565(9, 9, 9));
}

TEST_F(ControlTest, AnimationStepsOnTheTimeAxis) {
  auto* anim = Make<XAnimate>({0, 0, 20, 20});
  anim->SetFrameCount(3);
  anim->SetDelay(100);
  ASSERT_EQ(axis.running.size(), 1u);
  EXPECT_EQ(axis.running.begin()->second, 100);
  // The test calls OnTimer itself, so no real time passes. From frame 0 of 3, four steps go 1, 2,
  // 0, 1.
  for (int i = 0; i < 4; ++i) anim->OnTimer(1);
  EXPECT_EQ(anim->GetCurFrame(), 1) << "frames wrap around";
  anim->Pause(TRUE);
  EXPECT_TRUE(axis.running.empty());
  anim->Pause(FALSE);
  EXPECT_EQ(axis.running.size(), 1u);
  anim->Release();
  EXPECT_TRUE(axis.running.empty()) << "a released animation leaves no timer behind";
}

TEST_F(ControlTest, ChatLinesHoldTheirItems) {
  auto* chat = Make<XChat>({0, 0, 200, 24});
  chat->AddText("one", 0xFFFF, TRUE);
  chat->AddText(" more", 0xFFFF, FALSE);
  chat->AddText("two", 0xFFFF, TRUE);
  auto* item = new XItemText;
  item->SetText("three");
  EXPECT_TRUE(chat->GetItemContainer()->AddItem(item, 1, 0, 2));
  // A null item is refused without opening a line, so the count below stays at 3.
  EXPECT_FALSE(chat->GetItemContainer()->AddItem(nullptr, 1, 0, 2));

  XItemContainer* items = chat->GetItemContainer();
  ASSERT_EQ(items->GetLineCount(), 3);
  EXPECT_EQ(items->GetLine(0)->GetItemCount(), 2);
  EXPECT_STREQ(static_cast<XItemText*>(items->GetLine(0)->GetItem(1))->GetText(), " more");
  EXPECT_EQ(items->GetLine(3), nullptr);
  EXPECT_EQ(items->GetLine(0)->GetItem(2), nullptr);

  desktop->OnPaint(&canvas);
  // At 12 pixels a line the height of 24 holds two, so the first line is not drawn. The text comes
  // before the bar, which draws its whole area, the arrows at 0 to 8 and 16 to 24, and last the
  // thumb in the 8 pixels between.
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"text two 14,0", "text three 14,12", "fill 0,0,14,24",
                                                     "fill 0,0,14,8", "fill 0,16,14,24", "fill 0,8,14,16"}))
      << "the last lines that fit are shown right of the scroll bar at the left edge, its thumb at the end";
  EXPECT_TRUE(chat->GetVScrollBar()->IsVisible());
  // The container, placed at the left, takes the rows there; the bar goes where it is put.
  RECT box;
  chat->GetItemContainer()->GetWindowRect(&box);
  EXPECT_EQ(box.left, 14);
  EXPECT_EQ(box.right, 200);
  chat->GetItemContainer()->SetWindowPos({0, 0, 186, 24});
  chat->GetVScrollBar()->SetWindowPos({186, 0, 200, 24});
  // The canvas appends to its list, so the first paint has to be dropped before the second is
  // compared.
  canvas.calls.clear();
  desktop->OnPaint(&canvas);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"text two 0,0", "text three 0,12", "fill 186,0,200,24",
                                                     "fill 186,0,200,8", "fill 186,16,200,24", "fill 186,8,200,16"}));
  chat->Clear();
  EXPECT_EQ(chat->GetLineCount(), 0);
}

TEST_F(ControlTest, HtmlShowsAPageAsLines) {
  // The process id keeps test runs going on at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("orlith-html-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  FILE* f = fopen((dir / "page.txt").c_str(), "wb");
  fputs("first line\r\nsecond\n", f);
  fclose(f);

  auto* html = Make<XHtml>({0, 0, 300, 100});
  html->SetWorkDir(dir.c_str());
  ASSERT_TRUE(html->LoadPage("page.txt"));
  // Both "\r\n" and "\n" end a line, and what follows the last break counts as a line though it is
  // empty, hence 3 and not 2.
  EXPECT_EQ(html->GetLineCount(), 3);
  EXPECT_STREQ(html->GetLine(0), "first line");
  EXPECT_STREQ(html->GetLine(1), "second");
  EXPECT_EQ(html->GetLine(3), nullptr);
  EXPECT_FALSE(html->LoadPage("missing.txt"));

  html->LoadText("abcdefghij");
  // The width changes after the text is loaded, so the lines must be broken for the new width
  // without another LoadText.
  html->SetWindowPos({0, 0, 40, 100});  // six bytes a line
  desktop->OnPaint(&canvas);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"text abcdef 0,0", "text ghij 0,12"}));
  std::filesystem::remove_all(dir);
}

TEST_F(ControlTest, ToolTipStaysOnTheDesktop) {
  XToolTip* tip = desktop->GetSysToolTip();
  tip->SetText("long enough text");
  // Ten pixels from the right edge and five from the bottom of the 800 by 600 desktop there is no
  // room for the tip, so it is moved left and up until its edges meet the desktop's.
  tip->Show(790, 595);
  RECT r;
  tip->GetWindowRect(&r);
  EXPECT_TRUE(tip->IsVisible());
  EXPECT_EQ(r.right, 800);
  EXPECT_EQ(r.bottom, 600);
  tip->Hide();
  EXPECT_FALSE(tip->IsVisible());
}

TEST(FontCreateTest, MakesAFontOfTheHeight) {
  ITTFont* font = XFontCreate::CreateFontA("宋体", 12, 0, 0, 0, 1, 128);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->GetHeight(), 12);
  // A length of -1 measures the whole string.
  EXPECT_EQ(font->GetTextWidth("中", -1), 12) << "a GBK character is two half-width cells";
  XFontCreate::ReleaseFont(font);
  EXPECT_EQ(XFontCreate::CreateFontA("宋体", 0), nullptr);
}

}  // namespace

TEST_F(ControlTest, TheCaretNeverSplitsAGbkCharacter) {
  auto* edit = Make<XEdit>(RECT{0, 0, 100, 20});
  edit->SetWindowTextA("测测测");
  // The three characters start at bytes 0, 2 and 4, so 3 becomes 2 and the backspace removes the
  // first character, bytes 0 and 1.
  edit->SetCaretPos(3);  // inside the second character: moves to its first byte
  edit->doBackSpace();
  EXPECT_STREQ(edit->GetText(), "测测");
  // The edge at 1 moves back to 0 and the one at 2 stays, so one whole character is deleted.
  // Moving it forward to 2 instead would leave the selection empty and the text unchanged.
  edit->SetSel(1, 2);  // one edge inside the first character, one on the second
  edit->DeleteSelectedText();
  EXPECT_STREQ(edit->GetText(), "测");
}
