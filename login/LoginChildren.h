// Makes a login window and its layout's children, the module's own controls among them
// ("ButtonEX", "EncryptEdit" …) as well as the widget library's. A window that gives a
// layout type a meaning of its own passes a maker that is asked first.
#pragma once

#include <functional>

#include "platform/orlith/OrlithHelper.h"

// The child of res's type made under parent as id, with *ok its Create's answer; null
// when the type is not the caller's.
typedef std::function<XWindow*(IResObject* res, int id, bool* ok)> LoginChildMaker;

// The window itself from res under parent, then every sub-object of res as the child
// whose id is its index. False, after a log line, when anything fails.
bool CreateLoginWindow(COrlithHelper* helper, XWindow* window, XWindow* parent, IResObject* res, int wndId,
                       const LoginChildMaker& own = nullptr);
