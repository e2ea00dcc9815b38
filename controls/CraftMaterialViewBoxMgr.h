// An item manager that remembers where the held drag came from when a cell is
// pressed, for windows that need the source after the drop.
#pragma once

#include "controls/ItemViewBoxMgr.h"

class CCraftMaterialViewBoxMgr : public CItemViewBoxMgr {
 public:
  ~CCraftMaterialViewBoxMgr() override = default;
  int OnCellMouseDown(u32 button, u32 keys, int x, int y, int index) override;
  CViewBoxMgr* GetDragSourceMgr() const { return m_pDragSource; }
  int GetDragSourceIndex() const { return m_nDragSource; }

 protected:
  // The held view-box drag's source, when one is held.
  void RememberDragSource();

  CViewBoxMgr* m_pDragSource = nullptr;
  int m_nDragSource = -1;
};
