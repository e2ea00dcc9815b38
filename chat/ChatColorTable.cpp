/*
 * Packs the chat palette into 16-bit pixels at compile time and looks them up by code.
 */
#include "chat/ChatColorTable.h"

namespace {

// Keeps the top 5, 6 and 5 bits: Pack(255, 200, 0) is 31 << 11 | 50 << 5 | 0 = 0xFE40.
constexpr uint16_t Pack(int r, int g, int b) { return uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)); }

constexpr uint16_t kColors[kChatColorCount] = {
    Pack(255, 200, 0),   Pack(0, 255, 0),     Pack(200, 150, 100), Pack(255, 255, 0),
    Pack(255, 0, 255),   Pack(0, 255, 255),   Pack(255, 255, 255), Pack(200, 150, 255),
    Pack(150, 150, 150), Pack(64, 89, 255),   Pack(255, 30, 180),  Pack(150, 255, 200),
};

}  // namespace

uint16_t GetChatColor(int code) { return kColors[code >= 0 && code < kChatColorCount ? code : 0]; }
