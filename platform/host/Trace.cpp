/*
 * Keeps a locked, ordered list of records and prints each one as it is added, turning GBK text
 * into UTF-8 on the way. Add stores and prints under one hold of m_lock, so the printed order is
 * the list order. Printing a record goes through ToUtf8, which takes g_convertLock as well: the
 * order is m_lock first, g_convertLock second, and code holding g_convertLock must not call Add.
 */
#include "platform/host/Trace.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>

namespace {

// One iconv descriptor per conversion; closed when the program ends.
class CConverter {
 public:
  CConverter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
  ~CConverter() {
    if (m_cd != iconv_t(-1)) iconv_close(m_cd);
  }
  bool Ok() const { return m_cd != iconv_t(-1); }
  // Converts what it can; *in is left at the first byte that did not convert.
  size_t Run(const char** in, size_t* inLeft, std::string* out) {
    char buffer[256];
    // Puts the descriptor back in its initial state, so an earlier failed conversion leaves
    // nothing behind for this one. The descriptor must be valid, so callers ask Ok first.
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    while (*inLeft) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      size_t r = iconv(m_cd, const_cast<char**>(in), inLeft, &dst, &dstLeft);
      out->append(buffer, dst);
      // E2BIG only means that the 256-byte buffer is full: what it held is already appended, and
      // the loop goes on with the rest of the input.
      if (r == size_t(-1) && errno != E2BIG) return r;
    }
    return 0;
  }

 private:
  iconv_t m_cd;
};

// Guards both static converters: an iconv descriptor carries state and must not be used by two
// threads at once.
std::mutex g_convertLock;

void AppendEscaped(unsigned char byte, std::string* out) {
  char hex[8];
  snprintf(hex, sizeof hex, "\\x%02x", byte);
  out->append(hex);
}

// The length of the well-formed UTF-8 character at text[i], 0 when there is none.
size_t Utf8Length(const std::string& text, size_t i) {
  const unsigned char c = text[i];
  const size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  if (n == 0 || i + n > text.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  return n;
}

}  // namespace

void CTrace::Add(const std::string& kind, const std::string& text) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_records.push_back({kind, text});
  if (m_pOut) *m_pOut << Format(m_records.back()) << '\n' << std::flush;
}

void CTrace::Clear() {
  std::lock_guard<std::mutex> hold(m_lock);
  m_records.clear();
}

size_t CTrace::Size() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_records.size();
}

TraceRecord CTrace::At(size_t index) const {
  std::lock_guard<std::mutex> hold(m_lock);
  // Returned as a copy, since a reference could dangle once the lock is gone and another Add makes
  // the vector grow. An index past the end gives an empty record.
  return index < m_records.size() ? m_records[index] : TraceRecord{};
}

std::vector<TraceRecord> CTrace::Records() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_records;
}

size_t CTrace::Find(size_t from, size_t to, const std::string& kind, const std::string& text, bool exact) const {
  std::lock_guard<std::mutex> hold(m_lock);
  // Clamped, so npos can be passed as "to the end". A from at or past the end skips the loop and
  // gives npos.
  if (to > m_records.size()) to = m_records.size();
  for (size_t i = from; i < to; ++i) {
    const TraceRecord& r = m_records[i];
    if (r.kind != kind) continue;
    if (exact ? r.text == text : r.text.compare(0, text.size(), text) == 0) return i;
  }
  return npos;
}

void CTrace::SetOutput(std::ostream* out) {
  std::lock_guard<std::mutex> hold(m_lock);
  // The stream is not owned and must live until it is replaced. Once the lock is held here, no Add
  // or Note is still writing to the old one.
  m_pOut = out;
}

void CTrace::Note(const std::string& utf8Line) {
  std::lock_guard<std::mutex> hold(m_lock);
  if (m_pOut) *m_pOut << EscapeUtf8(utf8Line) << '\n' << std::flush;
}

std::string CTrace::EscapeUtf8(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = text[i];
    if (c >= 0x20 && c < 0x7F) {
      out += char(c);
      ++i;
    } else if (size_t n = c >= 0x80 ? Utf8Length(text, i) : 0) {
      out.append(text, i, n);
      i += n;
    } else {
      AppendEscaped(c, &out);
      ++i;
    }
  }
  return out;
}

std::string CTrace::Format(const TraceRecord& record) {
  std::string line = record.kind;
  if (!record.text.empty()) line += ' ' + ToUtf8(record.text);
  return line;
}

std::string CTrace::ToUtf8(const std::string& gbk) {
  std::lock_guard<std::mutex> hold(g_convertLock);
  static CConverter converter("UTF-8", "GBK");
  std::string out;
  size_t i = 0;
  while (i < gbk.size()) {
    unsigned char c = gbk[i];
    if (c < 0x20 || c == 0x7F) {
      AppendEscaped(c, &out);
      ++i;
      continue;
    }
    if (c < 0x80) {
      out += char(c);
      ++i;
      continue;
    }
    // A GBK character is one lead byte and one trail byte.
    const char* in = gbk.data() + i;
    // One character at a time, so that a bad byte spoils only itself: of the bytes 81 20, which
    // are no pair, 81 becomes \x81 and 20 is then read alone as a space. A lead byte at the very
    // end goes in with length 1, fails and is escaped.
    size_t length = i + 1 < gbk.size() ? 2 : 1;
    size_t left = length;
    std::string converted;
    if (converter.Ok() && converter.Run(&in, &left, &converted) == 0 && left == 0) {
      out += converted;
      i += length;
    } else {
      AppendEscaped(c, &out);
      ++i;
    }
  }
  return out;
}

bool CTrace::ToGbk(const std::string& utf8, std::string* gbk) {
  std::lock_guard<std::mutex> hold(g_convertLock);
  static CConverter converter("GBK", "UTF-8");
  // Emptied before utf8 is read, so the two must be different strings. On failure it holds what
  // converted before the bad character.
  gbk->clear();
  if (!converter.Ok()) return false;
  const char* in = utf8.data();
  size_t left = utf8.size();
  return converter.Run(&in, &left, gbk) == 0 && left == 0;
}
