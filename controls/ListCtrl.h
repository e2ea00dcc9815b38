// The multi-column table: a header of captions, rows of cells, its own vertical
// scroll bar, one selected row, sorting by a click on a sortable header and check
// columns toggled by a click.
#pragma once

#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "controls/NineGrid.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/Signal.h"
#include "platform/orlith/XScrollBar.h"
#include "platform/orlith/XWindow.h"

struct SListCtrlCell {
  std::string text;
  u32 data = 0;
  bool special = false;     // read on the index column: the row's special colour
  IBitmap* image = nullptr;  // the caller's
};

// Item types of a column.
enum : int {
  LISTCOL_TEXT = 0,
  LISTCOL_STATE = 1,  // four frames of the column image, by the cell's data
  LISTCOL_FLAG = 2,   // the column image when the data is 1
  LISTCOL_IMAGE = 3,  // the cell's own image
  LISTCOL_NUMBERED = 4,  // text sorted by the data
};

struct SListCtrlColumn {
  std::string caption;
  int width = 50;
  int sortable = 0;
  int itemType = LISTCOL_TEXT;
  int align = 0;  // 1 right, 2 centred, else left
  bool ascending = false;
  bool hover = false;  // the header mark
  IBitmap* image = nullptr;  // owned
};

class CListCtrl final : public XWindow, public SlotHolder {
 public:
  explicit CListCtrl(XWindow* parent = nullptr);
  ~CListCtrl() override;

  // The window's creation steps for a "listctrl" layout child.
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);

  BOOL IsTransparent(POINT) override { return FALSE; }
  void SetWindowPos(const RECT& rect) override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnMouseWheel(uint32_t keys, int delta, int x, int y) override;
  BOOL OnKeyDown(uint32_t key, uint32_t flags) override;
  void OnSetFocus() override { InvalidRect(nullptr); }
  void OnKillFocus() override { InvalidRect(nullptr); }
  void OnMouseEnter() override;
  void OnMouseExit() override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;
  void OnEraseBkgnd(ICanvas* canvas) override;
  // Every row, one a line, its cells' texts joined by " | ".
  std::string GetShownText() const override;

  virtual int InitParams(IResObject* res);
  virtual BOOL InitParamList(const int32_t* values, int count);
  virtual void DeleteAllItems();
  virtual int GetItemCount() { return int(m_rows.size()); }
  virtual int GetColumnCount() { return int(m_columns.size()); }
  virtual int InsertItem(int index, const char* text, u32 data, bool special);
  virtual int SetItemText(int row, int col, const char* text, u32 data);
  virtual int SetItemImage(int row, int col, IBitmap* image);
  virtual int SetItemState(int row, int col, int state);
  virtual int GetHeaderHeight() { return m_nHeaderHeight; }
  virtual int GetPageCount() { return m_nPageCount; }
  virtual int DeleteItem(int row);
  virtual int FindItemByData(int start, u32 data);
  virtual int FindItem(int start, const char* text);
  virtual const char* GetItemText(int row, int col);
  virtual u32 GetItemData(int row, int col);
  virtual int GetCellData(int row, int col);
  virtual int SetCurSel(int row);
  virtual int SelectWithPoint(int row, const POINT* pt);
  virtual int GetCurSel() { return m_nCurSel; }
  virtual void GetSortState(int* col, bool* ascending);
  virtual void ResetSort();
  virtual void SortItems(int col, bool ascending);
  virtual void SetItemHeight(int h) { m_nItemHeight = h; }
  virtual int GetItemHeight() { return m_nItemHeight; }
  virtual int RowFromPoint(const POINT* pt);
  virtual int SortByColumn(int col);
  virtual int ColumnFromPoint(const POINT* pt);
  virtual int ToggleCheck(int col);
  virtual int SetHeaderHover(int col);
  virtual int IsCheckCell(int row, int col);
  virtual int HeaderFromPoint(const POINT* pt);
  virtual int IsInHeader(const POINT* pt);
  virtual int GetTopIndex() { return m_pScrollBar->GetScrollPos(); }
  virtual void SetTopIndex(int top);
  // Scrolls as little as shows the row whole; nothing for a row that is not there.
  virtual void EnsureVisible(int row);

  XScrollBar* GetScrollBar() const { return m_pScrollBar; }
  int GetIndexColumn() const { return m_nIndexColumn; }
  const SListCtrlColumn& GetColumn(int i) const { return m_columns[size_t(i)]; }

  Signal1<int> m_sigSelChanged;
  Signal2<int, int> m_sigRowMenu;  // row, (y << 16) | x

 private:
  typedef std::vector<SListCtrlCell> Row;

  void ComputePageCount();
  // The row and header heights from the font the control draws with.
  void TakeFontHeight();
  // Shows the scroll bar with room for the rows beyond a page; hides it for none.
  void UpdateScrollRange();
  int ScrollReserve() const;
  bool InScrollBar(int x, int y) const;
  bool ValidCell(int row, int col) const;
  void ClearHeaderMarks();
  void Sort(int col);
  // Draws s cut to r by the table's rule; whether it was cut.
  bool DrawCutText(ICanvas* canvas, std::string s, const RECT& r, int align, uint16_t colour);
  // The whole text of a cut cell in a framed box at (x - 1, top - 1), not clipped.
  void DrawCellTip(ICanvas* canvas, const std::string& text, int x, int top);

  CNineGrid m_grid;
  std::vector<SListCtrlColumn> m_columns;
  std::vector<Row> m_rows;
  XScrollBar* m_pScrollBar;
  IBitmap* m_pHeaderImage = nullptr;
  int m_nIndexColumn = 0;
  int m_nCurSel = -1;
  int m_nPageCount = 0;
  int m_nItemHeight = 0;
  int m_nHeaderHeight = 0;
  int m_nSortColumn = -1;
  uint16_t m_sortForeColor;
  uint16_t m_headerHoverColor;
  uint16_t m_itemBoxColor;
  uint16_t m_itemForeColor;
  uint16_t m_disableItemForeColor;
  uint16_t m_tipBgColor;
  uint16_t m_tipBoxColor;
  uint16_t m_specItemForeColor;
  int m_nHoverRow = -1;
  int m_nHoverColumn = -1;
};
