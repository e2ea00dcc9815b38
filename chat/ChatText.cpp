/*
 * Builds, reads and measures the units of chat text. ReadLinkPlaceholder decides what counts as a
 * link, ChatUnitBytes builds on it, and CollapseRuns copies by those units, so no link or two-byte
 * character is cut.
 */
#include "chat/ChatText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

std::string MakeLinkPlaceholder(uint32_t idLow, uint32_t idHigh) {
  char digits[kLinkDigits + 1];
  // The largest 64-bit value has twenty digits, so padding with zeros gives every id the same
  // width.
  snprintf(digits, sizeof digits, "%020llu", (unsigned long long)((uint64_t(idHigh) << 32) | idLow));
  return std::string(1, kLinkMark) + digits + kLinkMark;
}

bool ReadLinkPlaceholder(const std::string& text, size_t pos, uint64_t* id) {
  if (pos + kLinkBytes > text.size() || text[pos] != kLinkMark || text[pos + kLinkBytes - 1] != kLinkMark)
    return false;
  uint64_t value = 0;
  for (int i = 1; i <= kLinkDigits; ++i) {
    char d = text[pos + i];
    if (d < '0' || d > '9') return false;
    uint64_t digit = uint64_t(d - '0');
    // Tested before multiplying, since twenty digits can exceed 64 bits: after 1844674407370955161
    // a final 5 still fits and a 6 is refused.
    if (value > (UINT64_MAX - digit) / 10) return false;
    value = value * 10 + digit;
  }
  if (id) *id = value;
  return true;
}

int ChatUnitBytes(const char* src) {
  if (!src || !*src) return 0;
  if (*src == kLinkMark && ReadLinkPlaceholder(std::string(src, strnlen(src, kLinkBytes)), 0, nullptr))
    return kLinkBytes;
  unsigned char lead = static_cast<unsigned char>(*src);
  // A lead byte just before the terminator counts as one byte, so callers never step past the end.
  if (lead >= 0x81 && lead <= 0xFE && src[1]) return 2;
  return 1;
}

int CollapseRuns(const char* src, char* dst, int capacity, char c) {
  int written = 0;
  if (!src || !dst) return 0;
  while (int n = ChatUnitBytes(src)) {
    bool repeat = n == 1 && *src == c && written > 0 && dst[written - 1] == c;
    if (!repeat) {
      if (written + n > capacity) break;
      memcpy(dst + written, src, size_t(n));
      written += n;
    }
    src += n;
  }
  return written;
}

bool InsertChatCode(std::string* text, int* caret, const char* code, int size) {
  size_t len = strlen(code);
  if (!text || !caret || text->size() + len + 1 > size_t(size)) return false;
  size_t at = *caret < 0 ? 0 : std::min(size_t(*caret), text->size());
  text->insert(at, code);
  *caret = int(at + len);
  return true;
}
