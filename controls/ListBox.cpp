/*
 * Keeps rows of text with data and colour, shows m_nDispCount of them at a time and reports left
 * clicks to a handler. Mouse moves set m_nHoverSlot, counted from the top visible row; a click
 * adds the scroll position to get the row, selects it and calls NotifyClick. Painting walks the
 * same slots and hands each row to the virtual drawing steps. Create has to run before the scroll
 * bar exists, and the methods that use the bar check for it.
 */
#include "controls/ListBox.h"

#include "core/Utility.h"

#include "controls/LayoutProps.h"
#include "platform/orlith/XDesktop.h"

namespace {

constexpr int kNoDesktopBarSize = 12;

}  // namespace

IBitmap* CListBox::SysScrollBarPicture() {
  XDesktop* desktop = GetDesktop();
  return desktop ? desktop->GetSysScrollBarBitmap() : nullptr;
}

int CListBox::ScrollBarSize() {
  IBitmap* bar = SysScrollBarPicture();
  return bar ? bar->GetHeight() : kNoDesktopBarSize;
}

int CListBox::SysScrollBarWidth() {
  IBitmap* bar = SysScrollBarPicture();
  return bar ? bar->GetWidth() : kNoDesktopBarSize;
}

// The scroll bar is created first, then InitParams sets the row sizes and the window size. The
// bar's place and visible count are set last because they come from the resulting m_rect and
// m_nDispCount.
int CListBox::Create(COrlithHelper* widgets, XWindow* parent, IResObject* res, int index) {
  if (!widgets || !res) return 0;
  AttachControl(widgets, this, parent, res, index);
  m_pScrollBar = new XScrollBar();
  m_pScrollBar->Attach(this);
  AddWindow(m_pScrollBar);
  m_pScrollBar->SetVisible(FALSE);
  m_pScrollBar->SetStyle(1);
  m_pScrollBar->SetScrollRange(0, 1);
  m_pScrollBar->SetScrollPos(0);
  InitParams(res);
  int size = ScrollBarSize();
  m_pScrollBar->SetSize(size);
  m_pScrollBar->SetWindowPos(RECT{m_rect.right - size, m_rect.top, m_rect.right, m_rect.bottom});
  m_pScrollBar->SetVisibleCount(m_nDispCount);
  connectTo(m_pScrollBar->m_sigPosChanged, [this](int) { InvalidRect(nullptr); });
  m_pScrollBar->InvalidRect(nullptr);
  return 1;
}

int CListBox::InitParams(IResObject* res) { return ReadRowParams(res, "ItemHeight"); }

int CListBox::ReadRowParams(IResObject* res, const char* heightKey) {
  if (!res) return 0;
  ReadLayoutInt(res, "ItemWidth", &m_nItemWidth);
  ReadLayoutInt(res, heightKey, &m_nItemHeight);
  ReadLayoutInt(res, "ItemDispCount", &m_nDispCount);
  const char* sel = res->GetPropertyString("SelBoxBitmap");
  if (sel && *sel) m_pSelBoxImage = CImageLoader::GetInstance()->LoadImageA(sel);
  // The products are taken in 64 bits so that large layout values don't overflow before clamping.
  // With the default 135 by 18 rows, ten shown and a 12-pixel bar, the list is 147 wide and 180
  // high.
  XWindow::SetWindowPos(RectAtClamped(m_rect.left, m_rect.top, int64_t(m_nItemWidth) + ScrollBarSize(),
                                      int64_t(m_nDispCount) * m_nItemHeight));
  return 1;
}

int CListBox::AddItem(const char* text, u32 data) {
  // The three vectors grow together: index i in each of them belongs to the same row, so a change
  // to one needs the same change in the others.
  m_texts.push_back(text ? text : "");
  m_data.push_back(data);
  m_colors.push_back(-1);
  UpdateScrollRange();
  return 1;
}

int CListBox::AddItem(const char* text, u32 data, uint16_t colour) {
  AddItem(text, data);
  // The plain overload has just pushed -1. The entries are int, so -1 stays distinct from the
  // 16-bit colours 0 to 65535.
  m_colors.back() = colour;
  return 1;
}

int CListBox::GetItemColor(int i) const { return i >= 0 && i < int(m_colors.size()) ? m_colors[size_t(i)] : -1; }

std::string CListBox::GetShownText() const {
  std::string text;
  for (size_t i = 0; i < m_texts.size(); ++i) text += (i ? "\n" : "") + m_texts[i];
  return text;
}

void CListBox::UpdateScrollRange() { FollowRowCount(GetRowCount(), 0); }

void CListBox::FollowRowCount(int rows, int leastExcess) {
  if (!m_pScrollBar) return;
  // With 25 rows and 10 shown the excess is 15, so the scroll positions 0 to 15 reach every row.
  int excess = rows - m_nDispCount;
  if (excess < leastExcess) {
    m_pScrollBar->SetScrollPos(0);
    m_pScrollBar->SetVisible(FALSE);
  } else {
    m_pScrollBar->SetScrollRange(0, excess);
    // A position left over from a longer list is pulled back to the last full page.
    if (m_pScrollBar->GetScrollPos() > excess) m_pScrollBar->SetScrollPos(excess);
    m_pScrollBar->SetVisible(TRUE);
  }
}

int CListBox::GetTopRow() const { return m_pScrollBar ? m_pScrollBar->GetScrollPos() : 0; }

void CListBox::Clear() {
  m_texts.clear();
  m_data.clear();
  m_colors.clear();
  m_nCurSel = -1;
}

void CListBox::ClearSelection() {
  m_nHoverSlot = m_nCurSel = -1;
  InvalidRect(nullptr);
}

const char* CListBox::GetItemText(int i) const {
  return i >= 0 && i < GetItemCount() ? m_texts[size_t(i)].c_str() : "";
}

u32 CListBox::GetItemData(int i) const { return i >= 0 && i < GetItemCount() ? m_data[size_t(i)] : 0; }

void CListBox::SetVisible(BOOL visible) {
  m_nHoverSlot = -1;
  XWindow::SetVisible(visible);
}

BOOL CListBox::OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) {
  // With 18-pixel rows, a point 40 pixels below the top gives slot 2. The height check avoids a
  // division by zero.
  m_nHoverSlot = m_nItemHeight > 0 ? (pt.y - m_rect.top) / m_nItemHeight : -1;
  return XWindow::OnMouseMove(flags, keys, pt);
}

// The handler may destroy the list: nothing is touched after it. A drag above the list
// with the button held leaves a slot above the first; the row it names is no row.
BOOL CListBox::OnMouseDown(uint32_t button, uint32_t, int, int) {
  if (button != MOUSE_LEFT || m_nHoverSlot == -1) return FALSE;
  m_nCurSel = GetTopRow() + m_nHoverSlot;
  if (m_nCurSel >= 0 && m_nCurSel < GetRowCount()) NotifyClick(m_nCurSel);
  return FALSE;
}

void CListBox::NotifyClick(int row) {
  // The row must index both vectors; OnMouseDown checks it against GetRowCount before calling.
  if (m_pClickHandler) m_pClickHandler->OnItemClick(this, row, m_texts[size_t(row)].c_str(), m_data[size_t(row)]);
}

BOOL CListBox::OnMouseWheel(uint32_t keys, int delta, int x, int y) {
  if (!m_pScrollBar || !m_pScrollBar->IsVisible()) return XWindow::OnMouseWheel(keys, delta, x, y);
  // Each unit of delta is one line: -3 scrolls three lines down, 3 scrolls three lines up.
  for (int i = 0; i < (delta < 0 ? -delta : delta); ++i)
    delta < 0 ? m_pScrollBar->LineRightDown() : m_pScrollBar->LineLeftUp();
  return FALSE;
}

void CListBox::DrawRowFrame(ICanvas* canvas, const RECT& r, uint16_t colour) {
  canvas->DrawLine(r.left, r.top, r.right - 5, r.top, colour, 0, 256);
  canvas->DrawLine(r.left, r.top, r.left, r.bottom, colour, 0, 256);
  canvas->DrawLine(r.left, r.bottom, r.right - 5, r.bottom, colour, 0, 256);
  canvas->DrawLine(r.right - 5, r.top, r.right - 5, r.bottom, colour, 0, 256);
}

void CListBox::DrawSelectedRow(ICanvas* canvas, const RECT& r) { canvas->FillRect(r, RGB565(150, 150, 150), 0, 256); }

void CListBox::DrawHoverRow(ICanvas* canvas, RECT* r) { DrawRowFrame(canvas, *r, RGB565(0, 255, 0)); }

void CListBox::DrawRow(ICanvas* canvas, int row, const RECT& r) {
  const std::string& text = m_texts[size_t(row)];
  const int own = GetItemColor(row);
  if (ITTFont* font = GetDrawFont())
    canvas->DrawText(font, r.left + 5, r.top + 3, text.c_str(), int(text.size()),
                     own >= 0 ? uint16_t(own) : GetForeColor(), 0, nullptr);
}

void CListBox::OnEraseBkgnd(ICanvas* canvas) {
  XWindow::OnEraseBkgnd(canvas);
  if (!canvas) return;
  int top = GetTopRow();
  const int L = m_rect.left, T = m_rect.top;
  for (int i = 0; i < m_nDispCount && top + i < GetRowCount(); ++i) {
    RECT r{L, T + i * m_nItemHeight, L + m_nItemWidth, T + (i + 1) * m_nItemHeight};
    // The grey fill comes before the frame and the text, since it would cover them if drawn later.
    if (top + i == m_nCurSel) DrawSelectedRow(canvas, r);
    if (i == m_nHoverSlot) DrawHoverRow(canvas, &r);
    DrawRow(canvas, top + i, r);
  }
  if (m_pSelBoxImage && m_nHoverSlot >= 0 && m_nHoverSlot < m_nDispCount)
    m_pSelBoxImage->Draw(canvas, L, T + m_nHoverSlot * m_nItemHeight, m_pSelBoxImage->GetWidth(),
                         m_pSelBoxImage->GetHeight(), 0, 0, 4);
}
