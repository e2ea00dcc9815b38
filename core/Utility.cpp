#include "core/Utility.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/HostPtr.h"

namespace {

constexpr int kFormatBuffer = 4096;
constexpr int kGridSide = 33;
constexpr int kTickMs = 1000;
constexpr int kCountedMs = 10000;

}  // namespace

RECT RectAtClamped(int64_t left, int64_t top, int64_t width, int64_t height) {
  constexpr int64_t kMaxSpan = int64_t(INT_MAX) - INT_MIN;
  width = width < 0 ? 0 : width > kMaxSpan ? kMaxSpan : width;
  height = height < 0 ? 0 : height > kMaxSpan ? kMaxSpan : height;
  left = left < INT_MIN ? INT_MIN : left > INT_MAX - width ? INT_MAX - width : left;
  top = top < INT_MIN ? INT_MIN : top > INT_MAX - height ? INT_MAX - height : top;
  return RECT{LONG(left), LONG(top), LONG(left + width), LONG(top + height)};
}

void CopyGbkCut(char* dst, size_t capacity, const char* src) {
  if (!dst || capacity == 0) return;
  // One byte past the room is enough to tell whether the last lead byte has its trail.
  const std::string_view text(src ? src : "", src ? strnlen(src, capacity) : 0);
  const size_t n = GbkPrefixLength(text, capacity - 1);
  memcpy(dst, text.data(), n);
  dst[n] = 0;
}

size_t GbkPrefixLength(std::string_view text, size_t maxBytes) {
  size_t end = 0;
  while (end < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[end]);
    const bool isLead = lead >= 0x81 && lead <= 0xFE;
    // A lead byte that ends the text is half a character: it is no part of a whole one.
    if (isLead && end + 1 >= text.size()) break;
    const size_t step = isLead ? 2 : 1;
    if (end + step > maxBytes) break;
    end += step;
  }
  return end;
}

std::string GbkPrefix(const std::string& text, size_t maxBytes) {
  return text.substr(0, GbkPrefixLength(text, maxBytes));
}

std::string FieldName(const char* field, size_t size) {
  return field ? std::string(field, strnlen(field, size)) : std::string();
}

std::string FieldText(const char* field, size_t size) {
  const std::string name = FieldName(field, size);
  return name.substr(0, GbkPrefixLength(name, size));
}

namespace {

constexpr size_t kMaxSpecDigits = 3;  // a width or precision of at most 999

// The conversion that starts at format[at] (after '%'): its whole pattern and the letter,
// or 0 when it is not one FormatChecked takes.
char ReadConversion(const char* format, size_t at, std::string* pattern, size_t* next) {
  size_t i = at;
  while (format[i] && strchr("-+ 0#", format[i])) ++i;
  size_t digits = 0;
  while (format[i] >= '0' && format[i] <= '9') ++i, ++digits;
  if (digits > kMaxSpecDigits) return 0;
  if (format[i] == '.') {
    ++i;
    digits = 0;
    while (format[i] >= '0' && format[i] <= '9') ++i, ++digits;
    if (digits > kMaxSpecDigits) return 0;
  }
  char conv = format[i];
  if (!conv || !strchr("diuxs", conv)) return 0;
  *pattern = std::string("%") + std::string(format + at, i - at + 1);
  *next = i + 1;
  return conv;
}

}  // namespace

std::string FormatChecked(const char* format, std::initializer_list<SFormatArg> args, size_t maxBytes) {
  if (!format) return std::string();
  std::string out;
  const SFormatArg* arg = args.begin();
  bool matches = true;
  for (size_t i = 0; format[i] && matches;) {
    if (format[i] != '%') {
      out += format[i++];
      continue;
    }
    if (format[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    std::string pattern;
    size_t next = 0;
    char conv = ReadConversion(format, i + 1, &pattern, &next);
    if (!conv || arg == args.end() || arg->isText != (conv == 's')) {
      matches = false;
      break;
    }
    char piece[2 * 999 + 8];
    if (conv == 's')
      snprintf(piece, sizeof piece, pattern.c_str(), arg->text);
    else
      snprintf(piece, sizeof piece, pattern.c_str(), arg->number);
    out += piece;
    ++arg;
    i = next;
  }
  // As printf, arguments the format does not use are ignored.
  if (!matches) out = format;
  return GbkPrefix(out, maxBytes);
}

namespace {

// The whole text, however long.
std::string FormatWhole(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int length = vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (length <= 0) return std::string();
  std::string text(size_t(length) + 1, '\0');
  vsnprintf(text.data(), text.size(), format, args);
  text.resize(size_t(length));
  return text;
}

// What the zeroed buffer of kFormatBuffer bytes holds: the text up to its first zero,
// cut at a whole GBK character when it does not fit.
std::string FormatV(const char* format, va_list args) {
  std::string text = FormatWhole(format, args);
  text.resize(strlen(text.c_str()));
  if (text.size() >= size_t(kFormatBuffer)) text.resize(GbkPrefixLength(text, kFormatBuffer - 1));
  return text;
}

}  // namespace

std::string StrFormatCutV(size_t maxBytes, const char* format, va_list args) {
  if (!format) return std::string();
  std::string text = FormatWhole(format, args);
  text.resize(GbkPrefixLength(text, maxBytes));
  return text;
}

std::string StrFormatCut(size_t maxBytes, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = StrFormatCutV(maxBytes, format, args);
  va_end(args);
  return text;
}

void StrAppendCut(std::string& out, size_t limit, const char* format, ...) {
  if (!format || out.size() >= limit) return;
  va_list args;
  va_start(args, format);
  std::string piece = FormatWhole(format, args);
  va_end(args);
  out.append(piece, 0, GbkPrefixLength(piece, limit - out.size()));
}

std::string StrFormat(const char* format, ...) {
  if (!format) return std::string();
  va_list args;
  va_start(args, format);
  std::string text = FormatV(format, args);
  va_end(args);
  return text;
}

void StrFormatTo(std::string& out, const char* format, ...) {
  if (!format) return;
  va_list args;
  va_start(args, format);
  out = FormatV(format, args);
  va_end(args);
}

CDistanceTable::CDistanceTable() : m_pTable(new int[kGridSide * kGridSide]) {
  for (int dy = 0; dy < kGridSide; ++dy) {
    for (int dx = 0; dx < kGridSide; ++dx) {
      double w = dx * m_nCellWidth;
      double h = dy * m_nCellHeight;
      m_pTable[dy * kGridSide + dx] = int(pow(w * w + h * h, 0.5));
    }
  }
}

CDistanceTable::~CDistanceTable() { delete[] m_pTable; }

int CDistanceTable::GetDistance(int x1, int y1, int x2, int y2) const {
  // Far-apart points must not overflow the difference into "close".
  int64_t dx = std::llabs(int64_t(x1) - x2) / m_nCellWidth;
  int64_t dy = std::llabs(int64_t(y1) - y2) / m_nCellHeight;
  if (dx > m_nColumns || dy > m_nRows) return kFar;
  return m_pTable[dy * kGridSide + dx];
}

void CCountdownTimer::OnTimer(int) {
  // Without a sink nobody is told and the timer runs on until stopped; the time left
  // stops at the bottom of its range rather than wrap.
  if (m_nRemaining >= INT_MIN + kTickMs) m_nRemaining -= kTickMs;
  if (!m_pSink) return;
  if (m_nRemaining <= 0) {
    m_pSink->OnTimeOut();
    Stop();
  } else if (m_nRemaining <= kCountedMs) {
    m_pSink->OnSecondsLeft(m_nRemaining / kTickMs);
  }
}

void CCountdownTimer::Start(const char* name) {
  if (ITimerService* timers = Timers()) timers->SetTimer(0, this, kTickMs, name);
}

void CCountdownTimer::Stop() {
  if (ITimerService* timers = Timers()) timers->KillTimer(0, this);
  m_nRemaining = kFullMs;
}

CRandomGen::CRandomGen() { srand(GetTickCount()); }

int CRandomGen::operator()(int n) const { return n < 1 ? 0 : rand() % n; }
