// The window tree and the desktop: hit testing, focus, capture, hover, key routing,
// accelerators and what the desktop forgets when windows leave.
#include <gtest/gtest.h>

#include <climits>

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XToolTip.h"
#include "platform/win32/Win32Host.h"
#include "tests/platform/orlith/OrlithFakes.h"

namespace {

using Log = std::vector<std::string>;

// A window that writes every input it gets into the log as "<event> <name>".
template <class Base = XWindow>
class Probe : public Base {
 public:
  // r is in desktop coordinates, also for a window that becomes a child: adding it to a parent
  // does not shift it. SetWindowPos needs this-> because Base depends on the template parameter.
  Probe(Log* log, std::string name, RECT r) : m_log(log), m_name(std::move(name)) { this->SetWindowPos(r); }
  ~Probe() override {
    if (m_pDeleted) *m_pDeleted = true;
  }

  BOOL m_keyAnswer = XWindow::KEY_NOT_HANDLED;  // what the key handlers answer; -1 asks the base
  BOOL m_takeAccel = TRUE;
  BOOL m_canEscape = TRUE;
  bool* m_pDeleted = nullptr;

  BOOL OnMouseDown(uint32_t b, uint32_t, int, int) override { return Note("down" + std::to_string(b)); }
  BOOL OnMouseUp(uint32_t b, uint32_t, int, int) override { return Note("up" + std::to_string(b)); }
  BOOL OnMouseMove(uint32_t, uint32_t, POINT) override { return Note("move"); }
  BOOL OnMouseWheel(uint32_t, int delta, int, int) override { return Note("wheel" + std::to_string(delta)); }
  void OnMouseEnter() override { Note("enter"); }
  void OnMouseExit() override { Note("exit"); }
  void OnSetFocus() override { Note("focus"); }
  void OnKillFocus() override { Note("unfocus"); }
  void OnActivate(BOOL on) override { Note(on ? "active" : "inactive"); }
  // The key is logged before it is answered, so a declined key shows in the log too. With -1 the
  // real handler of Base decides; over XMainWnd that is what lets Escape close the window.
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override {
    Note("key" + std::to_string(key));
    return m_keyAnswer != XWindow::KEY_NOT_HANDLED ? m_keyAnswer : Base::OnKeyDown(key, flags);
  }
  BOOL OnChar(uint32_t ch, uint32_t) override {
    Note("char" + std::to_string(ch));
    return m_keyAnswer;
  }
  BOOL OnAccelKey(uint32_t key, uint32_t modifier) override {
    Note("accel" + std::to_string(key) + "/" + std::to_string(modifier));
    return m_takeAccel;
  }

 private:
  BOOL Note(const std::string& what) {
    m_log->push_back(what + " " + m_name);
    return TRUE;
  }
  Log* m_log;
  std::string m_name;
};

// Probe over XMainWnd answers CanEscape from its flag.
class MainProbe : public Probe<XMainWnd> {
 public:
  using Probe<XMainWnd>::Probe;
  BOOL CanEscape() override { return m_canEscape; }
};

// Gives each test a fresh desktop and sends it messages straight through RouteMessage, with no
// message loop. The answer of a message is 1 when a window took it and 0 when none did; the log
// tells which window it was and in what order things came.
class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop = static_cast<XDesktop*>(helper.CreateOrlith(nullptr, &canvas, &axis, nullptr, nullptr, &font));
    ASSERT_NE(desktop, nullptr);
  }
  // Key states live outside the fixture. A Ctrl left down by one test would turn the next test's
  // plain M, modifier 0, into M with modifier 2.
  void TearDown() override {
    Win32_SetKeyState(VK_CONTROL, 0);
    Win32_SetKeyState(VK_SHIFT, 0);
  }

  template <class W = Probe<>>
  W* Add(XWindow* parent, const char* name, RECT r) {
    auto* w = new W(&log, name, r);
    // The tree owns w from here: releasing a parent deletes its children, so tests release only
    // what they want gone early.
    parent->AddWindow(w);
    return w;
  }
  // x and y are packed as 16-bit halves, x low and y high, so points must fit into 16 bits.
  uint32_t Mouse(uint32_t msg, int x, int y, uint32_t wParam = 0) {
    return desktop->RouteMessage(msg, wParam, MAKELPARAM(x, y));
  }
  // Answers with the result of the button-up alone. The up goes to the window that captured the
  // mouse at the button-down, so the last log line names the window that was hit.
  uint32_t Click(int x, int y) {
    Mouse(WM_LBUTTONDOWN, x, y);
    return Mouse(WM_LBUTTONUP, x, y);
  }
  uint32_t Key(uint32_t msg, uint32_t key) { return desktop->RouteMessage(msg, key, 0); }
  // The log lines since the last call.
  Log Take() {
    Log out;
    out.swap(log);
    return out;
  }

  // The fakes stand before the helper because members are destroyed in reverse order: the helper,
  // which was given their addresses, goes first.
  RecordingCanvas canvas;
  FakeFont font;
  FakeTimeAxis axis;
  COrlithHelper helper;
  XDesktop* desktop = nullptr;
  Log log;
};

TEST_F(DesktopTest, ClickReachesTheDeepestChildUnderThePoint) {
  auto* main = Add<MainProbe>(desktop, "main", {100, 100, 300, 300});
  auto* child = Add(main, "child", {120, 120, 200, 200});
  Add(child, "grandchild", {130, 130, 150, 150});

  EXPECT_EQ(Click(140, 140), 1u);
  // Hover changes first, then focus, then activation, and only then does the button event arrive.
  // The focus goes to the window hit, the activation to the main window above it.
  EXPECT_EQ(Take(), (Log{"enter grandchild", "focus grandchild", "active main", "down1 grandchild", "up1 grandchild"}));
  Click(180, 180);
  EXPECT_EQ(Take(),
            (Log{"exit grandchild", "enter child", "unfocus grandchild", "focus child", "down1 child", "up1 child"}));
  Mouse(WM_RBUTTONDOWN, 180, 180);
  Mouse(WM_MBUTTONUP, 180, 180);
  EXPECT_EQ(Take(), (Log{"down2 child", "up3 child"}));
  EXPECT_EQ(Click(10, 10), 0u) << "the bare desktop takes nothing";
}

TEST_F(DesktopTest, TopmostSiblingWinsAndTheTopmostFlagBeatsOrder) {
  Add(desktop, "first", {0, 0, 100, 100});
  Add(desktop, "second", {50, 50, 150, 150});
  Click(75, 75);
  EXPECT_EQ(Take().back(), "up1 second") << "the last child is on top";

  auto* pinned = Add(desktop, "pinned", {60, 60, 90, 90});
  pinned->SetTopmost(TRUE);
  // Same rectangle as pinned and added after it, so by order alone this one would take the click.
  Add(desktop, "later", {60, 60, 90, 90});
  Click(75, 75);
  EXPECT_EQ(Take().back(), "up1 pinned") << "topmost-flagged windows stay above later ones";
}

TEST_F(DesktopTest, ATransparentTopmostWindowLetsThePointThroughToTheHighestOtherOne) {
  Add(desktop, "low", {0, 0, 100, 100});
  auto* glass = Add(desktop, "glass", {0, 0, 100, 100});
  glass->SetTopmost(TRUE);
  glass->SetTransparent(TRUE);
  auto* high = Add(desktop, "high", {0, 0, 100, 100});
  // The last child, but not under the point: falling through the glass must not simply end at the
  // last one added.
  Add(desktop, "aside", {200, 200, 300, 300});
  Click(50, 50);
  EXPECT_EQ(Take().back(), "up1 high");
  high->SetVisible(FALSE);
  Click(60, 60);
  EXPECT_EQ(Take().back(), "up1 low");
  Add(glass, "knob", {40, 40, 60, 60});
  high->SetVisible(TRUE);
  Click(50, 50);
  EXPECT_EQ(Take().back(), "up1 knob") << "a child of the topmost window still takes it";
}

TEST_F(DesktopTest, HiddenDisabledAndTransparentWindowsAreSkipped) {
  struct Case {
    const char* what;
    void (*apply)(XWindow*);
  } cases[] = {
      {"hidden", [](XWindow* w) { w->SetVisible(FALSE); }},
      {"disabled", [](XWindow* w) { w->SetEnabled(FALSE); }},
      {"transparent", [](XWindow* w) { w->SetTransparent(TRUE); }},
  };
  for (const Case& c : cases) {
    auto* below = Add(desktop, "below", {0, 0, 100, 100});
    auto* above = Add(desktop, "above", {0, 0, 100, 100});
    c.apply(above);
    Take();
    Click(50, 50);
    EXPECT_EQ(Take().back(), "up1 below") << c.what << " window must let the click through";
    above->Release();
    below->Release();
  }
}

TEST_F(DesktopTest, TransparentContainerStillPassesClicksToItsChildren) {
  Add(desktop, "below", {0, 0, 200, 200});
  auto* glass = Add(desktop, "glass", {0, 0, 200, 200});
  glass->SetTransparent(TRUE);
  Add(glass, "knob", {10, 10, 30, 30});
  Click(20, 20);
  EXPECT_EQ(Take().back(), "up1 knob");
  Click(100, 100);
  EXPECT_EQ(Take().back(), "up1 below");
}

TEST_F(DesktopTest, ButtonDownRaisesItsTopLevelMainWindow) {
  auto* back = Add<MainProbe>(desktop, "back", {0, 0, 100, 100});
  auto* front = Add<MainProbe>(desktop, "front", {200, 0, 300, 100});
  auto* inner = Add(back, "inner", {10, 10, 50, 50});
  // The last child is the one on top. Without this check the one after the click could hold from
  // the start and prove nothing.
  ASSERT_EQ(desktop->GetChild(desktop->GetChildCount() - 1), front);

  Click(20, 20);
  EXPECT_EQ(desktop->GetChild(desktop->GetChildCount() - 1), back);
  EXPECT_EQ(desktop->GetActiveWindow(), back);
  EXPECT_EQ(desktop->GetFocusWindow(), inner);
}

TEST_F(DesktopTest, CaptureHoldsADragOutsideUntilTheButtonGoesUp) {
  Add(desktop, "handle", {0, 0, 50, 50});
  Add(desktop, "other", {100, 100, 200, 200});
  Mouse(WM_LBUTTONDOWN, 10, 10);
  Take();
  // Hover and capture part ways here: enter and exit follow the point, while the move and the
  // button-up go to the window that was pressed.
  Mouse(WM_MOUSEMOVE, 150, 150);
  Mouse(WM_LBUTTONUP, 150, 150);
  EXPECT_EQ(Take(), (Log{"exit handle", "enter other", "move handle", "up1 handle"}));
  Mouse(WM_MOUSEMOVE, 160, 160);
  EXPECT_EQ(Take(), (Log{"move other"})) << "capture ends with the button-up";
  EXPECT_EQ(Mouse(WM_LBUTTONUP, 500, 500), 0u);
}

TEST_F(DesktopTest, EnterAndExitFollowTheWindowUnderTheMouse) {
  Add(desktop, "a", {0, 0, 50, 50});
  Add(desktop, "b", {50, 0, 100, 50});
  Mouse(WM_MOUSEMOVE, 10, 10);
  Mouse(WM_MOUSEMOVE, 20, 20);
  Mouse(WM_MOUSEMOVE, 60, 10);
  Mouse(WM_MOUSEMOVE, 300, 300);
  EXPECT_EQ(Take(), (Log{"enter a", "move a", "move a", "exit a", "enter b", "move b", "exit b"}));
  // The wheel finds its window by its own point, since the last move left the mouse over bare
  // desktop. The delta sits in the high half of wParam.
  EXPECT_EQ(Mouse(WM_MOUSEWHEEL, 60, 10, uint32_t(120) << 16), 1u);
  EXPECT_EQ(Take().back(), "wheel120 b");
}

TEST_F(DesktopTest, KeysGoToTheFocusAndBubbleWhileDeclined) {
  auto* main = Add<MainProbe>(desktop, "main", {0, 0, 200, 200});
  auto* panel = Add(main, "panel", {0, 0, 100, 100});
  auto* field = Add(panel, "field", {0, 0, 50, 50});
  field->SetFocus();
  Take();

  EXPECT_EQ(Key(WM_KEYDOWN, 'A'), 0u);
  EXPECT_EQ(Take(), (Log{"key65 field", "key65 panel", "key65 main"}));
  // -1 is "not handled"; 0 and 1 both take the key.
  for (BOOL answer : {0, 1}) {
    // The message result is 1 even for the answer 0: it says that the key was taken, not what the
    // handler returned.
    panel->m_keyAnswer = answer;
    EXPECT_EQ(Key(WM_KEYDOWN, 'A'), 1u) << answer;
    EXPECT_EQ(Take(), (Log{"key65 field", "key65 panel"})) << answer;
    EXPECT_EQ(Key(WM_CHAR, 'a'), 1u) << answer;
    EXPECT_EQ(Take(), (Log{"char97 field", "char97 panel"})) << "bubbling stops at the handler that took it";
  }

  panel->SetVisible(FALSE);
  EXPECT_EQ(Key(WM_CHAR, 'b'), 0u);
  EXPECT_EQ(Take(), (Log{"char98 main"})) << "hidden windows get no keys";
}

TEST_F(DesktopTest, EscapeClosesAMainWindowThatCanEscape) {
  auto* main = Add<MainProbe>(desktop, "main", {0, 0, 200, 200});
  auto* field = Add(main, "field", {0, 0, 50, 50});
  field->SetFocus();
  main->m_canEscape = FALSE;
  EXPECT_EQ(Key(WM_KEYDOWN, VK_ESCAPE), 0u);
  EXPECT_TRUE(main->IsVisible());

  main->m_canEscape = TRUE;
  // The key bubbles from field to main, where CanEscape now agrees. Closing hides the window and
  // does not delete it, so main can still be read below.
  EXPECT_EQ(Key(WM_KEYDOWN, VK_ESCAPE), 1u);
  EXPECT_FALSE(main->IsVisible());
}

TEST_F(DesktopTest, AcceleratorsReachTheirTargetBeforeTheFocus) {
  auto* hud = Add(desktop, "hud", {0, 0, 100, 100});
  auto* field = Add(desktop, "field", {200, 0, 300, 100});
  field->SetFocus();
  field->m_keyAnswer = 0;
  hud->RegisterAccelKey('M', 0, hud);
  hud->RegisterAccelKey('V', 2, hud);
  Take();

  EXPECT_EQ(Key(WM_KEYDOWN, 'M'), 1u);
  EXPECT_EQ(Take(), (Log{"accel77/0 hud"}));
  EXPECT_EQ(Key(WM_KEYDOWN, 'V'), 1u);
  EXPECT_EQ(Take(), (Log{"key86 field"})) << "Ctrl+V is not plain V";
  Win32_SetKeyState(VK_CONTROL, short(0x8000));
  Key(WM_KEYDOWN, 'V');
  EXPECT_EQ(Take(), (Log{"accel86/2 hud"}));
  Win32_SetKeyState(VK_CONTROL, 0);

  hud->m_takeAccel = FALSE;
  Key(WM_KEYDOWN, 'M');
  EXPECT_EQ(Take(), (Log{"accel77/0 hud", "key77 field"})) << "a declined accelerator goes on to the focus";
  hud->m_takeAccel = TRUE;
  hud->SetVisible(FALSE);
  Key(WM_KEYDOWN, 'M');
  EXPECT_EQ(Take(), (Log{"key77 field"})) << "a hidden target gets no accelerator";
  // Unregistered first and shown after, so that the missing accelerator below comes from the
  // unregistering and not from a hidden target.
  hud->UnRegisterAccelKey('M', 0);
  hud->SetVisible(TRUE);
  Key(WM_KEYDOWN, 'M');
  EXPECT_EQ(Take(), (Log{"key77 field"}));
}

TEST_F(DesktopTest, RemovingAWindowClearsFocusCaptureHoverAndAccelerators) {
  auto* main = Add<MainProbe>(desktop, "main", {0, 0, 200, 200});
  auto* field = Add(main, "field", {0, 0, 50, 50});
  Mouse(WM_LBUTTONDOWN, 10, 10);  // focus, capture and hover on field
  field->RegisterAccelKey('M', 0, field);
  ASSERT_EQ(desktop->GetCaptureWindow(), field);

  // The desktop pointed at field, not at main, so removing main has to clear what points anywhere
  // into its subtree. The window is only detached and the test still owns it, hence the Release at
  // the end.
  desktop->RemoveWindow(main);
  EXPECT_EQ(desktop->GetFocusWindow(), nullptr);
  EXPECT_EQ(desktop->GetCaptureWindow(), nullptr);
  EXPECT_EQ(desktop->GetHoverWindow(), nullptr);
  EXPECT_EQ(desktop->GetActiveWindow(), nullptr);
  EXPECT_EQ(Key(WM_KEYDOWN, 'M'), 0u);
  Take();
  EXPECT_EQ(Mouse(WM_LBUTTONUP, 10, 10), 0u);
  EXPECT_TRUE(Take().empty());
  main->Release();
}

TEST_F(DesktopTest, ReleaseDeletesTheWindowWithItsChildren) {
  bool mainGone = false, childGone = false, grandGone = false;
  auto* main = Add<MainProbe>(desktop, "main", {0, 0, 200, 200});
  auto* child = Add(main, "child", {0, 0, 50, 50});
  auto* grand = Add(child, "grand", {0, 0, 20, 20});
  main->m_pDeleted = &mainGone, child->m_pDeleted = &childGone, grand->m_pDeleted = &grandGone;
  grand->SetFocus();
  int before = desktop->GetChildCount();

  main->Release();
  EXPECT_TRUE(mainGone && childGone && grandGone);
  EXPECT_EQ(desktop->GetChildCount(), before - 1);
  EXPECT_EQ(desktop->GetFocusWindow(), nullptr);

  // A window deleted directly leaves its parent too.
  auto* w = Add(desktop, "w", {0, 0, 10, 10});
  delete w;
  EXPECT_EQ(desktop->GetChildCount(), before - 1);
}

TEST_F(DesktopTest, HandlerClosingItsOwnWindowDuringAClickIsSafe) {
  struct Closer : XWindow {
    BOOL OnMouseDown(uint32_t, uint32_t, int, int) override {
      // Ends this object in the middle of its own handler, so nothing of it is touched afterwards
      // and the desktop must not rely on its pointer once the handler returns.
      Release();
      return TRUE;
    }
  };
  auto* w = new Closer;
  w->SetWindowPos({0, 0, 50, 50});
  desktop->AddWindow(w);
  int before = desktop->GetChildCount();
  // Still answered as taken. A button-down normally leaves the capture on the window hit, which
  // here would point at one that is gone.
  EXPECT_EQ(Mouse(WM_LBUTTONDOWN, 10, 10), 1u);
  EXPECT_EQ(desktop->GetChildCount(), before - 1);
  EXPECT_EQ(desktop->GetCaptureWindow(), nullptr);
  EXPECT_EQ(Mouse(WM_LBUTTONUP, 10, 10), 0u);
}

TEST_F(DesktopTest, AddWindowRaisesOrMovesAChild) {
  auto* a = Add(desktop, "a", {0, 0, 10, 10});
  auto* b = Add(desktop, "b", {0, 0, 10, 10});
  int n = desktop->GetChildCount();
  desktop->AddWindow(a);
  EXPECT_EQ(desktop->GetChildCount(), n);
  EXPECT_EQ(desktop->GetChild(n - 1), a);

  b->AddWindow(a);
  EXPECT_EQ(a->GetParent(), b);
  EXPECT_EQ(desktop->GetChildCount(), n - 1);
  EXPECT_EQ(b->GetChild(0), a);
}

TEST_F(DesktopTest, MovingAWindowMovesItsChildren) {
  auto* main = Add(desktop, "main", {10, 10, 110, 110});
  auto* child = Add(main, "child", {20, 20, 40, 40});
  main->MoveWindow(5, -5);
  RECT r;
  child->GetWindowRect(&r);
  EXPECT_EQ(r.left, 25);
  EXPECT_EQ(r.top, 15);
  // main stands at 15,5 by now, so this shifts it by -15,-5, and the child goes from 25,15,45,35
  // to 10,10,30,30. Its size stays.
  main->SetWindowPos({0, 0, 100, 100});
  child->GetWindowRect(&r);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.bottom, 30);
}

TEST_F(DesktopTest, FindWindowByIdSeesWindowsNotControls) {
  auto* top = Add<MainProbe>(desktop, "top", {0, 0, 10, 10});
  top->SetID(50);
  auto* nested = Add<MainProbe>(top, "nested", {0, 0, 10, 10});
  nested->SetID(73);
  auto* control = Add(top, "control", {0, 0, 10, 10});
  control->SetID(10);

  // The search from the desktop goes down through main windows, as nested shows, but passes over
  // plain ones; asking top itself finds its control. Controls built from a layout get their index
  // as ID, so the same number can turn up in many windows.
  EXPECT_EQ(desktop->FindWindowByID(50), top);
  EXPECT_EQ(desktop->FindWindowByID(73), nested);
  EXPECT_EQ(desktop->FindWindowByID(10), nullptr) << "a control's index must not pass for window 10";
  EXPECT_EQ(top->FindWindowByID(10), control);
}

TEST_F(DesktopTest, WindowBelowCursorSkipsTheAskingWindow) {
  auto* ground = Add(desktop, "ground", {0, 0, 100, 100});
  auto* dragged = Add(desktop, "dragged", {0, 0, 100, 100});
  auto* part = Add(dragged, "part", {0, 0, 50, 50});
  // The cursor is over part too, which lies inside dragged. With 3 the asking window is skipped
  // together with its children, with 0 a child of it is found.
  EXPECT_EQ(dragged->GetWindowBelowCursor(10, 10, 3), ground);
  EXPECT_EQ(dragged->GetWindowBelowCursor(10, 10, 0), part);
  EXPECT_EQ(dragged->GetWindowBelowCursor(500, 500, 3), nullptr);
}

TEST_F(DesktopTest, PaintDrawsInZOrderAndTheCursorLast) {
  auto* below = Add(desktop, "below", {0, 0, 100, 100});
  below->SetWindowTextA("below");
  auto* hidden = Add(desktop, "hidden", {0, 0, 100, 100});
  hidden->SetWindowTextA("hidden");
  hidden->SetVisible(FALSE);
  auto* above = Add(desktop, "above", {50, 0, 150, 100});
  above->SetBackColor(0);
  above->SetWindowTextA("above");
  auto* inner = Add(above, "inner", {60, 10, 90, 40});
  inner->SetWindowTextA("inner");
  FakeBitmap arrow(8, 8);
  // arrow lives on the stack and the desktop outlives this function, so the image is taken away
  // again at the end.
  desktop->GetDesktopCursor()->SetImage(&arrow);
  desktop->SetCursorOwnDraw(TRUE);
  Mouse(WM_MOUSEMOVE, 300, 200);

  desktop->OnPaint(&canvas);
  // A child follows its parent, and only the window with a back color is filled; 0 counts as a
  // color. The cursor's bitmap stands where the last move left it.
  EXPECT_EQ(canvas.calls,
            (Log{"text below 0,44", "fill 50,0,150,100", "text above 50,44", "text inner 60,19", "bitmap 300,200"}));
  desktop->GetDesktopCursor()->SetImage(nullptr);
}

TEST_F(DesktopTest, HoveringAWindowWithATooltipShowsTheSystemTooltip) {
  CToolTipLoader::GetInstance()->AddToolTip(9001, "tip text");
  auto* w = Add(desktop, "w", {0, 0, 50, 50});
  w->SetToolTipIndex(9001);
  Add(desktop, "plain", {100, 0, 150, 50});
  XToolTip* tip = desktop->GetSysToolTip();
  ASSERT_NE(tip, nullptr);

  Mouse(WM_MOUSEMOVE, 10, 10);
  EXPECT_TRUE(tip->IsVisible());
  EXPECT_STREQ(tip->GetText(), "tip text");
  Mouse(WM_MOUSEMOVE, 110, 10);
  EXPECT_FALSE(tip->IsVisible());
}

TEST(OrlithHelperTest, NoDesktopWithoutACanvas) {
  COrlithHelper helper;
  FakeFont font;
  EXPECT_EQ(helper.CreateOrlith(nullptr, nullptr, nullptr, nullptr, nullptr, &font), nullptr);
  EXPECT_EQ(helper.GetGameDesktop(), nullptr);
  EXPECT_EQ(helper.OnMessage(WM_LBUTTONDOWN, 0, 0), 0u);
  RecordingCanvas canvas;
  // A failed attempt leaves the helper usable, and nothing but a canvas and a font is given here.
  XWindow* desktop = helper.CreateOrlith(nullptr, &canvas, nullptr, nullptr, nullptr, &font);
  ASSERT_NE(desktop, nullptr);
  EXPECT_EQ(helper.CreateOrlith(nullptr, &canvas, nullptr, nullptr, nullptr, &font), desktop);
  EXPECT_EQ(desktop->GetID(), 0);
  EXPECT_EQ(desktop->GetWidth(), 800);
}

}  // namespace

TEST_F(DesktopTest, AcceleratorKeysOnlyGoToWindowsOfTheTree) {
  // This window is not added to the tree, so a registration kept for it would point at freed
  // memory after the delete below.
  auto* loose = new Probe<>(&log, "loose", RECT{0, 0, 10, 10});
  desktop->RegisterAccelKey('K', 0, loose);  // not under the desktop: refused
  delete loose;
  auto* inside = Add(desktop, "inside", RECT{0, 0, 10, 10});
  desktop->RegisterAccelKey('J', 0, inside);
  inside->Release();
  Take();
  // Neither key reaches a window that is gone.
  EXPECT_EQ(Key(WM_KEYDOWN, 'K'), 0u);
  EXPECT_EQ(Key(WM_KEYDOWN, 'J'), 0u);
  EXPECT_TRUE(Take().empty());
}

namespace {

// The hit test as a walk over every child: topmost ones from the top, then the
// others from the top; a transparent window lets the point through unless one of its
// children took it.
XWindow* WalkedHit(XWindow* w, int x, int y) {
  auto holds = [x, y](XWindow* c) { return c->IsVisible() && c->IsEnabled() && c->PtInWindow(x, y); };
  auto hitIn = [x, y](XWindow* c) -> XWindow* {
    XWindow* below = WalkedHit(c, x, y);
    // c coming back means none of its children took the point; only then does its transparency
    // count.
    return below == c && c->IsTransparent(POINT{x, y}) ? nullptr : below;
  };
  for (bool topmost : {true, false})
    for (int i = w->GetChildCount(); i-- > 0;) {
      XWindow* c = w->GetChild(i);
      // ! comes before ==, and it also turns the BOOL into a bool. In the first pass topmost is
      // true, and a child without the flag gives !FALSE == true, so it is skipped; in the second
      // pass the flagged ones are.
      if (!c->IsTopmost() == topmost || !holds(c)) continue;
      if (XWindow* found = hitIn(c)) return found;
    }
  return w;
}

}  // namespace

// A window of many children finds the same child as a walk over all of them, while its
// children are raised, moved, shown and hidden, made topmost, added and removed.
TEST(HitTest, ManyChildrenFindWhatAWalkOverAllOfThemFinds) {
  XWindow parent;
  parent.SetWindowPos(RECT{-50, -50, 1100, 800});
  // The first of them is stretched below from INT_MIN / 2 to INT_MAX / 2. Its width is 1073741823
  // + 1073741824 = 2147483647, the largest an int holds.
  std::vector<XWindow*> kids;
  unsigned seed = 7;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after few steps, so they are shifted away before the
    // remainder is taken. n must be above 0.
    return int((seed >> 8) % unsigned(n));
  };
  auto add = [&] {
    auto* c = new XWindow();
    const int x = next(1000) - 20, y = next(740) - 20;
    // The values in braces are evaluated left to right, which fixes the order of the two next
    // calls.
    c->SetWindowPos(RECT{x, y, x + 10 + next(400), y + 10 + next(300)});
    if (next(6) == 0) c->SetTopmost(TRUE);
    if (next(5) == 0) c->SetTransparent(TRUE);
    if (next(8) == 0) c->SetVisible(FALSE);
    if (next(3) == 0) {  // a control inside, which a transparent window passes the point to
      auto* inner = new XWindow();
      // c can be as small as 10 by 10, so the control may reach past it. The walk tries it only
      // where c holds the point as well.
      inner->SetWindowPos(RECT{x + 2, y + 2, x + 30, y + 20});
      inner->SetParent(c);
      c->AddWindow(inner);
    }
    c->SetParent(&parent);
    parent.AddWindow(c);
    kids.push_back(c);
  };
  for (int i = 0; i < 120; ++i) add();
  // One far out, so that the grid spans extreme coordinates too.
  kids[0]->SetWindowPos(RECT{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2});
  // Each round compares 200 points and then changes the children, which the next round's points
  // put to the test. With round % 6 each kind of change comes ten times.
  for (int round = 0; round < 60; ++round) {
    for (int p = 0; p < 200; ++p) {
      const int x = next(1200) - 100, y = next(900) - 100;
      ASSERT_EQ(parent.GetChildWindowFromPoint(x, y), WalkedHit(&parent, x, y)) << "round " << round << " at " << x << "," << y;
    }
    XWindow* c = kids[size_t(next(int(kids.size())))];
    switch (round % 6) {
      case 0: parent.AddWindow(c); break;  // raised
      case 1: c->MoveWindow(next(200) - 100, next(200) - 100); break;
      case 2: c->SetVisible(!c->IsVisible()); break;
      case 3: c->SetTopmost(!c->IsTopmost()); break;
      case 4: add(); break;
      case 5:
        // The pointer has to leave kids along with the child, or a later pick would use it. One
        // child is added for each one removed, so kids does not run empty.
        std::erase(kids, c);
        c->Release();
        break;
    }
    parent.AddWindow(kids[size_t(next(int(kids.size())))]);  // a click raises one every round
  }
}
