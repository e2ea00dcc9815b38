// For the targets that open resource scripts: the key the script declares.
#pragma once

#include <cstring>
#include <string>

// The text between the first two quotes, so that the header passes and the body is read.
inline std::string DeclaredKey(const char* text, size_t size) {
  const char* open = static_cast<const char*>(memchr(text, '"', size));
  const char* close = open ? static_cast<const char*>(memchr(open + 1, '"', size - size_t(open + 1 - text))) : nullptr;
  return close ? std::string(open + 1, close) : std::string();
}
