/*
 * Shows item tips, passes cursor operations to the window manager and builds cell grids from one
 * template. The message centre and manager are looked up at each call; without them a tip or reset
 * does nothing.
 */
#include "items/ItemsShared.h"

#include "controls/ViewBoxButtonBase.h"
#include "controls/ViewBoxMgr.h"
#include "core/HostPtr.h"
#include "platform/orlith/OrlithHelper.h"

void ShowItemTip(int kind, const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, kind);
}

void EndCursorOperation() {
  if (IVaskel* vaskel = Manager()) vaskel->ResetCursor();
}

void ArmCursorOperation(ICursorOperation* op) {
  if (!op) return;
  IVaskel* vaskel = Manager();
  if (!vaskel) {
    op->Release();
    return;
  }
  // The manager does not release an operation it is handed over: the one it holds
  // ends first.
  vaskel->ResetCursor();
  IBitmap* image = CImageLoader::GetInstance()->LoadImageA("cursor\\ct_attack.tga");
  vaskel->SetCursorImage(image, op);
}

bool MakeCellGrid(COrlithHelper* helper, XWindow* parent, IResObject* cellTemplate, CViewBoxMgr* cells,
                  const SCellGrid& grid) {
  constexpr int kGap = 5;
  for (int i = 0; i < grid.count; ++i) {
    const int j = i % grid.idsPerRun;
    auto* cell = new CViewBoxButtonBase();
    // Only the cell that failed is deleted; those already added stay with cells, and their
    // visibility is not updated.
    if (!cell->Create(helper, parent, cellTemplate, j)) {
      delete cell;
      return false;
    }
    // With 5 columns, left 10 and 30-pixel cells, j = 7 lies at x = 2 * 35 + 10 = 80, in the
    // second row.
    cell->MoveWindow((j % grid.columns) * (cell->GetWidth() + kGap) + grid.left,
                     (j / grid.columns) * (cell->GetHeight() + kGap) + grid.top);
    cells->AddCell(cell);
  }
  cells->UpdateCellVisibility();
  return true;
}
