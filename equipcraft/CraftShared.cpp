#include "equipcraft/CraftShared.h"

#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XChatItems.h"

void FillDescriptionChat(XChat* chat, XWindow* owner) {
  if (!chat) return;
  auto* line = new XItemText;
  line->SetText(chat->GetText());
  line->SetTextColor(WPixel(255, 255, 200));
  if (ITTFont* font = owner ? owner->GetFont() : nullptr) line->SetFont(font);
  chat->SetAutoWrap(1);
  chat->SetAutoScroll(0);
  if (!chat->GetItemContainer()->AddItem(line, 1, 0, 2)) delete line;
  chat->SetVisible(1);
}

IGameObject* CellObject(IViewBoxItem* item) {
  if (!item) return nullptr;
  u64 id = item->GetObjectId();
  return FindObject(u32(id), u32(id >> 32));
}

bool IsObjectLoaded(IGameObject* obj) {
  IObjectKindInfo* kind = obj ? obj->GetKindInfo() : nullptr;
  return kind && kind->IsValid();
}

bool HoldsHolyStone(IExtraEntry* entry) {
  IDataCenter* center = DataCenter();
  return entry && center && center->GetInscribeDef(entry->GetInscribeKey());
}

const char* AttrText(u32 attrId) {
  ISkillText* texts = g_pGameHost ? g_pGameHost->GetSkillText() : nullptr;
  return texts ? texts->GetText(int(attrId)) : nullptr;
}

IWorkSkill* CraftWorkSkill(int skillId) { return GameData() ? GetWorkSkill(u8(skillId)) : nullptr; }
