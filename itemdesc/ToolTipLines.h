// The line formats several tooltip builders share, and the fixed-size line buffers
// the builders format into.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "contract/GameHost.h"

// The text printf gives, cut where a buffer of bufferSize bytes would cut it but
// never inside a GBK character.
std::string FormatLine(size_t bufferSize, const char* format, ...) __attribute__((format(printf, 2, 3)));

// At most maxBytes of text, ending at a whole character.
std::string CutText(const std::string& text, size_t maxBytes);

// The text in runs of at most maxBytes, each ending at a whole character (a run is never
// empty, so a stray lead byte still moves on).
std::vector<std::string> WholePieces(const std::string& text, size_t maxBytes);

// The text with blanks behind it up to width bytes, as "%-*s" pads it.
std::string PadRight(const std::string& text, size_t width);

// The text cut into runs of width bytes at byte positions (a double-byte character may
// fall across two runs), each padded to width, joined by line ends; the whole cut to
// maxBytes.
std::string WrapPadded(const std::string& text, size_t width, size_t maxBytes);

// header replaces the text; the gold, silver and copper parts above 0 and the line end follow.
void SetPriceLine(std::string& text, const char* header, int price);
inline void SetSellPriceLine(std::string& text, int price) { SetPriceLine(text, "[:255,252,000,c]卖出价格: ", price); }

// "已绑定" or "使用后绑定" by the record's two bind fields and the item's own flag;
// nothing without an item.
void AddBoundLine(std::string& text, int bindOnPick, int bindOnUse, IGameObject* item);

// The safety mark: permanent, or the time left until it goes while it is not more
// than a minute past; nothing without an item.
void AddSafeMarkLine(std::string& text, IGameObject* item);

// The player's attribute, 0 without game data.
int PlayerAttr(int id);
