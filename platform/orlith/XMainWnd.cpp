/*
 * Keeps a list of the main windows that exist and gives each its dragging, raising and Escape
 * handling. The constructor adds the window to the list and the destructor takes it out, so the
 * list owns nothing and runs in order of construction, not of depth on the screen.
 */
#include "platform/orlith/XWindow.h"

#include "platform/orlith/XDesktop.h"

#include <algorithm>

#include "platform/orlith/Paint.h"

namespace {
std::vector<XMainWnd*>& Registry() {
  static std::vector<XMainWnd*> windows;
  return windows;
}
}  // namespace

const std::vector<XMainWnd*>& orlith::MainWindows() { return Registry(); }

XMainWnd::XMainWnd() {
  Registry().push_back(this);
  m_traits |= WNDTRAIT_MAINWND;
  m_type = WNDTYPE_MAINWND;
  m_bMovable = TRUE;
}

// While the window is dragged it follows the mouse; the drag point moves along.
BOOL XMainWnd::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  // Needs the capture and the desktop's mouse-move window to be this one; otherwise the base gets
  // the message.
  if ((flags & MK_LBUTTON) && IsCapture() && GetMouseMove() == this) {
    int dx = pt.x - m_dragPoint.x, dy = pt.y - m_dragPoint.y;
    m_dragPoint = pt;
    if (dx || dy) MoveWindow(dx, dy);
    return TRUE;
  }
  return XWindow::OnMouseMove(flags, keys, pt);
}

XMainWnd::~XMainWnd() { std::erase(Registry(), this); }

BOOL XMainWnd::CanEscape() { return TRUE; }

// Escape only hides the window: it stays in the list and keeps its children.
void XMainWnd::OnEscape() { SetVisible(FALSE); }

void XMainWnd::BringToTopLevel() {
  // Adding a child that is already listed moves it to the end of the parent's list, which is
  // painted last.
  if (m_pParent) m_pParent->AddWindow(this);
}

BOOL XMainWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (key == uint32_t(VK_ESCAPE) && CanEscape()) {
    OnEscape();
    return TRUE;
  }
  return XWindow::OnKeyDown(key, flags);
}
