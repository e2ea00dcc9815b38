// The widget library's window classes: XWindow, XMainWnd, XGeneralMainWnd, XCursor
// and XDesktop. Windows form a tree under the desktop; rectangles are in desktop
// (screen) coordinates; the last child of a parent is the topmost.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/assetry/Assetry.h"
#include "platform/easel/Easel.h"
#include "platform/win32/Win32.h"

#define ORLITH_API __attribute__((visibility("default")))

class XDesktop;
class XCursor;
class XToolTip;
class XTooltipGroup;

// GetWndTraits bits.
enum : uint32_t { WNDTRAIT_MAINWND = 0x100, WNDTRAIT_GENERALMAINWND = 0x200 };

// Mouse buttons of OnMouseDown / OnMouseUp.
enum : uint32_t { MOUSE_LEFT = 1, MOUSE_RIGHT = 2, MOUSE_MIDDLE = 3 };

// Text alignment.
enum : int { ALIGN_LEFT = 0, ALIGN_CENTER = 1, ALIGN_RIGHT = 2 };

// GetWindowType codes of the library's own classes.
enum : int {
  WNDTYPE_WINDOW = 0,
  WNDTYPE_MAINWND = 1,
  WNDTYPE_GENERALMAINWND = 2,
  WNDTYPE_BUTTON = 4,
  WNDTYPE_CHECKBOX = 7,
  WNDTYPE_EDIT = 8,
  WNDTYPE_STATICBITMAP = 15,
  WNDTYPE_SCROLLBAR = 16,
  WNDTYPE_LINKTEXT = 17,
  WNDTYPE_HTML = 18,
  WNDTYPE_CHAT = 19,
  WNDTYPE_ANIMATE = 20,
  WNDTYPE_TOOLTIP = 21,
  WNDTYPE_LABEL = 9,
  WNDTYPE_PROGRESS = 22,
  WNDTYPE_LISTBOX = 23,
  WNDTYPE_RADIO = 24,
  WNDTYPE_RADIOGROUP = 25,
  WNDTYPE_CONTROL = 26,
};

// The type code of a stock control class, for checks before a cast.
template <class T>
struct WndTypeTrait;

class ORLITH_API XWindow {
 public:
  XWindow();
  XWindow(const XWindow&) = delete;
  XWindow& operator=(const XWindow&) = delete;

  // ---- virtual operations, in slot order ------------------------------------------
  virtual ~XWindow();  // releases the children
  virtual void Release();  // detaches from the parent and deletes the window
  // Whether the mouse at pt (desktop coordinates) passes through to what lies below;
  // by default what the form without a point answers.
  virtual BOOL IsTransparent(POINT pt);
  virtual void SetVisible(BOOL visible);
  virtual void SetEnabled(BOOL enabled);
  virtual void AddWindow(XWindow* child);  // appends, or raises a child it holds to the top
  virtual void RemoveWindow(XWindow* child);  // detaches without deleting
  virtual XWindow* FindWindowByID(int id);  // a direct child
  virtual XWindow* FindWindowA(const char* name);  // a direct child by its layout name
  virtual void SetWindowPos(const RECT& rect);  // absolute; children move along
  virtual void GetWindowRect(RECT* rect);
  virtual void GetClientRect(RECT* rect);  // (0, 0, width, height)
  virtual void MoveWindow(int dx, int dy);  // by an offset; children move along
  virtual int GetWidth();
  virtual int GetHeight();
  // Marks a part of the window (null: all of it) for the desktop's next Update.
  virtual void InvalidRect(const RECT* rect);
  virtual void SetWindowTextA(const char* text);
  virtual int GetWindowTextA(char* out, int size);  // the length; copies at most size-1 bytes
  // The tooltip shown while the mouse is over the window: a picture and a text in
  // two colours; a null or empty text leaves only the tooltip id's text.
  virtual void ToolTipSetInfo(IBitmap* image, const char* text, uint16_t textColour = 0, uint16_t backColour = 0,
                              int flags = 0);
  virtual void ToolTipMoveTo(int x, int y);
  virtual void SetID(int id);
  virtual int GetID();
  virtual XWindow* GetParent();
  virtual void SetParent(XWindow* parent);
  virtual int GetWindowType();
  // The deepest visible, enabled, non-transparent window under the point, or this.
  virtual XWindow* GetChildWindowFromPoint(int x, int y);
  virtual void SetResObject(IResObject* res);
  virtual IResObject* GetResObject();
  virtual BOOL LoadAllImage();
  virtual void ReleaseAllImage();
  virtual BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y);
  virtual BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y);
  virtual BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt);
  virtual BOOL OnMouseWheel(uint32_t keys, int delta, int x, int y);
  // A key handler answers KEY_NOT_HANDLED (-1) to let the key go on to the parent
  // window and then the game; any other answer (0 or 1) takes it.
  static constexpr BOOL KEY_NOT_HANDLED = -1;
  virtual BOOL OnKeyDown(uint32_t key, uint32_t flags);
  virtual BOOL OnKeyUp(uint32_t key, uint32_t flags);
  virtual BOOL OnChar(uint32_t ch, uint32_t flags);
  virtual BOOL OnAccelKey(uint32_t key, uint32_t modifier);
  virtual void PostExitMessage();
  virtual void OnSetFocus();
  virtual void OnKillFocus();
  virtual void OnMouseEnter();
  virtual void OnMouseExit();
  virtual void OnTextChanged();
  virtual void OnActivate(BOOL active);
  virtual void OnPaint(ICanvas* canvas);  // this window, then its visible children
  virtual void OnDraw(ICanvas* canvas, const RECT* update);  // this window's own picture
  virtual void OnEraseBkgnd(ICanvas* canvas);
  virtual uint32_t OnMessage(uint32_t msg, uint32_t wParam, long lParam);
  virtual uint32_t DefMessage(uint32_t msg, uint32_t wParam, long lParam);
  virtual void DestroyWindow();  // releases every child
  // What the window shows, as a person reading it would: the window text; lists and
  // chats join their lines with "\n".
  virtual std::string GetShownText() const;
  // Where the window's picture was loaded from; empty when it shows none.
  virtual const std::string& GetImagePath() const;
  virtual bool IsChecked() const;
  // The whole window's answer, wherever the mouse is on it.
  virtual BOOL IsTransparent();

  // ---- further operations ------------------------------------------------------------
  BOOL IsVisible() const { return m_bVisible; }
  BOOL IsEnabled() const { return m_bEnabled; }
  // Visible itself and every parent up to the desktop.
  BOOL IsReallyVisible() const;
  void SetActive();  // raises the window and makes it the desktop's active window
  void SetFocus();   // gives it the keyboard focus
  // Marks the whole window and has the desktop redraw what is marked now.
  void Refresh();
  BOOL IsFocused() const;
  XDesktop* GetDesktop();
  uint32_t GetWndTraits() const { return m_traits; }
  void SetWndTraits(uint32_t bits, BOOL on) { m_traits = on ? (m_traits | bits) : (m_traits & ~bits); }
  // A movable window follows the mouse while the left button drags it.
  void SetMovable(BOOL movable) { m_bMovable = movable ? TRUE : FALSE; }
  BOOL IsMovable() const { return m_bMovable; }
  // The window the desktop is moving by the mouse now, or null.
  XWindow* GetMouseMove();
  BOOL IsCapture();
  // The mouse point where the current drag last moved the window.
  POINT ReadPoint() const { return m_dragPoint; }
  void SetToolTipIndex(int tooltipId) { m_tooltipId = tooltipId; }
  XCursor* GetCursor();
  void SetCursor(int shape);
  const char* GetText() const { return m_text.c_str(); }
  ITTFont* GetFont() const { return m_pFont; }
  void SetFont(ITTFont* font) { m_pFont = font; }
  uint16_t GetForeColor() const { return m_foreColor; }
  void SetForeColor(uint16_t c) { m_foreColor = c; }
  uint16_t GetBackColor() const { return m_backColor; }
  // A window fills its background only once it was given a back colour.
  void SetBackColor(uint16_t c) {
    m_backColor = c;
    m_bDrawBack = TRUE;
  }
  int GetAlign() const { return m_align; }
  void SetAlign(int align) { m_align = align; }
  int GetAlpha() const { return m_alpha; }
  void SetAlpha(int alpha) { m_alpha = alpha; }
  BOOL IsMask() const { return m_bMask; }
  void SetMask(BOOL mask) { m_bMask = mask; }
  IBitmap* GetBitmap() const { return m_pBitmap; }
  // Shows the image (loaded through CImageLoader); the window frees the one it held.
  void SetBitmap(IBitmap* bitmap);
  IBitmap* GetToolTipImage() const { return m_pToolTipImage; }
  // The tooltip's colours ToolTipSetInfo gave; false when it gave none.
  bool GetToolTipColours(uint16_t* text, uint16_t* back) const;
  void SetMouseMove(BOOL track) { m_bMouseMove = track; }
  BOOL IsMouseTracked() const { return m_bMouseMove; }
  void SetTopmost(BOOL topmost);
  BOOL IsTopmost() const { return m_bTopmost; }
  int GetToolTipID() const { return m_tooltipId; }
  const char* GetToolTipText() const { return m_tooltip.c_str(); }
  void SetCapture();
  void ReleaseCapture();
  BOOL IsGlobalFocus() const { return IsFocused(); }
  int GetChildCount() const { return int(m_children.size()); }
  XWindow* GetChild(int index) const;  // in z-order, 0 the bottom
  void RegisterAccelKey(uint32_t key, uint32_t modifier, XWindow* target);
  void UnRegisterAccelKey(uint32_t key, uint32_t modifier);
  // Window under (x, y) among the desktop's windows, skipping this one: mode 3 also
  // skips this window's children.
  XWindow* GetWindowBelowCursor(int x, int y, int mode);
  void SetTransparent(BOOL transparent) { m_bTransparent = transparent; }
  void SetName(const char* name) { m_name = name ? name : ""; }
  const char* GetName() const { return m_name.c_str(); }
  BOOL PtInWindow(int x, int y) const;
  // Whether w points at a window that exists; safe on a deleted one.
  static bool IsLive(const XWindow* w);
  // The children in painting order: topmost-flagged ones above the others.
  std::vector<XWindow*> GetZOrder() const;
  // The font text is drawn with: its own, else the desktop's.
  ITTFont* GetDrawFont();
  // The tooltip text shown over the window: its own, else its tooltip id's; null when none.
  const char* GetToolTipShown() const;

 protected:
  friend class XDesktop;
  friend class COrlithHelper;

  // The back colour, when given, then the image, at this alpha.
  void PaintBackground(ICanvas* canvas, int alpha);
  // Detaches and releases every child, topmost first.
  void ReleaseChildren();
  // Tells the window that lists this one that its rectangle changed.
  void RectChanged();
  void Stamp(XWindow* child);

  int m_id = 0;
  XWindow* m_pParent = nullptr;
  std::vector<XWindow*> m_children;
  // Where among many children the one that holds a point may be, kept while the
  // children, their rectangles and their layers stay as they are.
  struct HitIndex;
  std::unique_ptr<HitIndex> m_pHitIndex;
  XWindow* m_pHolder = nullptr;  // the window whose children this one is among
  bool m_bHitIndexOff = false;   // a child is also listed by another window: no index
  uint32_t m_zStamp = 0;         // higher for a child higher in its holder's list
  uint32_t m_zCounter = 0;       // the highest stamp given to a child
  RECT m_rect{0, 0, 0, 0};
  BOOL m_bVisible = TRUE;
  BOOL m_bEnabled = TRUE;
  BOOL m_bMask = FALSE;
  BOOL m_bMouseMove = FALSE;
  BOOL m_bTopmost = FALSE;
  BOOL m_bTransparent = FALSE;
  BOOL m_bDrawBack = FALSE;
  BOOL m_bMovable = FALSE;
  POINT m_dragPoint{0, 0};
  IBitmap* m_pToolTipImage = nullptr;  // the caller's; not freed here
  bool m_bToolTipColours = false;
  uint16_t m_tooltipText = 0xFFFF, m_tooltipBack = 0;
  std::string m_text;
  std::string m_name;
  IResObject* m_pRes = nullptr;
  uint32_t m_traits = 0;
  int m_type = 0;
  ITTFont* m_pFont = nullptr;
  uint16_t m_foreColor = 0xFFFF;
  uint16_t m_backColor = 0;
  int m_align = ALIGN_LEFT;
  int m_alpha = 256;
  IBitmap* m_pBitmap = nullptr;
  int m_tooltipId = 0;
  std::string m_tooltip;
};

// A top-level window of the desktop: it can be closed with Escape and raised.
class ORLITH_API XMainWnd : public XWindow {
 public:
  XMainWnd();
  ~XMainWnd() override;
  virtual BOOL CanEscape();
  virtual void OnEscape();  // hides the window
  virtual void BringToTopLevel();  // raises it above its siblings

  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;  // Escape closes it when it can
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;  // dragging
};

// A dialog-like top-level window with a nine-piece border.
class ORLITH_API XGeneralMainWnd : public XMainWnd {
 public:
  XGeneralMainWnd();
  ~XGeneralMainWnd() override;
  virtual void SetBorderAlpha(int alpha);
  virtual int GetBorderAlpha();
  virtual void GetGraphicsPos(POINT* pt);
  // The layout's "paramlist": 40 integers cutting the background into nine pieces.
  virtual BOOL InitParamList(const int32_t* values, int count);

  void OnEraseBkgnd(ICanvas* canvas) override;  // the background at the border alpha

 protected:
  int m_borderAlpha = 256;
  std::vector<int32_t> m_paramList;
};

// The mouse cursor: a shape, an optional picture and the object it carries.
class ORLITH_API XCursor {
 public:
  void SetImage(IBitmap* image) { m_pImage = image; }
  IBitmap* GetImage() const { return m_pImage; }
  void SetData(void* data) { m_pData = data; }
  void* GetData() const { return m_pData; }
  void SetShape(int shape) { m_shape = shape; }
  int GetShape() const { return m_shape; }
  POINT GetPos() const { return m_pos; }
  POINT GetPosition() const { return m_pos; }
  void SetPos(POINT pt) { m_pos = pt; }

 private:
  IBitmap* m_pImage = nullptr;
  void* m_pData = nullptr;
  int m_shape = 0;
  POINT m_pos{0, 0};
};
