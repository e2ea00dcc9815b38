#include "platform/orlith/XListBox.h"

#include <algorithm>

#include "platform/orlith/Paint.h"

using namespace orlith;

XListBox::XListBox() { m_type = WNDTYPE_LISTBOX; }

XListBox::~XListBox() { *m_alive = false; }

void XListBox::ReadLayout(IResObject* res) {
  if (!res) return;
  SetRowHeight(res->GetPropertyInt("itemheight", 0));
  m_selColor = LayoutColor(res, "selectcolor", m_selColor);
  AdjustScroll();
}

int XListBox::AddString(const char* text, uint32_t data) {
  m_rows.push_back({text ? text : "", data});
  AdjustScroll();
  return GetCount() - 1;
}

BOOL XListBox::DeleteString(int row) {
  if (row < 0 || row >= GetCount()) return FALSE;
  m_rows.erase(m_rows.begin() + row);
  if (m_sel == row)
    m_sel = LB_NONE;
  else if (m_sel > row)
    --m_sel;
  AdjustScroll();
  return TRUE;
}

void XListBox::ResetContent() {
  m_rows.clear();
  m_sel = LB_NONE;
  m_top = 0;
  AdjustScroll();
}

const char* XListBox::GetItemText(int row) const {
  return row >= 0 && row < GetCount() ? m_rows[size_t(row)].text.c_str() : nullptr;
}

BOOL XListBox::SetItemText(int row, const char* text) {
  if (row < 0 || row >= GetCount()) return FALSE;
  m_rows[size_t(row)].text = text ? text : "";
  return TRUE;
}

uint32_t XListBox::GetItemData(int row) const {
  return row >= 0 && row < GetCount() ? m_rows[size_t(row)].data : 0xFFFFFFFFu;
}

BOOL XListBox::SetItemData(int row, uint32_t data) {
  if (row < 0 || row >= GetCount()) return FALSE;
  m_rows[size_t(row)].data = data;
  return TRUE;
}

void XListBox::SetCurSel(int row) {
  m_sel = row >= 0 && row < GetCount() ? row : LB_NONE;
  if (m_sel == LB_NONE) return;
  // Into view: the row becomes the first or the last one shown.
  if (m_sel < m_top) SetTopRow(m_sel);
  if (m_sel >= m_top + GetVisibleRows()) SetTopRow(m_sel - GetVisibleRows() + 1);
}

void XListBox::Select(int row) {
  if (row < 0 || row >= GetCount() || row == m_sel) return;
  SetCurSel(row);
  m_sigSelChanged.emit(row);
}

std::string XListBox::GetShownText() const {
  std::string text;
  for (size_t i = 0; i < m_rows.size(); ++i) text += (i ? "\n" : "") + m_rows[i].text;
  return text;
}

BOOL XListBox::OnMouseDown(uint32_t button, uint32_t, int x, int y) {
  if (button != MOUSE_LEFT) return FALSE;
  const std::shared_ptr<bool> alive = m_alive;
  Select(RowAt(x, y));
  if (*alive) m_sigClick.emit();
  return TRUE;
}

BOOL XListBox::OnKeyDown(uint32_t key, uint32_t flags) {
  if (GetCount() == 0) return XWindow::OnKeyDown(key, flags);
  int row = m_sel;
  switch (key) {
    case VK_UP: row = m_sel <= 0 ? 0 : m_sel - 1; break;
    case VK_DOWN: row = m_sel < 0 ? 0 : std::min(GetCount() - 1, m_sel + 1); break;
    case VK_HOME: row = 0; break;
    case VK_END: row = GetCount() - 1; break;
    case VK_PRIOR: row = std::max(0, (m_sel < 0 ? 0 : m_sel) - GetVisibleRows()); break;
    case VK_NEXT: row = std::min(GetCount() - 1, (m_sel < 0 ? 0 : m_sel) + GetVisibleRows()); break;
    default: return XWindow::OnKeyDown(key, flags);
  }
  Select(row);
  return TRUE;
}

void XListBox::OnDraw(ICanvas* canvas, const RECT* update) {
  if (!canvas) return;
  RECT box = TextRect();
  int height = GetRowHeight();
  ITTFont* font = GetDrawFont();
  for (int row = m_top, n = 0; row < GetCount() && n < GetVisibleRows(); ++row, ++n) {
    int top = box.top + n * height;
    RECT line{box.left, top, box.right, top + height};
    if (row == m_sel) canvas->FillRect(line, m_selColor, BLIT_COPY, 256);
    const std::string& text = m_rows[size_t(row)].text;
    DrawTextLine(canvas, font, text.c_str(), int(text.size()), line, m_align, m_foreColor, update);
  }
}
