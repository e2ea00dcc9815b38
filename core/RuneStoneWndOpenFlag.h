// Whether a rune-stone work-skill window is open: the server's commands do not open a
// second rune-stone window over it. One flag, not a count: hiding any of those windows
// clears it although another may still be open.
#pragma once

#include "contract/GameHost.h"

class CWndOpenFlag {
 public:
  constexpr CWndOpenFlag() = default;
  virtual ~CWndOpenFlag() = default;
  virtual u32 IsSet() { return m_dwFlag; }
  virtual void Set(u32 /*unused*/) { m_dwFlag = 1; }
  virtual void Clear() { m_dwFlag = 0; }

 private:
  u32 m_dwFlag = 0;
};

class CRuneStoneWndOpenFlag final : public CWndOpenFlag {
 public:
  constexpr CRuneStoneWndOpenFlag() = default;
  ~CRuneStoneWndOpenFlag() override = default;
  u32 IsSet() override { return CWndOpenFlag::IsSet(); }
  void Set(u32 value) override { CWndOpenFlag::Set(value); }
  void Clear() override { CWndOpenFlag::Clear(); }
};

// The one flag, for the life of the module.
extern CRuneStoneWndOpenFlag g_runeStoneWndOpenFlag;
