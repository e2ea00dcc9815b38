// The holy-stone removal window (1000009): the game client opens it for a grade from
// 1 to 10; the player ticks one of the equipment's holy stones, confirms in the small
// text window and the removal goes to work skill 58.
#pragma once

#include "controls/FixedCellViewBoxMgr.h"
#include "core/EventWnd.h"
#include "equipcraft/WorkSkillBinding.h"

class XCheckBox;

class CAttrExtractWnd : public CEventGeneralWnd {
 public:
  enum : int { EVENT_CELLS_CHANGED = 0, EVENT_CONFIRMED = 101 };
  static constexpr int kRows = 3;
  static constexpr int kSkill = 58;
  static constexpr int kGradeMax = 10;

  CAttrExtractWnd() { m_cells.SetCellCount(1); }
  ~CAttrExtractWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  int GetWorkSkillId() const { return kSkill; }
  int GetGrade() const { return m_nGrade; }
  int GetSelectedRow() const { return m_nSelected; }

 private:
  void Bind(bool shown);
  void OnCellsChanged();
  void OnRowChanged(int row, int state);
  void OnExtractClick();
  void SendExtract();
  // The no-selection message; true when a row is selected (1 to 3).
  bool CheckSelection();
  // The holy stone's record in the selected row's entry of the equipment; null when
  // the item, its data or the stone is not there any more.
  const void* SelectedStone();

  CEquipOpViewBoxMgr m_cells;
  XCheckBox* m_pBoxes[kRows] = {};
  XWindow* m_pNames[kRows] = {};
  int m_rowEntry[kRows] = {-1, -1, -1};
  int m_nGrade = 0;       // its address is handed to the work skill
  int m_nSelected = -1;   // 1 to 3: row m_nSelected - 1
  CWorkSkillBinding m_binding{nullptr, &m_cells};
};
