// Small pieces the crafting windows of this folder share.
#pragma once

#include "contract/GameHost.h"

class XChat;
class XWindow;

// The description chat of a crafting window: its own layout text as one line in the
// description colour, with the owner's font, wrapped, not scrolled, shown.
void FillDescriptionChat(XChat* chat, XWindow* owner);
// The item object of a cell item; null for none or the id of no object.
IGameObject* CellObject(IViewBoxItem* item);
// The object's kind information is loaded.
bool IsObjectLoaded(IGameObject* obj);
// The entry holds a holy stone: its content has an inscription record.
bool HoldsHolyStone(IExtraEntry* entry);
// The text of an attribute id; null without the service or the text.
const char* AttrText(u32 attrId);
// The work skill of that id; null without the game data.
IWorkSkill* CraftWorkSkill(int skillId);
