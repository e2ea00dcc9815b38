// The desktop: the root of every window. It hit-tests, keeps focus, capture, the
// window under the mouse and the active window, routes Win32 input messages and
// paints the tree (and, when asked, the cursor) onto the canvas.
#pragma once

#include <map>
#include <utility>

#include "platform/orlith/Signal.h"
#include "platform/orlith/TimeAxis.h"
#include "platform/orlith/XWindow.h"

class XToolTip;

// Tooltip boxes shown together, one under the other, from a start point.
class ORLITH_API XTooltipGroup {
 public:
  XTooltipGroup() = default;
  XTooltipGroup(const XTooltipGroup&) = delete;
  XTooltipGroup& operator=(const XTooltipGroup&) = delete;
  ~XTooltipGroup() { Clear(); }

  void SetDesktop(XWindow* desktop) { m_pDesktop = desktop; }
  // A box with the text at the alpha (0..256); the group owns it.
  XToolTip* AddToolTip(const char* text, int alpha);
  void Clear();
  // The first box's top-left corner; width, when above 0, is the room the boxes keep
  // to the left of it (they open leftwards when they would leave the desktop).
  void SetStartPoint(int x, int y, int width = 0);
  void Show();
  void Hide();
  BOOL IsVisible() const { return m_bShown; }
  int GetCount() const { return int(m_tips.size()); }
  XToolTip* GetToolTip(int i) const { return i >= 0 && i < GetCount() ? m_tips[size_t(i)] : nullptr; }
  // A box left the tree on its own (its parent went): it is forgotten.
  void Forget(XWindow* w);

 private:
  XWindow* m_pDesktop = nullptr;
  std::vector<XToolTip*> m_tips;
  POINT m_start{0, 0};
  int m_width = 0;
  BOOL m_bShown = FALSE;
};

class ORLITH_API XDesktop : public XWindow {
 public:
  XDesktop();
  ~XDesktop() override;

  // The desktop made last, while it lives.
  static XDesktop* GetInstance();

  // Any top window, or any window below them, with this id (top windows first).
  XWindow* FindWindowByID(int id) override;
  void OnPaint(ICanvas* canvas) override;

  // The canvas Update draws on.
  void SetCanvas(ICanvas* canvas) { m_pCanvas = canvas; }
  ICanvas* GetCanvas() const { return m_pCanvas; }
  // Adds the rectangle to the part to redraw.
  void Invalidate(const RECT& r);
  const RECT& GetInvalidRect() const { return m_invalid; }
  // Redraws the marked part of the canvas, the windows clipped to it, and unmarks it.
  void Update();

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
  XWindow* GetMouseMoveWindow() const { return m_pMouseMove; }
  // The window being dragged; its drag point starts at pt.
  void BeginMouseMove(XWindow* w, POINT pt);
  void EndMouseMove(XWindow* w) {
    if (m_pMouseMove == w) m_pMouseMove = nullptr;
  }
  XCursor* GetCurrentCursor() { return &m_cursor; }
  void SetExternPtr(void* p) { m_pExtern = p; }
  void* GetExternPtr() const { return m_pExtern; }
  XTooltipGroup* GetToolTipGroup() { return &m_tipGroup; }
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

  // The window under the mouse changed (null: none).
  Signal1<XWindow*> m_sigMouseWindow;
  // The system's input language changed: a pointer to the new layout handle.
  Signal1<HKL*> m_sigInputLang;

 private:
  XCursor m_cursor;
  BOOL m_bCursorOwnDraw = FALSE;
  XWindow* m_pFocus = nullptr;
  XWindow* m_pCapture = nullptr;
  XWindow* m_pHover = nullptr;
  XWindow* m_pActive = nullptr;
  XWindow* m_pMouseMove = nullptr;
  void* m_pExtern = nullptr;
  XTooltipGroup m_tipGroup;
  ICanvas* m_pCanvas = nullptr;
  RECT m_invalid{0, 0, 0, 0};
  XToolTip* m_pSysToolTip = nullptr;
  IBitmap* m_pScrollBarBitmap = nullptr;
  ITimeAxis* m_pTimeAxis = nullptr;
  BOOL m_bAutoToolTip = FALSE;  // the system tooltip shows the hovered window's text
  std::map<std::pair<uint32_t, uint32_t>, XWindow*> m_accelKeys;

  uint32_t RouteMouse(uint32_t msg, uint32_t wParam, long lParam);
  uint32_t RouteKey(uint32_t msg, uint32_t wParam, long lParam);
  void UpdateHover(XWindow* hit, POINT pt);
  void PaintClipped(ICanvas* canvas, const RECT* clip);
};
