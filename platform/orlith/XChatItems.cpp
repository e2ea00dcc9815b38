#include "platform/orlith/XChatItems.h"

int XItemText::GetWidth(ITTFont* font) {
  if (m_pFont) font = m_pFont;
  return font && !m_text.empty() ? font->GetTextWidth(m_text.c_str(), int(m_text.size())) : 0;
}

void XItemText::Draw(ICanvas* canvas, int x, int y, ITTFont* font, const RECT* clip) {
  if (m_pFont) font = m_pFont;
  if (canvas && font && !m_text.empty())
    canvas->DrawText(font, x, y, m_text.c_str(), int(m_text.size()), m_color, 1, clip);
}

XLine::~XLine() {
  for (XItem* item : m_items) delete item;
}

XItem* XLine::GetItem(int i) const { return i >= 0 && i < int(m_items.size()) ? m_items[size_t(i)] : nullptr; }

BOOL XItemContainer::AddItem(XItem* item, int newLine, int, int) {
  if (!item) return FALSE;
  if (newLine || m_lines.empty()) m_lines.push_back(new XLine);
  m_lines.back()->AddItem(item);
  return TRUE;
}

void XItemContainer::Clear() {
  for (XLine* line : m_lines) delete line;
  m_lines.clear();
}

XLine* XItemContainer::GetLine(int i) const { return i >= 0 && i < int(m_lines.size()) ? m_lines[size_t(i)] : nullptr; }
