#include "platform/orlith/XChat.h"

XChat::XChat() { m_type = WNDTYPE_CHAT; }

void XChat::AddText(const char* text, uint16_t colour, BOOL newLine) {
  auto* item = new XItemText;
  item->SetText(text);
  item->SetTextColor(colour);
  m_items.AddItem(item, newLine);
}

void XChat::OnDraw(ICanvas* canvas, const RECT* update) {
  ITTFont* font = GetDrawFont();
  if (!canvas || !font || font->GetHeight() <= 0) return;
  int lineHeight = font->GetHeight();
  int fit = GetHeight() / lineHeight;
  int count = m_items.GetLineCount();
  int first = m_bAutoScroll && count > fit ? count - fit : 0;
  int y = m_rect.top;
  for (int i = first; i < count && y < m_rect.bottom; ++i, y += lineHeight) {
    XLine* line = m_items.GetLine(i);
    int x = m_rect.left;
    for (int k = 0; k < line->GetItemCount(); ++k) {
      XItem* item = line->GetItem(k);
      item->Draw(canvas, x, y, font, update);
      x += item->GetWidth(font);
    }
  }
}
