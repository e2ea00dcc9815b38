// Whether a rune-stone work-skill window is open: the server's commands do not open a
// second rune-stone window over it.
#pragma once

class CRuneStoneWndOpenFlag {
 public:
  static bool IsSet() { return s_bSet; }

 private:
  static inline bool s_bSet = false;
};
