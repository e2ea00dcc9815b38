// Cells that show a list of skill ids, dimming the skills the player has not learnt.
// A skill can be dragged (to a shortcut bar); nothing can be dropped on one.
#pragma once

#include <vector>

#include "controls/ViewBoxMgr.h"
#include "controls/ViewBoxRefs.h"

class CSKillViewBoxMgr : public CViewBoxMgr, public IUpdateListener {
 public:
  static constexpr int kGroupSize = 19;

  CSKillViewBoxMgr() = default;
  virtual ~CSKillViewBoxMgr();

  int Init() { return 1; }
  int SetSingleSkill(int skillId);
  // The skills of one of the five groups; 0 (and no skills) when not enabled.
  int SetSkillGroup(int enable, int group, int unused);
  int SetSkills(const int* ids, int n);
  int GetSkillCount() const { return int(m_entries.size()); }
  int GetSkillAt(int i) const { return m_entries[size_t(i)].skillId; }
  void StartListenSkillUpgrade();
  void StopListenSkillUpgrade();
  bool IsListening() const { return m_pSource != nullptr; }

  IViewBoxItem* GetCellItem(int index) override;
  int MoveItem(IViewBoxItem*, int, int) override { return 0; }
  void RemoveItem(IViewBoxItem*) override {}
  int CanAccept(IViewBoxItem*, int) override { return 0; }
  int CheckCell(IViewBoxItem*, int) override { return 0; }
  int CanDrag(IViewBoxItem*, int) override { return 1; }
  void SetCellCount(int) override {}
  int GetCellCount() override;
  void UpdateCellVisibility() override {}
  void RefreshCells(int index) override;
  void AttachWindow(int) override {}
  void DetachWindow(int) override {}

  void OnUpdate(IUpdateEvent* e) override;

 protected:
  struct SSkillEntry {
    int second = 0;
    int skillId = 0;
  };
  std::vector<SSkillEntry> m_entries;
  CSkillRef m_ref;  // handed out for drags

 private:
  int m_nReserved = 0;
  IGameData* m_pSource = nullptr;
};
