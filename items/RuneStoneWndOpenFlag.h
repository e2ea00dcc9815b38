// Whether a rune-stone work-skill window is open: the server's commands do not open a
// second rune-stone window over it. One flag, not a count: hiding any of those windows
// clears it although another may still be open.
#pragma once

#include "core/GameHost.h"

class CRuneStoneWndOpenFlag {
 public:
  static bool IsSet() { return s_bSet; }
  static void Set(u32 /*unused*/) { s_bSet = true; }
  static void Clear() { s_bSet = false; }

 private:
  static inline bool s_bSet = false;
};
