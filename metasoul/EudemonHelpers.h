// What the eudemon windows share: only one of them is open at a time, and their work is
// done at the eudemon NPC.
#pragma once

// Hides every visible eudemon window (901, 902, 903, 906, 907) but the one to keep.
void HideOtherEudemonWnds(int keepWndId);
// On map 9, within 10 cells of (180, 515) on both axes.
bool IsNearEudemonNpc();
