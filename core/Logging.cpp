#include "core/Logging.h"

#include <cstdarg>
#include <cstdio>

#include "platform/win32/Win32.h"

namespace {

constexpr uint32_t kLogColour = 0xFF0000;

void WriteLine(ILogger** logger, uint32_t colour, const char* format, va_list args) {
  char text[2048];
  // vsnprintf cuts an over-long text to 2047 bytes and terminates it.
  vsnprintf(text, sizeof text, format, args);
  if (logger && *logger) {
    (*logger)->AddLine(text, colour, 9, 0, 1, 1);
  } else {
    OutputDebugStringA(text);
    OutputDebugStringA("\r\n");
  }
}

}  // namespace

void LogPrintf(ILogger** logger, const char* format, ...) {
  va_list args;
  va_start(args, format);
  WriteLine(logger, kLogColour, format, args);
  va_end(args);
}

void DebugPrintf(ILogger** logger, uint32_t colour, const char* format, ...) {
  va_list args;
  va_start(args, format);
  WriteLine(logger, colour, format, args);
  va_end(args);
}
