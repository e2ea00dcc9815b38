// Which star ring (by its item type id) belongs to which of the compose window's 25
// grid cells: "Data\Scp\Demonstarconfig.cse", row 0 a heading, then cell, ring.
#pragma once

#include <map>

#include "contract/GameHost.h"

class CHostRegistrations;

class CStarRingConfig : public IScriptFileListener {
 public:
  static constexpr const char* kPath = "Data\\Scp\\Demonstarconfig.cse";
  static constexpr u32 kNone = 0xFFFFFFFF;

  virtual ~CStarRingConfig() = default;

  // 0, after a log line, when the host cannot load the file; the maps are then empty.
  int Load(CHostRegistrations& registrations);
  int OnFile(ITable* table, IResScript*, const char*) override { return Parse(table); }
  int OnFileUpdate(ITable* table, IResScript* script, const char* path) override { return OnFile(table, script, path); }
  int Parse(ITable* table);

  u32 GetRingOfCell(int cell) const;
  u32 GetCellOfRing(int ring) const;

 private:
  std::map<i32, i32> m_cellToRing;
  std::map<i32, i32> m_ringToCell;
};
