/*
 * Measures, cuts and draws the items of chat lines and manages the lines that own them. FitBytes
 * finds how many bytes of a text fit a width, and Split copies such a range into a new item. Parts
 * of a link read hover and visited state from the link they were cut from, so they change colour
 * together. Adding an item or clearing the container ends in OnChanged, where a derived container
 * can lay out again.
 */
#include "platform/orlith/XChatItems.h"

#include "platform/orlith/Paint.h"

using namespace orlith;

int XItemText::GetWidth(ITTFont* font) {
  if (m_pFont) font = m_pFont;
  return font && !m_text.empty() ? font->GetTextWidth(m_text.c_str(), int(m_text.size())) : 0;
}

void XItemText::Draw(ICanvas* canvas, int x, int y, ITTFont* font, const RECT* clip) {
  if (m_pFont) font = m_pFont;
  if (canvas && font && !m_text.empty())
    canvas->DrawText(font, x, y, m_text.c_str(), int(m_text.size()), DrawColor(), 1, clip);
}

// A lead byte that ends the text counts as one byte, so stepping by this length never passes the
// end.
int XItemText::CharBytes(int start) const {
  return IsGbkLead(uint8_t(m_text[size_t(start)])) && size_t(start) + 1 < m_text.size() ? 2 : 1;
}

int XItemText::FitBytes(ITTFont* font, int start, int width) {
  if (m_pFont) font = m_pFont;
  if (!font || start < 0 || size_t(start) >= m_text.size()) return 0;
  int fit = 0;
  // Measures the whole run from start each time, not single characters. With characters 8 wide and
  // a width of 20, runs of 8 and 16 fit and 24 does not, so the result is 2.
  for (int i = start; size_t(i) < m_text.size();) {
    int next = i + CharBytes(i);
    if (font->GetTextWidth(m_text.c_str() + start, next - start) > width) break;
    fit = next - start;
    i = next;
  }
  return fit;
}

XItem* XItemText::Split(int start, int length) {
  return new XItemText(m_text.substr(size_t(start), size_t(length)).c_str(), m_pFont, m_color);
}

XItemLinkText::XItemLinkText() : XItemLinkText(nullptr, nullptr, RGB565(0, 0, 255), RGB565(255, 0, 0), RGB565(128, 0, 128)) {}

XItemLinkText::XItemLinkText(const char* text, ITTFont* font, uint16_t notVisited, uint16_t rollOver,
                             uint16_t visited)
    : XItemText(text, font, notVisited), m_notVisited(notVisited), m_rollOver(rollOver), m_visited(visited) {}

uint16_t XItemLinkText::DrawColor() const {
  const XItemLinkText* whole = m_pWhole ? m_pWhole : this;
  if (whole->m_bHover) return m_rollOver;
  return whole->m_bVisited ? m_visited : m_notVisited;
}

XItem* XItemLinkText::Split(int start, int length) {
  auto* part = new XItemLinkText(m_text.substr(size_t(start), size_t(length)).c_str(), m_pFont, m_notVisited,
                                 m_rollOver, m_visited);
  part->m_url = m_url;
  // The part keeps a bare pointer, so the link must outlive it.
  part->m_pWhole = this;
  return part;
}

void XItemLinkText::Emit() {
  // Handlers connect to the link, and Split copies no connections, so a part must report through
  // it.
  if (m_pWhole) return m_pWhole->Emit();
  m_bVisited = TRUE;
  std::string url = m_url;  // a handler may clear the chat and so delete this item
  m_sigClick.emit(this);
  m_sigLink.emit(url.c_str());
}

XItemImage::~XItemImage() { orlith::FreeImage(m_pImage); }

void XItemImage::SetImage(IBitmap* image) {
  IBitmap* old = m_pImage;
  m_pImage = image;
  orlith::FreeImage(old);
}

int XItemImage::GetFrame() const {
  if (m_frames <= 1 || m_delay <= 0) return 0;
  // With a delay of 100 and 4 frames, tick 1370 gives 13 % 4, frame 1.
  return int((GetTickCount() / DWORD(m_delay)) % DWORD(m_frames));
}

int XItemImage::GetWidth(ITTFont*) { return m_pImage ? m_pImage->GetWidth() / m_frames : 0; }

void XItemImage::Draw(ICanvas* canvas, int x, int y, ITTFont*, const RECT*) {
  if (!canvas || !m_pImage) return;
  int w = GetWidth(nullptr);
  m_pImage->Draw(canvas, x, y, w, m_pImage->GetHeight(), GetFrame() * w, 0, BLIT_COPY);
}

XLine::~XLine() {
  for (XItem* item : m_items) delete item;
}

XItem* XLine::GetItem(int i) const { return i >= 0 && i < int(m_items.size()) ? m_items[size_t(i)] : nullptr; }

BOOL XItemContainer::AddItem(XItem* item, int newLine, int, int) {
  if (!item) return FALSE;
  bool starts = newLine || m_lines.empty();
  // The capacity limits lines, not items: a full container still accepts items that join its last
  // line.
  if (starts && m_capacity && int(m_lines.size()) >= m_capacity) return FALSE;
  if (starts) m_lines.push_back(new XLine);
  m_lines.back()->AddItem(item);
  OnChanged();
  return TRUE;
}

void XItemContainer::Clear() {
  for (XLine* line : m_lines) delete line;
  m_lines.clear();
  // Runs after the list is emptied, so the hook never meets deleted lines.
  OnChanged();
}

XLine* XItemContainer::GetLine(int i) const { return i >= 0 && i < int(m_lines.size()) ? m_lines[size_t(i)] : nullptr; }
