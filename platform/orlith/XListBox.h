// A list box: rows of text, each with a value of the program's, one selected at most.
// A click or Up/Down selects a row and reports it; rows that do not fit scroll with
// the list's own scroll bar and the wheel.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/orlith/Signal.h"
#include "platform/orlith/XScrolledLines.h"

enum : int { LB_NONE = -1 };

class ORLITH_API XListBox : public XScrolledLines {
 public:
  XListBox();
  ~XListBox() override;

  // "itemheight" (int), "selectcolor" (colour of the selected row's plate).
  void ReadLayout(IResObject* res);

  // The new row's index.
  int AddString(const char* text, uint32_t data = 0);
  int AddItem(const char* text, uint32_t data = 0) { return AddString(text, data); }
  // FALSE outside the rows; the selection stays on its row, or none when it goes.
  BOOL DeleteString(int row);
  void ResetContent();
  void Clear() { ResetContent(); }
  int GetCount() const { return int(m_rows.size()); }
  const char* GetItemText(int row) const;  // null outside the rows
  BOOL SetItemText(int row, const char* text);
  uint32_t GetItemData(int row) const;  // 0xFFFFFFFF outside the rows
  BOOL SetItemData(int row, uint32_t data);
  // -1 (LB_NONE) for none; setting it reports nothing and scrolls it into view.
  int GetCurSel() const { return m_sel; }
  void SetCurSel(int row);
  void SetSelectColor(uint16_t c) { m_selColor = c; }

  std::string GetShownText() const override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;

  // The row the user selected (never -1: the user cannot select none).
  Signal1<int> m_sigSelChanged;
  // A left press on the list, after the row it chose (if any) was reported.
  Signal0 m_sigClick;

 protected:
  int GetRowCount() override { return GetCount(); }
  // A selection by the user: reported when it changed. A handler may delete the list.
  void Select(int row);

  struct Row {
    std::string text;
    uint32_t data;
  };
  std::vector<Row> m_rows;
  int m_sel = LB_NONE;
  // False once the list is gone: a selection handler may delete it.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
  uint16_t m_selColor = 0x3186;
};
