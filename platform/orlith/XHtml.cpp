#include "platform/orlith/XHtml.h"

#include <cstdio>
#include <cstdlib>

#include "platform/orlith/Paint.h"

using namespace orlith;

XHtml::XHtml() {
  m_type = WNDTYPE_HTML;
  m_bAutoScroll = FALSE;
  m_bAutoWrap = TRUE;
}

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

// The value of name="…", name='…' or name=… inside a tag; empty when absent.
static std::string Attribute(const std::string& tag, const char* name) {
  std::string lower = tag;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  size_t at = lower.find(name);
  if (at == std::string::npos) return "";
  at = lower.find('=', at);
  if (at == std::string::npos) return "";
  ++at;
  while (at < tag.size() && tag[at] == ' ') ++at;
  if (at < tag.size() && (tag[at] == '"' || tag[at] == '\'')) {
    size_t end = tag.find(tag[at], at + 1);
    return tag.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
  }
  size_t end = tag.find_first_of(" >", at);
  return tag.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// "#RRGGBB" or "RRGGBB" as a pixel; def when malformed.
static uint16_t ParseColour(const std::string& text, uint16_t def) {
  std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
  if (hex.size() != 6) return def;
  char* end = nullptr;
  unsigned long v = strtoul(hex.c_str(), &end, 16);
  if (!end || *end) return def;
  return RGB565(int(v >> 16) & 0xFF, int(v >> 8) & 0xFF, int(v) & 0xFF);
}

void XHtml::LoadText(const char* text) {
  m_text = text ? text : "";
  Clear();
  m_lines.assign(1, "");
  std::vector<uint16_t> colours{m_foreColor};
  std::string link;
  bool inLink = false, newLine = true;
  std::string run;
  // Ends the text gathered so far as one item of the current colour or link.
  auto flush = [&] {
    if (run.empty()) return;
    XItemText* item;
    if (inLink) {
      auto* l = new XItemLinkText(run.c_str(), nullptr, RGB565(0, 0, 255), RGB565(255, 0, 0), RGB565(128, 0, 128));
      l->SetURL(link.c_str());
      l->m_sigLink.connect(this, &XHtml::OnLink);
      item = l;
    } else {
      item = new XItemText(run.c_str(), nullptr, colours.back());
    }
    m_items.AddItem(item, newLine);
    newLine = false;
    m_lines.back() += run;
    run.clear();
  };
  auto breakLine = [&] {
    flush();
    if (newLine) m_items.AddItem(new XItemText("", nullptr, colours.back()), 1);
    newLine = true;
    m_lines.emplace_back();
  };
  static const struct {
    const char* name;
    char c;
  } kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&nbsp;", ' '}};
  const std::string& s = m_text;
  for (size_t i = 0; i < s.size();) {
    char c = s[i];
    if (c == '\r') {
      ++i;
    } else if (c == '\n') {
      breakLine();
      ++i;
    } else if (c == '<' && s.find('>', i) != std::string::npos) {
      size_t end = s.find('>', i);
      std::string tag = s.substr(i + 1, end - i - 1);
      std::string name = tag.substr(0, tag.find(' '));
      for (char& ch : name)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
      if (name == "br" || name == "br/") {
        breakLine();
      } else if (name == "font") {
        flush();
        colours.push_back(ParseColour(Attribute(tag, "color"), colours.back()));
      } else if (name == "/font") {
        flush();
        if (colours.size() > 1) colours.pop_back();
      } else if (name == "a") {
        flush();
        inLink = true;
        link = Attribute(tag, "href");
      } else if (name == "/a") {
        flush();
        inLink = false;
      }
      i = end + 1;
    } else if (c == '&') {
      bool matched = false;
      for (const auto& e : kEntities) {
        size_t n = strlen(e.name);
        if (s.compare(i, n, e.name) == 0) {
          run += e.c;
          i += n;
          matched = true;
          break;
        }
      }
      if (!matched) run += s[i++];
    } else {
      // A GBK character's second byte may look like '<' or '&': both bytes go together.
      size_t n = IsGbkLead(uint8_t(c)) && i + 1 < s.size() ? 2 : 1;
      run.append(s, i, n);
      i += n;
    }
  }
  flush();
  if (newLine) m_items.AddItem(new XItemText("", nullptr, colours.back()), 1);
}

const char* XHtml::GetLine(int i) const {
  return i >= 0 && i < int(m_lines.size()) ? m_lines[size_t(i)].c_str() : nullptr;
}
