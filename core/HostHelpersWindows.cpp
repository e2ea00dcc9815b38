// The host helpers that open, toggle and place windows through the window manager.
#include "core/HostHelpers.h"

#include <algorithm>

#include "contract/WindowIds.h"
#include "core/EventWnd.h"
#include "core/HostHelpersShared.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "core/Vaskel.h"

using namespace hosthelpers;

namespace {

// Which of the two shape-shift windows the camp shows; both must exist.
void ShowCampWnd(IVaskel* vaskel, int camp) {
  // Compared with zero because the remainder of a negative odd number is -1. Camp 0 counts as
  // even.
  bool odd = camp % 2 != 0;
  vaskel->ShowWnd(WND_SHAPESHIFT_EVEN, odd ? SHOW_MODE_HIDE : SHOW_MODE_SHOW);
  vaskel->ShowWnd(WND_SHAPESHIFT_ODD, odd ? SHOW_MODE_SHOW : SHOW_MODE_HIDE);
}

void HideCampWnds(IVaskel* vaskel) {
  vaskel->ShowWnd(WND_SHAPESHIFT_EVEN, SHOW_MODE_HIDE);
  vaskel->ShowWnd(WND_SHAPESHIFT_ODD, SHOW_MODE_HIDE);
}

}  // namespace

// The three pages act as one window: if at least one is visible all are hidden, otherwise only the
// first is opened.
void ToggleOccupationWnd() {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  const int ids[] = {WND_OCCUPATION_PAGE1, WND_OCCUPATION_PAGE2, WND_OCCUPATION_PAGE3};
  for (int id : ids) {
    // All pages must exist before one is shown or hidden, so a failed creation leaves their
    // visibility as it was.
    if (!vaskel->CreateWnd(id)) return;
  }
  bool anyVisible = false;
  for (int id : ids) anyVisible = anyVisible || vaskel->IsWndVisible(id);
  if (!anyVisible) {
    vaskel->ShowWnd(WND_OCCUPATION_PAGE1, SHOW_MODE_SHOW);
    // Sent after the page is shown, and only when opening.
    vaskel->SendEvent(WND_OCCUPATION_PAGE1, 18, 0, 0);
    return;
  }
  for (int id : ids) vaskel->ShowWnd(id, SHOW_MODE_HIDE);
}

void ToggleCultivationWnd() {
  // Posted from its 30-byte buffer: the host reads the text to its zero.
  static const char kNoCamp[30] = "您还没有选择您的修验阵营。";
  ICultivationData* camp = Data<ICultivationData>(DATA_CULTIVATION);
  if (!camp) {
    ShowSystemMsg(kNoCamp, sizeof kNoCamp);
    return;
  }
  IVaskel* vaskel = Manager();
  // Both windows are created first, since the visibility test and ShowCampWnd deal with the pair.
  if (!vaskel || !vaskel->CreateWnd(WND_SHAPESHIFT_EVEN) || !vaskel->CreateWnd(WND_SHAPESHIFT_ODD)) return;
  if (vaskel->IsWndVisible(WND_SHAPESHIFT_EVEN) || vaskel->IsWndVisible(WND_SHAPESHIFT_ODD)) {
    HideCampWnds(vaskel);
    return;
  }
  int value = camp->GetCamp();
  ShowCampWnd(vaskel, value);
  // Camp 0 still opens the even window; the message comes in addition to it.
  if (value == 0) ShowSystemMsg(kNoCamp, sizeof kNoCamp);
}

// Unlike the toggle, this sets a given state and posts no message. Hiding needs neither the camp
// data nor the creation of the windows; showing needs both and otherwise does nothing.
void ShowCultivationWnd(int show) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  if (!show) {
    HideCampWnds(vaskel);
    return;
  }
  ICultivationData* camp = Data<ICultivationData>(DATA_CULTIVATION);
  if (!camp || !vaskel->CreateWnd(WND_SHAPESHIFT_EVEN) || !vaskel->CreateWnd(WND_SHAPESHIFT_ODD)) return;
  ShowCampWnd(vaskel, camp->GetCamp());
}

void TogglePetWnd(int wndId) {
  IPetData* pets = GetPetData();
  // Until the pet data is loaded the window can be neither opened nor closed here; the player gets
  // a message instead.
  if (!pets || !pets->IsLoaded()) {
    ShowSystemMsg("数据读取中，请稍候", 64);
    return;
  }
  IVaskel* vaskel = Manager();
  if (vaskel) vaskel->ShowWnd(wndId, vaskel->IsWndVisible(wndId) ? SHOW_MODE_HIDE : SHOW_MODE_SHOW);
}

// Lines up the top left corners of both windows. PlaceWindow does not test its window for null, so
// wnd is tested here.
void MoveWndToWnd(XWindow* wnd, int refWndId) {
  IVaskel* vaskel = Manager();
  XWindow* ref = vaskel && wnd ? vaskel->CreateWnd(refWndId) : nullptr;
  if (!ref) return;
  RECT target;
  ref->GetWindowRect(&target);
  PlaceWindow(wnd, target.left, target.top);
}

// Moves the window and keeps its size; w must not be null. Positions are 64 bits wide so that
// callers can pass sums that do not fit an int.
void PlaceWindow(XWindow* w, int64_t x, int64_t y) {
  RECT r;
  w->GetWindowRect(&r);
  const RECT to = RectAtClamped(x, y, int64_t(r.right) - r.left, int64_t(r.bottom) - r.top);
  // A move across the whole range does not fit one int offset.
  for (int64_t dx = int64_t(to.left) - r.left, dy = int64_t(to.top) - r.top; dx || dy;) {
    // MoveWindow takes an offset, so the way is covered in steps: 3000000000 becomes 2147483647
    // and then 852516353. The loop ends when both remainders are zero.
    const int stepX = ClampToInt(dx), stepY = ClampToInt(dy);
    w->MoveWindow(stepX, stepY);
    dx -= stepX;
    dy -= stepY;
  }
}

// Puts the popup's bottom right corner at the button's top left one: a popup of 120 by 80 for a
// button at (300, 200) goes to (180, 120). Both windows must exist.
void PlacePopupAtButton(XWindow* popup, XWindow* button) {
  RECT b, p;
  button->GetWindowRect(&b);
  popup->GetWindowRect(&p);
  int64_t left = int64_t(b.left) - (int64_t(p.right) - p.left), top = int64_t(b.top) - (int64_t(p.bottom) - p.top);
  // A popup too large for the room before the button starts at 0 and may then cover it: a button
  // at 50 with a width of 120 would give -70.
  PlaceWindow(popup, std::max<int64_t>(left, 0), std::max<int64_t>(top, 0));
}

// Does not look at the visibility, so a second call repeats the request instead of switching the
// window as the toggles do.
void OpenWnd(int wndId) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  vaskel->CreateWnd(wndId);
  vaskel->ShowWnd(wndId, 5);
}

// Asks the current CVaskel, not Manager(); null when there is none.
XWindow* FindExistingWnd(int wndId) {
  CVaskel* vaskel = CVaskel::Current();
  return vaskel ? vaskel->FindExistingWnd(wndId) : nullptr;
}
