// A row of war-soul skill cells: the icons of a pet's skills, their tooltips, the
// cool-down sweeps from the summoned pet's cool-downs, and manual skills that a click
// hands to the pet skill bar.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/SKillViewBoxMgr.h"

class CPetSkillViewBoxMgr : public CSKillViewBoxMgr {
 public:
  static constexpr size_t kDescSize = 1024;

  CPetSkillViewBoxMgr();
  ~CPetSkillViewBoxMgr() override;

  // Each non-zero skill of the record, in record order; no record: none.
  void LoadSkills(const void* record);
  // Only the record's first manual skill, with "G" on cell 0; 1 when there is one.
  int LoadManualSkill(const void* record);

  // The tooltip of a cell; empty outside the entries.
  const char* GetCellDesc(int index);
  const char* GetCellTipText(int index) override { return GetCellDesc(index); }
  int GetCellCount() override;
  void RefreshCells(int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;

  // Starts (run non-zero) or stops every cell's sweep.
  void UpdateMasks(int run);
  void StartMask(int index);
  void StopMask(int index);

  int GetEntrySkill(int index) const { return m_entries[size_t(index)].skillId; }

 private:
  // A cell's watch on the pet's cool-down of its skill.
  struct CWatch;
  CWatch& WatchOf(int index);
  // The cool-down key of the entry's skill (through its use type), 0 for none.
  static int CoolDownKey(int petSkillId);

  std::vector<std::unique_ptr<CWatch>> m_watches;
};

// The pet window's skill page: clicks do nothing.
class CPetSkillPartViewBoxMgr : public CPetSkillViewBoxMgr {
 public:
  ~CPetSkillPartViewBoxMgr() override = default;
  int OnCellMouseDown(u32, u32, int, int, int) override { return 0; }
};
