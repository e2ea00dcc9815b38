// A single-column list of text rows with data: a fixed number of rows shown at once,
// its own scroll bar, a frame round the row under the mouse and a click callback
// to the owning window. The base of the module's other lists.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/Signal.h"
#include "platform/orlith/XScrollBar.h"
#include "platform/orlith/XWindow.h"

class CListBox;

class IListBoxClickHandler {
 public:
  virtual ~IListBoxClickHandler() = default;
  virtual void OnItemClick(CListBox* list, int index, const char* text, u32 data) = 0;
};

// Hands a clicked row's data to a function of the owning window.
class CListDataHandler final : public IListBoxClickHandler {
 public:
  explicit CListDataHandler(std::function<void(u32)> fn) : m_fn(std::move(fn)) {}
  void OnItemClick(CListBox*, int, const char*, u32 data) override { m_fn(data); }

 private:
  std::function<void(u32)> m_fn;
};

class CListBox : public XWindow, public SlotHolder {
 public:
  CListBox() = default;
  ~CListBox() override = default;

  BOOL IsTransparent(POINT) override { return FALSE; }
  void SetVisible(BOOL visible) override;
  BOOL LoadAllImage() override { return TRUE; }
  void ReleaseAllImage() override {}
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  BOOL OnMouseWheel(uint32_t keys, int delta, int x, int y) override;
  void OnEraseBkgnd(ICanvas* canvas) override;
  // The row texts, one a line: what a reader of the list sees.
  std::string GetShownText() const override;

  virtual int Create(COrlithHelper* widgets, XWindow* parent, IResObject* res, int index);
  virtual int InitParams(IResObject* res);

  int AddItem(const char* text, u32 data);
  // A row drawn in its own colour instead of the list's fore colour.
  int AddItem(const char* text, u32 data, uint16_t colour);
  // The row's own colour, or -1 for one drawn in the fore colour (or no such row).
  int GetItemColor(int i) const;
  void Clear();
  void ClearSelection();
  int GetSelIndex() const { return m_nCurSel; }
  const char* GetItemText(int i) const;
  u32 GetItemData(int i) const;
  int GetItemCount() const { return int(m_texts.size()); }
  // Rows the list shows and scrolls over: its texts, or another list's own rows.
  virtual int GetRowCount() const { return GetItemCount(); }
  int GetHoverSlot() const { return m_nHoverSlot; }
  XScrollBar* GetScrollBar() const { return m_pScrollBar; }
  // The list box owns it.
  void SetClickHandler(std::unique_ptr<IListBoxClickHandler> handler) { m_pClickHandler = std::move(handler); }

 protected:
  IBitmap* SysScrollBarPicture();
  // The side of the square scroll bar: the height of the desktop's scroll-bar picture.
  virtual int ScrollBarSize();
  // The desktop's scroll-bar picture's width, 12 without one.
  int SysScrollBarWidth();
  // The layout's row size and count, the selection picture, and the size that follows.
  int ReadRowParams(IResObject* res, const char* heightKey);
  // The scroll bar for that many rows: hidden, at 0, while they overflow by less than
  // leastExcess; otherwise ranging over the overflow.
  void FollowRowCount(int rows, int leastExcess);
  int GetTopRow() const;
  // FollowRowCount for the row count: hidden while every row is shown.
  void UpdateScrollRange();
  // Four lines round a row, the right one 5 pixels in.
  static void DrawRowFrame(ICanvas* canvas, const RECT& r, uint16_t colour);
  // Steps of drawing one visible row that the derived lists change.
  virtual void DrawSelectedRow(ICanvas* canvas, const RECT& r);
  virtual void DrawHoverRow(ICanvas* canvas, RECT* r);
  virtual void DrawRow(ICanvas* canvas, int row, const RECT& r);
  // Hands a clicked row (below the row count) to the click handler.
  virtual void NotifyClick(int row);

  XScrollBar* m_pScrollBar = nullptr;
  int m_nItemWidth = 135;
  int m_nItemHeight = 18;
  int m_nDispCount = 10;
  std::vector<std::string> m_texts;
  std::vector<u32> m_data;
  std::vector<int> m_colors;  // -1: the fore colour
  IBitmap* m_pSelBoxImage = nullptr;
  int m_nHoverSlot = -1;
  int m_nCurSel = -1;
  std::unique_ptr<IListBoxClickHandler> m_pClickHandler;
};
