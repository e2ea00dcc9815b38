// What the player frame and the target frame share: their bars, their "StateBitmap"
// children and the system tooltip over a control.
#pragma once

#include "contract/GameHost.h"

class COrlithHelper;
class CProcessBarEx;
struct IResObject;
class XStateIconBitmap;
class XWindow;

// The attribute ids the two frames read of an actor.
enum : int {
  ACTOR_ATTR_LEVEL = 4,  // the level minus one
  ACTOR_ATTR_HP = 7,
  ACTOR_ATTR_MAX_HP = 8,
  ACTOR_ATTR_MP = 9,
  ACTOR_ATTR_MAX_MP = 10,
  ACTOR_ATTR_SOUL_LEVEL = 60,  // the level while the war soul is summoned
  ACTOR_ATTR_EXP = 1005,
  ACTOR_ATTR_SHIELD = 1094,
  ACTOR_ATTR_MAX_SHIELD = 1095,
};

// The children both frames have, by id; they must match client/layouts/hud.res.
enum : int {
  FRAME_CHILD_NAME = 0,
  FRAME_CHILD_HP = 1,
  FRAME_CHILD_MP = 2,
  FRAME_CHILD_STATES = 3,  // state strip slots 0..13
  FRAME_CHILD_PORTRAIT = 17,
  FRAME_CHILD_LEVEL = 18,
  FRAME_CHILD_LEADER = 19,
};

// In the two frames "StateBitmap" children are state icons; icon makes the one for the
// id (a plain XStateIconBitmap when null). Null for another type.
XWindow* MakeFrameStateIcon(COrlithHelper* helper, XWindow* frame, IResObject* res, int id, bool* ok,
                            XStateIconBitmap* icon = nullptr);

// A bar's range 0..max at pos; a max of 0 leaves the range, as the bar ignores it.
void SetBarValues(CProcessBarEx* bar, int pos, int max);
// A bar emptied: the range it keeps, position 0.
void EmptyBar(CProcessBarEx* bar);

// The desktop's system tooltip with the text, at the control's right and top edges;
// the state strip hides it again as the mouse leaves.
void ShowSysTipAt(XWindow* control, const char* text);

// The frame image of the two frames, by its path under Data\Pic; freed with the frame.
IBitmap* LoadFrameImage(const char* path);
