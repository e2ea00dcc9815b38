// Bytes as lower-case hex digits and back, and numbers read from scenario text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

std::string ToHex(const void* data, size_t size);
// Hex digits, blanks between them allowed; false on anything else or an odd count.
bool ParseHex(const std::string& text, std::vector<uint8_t>* bytes);
// Decimal, or hexadecimal after "0x", with an optional sign; false on anything else.
bool ParseNumber(const std::string& text, long long* value);
