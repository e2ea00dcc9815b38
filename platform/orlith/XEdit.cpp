#include "platform/orlith/XEdit.h"

#include <algorithm>

#include "platform/orlith/Paint.h"

using namespace orlith;

XEdit::XEdit() { m_type = WNDTYPE_EDIT; }

void XEdit::ReadLayout(IResObject* res) {
  if (!res) return;
  SetMultiLine(res->GetPropertyInt("multiline", 0));
  SetAutoWrap(res->GetPropertyInt("autowrap", 0));
  SetPassword(res->GetPropertyInt("password", 0));
  SetReadOnly(res->GetPropertyInt("readonly", 0));
  SetDigitOnly(res->GetPropertyInt("digitonly", 0));
  SetMaxLen(res->GetPropertyInt("maxlen", 1024));
  SetMargin(res->GetPropertyInt("margin", 2));
  SetPasswordChar(char(res->GetPropertyInt("passwordchar", '*') & 0xFF));
}

BOOL XEdit::InitParamList(const int32_t* values, int count) {
  if (!values || count < 40) return FALSE;
  m_paramList.assign(values, values + count);
  return TRUE;
}

void XEdit::SetWindowTextA(const char* text) {
  XWindow::SetWindowTextA(text);
  m_caret = int(m_text.size());
  m_selStart = m_selEnd = 0;
  m_pendingLead = 0;
  CalcCaretPos();
  CalcValidSize();
  AdjustHScroll();
  AdjustVScroll();
}

void XEdit::doBackSpace() {
  if (m_bReadOnly) return;
  if (!DeleteSelectedText()) {
    if (m_caret <= 0) return;
    int start = PrevCharStart(m_caret);
    m_text.erase(size_t(start), size_t(m_caret - start));
    m_caret = start;
  }
  TextEdited();
}

BOOL XEdit::DeleteSelectedText() {
  if (!HasSelection()) return FALSE;
  int a = std::min(m_selStart, m_selEnd), b = std::max(m_selStart, m_selEnd);
  m_text.erase(size_t(a), size_t(b - a));
  m_caret = a;
  m_selStart = m_selEnd = 0;
  return TRUE;
}

// Positions from outside land on a character's first byte: a caret or a selection edge
// inside a two-byte character would split it.
void XEdit::SetCaretPos(int pos) { m_caret = CharStartAt(std::clamp(pos, 0, int(m_text.size()))); }

void XEdit::SetSel(int start, int end) {
  int n = int(m_text.size());
  m_selStart = CharStartAt(std::clamp(start, 0, n));
  m_selEnd = CharStartAt(std::clamp(end, 0, n));
}

int XEdit::CharStartAt(int pos) {
  int p = 0;
  while (p < pos) {
    int next = p + std::max(1, GetCharBytes(p));
    if (next > pos) return p;
    p = next;
  }
  return p;
}

int XEdit::GetCharBytes(int pos) {
  int n = int(m_text.size());
  if (pos < 0 || pos >= n) return 0;
  uint8_t c = uint8_t(m_text[size_t(pos)]);
  if (pos + 1 < n) {
    uint8_t next = uint8_t(m_text[size_t(pos) + 1]);
    if (c == '\r' && next == '\n') return 2;
    if (IsGbkLead(c) && IsGbkTrail(next)) return 2;
  }
  return 1;
}

// GBK cannot be read backwards: the character before pos is found from the start.
int XEdit::PrevCharStart(int pos) {
  int p = 0, start = 0;
  while (p < pos) {
    start = p;
    p += std::max(1, GetCharBytes(p));
  }
  return start;
}

void XEdit::OnOtherChar(char c) {
  uint8_t b = uint8_t(c);
  if (m_pendingLead) {
    char pair[2] = {char(m_pendingLead), c};
    m_pendingLead = 0;
    if (IsGbkTrail(b)) {
      InsertText(pair, 2);
      return;
    }
  }
  if (IsGbkLead(b)) {
    if (!m_bDigitOnly) m_pendingLead = b;
    return;
  }
  if (m_bDigitOnly && (b < '0' || b > '9')) return;
  InsertText(&c, 1);
}

BOOL XEdit::InsertText(const char* bytes, int n) {
  int selected = HasSelection() ? std::abs(m_selEnd - m_selStart) : 0;
  if (int(m_text.size()) - selected + n > m_maxLen) return FALSE;
  DeleteSelectedText();
  m_text.insert(size_t(m_caret), bytes, size_t(n));
  m_caret += n;
  TextEdited();
  return TRUE;
}

void XEdit::TextEdited() {
  CalcCaretPos();
  CalcValidSize();
  AdjustHScroll();
  AdjustVScroll();
  OnTextChanged();
  m_sigTextChanged.emit(m_text.c_str());
}

BOOL XEdit::OnChar(uint32_t ch, uint32_t) {
  if (!m_bEnabled || m_bReadOnly) return KEY_NOT_HANDLED;
  ch &= 0xFF;
  if (ch == VK_BACK) {
    doBackSpace();
    return TRUE;
  }
  if (ch == '\r') {
    if (!m_bMultiLine) return KEY_NOT_HANDLED;
    m_pendingLead = 0;
    InsertText("\r\n", 2);
    return TRUE;
  }
  // Tab, Escape and the other control characters are the window's.
  if (ch < 0x20) return KEY_NOT_HANDLED;
  OnOtherChar(char(ch));
  return TRUE;
}

BOOL XEdit::OnKeyDown(uint32_t key, uint32_t) {
  int n = int(m_text.size());
  switch (int(key)) {
    case VK_LEFT:
      if (m_caret > 0) m_caret = PrevCharStart(m_caret);
      break;
    case VK_RIGHT:
      m_caret += GetCharBytes(m_caret);
      break;
    case VK_HOME:
      m_caret = 0;
      break;
    case VK_END:
      m_caret = n;
      break;
    case VK_DELETE:
      if (m_bReadOnly) return TRUE;
      if (!DeleteSelectedText()) {
        if (m_caret >= n) return TRUE;
        m_text.erase(size_t(m_caret), size_t(GetCharBytes(m_caret)));
      }
      TextEdited();
      return TRUE;
    default:
      return KEY_NOT_HANDLED;
  }
  m_selStart = m_selEnd = 0;
  m_pendingLead = 0;
  CalcCaretPos();
  AdjustHScroll();
  AdjustVScroll();
  return TRUE;
}

BOOL XEdit::OnMouseDown(uint32_t button, uint32_t, int, int) { return button == MOUSE_LEFT; }

std::string XEdit::ShownText() const { return m_bPassword ? std::string(m_text.size(), m_passwordChar) : m_text; }

RECT XEdit::TextArea() const {
  // Wide: the layout's edges may lie anywhere in the int range.
  return {ClampLong(int64_t(m_rect.left) + m_margin), ClampLong(int64_t(m_rect.top) + m_margin),
          ClampLong(int64_t(m_rect.right) - m_margin), ClampLong(int64_t(m_rect.bottom) - m_margin)};
}

std::vector<std::pair<int, int>> XEdit::Lines() {
  std::vector<std::pair<int, int>> lines;
  std::string shown = ShownText();
  if (!m_bMultiLine) {
    lines.push_back({0, int(shown.size())});
    return lines;
  }
  ITTFont* font = GetDrawFont();
  int width = ClampLong(int64_t(TextArea().right) - TextArea().left);
  ForEachLine(shown, [&](int start, int n) {
    if (!m_bAutoWrap || !font) return lines.push_back({start, n});
    // Breaks where the next character would pass the right edge, never inside one.
    int from = start, p = start;
    while (p < start + n) {
      int step = std::max(1, GetCharBytes(p));
      if (p > from && font->GetTextWidth(shown.c_str() + from, p + step - from) > width) {
        lines.push_back({from, p - from});
        from = p;
      }
      p += step;
    }
    lines.push_back({from, start + n - from});
  });
  return lines;
}

void XEdit::CalcCaretPos() {
  ITTFont* font = GetDrawFont();
  std::string shown = ShownText();
  auto lines = Lines();
  // The caret is on the last line that starts at or before it.
  size_t line = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].first <= m_caret) line = i;
  auto [start, n] = lines[line];
  int col = std::min(m_caret, start + n) - start;
  m_caretX = font && col > 0 ? font->GetTextWidth(shown.c_str() + start, col) : 0;
  m_caretY = int(line) * (font ? font->GetHeight() : 0);
}

void XEdit::CalcValidSize() {
  ITTFont* font = GetDrawFont();
  std::string shown = ShownText();
  auto lines = Lines();
  m_validWidth = 0;
  for (auto [start, n] : lines)
    if (font && n) m_validWidth = std::max(m_validWidth, font->GetTextWidth(shown.c_str() + start, n));
  m_validHeight = int(lines.size()) * (font ? font->GetHeight() : 0);
}

void XEdit::AdjustHScroll() {
  if (m_bMultiLine) {
    m_scrollX = 0;
    return;
  }
  int width = ClampLong(int64_t(TextArea().right) - TextArea().left);
  if (m_caretX - m_scrollX > width) m_scrollX = m_caretX - width;
  if (m_caretX < m_scrollX) m_scrollX = m_caretX;
  if (m_scrollX < 0) m_scrollX = 0;
}

void XEdit::AdjustVScroll() {
  ITTFont* font = GetDrawFont();
  int lineHeight = font ? font->GetHeight() : 0;
  if (!m_bMultiLine || lineHeight <= 0) {
    m_firstLine = 0;
    return;
  }
  int shownLines = std::max(1, ClampLong(int64_t(TextArea().bottom) - TextArea().top) / lineHeight);
  int caretLine = m_caretY / lineHeight;
  if (caretLine < m_firstLine) m_firstLine = caretLine;
  if (caretLine >= m_firstLine + shownLines) m_firstLine = caretLine - shownLines + 1;
}

void XEdit::OnDraw(ICanvas* canvas, const RECT* update) {
  ITTFont* font = GetDrawFont();
  if (!canvas || !font) return;
  RECT area = TextArea();
  RECT clip = update ? Intersect(*update, area) : area;
  if (IsEmpty(clip)) return;
  std::string shown = ShownText();
  int lineHeight = font->GetHeight();
  // One line sits in the middle of the edit, several start at its top.
  int top = m_bMultiLine ? area.top : ClampLong(area.top + (int64_t(area.bottom) - area.top - lineHeight) / 2);
  auto lines = Lines();
  for (int i = m_firstLine; i < int(lines.size()); ++i) {
    auto [start, n] = lines[size_t(i)];
    int y = ClampLong(top + int64_t(i - m_firstLine) * lineHeight);
    if (y >= area.bottom) break;
    if (n)
      canvas->DrawText(font, ClampLong(int64_t(area.left) - m_scrollX), y, shown.c_str() + start, n, m_foreColor, 1,
                       &clip);
  }
  if (IsFocused() && !m_bReadOnly) {
    int x = ClampLong(int64_t(area.left) + m_caretX - m_scrollX);
    int y = ClampLong(int64_t(top) + m_caretY - int64_t(m_firstLine) * lineHeight);
    canvas->DrawLine(x, y, x, ClampLong(int64_t(y) + lineHeight - 1), m_foreColor, 0, 255);
  }
}
