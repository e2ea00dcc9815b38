// The host helpers of the objects of the object table: by id, by kind, and what an
// item, an equipment or a character answers.
#include "core/HostHelpers.h"

#include "core/HostHelpersShared.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/PowerRecords.h"

using namespace hosthelpers;

namespace {

// Resolves object ids through the host's object table and answers questions about the object
// found. Lookups narrow step by step: GetObject asks the table, FindObject first refuses the
// all-ones id, and FindOfKind adds a test of the kind information for items, characters, equipment
// and valid objects. Most questions then read the object's attributes or its item, equipment or
// actor record. Nothing is cached, so each call looks the object up again.
constexpr u32 kNoHalf = 0xFFFFFFFFu;

// Counts the non-zero extra attributes from the first index to the last, both included. The caller
// must pass an object, since null is not tested here.
int CountEntries(IGameObject* obj, int from, int to) {
  int n = 0;
  for (int i = from; i <= to; ++i) {
    if (obj->GetExtraAttr(i)) ++n;
  }
  return n;
}

// The sockets an object has: its socket entries and the extra ones.
int SocketsOf(IGameObject* obj) { return CountEntries(obj, 7, 9) + obj->GetExtraValue(); }

// The test is a member function of the kind information, so one body serves every kind. An object
// without kind information fails any test.
IGameObject* FindOfKind(u32 low, u32 high, int (IObjectKindInfo::*test)()) {
  IGameObject* obj = FindObject(low, high);
  IObjectKindInfo* kind = obj ? obj->GetKindInfo() : nullptr;
  return kind && (kind->*test)() ? obj : nullptr;
}

}  // namespace

IGameObject* GetObject(u32 low, u32 high) {
  if (!g_pGameHost || !g_pGameHost->m_pObjects) return nullptr;
  IObjectTable* table = g_pGameHost->m_pObjects->GetObjectTable();
  return table ? table->Find(low, high) : nullptr;
}

IGameObject* FindObject(u32 low, u32 high) {
  // The AND is all ones only when both halves are, so an id with just one half all ones is still
  // looked up.
  if ((low & high) == kNoHalf) return nullptr;
  return GetObject(low, high);
}

// Walks the whole table comparing addresses. The source is never read through, so a pointer to
// something other than an object may be passed.
IGameObject* FindSourceObject(const void* source) {
  if (!source || !g_pGameHost || !g_pGameHost->m_pObjects) return nullptr;
  IObjectTable* table = g_pGameHost->m_pObjects->GetObjectTable();
  int count = 0;
  IGameObject* const* list = table ? table->GetObjects(&count) : nullptr;
  for (int i = 0; list && i < count; ++i)
    if (list[i] == source) return list[i];
  return nullptr;
}

int GetObjectKind(u32 low, u32 high) {
  IObjectKindInfo* kind = KindOf(FindObject(low, high));
  return kind ? kind->GetKind() : 0;
}

int IsObjectDead(u32 low, u32 high) {
  IGameObject* obj = FindCharacter(low, high);
  // An id that finds no character counts as dead.
  return obj ? obj->IsDead() : 1;
}

IGameObject* GetItemObject(u32 low, u32 high) { return FindOfKind(low, high, &IObjectKindInfo::IsItem); }

IGameObject* FindCharacter(u32 low, u32 high) { return FindOfKind(low, high, &IObjectKindInfo::IsCharacter); }

IObjectStatus* QueryObjectStatus(u32 low, u32 high) {
  IGameObject* obj = CHostHelper::FindEquipObject(low, high);
  return obj ? obj->GetStatus() : nullptr;
}

int GetItemSocketCount(u32 low, u32 high) {
  IGameObject* obj = FindObject(low, high);
  // Works for any object, where CHostHelper::GetSocketCount takes equipment only. With entries 7
  // and 9 filled and an extra value of 2, the answer is 4.
  return obj ? SocketsOf(obj) : 0;
}

int IsEquipAttr5Empty(u32 low, u32 high) {
  IGameObject* obj = GetItemObject(low, high);
  const SItemDef* def = ItemDefOfObject(obj);
  // The object is used only behind the record test, so this relies on ItemDefOfObject giving null
  // for a null object.
  return def && def->mainType == 1 && obj->GetAttr(5) == 0 ? 1 : 0;
}

int IsItemRecordEmpty(u32 low, u32 high) {
  IGameObject* obj = GetItemObject(low, high);
  if (!RecordIs(ItemDefOfObject(obj), 2, 15)) return 0;
  u32 size = 0;
  const void* block = obj->GetSmeltState(&size);
  // The block must be longer than the word read from it: one of exactly 4 bytes answers 0, the
  // same as a block that is not empty.
  if (!block || size <= 4) return 0;
  u32 first;
  // Copied out because the block comes as untyped bytes with no promise of alignment.
  memcpy(&first, block, 4);
  return first == 0 ? 1 : 0;
}

int IsDroppable(u32 low, u32 high) {
  IGameObject* obj = GetItemObject(low, high);
  // Needs flag 8 set and both 2 and 1 clear; either of those two overrules it.
  return obj && obj->TestFlag(8) && !obj->TestFlag(2) && !obj->TestFlag(1) ? 1 : 0;
}

int IsIngotItem(u32 low, u32 high) {
  const SItemDef* def = ItemDefOfObject(GetItemObject(low, high));
  return def && def->mainType == 2 && def->subType >= 8 && def->subType <= 10 ? 1 : 0;
}

// Checks run from the general to the particular: the player's attributes, the piece's own rank,
// then the power state. Subtype 35 branches off before the second record and treats missing power
// data the opposite way from the other subtypes.
int IsEquipUnusable(u32 low, u32 high) {
  IGameObject* obj = GetItemObject(low, high);
  const SItemDef* def = ItemDefOfObject(obj);
  IGameData* data = GameData();
  if (!def || def->mainType != 1 || !data || !obj->IsUsable()) return 0;
  // Read before the next lookup: the host may reuse the record's storage.
  const int subType = def->subType;
  if (data->GetAttr(ATTR_ADVANCE) <= 0) return 1;
  int official = data->GetAttr(ATTR_OFFICIAL);
  if (official <= 0) return 1;
  IDataCenter* dc = DataCenter();
  const SEquipDef* equip = dc->GetEquipDef(int(obj->GetTypeId()), 0);
  // A requirement of 0 or less means none. Otherwise the rank must match exactly: a piece for rank
  // 3 is greyed at rank 4 too.
  if (equip && equip->officialReq > 0 && equip->officialReq != official) return 1;

  IPowerData* power = Data<IPowerData>(data, DATA_POWER);
  if (subType == 35) {
    // For subtype 35 missing power data, a clear first flag or an unknown state leaves the icon
    // normal; only a set second flag greys it.
    if (!power || !power->GetFlag1()) return 0;
    u8 state = GetLedPowerState();
    if (state == 0 || !dc->GetPowerDef(state)) return 0;
    return power->GetFlag2() ? 1 : 0;
  }
  // The extra value serves here as the type id of a second equipment record, whose rank
  // requirement applies as well.
  const SEquipDef* second = dc->GetEquipDef(obj->GetExtraValue(), 0);
  if (second && second->officialReq > 0 && second->officialReq != official) return 1;
  if (!power || !power->GetFlag1()) return 1;
  u8 state = GetLedPowerState();
  if (state == 0) return 1;
  const SPowerDef* record = dc->GetPowerDef(state);
  if (!record || !power->GetFlag2()) return 1;
  if (subType == 36) return record->value1 == 1 ? 0 : 1;
  if (subType == 37) return record->value1 == 2 ? 0 : 1;
  // Subtypes 38 to 41 map to value2 1 to 4: subtype 39 needs value1 3 and value2 2.
  if (subType >= 38 && subType <= 41) return record->value1 == 3 && record->value2 == subType - 37 ? 0 : 1;
  // Other subtypes have no power form of their own, but got here only by passing the flag and
  // state tests above.
  return 0;
}

int IsSummonedCreature(u32 low, u32 high) {
  IGameObject* obj = FindObject(low, high);
  IObjectKindInfo* kind = KindOf(obj);
  if (!kind || kind->GetKind() != OBJKIND_PET) return 0;
  const SActorDef* actor = GetPetTemplate(obj->GetDefId());
  return actor && (actor->category == 6 || actor->category == 7) ? 1 : 0;
}

int IsPetCategory234(u32 low, u32 high) {
  IGameObject* obj = FindObject(low, high);
  if (!obj) return 0;
  IObjectKindInfo* kind = obj->GetKindInfo();
  // Only a known different kind is refused. An object without kind information goes on to the
  // template test, whereas IsSummonedCreature stops there.
  if (kind && kind->GetKind() != OBJKIND_PET) return 0;
  const SActorDef* actor = GetPetTemplate(obj->GetDefId());
  return actor && actor->category >= 2 && actor->category <= 4 ? 1 : 0;
}

int GetCharacterExtra(u32 low, u32 high) {
  IHostility* hostility = Data<IHostility>(DATA_HOSTILITY);
  IGameObject* character = hostility ? FindCharacter(low, high) : nullptr;
  return character ? hostility->QueryHostility(character) : 0;
}

// Also 1 when the id finds no character or the hostility data is missing, because
// GetCharacterExtra answers 0 for both.
int IsFriendlyCharacter(u32 low, u32 high) { return GetCharacterExtra(low, high) == 0 ? 1 : 0; }

int IsStateItem(u32 low, u32 high) { return RecordIs(ItemDefOfObject(GetItemObject(low, high)), 2, 6) ? 1 : 0; }

int HasItemState(IGameObject* item) {
  u32 first, second;
  // Unreadable words give 0 here and are left out by CountUnusedItems too, so a 0 does not prove
  // the item unused.
  return ReadStateWords(item, &first, &second) && (first != 0 || second != 0) ? 1 : 0;
}

int GetMountItemState(IViewBoxItem* entry) {
  if (!entry || !IsMountItem(entry->GetTypeId())) return 0;
  IGameObject* obj = ObjectOfEntry(entry);
  return obj ? obj->GetMountState(5) : 0;
}

IGameObject* CHostHelper::FindObject(u32 low, u32 high) { return ::FindObject(low, high); }

IGameObject* CHostHelper::FindValidObject(u32 low, u32 high) { return FindOfKind(low, high, &IObjectKindInfo::IsValid); }

int CHostHelper::HasEquipEntries(IGameObject* item) {
  IObjectKindInfo* kind = item ? item->GetKindInfo() : nullptr;
  if (!kind || !kind->IsEquip()) return 0;
  // Covers all ten entries, 0 to 9, while CountAttrEntries takes 0 to 4 and the socket counts 7 to
  // 9. Entries 5 and 6 therefore show up only here.
  if (CountEntries(item, 0, 9) > 0) return 1;
  return item->GetExtraValue() != 0 ? 1 : 0;
}

IGameObject* CHostHelper::FindEquipObject(u32 low, u32 high) {
  return FindOfKind(low, high, &IObjectKindInfo::IsEquip);
}

IGameObject* CHostHelper::FindItemObject(u32 low, u32 high) { return GetItemObject(low, high); }

int CHostHelper::CountAttrEntries(u32 low, u32 high) {
  IGameObject* obj = FindEquipObject(low, high);
  return obj ? CountEntries(obj, 0, 4) : 0;
}

int CHostHelper::GetExtraSocketCount(u32 low, u32 high) {
  IGameObject* obj = FindEquipObject(low, high);
  return obj ? obj->GetExtraValue() : 0;
}

int CHostHelper::GetSocketCount(u32 low, u32 high) {
  IGameObject* obj = FindEquipObject(low, high);
  return obj ? SocketsOf(obj) : 0;
}
