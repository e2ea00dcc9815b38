// The five profession emblems a skill window loads once and shows on its emblem
// control: the control gets a reference of its own, which it gives back when its
// picture changes or it goes.
#pragma once

#include "contract/GameHost.h"

class XWindow;

class CJobEmblems {
 public:
  static constexpr int kCount = 5;  // professions 1 to 5

  CJobEmblems() = default;
  CJobEmblems(const CJobEmblems&) = delete;
  CJobEmblems& operator=(const CJobEmblems&) = delete;
  ~CJobEmblems() { Free(); }

  // The pictures of paths under "Data\pic", the emblems of professions 1 to 5.
  void Load(const char* const (&paths)[kCount]);
  void Free();
  // The emblem of the player's profession on icon; a profession outside 1 to 5 (or
  // no game data) leaves icon as it is.
  void ShowPlayers(XWindow* icon) const;
  IBitmap* Get(int profession) const;

 private:
  IBitmap* m_aJobIcon[kCount] = {};
};
