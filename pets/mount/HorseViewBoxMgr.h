// The mount bag's 35 mount cells, five pages of seven over the host's mount container,
// and the icons and tooltips of mount skills, which every mount window shares.
// A mount skill travels as one value: skill id x 1000 + level.
#pragma once

#include <functional>

#include "controls/ButtonImage.h"
#include "controls/ForwardingViewBoxMgr.h"
#include "controls/ItemViewBoxMgr.h"

class CHorseViewBoxMgr : public CItemViewBoxMgr {
 public:
  static constexpr int kPages = 5;
  static constexpr int kPerPage = 7;
  static constexpr int kCells = kPages * kPerPage;

  CHorseViewBoxMgr();
  ~CHorseViewBoxMgr() override;

  IViewBoxItem* GetCellItem(int index) override;
  // -1 draws every open cell; one cell that turns out empty also clears the bag's selection.
  void RefreshCells(int index) override;
  int OnCellMouseUp(u32 button, u32 keys, int x, int y, int index) override;
  int HideCellTip(int index) override;
  int GetMgrKind() override { return 4; }

  // Shows page 0 to 4 of the bound container and selects its first mount in the world.
  virtual void ShowPage(int page);
  virtual void SetOpenCount(int n) { m_nOpenCount = n; }
  virtual int GetOpenCount() { return m_nOpenCount; }

 private:
  void DrawCell(CViewBoxButtonBase* cell, int index);

  int m_nTipIndex = -1;  // set and cleared, read by nothing
  int m_nOpenCount = 0;
  CButtonImage m_blank;
};

// Skill values.
inline int MountSkillId(int value) { return value / 1000; }
inline int MountSkillLevel(int value) { return value % 1000; }

// The skill's record of kind 1 (the host describes it) or else of kind 2 (this module
// does); kind is left as it was when the skill has neither.
ISkill* GetMountSkillKind(int skillId, int* kind);
void SetMountSkillIcon(CViewBoxButtonBase* cell, int skillId, int level);
// The tip text in one static 2048-byte buffer that every call overwrites: callers use
// it at once. "" for a negative id or level; null when the skill has no record or the
// host's services are missing.
const char* GetMountSkillTip(int skillId, int level);
// The colour-tagged tip of a kind-2 skill, appended to the text already in the buffer.
void BuildMountSkillTip(int skillId, int level, char* text, int size);
