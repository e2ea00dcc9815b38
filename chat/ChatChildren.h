// Makes a chat window from its layout: the window itself, then each child by its
// type name: the module's controls, the chat edit, else the widget library's.
#pragma once

#include "platform/orlith/OrlithHelper.h"

bool CreateChatChildren(XWindow* self, COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
