// What the item windows and the target operations do alike.
#pragma once

#include "core/GameHost.h"

class COrlithHelper;
class CViewBoxMgr;
class IResObject;

inline u32 IdLow(u64 id) { return u32(id); }
inline u32 IdHigh(u64 id) { return u32(id >> 32); }

// The cells of an item window, all made from its layout's one cell template: cell i has
// the id i mod idsPerRun and lies in a grid of the given columns from (left, top), 5
// pixels apart. False when a cell cannot be made.
struct SCellGrid {
  int count;
  int idsPerRun;
  int columns;
  int left;
  int top;
};
bool MakeCellGrid(COrlithHelper* helper, XWindow* parent, IResObject* cellTemplate, CViewBoxMgr* cells,
                  const SCellGrid& grid);

// IMessageCenter::ShowTip (text, kind); nothing without the message centre.
void ShowItemTip(int kind, const char* text);
// IVaskel::ResetCursor: the held operation is released (it may be the caller).
void EndCursorOperation();
// Hands the operation to the window manager with the attack cursor; the manager owns
// it from then on. Without a manager the operation is released at once.
void ArmCursorOperation(ICursorOperation* op);
