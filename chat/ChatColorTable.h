// The twelve chat colours a "&NN" code selects, as RGB565 pixels.
#pragma once

#include <cstdint>

constexpr int kChatColorCount = 12;
constexpr int kChatColorWhite = 6;  // the horn's default

// The colour of a code; codes outside 0 to 11 give that of code 0.
uint16_t GetChatColor(int code);
