// The cells of a shortcut bar: each stands for an item type, a skill or nothing. Filled
// by drops from the bag, the skill windows or another cell; a click uses the entry;
// cool-down sweeps follow the game's own cool-downs.
#pragma once

#include <memory>
#include <vector>

#include "controls/CellCoolDown.h"
#include "controls/CellSkillObserver.h"
#include "controls/ViewBoxMgr.h"
#include "controls/ViewBoxRefs.h"

struct SShortcutEntry {
  int type = -1;  // -1 empty, 1 or 2 an item type, 3 a skill
  int id = 0;
};

class WndCAnimateX;

class CMainWndViewBoxMgr : public CViewBoxMgr, public IUpdateListener, public IActionListener {
 public:
  static constexpr int kMaxCells = 60;
  static constexpr u32 kMountHintMs = 1000;

  CMainWndViewBoxMgr() = default;
  virtual ~CMainWndViewBoxMgr();

  int InitPages(int pageCount, int cellsPerPage);
  // Cells beyond kMaxCells are refused.
  void AddCell(CViewBoxButtonBase* cell) override;

  int GetEntryType(int index) const;
  int GetEntryId(int index) const;
  void SetEntry(int index, int type, int id);
  int GetPage() const { return m_nPage; }
  void NextPage();
  void PrevPage();
  virtual void SetPage(int page);
  void RefreshItemEntries();
  void PaintEntry(int index);

  void AttachCoolDown(int index);
  void DetachCoolDown(int index, int unused = 0);
  void RestoreCoolDownMask(int index);
  void ResetSkillCoolDowns();
  void SwitchCoolDownGroup(int skillId, int group, int mode);
  void RemoveFlaggedSkills();
  int GetCoolDownRegistrations(int index) const;
  void AttachSkillObserver(int index);
  void DetachSkillObserver(int index);
  bool HasSkillObserver(int index) const;

  // The animation over the cell of the active toggle skill; the owner window's.
  void SetMarkWindow(WndCAnimateX* mark) { m_pMark = mark; }
  void CheckToggleSkill(int index);
  static bool IsToggleSkill(int skillId);
  void HideActiveMark();
  void ClearActiveMarkOf(int skillId);
  void UpdateActiveMark();
  int ClearActiveMark();
  static int GetMarkedSkill() { return s_markedSkill; }
  void OnAction(IAction* msg) override;

  void StartSkillObserver();
  void StopSkillObserver();
  void OnUpdate(IUpdateEvent* e) override;

  IViewBoxItem* GetCellItem(int index) override;
  int MoveItem(IViewBoxItem* item, int index, int count) override;
  void RemoveItem(IViewBoxItem* item) override;
  int CanAccept(IViewBoxItem* item, int index) override;
  int CheckCell(IViewBoxItem*, int) override { return 1; }
  int CanDrag(IViewBoxItem* item, int index) override;
  void SetCellCount(int) override {}
  int GetCellCount() override;
  void UpdateCellVisibility() override;
  void RefreshCells(int index) override;
  int OnCellMouseUp(u32 button, u32 keys, int x, int y, int index) override;
  // A key on the cell: *answer 1 when the bar dealt with it (an item used, nothing there),
  // 0 when the game must use the skill written to *skill; other entries change nothing.
  void UseEntryByKey(int index, int* answer, int* skill);
  // The bag window, or the mount bag for a mount, uses one item of the type.
  void UseItemOfType(int typeId);
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  int OnCellMouseMove(u32 button, u32 keys, int x, int y, int index) override;
  int HideCellTip(int index) override;
  // The skill's text at the player's level, or the description of the item type.
  const char* GetCellTipText(int index) override;
  void PlayPickSoundOf(IViewBoxItem* item) override;
  void PlayDropSoundOf(IViewBoxItem* item) override;

 protected:
  int CountItem(int typeId);
  bool IsBagItem(IViewBoxItem* item);
  IViewBoxItem* FindBagItem(int typeId);
  bool IsMountBagItem(IViewBoxItem* item);
  int GetSkillCoolDownGroup(int skillId, int level);
  int SkillLevel(int skillId);
  bool PlayShortcutSound(IViewBoxItem* item);
  // The cell carries this bar's shown mark.
  bool IsMarkedCell(int index) const;
  void StartToggleListen(int index);
  void StopToggleListen();
  // A removal of this manager's 0x5006 wait from that source went out.
  void ConfirmUnregistered(const void* source);
  void ToggleActiveMark(int index);
  void ShowMark(bool show);
  bool ValidCell(int index) { return index >= 0 && index < GetCellCount(); }

  std::vector<SShortcutEntry> m_entries;
  int m_nCellsPerPage = 0;
  int m_nPageCount = 0;
  int m_nPage = 0;
  int m_nPressed = -1;
  int m_groups[kMaxCells] = {};  // the cool-down group each skill cell watches
  std::vector<std::unique_ptr<CCellCoolDown>> m_coolDowns;  // one a cell
  std::vector<std::unique_ptr<CCellSkillObserver>> m_skillObservers;  // one a cell
  CShortcutRef m_ref;
  IGameData* m_pSource = nullptr;
  // Only for the destructor: what it must still take off.
  bool m_bObserving = false;
  bool m_bConfirmRegistered = false;
  const void* m_pToggleSource = nullptr;
  u32 m_lastMountHint = 0;
  WndCAnimateX* m_pMark = nullptr;
  int m_nToggleCell = -1;
  int m_nMarkPage = -1;

  // One mark is shown at a time across all bars.
  static WndCAnimateX* s_shownMark;
  static int s_markedSkill;
  static CMainWndViewBoxMgr* s_toggleListener;
};
