// The subsystems' own start-up and shut-down steps, reached through one ordered table,
// and the few services of theirs that the manager passes on to the host. Each
// subsystem defines its steps in its own folder (<folder>/<Folder>Steps.cpp).
#pragma once

#include <cstddef>

#include "contract/GameHost.h"

class COrlithHelper;
class IResObject;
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

// ---- Layout children --------------------------------------------------------------------
// A subsystem's own controls by layout type name: the control of res's type, made under
// parent with its Create (*ok: it succeeded), or null when the type is none of its.
typedef XWindow* (*LayoutControlMaker)(COrlithHelper* helper, XWindow* parent, IResObject* res, int id, bool* ok);

// The child res of a window made from a layout: the module's control where a subsystem
// knows the type, the library's stock one otherwise. Null when it could not be made (a
// module control that failed stays under parent, to go with it).
XWindow* CreateLayoutChild(COrlithHelper* helper, XWindow* parent, IResObject* res, int id);

// ---- What the manager passes on ---------------------------------------------------------
// The lead's speech bubble on parent (activities).
CPlayerLeadBubbleWnd* ShowLeadBubble(XWindow* parent, const POINT* offset, const char* text, int side, bool force);
// The helper settings store (helper).
int GetHelperSettingValue(int key);
void SetHelperSettingValue(int key, int value, bool keepOnServer);
// The settings store's global settings, read once at the start, and the full-screen
// value they hold (hud).
void LoadGlobalSettings();
int GetFullScreenSetting();
