#include "platform/orlith/XHtml.h"

#include <cstdio>

#include "platform/orlith/Paint.h"

using namespace orlith;

XHtml::XHtml() { m_type = WNDTYPE_HTML; }

BOOL XHtml::LoadPage(const char* file) {
  if (!file || !*file) return FALSE;
  std::string path = file;
  bool absolute = path[0] == '\\' || path[0] == '/' || (path.size() > 1 && path[1] == ':');
  if (!absolute && !m_workDir.empty()) path = m_workDir + "\\" + path;
  char host[MAX_PATH * 2];
  if (!Win32_HostPath(path.c_str(), host, sizeof host)) return FALSE;
  FILE* f = fopen(host, "rb");
  if (!f) return FALSE;
  std::string text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  fclose(f);
  LoadText(text.c_str());
  return TRUE;
}

void XHtml::LoadText(const char* text) {
  m_text = text ? text : "";
  m_lines.clear();
  ForEachLine(m_text, [&](int start, int n) { m_lines.push_back(m_text.substr(size_t(start), size_t(n))); });
}

const char* XHtml::GetLine(int i) const {
  return i >= 0 && i < int(m_lines.size()) ? m_lines[size_t(i)].c_str() : nullptr;
}

// Bytes of line that fit in width from its start, whole GBK characters only.
static int FitBytes(ITTFont* font, const std::string& line, size_t from, int width) {
  size_t p = from;
  while (p < line.size()) {
    size_t step = IsGbkLead(uint8_t(line[p])) && p + 1 < line.size() ? 2 : 1;
    if (p > from && font->GetTextWidth(line.c_str() + from, int(p + step - from)) > width) break;
    p += step;
  }
  return int(p - from);
}

void XHtml::OnDraw(ICanvas* canvas, const RECT* update) {
  ITTFont* font = GetDrawFont();
  if (!canvas || !font) return;
  RECT area{m_rect.left + m_margin, m_rect.top + m_margin, m_rect.right - m_margin, m_rect.bottom - m_margin};
  int width = area.right - area.left;
  int y = area.top;
  for (const std::string& line : m_lines) {
    size_t from = 0;
    do {
      if (y >= area.bottom) return;
      int n = m_bAutoWrap && width > 0 ? FitBytes(font, line, from, width) : int(line.size() - from);
      if (n) canvas->DrawText(font, area.left, y, line.c_str() + from, n, m_foreColor, 1, update);
      from += size_t(n);
      y += font->GetHeight();
    } while (from < line.size());
  }
}
