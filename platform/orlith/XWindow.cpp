#include "platform/orlith/XWindow.h"

#include <algorithm>
#include <unordered_set>

#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/Paint.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XToolTip.h"

using namespace orlith;

// Every window that exists, so that input routing can tell whether a handler deleted
// one without touching it.
static std::unordered_set<const XWindow*>& LiveWindows() {
  static std::unordered_set<const XWindow*> live;
  return live;
}

bool XWindow::IsLive(const XWindow* w) { return w && LiveWindows().count(w) != 0; }

// The hit test of a window of many children (the desktop with every window of the
// game) would otherwise look at each of them for every mouse message. The others'
// rectangles are sorted into a grid of cells, each listing the children whose
// rectangle meets it, the highest first; the topmost ones are listed apart, also the
// highest first. A point is then tried only against its cell's children, in the order
// of a walk over all of them. Visibility is read at the test, so showing and hiding
// keep the index; a child that comes, goes, moves or changes layer drops it, and the
// next test builds it again. A raise moves the child to the front of its lists.
struct XWindow::HitIndex {
  static constexpr size_t kFromChildren = 32;  // fewer are walked as they are
  static constexpr uint32_t kCells = 16;       // a side of the grid

  // Children the highest first, by their place in the holder's list (their stamp);
  // a raise only marks the lists it changes, which are put in order when next read.
  struct List {
    std::vector<XWindow*> children;
    bool unsorted = false;
    const std::vector<XWindow*>& Sorted() {
      if (unsorted) {
        std::stable_sort(children.begin(), children.end(),
                         [](const XWindow* a, const XWindow* b) { return a->m_zStamp > b->m_zStamp; });
        unsorted = false;
      }
      return children;
    }
  };

  bool valid = false;
  RECT box{0, 0, 0, 0};  // the union of the others' rectangles
  uint32_t cellWidth = 1, cellHeight = 1;
  std::vector<List> cells = std::vector<List>(size_t(kCells * kCells));
  List topmost;

  static bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

  // A box's side is below 2^32 and a cell's at most a sixteenth of it: the division
  // is unsigned and 32 bits wide.
  uint32_t Column(int64_t x) const {
    x = std::clamp<int64_t>(x, box.left, int64_t(box.right) - 1);
    return std::min(uint32_t(x - box.left) / cellWidth, kCells - 1);
  }
  uint32_t Row(int64_t y) const {
    y = std::clamp<int64_t>(y, box.top, int64_t(box.bottom) - 1);
    return std::min(uint32_t(y - box.top) / cellHeight, kCells - 1);
  }

  template <class Visit>
  void ForCells(const RECT& r, Visit visit) {
    if (Empty(r) || Empty(box)) return;
    for (uint32_t row = Row(r.top), last = Row(int64_t(r.bottom) - 1); row <= last; ++row)
      for (uint32_t col = Column(r.left), end = Column(int64_t(r.right) - 1); col <= end; ++col)
        visit(cells[size_t(row * kCells + col)]);
  }

  void Build(const std::vector<XWindow*>& children) {
    for (List& cell : cells) {
      cell.children.clear();
      cell.unsorted = false;
    }
    topmost.children.clear();
    topmost.unsorted = false;
    bool any = false;
    for (const XWindow* c : children) {
      if (c->m_bTopmost || Empty(c->m_rect)) continue;
      const RECT& r = c->m_rect;
      box = any ? RECT{std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
                       std::max(box.bottom, r.bottom)}
                : r;
      any = true;
    }
    if (!any) box = {0, 0, 0, 0};
    const uint64_t width = uint64_t(int64_t(box.right) - box.left), height = uint64_t(int64_t(box.bottom) - box.top);
    cellWidth = uint32_t(std::max<uint64_t>(1, (width + kCells - 1) / kCells));
    cellHeight = uint32_t(std::max<uint64_t>(1, (height + kCells - 1) / kCells));
    for (size_t i = children.size(); i-- > 0;) {
      XWindow* c = children[i];
      if (c->m_bTopmost)
        topmost.children.push_back(c);
      else
        ForCells(c->m_rect, [c](List& cell) { cell.children.push_back(c); });
    }
    valid = true;
  }

  // The others that may hold the point, the highest first; null when none can.
  const std::vector<XWindow*>* At(int x, int y) {
    if (!Contains(box, x, y)) return nullptr;
    return &cells[size_t(Row(y) * kCells + Column(x))].Sorted();
  }

  void Raise(XWindow* child) {
    if (!valid) return;
    if (child->m_bTopmost)
      topmost.unsorted = true;
    else
      ForCells(child->m_rect, [](List& cell) { cell.unsorted = true; });
  }
};

// The child's stamp is above every other child's: stamps go up with the place in the list.
void XWindow::Stamp(XWindow* child) {
  if (++m_zCounter == 0) {
    for (XWindow* c : m_children) c->m_zStamp = ++m_zCounter;
    if (m_pHitIndex) m_pHitIndex->valid = false;
    return;
  }
  child->m_zStamp = m_zCounter;
}

void XWindow::RectChanged() {
  if (!m_bTopmost && m_pHolder && m_pHolder->m_pHitIndex) m_pHolder->m_pHitIndex->valid = false;
}

void XWindow::SetTopmost(BOOL topmost) {
  const bool changed = !m_bTopmost != !topmost;
  m_bTopmost = topmost;
  if (changed && m_pHolder && m_pHolder->m_pHitIndex) m_pHolder->m_pHitIndex->valid = false;
}

XWindow::XWindow() { LiveWindows().insert(this); }

XWindow::~XWindow() {
  LiveWindows().erase(this);
  // Detached first, so that the desktop forgets the whole subtree while the chain
  // up to it still exists; then the children go, topmost first.
  if (m_pParent) m_pParent->RemoveWindow(this);
  ReleaseChildren();
  orlith::FreeImage(m_pBitmap);
}

void XWindow::Release() {
  if (m_pParent) m_pParent->RemoveWindow(this);
  delete this;
}

BOOL XWindow::IsTransparent(POINT) { return IsTransparent(); }

BOOL XWindow::IsTransparent() { return m_bTransparent; }

void XWindow::SetVisible(BOOL visible) { m_bVisible = visible ? TRUE : FALSE; }

void XWindow::SetEnabled(BOOL enabled) { m_bEnabled = enabled ? TRUE : FALSE; }

void XWindow::AddWindow(XWindow* child) {
  if (!child || child == this) return;
  auto it = std::find(m_children.begin(), m_children.end(), child);
  if (it != m_children.end()) {
    m_children.erase(it);
    m_children.push_back(child);
    Stamp(child);
    if (m_pHitIndex) m_pHitIndex->Raise(child);
    return;
  }
  if (child->m_pParent && child->m_pParent != this) child->m_pParent->RemoveWindow(child);
  // Still listed by a window its parent was set apart from: that window would not hear
  // of the child's changes any more.
  if (child->m_pHolder && child->m_pHolder != this) {
    child->m_pHolder->m_bHitIndexOff = true;
    child->m_pHolder->m_pHitIndex.reset();
  }
  m_children.push_back(child);
  child->m_pParent = this;
  child->m_pHolder = this;
  Stamp(child);
  if (m_pHitIndex) m_pHitIndex->valid = false;
}

void XWindow::RemoveWindow(XWindow* child) {
  if (!child) return;
  if (XDesktop* desktop = GetDesktop()) desktop->ForgetWindow(child);
  std::erase(m_children, child);
  if (child->m_pParent == this) child->m_pParent = nullptr;
  if (child->m_pHolder == this) child->m_pHolder = nullptr;
  if (m_pHitIndex) m_pHitIndex->valid = false;
}

XWindow* XWindow::FindWindowByID(int id) {
  for (XWindow* c : m_children)
    if (c->m_id == id) return c;
  return nullptr;
}

XWindow* XWindow::FindWindowA(const char* name) {
  if (!name) return nullptr;
  for (XWindow* c : m_children)
    if (c->m_name == name) return c;
  return nullptr;
}

void XWindow::SetWindowPos(const RECT& rect) {
  int64_t dx = int64_t(rect.left) - m_rect.left;
  int64_t dy = int64_t(rect.top) - m_rect.top;
  m_rect = rect;
  RectChanged();
  if (dx || dy)
    for (XWindow* c : m_children) c->MoveWindow(ClampLong(dx), ClampLong(dy));
}

void XWindow::GetWindowRect(RECT* rect) {
  if (rect) *rect = m_rect;
}

void XWindow::GetClientRect(RECT* rect) {
  if (rect) *rect = {0, 0, GetWidth(), GetHeight()};
}

void XWindow::MoveWindow(int dx, int dy) {
  m_rect = Offset(m_rect, dx, dy);
  RectChanged();
  for (XWindow* c : m_children) c->MoveWindow(dx, dy);
}

int XWindow::GetWidth() { return ClampLong(int64_t(m_rect.right) - m_rect.left); }

int XWindow::GetHeight() { return ClampLong(int64_t(m_rect.bottom) - m_rect.top); }

void XWindow::InvalidRect(const RECT* rect) {
  XDesktop* desktop = GetDesktop();
  if (!desktop) return;
  RECT r = rect ? Intersect(*rect, m_rect) : m_rect;
  if (!IsEmpty(r)) desktop->Invalidate(r);
}

void XWindow::Refresh() {
  InvalidRect(nullptr);
  if (XDesktop* desktop = GetDesktop()) desktop->Update();
}

void XWindow::SetWindowTextA(const char* text) {
  m_text = text ? text : "";
  OnTextChanged();
}

int XWindow::GetWindowTextA(char* out, int size) {
  int length = int(m_text.size());
  if (out && size > 0) {
    int n = std::min(length, size - 1);
    memcpy(out, m_text.data(), size_t(n));
    out[n] = 0;
  }
  return length;
}

// Colours both 0 leave the tooltip's own.
void XWindow::ToolTipSetInfo(IBitmap* image, const char* text, uint16_t textColour, uint16_t backColour, int) {
  m_pToolTipImage = image;
  m_tooltip = text ? text : "";
  m_bToolTipColours = textColour || backColour;
  m_tooltipText = textColour;
  m_tooltipBack = backColour;
}

bool XWindow::GetToolTipColours(uint16_t* text, uint16_t* back) const {
  if (!m_bToolTipColours) return false;
  if (text) *text = m_tooltipText;
  if (back) *back = m_tooltipBack;
  return true;
}

void XWindow::ToolTipMoveTo(int x, int y) {
  XDesktop* desktop = GetDesktop();
  if (XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr) tip->SetNewPos(x, y);
}

void XWindow::SetID(int id) { m_id = id; }

int XWindow::GetID() { return m_id; }

XWindow* XWindow::GetParent() { return m_pParent; }

void XWindow::SetParent(XWindow* parent) { m_pParent = parent; }

int XWindow::GetWindowType() { return m_type; }

// The children from the top down (topmost-flagged ones above the others) until fn
// answers a window; no copy of the list: hit tests run for every mouse message.
template <class Fn>
static XWindow* FromTheTop(const std::vector<XWindow*>& children, Fn fn) {
  for (bool topmost : {true, false})
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (bool((*it)->IsTopmost()) == topmost)
        if (XWindow* found = fn(*it)) return found;
  return nullptr;
}

// The order of FromTheTop in one pass over the children: topmost ones are tried as they
// come, and the others afterwards only from the first one that holds the point, since
// every mouse move runs this over every window of the desktop.
XWindow* XWindow::GetChildWindowFromPoint(int x, int y) {
  auto holds = [x, y](const XWindow* c) { return c->m_bVisible && c->m_bEnabled && Contains(c->m_rect, x, y); };
  auto hitIn = [x, y](XWindow* c) -> XWindow* {
    XWindow* below = c->GetChildWindowFromPoint(x, y);
    // A transparent window lets the point through to what lies below it, unless
    // one of its own children took it.
    return below == c && c->IsTransparent({x, y}) ? nullptr : below;
  };
  if (m_children.size() >= HitIndex::kFromChildren && !m_bHitIndexOff) {
    if (!m_pHitIndex) m_pHitIndex = std::make_unique<HitIndex>();
    if (!m_pHitIndex->valid) m_pHitIndex->Build(m_children);
    HitIndex& index = *m_pHitIndex;
    const std::vector<XWindow*>& topmost = index.topmost.Sorted();
    for (size_t i = 0; i < topmost.size(); ++i)
      if (holds(topmost[i]))
        if (XWindow* found = hitIn(topmost[i])) return found;
    if (const std::vector<XWindow*>* cell = index.At(x, y))
      for (size_t i = 0; i < cell->size(); ++i)
        if (holds((*cell)[i]))
          if (XWindow* found = hitIn((*cell)[i])) return found;
    return this;
  }
  size_t others = 0;  // one past the highest other child that holds the point
  for (size_t i = m_children.size(); i-- > 0;) {
    XWindow* c = m_children[i];
    if (!holds(c)) continue;
    if (!c->m_bTopmost) {
      if (!others) others = i + 1;
    } else if (XWindow* found = hitIn(c)) {
      return found;
    }
  }
  for (size_t i = others; i-- > 0;) {
    XWindow* c = m_children[i];
    if (!c->m_bTopmost && holds(c))
      if (XWindow* found = hitIn(c)) return found;
  }
  return this;
}

void XWindow::SetResObject(IResObject* res) { m_pRes = res; }

IResObject* XWindow::GetResObject() { return m_pRes; }

BOOL XWindow::LoadAllImage() {
  if (!m_pRes || !m_pRes->GetPropertyString("image")) return TRUE;
  SetBitmap(LoadLayoutImage(m_pRes, "image"));
  return m_pBitmap != nullptr;
}

void XWindow::ReleaseAllImage() { orlith::FreeImage(m_pBitmap); }

BOOL XWindow::OnMouseDown(uint32_t, uint32_t, int, int) { return FALSE; }
BOOL XWindow::OnMouseUp(uint32_t, uint32_t, int, int) { return FALSE; }
BOOL XWindow::OnMouseMove(uint32_t, uint32_t, POINT) { return FALSE; }
BOOL XWindow::OnMouseWheel(uint32_t, int, int, int) { return FALSE; }
BOOL XWindow::OnKeyDown(uint32_t, uint32_t) { return KEY_NOT_HANDLED; }
BOOL XWindow::OnKeyUp(uint32_t, uint32_t) { return KEY_NOT_HANDLED; }
BOOL XWindow::OnChar(uint32_t, uint32_t) { return KEY_NOT_HANDLED; }
BOOL XWindow::OnAccelKey(uint32_t, uint32_t) { return FALSE; }

void XWindow::PostExitMessage() { PostQuitMessage(0); }

void XWindow::OnSetFocus() {}
void XWindow::OnKillFocus() {}
void XWindow::OnMouseEnter() {}
void XWindow::OnMouseExit() {}
void XWindow::OnTextChanged() {}
void XWindow::OnActivate(BOOL) {}

void XWindow::OnPaint(ICanvas* canvas) {
  if (!canvas || !m_bVisible) return;
  RECT old;
  canvas->GetClip(&old);
  RECT clip = Intersect(old, m_rect);
  if (IsEmpty(clip)) return;
  canvas->SetClip(&clip);
  OnEraseBkgnd(canvas);
  OnDraw(canvas, &clip);
  for (XWindow* c : GetZOrder())
    if (c->m_bVisible) c->OnPaint(canvas);
  canvas->SetClip(&old);
}

void XWindow::OnDraw(ICanvas* canvas, const RECT* update) {
  DrawTextLine(canvas, GetDrawFont(), m_text.c_str(), int(m_text.size()), m_rect, m_align, m_foreColor, update);
}

void XWindow::OnEraseBkgnd(ICanvas* canvas) { PaintBackground(canvas, m_alpha); }

uint32_t XWindow::OnMessage(uint32_t msg, uint32_t wParam, long lParam) { return DefMessage(msg, wParam, lParam); }

uint32_t XWindow::DefMessage(uint32_t, uint32_t, long) { return 0; }

void XWindow::DestroyWindow() { ReleaseChildren(); }

std::string XWindow::GetShownText() const { return m_text; }

const std::string& XWindow::GetImagePath() const {
  return CImageLoader::GetInstance()->GetPath(m_pBitmap);
}

bool XWindow::IsChecked() const { return false; }

// ---- further operations ------------------------------------------------------------

BOOL XWindow::IsReallyVisible() const {
  for (const XWindow* w = this; w; w = w->m_pParent)
    if (!w->m_bVisible) return FALSE;
  return TRUE;
}

void XWindow::SetActive() {
  if (auto* main = dynamic_cast<XMainWnd*>(this))
    main->BringToTopLevel();
  else if (m_pParent)
    m_pParent->AddWindow(this);
  if (XDesktop* desktop = GetDesktop()) desktop->SetActiveWindow(this);
}

void XWindow::SetFocus() {
  if (XDesktop* desktop = GetDesktop()) desktop->SetFocusWindow(this);
}

BOOL XWindow::IsFocused() const {
  XDesktop* desktop = const_cast<XWindow*>(this)->GetDesktop();
  return desktop && desktop->GetFocusWindow() == this;
}

XDesktop* XWindow::GetDesktop() {
  XWindow* root = this;
  while (root->m_pParent) root = root->m_pParent;
  return dynamic_cast<XDesktop*>(root);
}

XCursor* XWindow::GetCursor() {
  XDesktop* desktop = GetDesktop();
  return desktop ? desktop->GetDesktopCursor() : nullptr;
}

void XWindow::SetCursor(int shape) {
  if (XCursor* cursor = GetCursor()) cursor->SetShape(shape);
}

void XWindow::SetBitmap(IBitmap* bitmap) {
  // The window takes over the caller's reference and gives back the one it held.
  IBitmap* old = m_pBitmap;
  m_pBitmap = bitmap;
  orlith::FreeImage(old);
}

void XWindow::SetCapture() {
  if (XDesktop* desktop = GetDesktop()) desktop->SetCaptureWindow(this);
}

XWindow* XWindow::GetMouseMove() {
  XDesktop* desktop = GetDesktop();
  return desktop ? desktop->GetMouseMoveWindow() : nullptr;
}

BOOL XWindow::IsCapture() {
  XDesktop* desktop = GetDesktop();
  return desktop && desktop->GetCaptureWindow() == this;
}

void XWindow::ReleaseCapture() {
  XDesktop* desktop = GetDesktop();
  if (desktop && desktop->GetCaptureWindow() == this) desktop->SetCaptureWindow(nullptr);
}

XWindow* XWindow::GetChild(int index) const {
  return index >= 0 && index < int(m_children.size()) ? m_children[size_t(index)] : nullptr;
}

void XWindow::RegisterAccelKey(uint32_t key, uint32_t modifier, XWindow* target) {
  if (XDesktop* desktop = GetDesktop()) desktop->RegisterAccelKey(key, modifier, target);
}

void XWindow::UnRegisterAccelKey(uint32_t key, uint32_t modifier) {
  if (XDesktop* desktop = GetDesktop()) desktop->UnRegisterAccelKey(key, modifier);
}

// Hit test below w that leaves skip (and, with skipChildren, everything under it) out.
static XWindow* HitSkipping(XWindow* w, int x, int y, const XWindow* skip, bool skipChildren) {
  std::vector<XWindow*> children;
  for (int i = 0; i < w->GetChildCount(); ++i) children.push_back(w->GetChild(i));
  XWindow* hit = FromTheTop(children, [&](XWindow* c) -> XWindow* {
    if (!c->IsVisible() || !c->IsEnabled() || !c->PtInWindow(x, y)) return nullptr;
    if (c == skip && skipChildren) return nullptr;
    return HitSkipping(c, x, y, skip, skipChildren);
  });
  if (hit) return hit;
  return w == skip || w->IsTransparent({x, y}) ? nullptr : w;
}

XWindow* XWindow::GetWindowBelowCursor(int x, int y, int mode) {
  XDesktop* desktop = GetDesktop();
  if (!desktop) return nullptr;
  XWindow* hit = HitSkipping(desktop, x, y, this, mode == 3);
  return hit == desktop ? nullptr : hit;
}

void XWindow::ReleaseChildren() {
  while (!m_children.empty()) {
    XWindow* child = m_children.back();
    RemoveWindow(child);
    child->Release();
  }
}

void XWindow::PaintBackground(ICanvas* canvas, int alpha) {
  if (!canvas) return;
  if (m_bDrawBack) canvas->FillRect(m_rect, m_backColor, alpha < 256 ? BLIT_ALPHA : BLIT_COPY, alpha);
  DrawImage(canvas, m_pBitmap, m_rect.left, m_rect.top, alpha, m_bMask);
}

BOOL XWindow::PtInWindow(int x, int y) const { return Contains(m_rect, x, y); }

std::vector<XWindow*> XWindow::GetZOrder() const {
  std::vector<XWindow*> order;
  order.reserve(m_children.size());
  for (XWindow* c : m_children)
    if (!c->m_bTopmost) order.push_back(c);
  for (XWindow* c : m_children)
    if (c->m_bTopmost) order.push_back(c);
  return order;
}

ITTFont* XWindow::GetDrawFont() {
  if (m_pFont) return m_pFont;
  XDesktop* desktop = GetDesktop();
  return desktop ? desktop->m_pFont : nullptr;
}

const char* XWindow::GetToolTipShown() const {
  if (!m_tooltip.empty()) return m_tooltip.c_str();
  if (m_pToolTipImage && !m_tooltipId) return "";
  const char* text = m_tooltipId ? CToolTipLoader::GetInstance()->GetToolTip(m_tooltipId) : nullptr;
  return text && *text ? text : nullptr;
}
