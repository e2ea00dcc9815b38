// Lines of text put into a chat control the way the module's windows write them, and
// the fixed text a chat's layout carries.
#pragma once

#include <string>

#include "platform/assetry/Assetry.h"
#include "platform/orlith/XChat.h"

// One text item in font and colour, a new line or the continuation of the last one.
// A line the chat refuses is dropped and logged through DebugPrintf with who (the
// window's own text, "CXxxWnd::__SetChatText add xchat err!"). False when refused
// or without a chat.
bool AddChatText(XChat* chat, const char* text, ITTFont* font, uint16_t colour, bool newLine, const char* who);

// A help text: the chat's own layout text as one wrapped, unscrolled line in font and
// colour; the chat is shown. False without a chat or when the line is refused.
bool ShowChatHelpText(XChat* chat, ITTFont* font, uint16_t colour);

// The property "chatstatictext" of the last chat child of res ("XChat" or "chat", any
// case); empty without one.
std::string ReadChatStaticText(IResObject* res);

// Lays a chat view out with its scroll bar right of its text: the item container takes
// the bar's top-left corner, the bar's left edge goes to the container's new right edge
// at the container's former top; both keep their sizes. False without either.
bool PlaceChatBarRightOfText(XChat* chat);
