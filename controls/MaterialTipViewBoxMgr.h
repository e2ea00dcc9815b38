// Craft cells whose tooltip text the owner window gives: the manager asks it with a
// window event carrying a 20-byte buffer and the cell index, then shows the item's own
// description as every cell does.
#pragma once

#include "controls/CraftMaterialViewBoxMgr.h"

class CMaterialTipViewBoxMgr : public CCraftMaterialViewBoxMgr {
 public:
  static constexpr int kTipTextSize = 20;

  CMaterialTipViewBoxMgr(u32 ownerWndId, u32 tipEvent) : m_dwOwnerWnd(ownerWndId), m_dwTipEvent(tipEvent) {}
  ~CMaterialTipViewBoxMgr() override = default;
  int ShowCellTip(int index) override;

 private:
  u32 m_dwOwnerWnd;
  u32 m_dwTipEvent;
};
