// The host helpers of the player's bags and equipment containers: the main bag, what it
// holds and has room for, and the pieces of a set.
#include "core/HostHelpers.h"

#include "core/HostHelpersShared.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"

using namespace hosthelpers;

// Answers questions about the bags and worn equipment by walking the host's containers afresh on
// each call; no result is kept. The bag functions start from the main bag or the bag data object.
// The two set counts pick different containers and share CountSetPieces for the walk. An empty
// cell is a null entry, and a missing container counts as nothing.
IItemContainer* GetMainBag() { return MainBagOf(GameData()); }

int GetItemCount(int itemTypeId) {
  IBagData* bags = Data<IBagData>(DATA_BAGS);
  return bags ? bags->GetItemCount(itemTypeId) : 0;
}

int CountFreeBagSlots() {
  IItemContainer* bag = GetMainBag();
  if (!bag) return 0;
  int n = 0;
  for (int i = 0, count = bag->GetCellCount(); i < count; ++i) {
    if (!bag->GetItem(i)) ++n;
  }
  return n;
}

// Counts cells, not pieces: a matching entry adds one whatever its stack holds. A type whose
// record is not (2, 6) answers 0 before the walk.
int CountUnusedItems(int itemTypeId) {
  IItemContainer* bag = GetMainBag();
  if (!bag || !RecordIs(ItemDef(itemTypeId), 2, 6)) return 0;
  int n = 0;
  for (int i = 0, count = bag->GetCellCount(); i < count; ++i) {
    IViewBoxItem* entry = bag->GetItem(i);
    if (!entry || entry->GetTypeId() != itemTypeId) continue;
    u32 first, second;
    // The two words have values only after ReadStateWords succeeds, so its test must stay first.
    // An item whose words cannot be read is not counted.
    if (ReadStateWords(ObjectOfEntry(entry), &first, &second) && first == 0 && second == 0) ++n;
  }
  return n;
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
    // The variant is part of the lookup, so two pieces of one type id can belong to different
    // sets.
    const SEquipDef* equip = dc->GetEquipDef(int(obj->GetTypeId()), obj->GetVariant());
    if (!equip || equip->suitId != setId) continue;
    if (onlyActive) {
      IObjectStatus* status = obj->GetStatus();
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
  // Active pieces are looked for in the container that ATTR_SET_CONTAINER selects, not in the one
  // GetEquipped gives.
  return equip ? CountSetPieces(equip->GetContainer(data->GetAttr(ATTR_SET_CONTAINER)), setId, true) : 0;
}

int CHostHelper::CountItems(IGameData* data, u32 itemTypeId, int amount) {
  IBagData* bags = Data<IBagData>(data, DATA_BAGS);
  return bags ? bags->CountItems(itemTypeId, amount) : 0;
}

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
    // Reached only with every cell taken, so room is what matching stacks can still absorb. With
    // maxStack 20 and stacks of 15 and 18, room is 5 + 2 = 7: a count of 7 answers 1, 8 answers 0.
    if (entry && u32(entry->GetTypeId()) == itemTypeId) room += def->maxStack - entry->GetCount();
  }
  return room >= count ? 1 : 0;
}

int CHostHelper::QueryMainBag(IGameData* data, int a, int b) {
  IItemContainer* bag = MainBagOf(data);
  return bag && bag->Query(a, b) ? 1 : 0;
}

int CHostHelper::AnyItemFlagged(IItemContainer* container) {
  if (!container) return 0;
  for (int i = 0, count = container->GetCellCount(); i < count; ++i) {
    IGameObject* obj = ObjectOfEntry(container->GetItem(i));
    if (obj && obj->IsFlagged()) return 1;
  }
  return 0;
}
