// A window that another window shows, moves or talks to without owning it. The client
// may destroy any window by id at any time, so the holder asks for it each time: a
// window that has gone, or whose place is now taken by a window of another id, is
// answered as none.
#pragma once

#include "platform/orlith/XWindow.h"

class CWndRef {
 public:
  CWndRef() = default;
  CWndRef(XWindow* w) : m_pWnd(w), m_nId(w ? w->GetID() : 0) {}

  XWindow* Get() const { return XWindow::IsLive(m_pWnd) && m_pWnd->GetID() == m_nId ? m_pWnd : nullptr; }
  template <class T>
  T* As() const {
    return dynamic_cast<T*>(Get());
  }
  // Whether it names that window, live or not: a comparison only, never a use.
  bool Is(const XWindow* w) const { return w && w == m_pWnd; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  XWindow* m_pWnd = nullptr;
  int m_nId = 0;
};
