// Small pieces that windows of every subsystem share: the 16-bit colour, bounded text
// formatting, the distance grid, the seconds countdown and plain zero-filled records.
#pragma once

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "contract/HostTypes.h"
#include "platform/orlith/TimeAxis.h"
#include "platform/win32/Win32.h"

// A colour in RGB565, the widget library's colour type.
struct WPixel {
  WPixel(int r, int g, int b) : value(uint16_t((((r >> 3) & 31) << 11) | (((g >> 2) & 63) << 5) | ((b >> 3) & 31))) {}
  operator uint16_t() const { return value; }
  uint16_t value;
};

// A wide result brought back into the int range, so that extreme inputs saturate
// instead of overflowing.
inline int ClampToInt(int64_t v) { return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : int(v); }
// A sum of values from outside (an attribute and its step, two amounts), saturated.
inline int AddClamped(int64_t a, int64_t b) { return ClampToInt(a + b); }
// The box of edges computed wide (a layout's edges and a margin), each saturated.
inline RECT RectClamped(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return RECT{ClampToInt(left), ClampToInt(top), ClampToInt(right), ClampToInt(bottom)};
}

// The box of the given size at (left, top), pushed back just enough to lie wholly in the
// int range: a position from outside saturates, the size stays (a negative one is 0).
RECT RectAtClamped(int64_t left, int64_t top, int64_t width, int64_t height);

// The formatted text, at most 4095 bytes ending on a whole GBK character; empty for a
// null format.
std::string StrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// As StrFormat into out; a null format leaves out untouched.
void StrFormatTo(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The length of text's longest start within maxBytes that ends on a GBK character
// boundary: a lead byte (0x81 to 0xFE) and the byte after it are one character.
size_t GbkPrefixLength(std::string_view text, size_t maxBytes);
// Copies src into the capacity bytes at dst, cut on a character boundary and always
// terminated; a null src leaves an empty text.
void CopyGbkCut(char* dst, size_t capacity, const char* src);
template <size_t N>
void CopyGbkCut(char (&dst)[N], const char* src) {
  CopyGbkCut(dst, N, src);
}
// text cut to at most maxBytes, at a whole GBK character.
std::string GbkPrefix(const std::string& text, size_t maxBytes);

// The text of a record's fixed field: up to its first zero, and never past its size bytes,
// for a full field has none. A lead byte left last has lost its second half and is
// dropped. A null field is an empty text.
std::string FieldText(const char* field, size_t size);
inline std::string FieldText(const uint8_t* field, size_t size) {
  return FieldText(reinterpret_cast<const char*>(field), size);
}
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return FieldText(field, N);
}
template <size_t N>
std::string FieldText(const uint8_t (&field)[N]) {
  return FieldText(field, N);
}
// A script name of the server's, handed back as the server wrote it: the same bytes up
// to its first zero and never past its size, nothing dropped.
std::string FieldName(const char* field, size_t size);
template <size_t N>
std::string FieldName(const char (&field)[N]) {
  return FieldName(field, N);
}

// One argument of a format taken from a client file: a number for "%d", a text for "%s".
struct SFormatArg {
  SFormatArg(int v) : number(v) {}  // NOLINT: numbers and texts mix in one list
  SFormatArg(const char* t) : text(t ? t : ""), isText(true) {}  // NOLINT
  int number = 0;
  const char* text = nullptr;
  bool isText = false;
};
// A format that a client update may replace must not read arguments it was not given:
// format is filled with args only when each of its conversions takes the next argument
// of its type ("%d", "%i", "%u", "%x" a number, "%s" a text; flags, a width and a
// precision of digits allowed; "%%" is a percent sign); as printf, arguments left over
// are ignored. A conversion beyond the arguments or of the wrong type leaves the text as
// format stands. Cut to maxBytes at a whole GBK character. A null format gives an empty
// text.
std::string FormatChecked(const char* format, std::initializer_list<SFormatArg> args, size_t maxBytes);
// The whole formatted text cut to at most maxBytes, at a GBK character boundary: what a
// fixed buffer of maxBytes + 1 bytes holds.
std::string StrFormatCut(size_t maxBytes, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same over an argument list.
std::string StrFormatCutV(size_t maxBytes, const char* format, va_list args) __attribute__((format(printf, 2, 0)));
// Appends the formatted text, cut so that out holds at most limit bytes.
void StrAppendCut(std::string& out, size_t limit, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Whole-number distances on a 33 x 33 grid, for the "close enough to the NPC" checks.
class CDistanceTable {
 public:
  static constexpr int kFar = 0x7FFFFFFF;

  CDistanceTable();
  CDistanceTable(const CDistanceTable&) = delete;
  CDistanceTable& operator=(const CDistanceTable&) = delete;
  virtual ~CDistanceTable();

  int GetDistance(int x1, int y1, int x2, int y2) const;
  // The same for two map points of signed 16-bit coordinates.
  int GetPointDistance(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const { return GetDistance(x1, y1, x2, y2); }

 private:
  int* m_pTable;
  int m_nColumns = 32;
  int m_nRows = 32;
  int m_nCellWidth = 1;
  int m_nCellHeight = 1;
};

class ICountdownSink {
 public:
  virtual void OnTimeOut() = 0;
  virtual void OnSecondsLeft(int seconds) = 0;

 protected:
  ~ICountdownSink() = default;
};

// Five minutes in one-second ticks of the host's timer: silent until ten seconds are
// left, then each second, then the time-out.
class CCountdownTimer : public ITimerCallback {
 public:
  static constexpr int kFullMs = 300000;

  explicit CCountdownTimer(ICountdownSink* sink) : m_pSink(sink) {}
  // Does not kill the timer: the owning window stops it when it is hidden.
  virtual ~CCountdownTimer() = default;

  void OnTimer(int timerId) override;
  // Continues from the remaining time; only Stop resets it.
  void Start(const char* name);
  void Stop();
  int GetRemaining() const { return m_nRemaining; }

 private:
  ICountdownSink* m_pSink;
  int m_nRemaining = kFullMs;
};

// The records below start all zero, they have no padding.

struct IntPair {
  int32_t first = 0;
  int32_t second = 0;
};
static_assert(sizeof(IntPair) == 8, "pair layout");

// The one-value payload of some requests and notices.
struct SIntParam {
  int32_t value = 0;
};
static_assert(sizeof(SIntParam) == 4, "one-value payload layout");

struct IntTriple {
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
};
static_assert(sizeof(IntTriple) == 12, "triple layout");

// The request record handed whole to the work-skill data object.
struct SWorkSkillReq {
  uint16_t mode = 0;
  uint16_t value = 0;
  uint8_t data[28] = {};  // each work-skill window's own fields
};
static_assert(sizeof(SWorkSkillReq) == 32, "work-skill request layout");

// A random source for std-style shuffles; each one seeds the C library generator.
class CRandomGen {
 public:
  CRandomGen();
  int operator()(int n) const;  // 0..n-1; 0 for n below 1
};
