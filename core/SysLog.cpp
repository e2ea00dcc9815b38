/*
 * Formats each line into a local buffer, cut to 1023 bytes, and hands it to the library's
 * SysLogSave.
 */
#include "core/SysLog.h"

#include <cstdarg>
#include <cstdio>

#include "platform/win32/Win32.h"

void SysLog(const char* format, ...) {
  typedef void (*SysLogSaveFn)(const char* format, ...);
  static SysLogSaveFn save = [] {
    HMODULE dll = LoadLibraryA("Basalt.dll");
    return dll ? reinterpret_cast<SysLogSaveFn>(GetProcAddress(dll, "SysLogSave")) : nullptr;
  }();
  if (!save) return;
  char text[1024];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // Passed as an argument, so percent signs in the finished text are not formatted again.
  save("%s", text);
}
