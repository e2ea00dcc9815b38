#include "core/Logging.h"

#include <cstdarg>
#include <cstdio>

#include "core/Utility.h"
#include "platform/win32/Win32.h"

namespace {

constexpr uint32_t kLogColour = 0xFF0000;
constexpr size_t kLineBytes = 2047;

void WriteLine(ILogger** logger, uint32_t colour, const char* format, va_list args) {
  // What a 2048-byte buffer holds, ending on a whole character.
  const std::string line = StrFormatCutV(kLineBytes, format, args);
  const char* text = line.c_str();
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
