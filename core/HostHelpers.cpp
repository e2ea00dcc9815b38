/*
 * Answers questions about items, objects, skills, pets and camps for the windows, and also sends
 * messages, supplies icons and places windows. A typical call starts at the global host pointer or
 * a given game data object, fetches a service by id and falls back to a neutral value such as 0,
 * -1, null or an empty text when a link is missing. Questions about an object go through
 * FindObject, then its kind info, and often on to its item record. The CHostHelper operations near
 * the end build on the same free functions and private helpers. Between calls the code keeps the
 * icon cache, the random seed flag and the world name buffer; images from the cache must not be
 * used after ReleaseIconCache.
 */
#include "core/HostHelpers.h"

#include "core/ChildPicture.h"


#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/DataArchive.h"
#include "core/EventWnd.h"
#include "core/HostPtr.h"
#include "core/MsgIds.h"
#include "core/PlayerAttrs.h"
#include "core/PowerRecords.h"
#include "core/Utility.h"
#include "core/Vaskel.h"
#include "platform/orlith/XButton.h"

namespace {

// Both halves of an id must have this value for the id to mean "no object"; one such half alone is
// still looked up.
constexpr u32 kNoHalf = 0xFFFFFFFFu;
constexpr int kIconResource = 17;
constexpr u32 kDefaultIconId = 7112;
// Room for the tag header and the body together; a message that does not fit is dropped whole.
constexpr int kTaggedBuffer = 2048;



ISkillTable* SkillTable() { return g_pGameHost ? g_pGameHost->m_pSkillTable : nullptr; }
IFeatureSwitch* FeatureSwitch() { return g_pGameHost ? g_pGameHost->GetFeatureSwitch() : nullptr; }

// The cast is unchecked, so T must be the interface that the service under this id really has.
// Null data and a missing service both come out as null.
template <class T>
T* Data(IGameData* data, int id) {
  return data ? static_cast<T*>(data->GetService(id)) : nullptr;
}

template <class T>
T* Data(int id) {
  return Data<T>(GameData(), id);
}

// For literal texts: the size is the text's own.
int ShowText(const char* text) { return ShowSystemMsg(text, int(strlen(text)) + 1); }

const SItemDef* ItemDef(int itemTypeId) {
  IDataCenter* dc = DataCenter();
  return dc ? dc->GetItemDef(itemTypeId) : nullptr;
}

// The record of that very id, not the host's stand-in for an unknown one.
const SItemDef* ItemDefOf(int itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  return def && def->id == itemTypeId ? def : nullptr;
}

// A non-null result implies that obj is not null, and callers rely on this when they use the
// object after testing only the record.
const SItemDef* ItemDefOfObject(IGameObject* obj) { return obj ? ItemDef(int(obj->GetTypeId())) : nullptr; }

// A missing record matches no type, so callers can pass a lookup's result straight in.
bool RecordIs(const SItemDef* def, int mainType, int subType) {
  return def && def->mainType == mainType && def->subType == subType;
}

// Object ids travel as one 64-bit number in lists and as two halves in lookups: 0x0000000200000005
// splits into low 5 and high 2.
u32 Low(u64 id) { return u32(id); }
u32 High(u64 id) { return u32(id >> 32); }

IObjectKindInfo* KindOf(IGameObject* obj) { return obj ? obj->GetKindInfo() : nullptr; }

// Looks the object up and gives it back only when its kind info says equipment; an object without
// kind info is refused.
IGameObject* FindEquipObject(u32 low, u32 high) {
  IGameObject* obj = FindObject(low, high);
  IObjectKindInfo* kind = KindOf(obj);
  return kind && kind->IsEquip() ? obj : nullptr;
}

// A bag entry carries only the id of its object, so the object has to be looked up and may be
// missing although the entry exists.
IGameObject* ObjectOfEntry(IViewBoxItem* entry) {
  if (!entry) return nullptr;
  u64 id = entry->GetObjectId();
  return FindObject(Low(id), High(id));
}

// The state block's first two words, when it has the 13 bytes of a full one.
bool ReadStateWords(IGameObject* obj, u32* first, u32* second) {
  if (!obj) return false;
  u32 size = 0;
  const void* block = obj->GetSmeltState(&size);
  if (!block || size < 13) return false;
  // Copied byte by byte, since the block comes as an untyped pointer with no promise of alignment
  // for a u32.
  memcpy(first, block, 4);
  memcpy(second, static_cast<const u8*>(block) + 4, 4);
  return true;
}

// Both ends are included, so 7 to 9 asks for three entries. obj must not be null.
int CountEntries(IGameObject* obj, int from, int to) {
  int n = 0;
  for (int i = from; i <= to; ++i) {
    if (obj->GetExtraAttr(i)) ++n;
  }
  return n;
}

// The caller takes over the resource: it either keeps it in the cache or releases it. Null means
// that the host, its factory or the resource is missing.
IResource* CreateIconResource(u32 iconId) {
  if (!g_pGameHost || !g_pGameHost->m_pResFactory) return nullptr;
  return g_pGameHost->m_pResFactory->CreateResource(kIconResource, int(iconId), int(sizeof iconId));
}

// The resource stays with its image: the image is the resource's.
struct SCachedIcon {
  IResource* resource;
  IBitmap* image;
};

// Built on first use. Each entry holds its resource, which keeps the image alive, until
// ReleaseIconCache gives it back.
std::map<u32, SCachedIcon>& IconCache() {
  static std::map<u32, SCachedIcon> cache;
  return cache;
}

// The icon lists of the skill records have four places, so an index outside 0 to 3 must not reach
// the array.
IBitmap* IconOrNull(int index, const u32* iconIds) {
  return index >= 0 && index < 4 ? GetIconImage(iconIds[index]) : nullptr;
}

// A skill group holds separate records by kind; the pet skill functions ask for kind 2.
ISkill* SkillOfGroup(int skillId, int kind) {
  ISkillTable* table = SkillTable();
  ISkillGroup* group = table ? table->GetSkillGroup(skillId) : nullptr;
  return group ? group->GetKindRecord(kind) : nullptr;
}

// Goes straight to the skill by id, without the group and its kinds.
const SkillRecord* SkillRecordOf(int skillId) {
  ISkillTable* table = SkillTable();
  ISkill* skill = table ? table->GetSkill(skillId) : nullptr;
  return skill ? skill->GetRecord() : nullptr;
}

// count must equal the real length of names, because it is the only bound on the index. An index
// out of range gives an empty text, not null.
const char* NameAt(const char* const* names, int count, int index) {
  return index >= 0 && index < count ? names[index] : "";
}

// Which of the two shape-shift windows the camp shows; both must exist.
void ShowCampWnd(IVaskel* vaskel, int camp) {
  // Compared with 0 rather than 1, because the remainder of a negative odd number is -1 in C++.
  // Camp 0 counts as even.
  bool odd = camp % 2 != 0;
  vaskel->ShowWnd(WND_SHAPESHIFT_EVEN, odd ? SHOW_MODE_HIDE : SHOW_MODE_SHOW);
  vaskel->ShowWnd(WND_SHAPESHIFT_ODD, odd ? SHOW_MODE_SHOW : SHOW_MODE_HIDE);
}

// The rate is cut to whole hundreds before it scales the price: the game shows the
// price it computes that way (rate 150 keeps a price of 10).
int RatePrice(int price, int rate) { return ClampToInt(int64_t(rate / 100) * price); }

// Header, param, flag and body of a game message must fit in this together.
constexpr int kGameMsgBuffer = 1024;

// The test is a member function pointer, so one lookup serves both the equipment and the item
// question. Null when the object, its kind info or the test fails.
IGameObject* FindOfKind(u32 low, u32 high, int (IObjectKindInfo::*test)()) {
  IGameObject* obj = FindObject(low, high);
  IObjectKindInfo* kind = obj ? obj->GetKindInfo() : nullptr;
  return kind && (kind->*test)() ? obj : nullptr;
}

// Works on the data object of the caller, whereas GetMainBag takes the host's current one.
IItemContainer* MainBagOf(IGameData* data) {
  IBagData* bags = data ? static_cast<IBagData*>(data->GetService(DATA_BAGS)) : nullptr;
  return bags ? bags->GetMainBag() : nullptr;
}

}  // namespace

// ---- Messages ---------------------------------------------------------------------------------

int ShowSystemMsg(const char* text, int size) {
  IGameData* data = GameData();
  // size counts the ending zero too, as the callers that measure a text pass its length plus one;
  // an empty text therefore has size 1 and is still posted.
  if (!data || !text || size < 1) return 0;
  return data->PostMsg(PZUV_SYSMSG, text, size);
}

// Posts exactly size bytes, whatever the length of the text. The buffer starts zero-filled, so the
// bytes behind a shorter text are zeros and not leftovers.
int ShowSystemMsgCut(const char* text, int size) {
  if (size < 1) return 0;
  std::vector<char> buffer(size_t(size), 0);
  CopyGbkCut(buffer.data(), buffer.size(), text);
  return ShowSystemMsg(buffer.data(), size);
}

int SendArchive(CDataArchive& archive) {
  // An overflowed archive holds only part of its message, and a part must not go out. An archive
  // with nothing written is refused as well.
  if (archive.HasOverflowed() || archive.GetPosition() < 1) return 0;
  if (!g_pGameHost || !g_pGameHost->m_pNetwork) return 0;
  return g_pGameHost->m_pNetwork->Send(archive.GetBuffer(), archive.GetPosition());
}

void SendTaggedMsg(u16 msgType, const void* body, int len) {
  if (!g_pGameHost || !g_pGameHost->m_pNetwork) return;
  u8 buffer[kTaggedBuffer];
  CDataArchive archive(buffer, sizeof buffer);
  // The write calls are chained so that the first one that fails stops the sending. With len at 0
  // or below the header goes out alone and body is not touched.
  if (archive.WriteValue(STagMsgHeader(msgType)) && (len <= 0 || archive.Write(body, len))) SendArchive(archive);
}

// Same scheme as SendTaggedMsg with another header and only 256 bytes in all, so longer bodies are
// silently not sent.
void SendHeaderMsg(u16 msgType, const void* body, int len) {
  u8 buffer[256];
  CDataArchive archive(buffer, sizeof buffer);
  if (archive.WriteValue(SMsgHeader(msgType)) && (len <= 0 || archive.Write(body, len))) SendArchive(archive);
}

// Returns 1 when the caller may go on and 0 when the lock forbids it; in that case the player has
// already been told, so the caller need not show a message.
int CheckEquipLock() {
  IGameData* data = GameData();
  if (!data) return 1;
  // Only the low byte carries the flags. An attribute of 0x105 leaves 5, bits 1 and 4 without bit
  // 2, and blocks; 7 has bit 2 as well and passes.
  int flags = data->GetAttr(ATTR_EQUIP_LOCK) & 0xFF;
  if ((flags & 1) && (flags & 4) && !(flags & 2)) {
    ShowText("您已经开通装备栏锁定服务，请先解除锁定再进行操作（点击人物属性面板的锁定按钮进行设置）");
    return 0;
  }
  return 1;
}

// ---- Item records ---------------------------------------------------------------------------

const char* GetItemName(int itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  // A record with id 0 counts as none. The text belongs to the record, so it must not be freed or
  // kept for long.
  return def && def->id != 0 ? def->name : "";
}

int GetItemMainType(int itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  return def && def->id != 0 ? def->mainType : 0;
}

int GetItemMaxStack(int itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  return def && def->id != 0 ? def->maxStack : 0;
}

int IsMountItem(int itemTypeId) {
  // Ids below 1 name no item and are refused before the table is asked.
  if (itemTypeId < 1) return 0;
  return RecordIs(ItemDefOf(itemTypeId), 2, 14) ? 1 : 0;
}

// These are the subtypes that IsEquipUnusable treats one by one; the two ranges have to stay in
// step.
int IsEquipSubtype35To41(int itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  return def && def->id != 0 && def->mainType == 1 && def->subType >= 35 && def->subType <= 41 ? 1 : 0;
}

int IsWarSoulEquip(u32 itemTypeId) {
  const SItemDef* def = ItemDefOf(int(itemTypeId));
  return def && def->mainType == 1 && def->subType >= 26 && def->subType <= 33 ? 1 : 0;
}

int GetEquipSetId(int itemTypeId) {
  const SItemDef* def = ItemDefOf(itemTypeId);
  if (!def || def->mainType != 1) return 0;
  // The data center needs no test here: the item record found above came from it. The equipment
  // table can also answer with another record, hence the id check on the next line.
  const SEquipDef* equip = DataCenter()->GetEquipDef(itemTypeId, 0);
  return equip && equip->id == itemTypeId ? equip->suitId : 0;
}

// Through the icon cache: a resource made for each call would never be given back.
IBitmap* GetItemIcon(int itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  return def ? GetIconImage(def->iconId) : nullptr;
}

IBitmap* GetItemIconOrDefault(int itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  if (!def) return nullptr;
  // GetIconImage already turns to the default icon when a resource has no picture. Null at this
  // point leaves two cases, which the steps below tell apart by asking for the resource again.
  if (IBitmap* image = GetIconImage(def->iconId)) return image;
  // The default stands in for a resource without a picture, not for a missing one.
  IResource* res = CreateIconResource(def->iconId);
  if (!res) return nullptr;
  // The resource was made only to learn that it exists, so it is given back at once.
  res->Release();
  return GetDefaultIcon();
}

const SActorDef* GetPetTemplate(int templateId) {
  IDataCenter* dc = DataCenter();
  return dc ? dc->GetActorDef(templateId) : nullptr;
}

// ---- The player's bags ------------------------------------------------------------------------

IItemContainer* GetMainBag() {
  IBagData* bags = Data<IBagData>(DATA_BAGS);
  return bags ? bags->GetMainBag() : nullptr;
}

// Counts in the bags of the host's current game data; the result is 0 when there is no bag
// service.
int GetItemCount(int itemTypeId) {
  IBagData* bags = Data<IBagData>(DATA_BAGS);
  return bags ? bags->GetItemCount(itemTypeId) : 0;
}

// A cell is free when it holds no entry. Without a bag the answer is 0, the same as for a full
// one.
int CountFreeBagSlots() {
  IItemContainer* bag = GetMainBag();
  if (!bag) return 0;
  int n = 0;
  for (int i = 0, count = bag->GetCellCount(); i < count; ++i) {
    if (!bag->GetItem(i)) ++n;
  }
  return n;
}

// Counts cells, not stack sizes, and only for items of main type 2, subtype 6. An item counts when
// its full state block starts with two zero words; one whose object is missing or whose block is
// short is left out.
int CountUnusedItems(int itemTypeId) {
  IItemContainer* bag = GetMainBag();
  if (!bag || !RecordIs(ItemDef(itemTypeId), 2, 6)) return 0;
  int n = 0;
  for (int i = 0, count = bag->GetCellCount(); i < count; ++i) {
    IViewBoxItem* entry = bag->GetItem(i);
    // The cheap type test comes first, so that objects are looked up only for entries of the
    // wanted type.
    if (!entry || entry->GetTypeId() != itemTypeId) continue;
    u32 first, second;
    if (ReadStateWords(ObjectOfEntry(entry), &first, &second) && first == 0 && second == 0) ++n;
  }
  return n;
}

IMountData* GetMountData() {
  return Data<IMountData>(DATA_MOUNTS);
}

// ---- Objects by id ----------------------------------------------------------------------------

IGameObject* GetObject(u32 low, u32 high) {
  // Unlike FindObject, this asks the table even for the "no object" id.
  if (!g_pGameHost || !g_pGameHost->m_pObjects) return nullptr;
  IObjectTable* table = g_pGameHost->m_pObjects->GetObjectTable();
  return table ? table->Find(low, high) : nullptr;
}

IGameObject* FindObject(u32 low, u32 high) {
  // The AND has all bits set only when both halves do: 0xFFFFFFFF and 5 give 5, so that id is
  // still looked up.
  if ((low & high) == kNoHalf) return nullptr;
  return GetObject(low, high);
}

// source is only compared with the addresses in the object table and is not read through, so it
// may point to something that no longer exists. The result comes from the table's list.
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

// Anything that is not a living character found in the table counts as dead: an unknown id and an
// object of another kind both give 1.
int IsObjectDead(u32 low, u32 high) {
  IGameObject* obj = FindCharacter(low, high);
  return obj ? obj->IsDead() : 1;
}

// The IsItem test of the kind info decides, so this is a wider or different question than the
// equipment lookup of QueryObjectStatus.
IGameObject* GetItemObject(u32 low, u32 high) {
  IGameObject* obj = FindObject(low, high);
  IObjectKindInfo* kind = KindOf(obj);
  return kind && kind->IsItem() ? obj : nullptr;
}

IGameObject* FindCharacter(u32 low, u32 high) {
  IGameObject* obj = FindObject(low, high);
  IObjectKindInfo* kind = KindOf(obj);
  return kind && kind->IsCharacter() ? obj : nullptr;
}

IObjectStatus* QueryObjectStatus(u32 low, u32 high) {
  IGameObject* obj = FindEquipObject(low, high);
  return obj ? obj->GetStatus() : nullptr;
}

// Adds the filled entries 7 to 9 to the extra value: entries at 7 and 9 with an extra value of 2
// make 4. Any kind of object is accepted here, while CHostHelper::GetSocketCount insists on
// equipment.
int GetItemSocketCount(u32 low, u32 high) {
  IGameObject* obj = FindObject(low, high);
  return obj ? CountEntries(obj, 7, 9) + obj->GetExtraValue() : 0;
}

int IsEquipAttr5Empty(u32 low, u32 high) {
  IGameObject* obj = GetItemObject(low, high);
  const SItemDef* def = ItemDefOfObject(obj);
  // The test of def comes first because a record implies an object; without that order obj could
  // be null at GetAttr.
  return def && def->mainType == 1 && obj->GetAttr(5) == 0 ? 1 : 0;
}

int IsItemRecordEmpty(u32 low, u32 high) {
  IGameObject* obj = GetItemObject(low, high);
  if (!RecordIs(ItemDefOfObject(obj), 2, 15)) return 0;
  u32 size = 0;
  const void* block = obj->GetSmeltState(&size);
  // Only the first word is needed, so any block above 4 bytes will do, while ReadStateWords
  // insists on 13. A missing or short block gives 0, not "empty".
  if (!block || size <= 4) return 0;
  u32 first;
  memcpy(&first, block, 4);
  return first == 0 ? 1 : 0;
}

int IsDroppable(u32 low, u32 high) {
  IGameObject* obj = GetItemObject(low, high);
  // Flag 8 has to be set and flags 1 and 2 both clear; an item that cannot be found is not
  // droppable.
  return obj && obj->TestFlag(8) && !obj->TestFlag(2) && !obj->TestFlag(1) ? 1 : 0;
}

int IsIngotItem(u32 low, u32 high) {
  const SItemDef* def = ItemDefOfObject(GetItemObject(low, high));
  return def && def->mainType == 2 && def->subType >= 8 && def->subType <= 10 ? 1 : 0;
}

// Returns 1 when a requirement of the equipment is not met. The 0 has two meanings: the
// requirements are met, or the question does not apply because the object is no equipment, its
// IsUsable is false or the game data is missing.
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
  // A requirement of 0 or less means none. A positive one must be matched exactly, so a player
  // with value 5 does not meet a requirement of 3.
  if (equip && equip->officialReq > 0 && equip->officialReq != official) return 1;

  IPowerData* power = Data<IPowerData>(data, DATA_POWER);
  // Subtype 35 has the reverse default: missing power data, a clear first flag or no power record
  // give 0 here, and only the second flag makes it unusable. For the other subtypes the same gaps
  // give 1.
  if (subType == 35) {
    if (!power || !power->GetFlag1()) return 0;
    u8 state = GetLedPowerState();
    if (state == 0 || !dc->GetPowerDef(state)) return 0;
    return power->GetFlag2() ? 1 : 0;
  }
  // The extra value serves as the id of a second equipment record, whose requirement must be met
  // as well.
  const SEquipDef* second = dc->GetEquipDef(obj->GetExtraValue(), 0);
  if (second && second->officialReq > 0 && second->officialReq != official) return 1;
  if (!power || !power->GetFlag1()) return 1;
  u8 state = GetLedPowerState();
  if (state == 0) return 1;
  const SPowerDef* record = dc->GetPowerDef(state);
  if (!record || !power->GetFlag2()) return 1;
  if (subType == 36) return record->value1 == 1 ? 0 : 1;
  if (subType == 37) return record->value1 == 2 ? 0 : 1;
  // Subtypes 38 to 41 map to second values 1 to 4: subtype 40 needs value1 3 and value2 3, as 40 -
  // 37 = 3. Equipment outside 36 to 41 passes on to the 0 below.
  if (subType >= 38 && subType <= 41) return record->value1 == 3 && record->value2 == subType - 37 ? 0 : 1;
  return 0;
}

int IsSummonedCreature(u32 low, u32 high) {
  IGameObject* obj = FindObject(low, high);
  IObjectKindInfo* kind = KindOf(obj);
  // The kind is checked before the template because the definition id is looked up among actor
  // records, which makes sense only for this kind of object.
  if (!kind || kind->GetKind() != OBJKIND_PET) return 0;
  const SActorDef* actor = GetPetTemplate(obj->GetDefId());
  return actor && (actor->category == 6 || actor->category == 7) ? 1 : 0;
}

int IsPetCategory234(u32 low, u32 high) {
  IGameObject* obj = FindObject(low, high);
  if (!obj) return 0;
  IObjectKindInfo* kind = obj->GetKindInfo();
  // An object without kind info is not refused here, unlike in IsSummonedCreature; its template's
  // category alone decides.
  if (kind && kind->GetKind() != OBJKIND_PET) return 0;
  const SActorDef* actor = GetPetTemplate(obj->GetDefId());
  return actor && actor->category >= 2 && actor->category <= 4 ? 1 : 0;
}

// 0 is both a real answer and the one for a missing service or character, so callers cannot tell
// these apart.
int GetCharacterExtra(u32 low, u32 high) {
  IHostility* hostility = Data<IHostility>(DATA_HOSTILITY);
  IGameObject* character = hostility ? FindCharacter(low, high) : nullptr;
  return character ? hostility->QueryHostility(character) : 0;
}

// Follows from the shared 0 above: an id that is not found also counts as friendly.
int IsFriendlyCharacter(u32 low, u32 high) { return GetCharacterExtra(low, high) == 0 ? 1 : 0; }

int CheckActorFlag(u32 low, u32 high) {
  IFeatureSwitch* features = FeatureSwitch();
  return features ? features->IsStalling(low, high) : 0;
}

// Equipment objects of the container whose record of (type, variant) is of the set;
// with onlyActive only those whose status is 2.
static int CountSetPieces(IItemContainer* container, int setId, bool onlyActive) {
  IDataCenter* dc = DataCenter();
  if (!container || !dc) return 0;
  int n = 0;
  for (int i = 0, count = container->GetCellCount(); i < count; ++i) {
    IGameObject* obj = ObjectOfEntry(container->GetItem(i));
    IObjectKindInfo* kind = KindOf(obj);
    if (!kind || !kind->IsEquip()) continue;
    // Asks for the record of the object's own variant, whereas GetEquipSetId reads variant 0, so
    // the two can name different sets for the same item type.
    const SEquipDef* equip = dc->GetEquipDef(int(obj->GetTypeId()), obj->GetVariant());
    if (!equip || equip->suitId != setId) continue;
    if (onlyActive) {
      IObjectStatus* status = obj->GetStatus();
      // An object without a status cannot be active and is skipped like one with another value.
      if (!status || status->GetValue() != 2) continue;
    }
    ++n;
  }
  return n;
}

int CountEquippedSetItems(IGameData* data, int setId) {
  IEquipData* equip = Data<IEquipData>(data, DATA_EQUIPMENT);
  return equip ? CountSetPieces(equip->GetEquipped(), setId, false) : 0;
}

int CountActiveSetItems(IGameData* data, int setId) {
  IEquipData* equip = Data<IEquipData>(data, DATA_EQUIPMENT);
  // The attribute picks which container is counted. data is not null here, because equip was
  // obtained from it.
  return equip ? CountSetPieces(equip->GetContainer(data->GetAttr(ATTR_SET_CONTAINER)), setId, true) : 0;
}

int IsStateItem(u32 low, u32 high) { return RecordIs(ItemDefOfObject(GetItemObject(low, high)), 2, 6) ? 1 : 0; }

// Not the exact opposite of the test in CountUnusedItems: an item without a full state block gives
// 0 here and is not counted as unused there either.
int HasItemState(IGameObject* item) {
  u32 first, second;
  return ReadStateWords(item, &first, &second) && (first != 0 || second != 0) ? 1 : 0;
}

// Checks the item type from the entry first, so the object is looked up only for mounts. 0 also
// stands for "no mount item".
int GetMountItemState(IViewBoxItem* entry) {
  if (!entry || !IsMountItem(entry->GetTypeId())) return 0;
  IGameObject* obj = ObjectOfEntry(entry);
  return obj ? obj->GetMountState(5) : 0;
}

// ---- Skills, camp, states and pets of the player ------------------------------------------------

IDataObject* GetDataObject(IGameData* data, int id) { return data ? data->GetService(id) : nullptr; }

int GetSkillLevel(u16 skillId) {
  ISkillData* skills = Data<ISkillData>(DATA_SKILLS);
  // Only the low 16 bits are the level: 0x10003 gives 3. HasSkill depends on this, since it takes
  // any level other than 0 as known.
  return skills ? skills->GetSkillLevel(skillId) & 0xFFFF : 0;
}

int HasSkill(u16 skillId) { return GetSkillLevel(skillId) != 0 ? 1 : 0; }

int CheckSkillState(int skillId) {
  ISkillData* skills = Data<ISkillData>(DATA_SKILLS);
  return skills && skills->GetSkillState(skillId) > 0 ? 1 : 0;
}

int GetCurrentForm() {
  ISkillData* skills = Data<ISkillData>(DATA_SKILLS);
  return skills ? skills->GetCurrentForm() : 0;
}

// Here -1 means that the skill service is missing, since 0 can be a real setting.
int GetFormSkillSwitch() {
  ISkillData* skills = Data<ISkillData>(DATA_SKILLS);
  return skills ? skills->GetFormSkillSwitch() : -1;
}

int GetCultivationLevel() {
  ICultivationData* camp = Data<ICultivationData>(DATA_CULTIVATION);
  return camp ? camp->GetCultivationLevel() : -1;
}

int GetFreeCultivationLevels() {
  ISkillData* skills = Data<ISkillData>(DATA_SKILLS);
  if (!skills) return -1;
  // Level minus points spent: level 30 with 12 spent leaves 18. Without the cultivation service
  // the level is -1, so the result is negative; callers should not take it as a count without
  // checking.
  return GetCultivationLevel() - skills->GetSpentGeniusPoints();
}

int GetCamp(IGameData* data) {
  // Missing data gives -1 and a missing service 0, so a caller can tell "not loaded" from "no
  // camp". GetCampValue gives 0 for both.
  if (!data) return -1;
  ICultivationData* camp = Data<ICultivationData>(data, DATA_CULTIVATION);
  return camp ? camp->GetCamp() : 0;
}

int GetCampValue() {
  ICultivationData* camp = Data<ICultivationData>(DATA_CULTIVATION);
  return camp ? camp->GetCamp() : 0;
}

const char* GetCampName(IGameData* data) {
  // Data that is not there yet shows a "loading" text; a missing cultivation service falls through
  // to the "no camp" name.
  if (!data) return "读取中...";
  return GetCampName(Data<ICultivationData>(data, DATA_CULTIVATION));
}

const char* GetCampName(ICultivationData* camp) {
  const int value = camp ? camp->GetCamp() : 0;
  if (value == 0) return "无阵营";
  // The parity picks the name: 2 and 4 give the first, 1 and 3 the second. ShowCampWnd splits the
  // camps the same way.
  return value % 2 == 0 ? "神 道" : "魔 道";
}

int HasCampCultivation(IGameData* data) { return HasCampCultivation(Data<ICultivationData>(data, DATA_CULTIVATION)); }

// Returns the level itself, not just 1, and so also gives 0 for a camp at level 0.
int HasCampCultivation(ICultivationData* camp) { return camp && camp->GetCamp() != 0 ? camp->GetCultivationLevel() : 0; }

IWorkSkill* GetWorkSkillByType(u8 type) {
  IWorkSkillData* work = Data<IWorkSkillData>(DATA_WORKSKILLS);
  return work ? work->GetWorkSkill(type) : nullptr;
}

IWorkSkill* GetWorkSkill(u8 type) { return GetWorkSkillByType(type); }

int GetSkillValue(u16 skillId, u16 level) {
  ISkillTable* table = SkillTable();
  if (!table) return 0;
  // The key packs the level above the id: skill 100 at level 3 is 3 * 65536 + 100 = 196708.
  int value = table->GetSkillValue((u32(level) << 16) | skillId, 6);
  if (ISkillData* skills = Data<ISkillData>(DATA_SKILLS)) {
    int found = 0, own = 0;
    // The skill service reports through found whether it has its own value, so an own value of 0
    // still replaces the table's.
    skills->GetSkillValueOverride(skillId, &found, &own);
    if (found) return own;
  }
  return value;
}

// Three sources in rising order of weight: the table's value for the skill, the value for its
// substitute while a soul is summoned, and the skill service's own one.
int GetSkillCoolGroup(int skillId, int level) {
  ISkillTable* table = SkillTable();
  if (!table) return 0;
  // The mask keeps the id within its 16 bits; higher bits would otherwise run into the level.
  int group = table->GetSkillValue(u32(skillId & 0xFFFF) | u32(level) << 16, 6);
  IGameData* data = GameData();
  ISkillData* skills = Data<ISkillData>(DATA_SKILLS);
  if (data && skills && data->HasSummonedSoul()) {
    int substitute = skills->GetSubstituteSkill(skillId);
    // The substitute is looked up at the same level as the skill it replaces. A substitute of 0 or
    // below means none.
    if (substitute > 0) group = table->GetSkillValue(u32(substitute & 0xFFFF) | u32(level) << 16, 6);
  }
  // The skill service's own group wins over the table's.
  if (skills) {
    int found = 0, own = 0;
    skills->GetSkillValueOverride(u16(skillId), &found, &own);
    if (found) return own;
  }
  return group;
}

int HasStateOf(IGameData* data, int stateId) {
  IStateList* states = Data<IStateList>(data, DATA_STATES);
  if (!states) return 0;
  for (int i = 0, count = states->GetCount(); i < count; ++i) {
    const SStateEntry* entry = states->GetEntry(i);
    // Empty places in the list are passed over; the first match ends the search.
    if (entry && entry->stateId == stateId) return 1;
  }
  return 0;
}

int HasState(int stateId) { return HasStateOf(GameData(), stateId); }

IPetData* GetPetData() { return Data<IPetData>(DATA_PETS); }

// Gives the stored info of the current pet. GetPetInfo uses it to recognise the key of that pet.
IPetInfo* GetCurrentPetInfo() {
  IPetData* pets = GetPetData();
  const SGuid* current = pets ? pets->GetCurrentPetGuid() : nullptr;
  return current ? pets->GetPetInfo(current) : nullptr;
}

IPetInfo* GetPetInfo(const SGuid* key) {
  IPetData* pets = GetPetData();
  if (!pets || !key) return nullptr;
  IPetInfo* current = GetCurrentPetInfo();
  const SGuid* currentKey = current ? current->GetKey() : nullptr;
  // The summoned pet's live object knows more than the stored info.
  if (currentKey && *currentKey == *key) {
    u64 id = pets->GetSummonedPetId();
    IGameObject* pet = FindCharacter(Low(id), High(id));
    // When the current pet has no live object the answer is null; the stored info is not used in
    // its place.
    return pet ? pet->GetPetInfo() : nullptr;
  }
  return pets->GetPetInfo(key);
}

IGameObject* GetCurrentPet() {
  IPetData* pets = GetPetData();
  if (!pets) return nullptr;
  u64 id = pets->GetSummonedPetId();
  IGameObject* pet = FindCharacter(Low(id), High(id));
  // GetKindInfo needs no null test: FindCharacter returns only objects that have it.
  return pet && pet->GetKindInfo()->GetKind() == OBJKIND_PET ? pet : nullptr;
}

int CountSummonedPets(IGameData* data) {
  ISummonList* list = Data<ISummonList>(data, DATA_SUMMONS);
  if (!list) return 0;
  int n = 0;
  for (int i = 0, count = list->GetCount(); i < count; ++i) {
    u64 id = list->GetId(i);
    // The list can name pets whose objects are not in the table; those are not counted.
    if (FindObject(Low(id), High(id))) ++n;
  }
  return n;
}

int IsTeamLeader() {
  IGameData* data = GameData();
  ITeamService* team = g_pGameHost ? g_pGameHost->GetTeamService() : nullptr;
  // Compares ids, so a missing game data or team service has to be ruled out first and gives 0.
  return data && team && data->GetPlayerId() == team->GetLeaderId() ? 1 : 0;
}

// ---- The skill table ------------------------------------------------------------------------

int IsPassiveSkill(int skillId) {
  const SkillRecord* record = SkillRecordOf(skillId);
  // An unknown skill is not called passive, so a 0 does not prove that the skill is active.
  return record && record->active == 0 ? 1 : 0;
}

int GetSkillUseType(int skillId) {
  const SkillRecord* record = SkillRecordOf(skillId);
  return record ? record->useType : -1;
}

int GetActiveSkillUseType(int skillId) {
  const SkillRecord* record = SkillRecordOf(skillId);
  // A passive skill and an unknown one both give 65535, while GetSkillUseType gives the stored
  // type for the first and -1 for the second.
  return record && record->active ? record->useType : 65535;
}

int IsPassivePetSkill(int skillId) {
  ISkill* skill = SkillOfGroup(skillId, 2);
  const SkillRecord* record = skill ? skill->GetRecord() : nullptr;
  return record && record->active == 0 ? 1 : 0;
}

const char* GetSkillDesc(int skillId) {
  ISkillTable* table = SkillTable();
  ISkillGroup* group = table ? table->GetSkillGroup(skillId) : nullptr;
  const SkillBaseRecord* base = group ? group->GetBaseRecord() : nullptr;
  if (!base) return nullptr;
  // The order matters: a group with records of both kinds gives text2. A group with neither gives
  // null, so callers must be ready for null instead of an empty text.
  if (group->GetKindRecord(1)) return base->text2;
  if (group->GetKindRecord(2)) return base->text1;
  return nullptr;
}

IBitmap* GetSkillIcon(int skillId, int index) {
  // Tested before any lookup, so a bad index costs nothing; IconOrNull guards the array again.
  if (index < 0 || index > 3) return nullptr;
  const SkillRecord* record = SkillRecordOf(skillId);
  return record ? IconOrNull(index, record->iconIds) : nullptr;
}

IBitmap* GetPetSkillIcon(int skillId, int index) {
  if (index < 0 || index > 3) return nullptr;
  ISkill* skill = SkillOfGroup(skillId, 2);
  const SkillRecord* record = skill ? skill->GetRecord() : nullptr;
  return record ? IconOrNull(index, record->iconIds) : nullptr;
}

IBitmap* GetSkillIconByIndex(int skillId, int index) {
  if (index < 0 || index > 3) return nullptr;
  ISkillTable* table = SkillTable();
  ISkillGroup* group = table ? table->GetSkillGroup(skillId) : nullptr;
  const SkillBaseRecord* base = group ? group->GetBaseRecord() : nullptr;
  return base ? IconOrNull(index, base->iconIds) : nullptr;
}

// index is checked against 0 to 3 like in the other icon functions but does not choose anything,
// as the definition has a single icon.
IBitmap* GetPetSkillDefIcon(int petSkillId, int, int index) {
  if (index < 0 || index > 3) return nullptr;
  IDataCenter* dc = DataCenter();
  const SPetSkillDef* def = dc ? dc->GetPetSkillDef(petSkillId) : nullptr;
  return def ? GetIconImage(def->iconId) : nullptr;
}

// ---- Icons ------------------------------------------------------------------------------------

IBitmap* GetIconImage(u32 iconId) {
  auto& cache = IconCache();
  auto it = cache.find(iconId);
  // The image is lent: it belongs to the cached resource, so the caller must not release it and
  // may use it until ReleaseIconCache.
  if (it != cache.end()) return it->second.image;
  IResource* res = CreateIconResource(iconId);
  if (!res) return nullptr;
  if (IBitmap* image = res->GetImage()) {
    // Resource and image are stored together, because releasing the resource now would take the
    // image with it.
    cache[iconId] = {res, image};
    return image;
  }
  // A resource without a picture is not cached. It is given back, and the next request for this id
  // asks the host again.
  res->Release();
  return GetDefaultIcon();
}

// Run this once no window draws cached images any more. The cache is empty but usable afterwards;
// later requests create their resources anew.
void ReleaseIconCache() {
  auto& cache = IconCache();
  for (auto& [id, icon] : cache)
    if (icon.resource) icon.resource->Release();
  cache.clear();
}

IBitmap* GetDefaultIcon() {
  auto& cache = IconCache();
  // Shares the cache with the other icons, so the default is released together with them. Its
  // entry may hold a null image, which is then the answer until the cache is cleared.
  auto it = cache.find(kDefaultIconId);
  if (it != cache.end()) return it->second.image;
  IResource* res = CreateIconResource(kDefaultIconId);
  if (!res) return nullptr;
  // Even a missing image is kept: the host is not asked again.
  IBitmap* image = res->GetImage();
  cache[kDefaultIconId] = {res, image};
  return image;
}

IBitmap* LoadIconImage(u32 iconId) {
  IResource* res = CreateIconResource(iconId);
  return res ? res->GetImage() : nullptr;
}

void SetButtonIcons(XButton** buttons, const char* iconIds, int count) {
  if (!buttons || !iconIds) return;
  // Split a copy: the caller's text may be a literal or still in use.
  std::string ids(iconIds);
  char* save = nullptr;
  int i = 0;
  // strtok_r skips empty fields: "12,,15" has two tokens, for buttons 0 and 1. Tokens beyond count
  // are ignored, and buttons beyond the last token keep their pictures.
  for (char* token = strtok_r(ids.data(), ",", &save); token && i < count; token = strtok_r(nullptr, ",", &save), ++i) {
    IResource* res = CreateIconResource(u32(strtoul(token, nullptr, 10)));
    XButton* button = buttons[i];
    // A missing resource leaves its button unchanged; continue still advances i, so later icons
    // stay with their own buttons.
    if (!res) continue;
    if (!button) {
      // There is no button to take the image, so the resource is given back here.
      res->Release();
      continue;
    }
    IBitmap* image = res->GetImage();
    GiveChildPicture(button, image);
    button->SetBitmapHover(ChildReference(image));
    button->SetBitmapUp(ChildReference(image));
    button->SetBitmapDown(ChildReference(image));
    button->SetBitmapDisable(ChildReference(image));
  }
}

// ---- Windows, through the window manager --------------------------------------------------------

void ToggleOccupationWnd() {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  const int ids[] = {WND_OCCUPATION_PAGE1, WND_OCCUPATION_PAGE2, WND_OCCUPATION_PAGE3};
  for (int id : ids) {
    // All three pages have to exist before one is shown or asked for; a page that cannot be
    // created ends the call without a change of visibility.
    if (!vaskel->CreateWnd(id)) return;
  }
  bool anyVisible = false;
  for (int id : ids) anyVisible = anyVisible || vaskel->IsWndVisible(id);
  // The pages work as one window: if one is visible, all are hidden below, and otherwise the first
  // page opens. The event follows the show call, so page 1 is already asked to appear when it
  // arrives.
  if (!anyVisible) {
    vaskel->ShowWnd(WND_OCCUPATION_PAGE1, SHOW_MODE_SHOW);
    vaskel->SendEvent(WND_OCCUPATION_PAGE1, 18, 0, 0);
    return;
  }
  for (int id : ids) vaskel->ShowWnd(id, SHOW_MODE_HIDE);
}

void ToggleCultivationWnd() {
  // Posted from its 30-byte buffer: the host reads the text to its zero.
  static const char kNoCamp[30] = "您还没有选择您的修验阵营。";
  ICultivationData* camp = Data<ICultivationData>(DATA_CULTIVATION);
  if (!camp) {
    ShowSystemMsg(kNoCamp, sizeof kNoCamp);
    return;
  }
  IVaskel* vaskel = Manager();
  // Both windows must exist before ShowCampWnd, which shows one and hides the other in the same
  // step.
  if (!vaskel || !vaskel->CreateWnd(WND_SHAPESHIFT_EVEN) || !vaskel->CreateWnd(WND_SHAPESHIFT_ODD)) return;
  if (vaskel->IsWndVisible(WND_SHAPESHIFT_EVEN) || vaskel->IsWndVisible(WND_SHAPESHIFT_ODD)) {
    vaskel->ShowWnd(WND_SHAPESHIFT_EVEN, SHOW_MODE_HIDE);
    vaskel->ShowWnd(WND_SHAPESHIFT_ODD, SHOW_MODE_HIDE);
    return;
  }
  int value = camp->GetCamp();
  ShowCampWnd(vaskel, value);
  // Camp 0 is even, so the even window opens and the message comes in addition to it.
  if (value == 0) ShowSystemMsg(kNoCamp, sizeof kNoCamp);
}

void ShowCultivationWnd(int show) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // Hiding needs neither camp data nor newly created windows, so it is handled before both.
  if (!show) {
    vaskel->ShowWnd(WND_SHAPESHIFT_EVEN, SHOW_MODE_HIDE);
    vaskel->ShowWnd(WND_SHAPESHIFT_ODD, SHOW_MODE_HIDE);
    return;
  }
  ICultivationData* camp = Data<ICultivationData>(DATA_CULTIVATION);
  if (!camp || !vaskel->CreateWnd(WND_SHAPESHIFT_EVEN) || !vaskel->CreateWnd(WND_SHAPESHIFT_ODD)) return;
  ShowCampWnd(vaskel, camp->GetCamp());
}

void TogglePetWnd(int wndId) {
  IPetData* pets = GetPetData();
  if (!pets || !pets->IsLoaded()) {
    ShowSystemMsg("数据读取中，请稍候", 64);
    return;
  }
  IVaskel* vaskel = Manager();
  if (vaskel) vaskel->ShowWnd(wndId, vaskel->IsWndVisible(wndId) ? SHOW_MODE_HIDE : SHOW_MODE_SHOW);
}

void MoveWndToWnd(XWindow* wnd, int refWndId) {
  IVaskel* vaskel = Manager();
  // CreateWnd is used to get at the reference window; without the manager, wnd or that window
  // nothing moves.
  XWindow* ref = vaskel && wnd ? vaskel->CreateWnd(refWndId) : nullptr;
  if (!ref) return;
  RECT target;
  ref->GetWindowRect(&target);
  PlaceWindow(wnd, target.left, target.top);
}

// MoveWindow takes offsets here, not a position, so the target is turned into a distance from the
// present place. The size is kept. w must not be null.
void PlaceWindow(XWindow* w, int64_t x, int64_t y) {
  RECT r;
  w->GetWindowRect(&r);
  const RECT to = RectAtClamped(x, y, int64_t(r.right) - r.left, int64_t(r.bottom) - r.top);
  // A move across the whole range does not fit one int offset.
  for (int64_t dx = int64_t(to.left) - r.left, dy = int64_t(to.top) - r.top; dx || dy;) {
    // From -2000000000 to 2000000000 the distance is 4000000000: the first step covers 2147483647,
    // the second the remaining 1852516353, and then the loop ends.
    const int stepX = ClampToInt(dx), stepY = ClampToInt(dy);
    w->MoveWindow(stepX, stepY);
    dx -= stepX;
    dy -= stepY;
  }
}

void PlacePopupAtButton(XWindow* popup, XWindow* button) {
  RECT b, p;
  button->GetWindowRect(&b);
  popup->GetWindowRect(&p);
  // Puts the popup's lower right corner on the button's upper left one: a button at (300, 200) and
  // a popup of 120 by 80 give (180, 120). The sums are done in 64 bits, so extreme coordinates do
  // not overflow.
  int64_t left = int64_t(b.left) - (int64_t(p.right) - p.left), top = int64_t(b.top) - (int64_t(p.bottom) - p.top);
  // A popup that would start left of or above the origin is moved to 0: with the button at left
  // 50, -70 becomes 0.
  PlaceWindow(popup, std::max<int64_t>(left, 0), std::max<int64_t>(top, 0));
}

// ---- Texts and numbers --------------------------------------------------------------------------

void SetNumberText(XWindow* wnd, int value) {
  if (!wnd) return;
  char text[64];
  snprintf(text, sizeof text, "%d", value);
  wnd->SetWindowTextA(text);
}

void SetMoneyTexts(XWindow* wnds[3], u32 money) {
  if (!wnds) return;
  // 1234567 splits into 123, 45 and 67. The largest u32 gives 429496, 72 and 95, so each part fits
  // the 8-byte text below.
  const u32 parts[3] = {money / 10000, money % 10000 / 100, money % 100};
  for (int i = 0; i < 3; ++i) {
    if (!wnds[i]) continue;
    char text[8];
    snprintf(text, sizeof text, "%d", int(parts[i]));
    wnds[i]->SetWindowTextA(text);
  }
}

void FormatMoney(char* out, int size, u32 money) {
  if (!out || size < 1) return;
  // Writes at most 64 bytes with the ending zero, even when the caller's buffer is larger.
  snprintf(out, size_t(size < 64 ? size : 64), "%d金 %d银 %d铜", int(money / 10000), int(money % 10000 / 100),
           int(money % 100));
}

// size is the whole buffer, ending zero included. Returns 1 after inserting and 0 with the text
// unchanged. insert must not point into text, since the tail is moved before it is copied.
int StrInsert(char* text, int size, const char* insert, int position) {
  if (!text || !insert || position < 0 || size < 1) return 0;
  size_t length = strnlen(text, size_t(size));
  size_t extra = strlen(insert);
  // The first test catches a buffer without an ending zero. A position equal to the length
  // appends; the last test keeps one byte for the zero.
  if (length >= size_t(size) || size_t(position) > length || length + extra >= size_t(size)) return 0;
  // memmove, because the ranges overlap; the extra byte carries the zero along. Inserting "xy" at
  // 1 into "abcd" with size 8 gives "axybcd".
  memmove(text + position + extra, text + position, length - size_t(position) + 1);
  memcpy(text + position, insert, extra);
  return 1;
}

void StrRemoveChar(const char* source, char* dest, int size, char ch) {
  if (!source || !dest || size < 1) return;
  int n = 0;
  // Stops one byte early to leave room for the zero. Writing does not overtake reading, so dest
  // may be the same buffer as source. The comparison is by single bytes.
  for (const char* p = source; *p && n < size - 1; ++p) {
    if (*p != ch) dest[n++] = *p;
  }
  dest[n] = 0;
}

void FormatGuid(char* out, int size, const SGuid* key) {
  if (!out || size < 1 || !key) return;
  // The five numbers follow one another without separators, so the text cannot be split back into
  // its fields.
  snprintf(out, size_t(size < 256 ? size : 256), "%d%d%d%d%d", int(key->data1), int(key->data2), int(key->data3),
           int(key->data4), int(key->data5));
}

void SplitMinutes(IntPair* pair, int seconds) {
  if (!pair) return;
  // 125 gives 2 and 5. Negative input keeps its sign in both parts: -125 gives -2 and -5.
  pair->first = seconds / 60;
  pair->second = seconds % 60;
}

const char* GetOfficialRankName(int rank) {
  static const char* const kNames[] = {"平民",           "从九品伍长",     "正九品什长",      "从八品百夫长",
                                       "正八品千夫长",   "从七品副都统",   "正七品大都统",    "从六品偏郎将",
                                       "正六品牙门将",   "从五品中护军",   "正五品骁骑校尉",  "从四品奉军都尉",
                                       "正四品中郎将",   "从三品游击将军", "正三品车骑将军",  "从二品虎贲将军",
                                       "正二品骠骑将军", "从一品建威将军", "正一品柱国大将军"};
  // The rank is the index into the list, so the order of names is fixed, and the count must change
  // together with the list.
  return NameAt(kNames, 19, rank);
}

const char* GetOccupationName(int occupation) {
  static const char* const kNames[] = {"战士", "法师", "幻师", "暗巫", "弓手"};
  // Occupations start at 1: 1 reads the first name, while 0 becomes index -1 and gives an empty
  // text.
  return NameAt(kNames, 5, occupation - 1);
}

const char* GetClanPositionName(int position) {
  static const char* const kNames[] = {"成员",
                                       "族长",
                                       "副族长",
                                       "族长伴侣",
                                       "战斗堂堂主",
                                       "后勤堂堂主",
                                       "亲卫队队长",
                                       "战斗堂副堂主",
                                       "后勤堂副堂主",
                                       "亲卫队副队长",
                                       "战斗堂一分舵舵主",
                                       "战斗堂二分舵舵主",
                                       "后勤堂一分舵舵主",
                                       "后勤堂二分舵舵主",
                                       "亲卫队一分队队长",
                                       "亲卫队二分队队长",
                                       "战斗堂一分舵成员",
                                       "战斗堂二分舵成员",
                                       "后勤堂一分舵成员",
                                       "后勤堂二分舵成员",
                                       "亲卫队一分队成员",
                                       "亲卫队二分队成员"};
  // The position is the index, 0 being a plain member; new names belong at the end, with the count
  // raised to match.
  return NameAt(kNames, 22, position);
}

int IsSpecialMap(int mapId) { return mapId >= 433 && mapId <= 442 ? 1 : 0; }

// Expects low <= high; the lower bound is tested first.
int Clamp(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

int RandomBelow(int n) {
  // Seeding on every call would repeat the same number within one tick.
  static bool seeded = false;
  if (!seeded) {
    srand(GetTickCount());
    seeded = true;
  }
  // The result lies in 0 to n - 1. An n below 1 gives 0, which also keeps the remainder from
  // dividing by zero.
  return n < 1 ? 0 : rand() % n;
}

int ApplyPriceRate(int price) {
  IFeatureSwitch* features = FeatureSwitch();
  // A rate of 250 counts as 2, so a price of 40 becomes 80; a rate under 100 gives 0. Without the
  // feature service the price is 0 as well.
  return features ? RatePrice(price, features->GetPriceRate()) : 0;
}

int ApplyPriceRate2(int price) {
  IFeatureSwitch* features = FeatureSwitch();
  return features ? RatePrice(price, features->GetPriceRate2()) : 0;
}

// ---- CHostHelper --------------------------------------------------------------------------------


IGameData* CHostHelper::GetDataService() { return GameData(); }

int CHostHelper::CountItems(IGameData* data, u32 itemTypeId, int amount) {
  IBagData* bags = data ? static_cast<IBagData*>(data->GetService(DATA_BAGS)) : nullptr;
  return bags ? bags->CountItems(itemTypeId, amount) : 0;
}

int CHostHelper::SendGameMsg(u16 param, u8 flag, const void* body, int len) {
  if (!g_pGameHost || !g_pGameHost->m_pNetwork) return 0;
  u8 buffer[kGameMsgBuffer];
  CDataArchive archive(buffer, sizeof buffer);
  // param and flag are written one by one right after the header, and their order is the layout of
  // the message. One failed write makes the whole message unsent.
  bool whole = archive.WriteValue(SMsgHeader(PZUV_GAMEMSG)) && archive.WriteValue(param) && archive.WriteValue(flag) &&
               (len <= 0 || archive.Write(body, len));
  return whole ? SendArchive(archive) : 0;
}

// The leading :: is needed: without it the name would find this member itself and the call would
// never end. The other members named like free functions depend on it too.
int CHostHelper::ShowSystemMsg(const char* text, int size) { return ::ShowSystemMsg(text, size); }

// Null is caught here because strlen cannot take it.
int CHostHelper::ShowSystemText(const char* text) { return text ? ::ShowSystemMsg(text, int(strlen(text)) + 1) : 0; }

IGameObject* CHostHelper::FindObject(u32 low, u32 high) { return ::FindObject(low, high); }

// Adds the kind info's own IsValid test to the plain lookup; an object without kind info fails it.
IGameObject* CHostHelper::FindValidObject(u32 low, u32 high) {
  IGameObject* obj = FindObject(low, high);
  IObjectKindInfo* kind = obj ? obj->GetKindInfo() : nullptr;
  return kind && kind->IsValid() ? obj : nullptr;
}

int CHostHelper::CanAddItems(IGameData* data, u32 itemTypeId, int count) {
  IItemContainer* bag = MainBagOf(data);
  if (!bag) return 0;
  int cells = bag->GetCellCount();
  // One free cell is enough for a yes, whatever the count. Only a full bag needs the stack check
  // below.
  if (bag->GetItemCount() < cells) return 1;
  const SItemDef* def = ItemDef(itemTypeId);
  if (!def) return 0;
  int room = 0;
  for (int i = 0; i < cells; ++i) {
    IViewBoxItem* entry = bag->GetItem(i);
    // With a maximum stack of 20, stacks of 15 and 18 leave room for 5 + 2 = 7, so a count of 7
    // fits and 8 does not.
    if (entry && u32(entry->GetTypeId()) == itemTypeId) room += def->maxStack - entry->GetCount();
  }
  return room >= count ? 1 : 0;
}

int CHostHelper::HasMoney(IGameData* data, u32 amount) {
  // Compared as unsigned, so an amount above 2147483647, which the attribute shows as negative,
  // still counts in full.
  return data && u32(data->GetAttr(ATTR_MONEY)) >= amount ? 1 : 0;
}

int CHostHelper::IsEquipSubtype15(u32 itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  return def && u32(def->id) == itemTypeId && def->mainType == 1 && def->subType == 15 ? 1 : 0;
}

void CHostHelper::PlaySound(int soundId) {
  ISoundService* sound = g_pGameHost ? g_pGameHost->GetSoundService() : nullptr;
  if (sound) sound->Play(soundId, 0, 0, 0);
}

int CHostHelper::HasEquipEntries(IGameObject* item) {
  IObjectKindInfo* kind = item ? item->GetKindInfo() : nullptr;
  if (!kind || !kind->IsEquip()) return 0;
  // Looks at all ten entries, 0 to 9; the extra value is asked only when they are empty.
  if (CountEntries(item, 0, 9) > 0) return 1;
  return item->GetExtraValue() != 0 ? 1 : 0;
}

int CHostHelper::GetEquipGrade(u32 itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  // -1 marks an unknown item or one that is not equipment, which keeps it apart from a grade of 0.
  return def && u32(def->id) == itemTypeId && def->mainType == 1 ? def->grade : -1;
}

int CHostHelper::QueryMainBag(IGameData* data, int a, int b) {
  IItemContainer* bag = MainBagOf(data);
  return bag && bag->Query(a, b) ? 1 : 0;
}

int CHostHelper::GetEquipDefValue(u32 itemTypeId, int* out) {
  IDataCenter* dc = DataCenter();
  if (!dc || !out) return 0;
  const SEquipDef* equip = dc->GetEquipDef(int(itemTypeId), 0);
  // The table can answer with the record of another id, so the id is compared. out is written only
  // when the function returns 1.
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
  // Inside the class this name means the member declared in CHostHelper, not the private function
  // above. Entries 0 to 4 are counted here and 7 to 9 in GetSocketCount.
  IGameObject* obj = FindEquipObject(low, high);
  return obj ? CountEntries(obj, 0, 4) : 0;
}

int CHostHelper::GetExtraSocketCount(u32 low, u32 high) {
  IGameObject* obj = FindEquipObject(low, high);
  return obj ? obj->GetExtraValue() : 0;
}

int CHostHelper::GetSocketCount(u32 low, u32 high) {
  IGameObject* obj = FindEquipObject(low, high);
  return obj ? CountEntries(obj, 7, 9) + obj->GetExtraValue() : 0;
}

// One above the level attribute, with the addition done by AddClamped; -1 without data.
int CHostHelper::GetNextAttr4(IGameData* data) { return data ? AddClamped(data->GetAttr(ATTR_LEVEL), 1) : -1; }

IPetInfo* CHostHelper::GetWarSoulInfo(const SGuid* key) {
  IPetData* pets = key ? GetPetData() : nullptr;
  // Reads the stored info directly, while GetPetInfo turns to the live object for the current pet.
  return pets ? pets->GetPetInfo(key) : nullptr;
}

int CHostHelper::GetLevelStep(int index) {
  static const int kSteps[] = {20, 35, 50, 65, 80, 95, 110};
  // Only the low byte counts: 256 reads the first step, 20, while -1 becomes 255 and gives 0 like
  // any index from 7 up.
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
    if (!entry) continue;
    u64 id = entry->GetObjectId();
    IGameObject* obj = ::FindObject(u32(id), u32(id >> 32));
    // The first flagged object ends the search; entries whose object is not found are passed over.
    if (obj && obj->IsFlagged()) return 1;
  }
  return 0;
}

const char* CHostHelper::GetWorldName() {
  // Shared by all calls, so a caller that needs the name for longer has to copy it.
  static char s_world[256];
  memset(s_world, 0, sizeof s_world);
  char dir[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, dir);
  char path[MAX_PATH + 16];
  // The full path is needed: for a bare file name GetPrivateProfileStringA searches the Windows
  // directory. The 16 extra bytes hold the separator, the name and the zero.
  snprintf(path, sizeof path, "%s/%s", dir, "config.ini");
  // Without the file or the key the default world name is copied into the buffer.
  GetPrivateProfileStringA("OPTION", "WORLD", "公测世界", s_world, sizeof s_world, path);
  return s_world;
}

void CallServerScript(const char* text) {
  if (IScriptCaller* caller = ScriptCaller()) caller->CallScript(text);
}

XWindow* FindExistingWnd(int wndId) {
  CVaskel* vaskel = CVaskel::Current();
  // Only looks for the window and does not create it, so null is a normal answer for one that was
  // not opened yet.
  return vaskel ? vaskel->FindExistingWnd(wndId) : nullptr;
}

void OpenWnd(int wndId) {
  IVaskel* vaskel = Manager();
  if (!vaskel) return;
  // The window has to exist before it can be shown; the result is not tested, and the show call
  // follows in any case.
  vaskel->CreateWnd(wndId);
  vaskel->ShowWnd(wndId, 5);
}
