// The stand-in's records: the data centre and its natal-skill table. Scenarios set them
// with the keys of StandInGameStateRecords.cpp.
#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "contract/GameHost.h"
#include "contract/HostTypes.h"
#include "platform/host/StandInEudemon.h"
#include "platform/host/StandInProtectLists.h"
#include "platform/host/StandInRecords.h"

// An empty list: *count 0.
template <class T = int>
const T* None(int* count) {
  if (count) *count = 0;
  return nullptr;
}

// Lookups the windows read as byte records go to m_records under their own name
// (docs/scenario.md, `set record`).
#define STANDIN_RECORD(name, ...) \
  const void* name(STANDIN_PARAMS(__VA_ARGS__)) override { return m_records.Get(#name, {STANDIN_ARGS(__VA_ARGS__)}); }
#define STANDIN_PARAMS(...) STANDIN_PARAMS_N(__VA_ARGS__, 3, 2, 1)(__VA_ARGS__)
#define STANDIN_PARAMS_N(a, b, c, n, ...) STANDIN_PARAMS_##n
#define STANDIN_PARAMS_1(a) int a
#define STANDIN_PARAMS_2(a, b) int a, int b
#define STANDIN_PARAMS_3(a, b, c) int a, int b, int c
#define STANDIN_ARGS(...) __VA_ARGS__

// The natal-skill records by kind ("attr", "natal", "book") and id, from one buffer.
class CStandInSkillQualityTable final : public ISkillQualityTable {
 public:
  // By item type id: a record whose first i32 is the row of the item's rates.
  const void* GetItemRecord(int itemTypeId) override {
    auto it = m_itemRows.find(itemTypeId);
    return it == m_itemRows.end() ? nullptr : &it->second;
  }
  int GetQualityRate(int row, int quality) override {
    auto it = m_rates.find(row);
    return it == m_rates.end() || quality < 1 || quality > 5 ? 0 : it->second[size_t(quality - 1)];
  }
  const void* GetAttrDef(int id) override { return m_records.Get("attr", {id}); }
  const void* GetNatalDef(int id) override { return m_records.Get("natal", {id}); }
  const void* GetSkillBookDef(int id) override { return m_records.Get("book", {id}); }

  bool m_set = false;
  CStandInRecordStore m_records;
  std::map<int, i32> m_itemRows;
  std::map<int, std::array<int, 5>> m_rates;
};

class CStandInDataCenter final : public IDataCenter {
 public:
  // An unknown item or equipment is an all-zero record, never null. Both share one
  // buffer that the next lookup of either overwrites.
  const SItemDef* GetItemDef(int itemTypeId) override;
  // (id, variant), else (id, 0), else the all-zero record.
  const SEquipDef* GetEquipDef(int itemTypeId, int variant) override;
  const SActorDef* GetActorDef(int templateId) override;
  const SPetSkillDef* GetPetSkillDef(int petSkillId) override;
  const SPowerDef* GetPowerDef(int state) override;
  u32 GetLevelExpDef(int level) override;  // 0 when not set

  STANDIN_RECORD(GetUseItemDef, itemTypeId)
  STANDIN_RECORD(GetRecipeDef, key)
  STANDIN_RECORD(GetGrowthDef, itemTypeId, growthLevel)
  STANDIN_RECORD(GetInscribeDef, contentId)
  int GetAdvanceLevelDef(int prefixKind, int itemTypeId) override {
    return m_records.GetInt("GetAdvanceLevelDef", {prefixKind, itemTypeId});
  }
  STANDIN_RECORD(GetSealRefineBonus, key, refineLevel)
  STANDIN_RECORD(GetSealInscriptionDef, kind, id)
  STANDIN_RECORD(GetSuitDef, suitId)
  const void* GetBlessingDef(u8 grade, u8 level, u8 cls) override {
    return m_records.Get("GetBlessingDef", {grade, level, cls});
  }
  STANDIN_RECORD(GetBlessingSkillDef, grade, count)
  STANDIN_RECORD(GetStoneComposeDef, itemTypeId)
  int GetItemSound(int itemTypeId, int action) override { return m_records.GetInt("GetItemSound", {itemTypeId, action}); }
  int MapAvatarItem(int itemTypeId, int cls, int* out) override;
  int GetDefaultPartModel(int profession, int part, int body) override {
    return m_records.GetInt("GetDefaultPartModel", {profession, part, body});
  }
  int GetPropertyItemCount(const u16* codes, int count) override;
  const char* GetClassName(int cls) override { return static_cast<const char*>(m_records.Get("GetClassName", {cls})); }
  STANDIN_RECORD(GetInlayFeeDef, keyKind, key)
  STANDIN_RECORD(GetChopRefineDef, profession, sealLevel)
  STANDIN_RECORD(GetTemperDef, key, attrId)
  STANDIN_RECORD(GetRepairDef, repairKey)
  float GetLevelRatio(int level) override;
  STANDIN_RECORD(GetSmeltDef, itemTypeId)
  STANDIN_RECORD(GetEngraveLuckDef, subType, key, level)

  u32 GetLevelUpExp(int level) override { return u32(m_records.GetInt("GetLevelUpExp", {level})); }
  u32 GetAdvanceExp(int level) override { return u32(m_records.GetInt("GetAdvanceExp", {level})); }
  u32 GetAdvancedLevelExp(int level) override { return u32(m_records.GetInt("GetAdvancedLevelExp", {level})); }

  STANDIN_RECORD(GetMapDef, mapId)
  STANDIN_RECORD(GetTerritoryDef, cityId)
  STANDIN_RECORD(GetCultivationDef, level, camp)

  STANDIN_RECORD(GetSoulAdvanceDef, kind, rank)
  u32 GetSoulAdvanceExp(int rank) override { return u32(m_records.GetInt("GetSoulAdvanceExp", {rank})); }
  STANDIN_RECORD(GetSoulLevelDef, level, kind)
  // `soul.props KEY V0,V1,…`: the values of the pet whose record holds KEY.
  const i32* GetSoulExtraPropA(const void* record, i32*, const void*) override;
  int GetSoulExtraPropB(const void*, i32*, int) override { return 1; }
  // `soul.direction N HEX`.
  const void* GetSoulExtraPropC(u8 stage) override { return m_records.Get("GetSoulExtraPropC", {stage}); }
  std::vector<std::pair<SGuid, std::vector<i32>>> m_soulProps;
  std::array<i32, 64> m_soulPropsOut{};  // the record GetSoulExtraPropA answers
  int IsPetSkillForbidden(const void*, int) override { return m_nPetSkillForbidden; }
  // `record GetNeiDanRecord TYPE SCORE`: the 469 bytes of the record and its materials
  // (zero behind a shorter record); 0 when unset.
  int GetNeiDanRecord(int type, int score, void* out) override;
  // `record GetNeiDanDef RACE LEVEL`: the 421 bytes alike; 0 when unset.
  int GetNeiDanDef(int race, int level, void* out, int kind) override;
  STANDIN_RECORD(GetSoulBookComposeDef, id)
  // Null until a `skillquality` record is set.
  ISkillQualityTable* GetSkillQualityTable() override { return m_skillQuality.m_set ? &m_skillQuality : nullptr; }
  // Null until a `eudemon.*def`, `level`, `starring` or `comprehend` record is set.
  IEudemonTable* GetEudemonTable() override { return m_eudemon.IsSet() ? &m_eudemon : nullptr; }
  STANDIN_RECORD(GetHorseDef, type)
  STANDIN_RECORD(GetMountDef, type)
  STANDIN_RECORD(GetMountItemDef, type, kind)
  STANDIN_RECORD(GetMountMergeSkillDef, type, pair)
  STANDIN_RECORD(GetAwakeDef, id)
  int GetAwakeCount(int profession) override { return m_records.GetInt("GetAwakeCount", {profession}); }
  int GetAwakeIdAt(int profession, int index) override { return m_records.GetInt("GetAwakeIdAt", {profession, index}); }
  STANDIN_RECORD(GetAwakeModelDef, id)
  STANDIN_RECORD(GetAwakeStateDef, id)

  STANDIN_RECORD(GetMetasoulLevelDef, rank, level, type)
  // The code stays; its level is the code's last two digits.
  int DecodeMetasoulSlot(u16, u16* code, u16* level) override {
    if (!code || !level) return 0;
    *level = u16(*code % 100);
    return 1;
  }
  int GetMetasoulSlotMax(int rank, int type, int slotParam, int kind) override {
    return m_records.GetInt("GetMetasoulSlotMax", {rank, type, slotParam, kind});
  }
  int GetMetasoulSpecialMax(int type, int personality, int kind) override {
    return m_records.GetInt("GetMetasoulSpecialMax", {type, personality, kind});
  }
  const char* GetMetasoulSlotDesc(int kind) override {
    return static_cast<const char*>(m_records.Get("GetMetasoulSlotDesc", {kind}));
  }
  const char* GetTrigramName(int trigram) override {
    return static_cast<const char*>(m_records.Get("GetTrigramName", {trigram}));
  }
  int GetTrigramSkill(int level, int trigram) override { return m_records.GetInt("GetTrigramSkill", {level, trigram}); }

  STANDIN_RECORD(GetClanTotemDef, totemId, position)
  STANDIN_RECORD(GetExchangeItemDef, id)
  STANDIN_RECORD(GetShopItemDef, id)
  // Built anew from the goods records (`set record GetShopItemDef`, `GetExchangeGoodsDef`)
  // whose first dword is the category, in the order they were set; null when none is.
  IShopCategory* GetShopCategory(int category) override;
  const int* GetShopSpecialList(int listId, int* count) override;
  STANDIN_RECORD(GetExchangeGoodsDef, id, shopType)
  IShopCategory* GetExchangeCategory(int category, int shopType) override;

  // The recover lists 1-3 (`set option LIST VALUE NAME`), rows in the order set.
  int GetOptionCount(int list) override;
  const SOptionDef* GetOption(int list, int index) override;
  int FindOption(int list, u32 value) override;
  const char* GetSkillName(int skillId) override {
    return static_cast<const char*>(m_records.Get("GetSkillName", {skillId}));
  }
  int GetFightSkillCount(int key) override { return m_protect.GetFightSkillCount(key); }
  const SFightSkillDef* GetFightSkill(int key, int index) override { return m_protect.GetFightSkill(key, index); }
  const ProtectUseRecord* const* GetHpProtectList(int occupation, int form, int* count) override {
    return m_protect.GetHpList(occupation, form, count);
  }
  const UpkeepGroup* const* GetUpkeepList(int occupation, int form, int* count) override {
    return m_protect.GetUpkeepList(occupation, form, count);
  }
  const ProtectUseRecord* const* GetOneKeyList(int occupation, int form, int* count) override {
    return m_protect.GetOneKeyList(occupation, form, count);
  }
  const TeamProtectGroup* const* GetTeamProtectList(int which, int form, int* count) override {
    return m_protect.GetTeamList(which, form, count);
  }
  void Prepare() override {}

  SItemDef& AddItem(int id, const char* name, int mainType, int subType);
  SEquipDef& AddEquip(int id, int variant);

  std::map<int, SItemDef> m_items;
  std::map<std::pair<int, int>, SEquipDef> m_equips;
  std::map<int, SActorDef> m_actors;
  std::map<int, SPetSkillDef> m_petSkills;
  std::map<int, SPowerDef> m_powers;
  std::map<int, u32> m_levelExp;
  std::map<int, std::vector<int>> m_specialLists;  // `set shopspecial`
  std::map<std::vector<u16>, int> m_propertyItems;  // `set propertyitems`, by the exact code list
  CStandInRecordStore m_records;
  CStandInProtectLists m_protect;  // `set fightskill`, `set protect.*`
  CStandInSkillQualityTable m_skillQuality;
  CStandInEudemonTable m_eudemon;
  int m_nPetSkillForbidden = 0;

 private:
  class CCategory final : public IShopCategory {
   public:
    int GetCount() override { return int(m_ids.size()); }
    int GetGoodsId(int index) override { return index >= 0 && index < GetCount() ? m_ids[size_t(index)] : 0; }
    const void* GetRecord(int index) override;
    std::vector<int> m_ids;
    std::vector<std::vector<u8>> m_records;
  };
  IShopCategory* BuildCategory(const char* lookup, int category, int shopType);

  union {
    SItemDef item;
    SEquipDef equip;
  } m_defBuffer{};
  CCategory m_category;

 public:
  std::map<int, std::vector<SOptionDef>> m_options;
};

#undef STANDIN_RECORD
#undef STANDIN_PARAMS
#undef STANDIN_PARAMS_N
#undef STANDIN_PARAMS_1
#undef STANDIN_PARAMS_2
#undef STANDIN_PARAMS_3
#undef STANDIN_ARGS
