// The prize cells of the lottery windows: the server names the prizes by item type,
// one icon a prize; the player marks one cell. Tooltips look the prize up in the
// lottery's package, which no cell is bound to.
#pragma once

#include <vector>

#include "controls/ItemViewBoxMgr.h"
#include "platform/orlith/OrlithHelper.h"

class CLotteryViewBoxMgr : public CItemViewBoxMgr {
 public:
  CLotteryViewBoxMgr() = default;
  ~CLotteryViewBoxMgr() override = default;

  void ClearPrizes();
  void AddPrize(u32 itemTypeId);
  // The first min(prizes, cells) prizes on their cells, the other cells emptied; no
  // cell marked afterwards.
  void ShowPrizes();
  // -1, or any index past the cells, leaves every cell unmarked.
  void SelectCell(int index);
  int GetSelectedCell() const { return m_nSelected; }
  void ShowAllCells(bool show);
  void SetPackageId(u32 id) { m_dwPackageId = id; }
  u32 GetPackageId() const { return m_dwPackageId; }
  const std::vector<u32>& GetPrizes() const { return m_prizes; }

  // The first item of the prize's type in the package, for the cell's tooltip.
  IViewBoxItem* GetCellItem(int index) override;
  // Any button marks a prize cell; nothing is dragged or used.
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;

 private:
  std::vector<u32> m_prizes;
  int m_nSelected = -1;
  u32 m_dwPackageId = 0;
};

class CViewBoxButton;
class WndCAnimateX;

// A cell made from the layout child res under that id and joined to parent; null, the
// cell freed, when it cannot be made.
CViewBoxButton* MakeLotteryCell(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);
// Moves w by (dx, dy) from where its layout put it.
void MoveByOffset(XWindow* w, int64_t dx, int64_t dy);
// The pack opened on an animation that then waits, hidden, at its first segment.
void OpenIdleAnim(WndCAnimateX* anim, const char* pack);
// Shows the animation and plays frames 0..last once in the mode at the delay.
void PlayFromStart(WndCAnimateX* anim, int last, int mode, int delay);

// The first item of that type in the package, from its lowest cell; null without the
// package service, the package or such an item.
IViewBoxItem* FindPackageItem(u32 packageId, u32 itemTypeId);
