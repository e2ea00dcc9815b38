// File systems of the storage library, loaded into a holder on first use.
#pragma once

#include "contract/LibraryHolder.h"
#include "platform/storebank/Storebank.h"

// mode 0: path names a directory, 1: a pack file. 1 when *out was made; every
// failure writes one line to the debugger output and leaves *out unchanged.
int CreateFileSystem(CLibraryHolder* holder, IFileSystem** out, const char* path, int mode, ILogger* logger,
                     int reserved);
