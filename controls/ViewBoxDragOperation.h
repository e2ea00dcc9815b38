// What the cursor carries while the player drags an item or skill out of a cell. It
// tells the windows that highlight matching slots when it starts and when it ends.
#pragma once

#include "contract/GameHost.h"

class CViewBoxMgr;

// The events the drag sends to other windows.
enum : int { EVENT_DRAG_BEGIN = 5, EVENT_DRAG_END = 600, EVENT_DROP_OUTSIDE = 4 };

class CViewBoxDragOperation final : public ICursorOperation {
 public:
  CViewBoxDragOperation(CViewBoxMgr* source, int index);
  ~CViewBoxDragOperation() override = default;

  int GetKind() override { return CURSOR_KIND_DRAG; }
  int OnTargetCell(intptr_t, int) override { return 0; }
  int OnTargetItem(intptr_t, int) override { return 0; }
  int OnTargetPoint(const POINT* point, int value) override;
  IViewBoxItem* GetCarriedItem() override { return nullptr; }
  void Release() override;

  CViewBoxMgr* GetSourceMgr() const { return m_pSource; }
  int GetSourceIndex() const { return m_nIndex; }

 private:
  int m_nIndex;
  CViewBoxMgr* m_pSource;
};

// The view-box drag the cursor holds; null when it holds none or another operation.
CViewBoxDragOperation* GetHeldDrag();
