// Cells whose window hears their mouse, and the desktop tooltip beside the mouse that
// such windows show over them.
#pragma once

#include <functional>
#include <string>

#include "controls/ItemViewBoxMgr.h"

// Cells whose window hears their mouse too: the library hands a press, a release or a
// move to the cell under the mouse only, and the windows that need them judge them by the cells'
// rectangles (desktop coordinates).
class CForwardingViewBoxMgr final : public CItemViewBoxMgr {
 public:
  std::function<void(u32 button, int x, int y)> m_onPress;
  std::function<void(u32 button, int x, int y)> m_onRelease;
  std::function<void(int x, int y)> m_onMove;

  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override {
    int r = CItemViewBoxMgr::OnCellMouseDown(button, keys, x, y, index);
    if (m_onPress) m_onPress(button, x, y);
    return r;
  }
  int OnCellMouseUp(u32 button, u32 keys, int x, int y, int index) override {
    int r = CItemViewBoxMgr::OnCellMouseUp(button, keys, x, y, index);
    if (m_onRelease) m_onRelease(button, x, y);
    return r;
  }
  int OnCellMouseMove(u32, u32, int x, int y, int) override {
    if (m_onMove) m_onMove(x, y);
    return 0;
  }
};

// Puts text in the desktop's system tooltip and shows it at (x + 50, y). A null text
// shows nothing and takes nothing down: the tip under the mouse may be a cell's own,
// and the library, not the page, hides the system tooltip.
void ShowSideToolTip(XWindow* w, const char* text, int x, int y);
// The same where an empty text, too, shows nothing.
inline void ShowSideToolTip(XWindow* w, const std::string& text, int x, int y) {
  ShowSideToolTip(w, text.empty() ? nullptr : text.c_str(), x, y);
}
