// What the host helpers of several families read the same way: data objects, item
// records, object ids and the objects behind container entries. Only the HostHelpers
// sources include it; the module's folders include core/HostHelpers.h.
#pragma once

#include <cstring>

#include "contract/GameHost.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"

namespace hosthelpers {

inline IFeatureSwitch* FeatureSwitch() { return g_pGameHost ? g_pGameHost->GetFeatureSwitch() : nullptr; }

template <class T>
T* Data(IGameData* data, int id) {
  return data ? static_cast<T*>(data->GetService(id)) : nullptr;
}

template <class T>
T* Data(int id) {
  return Data<T>(GameData(), id);
}

inline const SItemDef* ItemDef(int itemTypeId) {
  IDataCenter* dc = DataCenter();
  return dc ? dc->GetItemDef(itemTypeId) : nullptr;
}

// The record of that very id, not the host's stand-in for an unknown one.
inline const SItemDef* ItemDefOf(int itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  return def && def->id == itemTypeId ? def : nullptr;
}

inline const SItemDef* ItemDefOfObject(IGameObject* obj) { return obj ? ItemDef(int(obj->GetTypeId())) : nullptr; }

inline bool RecordIs(const SItemDef* def, int mainType, int subType) {
  return def && def->mainType == mainType && def->subType == subType;
}

inline u32 Low(u64 id) { return u32(id); }
inline u32 High(u64 id) { return u32(id >> 32); }

inline IObjectKindInfo* KindOf(IGameObject* obj) { return obj ? obj->GetKindInfo() : nullptr; }

inline IGameObject* ObjectOfEntry(IViewBoxItem* entry) {
  if (!entry) return nullptr;
  u64 id = entry->GetObjectId();
  return FindObject(Low(id), High(id));
}

// The state block's first two words, when it has the 13 bytes of a full one.
inline bool ReadStateWords(IGameObject* obj, u32* first, u32* second) {
  if (!obj) return false;
  u32 size = 0;
  const void* block = obj->GetSmeltState(&size);
  if (!block || size < 13) return false;
  memcpy(first, block, 4);
  memcpy(second, static_cast<const u8*>(block) + 4, 4);
  return true;
}

// The main bag of that game data.
inline IItemContainer* MainBagOf(IGameData* data) {
  IBagData* bags = Data<IBagData>(data, DATA_BAGS);
  return bags ? bags->GetMainBag() : nullptr;
}

}  // namespace hosthelpers
