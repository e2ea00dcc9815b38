/*
 * Keeps a list of text and link segments and derives from it both the visible and the encoded
 * string. Update compares the edit's new text with the last visible one and clears, parses afresh,
 * adds, removes or replaces segments accordingly. Segment starts and lengths hold only after
 * Rebuild, so each route reads them before it inserts or erases.
 */
#include "chat/ChatLinkText.h"

#include "chat/ChatText.h"
#include "core/HostPtr.h"

namespace {

SChatSegment TextSegment(const std::string& text) {
  SChatSegment s;
  s.encoded = s.visible = text;
  return s;
}

IObjectTable* ObjectTable() {
  IObjectService* objects = g_pGameHost ? g_pGameHost->m_pObjects : nullptr;
  return objects ? objects->GetObjectTable() : nullptr;
}

}  // namespace

// Plain bytes gather in pending and become one text segment when a link follows or the text ends.
// A dropped link does not split the text around it.
std::vector<SChatSegment> CChatLinkText::Parse(const std::string& text) {
  std::vector<SChatSegment> out;
  std::string pending;
  IObjectTable* table = ObjectTable();
  size_t i = 0;
  while (i < text.size()) {
    uint64_t id = 0;
    if (!ReadLinkPlaceholder(text, i, &id)) {
      pending += text[i++];
      continue;
    }
    std::string placeholder = text.substr(i, kLinkBytes);
    i += kLinkBytes;
    SChatSegment link;
    link.kind = SChatSegment::KIND_LINK;
    link.encoded = placeholder;
    // Without a table the link shows its twenty digits; the encoded form is the placeholder either
    // way.
    if (!table) {
      link.visible = placeholder.substr(1, kLinkDigits);
    } else {
      IGameObject* item = table->Find(uint32_t(id), uint32_t(id >> 32));
      if (!item) {
        // An item the host no longer knows leaves the text; the byte behind it is text.
        if (i < text.size()) pending += text[i++];
        continue;
      }
      const char* name = item->GetDisplayName();
      link.visible = std::string("[") + (name ? name : "") + "]";
    }
    if (!pending.empty()) out.push_back(TextSegment(pending));
    pending.clear();
    out.push_back(link);
  }
  if (!pending.empty()) out.push_back(TextSegment(pending));
  return out;
}

int CChatLinkText::CountSegments(int kind) const {
  int n = 0;
  for (const SChatSegment& s : m_segments) n += s.kind == kind;
  return n;
}

void CChatLinkText::Reset(const std::string& text) {
  m_segments = Parse(text);
  Rebuild();
}

// Joins neighbouring text segments and drops empty ones. Links are never joined, so each stays a
// unit that SegmentAt can find.
void CChatLinkText::Merge() {
  std::vector<SChatSegment> merged;
  for (SChatSegment& s : m_segments) {
    if (s.kind == SChatSegment::KIND_TEXT && s.visible.empty()) continue;
    if (!merged.empty() && s.kind == SChatSegment::KIND_TEXT && merged.back().kind == SChatSegment::KIND_TEXT) {
      merged.back().visible += s.visible;
      merged.back().encoded += s.encoded;
    } else {
      merged.push_back(std::move(s));
    }
  }
  m_segments = std::move(merged);
}

// Positions count visible bytes, so a two-byte character takes two.
void CChatLinkText::Rebuild() {
  m_visible.clear();
  m_encoded.clear();
  for (SChatSegment& s : m_segments) {
    s.start = int(m_visible.size());
    s.length = int(s.visible.size());
    m_visible += s.visible;
    m_encoded += s.encoded;
  }
}

int CChatLinkText::SegmentAt(int pos) const {
  for (size_t i = 0; i < m_segments.size(); ++i)
    if (pos >= m_segments[i].start && pos < m_segments[i].start + m_segments[i].length) return int(i);
  return -1;
}

void CChatLinkText::Insert(size_t at, const std::vector<SChatSegment>& segments) {
  m_segments.insert(m_segments.begin() + long(at), segments.begin(), segments.end());
}

// With "ab[Sword]" cut to "ab[Swo", position 6 lies in the link that starts at 2; the link goes
// and "[Swo" comes back as plain text.
void CChatLinkText::CutEnd(const std::string& text, int n) {
  int i = SegmentAt(n);
  if (i < 0) return;
  int from = m_segments[size_t(i)].start;
  m_segments.erase(m_segments.begin() + i, m_segments.end());
  Insert(m_segments.size(), Parse(text.substr(size_t(from))));
}

void CChatLinkText::Update(const std::string& text) {
  const std::string old = m_visible;
  if (text.empty()) {
    m_segments.clear();
  } else if (old.empty()) {
    m_segments = Parse(text);
  } else if (size_t pos = text.find(old); pos != std::string::npos) {
    // Text was added after what was there, or else before it: with text added at the
    // front, what follows the old text is not looked at.
    if (pos == 0)
      Insert(m_segments.size(), Parse(text.substr(old.size())));
    else
      Insert(0, Parse(text.substr(0, pos)));
    Merge();
  } else if (size_t at = old.find(text); at != std::string::npos) {
    // Text was removed at the end, or else at the start: with text removed at the
    // front, what went at the end is not looked at.
    int cut = int(at);
    // With "ab[Sword]" cut to "word]", cut is 4: "ab" ends at 2 and goes, while the link starts at
    // 2, loses two bytes and stays as the text "word]".
    if (cut > 0) {
      std::erase_if(m_segments, [cut](const SChatSegment& s) { return s.start + s.length <= cut; });
      if (!m_segments.empty() && m_segments.front().start < cut) {
        SChatSegment& first = m_segments.front();
        first = TextSegment(first.visible.substr(size_t(cut - first.start)));
      }
    } else {
      CutEnd(text, int(text.size()));
    }
    Merge();
  } else {
    // A change inside: old [p, e] became new [p, e2].
    int p = 0;
    while (p < int(old.size()) && p < int(text.size()) && old[size_t(p)] == text[size_t(p)]) ++p;
    // The bounds against p keep the common tail from overlapping the common front. From "ab" to
    // "aXb", p is 1, e ends at 0 and e2 at 1; e below p means a pure insertion.
    int e = int(old.size()) - 1, e2 = int(text.size()) - 1;
    while (e >= p && e2 >= p && old[size_t(e)] == text[size_t(e2)]) --e, --e2;
    int holder = SegmentAt(p);
    // Text typed right before a segment becomes segments of its own, so a link behind it stays
    // whole.
    if (e < p && holder >= 0 && m_segments[size_t(holder)].start == p) {
      Insert(size_t(holder), Parse(text.substr(size_t(p), size_t(e2 - p + 1))));
    } else {
      // An insertion inside a segment is widened by the old byte at p, giving SegmentAt a real
      // position: "ab" to "aXb" becomes old [1, 1] against new [1, 2].
      if (e < p) {
        e2 += p - e;
        e = p;
      }
      int seg = SegmentAt(p);
      if (seg < 0 || SegmentAt(e) != seg) return;  // across a link's edge: refused
      SChatSegment& s = m_segments[size_t(seg)];
      std::string joined = s.visible.substr(0, size_t(p - s.start));
      if (e2 >= p) joined += text.substr(size_t(p), size_t(e2 - p + 1));
      joined += s.visible.substr(size_t(e - s.start + 1));
      // The visible form is parsed, not the encoded one, so a link changed inside turns into plain
      // text.
      std::vector<SChatSegment> parsed = Parse(joined);
      m_segments.erase(m_segments.begin() + seg);
      Insert(size_t(seg), parsed);
    }
  }
  Rebuild();
}
