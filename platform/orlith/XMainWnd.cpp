#include "platform/orlith/XWindow.h"

XMainWnd::XMainWnd() {
  m_traits |= WNDTRAIT_MAINWND;
  m_type = WNDTYPE_MAINWND;
}

XMainWnd::~XMainWnd() = default;

BOOL XMainWnd::CanEscape() { return TRUE; }

void XMainWnd::OnEscape() { SetVisible(FALSE); }

void XMainWnd::BringToTopLevel() {
  if (m_pParent) m_pParent->AddWindow(this);
}

BOOL XMainWnd::OnKeyDown(uint32_t key, uint32_t flags) {
  if (key == uint32_t(VK_ESCAPE) && CanEscape()) {
    OnEscape();
    return TRUE;
  }
  return XWindow::OnKeyDown(key, flags);
}
