// What the module did, as the stand-in host saw it: an ordered list of records, each
// a kind ("log", "sent", "fired" …) and a text of GBK bytes. Records may come from
// the module's worker threads too, so every access is locked.
#pragma once

#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

struct TraceRecord {
  std::string kind;
  std::string text;  // GBK bytes
};

class CTrace {
 public:
  static constexpr size_t npos = size_t(-1);

  void Add(const std::string& kind, const std::string& text);
  void Clear();
  size_t Size() const;
  TraceRecord At(size_t index) const;
  std::vector<TraceRecord> Records() const;

  // The first record in [from, to) whose kind is kind and whose text starts with text
  // (equals it, when exact); npos when none.
  size_t Find(size_t from, size_t to, const std::string& kind, const std::string& text, bool exact) const;

  // Records are printed here, one UTF-8 line each, as they are added; null prints nothing.
  void SetOutput(std::ostream* out);
  // A line that is no record (a failed expectation), printed in turn with the records.
  void Note(const std::string& utf8Line);

  // "kind text" in UTF-8.
  static std::string Format(const TraceRecord& record);
  // GBK to UTF-8; a byte that does not convert, and every control byte, becomes \xNN.
  static std::string ToUtf8(const std::string& gbk);
  // UTF-8 as it is, but each control byte and each byte of no UTF-8 character as \xNN.
  static std::string EscapeUtf8(const std::string& text);
  // UTF-8 to GBK; false when the text holds something GBK cannot say.
  static bool ToGbk(const std::string& utf8, std::string* gbk);

 private:
  mutable std::mutex m_lock;
  std::vector<TraceRecord> m_records;
  std::ostream* m_pOut = nullptr;
};
