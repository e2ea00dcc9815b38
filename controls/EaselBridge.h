// The bridge to the drawing library "Easel.dll": loaded into a holder on first use,
// its three bitmap factories called as entry(1, out, 0).
#pragma once

#include "contract/LibraryHolder.h"
#include "platform/easel/Easel.h"

// Loads "Easel.dll" into the holder; throws the text "Can not load Easel.dll" on failure.
void LoadEaselDll(CLibraryHolder* holder);
// Each returns what the entry returns, 0 on any failure (reported to the debugger output).
int CreateRleBitmap(CLibraryHolder* holder, IRleBitmap** out, int reserved);
int CreateAlphaBitmap(CLibraryHolder* holder, IAlphaBitmap** out, int reserved);
int CreateBitmap(CLibraryHolder* holder, IBitmap** out, int reserved);

// The holder the whole module shares: the host's, or one of the module's own
// while no host is attached.
CLibraryHolder* ModuleEaselHolder();
