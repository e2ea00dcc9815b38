// The advertisement window: on this machine it shows nothing and tells the debug
// output what it was asked, so that the host's trace holds each call.
#include <cstdio>

#include "platform/win32/Win32.h"

#define AD_API extern "C" __attribute__((visibility("default")))

AD_API void ZOLVAdWindow_ShowWindow(const char* page, int x, int y) {
  char line[600];
  snprintf(line, sizeof line, "ZOLVAdWindow_ShowWindow %s %d %d", page ? page : "", x, y);
  OutputDebugStringA(line);
}

AD_API void ZOLVAdWindow_HideWindow() { OutputDebugStringA("ZOLVAdWindow_HideWindow"); }
