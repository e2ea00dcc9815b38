/*
 * Parses comma-separated text into a table of rows, each row being a table of typed cells. Parse
 * splits the text into lines, classifies each cell as nil, integer, double or text, and passes the
 * finished cells to AddRow, which wraps them in a child table. Slots hold plain pointers, while
 * the outer table owns the rows and strings behind them, so they stay valid until it is cleared,
 * parsed again or destroyed.
 */
#include "platform/host/CseTable.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole integer in the int range.
bool ParseInt(const std::string& s, i32* out) {
  // A lone sign has no digits and is refused, so such a cell ends up as text.
  size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  if (i == s.size()) return false;
  for (size_t j = i; j < s.size(); ++j) {
    if (!IsDigit(s[j])) return false;
  }
  // strtoll reports overflow only through errno and doesn't reset it on success.
  errno = 0;
  long long v = strtoll(s.c_str(), nullptr, 10);
  if (errno || v < INT_MIN || v > INT_MAX) return false;
  *out = i32(v);
  return true;
}

// A whole decimal number with a point or an exponent.
bool ParseDouble(const std::string& s, double* out) {
  size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
  size_t digits = 0;
  bool point = false;
  for (; i < s.size() && (IsDigit(s[i]) || (s[i] == '.' && !point)); ++i) {
    if (s[i] == '.')
      point = true;
    else
      ++digits;
  }
  bool exponent = false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    exponent = true;
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    if (i == start) return false;
  }
  // Accepts "1.5", ".5" and "1e3". Plain digits are refused, so 3000000000, too big for ParseInt,
  // stays text instead of losing its integer form unnoticed.
  if (i != s.size() || digits == 0 || (!point && !exponent)) return false;
  *out = strtod(s.c_str(), nullptr);
  return true;
}

}  // namespace

// The pointer leads into the table itself, so changes made through it stay; it is null outside the
// range.
STableSlot* CCseTable::GetSlot(int index) {
  return index >= 0 && index < int(m_slots.size()) ? &m_slots[size_t(index)] : nullptr;
}

void CCseTable::Clear() {
  m_slots.clear();
  m_rows.clear();
  m_texts.clear();
}

void CCseTable::AddRow(std::vector<STableSlot> cells) {
  auto row = std::make_unique<CCseTable>();
  row->m_slots = std::move(cells);
  STableSlot slot{};
  slot.tag = TABLE_TABLE;
  // Taken before the move below empties row. The child lives on the heap, so its address holds
  // while m_rows grows.
  slot.value.t = row.get();
  m_rows.push_back(std::move(row));
  m_slots.push_back(slot);
}

bool CCseTable::Parse(const std::string& text, std::string* error) {
  Clear();
  size_t pos = 0;
  int lineNo = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    // Steps past the newline; after a last line without one, pos exceeds the size and the loop
    // ends.
    pos = end + 1;
    ++lineNo;

    size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    // Blank and comment lines give no row but still count in lineNo, so a row's index may differ
    // from its line number.
    if (i == line.size() || line[i] == '#') continue;

    std::vector<STableSlot> cells;
    i = 0;
    while (true) {
      while (i < line.size() && IsBlank(line[i])) ++i;
      STableSlot cell{};
      if (i < line.size() && line[i] == '"') {
        // A quoted text; "" inside stands for one quote. GBK trail bytes are never a
        // quote or a comma, so bytes can be scanned one by one.
        auto value = std::make_unique<std::string>();
        ++i;
        while (true) {
          // Lines were split beforehand, so a quoted text cannot run on into the next one.
          if (i >= line.size()) {
            if (error) *error = "line " + std::to_string(lineNo) + ": unterminated text";
            Clear();
            return false;
          }
          if (line[i] == '"') {
            // A doubled quote is tested before a closing one: "a""b" gives a"b.
            if (i + 1 < line.size() && line[i + 1] == '"') {
              *value += '"';
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          *value += line[i++];
        }
        while (i < line.size() && IsBlank(line[i])) ++i;
        if (i < line.size() && line[i] != ',') {
          if (error) *error = "line " + std::to_string(lineNo) + ": text followed by more than a comma";
          Clear();
          return false;
        }
        // Quoted cells skip the number and nil tests, so "5" and "nil" in quotes remain text.
        cell.tag = TABLE_TEXT;
        // Each string has its own heap object, so this pointer survives the move into m_texts and
        // the growth of that vector.
        cell.value.s = value->c_str();
        m_texts.push_back(std::move(value));
      } else {
        size_t start = i;
        while (i < line.size() && line[i] != ',') ++i;
        size_t stop = i;
        while (stop > start && IsBlank(line[stop - 1])) --stop;
        std::string raw = line.substr(start, stop - start);
        // The order matters: nil first, then integer, then double, and text for whatever is left.
        if (raw.empty() || raw == "nil") {
          cell.tag = TABLE_NIL;
        } else if (ParseInt(raw, &cell.value.i)) {
          cell.tag = TABLE_INT;
        } else if (ParseDouble(raw, &cell.value.d)) {
          cell.tag = TABLE_DOUBLE;
        } else {
          auto value = std::make_unique<std::string>(raw);
          cell.tag = TABLE_TEXT;
          cell.value.s = value->c_str();
          m_texts.push_back(std::move(value));
        }
      }
      cells.push_back(cell);
      // Tested after storing the cell, so a trailing comma adds a nil cell: "1," has two cells.
      if (i >= line.size()) break;
      ++i;  // the comma
    }
    AddRow(std::move(cells));
  }
  return true;
}
