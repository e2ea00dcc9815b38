// What the item windows and the target operations do alike.
#pragma once

#include "core/GameHost.h"

// IMessageCenter::ShowTip (text, kind); nothing without the message centre.
void ShowItemTip(int kind, const char* text);
// IVaskel::ResetCursor: the held operation is released (it may be the caller).
void EndCursorOperation();
// Hands the operation to the window manager with the attack cursor; the manager owns
// it from then on. Without a manager the operation is released at once.
void ArmCursorOperation(ICursorOperation* op);
