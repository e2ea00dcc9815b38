// The list box, radio groups, labels, the chat's rows and links, the tooltip group and
// dragging, driven through the desktop as the host's input reaches them.
#include <gtest/gtest.h>

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XHtml.h"
#include "platform/orlith/XLabel.h"
#include "platform/orlith/XListBox.h"
#include "platform/orlith/XRadio.h"
#include "platform/orlith/XRadioGroup.h"
#include "platform/orlith/XToolTip.h"
#include "tests/platform/orlith/OrlithFakes.h"

namespace {

// The members are destroyed in reverse order, so the helper goes before the axis, font and canvas
// whose addresses CreateOrlith was given. Keep those three declared above it.
class ListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop = static_cast<XDesktop*>(helper.CreateOrlith(nullptr, &canvas, &axis, nullptr, nullptr, &font));
  }
  // The window joins its parent, or the desktop when none is given, before it gets its position.
  // Rectangles are in desktop coordinates for nested windows too: a list at 110,110 inside a
  // window at 100,100 sits 10 pixels in.
  template <class T>
  T* Make(RECT r, XWindow* parent = nullptr) {
    auto* w = new T;
    (parent ? parent : desktop)->AddWindow(w);
    w->SetWindowPos(r);
    return w;
  }
  void Mouse(uint32_t msg, int x, int y, uint32_t keys = 0) { desktop->RouteMessage(msg, keys, MAKELPARAM(x, y)); }
  // The press carries MK_LBUTTON and the release doesn't, as Windows sends them. The move comes
  // first so that the desktop has seen the mouse at the point before the button goes down.
  void Click(int x, int y) {
    Mouse(WM_MOUSEMOVE, x, y);
    Mouse(WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, x, y);
  }
  void Key(int vk) { desktop->RouteMessage(WM_KEYDOWN, WPARAM(vk), 0); }
  // The delta travels in the high word, as WM_MOUSEWHEEL has it: -120 leaves 0xFF88 there, which
  // reads back as -120 when taken as a signed 16-bit number.
  void Wheel(int x, int y, int delta) { desktop->RouteMessage(WM_MOUSEWHEEL, WPARAM(delta) << 16, MAKELPARAM(x, y)); }

  RecordingCanvas canvas;
  FakeFont font;  // 12 pixels high, 6 wide a byte
  FakeTimeAxis axis;
  COrlithHelper helper;
  XDesktop* desktop = nullptr;
};

// A plain receiver for signals, which keeps what it hears in order. OnText copies the characters
// into a string, so the sender's pointer need only last for the call.
struct Picks {
  std::vector<int> values;
  std::vector<std::string> texts;
  void OnValue(int v) { values.push_back(v); }
  void OnText(const char* t) { texts.push_back(t); }
};

// ---- list box -----------------------------------------------------------------------

TEST_F(ListTest, ListBoxRowsKeepTextAndDataThroughDeletes) {
  auto* list = Make<XListBox>({0, 0, 100, 36});
  EXPECT_EQ(list->AddString("a", 10), 0);
  EXPECT_EQ(list->AddItem("b", 20), 1);
  list->AddString("c", 30);
  list->SetCurSel(2);
  // Row 0 goes from above the selected row 2, so the selected "c" moves up and its index becomes
  // 1, with its data 30 still beside it.
  EXPECT_TRUE(list->DeleteString(0));
  EXPECT_EQ(list->GetCount(), 2);
  EXPECT_STREQ(list->GetItemText(0), "b");
  EXPECT_EQ(list->GetItemData(1), 30u);
  EXPECT_EQ(list->GetCurSel(), 1) << "the selection stays on its row";
  EXPECT_TRUE(list->SetItemText(0, "B"));
  EXPECT_EQ(list->GetShownText(), "B\nc");
  list->DeleteString(1);
  EXPECT_EQ(list->GetCurSel(), LB_NONE) << "the selected row went";
  // One row is left here, so -1 lies just below the valid range, 1 just above it and 99 far
  // beyond. Each must be refused without touching row 0.
  for (int bad : {-1, 1, 99}) {
    EXPECT_EQ(list->GetItemText(bad), nullptr) << bad;
    EXPECT_EQ(list->GetItemData(bad), 0xFFFFFFFFu) << bad;
    EXPECT_FALSE(list->DeleteString(bad)) << bad;
  }
  list->SetCurSel(5);
  EXPECT_EQ(list->GetCurSel(), LB_NONE);
  list->ResetContent();
  EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(ListTest, ListBoxClicksAndKeysSelectAndReport) {
  // Row 0 covers y 10 to 21, row 1 covers 22 to 33 and row 2 covers 34 to 45, so both clicks below
  // at y 23 and 27 fall on row 1.
  auto* list = Make<XListBox>({10, 10, 110, 46});  // three rows of 12 show
  for (const char* t : {"r0", "r1", "r2", "r3", "r4"}) list->AddString(t);
  Picks picks;
  list->m_sigSelChanged.connect(&picks, &Picks::OnValue);

  Click(20, 10 + 12 + 1);  // the first pixel of row 1
  Click(20, 10 + 12 + 5);  // the same row again reports nothing
  // From row 1, Down goes to 2, End to 4, the second Down has nowhere to go and reports nothing,
  // and Home returns to 0. With the first click that gives 1, 2, 4, 0.
  Key(VK_DOWN);
  Key(VK_END);
  Key(VK_DOWN);  // already at the end
  Key(VK_HOME);
  EXPECT_EQ(picks.values, (std::vector<int>{1, 2, 4, 0}));
  list->SetCurSel(3);
  EXPECT_EQ(picks.values.size(), 4u) << "the program's selection is not reported";

  list->SetEnabled(FALSE);
  // With five rows and three in view the top row can be 2 at the furthest, so a click in the first
  // row shown could not land on row 3. Had it been taken, the selection would have changed.
  Click(20, 15);
  EXPECT_EQ(list->GetCurSel(), 3) << "a disabled list takes no clicks";
}

TEST_F(ListTest, ListBoxScrollsWithWheelAndItsBar) {
  auto* list = Make<XListBox>({0, 0, 100, 36});
  XScrollBar* bar = list->GetVScrollBar();
  list->AddString("r0");
  list->AddString("r1");
  list->AddString("r2");
  EXPECT_FALSE(bar->IsVisible()) << "three rows fit";
  list->AddString("r3");
  list->AddString("r4");
  ASSERT_TRUE(bar->IsVisible());
  // The bar is 14 pixels wide and takes its room from the list's right side: 100 - 14 = 86. Rows
  // are drawn and clicked left of that.
  RECT br;
  bar->GetWindowRect(&br);
  EXPECT_EQ(br.left, 86);
  EXPECT_EQ(br.right, 100);

  Wheel(50, 10, -120);
  EXPECT_EQ(list->GetTopRow(), 1);
  // One notch moves one row. Five more would pass the end, but the top row stops at 5 rows - 3 in
  // view = 2.
  for (int i = 0; i < 5; ++i) Wheel(50, 10, -120);
  EXPECT_EQ(list->GetTopRow(), 2) << "the last rows fill the view";
  Click(93, 2);  // the bar's up arrow
  EXPECT_EQ(list->GetTopRow(), 1);

  Picks picks;
  list->m_sigSelChanged.connect(&picks, &Picks::OnValue);
  Click(40, 1);  // the first row shown is row 1
  Click(90, 18);  // on the bar's thumb: no row
  EXPECT_EQ(picks.values, (std::vector<int>{1}));

  // Earlier painting must not stay in the record, since the checks below go by position: the plate
  // is call 0, then r1, r2 and r3 follow as calls 1 to 3, each 12 pixels lower.
  canvas.calls.clear();
  desktop->OnPaint(&canvas);
  ASSERT_GE(canvas.calls.size(), 4u);
  EXPECT_EQ(canvas.calls[0], "fill 0,0,86,12") << "the selected row's plate, left of the bar";
  EXPECT_EQ(canvas.calls[1], "text r1 0,0");
  EXPECT_EQ(canvas.calls[3], "text r3 0,24");

  list->ResetContent();
  EXPECT_FALSE(bar->IsVisible());
  EXPECT_EQ(list->GetTopRow(), 0);
}

TEST_F(ListTest, AListHandlerMayDestroyTheList) {
  auto* list = Make<XListBox>({0, 0, 100, 36});
  list->AddString("a");
  // The handler releases the list while the list is still emitting its signal, so the code that
  // returns from the emit must not touch the list's members again.
  struct Closer {
    XWindow* w;
    void On(int) { w->Release(); }
  } closer{list};
  list->m_sigSelChanged.connect(&closer, &Closer::On);
  Click(10, 5);
  // The pointer is stale by now. It may only be handed to IsLive, never used as a window.
  EXPECT_FALSE(XWindow::IsLive(list));
}

// ---- radio groups and labels -------------------------------------------------------------

TEST_F(ListTest, RadioGroupTicksOneAndReportsItsIndex) {
  auto* group = Make<XRadioGroup>({0, 0, 300, 20});
  XRadio* radios[3];
  for (int i = 0; i < 3; ++i) radios[i] = Make<XRadio>({i * 100, 0, i * 100 + 90, 20}, group);
  // The label is a child of the group like the radios, yet it must not count: the group still has
  // three radios, and radios[2] keeps index 2.
  Make<XLabel>({0, 30, 50, 40}, group)->SetWindowTextA("not a radio");
  Picks picks, states;
  group->m_sigSelChanged.connect(&picks, &Picks::OnValue);
  radios[0]->m_sigState.connect(&states, &Picks::OnValue);

  EXPECT_EQ(group->GetSelectedRadio(), nullptr);
  Click(10, 10);
  // Ticking the second radio unticks the first, so the group reports 1 while radios[0] sends its
  // own state 0. That is why the group's list reads 0, 1 and the first radio's reads 1, 0.
  Click(110, 10);
  Click(120, 10);  // ticked already: nothing
  EXPECT_EQ(picks.values, (std::vector<int>{0, 1}));
  EXPECT_EQ(states.values, (std::vector<int>{1, 0})) << "the first radio heard its tick and its untick";
  EXPECT_EQ(group->GetSelectedRadio(), radios[1]);
  EXPECT_TRUE(radios[1]->IsChecked());
  EXPECT_FALSE(radios[0]->IsChecked());
  EXPECT_EQ(group->GetRadioCount(), 3);
  EXPECT_EQ(group->GetIndexOfRadio(radios[2]), 2);
  EXPECT_EQ(group->GetIndexOfRadio(nullptr), -1);
  // An index of -1 means no radio is ticked. Being set by the program, it is not reported, so the
  // count of picks stays at two.
  group->SetSelectedIndex(-1);
  EXPECT_EQ(group->GetSelectedIndex(), -1);
  EXPECT_EQ(picks.values.size(), 2u);
  EXPECT_EQ(radios[0]->GetWindowType(), WNDTYPE_RADIO);
}

TEST_F(ListTest, LabelDrawsItsLinesAndLetsTheMouseThrough) {
  auto* under = Make<XListBox>({0, 0, 100, 100});
  under->AddString("row");
  // The label is added after the list and covers the same point, so whether the list gets the
  // click depends on the label being passed over in the search for a window.
  auto* label = Make<XLabel>({0, 0, 100, 30});
  label->SetWindowTextA("one\ntwo");
  EXPECT_EQ(label->GetWindowType(), 9);
  Picks picks;
  under->m_sigSelChanged.connect(&picks, &Picks::OnValue);
  Click(10, 5);
  EXPECT_EQ(picks.values, (std::vector<int>{0})) << "a click on a label reaches the list below";
  label->SetToolTipIndex(7);
  EXPECT_EQ(desktop->GetChildWindowFromPoint(10, 5), label) << "a label with a tooltip takes the mouse";
  canvas.calls.clear();
  // OnDraw is called on the label itself rather than through the desktop, so the row and plate of
  // the list below don't enter the record.
  label->OnDraw(&canvas, nullptr);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"text one 0,0", "text two 0,12"}));
}

// ---- chat ---------------------------------------------------------------------------------

TEST_F(ListTest, ChatWrapsAtTheRightEdgeKeepingCharactersWhole) {
  auto* chat = Make<XChat>({0, 0, 60, 120});  // ten bytes a row
  chat->SetAutoWrap(TRUE);
  chat->AddText("abcdefghijklmno", 0xFFFF);
  chat->AddText("xyz", 0xFFFF);
  chat->AddText("你好世界啊", 0xFFFF, FALSE);  // 13 bytes from x 18: 7 bytes left is three characters
  EXPECT_EQ(chat->GetShownText(), "abcdefghij\nklmno\nxyz你好世\n界啊");
  // Turning the wrap off lays the existing text out again. Three texts were added, but the third
  // joined the second's line, so two rows remain of four.
  chat->SetAutoWrap(FALSE);
  EXPECT_EQ(chat->GetRowCount(), 2);
}

TEST_F(ListTest, ChatScrollsToTheEndAndRefusesPastItsCapacity) {
  auto* chat = Make<XChat>({0, 0, 100, 24});
  // The capacity counts lines, not items. The view is 24 pixels high and shows two of the four
  // rows.
  chat->GetItemContainer()->SetCapacity(4);
  for (const char* t : {"l0", "l1", "l2", "l3"}) EXPECT_TRUE(chat->AddText(t, 0xFFFF));
  // This item lives on the stack, so a refused AddItem must neither keep nor delete it.
  XItemText refused("l4", nullptr, 0);
  EXPECT_FALSE(chat->GetItemContainer()->AddItem(&refused, 1, 0, 2))
      << "a full chat refuses a new line; the item stays the caller's";
  EXPECT_FALSE(chat->AddText("l4", 0xFFFF));
  // The second argument chooses between starting a line (1) and joining the last one (0). Joining
  // adds no line, so the full chat accepts it, and the new item then belongs to the container.
  EXPECT_TRUE(chat->GetItemContainer()->AddItem(new XItemText("+", nullptr, 0), 0, 0, 2))
      << "the last line still grows";
  EXPECT_EQ(chat->GetTopRow(), 2) << "auto scroll shows the last rows";
  Wheel(10, 10, 120);
  EXPECT_EQ(chat->GetTopRow(), 1);
  chat->GetVScrollBar()->LineLeftUp();
  EXPECT_EQ(chat->GetTopRow(), 0) << "the bar moves the rows";
  // Without auto scroll the view stays where the reader left it. With it on, the next added line
  // would take the top row away from 0.
  chat->SetAutoScroll(FALSE);
  chat->GetItemContainer()->SetCapacity(0);
  chat->AddText("l4", 0xFFFF);
  EXPECT_EQ(chat->GetTopRow(), 0);
}

TEST_F(ListTest, ChatLinksReportClicksAndWrappedPartsShareTheirState) {
  auto* chat = Make<XChat>({0, 0, 60, 48});
  chat->SetAutoWrap(TRUE);
  chat->AddText("see ", 0xFFFF);
  auto* link = new XItemLinkText("the-long-link", nullptr, 1, 2, 3);
  // The signal passes on this URL and not the link's shown text.
  link->SetURL("page:1");
  chat->GetItemContainer()->AddItem(link, 0, 0, 2);
  Picks picks;
  link->m_sigLink.connect(&picks, &Picks::OnText);
  // "see " takes 24 of the 60 pixels, which leaves room for six bytes. "the-lo" stays on row 0 and
  // "ng-link" opens row 1, at y 12 to 23, where the mouse goes next.
  ASSERT_EQ(chat->GetRowText(1), "ng-link") << "the link breaks where the row is full";

  Mouse(WM_MOUSEMOVE, 6, 14);  // over the link's second part
  EXPECT_TRUE(link->IsHovered());
  Click(6, 14);
  Click(6, 2);  // the plain text: nothing
  EXPECT_EQ(picks.texts, (std::vector<std::string>{"page:1"}));
  EXPECT_TRUE(link->IsVisited());
  Mouse(WM_MOUSEMOVE, 200, 200);
  EXPECT_FALSE(link->IsHovered());
}

// A released button reaches the item under it; a wrapped link's part hands it on.
TEST_F(ListTest, ChatItemsHearAReleaseAndWrappedPartsPassItToTheirLink) {
  // The override counts releases on the link object itself. A part made by wrapping is another
  // item, so the count only rises if that part hands the release on.
  struct CountingLink : XItemLinkText {
    using XItemLinkText::XItemLinkText;
    int OnMouseUp() override {
      ++releases;
      return 0;
    }
    int releases = 0;
  };
  auto* chat = Make<XChat>({0, 0, 60, 48});
  chat->SetAutoWrap(TRUE);
  chat->AddText("see ", 0xFFFF);
  auto* link = new CountingLink("the-long-link", nullptr, 1, 2, 3);
  chat->GetItemContainer()->AddItem(link, 0, 0, 2);
  ASSERT_EQ(chat->GetRowText(1), "ng-link");
  Click(6, 14);  // the link's second part
  EXPECT_EQ(link->releases, 1);
  Click(6, 2);
  EXPECT_EQ(link->releases, 1) << "a plain text keeps its release";
}

TEST_F(ListTest, ChatImageItemsShowTheFrameOfTheClock) {
  auto* chat = Make<XChat>({0, 0, 100, 48});
  FakeBitmap frames(40, 10);  // four frames of 10
  auto* image = new XItemImage(&frames);
  image->SetFrameCount(4);
  image->SetDelay(100);
  // Four frames lie side by side in a picture 40 wide, so the item is as wide as one frame, 40 / 4
  // = 10, and the text after it starts at x 10.
  EXPECT_EQ(image->GetWidth(nullptr), 10);
  chat->GetItemContainer()->AddItem(image, 1, 0, 2);
  chat->GetItemContainer()->AddItem(new XItemText("x", nullptr, 0), 0, 0, 2);
  canvas.calls.clear();
  desktop->OnPaint(&canvas);
  EXPECT_EQ(canvas.calls, (std::vector<std::string>{"text x 10,0"})) << "the text follows the picture's frame";
  // The frame is derived from the system tick and not counted up by a timer: at tick 1350 with a
  // delay of 100 it is 13 % 4 = 1.
  EXPECT_EQ(image->GetFrame(), int(GetTickCount() / 100 % 4));
  // The bitmap is a local that ends before the fixture takes the chat down, so the item must let
  // go of it here.
  image->SetImage(nullptr);
}

// ---- desktop ------------------------------------------------------------------------------

TEST_F(ListTest, MainWindowsDragWithTheLeftButtonUnlessImmovable) {
  auto* wnd = Make<XMainWnd>({100, 100, 200, 200});
  auto* child = Make<XListBox>({110, 110, 150, 150}, wnd);
  EXPECT_EQ(XDesktop::GetInstance(), desktop);

  Mouse(WM_LBUTTONDOWN, 180, 180, MK_LBUTTON);
  EXPECT_EQ(wnd->GetMouseMove(), wnd);
  EXPECT_TRUE(wnd->IsCapture());
  // Each move shifts the window by the distance from the last point and stores the new point. Over
  // the drag the mouse goes from 180,180 to 200,170, so the window moves by 20 and -10, from
  // 100,100 to 120,90.
  Mouse(WM_MOUSEMOVE, 190, 175, MK_LBUTTON);
  EXPECT_EQ(wnd->ReadPoint().x, 190);
  Mouse(WM_MOUSEMOVE, 200, 170, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, 200, 170);
  // After the release the mouse moves freely, and the window must stay at 120,90.
  Mouse(WM_MOUSEMOVE, 300, 300);
  RECT r, c;
  wnd->GetWindowRect(&r);
  child->GetWindowRect(&c);
  EXPECT_EQ(r.left, 120);
  EXPECT_EQ(r.top, 90);
  EXPECT_EQ(c.left, 130) << "children move along";
  EXPECT_EQ(wnd->GetMouseMove(), nullptr);

  // The list has moved along to 130,100 and ends at 170,140, so this press lands on it and not on
  // the window's own ground.
  Mouse(WM_LBUTTONDOWN, 135, 135, MK_LBUTTON);  // on the list: no drag
  Mouse(WM_MOUSEMOVE, 160, 160, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, 160, 160);
  wnd->SetMovable(FALSE);
  // This point is inside the moved window and off the list, so only the movable flag stops the
  // drag.
  Mouse(WM_LBUTTONDOWN, 190, 180, MK_LBUTTON);
  Mouse(WM_MOUSEMOVE, 220, 200, MK_LBUTTON);
  Mouse(WM_LBUTTONUP, 220, 200);
  wnd->GetWindowRect(&r);
  EXPECT_EQ(r.left, 120);
  wnd->SetWndTraits(WNDTRAIT_MAINWND, FALSE);
  EXPECT_EQ(wnd->GetWndTraits() & WNDTRAIT_MAINWND, 0u);
}

TEST_F(ListTest, DesktopReportsTheWindowUnderTheMouseAndTheInputLanguage) {
  auto* a = Make<XListBox>({0, 0, 50, 50});
  struct Seen {
    std::vector<XWindow*> windows;
    std::vector<HKL> layouts;
    void OnWindow(XWindow* w) { windows.push_back(w); }
    void OnLayout(HKL* l) { layouts.push_back(*l); }
  } seen;
  desktop->m_sigMouseWindow.connect(&seen, &Seen::OnWindow);
  desktop->m_sigInputLang.connect(&seen, &Seen::OnLayout);
  // The signal fires when the window under the mouse changes, not on each move: two moves over the
  // list give one report, and leaving for the bare desktop gives a null.
  Mouse(WM_MOUSEMOVE, 10, 10);
  Mouse(WM_MOUSEMOVE, 20, 20);
  Mouse(WM_MOUSEMOVE, 400, 400);
  EXPECT_EQ(seen.windows, (std::vector<XWindow*>{a, nullptr}));
  // The new layout's handle comes in lParam, and the signal passes a pointer to it, which the
  // receiver reads during the call.
  desktop->RouteMessage(WM_INPUTLANGCHANGE, 0, 0x08040804);
  ASSERT_EQ(seen.layouts.size(), 1u);
  EXPECT_EQ(seen.layouts[0], reinterpret_cast<HKL>(0x08040804));
  int host = 0;
  desktop->SetExternPtr(&host);
  EXPECT_EQ(desktop->GetExternPtr(), &host);
}

TEST_F(ListTest, TooltipGroupStacksItsBoxesFromTheStartPoint) {
  XTooltipGroup* group = desktop->GetToolTipGroup();
  XToolTip* first = group->AddToolTip("first", 190);
  XToolTip* second = group->AddToolTip("second\nline", 300);
  EXPECT_EQ(second->GetAlpha(), 256);
  EXPECT_FALSE(first->IsVisible());
  group->SetStartPoint(100, 50);
  // Boxes are added hidden, and Show places them: the first at the start point, the next with its
  // top at the bottom of the one before.
  group->Show();
  RECT r1, r2;
  first->GetWindowRect(&r1);
  second->GetWindowRect(&r2);
  EXPECT_TRUE(first->IsVisible() && second->IsVisible());
  EXPECT_EQ(r1.left, 100);
  EXPECT_EQ(r1.top, 50);
  EXPECT_EQ(r2.top, r1.bottom) << "the second box opens under the first";
  group->Hide();
  EXPECT_FALSE(second->IsVisible());
  // Clear destroys the boxes, so the pointers first and second are dead from here on.
  group->Clear();
  EXPECT_EQ(group->GetCount(), 0);
  EXPECT_FALSE(XWindow::IsLive(first));
}

}  // namespace

namespace {

TEST_F(ListTest, HtmlMarkupGivesLinesColoursAndLinks) {
  auto* html = Make<XHtml>({0, 0, 300, 100});
  // Both the br tag and the raw line break end a line, giving three. The entities are decoded
  // after the tags are told apart, so "<b>" comes out as text and opens nothing.
  html->LoadText("plain<br><font color=#FF0000>red</font> &lt;b&gt;\r\n<a href=\"page:7\">go</a>");
  EXPECT_EQ(html->GetLineCount(), 3);
  EXPECT_STREQ(html->GetLine(1), "red <b>");
  EXPECT_EQ(html->GetShownText(), "plain\nred <b>\ngo");
  XItemContainer* items = html->GetItemContainer();
  auto* red = static_cast<XItemText*>(items->GetLine(1)->GetItem(0));
  EXPECT_EQ(red->GetTextColor(), RGB565(255, 0, 0));
  EXPECT_EQ(static_cast<XItemText*>(items->GetLine(1)->GetItem(1))->GetTextColor(), html->GetForeColor())
      << "the colour ends with its tag";
  Picks picks;
  html->m_sigLink.connect(&picks, &Picks::OnText);
  // The link is on the third line, which starts at y 24, and its two letters reach from x 0 to 12.
  Click(3, 24 + 3);
  EXPECT_EQ(picks.texts, (std::vector<std::string>{"page:7"}));
}

}  // namespace

namespace {

// The real canvas: what a window paints can be read back pixel by pixel.
TEST(PixelTest, RefreshRedrawsOnlyTheMarkedPartOntoTheCanvas) {
  // The canvas, font and clock stand outside the inner block, so the helper and its windows are
  // gone before the canvas is released.
  ICanvas* canvas = nullptr;
  ASSERT_TRUE(CreateICanvas(64, 32, &canvas));
  FakeFont font;
  FakeTimeAxis axis;
  {
    COrlithHelper helper;
    auto* desktop = static_cast<XDesktop*>(helper.CreateOrlith(nullptr, canvas, &axis, nullptr, nullptr, &font));
    auto* list = new XListBox;
    desktop->AddWindow(list);
    list->SetWindowPos({0, 0, 64, 24});
    list->SetRowHeight(8);
    list->SetSelectColor(RGB565(0, 255, 0));
    // Rows without text leave only the plates to set pixels. At a row height of 8, row 1 covers y
    // 8 to 15.
    list->AddString("", 0);
    list->AddString("", 0);
    auto* box = new XWindow;
    desktop->AddWindow(box);
    box->SetWindowPos({40, 20, 64, 32});
    box->SetBackColor(RGB565(255, 0, 0));
    // Pixels lie row after row, 64 to a row: the point 5,12 is at index 12 * 64 + 5 = 773.
    auto pixel = [&](int x, int y) { return canvas->GetPixels()[y * 64 + x]; };

    list->SetCurSel(1);
    list->Refresh();
    EXPECT_EQ(pixel(5, 12), RGB565(0, 255, 0)) << "the selected row's plate";
    EXPECT_EQ(pixel(5, 4), 0) << "an unselected row stays unpainted";
    EXPECT_EQ(pixel(50, 28), 0) << "the box lay outside the marked part";

    // The rectangle is in desktop coordinates. It is the last 4 by 2 pixels of the box, so 62,31
    // is inside it and 50,28 is in the box but outside the mark.
    RECT corner{60, 30, 64, 32};
    box->InvalidRect(&corner);
    desktop->Update();
    EXPECT_EQ(pixel(62, 31), RGB565(255, 0, 0));
    EXPECT_EQ(pixel(50, 28), 0) << "only the marked corner of the box was drawn";
    desktop->OnPaint(canvas);
    EXPECT_EQ(pixel(50, 28), RGB565(255, 0, 0));
  }
  canvas->Release();
}

}  // namespace

namespace {

TEST_F(ListTest, ScrollBarsAttachToAWindowsRightEdge) {
  auto* page = Make<XWindow>({100, 50, 300, 250});
  auto* bar = Make<XScrollBar>({0, 0, 10, 10});
  // Attaching replaces the bar's own rectangle: it takes the page's top and bottom, and its left
  // becomes 300 - 14 = 286.
  bar->Attach(page);
  RECT r;
  bar->GetWindowRect(&r);
  EXPECT_EQ(r.left, 286) << "14 pixels without the system picture";
  EXPECT_EQ(r.top, 50);
  EXPECT_EQ(r.bottom, 250);
  // A new size alone keeps the left edge, so the bar reaches past the page to 286 + 20 = 306.
  // Attaching again brings it back inside, at 300 - 20 = 280.
  bar->SetSize(20);
  bar->GetWindowRect(&r);
  EXPECT_EQ(r.right, 306) << "the thickness grows from the left edge";
  bar->Attach(page);
  bar->GetWindowRect(&r);
  EXPECT_EQ(r.left, 280);
  bar->SetScrollRange(0, 10);
  Picks picks;
  bar->m_sigPosChanged.connect(&picks, &Picks::OnValue);
  Click(290, 245);  // the lower arrow
  EXPECT_EQ(picks.values, (std::vector<int>{1}));
}

}  // namespace

namespace {

TEST_F(ListTest, PictureTooltipsShowTheirPictureAndColours) {
  FakeBitmap picture(30, 20);
  auto* w = Make<XWindow>({0, 0, 50, 50});
  w->ToolTipSetInfo(&picture, "ab", RGB565(255, 255, 0), RGB565(0, 0, 128), 0);
  XToolTip* tip = desktop->GetSysToolTip();
  Mouse(WM_MOUSEMOVE, 10, 10);
  ASSERT_TRUE(tip->IsVisible());
  EXPECT_EQ(tip->GetImage(), &picture);
  EXPECT_EQ(tip->GetForeColor(), RGB565(255, 255, 0));
  EXPECT_EQ(tip->GetBackColor(), RGB565(0, 0, 128));
  // The text "ab" is only 12 pixels wide, so the picture's 30 decides the width.
  EXPECT_EQ(tip->GetWidth(), 30 + 8) << "as wide as the picture, with its padding";
  EXPECT_EQ(tip->GetHeight(), 20 + 12 + 8) << "the picture above the line of text";
  // The tip must drop its picture along with the window that supplied it, or it would keep a
  // pointer to something it doesn't own.
  w->Release();  // the window goes while its tip shows
  EXPECT_FALSE(tip->IsVisible());
  EXPECT_EQ(tip->GetImage(), nullptr);
  auto* plain = Make<XWindow>({100, 0, 150, 50});
  plain->SetToolTipIndex(0);
  // Colours of 0 ask for the tip's defaults. The yellow set by the window before must not carry
  // over to this one.
  plain->ToolTipSetInfo(nullptr, "plain", 0, 0, 0);
  Mouse(WM_MOUSEMOVE, 110, 10);
  EXPECT_EQ(tip->GetForeColor(), 0xFFFF) << "the tip's own colours again";
}

}  // namespace
