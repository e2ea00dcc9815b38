// The eleven cells of the extra bar: cell 0 alone, then two pages of five. Unless a war
// soul is out, cell 0 is locked and holds the profession's fixed skill.
#pragma once

#include "controls/MainWndViewBoxMgr.h"

class CExtraShortCutViewBoxMgr : public CMainWndViewBoxMgr {
 public:
  static constexpr int kSlots = 11;
  static constexpr int kPageCells = 5;

  CExtraShortCutViewBoxMgr() = default;
  ~CExtraShortCutViewBoxMgr() override = default;

  int InitSlots(int n);
  // Pages 0 and 1 only.
  void SetPage(int page) override;
  int HitTest(const POINT* pt);
  // The cell a number key stands for: 0 for key 0, else the key's cell on the shown page.
  int CellOfKey(int key) const { return key == 0 ? 0 : key + kPageCells * m_nPage; }

  int CanAccept(IViewBoxItem* item, int index) override;
  int CheckCell(IViewBoxItem* item, int index) override;
  int CanDrag(IViewBoxItem* item, int index) override;
  void UpdateCellVisibility() override;
  void RefreshCells(int index) override;

 protected:
  // 0 for the locked cell; -1 when the base decides.
  int Locked(int index);

  int m_nSlots = 0;
};
