/*
 * Gives the global g_runeStoneWndOpenFlag its one definition, with static storage duration.
 */
#include "items/RuneStoneWndOpenFlag.h"

CRuneStoneWndOpenFlag g_runeStoneWndOpenFlag;
