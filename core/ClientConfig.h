// Settings of the client directory's config.ini, section [Option].
#pragma once

// Reads key from "<clientDir>\config.ini" into out (size bytes), def when the file or
// the key is missing; a null clientDir reads the current directory's. Returns out.
const char* ReadClientOption(const char* clientDir, const char* key, const char* def, char* out, int size);
