// A chat view: lines of items drawn from the top row. With auto wrap a line breaks
// where the next character would pass the right edge; with auto scroll a new line
// brings the last rows into sight. Rows that do not fit scroll with the view's own
// scroll bar, at the left of the rows, and the wheel; a click on a link item reports
// it, and the item under a released button is told. A window may place the item
// container and the bar elsewhere inside the view; placing the view anew lays both out
// afresh.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/orlith/XChatItems.h"
#include "platform/orlith/XScrolledLines.h"

class ORLITH_API XChat : public XScrolledLines {
 public:
  XChat();
  ~XChat() override;

  // "autowrap", "autoscroll", "maxline" (ints), "itemheight".
  void ReadLayout(IResObject* res);

  XItemContainer* GetItemContainer() { return &m_items; }
  // The item container's box: beside the bar until a window places it.
  void GetItemsRect(RECT* rect);
  void PlaceItems(const RECT& rect);
  // A text item in the colour; with newLine it starts a new line.
  BOOL AddText(const char* text, uint16_t colour, BOOL newLine = TRUE);
  void Clear() { m_items.Clear(); }
  int GetLineCount() const { return m_items.GetLineCount(); }
  int GetRowCount() override { return int(m_rows.size()); }
  void SetAutoScroll(BOOL on) { m_bAutoScroll = on ? TRUE : FALSE; }
  void SetAutoWrap(BOOL on);
  BOOL IsAutoWrap() const { return m_bAutoWrap; }
  // The text of a shown row (after wrapping).
  std::string GetRowText(int row) const;

  void SetWindowPos(const RECT& rect) override;
  std::string GetShownText() const override;
  BOOL OnMouseDown(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseUp(uint32_t button, uint32_t keys, int x, int y) override;
  BOOL OnMouseMove(uint32_t flags, uint32_t keys, POINT pt) override;
  void OnMouseExit() override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;

 protected:
  class Items : public XItemContainer {
   public:
    explicit Items(XChat* chat) : m_pChat(chat) {}
    void GetWindowRect(RECT* rect) override { m_pChat->GetItemsRect(rect); }
    void SetWindowPos(const RECT& rect) override { m_pChat->PlaceItems(rect); }

   protected:
    void OnChanged() override { m_pChat->Relayout(true); }

   private:
    XChat* m_pChat;
  };
  struct Piece {
    XItem* item;  // one of the container's, or a part of one in m_parts
    int x;        // from the rows' left edge
    int width;
  };
  using Row = std::vector<Piece>;

  RECT TextRect() override;
  // Breaks the lines into rows at the current width; grown: lines were added.
  void Relayout(bool grown);
  void Wrap(int width);
  XItem* ItemAt(int x, int y);
  void SetHover(XItem* item);

  Items m_items{this};
  std::vector<Row> m_rows;
  std::vector<std::unique_ptr<XItem>> m_parts;
  XItem* m_pHoverItem = nullptr;
  BOOL m_bAutoScroll = TRUE;
  BOOL m_bAutoWrap = FALSE;
  bool m_bDying = false;
  bool m_bItemsPlaced = false;
  RECT m_itemsBox{};  // from the view's top-left corner, once placed
};
