/*
 * Answers questions about items, equipment and the player for the rest of the module, and sends
 * game messages. Most methods go from an id to an object or definition through the host's services
 * and fall back to a neutral answer, mostly 0 or null, when a step finds nothing. No state is kept
 * between calls except the text buffer of GetWorldName.
 */
#include "core/HostHelper.h"

#include <cstdio>
#include <cstring>

#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/PlayerAttrs.h"

namespace {

constexpr int kGameMsgBuffer = 1024;

// test is a pointer to the kind check to apply, so equipment and items share one lookup. An
// unknown id, an object without kind info and a wrong kind all give null.
IGameObject* FindOfKind(u32 low, u32 high, int (IObjectKindInfo::*test)()) {
  IGameObject* obj = FindObject(low, high);
  IObjectKindInfo* kind = obj ? obj->GetKindInfo() : nullptr;
  return kind && (kind->*test)() ? obj : nullptr;
}

IItemContainer* MainBagOf(IGameData* data) {
  IBagData* bags = data ? static_cast<IBagData*>(data->GetService(DATA_BAGS)) : nullptr;
  return bags ? bags->GetMainBag() : nullptr;
}

// Both ends are included: 7 to 9 looks at three attributes.
int CountNonEmpty(IGameObject* obj, int from, int to) {
  int n = 0;
  for (int i = from; i <= to; ++i) {
    if (obj->GetExtraAttr(i)) ++n;
  }
  return n;
}

const SItemDef* ItemDef(u32 itemTypeId) {
  IDataCenter* dc = DataCenter();
  return dc ? dc->GetItemDef(int(itemTypeId)) : nullptr;
}

}  // namespace

IGameData* CHostHelper::GetDataService() { return GameData(); }

int CHostHelper::CountItems(IGameData* data, u32 itemTypeId, int amount) {
  IBagData* bags = data ? static_cast<IBagData*>(data->GetService(DATA_BAGS)) : nullptr;
  return bags ? bags->CountItems(itemTypeId, amount) : 0;
}

int CHostHelper::SendGameMsg(u16 param, u8 flag, const void* body, int len) {
  if (!g_pGameHost || !g_pGameHost->m_pNetwork) return 0;
  u8 buffer[kGameMsgBuffer];
  CDataArchive archive(buffer, sizeof buffer);
  // The && chain stops at the first write that fails, so a cut message is not sent. Header, param
  // and flag take 6 + 2 + 1 = 9 bytes, which leaves 1015 of the 1024 for the body. With len 0 or
  // less the message goes out without a body.
  bool whole = archive.WriteValue(SMsgHeader(PZUV_GAMEMSG)) && archive.WriteValue(param) && archive.WriteValue(flag) &&
               (len <= 0 || archive.Write(body, len));
  return whole ? SendArchive(archive) : 0;
}

int CHostHelper::ShowSystemMsg(const char* text, int size) { return ::ShowSystemMsg(text, size); }

// The size counts the terminating zero: "abc" is passed with 4.
int CHostHelper::ShowSystemText(const char* text) { return text ? ::ShowSystemMsg(text, int(strlen(text)) + 1) : 0; }

// The leading :: is needed: without it the name would mean this method, which would call itself
// without end.
IGameObject* CHostHelper::FindObject(u32 low, u32 high) { return ::FindObject(low, high); }

// A free cell answers 1 at once; only a full bag is searched for room on stacks of the same type.
// With maxStack 20 and stacks of 15 and 18 the room is 5 + 2 = 7, so a count of 7 gives 1 and 8
// gives 0.
int CHostHelper::CanAddItems(IGameData* data, u32 itemTypeId, int count) {
  IItemContainer* bag = MainBagOf(data);
  if (!bag) return 0;
  int cells = bag->GetCellCount();
  if (bag->GetItemCount() < cells) return 1;
  const SItemDef* def = ItemDef(itemTypeId);
  if (!def) return 0;
  int room = 0;
  for (int i = 0; i < cells; ++i) {
    IViewBoxItem* entry = bag->GetItem(i);
    if (entry && u32(entry->GetTypeId()) == itemTypeId) room += def->maxStack - entry->GetCount();
  }
  return room >= count ? 1 : 0;
}

int CHostHelper::HasMoney(IGameData* data, u32 amount) {
  return data && u32(data->GetAttr(ATTR_MONEY)) >= amount ? 1 : 0;
}

int CHostHelper::IsEquipSubtype15(u32 itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  // The definition must carry the id that was asked for; a record with another id counts as not
  // found.
  return def && u32(def->id) == itemTypeId && def->mainType == 1 && def->subType == 15 ? 1 : 0;
}

void CHostHelper::PlaySound(int soundId) {
  ISoundService* sound = g_pGameHost ? g_pGameHost->GetSoundService() : nullptr;
  if (sound) sound->Play(soundId, 0, 0, 0);
}

int CHostHelper::HasEquipEntries(IGameObject* item) {
  IObjectKindInfo* kind = item ? item->GetKindInfo() : nullptr;
  if (!kind || !kind->IsEquip()) return 0;
  if (CountNonEmpty(item, 0, 9) > 0) return 1;
  return item->GetExtraValue() != 0 ? 1 : 0;
}

// -1 stands for an unknown type or one that is not equipment, so callers must test for it before
// using the grade as an index.
int CHostHelper::GetEquipGrade(u32 itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  return def && u32(def->id) == itemTypeId && def->mainType == 1 ? def->grade : -1;
}

int CHostHelper::QueryMainBag(IGameData* data, int a, int b) {
  IItemContainer* bag = MainBagOf(data);
  return bag && bag->Query(a, b) ? 1 : 0;
}

// *out is written only when the answer is 1; otherwise the caller's value stays.
int CHostHelper::GetEquipDefValue(u32 itemTypeId, int* out) {
  IDataCenter* dc = DataCenter();
  if (!dc || !out) return 0;
  const SEquipDef* equip = dc->GetEquipDef(int(itemTypeId), 0);
  if (!equip || u32(equip->id) != itemTypeId) return 0;
  *out = equip->value;
  return 1;
}

int CHostHelper::CheckActorFlag(u32 low, u32 high) { return ::CheckActorFlag(low, high); }

IGameObject* CHostHelper::FindEquipObject(u32 low, u32 high) {
  return FindOfKind(low, high, &IObjectKindInfo::IsEquip);
}

IGameObject* CHostHelper::FindItemObject(u32 low, u32 high) { return FindOfKind(low, high, &IObjectKindInfo::IsItem); }

int CHostHelper::CountAttrEntries(u32 low, u32 high) {
  IGameObject* obj = FindEquipObject(low, high);
  return obj ? CountNonEmpty(obj, 0, 4) : 0;
}

int CHostHelper::GetExtraSocketCount(u32 low, u32 high) {
  IGameObject* obj = FindEquipObject(low, high);
  return obj ? obj->GetExtraValue() : 0;
}

// Non-empty attributes 7 to 9 are added to the extra value: two of them filled and an extra value
// of 1 give 3.
int CHostHelper::GetSocketCount(u32 low, u32 high) {
  IGameObject* obj = FindEquipObject(low, high);
  return obj ? CountNonEmpty(obj, 7, 9) + obj->GetExtraValue() : 0;
}

int CHostHelper::GetNextAttr4(IGameData* data) { return data ? data->GetAttr(ATTR_LEVEL) + 1 : -1; }

IPetInfo* CHostHelper::GetWarSoulInfo(const SGuid* key) {
  IPetData* pets = key ? GetPetData() : nullptr;
  return pets ? pets->GetPetInfo(key) : nullptr;
}

int CHostHelper::GetLevelStep(int index) {
  static const int kSteps[] = {20, 35, 50, 65, 80, 95, 110};
  // Only the low byte of index counts, which also keeps a negative index out of the table: 2 gives
  // 50, 258 gives 50 too, and -1 becomes 255 and gives 0.
  int i = index & 0xFF;
  return i < 7 ? kSteps[i] : 0;
}

const char* CHostHelper::GetItemName(u32 itemTypeId) { return ::GetItemName(int(itemTypeId)); }

int CHostHelper::IsItemFlagSet(u32 itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  return def && def->id != 0 && def->flag == 1 ? 1 : 0;
}

int CHostHelper::AnyItemFlagged(IItemContainer* container) {
  if (!container) return 0;
  for (int i = 0, count = container->GetCellCount(); i < count; ++i) {
    IViewBoxItem* entry = container->GetItem(i);
    // Empty cells are passed over, since items may lie anywhere among the cells.
    if (!entry) continue;
    u64 id = entry->GetObjectId();
    // The 64-bit object id is split into the halves FindObject takes: 0x0000000200000005 becomes
    // low 5 and high 2.
    IGameObject* obj = ::FindObject(u32(id), u32(id >> 32));
    if (obj && obj->IsFlagged()) return 1;
  }
  return 0;
}

// The answer points to one static buffer that the next call clears and fills again, so a caller
// that keeps the name must copy it. The file is read anew each time, and a missing entry gives the
// default name.
const char* CHostHelper::GetWorldName() {
  static char s_world[256];
  memset(s_world, 0, sizeof s_world);
  char dir[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, dir);
  // The 16 extra bytes hold the slash and "config.ini" behind even the longest directory that fits
  // dir.
  char path[MAX_PATH + 16];
  snprintf(path, sizeof path, "%s/%s", dir, "config.ini");
  GetPrivateProfileStringA("OPTION", "WORLD", "公测世界", s_world, sizeof s_world, path);
  return s_world;
}
