// The subsystems' own start-up and shut-down steps, reached through one ordered table,
// and the few services of theirs that the manager passes on to the host. Each
// subsystem defines its steps in its own folder (<folder>/<Folder>Steps.cpp).
#pragma once

#include <cstddef>

#include "core/GameHost.h"

class XWindow;

struct SSubsystemSteps {
  const char* name;
  void (*start)(IGameHost* host);  // once the desktop stands, in table order
  void (*stopBeforeWindows)();     // in table order, while every window still stands
  void (*stopAfterWindows)();      // in table order, once the windows have gone
  // The host's input and the windows shown or hidden (PZUV_WNDSHOWN, id, mode).
  void (*onMessage)(u32 msg, u32 wParam, i32 lParam);
};

// The table, in order.
const SSubsystemSteps* const* GetSubsystemSteps(size_t* count);

// ---- What the manager passes on ---------------------------------------------------------
// The lead's speech bubble on parent (activities).
CPlayerLeadBubbleWnd* ShowLeadBubble(XWindow* parent, const POINT* offset, const char* text, int side, bool force);
// The helper settings store (helper).
int GetHelperSettingValue(int key);
void SetHelperSettingValue(int key, int value, bool keepOnServer);
