// Host records for the crafting tests, written as the hex the stand-in's keys take.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

#include "contract/GameHost.h"

// The little-endian hex of one 32-bit field.
inline std::string U32(u32 v) {
  char b[9];
  snprintf(b, sizeof b, "%02x%02x%02x%02x", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, (v >> 24) & 0xFF);
  return b;
}

// A zeroed record of size bytes with u32 fields at the given offsets.
inline std::string Record(int size, std::initializer_list<std::pair<int, u32>> fields) {
  std::string hex(size_t(size) * 2, '0');
  for (const auto& [at, v] : fields) hex.replace(size_t(at) * 2, 8, U32(v));
  return hex;
}
