// What the item windows and the target operations do alike.
#pragma once

#include "contract/GameHost.h"

class COrlithHelper;
class CViewBoxMgr;
class IResObject;

inline u32 IdLow(u64 id) { return u32(id); }
inline u32 IdHigh(u64 id) { return u32(id >> 32); }

// Another player's temporary item objects, named in the server's answers by id: each
// id that is not all ones gives its object back (when the host still has it) and
// becomes all ones.
void ReleaseItemObjects(u64* ids, int count);
// An answer of (player id, count item ids) for a view of another player: for the target
// the kept ids are given back and replaced by the answer's; for any other player only
// the answer's objects are given back. False, keeping everything, for another player or
// an answer of another size.
bool TakeOtherPlayerAnswer(IAction* msg, u64 target, u64* kept, int count);
// The player of the 64-bit id at idAt in the host's object table; null, after the tip
// that the player is out of sight, when it is not there. Null at once for no id or no
// object table.
IGameObject* FindPlayerInSight(const void* idAt);
class XWindow;
// The text of a child the layout may leave out: nothing when it is not there.
void SetChildText(XWindow* child, const char* text);
// The view's title becomes the player's name; true, the target becoming the player's id,
// for a player the view does not show yet (the one to ask the server about).
bool TakeOtherPlayerTarget(XWindow* view, IGameObject* player, u64* target);

// IMessageCenter::ShowTip (text, kind); nothing without the message centre.
void ShowItemTip(int kind, const char* text);
// IVaskel::ResetCursor: the held operation is released (it may be the caller).
void EndCursorOperation();
// Hands the operation to the window manager with the attack cursor; the manager owns
// it from then on. Without a manager the operation is released at once.
void ArmCursorOperation(ICursorOperation* op);
