// The desktop: the root of every window. It hit-tests, keeps focus, capture, the
// window under the mouse and the active window, routes Win32 input messages and
// paints the tree (and, when asked, the cursor) onto the canvas.
#pragma once

#include <map>
#include <utility>

#include "platform/orlith/TimeAxis.h"
#include "platform/orlith/XWindow.h"

class XToolTip;

class ORLITH_API XDesktop : public XWindow {
 public:
  XDesktop();
  ~XDesktop() override;

  // Any top window, or any window below them, with this id (top windows first).
  XWindow* FindWindowByID(int id) override;
  void OnPaint(ICanvas* canvas) override;

  // Routes a Win32 message (mouse, key, char); the result is what the host gets back.
  uint32_t RouteMessage(uint32_t msg, uint32_t wParam, long lParam);

  void SetCursorOwnDraw(BOOL ownDraw) { m_bCursorOwnDraw = ownDraw; }
  BOOL IsCursorOwnDraw() const { return m_bCursorOwnDraw; }
  XCursor* GetDesktopCursor() { return &m_cursor; }

  XWindow* GetFocusWindow() const { return m_pFocus; }
  void SetFocusWindow(XWindow* w);
  XWindow* GetCaptureWindow() const { return m_pCapture; }
  void SetCaptureWindow(XWindow* w) { m_pCapture = w; }
  XWindow* GetHoverWindow() const { return m_pHover; }
  XWindow* GetActiveWindow() const { return m_pActive; }
  void SetActiveWindow(XWindow* w);
  XToolTip* GetSysToolTip() const { return m_pSysToolTip; }
  void SetSysToolTip(XToolTip* tip) { m_pSysToolTip = tip; }
  IBitmap* GetSysScrollBarBitmap() const { return m_pScrollBarBitmap; }
  void SetSysScrollBarBitmap(IBitmap* b) { m_pScrollBarBitmap = b; }
  ITimeAxis* GetTimeAxis() const { return m_pTimeAxis; }
  void SetTimeAxis(ITimeAxis* axis) { m_pTimeAxis = axis; }

  void RegisterAccelKey(uint32_t key, uint32_t modifier, XWindow* target);
  void UnRegisterAccelKey(uint32_t key, uint32_t modifier);

  // A window leaves the tree: focus, capture, hover, active and accelerators forget it.
  void ForgetWindow(XWindow* w);

 private:
  XCursor m_cursor;
  BOOL m_bCursorOwnDraw = FALSE;
  XWindow* m_pFocus = nullptr;
  XWindow* m_pCapture = nullptr;
  XWindow* m_pHover = nullptr;
  XWindow* m_pActive = nullptr;
  XToolTip* m_pSysToolTip = nullptr;
  IBitmap* m_pScrollBarBitmap = nullptr;
  ITimeAxis* m_pTimeAxis = nullptr;
  BOOL m_bAutoToolTip = FALSE;  // the system tooltip shows the hovered window's text
  std::map<std::pair<uint32_t, uint32_t>, XWindow*> m_accelKeys;

  uint32_t RouteMouse(uint32_t msg, uint32_t wParam, long lParam);
  uint32_t RouteKey(uint32_t msg, uint32_t wParam, long lParam);
  void UpdateHover(XWindow* hit, POINT pt);
};
