// The Tianyuan weapon refine window (372): a weapon dragged from the bag names its
// grade's chance, and refine asks the server script to refine that weapon type. The
// cell remembers the weapon's type, not the item, and is emptied by every refine.
#pragma once

#include <memory>

#include "controls/MainWndViewBoxMgr.h"
#include "core/EventWnd.h"

class XButton;

class CTianYuanViewBoxMgr final : public CMainWndViewBoxMgr {
 public:
  enum : int { kFirstGrade = 60943, kTopGrade = 60950 };

  int CanAccept(IViewBoxItem* item, int index) override;
  int MoveItem(IViewBoxItem* item, int index, int count) override;
  int CanDrag(IViewBoxItem*, int) override { return 0; }
  // Clicking the cell uses nothing.
  int OnCellMouseUp(u32, u32, int, int, int) override { return 0; }
};

class CTianYuanRefineWnd final : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/refine.res.
  enum : int { CHILD_REFINE = 0, CHILD_CLOSE = 1, CHILD_CURRENT = 2, CHILD_CLOSE2 = 4, CHILD_COST = 5, CHILD_CHANCE = 6 };
  enum : int { EVENT_WEAPON = 1, kEntries = 11 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  CTianYuanViewBoxMgr* GetCells() const { return m_pCells.get(); }

 private:
  void ShowWeapon(int typeId);
  void OnRefine();
  void OnClose();
  int TakeCell();
  void ShowCaptions();

  std::unique_ptr<CTianYuanViewBoxMgr> m_pCells;
  XWindow* m_pLines[3] = {};
};
