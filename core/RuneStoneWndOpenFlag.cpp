/*
 * Defines the module's one open flag, which starts out clear.
 */
#include "core/RuneStoneWndOpenFlag.h"

CRuneStoneWndOpenFlag g_runeStoneWndOpenFlag;
