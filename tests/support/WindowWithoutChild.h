// A window of the factory made from its shipped layout with one child object taken out
// (a hidden plain window standing at its index): whether Create answered 1, the window
// given back either way.
#pragma once

#include "core/Vaskel.h"
#include "core/WndFactory.h"
#include "platform/orlith/OrlithHelper.h"
#include "tests/support/LayoutWithoutChild.h"

inline bool MadeWithoutChild(IVaskel* vaskel, int wndId, int child) {
  auto* manager = static_cast<CVaskel*>(vaskel);
  IResObject* shipped = manager->GetResScript()->GetObjectByID(wndId);
  WndMaker make = FindWndMaker(wndId);
  if (!shipped || !make) return false;
  vaskel->DestroyWnd(wndId);
  CLayoutWithoutChild layout(shipped, child);
  COrlithHelper* widgets = manager->GetWidgets();
  bool ok = false;
  XWindow* made = make(widgets, widgets->GetGameDesktop(), &layout, wndId, &ok);
  if (made) made->Release();
  return ok;
}
