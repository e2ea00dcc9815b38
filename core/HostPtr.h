// The game client that started the module: written once by CreateVaskelDLL, read by
// every window, never cleared.
#pragma once

#include "core/GameHost.h"

extern IGameHost* g_pGameHost;
