// The sell cursor of the eudemon skill windows: a click on an eudemon skill item
// offers it to the window (event 1000); any other click ends the selling.
#pragma once

#include "contract/GameHost.h"

class XWindow;

enum : int { EVENT_SELL_ITEM = 1000 };

class CSellItemOperation final : public ICursorOperation {
 public:
  CSellItemOperation(XWindow* owner, int ownerWndId) : m_pOwner(owner), m_nOwnerWnd(ownerWndId) {}
  ~CSellItemOperation() override;

  // Loads the cursor picture: one reference for the cursor, which lets it go when it
  // is reset or replaced, and one the operation lets go when it ends. False when the
  // picture does not load.
  bool LoadCursorImage(const char* path);
  IBitmap* GetCursorImage() const { return m_pImage; }

  int GetKind() override { return CURSOR_KIND_SELL; }
  int OnTargetCell(intptr_t, int) override;
  // target: the address of the item's 64-bit id.
  int OnTargetItem(intptr_t target, int flag) override;
  int OnTargetPoint(const POINT*, int) override;
  IViewBoxItem* GetCarriedItem() override { return nullptr; }
  void Release() override { delete this; }

 private:
  IBitmap* m_pImage = nullptr;
  void* m_pCarried = nullptr;
  XWindow* m_pOwner;
  int m_nOwnerWnd;
};
