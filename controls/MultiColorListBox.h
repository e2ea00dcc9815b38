// A list whose rows are lines of coloured rich-text items, each line with a data value.
#pragma once

#include <vector>

#include "controls/ListBox.h"
#include "platform/orlith/XChatItems.h"

class CMultiColorListBox : public CListBox {
 public:
  // Takes the item. Data is kept only for a new line and when not -1, so the data
  // stay parallel to the lines only when every new line brings one.
  int AddLine(XItem* item, bool newLine, int data);
  XItem* GetLineItem(int line, int index) const;
  void Clear();
  int GetRowCount() const override { return m_lines.GetLineCount(); }

 protected:
  void DrawRow(ICanvas* canvas, int row, const RECT& r) override;
  void NotifyClick(int row) override;

  XItemContainer m_lines;
  std::vector<int> m_lineData;
};
