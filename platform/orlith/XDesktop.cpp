#include "platform/orlith/XDesktop.h"

#include <algorithm>

#include "platform/orlith/Paint.h"
#include "platform/orlith/XToolTip.h"

using namespace orlith;

// Where the system tooltip opens, from the cursor.
static const int kToolTipDx = 12;
static const int kToolTipDy = 20;

static XDesktop* g_instance = nullptr;

XDesktop::XDesktop() {
  g_instance = this;
  m_tipGroup.SetDesktop(this);
}

XDesktop::~XDesktop() {
  // Released here rather than by ~XWindow, so that every child still finds this
  // desktop, with its pointers and accelerators, while it goes.
  m_tipGroup.Clear();
  ReleaseChildren();
  if (g_instance == this) g_instance = nullptr;
}

XDesktop* XDesktop::GetInstance() { return g_instance; }

void XDesktop::BeginMouseMove(XWindow* w, POINT pt) {
  m_pMouseMove = w;
  if (w) w->m_dragPoint = pt;
}

// Whether w is root or lies below it.
static bool InSubtree(const XWindow* w, XWindow* root) {
  for (XWindow* p = const_cast<XWindow*>(w); p; p = p->GetParent())
    if (p == root) return true;
  return false;
}

// Depth first: the first main window below w with this id.
static XWindow* FindMainWindowBelow(XWindow* w, int id) {
  for (int i = 0; i < w->GetChildCount(); ++i) {
    XWindow* c = w->GetChild(i);
    if (c->GetID() == id && dynamic_cast<XMainWnd*>(c)) return c;
    if (XWindow* found = FindMainWindowBelow(c, id)) return found;
  }
  return nullptr;
}

XWindow* XDesktop::FindWindowByID(int id) {
  if (XWindow* top = XWindow::FindWindowByID(id)) return top;
  // Below the top windows only windows count: a control's id is its index in its
  // parent and would shadow a window id that is not made yet. Mostly no main window
  // of this desktop has the id (a window asked after before it is made) or one has;
  // only for several is the tree's order asked.
  XWindow* only = nullptr;
  int matches = 0;
  for (XMainWnd* w : MainWindows())
    if (w->GetID() == id && InSubtree(w, this) && ++matches == 1) only = w;
  if (matches < 2) return only;
  for (XWindow* top : m_children)
    if (XWindow* found = FindMainWindowBelow(top, id)) return found;
  return nullptr;
}

void XDesktop::OnPaint(ICanvas* canvas) {
  PaintClipped(canvas, nullptr);
  m_invalid = {0, 0, 0, 0};
}

void XDesktop::Invalidate(const RECT& r) {
  if (IsEmpty(r)) return;
  m_invalid = IsEmpty(m_invalid) ? r
                                 : RECT{std::min(m_invalid.left, r.left), std::min(m_invalid.top, r.top),
                                        std::max(m_invalid.right, r.right), std::max(m_invalid.bottom, r.bottom)};
}

void XDesktop::Update() {
  RECT dirty = m_invalid;
  m_invalid = {0, 0, 0, 0};
  if (!m_pCanvas || IsEmpty(dirty)) return;
  PaintClipped(m_pCanvas, &dirty);
}

void XDesktop::PaintClipped(ICanvas* canvas, const RECT* clip) {
  if (!canvas) return;
  canvas->SetClip(clip);
  for (XWindow* c : GetZOrder())
    if (c->IsVisible()) c->OnPaint(canvas);
  canvas->SetClip(nullptr);
  if (m_bCursorOwnDraw && m_cursor.GetImage()) {
    POINT pt = m_cursor.GetPos();
    DrawImage(canvas, m_cursor.GetImage(), pt.x, pt.y, 256, false);
  }
}

void XDesktop::SetFocusWindow(XWindow* w) {
  if (w == m_pFocus) return;
  XWindow* old = m_pFocus;
  m_pFocus = w;
  if (old) old->OnKillFocus();
  if (w && w == m_pFocus) w->OnSetFocus();
}

void XDesktop::SetActiveWindow(XWindow* w) {
  if (w == m_pActive) return;
  XWindow* old = m_pActive;
  m_pActive = w;
  if (old) old->OnActivate(FALSE);
  if (w && w == m_pActive) w->OnActivate(TRUE);
}

// Only a window of this desktop's tree may take a key: the desktop forgets it when it
// leaves the tree, and would not hear of one outside it.
void XDesktop::RegisterAccelKey(uint32_t key, uint32_t modifier, XWindow* target) {
  if (target && InSubtree(target, this))
    m_accelKeys[{key, modifier}] = target;
  else
    m_accelKeys.erase({key, modifier});
}

void XDesktop::UnRegisterAccelKey(uint32_t key, uint32_t modifier) { m_accelKeys.erase({key, modifier}); }


void XDesktop::ForgetWindow(XWindow* w) {
  if (!w || w == this) return;
  if (InSubtree(m_pFocus, w)) m_pFocus = nullptr;
  if (InSubtree(m_pCapture, w)) m_pCapture = nullptr;
  if (InSubtree(m_pHover, w)) {
    m_pHover = nullptr;
    // The tip may show a picture of the window's owner, which can go with it.
    if (m_bAutoToolTip && m_pSysToolTip && !InSubtree(m_pSysToolTip, w)) {
      m_pSysToolTip->SetImage(nullptr);
      m_pSysToolTip->Hide();
      m_bAutoToolTip = FALSE;
    }
  }
  if (InSubtree(m_pActive, w)) m_pActive = nullptr;
  if (InSubtree(m_pMouseMove, w)) m_pMouseMove = nullptr;
  m_tipGroup.Forget(w);
  if (InSubtree(m_pSysToolTip, w)) m_pSysToolTip = nullptr;
  std::erase_if(m_accelKeys,
                [w](const auto& entry) { return !XWindow::IsLive(entry.second) || InSubtree(entry.second, w); });
}

uint32_t XDesktop::RouteMessage(uint32_t msg, uint32_t wParam, long lParam) {
  switch (msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEWHEEL:
      return RouteMouse(msg, wParam, lParam);
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
      return RouteKey(msg, wParam, lParam);
    case WM_INPUTLANGCHANGE: {
      HKL layout = reinterpret_cast<HKL>(uintptr_t(uint32_t(lParam)));
      m_sigInputLang.emit(&layout);
      return 1;
    }
    default:
      return 0;
  }
}

// Whether w is still in the tree under root; safe on a window that a handler deleted.
static bool Holds(XWindow* root, XWindow* w) { return w != root && XWindow::IsLive(w) && InSubtree(w, root); }

// Whether a window may take input now.
static bool TakesInput(XWindow* w) { return w && w->IsReallyVisible() && w->IsEnabled(); }

uint32_t XDesktop::RouteMouse(uint32_t msg, uint32_t wParam, long lParam) {
  POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  m_cursor.SetPos(pt);
  XWindow* hit = GetChildWindowFromPoint(pt.x, pt.y);
  if (hit == this) hit = nullptr;
  UpdateHover(hit, pt);
  hit = m_pHover;  // null when an enter or exit handler closed it

  if (m_pCapture && !TakesInput(m_pCapture)) m_pCapture = nullptr;
  if (m_pMouseMove && m_pMouseMove != m_pCapture) m_pMouseMove = nullptr;
  XWindow* target = m_pCapture ? m_pCapture : hit;
  if (!target) return 0;

  if (msg == WM_MOUSEMOVE) {
    target->OnMouseMove(wParam, wParam, pt);
    return 1;
  }
  if (msg == WM_MOUSEWHEEL) {
    target->OnMouseWheel(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam), pt.x, pt.y);
    return 1;
  }
  bool down = msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDOWN ||
              msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDOWN;
  uint32_t button = msg <= WM_LBUTTONDBLCLK ? MOUSE_LEFT : msg <= WM_RBUTTONDBLCLK ? MOUSE_RIGHT : MOUSE_MIDDLE;

  if (!down) {
    // Capture ends before the handler runs: the handler may close the window.
    if (m_pCapture == target) m_pCapture = nullptr;
    if (button == MOUSE_LEFT) EndMouseMove(target);
    target->OnMouseUp(button, wParam, pt.x, pt.y);
    return 1;
  }

  // Handlers may close windows at each step; the next step looks again.
  SetFocusWindow(target);
  if (!Holds(this, target)) return 1;
  XWindow* top = target;
  while (top->GetParent() != this) top = top->GetParent();
  if (auto* main = dynamic_cast<XMainWnd*>(top)) {
    main->BringToTopLevel();
    if (Holds(this, main)) SetActiveWindow(main);
    if (!Holds(this, target)) return 1;
  }
  m_pCapture = target;
  // A press on a movable window or on a part of one that lets it move (not a control
  // that takes the press itself) starts dragging that window.
  if (button == MOUSE_LEFT) {
    XWindow* mover = target;
    while (mover && mover != this && !mover->IsMovable()) mover = mover->GetParent();
    if (mover == target) BeginMouseMove(target, pt);
  }
  target->OnMouseDown(button, wParam, pt.x, pt.y);
  return 1;
}

uint32_t XDesktop::RouteKey(uint32_t msg, uint32_t wParam, long lParam) {
  uint32_t flags = uint32_t(lParam);
  if (msg == WM_KEYDOWN) {
    uint32_t modifier = 0;
    if (GetKeyState(VK_CONTROL) & 0x8000) modifier |= 2;
    if (GetKeyState(VK_SHIFT) & 0x8000) modifier |= 4;
    auto it = m_accelKeys.find({wParam, modifier});
    if (it != m_accelKeys.end() && XWindow::IsLive(it->second) && TakesInput(it->second) &&
        it->second->OnAccelKey(wParam, modifier))
      return 1;
  }
  // The focus window first, then each parent while the handler answers it has not
  // handled the key.
  std::vector<XWindow*> chain;
  for (XWindow* w = m_pFocus; w && w != this; w = w->GetParent()) chain.push_back(w);
  for (XWindow* w : chain) {
    if (!Holds(this, w)) break;
    if (!TakesInput(w)) continue;
    BOOL taken = msg == WM_KEYDOWN ? w->OnKeyDown(wParam, flags)
                 : msg == WM_KEYUP ? w->OnKeyUp(wParam, flags)
                                   : w->OnChar(wParam, flags);
    if (taken != KEY_NOT_HANDLED) return 1;
  }
  return 0;
}

void XDesktop::UpdateHover(XWindow* hit, POINT pt) {
  if (hit == m_pHover) return;
  XWindow* old = m_pHover;
  m_pHover = hit;
  if (old) old->OnMouseExit();
  if (hit && hit == m_pHover) hit->OnMouseEnter();
  if (hit == m_pHover) m_sigMouseWindow.emit(hit);

  XToolTip* tip = m_pSysToolTip;
  if (!tip) return;
  const char* text = m_pHover ? m_pHover->GetToolTipShown() : nullptr;
  if (text) {
    uint16_t fore, back;
    if (m_pHover->GetToolTipColours(&fore, &back))
      tip->SetColours(fore, back);
    else
      tip->ResetColours();
    tip->SetImage(m_pHover->GetToolTipImage());
    tip->SetText(text);
    tip->Show(pt.x + kToolTipDx, pt.y + kToolTipDy);
    m_bAutoToolTip = TRUE;
  } else if (m_bAutoToolTip) {
    tip->SetImage(nullptr);
    tip->ResetColours();
    tip->Hide();
    m_bAutoToolTip = FALSE;
  }
}

// ---- the tooltip group ---------------------------------------------------------------

XToolTip* XTooltipGroup::AddToolTip(const char* text, int alpha) {
  auto* tip = new XToolTip;
  tip->SetID(-1);
  tip->SetText(text);
  tip->SetAlpha(alpha < 0 ? 0 : alpha > 256 ? 256 : alpha);
  tip->SetVisible(FALSE);
  tip->SetTopmost(TRUE);
  if (m_pDesktop) m_pDesktop->AddWindow(tip);
  m_tips.push_back(tip);
  if (m_bShown) Show();
  return tip;
}

void XTooltipGroup::Clear() {
  std::vector<XToolTip*> tips;
  tips.swap(m_tips);
  for (XToolTip* tip : tips)
    if (XWindow::IsLive(tip)) tip->Release();
  m_bShown = FALSE;
}

void XTooltipGroup::SetStartPoint(int x, int y, int width) {
  m_start = {x, y};
  m_width = width;
  if (m_bShown) Show();
}

void XTooltipGroup::Show() {
  m_bShown = TRUE;
  int y = m_start.y;
  for (XToolTip* tip : m_tips) {
    int x = m_start.x;
    // Boxes that would leave the desktop on the right open to the left of the room.
    if (m_pDesktop && m_width > 0 && x + tip->GetWidth() > m_pDesktop->GetWidth()) x = m_start.x - tip->GetWidth();
    tip->Show(x, y);
    y += tip->GetHeight();
  }
}

void XTooltipGroup::Hide() {
  m_bShown = FALSE;
  for (XToolTip* tip : m_tips) tip->Hide();
}

void XTooltipGroup::Forget(XWindow* w) {
  std::erase_if(m_tips, [w](XToolTip* tip) { return InSubtree(tip, w); });
}
