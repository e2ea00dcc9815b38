// The nine avatar (costume) cells: the player's own, bound to the avatar container,
// and another player's, filled from the server's list of item ids.
#pragma once

#include <string>

#include "controls/ItemViewBoxMgr.h"

class CAvatarViewBoxMgr : public CItemViewBoxMgr {
 public:
  static constexpr int kCells = 9;
  ~CAvatarViewBoxMgr() override = default;

  const char* GetCellTipText(int index) override;
  void RefreshCells(int index) override;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;

  // Marks the cells the dragged item fits; UnmarkAll clears every mark.
  void MarkFittingCells(IViewBoxItem* item);
  void UnmarkAll();

  // The item's status value; 3 without a status object. 1 is usable, 2 worn.
  static int GetItemStatus(u64 id);

 protected:
  // The suit line of the item and the suit bonuses reached, appended to text.
  static void AppendSuitText(IViewBoxItem* item, std::string& text);
};

// Another player's cells: no container, a tooltip text kept per cell, no drag or link.
class CAvatarOtherViewBoxMgr final : public CAvatarViewBoxMgr {
 public:
  const char* GetCellTipText(int index) override;
  int OnCellMouseUp(u32, u32, int, int, int) override { return 0; }
  int OnCellMouseDown(u32, u32, int, int, int) override { return 0; }
  // The war-soul line speaks of the viewer's own soul: left out of another player's tips.
  int WantsExtraSection(int arg) override { return arg != 0; }

  void SetItems(const u64* ids, int count);

 private:
  std::string m_texts[kCells];
};
