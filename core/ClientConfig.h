// Files and settings of the client directory the host started the module on.
#pragma once

#include <string>

// Reads key from "<clientDir>\config.ini" into out (size bytes), def when the file or
// the key is missing; a null clientDir reads the current directory's. Returns out.
const char* ReadClientOption(const char* clientDir, const char* key, const char* def, char* out, int size);
// Writes key under [Option] of the same file.
void WriteClientOption(const char* clientDir, const char* key, const char* value);
