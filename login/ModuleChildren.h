// Until the window base makes the module's own controls from layouts, the login
// windows make their children here: a child of one of the module's control types
// becomes that control, any other a stock one.
#pragma once

#include "platform/orlith/OrlithHelper.h"

// wnd made from res under parent with id wndId, then each sub-object of res as a child
// whose id is its index. False, after a log line, when any step fails.
bool CreateWithModuleChildren(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, XWindow* wnd);
