// The host helpers that read the item, equipment and actor records of the data centre.
#include "core/HostHelpers.h"

#include "core/HostHelpersShared.h"
#include "core/HostPtr.h"

using namespace hosthelpers;

namespace {

// The record of a known item: the host answers an unknown one with an all-zero record.
const SItemDef* KnownItemDef(int itemTypeId) {
  const SItemDef* def = ItemDef(itemTypeId);
  return def && def->id != 0 ? def : nullptr;
}

}  // namespace

const char* GetItemName(int itemTypeId) {
  const SItemDef* def = KnownItemDef(itemTypeId);
  return def ? def->name : "";
}

int GetItemMainType(int itemTypeId) {
  const SItemDef* def = KnownItemDef(itemTypeId);
  return def ? def->mainType : 0;
}

int GetItemMaxStack(int itemTypeId) {
  const SItemDef* def = KnownItemDef(itemTypeId);
  // A negative largest stack is no stack at all: it answers as an unknown one, so no
  // count of bag slots or purchase quantity is ever worked out from it.
  return def && def->maxStack > 0 ? def->maxStack : 0;
}

int IsMountItem(int itemTypeId) {
  if (itemTypeId < 1) return 0;
  return RecordIs(ItemDefOf(itemTypeId), 2, 14) ? 1 : 0;
}

int IsEquipSubtype35To41(int itemTypeId) {
  const SItemDef* def = KnownItemDef(itemTypeId);
  return def && def->mainType == 1 && def->subType >= 35 && def->subType <= 41 ? 1 : 0;
}

int IsWarSoulEquip(u32 itemTypeId) {
  const SItemDef* def = ItemDefOf(int(itemTypeId));
  return def && def->mainType == 1 && def->subType >= 26 && def->subType <= 33 ? 1 : 0;
}

int GetEquipSetId(int itemTypeId) {
  const SItemDef* def = ItemDefOf(itemTypeId);
  if (!def || def->mainType != 1) return 0;
  const SEquipDef* equip = DataCenter()->GetEquipDef(itemTypeId, 0);
  return equip && equip->id == itemTypeId ? equip->suitId : 0;
}

const SActorDef* GetPetTemplate(int templateId) {
  IDataCenter* dc = DataCenter();
  return dc ? dc->GetActorDef(templateId) : nullptr;
}

int CHostHelper::IsEquipSubtype15(u32 itemTypeId) {
  const SItemDef* def = ItemDefOf(int(itemTypeId));
  return def && def->mainType == 1 && def->subType == 15 ? 1 : 0;
}

int CHostHelper::GetEquipGrade(u32 itemTypeId) {
  const SItemDef* def = ItemDefOf(int(itemTypeId));
  return def && def->mainType == 1 ? def->grade : -1;
}

int CHostHelper::GetEquipDefValue(u32 itemTypeId, int* out) {
  IDataCenter* dc = DataCenter();
  if (!dc || !out) return 0;
  const SEquipDef* equip = dc->GetEquipDef(int(itemTypeId), 0);
  if (!equip || u32(equip->id) != itemTypeId) return 0;
  *out = equip->value;
  return 1;
}

const char* CHostHelper::GetItemName(u32 itemTypeId) { return ::GetItemName(int(itemTypeId)); }

int CHostHelper::IsItemFlagSet(u32 itemTypeId) {
  const SItemDef* def = KnownItemDef(int(itemTypeId));
  return def && def->flag == 1 ? 1 : 0;
}
