/*
 * Reads and writes the [Option] section of config.ini through the Win32 profile functions,
 * building the path anew on each call.
 */
#include "core/ClientConfig.h"

#include <cstdio>
#include <cstring>

#include "core/HostPtr.h"
#include "platform/win32/Win32.h"

const char* ReadClientOption(const char* clientDir, const char* key, const char* def, char* out, int size) {
  char path[MAX_PATH + 16];
  snprintf(path, sizeof path, "%s\\config.ini", clientDir ? clientDir : ".");
  GetPrivateProfileStringA("Option", key, def, out, DWORD(size), path);
  return out;
}

void WriteClientOption(const char* clientDir, const char* key, const char* value) {
  char path[MAX_PATH + 16];
  snprintf(path, sizeof path, "%s\\config.ini", clientDir ? clientDir : ".");
  // A null value makes Windows delete the key instead of storing an empty text.
  WritePrivateProfileStringA("Option", key, value, path);
}
