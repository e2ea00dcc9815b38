// The cells of the work-skill list windows (104, 330): the seven life skills, dimmed
// while not learnt, and the current cell whose tooltip tells what learning the next
// level of the selected skill costs. A click on a learnt crafting skill opens its
// craft window.
#pragma once

#include <string>
#include <vector>

#include "controls/SKillViewBoxMgr.h"
#include "core/IconResource.h"

class IWorkSkillSelectSink {
 public:
  virtual void OnWorkSkillSelected(int type) = 0;

 protected:
  ~IWorkSkillSelectSink() = default;
};

class CWorkSkillViewBoxMgr : public CSKillViewBoxMgr {
 public:
  static constexpr int kSkillCells = 7;  // the layout holds one more: the current cell
  static constexpr int kClickSound = 681;

  // The cell's work-skill type, its name in the tooltip (ending in a blank) and the
  // craft window a click opens (0: none); cells 0 to 6.
  static u8 CellType(int index);
  static const char* CellName(int index);
  static int CellCraftWnd(int index);

  ~CWorkSkillViewBoxMgr() override = default;

  // False without the client helper; the cells then stay empty.
  bool LoadSkills();
  void SetSelectSink(IWorkSkillSelectSink* sink) { m_pSink = sink; }
  void SelectCell(int index);
  u32 GetCurrentType() const { return m_nCurrentType; }
  // Every cell, whatever the index.
  void Refresh(int index);
  // Hides the five craft windows.
  static void HideCraftWindows();
  // What learning the next level of the current skill asks for; empty when nothing.
  std::string BuildLearnTip() const;

  int GetCellCount() override { return int(m_cells.size()); }
  IViewBoxItem* GetCellItem(int) override { return nullptr; }  // a life skill is no item to drag
  void RefreshCells(int index) override { Refresh(index); }
  const char* GetCellTipText(int index) override;
  int OnCellMouseUp(u32, u32, int, int, int) override { return 1; }
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;

 private:
  struct SWorkSkillEntry {
    CIconResource icon;  // made for the entry, given back with it
    u32 type = 0;
  };
  void NotifySelected(int type);

  std::vector<SWorkSkillEntry> m_skills;
  IBitmap* m_pCurrentIcon = nullptr;
  u32 m_nCurrentType = 0;
  IWorkSkillSelectSink* m_pSink = nullptr;
};
