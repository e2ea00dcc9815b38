/*
 * Keeps rich-text items by line in m_lines and the lines' values in m_lineData, draws the items
 * side by side and reports a clicked row with its first text and its value.
 */
#include "controls/MultiColorListBox.h"

// The caller must let go of item: a refused one is deleted and the result is still 1.
int CMultiColorListBox::AddLine(XItem* item, bool newLine, int data) {
  if (!m_lines.AddItem(item, newLine ? 1 : 0, 0, 2)) {
    delete item;  // refused items would otherwise be lost
    return 1;
  }
  if (newLine && data != -1) m_lineData.push_back(data);
  UpdateScrollRange();
  return 1;
}

XItem* CMultiColorListBox::GetLineItem(int line, int index) const {
  XLine* l = m_lines.GetLine(line);
  return l ? l->GetItem(index) : nullptr;
}

void CMultiColorListBox::Clear() {
  m_lines.Clear();
  m_lineData.clear();
  m_nCurSel = -1;
}

void CMultiColorListBox::DrawRow(ICanvas* canvas, int row, const RECT& r) {
  XLine* line = m_lines.GetLine(row);
  if (!line) return;
  int x = r.left + 5;
  ITTFont* font = GetDrawFont();
  for (int i = 0; i < line->GetItemCount(); ++i) {
    XItem* item = line->GetItem(i);
    item->Draw(canvas, x, r.top + 3, font, nullptr);
    x += item->GetWidth(font);
  }
}

void CMultiColorListBox::NotifyClick(int row) {
  auto* first = dynamic_cast<XItemText*>(GetLineItem(row, 0));
  // Stored values {5, 7} answer 5 for row 0, 7 for row 1 and 0 for row 2.
  u32 data = row >= 0 && row < int(m_lineData.size()) ? u32(m_lineData[size_t(row)]) : 0;
  if (m_pClickHandler) m_pClickHandler->OnItemClick(this, row, first ? first->GetText() : "", data);
}
