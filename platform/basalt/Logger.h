// The log-line sink that the game client hands to the module and to the maker's
// libraries: one line at a time, with a colour and display flags.
#pragma once

#include <cstdint>

struct __attribute__((visibility("default"))) ILogger {
  // text, colour (0xRRGGBB), then display flags the host gives meaning to.
  virtual void AddLine(const char* text, uint32_t colour, int size, int a, int b, int c) = 0;
  virtual void Output(const char* text, uint32_t colour, int size, int a, int b, int c) = 0;

 protected:
  ~ILogger() = default;
};
