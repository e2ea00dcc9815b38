/*
 * Breaks a list of text and picture items into rows, then draws them and finds the item under the
 * mouse from those rows. Relayout picks the available width and calls Wrap, which rebuilds m_rows
 * from m_items. A row's pieces point either at whole items or at split parts owned by m_parts, so
 * no piece pointer may be kept across a Wrap.
 */
#include "platform/orlith/XChat.h"

#include <algorithm>

#include "platform/orlith/Paint.h"

using namespace orlith;

XChat::XChat() {
  m_type = WNDTYPE_CHAT;
  m_barLeft = true;
}

XChat::~XChat() {
  m_bDying = true;  // the items go without laying out again
}

void XChat::ReadLayout(IResObject* res) {
  if (!res) return;
  SetRowHeight(res->GetPropertyInt("itemheight", 0));
  m_bAutoScroll = res->GetPropertyInt("autoscroll", 1) ? TRUE : FALSE;
  m_items.SetCapacity(res->GetPropertyInt("maxline", 0));
  // Comes last, so the layout it triggers already sees the row height and line capacity set above.
  SetAutoWrap(res->GetPropertyInt("autowrap", 0));
}

BOOL XChat::AddText(const char* text, uint16_t colour, BOOL newLine) {
  auto* item = new XItemText(text, nullptr, colour);
  if (m_items.AddItem(item, newLine)) return TRUE;
  // An item the list refused still belongs to this method.
  delete item;
  return FALSE;
}

void XChat::SetAutoWrap(BOOL on) {
  m_bAutoWrap = on ? TRUE : FALSE;
  Relayout(false);
}

void XChat::SetWindowPos(const RECT& rect) {
  // A new window rectangle cancels the box given to PlaceItems, so PlaceItems has to be called
  // after this, not before.
  m_bItemsPlaced = false;
  XScrolledLines::SetWindowPos(rect);
  Relayout(false);
}

void XChat::GetItemsRect(RECT* rect) {
  if (!rect) return;
  if (m_bItemsPlaced) {
    *rect = Offset(m_itemsBox, m_rect.left, m_rect.top);
    return;
  }
  RECT bar;
  m_pBar->GetWindowRect(&bar);
  *rect = m_rect;
  rect->left = bar.right;
}

void XChat::PlaceItems(const RECT& rect) {
  // Kept relative to the window's corner, which GetItemsRect adds back: a box at 120 in a window
  // at 100 is stored as 20.
  m_itemsBox = Offset(rect, -m_rect.left, -m_rect.top);
  m_bItemsPlaced = true;
  Relayout(false);
}

RECT XChat::TextRect() {
  if (!m_bItemsPlaced) return XScrolledLines::TextRect();
  RECT r;
  GetItemsRect(&r);
  r = {ClampLong(int64_t(r.left) + m_margin), ClampLong(int64_t(r.top) + m_margin),
       ClampLong(int64_t(r.right) - m_margin), ClampLong(int64_t(r.bottom) - m_margin)};
  // A box narrower than its two margins collapses to zero width instead of turning inside out: 6
  // wide with margin 5 gives left 5, right 1, raised to 5.
  r.right = std::max(r.left, r.right);
  r.bottom = std::max(r.top, r.bottom);
  return r;
}

void XChat::Wrap(int width) {
  // Both lists are rebuilt together because rows hold plain pointers into m_parts.
  m_rows.clear();
  m_parts.clear();
  ITTFont* font = GetDrawFont();
  for (int i = 0; i < m_items.GetLineCount(); ++i) {
    XLine* line = m_items.GetLine(i);
    Row row;
    int x = 0;
    for (int k = 0; k < line->GetItemCount(); ++k) {
      XItem* item = line->GetItem(k);
      int w = item->GetWidth(font);
      if (!m_bAutoWrap || x + w <= width) {
        row.push_back({item, x, w});
        x += w;
        continue;
      }
      if (item->GetLength() == 0) {  // a picture goes whole to the next row
        // An empty row is not pushed, so a picture wider than the box leaves no blank row above
        // it.
        if (!row.empty()) m_rows.push_back(std::move(row));
        row = {{item, 0, w}};
        x = w;
        continue;
      }
      // A text breaks at the last whole character that fits; a row takes at least one.
      for (int start = 0, length = item->GetLength(); length > 0;) {
        int fit = item->FitBytes(font, start, width - x);
        // Nothing fits beside what the row already holds, so the same text is tried again on a
        // fresh row. If nothing fits there either, one character is taken anyway, which keeps the
        // loop moving even at width 0.
        if (fit == 0 && x > 0) {
          m_rows.push_back(std::move(row));
          row.clear();
          x = 0;
          continue;
        }
        if (fit == 0) fit = item->CharBytes(start);
        XItem* piece = item;
        // An unbroken text is used as it is. A 10-byte text with room for 4 bytes and then 6
        // becomes the parts (0, 4) and (4, 6).
        if (start > 0 || fit < length) {
          m_parts.emplace_back(item->Split(start, fit));
          piece = m_parts.back().get();
        }
        int pw = piece->GetWidth(font);
        row.push_back({piece, x, pw});
        x += pw;
        start += fit;
        length -= fit;
        // The row is closed just when text remains, so the next item of the line continues after
        // the last part.
        if (length > 0) {
          m_rows.push_back(std::move(row));
          row.clear();
          x = 0;
        }
      }
    }
    // Pushed even when empty, so a line without items still takes up a row.
    m_rows.push_back(std::move(row));
  }
}

void XChat::Relayout(bool grown) {
  if (m_bDying) return;
  // Dropped without an OnHover call, since it may point at a split part that Wrap is about to
  // free.
  m_pHoverItem = nullptr;
  if (m_bItemsPlaced) {
    // A placed container keeps its width whether the bar shows or not.
    RECT box = TextRect();
    Wrap(int(std::max<int64_t>(0, int64_t(box.right) - box.left)));
  } else {
    int width = std::max<int64_t>(0, int64_t(m_rect.right) - m_rect.left - 2 * m_margin);
    Wrap(width);
    // The first pass assumes no scroll bar. If the rows overflow, they are wrapped again beside
    // it: 200 wide with a 16 pixel bar becomes 184.
    if (int(m_rows.size()) > GetVisibleRows()) Wrap(std::max(0, width - m_barWidth));
  }
  AdjustScroll();
  if (grown && m_bAutoScroll) SetTopRow(GetRowCount());
}

std::string XChat::GetRowText(int row) const {
  std::string text;
  if (row < 0 || row >= int(m_rows.size())) return text;
  for (const Piece& p : m_rows[size_t(row)]) text += p.item->GetShownText();
  return text;
}

std::string XChat::GetShownText() const {
  std::string text;
  for (size_t i = 0; i < m_rows.size(); ++i) text += (i ? "\n" : "") + GetRowText(int(i));
  return text;
}

XItem* XChat::ItemAt(int x, int y) {
  int row = RowAt(x, y);
  if (row < 0) return nullptr;
  // Piece positions count from the left of the text box, so a piece at 40 of width 30 takes 40 to
  // 69.
  int at = x - TextRect().left;
  for (const Piece& p : m_rows[size_t(row)])
    if (at >= p.x && at < p.x + p.width) return p.item;
  return nullptr;
}

void XChat::SetHover(XItem* item) {
  // Moving within one item ends here, so OnHover is called just on a change.
  if (item == m_pHoverItem) return;
  if (m_pHoverItem) m_pHoverItem->OnHover(FALSE);
  m_pHoverItem = item;
  if (item) item->OnHover(TRUE);
}

BOOL XChat::OnMouseDown(uint32_t button, uint32_t, int x, int y) {
  if (button != MOUSE_LEFT) return FALSE;
  if (XItem* item = ItemAt(x, y)) item->Emit();  // may clear the chat or delete it
  return TRUE;
}

BOOL XChat::OnMouseUp(uint32_t, uint32_t, int x, int y) {
  if (XItem* item = ItemAt(x, y)) item->OnMouseUp();  // may clear the chat or delete it
  return TRUE;
}

BOOL XChat::OnMouseMove(uint32_t, uint32_t, POINT pt) {
  SetHover(ItemAt(pt.x, pt.y));
  return TRUE;
}

void XChat::OnMouseExit() { SetHover(nullptr); }

void XChat::OnDraw(ICanvas* canvas, const RECT* update) {
  ITTFont* font = GetDrawFont();
  if (!canvas) return;
  RECT box = TextRect();
  int height = GetRowHeight();
  // n places rows from the top of the box: with m_top 5, row 7 is drawn two row heights down.
  for (int row = m_top, n = 0; row < GetRowCount() && n < GetVisibleRows(); ++row, ++n)
    for (const Piece& p : m_rows[size_t(row)]) p.item->Draw(canvas, box.left + p.x, box.top + n * height, font, update);
}
