// The chat text format: an item link travels as a placeholder (0x15, the object id in
// twenty decimal digits, 0x15); emoticons as "#NN" and colours as "&NN".
#pragma once

#include <cstdint>
#include <string>

constexpr char kLinkMark = 0x15;
constexpr int kLinkDigits = 20;
constexpr int kLinkBytes = kLinkDigits + 2;

// The placeholder of the item with that 64-bit object id.
std::string MakeLinkPlaceholder(uint32_t idLow, uint32_t idHigh);
// Whether text at pos starts a placeholder: both marks, twenty decimal digits and a
// value that fits 64 bits unsigned; *id gets the value.
bool ReadLinkPlaceholder(const std::string& text, size_t pos, uint64_t* id);

// Bytes of the unit that starts at src: a placeholder, a GBK character or one byte;
// 0 at the end.
int ChatUnitBytes(const char* src);

// Copies src into dst (capacity bytes of text, zero-filled beforehand with room for
// capacity + 1), skipping a c right after a copied c, and stops before the first unit
// that does not fit whole. The bytes written.
int CollapseRuns(const char* src, char* dst, int capacity, char c);

// Inserts code into text at byte position caret when the whole fits in size bytes with
// its terminator; the caret then stands behind the code. False, text unchanged, otherwise.
bool InsertChatCode(std::string* text, int* caret, const char* code, int size);
