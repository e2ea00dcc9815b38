#include "core/HostPtr.h"

IGameHost* g_pGameHost = nullptr;
