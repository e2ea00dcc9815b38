/*
 * Converts bytes to hex text and back and reads signed numbers, with both parsers checking
 * characters through the same digit helper.
 */
#include "platform/host/Hex.h"

#include <cerrno>
#include <cstdlib>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string ToHex(const void* data, size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  const uint8_t* p = static_cast<const uint8_t*>(data);
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    // High half first: 0x3F becomes "3f".
    out += kDigits[p[i] >> 4];
    out += kDigits[p[i] & 15];
  }
  return out;
}

bool ParseHex(const std::string& text, std::vector<uint8_t>* bytes) {
  bytes->clear();
  // Holds the first digit of a pair, or -1 between bytes. "0a 1F" gives two bytes, "0 a" fails,
  // and an empty text succeeds with none.
  int high = -1;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (high >= 0) return false;  // a byte split by a blank
      continue;
    }
    int d = HexDigit(c);
    if (d < 0) return false;
    if (high < 0) {
      high = d;
    } else {
      bytes->push_back(uint8_t(high << 4 | d));
      high = -1;
    }
  }
  // A digit still waiting means an odd count. On failure, bytes may keep those read so far.
  return high < 0;
}

bool ParseNumber(const std::string& text, long long* value) {
  if (text.empty()) return false;
  size_t at = text[0] == '-' || text[0] == '+' ? 1 : 0;
  int base = 10;
  if (text.compare(at, 2, "0x") == 0 || text.compare(at, 2, "0X") == 0) {
    base = 16;
    at += 2;
  }
  if (at >= text.size()) return false;
  // Checked here because strtoull would itself accept blanks or a second sign and stop quietly at
  // a stray character.
  for (size_t i = at; i < text.size(); ++i)
    if (base == 10 ? !(text[i] >= '0' && text[i] <= '9') : HexDigit(text[i]) < 0) return false;
  errno = 0;
  // Parsed without its sign, so "-0x10" gives -16; only a magnitude beyond 64 bits fails.
  unsigned long long magnitude = strtoull(text.c_str() + at, nullptr, base);
  if (errno == ERANGE) return false;
  // Modular, so that 0xFFFFFFFF and -1 both give the bits a 32-bit field wants.
  *value = (long long)(text[0] == '-' ? 0 - magnitude : magnitude);
  return true;
}
