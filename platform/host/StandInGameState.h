// The game state the core helpers read, beyond the player's attributes: item,
// equipment, actor, pet-skill and power records; live objects; the player's bags,
// equipment, skills, states, camp and pets; the skill table; icons; the feature switch
// and the team. Tests fill the members; scenarios use the `set` keys that Register
// adds (docs/scenario.md).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "contract/GameHost.h"
#include "contract/HostTypes.h"
#include "platform/host/StandInActors.h"
#include "platform/host/StandInEudemon.h"
#include "platform/host/StandInItemParts.h"
#include "platform/host/StandInProtectLists.h"
#include "platform/host/StandInRecords.h"
#include "platform/host/StandInServices.h"
#include "platform/host/StandInSkills.h"
#include "platform/host/Trace.h"

class CStandInHost;

// ---- Static records ---------------------------------------------------------------------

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

class CStandInSkill final : public ISkill {
 public:
  const SkillRecord* GetRecord() override { return &m_record; }
  const void* GetLevelRecord(int level) override { return Bytes(m_levelRecords, level); }
  const void* GetRequirement(int level) override { return Bytes(m_requirements, level); }
  const char* GetName() override { return m_record.name; }
  SkillRecord m_record{};
  std::map<int, std::vector<u8>> m_levelRecords, m_requirements;  // by level

  static const void* Bytes(const std::map<int, std::vector<u8>>& records, int level) {
    auto it = records.find(level);
    return it == records.end() || it->second.empty() ? nullptr : it->second.data();
  }
};

class CStandInSkillGroup final : public ISkillGroup {
 public:
  ISkill* GetKindRecord(int kind) override;
  const SkillBaseRecord* GetBaseRecord() override { return &m_base; }
  const void* GetRequirement(int level) override { return CStandInSkill::Bytes(m_requirements, level); }
  int GetAwakeCount(int) override { return m_awakeCount; }
  std::map<int, std::vector<u8>> m_requirements;
  int m_awakeCount = 0;

  bool m_hasKind[2] = {false, false};  // kinds 1 and 2
  CStandInSkill m_kinds[2];
  SkillBaseRecord m_base{};
};

class CStandInSkillTable final : public ISkillTable {
 public:
  ISkill* GetSkill(int skillId) override;
  ISkillGroup* GetSkillGroup(int skillId) override;
  int GetSkillValue(u32 key, int field) override;  // 0 when not set
  u32 GetSkillIconId(u16 skillId, int index) override;
  int GetSkillTipText(u32 key, char* buffer, int size) override;
  int GetSkillName(u32 key, char* buffer, int size) override;
  int GetGoodsSkill(int skillId) override { return ValueOf(m_more.goods, skillId); }
  int GetRemoveFlag(int skillId) override { return ValueOf(m_more.removeFlags, skillId); }
  int GetTargetType(int skillId) override { return ValueOf(m_more.targetTypes, skillId); }
  const int* GetGeniusSkills(int page, int* count) override { return m_more.List(m_more.geniusPages, page, count); }
  int GetCampSkill(int camp) override { return ValueOf(m_more.campSkills, camp); }
  const int* GetSkillV2Tree(int tree, int* count) override { return m_more.List(m_more.v2Trees, tree, count); }
  int GetEquipSkillSet(int key) override { return ValueOf(m_more.equipSets, key); }
  CStandInSkillTableState m_more;

  std::map<int, CStandInSkill> m_skills;
  std::map<int, CStandInSkillGroup> m_groups;
  std::map<std::pair<u32, int>, int> m_values;
};

// ---- Live objects -------------------------------------------------------------------------

class CStandInExtraEntry final : public IExtraEntry {
 public:
  const char* GetText() override { return m_text.c_str(); }
  int GetInscribeKey() override { return m_inscribeKey; }
  std::string m_text;
  int m_inscribeKey = 0;
};

// A pet's info; its record is the one `pet.record` set for its key.
class CStandInPetInfo final : public IPetInfo {
 public:
  const SGuid* GetKey() override { return &m_key; }
  const void* GetRecord() override { return m_pRecords ? m_pRecords->Find(&m_key) : nullptr; }
  SGuid m_key;
  const CStandInPetActions* m_pRecords = nullptr;
};

// One object of the object table; its kind information and status are itself.
class CStandInObject final : public IGameObject, public IObjectKindInfo, public IObjectStatus {
 public:
  explicit CStandInObject(u64 id) : m_id(id) {}

  IObjectKindInfo* GetKindInfo() override { return m_hasKindInfo ? this : nullptr; }
  u32 GetTypeId() override { return m_typeId; }
  const char* GetName() override { return m_name.c_str(); }
  int GetAttr(int index) override;
  int TestFlag(int mask) override { return (m_flags & mask) != 0; }
  int GetMountState(int index) override;
  const void* GetSmeltState(u32* size) override;
  IExtraEntry* GetExtraAttr(int index) override;
  int IsDead() override { return m_dead; }
  int GetVariant() override { return m_variant; }
  int GetExtraValue() override { return m_extraValue; }
  int GetDefId() override { return m_defId; }
  IObjectStatus* GetStatus() override { return m_hasStatus ? this : nullptr; }
  IPetInfo* GetPetInfo() override { return m_hasPetInfo ? &m_petInfo : nullptr; }
  int IsUsable() override { return m_usable; }
  int IsFlagged() override { return m_flagged; }

  u64 GetGuid() override { return m_id; }
  u32 GetId() override { return u32(m_id); }
  int GetMapId() override { return m_mapId; }
  SHostPos GetPos() override { return m_pos; }
  IDataObject* GetService(int id) override;
  IGameObjectPart* GetPart(int index) override { return m_actor.Part(index); }
  void Release() override {}

  int GetCount() override { return m_count; }
  const char* GetItemName() override { return m_name.c_str(); }
  const char* GetAttrText(int index) override;
  u32 GetSafeMarkTime() override { return m_safeMarkTime; }
  int IsBound() override { return TestFlag(1); }
  int GetRefineLevel() override { return GetAttr(7); }
  int GetSocketCount() override { return m_sockets; }
  int GetFreeSockets() override { return m_freeSockets; }
  int GetFreeSpecialSockets() override { return m_freeSpecialSockets; }
  int CanHaveSpecialSocket() override { return m_specialSocket; }
  int GetAppearanceLevel() override { return m_appearanceLevel; }
  int IsPlainAppearance() override { return m_plainAppearance; }
  const char* GetEngraverName() override { return m_engraver.c_str(); }
  int GetEngraveLevel() override { return m_engraveLevel; }
  int GetLuck() override { return m_luck; }
  u32 GetEngraveAttr() override { return u32(m_engraveAttr); }
  IEngraving* GetEngraving() override { return m_parts.engraving.get(); }
  int GetEffectLevel() override { return m_effectLevel; }
  const void* GetNatalData() override { return m_natal.empty() ? nullptr : m_natal.data(); }
  int GetOriginSealId() override { return m_originSealId; }
  u16 GetSealTextId(int index) override { return index >= 0 && index < 5 ? m_sealTexts[index] : 0; }
  int GetInscription(int index) override {
    return index >= 0 && size_t(index) < m_inscriptions.size() ? m_inscriptions[size_t(index)] : 0;
  }
  const void* GetNeiDanData() override { return m_hasNeiDan ? &m_neidan : nullptr; }
  IGrowthInfo* GetGrowthInfo() override { return m_parts.growth.get(); }
  IHorseData* GetHorseData() override { return m_parts.horse.get(); }
  IAvatarInfo* GetAvatarInfo() override { return m_parts.avatar.get(); }
  IMetasoul* GetMetasoul() override { return m_parts.metasoul.get(); }
  ISoulRefine* GetSoulRefine() override { return m_parts.soulRefine.get(); }
  IWeaponSoul* GetWeaponSoul() override { return m_parts.weaponSoul.get(); }
  const SEudemonSkillData* GetEudemonSkill() override { return m_hasEudemonSkill ? &m_eudemonSkill : nullptr; }
  int HasAttrData() override { return m_attrData >= 0 ? m_attrData : m_hasKindInfo ? 1 : 0; }
  int GetLevel() override { return m_level; }
  int CanPick() override { return m_canPick; }

  const char* GetDisplayName() override { return (m_actor.displayName.empty() ? m_name : m_actor.displayName).c_str(); }
  IBitmap* GetPortrait() override { return m_actor.portrait; }
  int HasSummonedSoul() override { return m_actor.summonedSoul; }
  u32 GetPlayerId() override { return m_actor.hasPlayerId ? m_actor.playerId : u32(m_id); }
  int GetSubKind() override { return m_subKind; }
  IGameModel* GetModel() override { return m_actor.model.get(); }
  int GetNpcKey() override { return m_actor.npcKey; }
  int IsAdvanced() override { return m_actor.advanced; }
  const void* GetPetProps() override { return m_actor.petProps.empty() ? nullptr : m_actor.petProps.data(); }
  int GetProtectState() override { return m_actor.protectState; }
  int Interact() override {
    ++m_actor.interactions;
    return m_actor.interactAnswer;
  }
  ILootBox* GetLootBox() override { return m_lootBox.get(); }

  // A loot box records "lootbox ID closed" when its window closes.
  struct CLootBox final : ILootBox {
    CLootBox(CTrace* trace, u64 id) : m_pTrace(trace), m_id(id) {}
    void OnWindowClosed() override;
    CTrace* m_pTrace;
    u64 m_id;
  };
  std::unique_ptr<CLootBox> m_lootBox;
  // "objectvalue ID KIND VALUE"
  void SetPlayerValue(int kind, int value) override {
    if (m_pTrace) m_pTrace->Add("objectvalue", std::to_string(m_id) + " " + std::to_string(kind) + " " + std::to_string(value));
  }
  CTrace* m_pTrace = nullptr;
  // A player's name plate above its character: "nameplate LINE FLAG TEXT" records.
  INamePlate* GetNamePlate() override {
    if (m_kind != OBJKIND_PLAYER) return nullptr;
    if (!m_namePlate) m_namePlate = std::make_unique<CStandInNamePlate>(m_pTrace);
    return m_namePlate.get();
  }
  std::unique_ptr<CStandInNamePlate> m_namePlate;

  int GetKind() override { return m_kind; }
  int IsCharacter() override { return m_kind == OBJKIND_PLAYER || m_kind == OBJKIND_PET; }
  int IsEquip() override { return m_kind == OBJKIND_ITEM && m_equip; }
  int IsItem() override { return m_kind == OBJKIND_ITEM; }
  int IsValid() override { return m_valid; }
  int HasDurability() override { return IsEquip(); }
  int HasExtraTexts() override { return IsEquip(); }

  int GetValue() override { return m_status; }

  u64 m_id;
  bool m_hasKindInfo = true;
  int m_kind = OBJKIND_ITEM;
  bool m_equip = false;
  u32 m_typeId = 0;
  std::string m_name;
  std::map<int, int> m_attrs;
  int m_flags = 0;
  std::map<int, int> m_mountStates;
  std::vector<u8> m_state;  // the state block; empty: none
  std::unique_ptr<CStandInExtraEntry> m_entries[10];
  int m_dead = 0;
  int m_variant = 0;
  int m_extraValue = 0;
  int m_defId = 0;
  bool m_hasStatus = false;
  int m_status = 0;
  bool m_hasPetInfo = false;
  CStandInPetInfo m_petInfo;
  int m_usable = 1;
  int m_flagged = 0;
  int m_valid = 1;
  u16 m_sealTexts[5] = {};  // the seal's inscription ids, slots 0 to 4
  int m_mapId = 0;
  SHostPos m_pos{0, 0};
  std::map<int, IDataObject*> m_services;  // not owned
  int m_count = 1;
  std::map<int, std::string> m_attrTexts;
  u32 m_safeMarkTime = 0;
  int m_sockets = 0;
  int m_freeSockets = 0;
  int m_freeSpecialSockets = 0;
  int m_specialSocket = 0;
  int m_appearanceLevel = 0;
  int m_plainAppearance = 0;
  std::string m_engraver;
  int m_engraveLevel = 0;
  int m_luck = 0;
  int m_engraveAttr = 0;
  int m_attrData = -1;  // -1: as the kind information
  int m_effectLevel = 0;
  int m_originSealId = 0;
  std::vector<u8> m_natal;  // empty: none
  std::vector<int> m_inscriptions;
  bool m_hasEudemonSkill = false;
  SEudemonSkillData m_eudemonSkill{};
  int m_level = 0;
  int m_canPick = 1;
  int m_subKind = 0;
  bool m_hasNeiDan = false;
  SNeiDanState m_neidan{};
  CStandInActorSide m_actor;
  CStandInItemParts m_parts;
};

// ---- Containers -----------------------------------------------------------------------------

class CStandInContainer;

class CStandInEntry final : public IViewBoxItem {
 public:
  void Op0() override {}
  u64 GetObjectId() override { return m_objectId; }
  int GetCount() override { return m_count; }
  int GetTypeId() override { return m_typeId; }
  const char* GetName() override { return m_name.c_str(); }
  int GetParam(int index) override;
  const char* GetParamText(int index) override;
  int IsLocked() override { return m_locked; }
  int GetState() override { return m_state; }
  IItemContainer* GetContainer() override;
  void Op10(int) override {}
  int GetCellIndex() override { return m_cell; }
  void Op12(int) override {}
  int GetKind() override { return m_kind; }

  u64 m_objectId = ~u64(0);
  int m_count = 1;
  int m_typeId = 0;
  int m_cell = 0;
  int m_kind = 1;
  int m_locked = 0;
  int m_state = 0;
  std::string m_name;
  std::map<int, int> m_params;
  std::map<int, std::string> m_paramTexts;
  CStandInContainer* m_pContainer = nullptr;
};

// A container tells every change to the windows attached to it (window event 0 with
// the changed cells and their count) and to the update listeners registered for
// message 1, kind 7, with it as source. Changes made while a window is told of one
// wait for the next change.
// Before it takes an item in, it asks the notify listeners registered for message 0
// or 3, kind 7, with it as source (the 24-byte put record: 8 zero bytes, the u64
// object id, the u32 cell, 4 zero bytes); one answering 0 keeps the item out.
class CStandInContainer final : public IItemContainer {
 public:
  // How the containers reach the host; set while a host is attached.
  struct Notifier {
    virtual void TellWindow(int wndId, const int* cells, int count) = 0;
    virtual void TellWatchers(CStandInContainer* container) = 0;
    // An attribute of the object of that id; 0 without one.
    virtual int ObjectAttr(u64 objectId, int attr) = 0;
    // Whether the container's put-check listeners let the object into the cell.
    virtual int AskPut(CStandInContainer* container, u64 objectId, int cell) = 0;
    // Records each move asked of a container, as the module passed it.
    virtual void TellMove(CStandInContainer* container, u64 objectId, int cell, int count) = 0;

   protected:
    ~Notifier() = default;
  };
  static Notifier* s_pNotifier;

  explicit CStandInContainer(u32 id = 0) : m_id(id) {}
  CStandInContainer(const CStandInContainer&) = delete;
  CStandInContainer& operator=(const CStandInContainer&) = delete;

  int AttachWindow(int wndId) override;
  int DetachWindow(int wndId) override;
  // Freed with the host: a window may still read a container it released.
  void Release() override { m_released = true; }
  int GetCellCount() override { return int(m_cells.size()); }
  IViewBoxItem* GetItem(int cell) override;
  IViewBoxItem* FindItem(u32 idLow, u32 idHigh) override;
  int CanAccept(IViewBoxItem* item, int cell) override;
  int PutItem(IViewBoxItem* item, int cell, int count) override;
  int TakeAllFrom(IItemContainer* other) override;
  u32 GetId() override { return m_id; }
  int GetItemCount() override;
  void BeginUse() override { ++m_uses; }
  int GetUses() const { return m_uses; }  // BeginUse less EndUse, for the tests
  void EndUse() override {
    if (m_uses > 0) --m_uses;
  }
  void SetPairedContainer(IItemContainer* other) override { m_pPaired = other; }
  IItemContainer* GetLinked() override { return m_pPaired; }
  int GetWindowId() override { return m_windows.empty() ? 0 : m_windows.front(); }
  int Query(int a, int b) override;
  int CanDrag(IViewBoxItem* item, int cell) override;

  void Resize(int cells);
  // Fills the cell (growing the container when needed); count 0 empties it. Tells
  // the change.
  CStandInEntry* Put(int cell, int typeId, int count, u64 objectId);
  // The entry leaves its cell, whole or count of it; tells the change.
  void Take(int cell, int count);
  void Changed(const std::vector<int>& cells);

  u32 m_id;
  std::vector<std::unique_ptr<CStandInEntry>> m_cells;
  std::map<std::pair<int, int>, int> m_queries;
  std::vector<int> m_windows;  // attached, in order
  int m_uses = 0;
  IItemContainer* m_pPaired = nullptr;
  bool m_released = false;
  bool m_owned = false;  // made by CreatePackage: Release frees it
  int m_canDrag = 1;      // 0: nothing may be picked up
  int m_takeAllFails = 0;  // TakeAllFrom answers 0 (the game's take-all failed)
};

// ---- Data objects of IGameData::GetService ---------------------------------------------------

class CStandInSkillData final : public ISkillData {
 public:
  int GetSkillLevel(u16 skillId) override;
  int GetSkillState(int skillId) override;
  int GetCurrentForm() override { return m_form; }
  int GetFormSkillSwitch() override { return m_formSwitch; }
  void GetSkillValueOverride(u16 skillId, int* found, int* value) override;
  int GetAddedLevel(u16 skillId) override { return ValueOf(m_more.added, skillId); }
  int GetSubstituteSkill(int skillId) override { return ValueOf(m_more.substitutes, skillId); }
  int GetStartPage() override { return m_more.startPage; }
  int GetLevelIndex(int skillId) override { return ValueOf(m_more.levelIndex, skillId); }
  void ConfirmSkill(int skillId) override { m_more.Record("confirm " + std::to_string(skillId)); }
  void RefreshSkills() override { m_more.Record("refresh"); }
  int GetSkillV2Level(int skillId) override { return ValueOf(m_more.v2Levels, skillId); }
  int GetSkillV2ExtraLevel(int skillId) override { return ValueOf(m_more.v2Extra, skillId); }
  int GetSkillV2Points() override { return m_more.v2Points; }
  int GetSpentGeniusPoints() override { return m_more.spentGenius; }
  int CheckSkillV2Item(int skillId) override { return ValueOf(m_more.itemChecks, skillId); }
  const char* GetCheckMessage() override { return m_more.checkMessage.c_str(); }
  int CheckLearnSkillV2(int skillId) override { return ValueOf(m_more.learnChecks, skillId); }
  int LearnSkillV2(int skillId) override { return m_more.Learn(skillId); }  // "skill learn ID"
  int CanWashSkillV2(int skillId) override { return m_more.CanWash(skillId); }
  const i32* GetHigherSkillV2List(int skillId, int* count) override;
  int HasStateId(int stateId) override { return m_more.stateIds.count(stateId) ? 1 : 0; }
  void Op44(int value) override { m_more.Record("op44 " + std::to_string(value)); }  // "skill op44 VALUE"
  void AddIconObserver(int skillId, ISkillIconObserver* o) override { m_more.iconObservers.Add({skillId, o}); }
  void RemoveIconObserver(int skillId, ISkillIconObserver* o) override { m_more.RemoveIconObserver(skillId, o); }
  CStandInSkillDataState m_more;

  std::map<u16, int> m_levels;
  std::map<int, int> m_states;
  int m_form = 0;
  int m_formSwitch = 0;
  std::map<u16, int> m_overrides;
};

class CStandInStateList final : public IStateList {
 public:
  int GetCount() override { return int(m_entries.size()); }
  const SStateEntry* GetEntry(int index) override;
  int HasState(int stateId) override;
  const char* GetName(int index) override { return CStandInStateTexts::Name(m_pTexts, GetEntry(index)); }
  const char* GetDesc(int index) override { return CStandInStateTexts::Desc(m_pTexts, GetEntry(index)); }
  int Request(int kind, const u64* objectId, int size) override {
    return CStandInStateTexts::Request(m_pTexts, kind, objectId, size);
  }
  u32 GetFlags(int index) override {
    return index >= 0 && index < int(m_flags.size()) ? m_flags[size_t(index)] : 0;
  }
  std::vector<SStateEntry> m_entries;
  std::vector<u32> m_flags;  // by entry, `flags=`; entries past its end have none
  const CStandInStateTexts* m_pTexts = nullptr;  // null: no texts, requests refused
};

// `chain CELL durability= skill=`: the soul chains on the worn equipment.
class CStandInChainInfo final : public IChainInfo {
 public:
  struct SChain {
    int durability = 0;
    int skill = 0;
  };
  int HasChain(int cell) override { return m_chains.count(cell) ? 1 : 0; }
  int GetDurability(int cell) override { return m_chains.count(cell) ? m_chains[cell].durability : 0; }
  int GetSoulLinkSkill(int cell) override { return m_chains.count(cell) ? m_chains[cell].skill : 0; }
  std::map<int, SChain> m_chains;
};

class CStandInEquipData final : public IEquipData {
 public:
  IItemContainer* GetPackage() override { return &m_equipped; }
  int GetOpenCellCount() override { return m_equipped.GetCellCount(); }
  IItemContainer* GetEquipped() override { return &m_equipped; }
  IItemContainer* GetContainer(int index) override;
  IItemContainer* GetAvatarContainer(int key) override { return GetContainer(key); }
  // Null until a chain is set.
  IChainInfo* GetChainInfo() override { return m_chain.m_chains.empty() ? nullptr : &m_chain; }
  CStandInContainer m_equipped;
  CStandInChainInfo m_chain;
  std::map<int, CStandInContainer> m_containers;
};

class CStandInBagData final : public IBagData {
 public:
  IItemContainer* GetPackage() override { return &m_mainBag; }
  int GetOpenCellCount() override { return m_openCells < 0 ? m_mainBag.GetCellCount() : m_openCells; }
  int m_openCells = -1;  // -1: every cell
  int GetItemCount(int itemTypeId) override;  // summed over the main bag
  int CountItems(u32 itemTypeId, int amount) override;
  IItemContainer* GetMainBag() override { return &m_mainBag; }
  CStandInContainer m_mainBag;
};

class CStandInHostility final : public IHostility {
 public:
  int QueryHostility(IGameObject* character) override;
  int GetAreaKind() override { return m_areaKind; }
  int GetPkMode() override { return m_pkMode; }
  int NextPkMode() override;  // the next of the seven modes, after the last the first
  int m_areaKind = 0;
  int m_pkMode = 0;
  std::set<u64> m_enemies;
};

class CStandInSummonList final : public ISummonList {
 public:
  int GetCount() override { return int(m_ids.size()); }
  u64 GetId(int index) override;
  std::vector<u64> m_ids;
};

class CStandInPowerData final : public IPowerData {
 public:
  int GetFlag1() override { return m_flag1; }
  int GetFlag2() override { return m_flag2; }
  int Op2() override { return 0; }
  int Op3() override { return 0; }
  int Op4() override { return 0; }
  int Op5() override { return 0; }
  int Op6() override { return 0; }
  int Op7() override { return 0; }
  int Op8() override { return 0; }
  int Op9() override { return 0; }
  int Op10() override { return 0; }
  int Op11() override { return 0; }
  int Op12() override { return m_op12; }
  int m_flag1 = 0;
  int m_flag2 = 0;
  int m_op12 = 0;
};

// "metasoul.cell": the twelve metasoul slots of the equipment.
class CStandInMetasoulService final : public IMetasoulService {
 public:
  CStandInMetasoulService() { m_equipped.Resize(12); }
  IItemContainer* GetEquippedList() override { return &m_equipped; }
  CStandInContainer m_equipped;
};

// Data objects 33 (the eudemon's star ring and seven skills) and 34 (the skill depot);
// the game data serves each once a key set it.
class CStandInEudemonData final : public IDataService {
 public:
  explicit CStandInEudemonData(int cells) { m_cells.Resize(cells); }
  IItemContainer* GetPackage() override { return &m_cells; }
  int GetOpenCellCount() override { return m_openCells < 0 ? m_cells.GetCellCount() : m_openCells; }
  CStandInContainer m_cells;
  int m_openCells = -1;  // -1: every cell
};

class CStandInCultivation final : public ICultivationData {
 public:
  int GetCamp() override { return m_camp; }
  int GetCultivationLevel() override { return m_level; }
  int GetCultivationExp() override { return m_exp; }
  const char* GetLevelText() override { return m_levelText; }
  int m_camp = 0;
  int m_level = 0;
  int m_exp = 0;
  char m_levelText[64] = {};
};

class CStandInPetData final : public IPetData {
 public:
  int IsLoaded() override { return m_loaded; }
  IPetInfo* GetPetInfo(const SGuid* key) override;
  const SGuid* GetCurrentPetGuid() override { return m_hasCurrent ? &m_current : nullptr; }
  SGuid m_main{};
  bool m_hasMain = false;
  u64 GetSummonedPetId() override { return m_summoned; }
  const SGuid* GetPetKeys(int* count) override;
  const void* GetPet(const SGuid* key) override { return m_more.Find(key); }
  int Summon(const SGuid* key) override { return m_more.Summon(key); }
  int Recall(const SGuid* key) override { return m_more.Recall(key); }
  int Release(const SGuid* key) override { return m_more.Release(key); }
  int SetQuickSummonKey(const SGuid* key) override { return m_more.SetQuick(key); }
  const SGuid* GetQuickSummonKey() override { return m_more.Quick(); }
  IItemContainer* GetPetEquipment(const SGuid* key) override;
  const SGuid* GetMainPetGuid() override { return m_hasMain ? &m_main : nullptr; }
  CStandInPetActions m_more;
  std::vector<SGuid> m_keys;

  CStandInPetInfo* AddPet(const SGuid& key);

  int m_loaded = 1;
  std::vector<std::unique_ptr<CStandInPetInfo>> m_pets;
  bool m_hasCurrent = false;
  SGuid m_current;
  u64 m_summoned = ~u64(0);
};

// ---- Services of the host's getters -------------------------------------------------------------

class CStandInFeatureSwitch final : public IFeatureSwitch {
 public:
  void RequestActorView(u32, u32) override {}
  void SetTradeAllowed(int allowed) override { m_tradeAllowed = allowed; }
  int m_tradeAllowed = 1;
  void Op5() override {}
  void Op6() override {}
  int IsEnabled(int feature) override { return m_enabled.count(feature) ? 1 : 0; }
  int IsStalling(u32 idLow, u32 idHigh) override;
  int GetPriceRate() override { return m_rate; }
  int GetPriceRate2() override { return m_rate2; }

  std::set<int> m_enabled;
  std::set<u64> m_stalling;
  int m_rate = 100;
  int m_rate2 = 100;
};

// ---- The whole state ------------------------------------------------------------------------------

struct CStandInItemServices;

class CStandInGameState : private CStandInContainer::Notifier {
 public:
  CStandInGameState();
  CStandInGameState(const CStandInGameState&) = delete;
  CStandInGameState& operator=(const CStandInGameState&) = delete;
  ~CStandInGameState();

  // Puts the records, services and data objects into the host and adds the `set` keys.
  void Attach(CStandInHost* host);

  // A new object in the host's object table (replacing one of the same id).
  CStandInObject* AddObject(u64 id, int kind);
  // An icon image (a 32 x 32 bitmap) for the icon id, in the host's resource factory.
  bool AddIcon(u32 iconId);

  CStandInDataCenter m_dataCenter;
  CStandInSkillTable m_skillTable;
  CStandInFeatureSwitch m_featureSwitch;
  CStandInTeam m_team;
  CStandInSkillData m_skills;
  CStandInStateList m_states;
  CStandInEquipData m_equipment;
  CStandInBagData m_bags;
  CStandInHostility m_hostility;
  CStandInSummonList m_summons;
  CStandInPowerData m_power;
  CStandInCultivation m_cultivation;
  CStandInMetasoulService m_metasoul;
  CStandInEudemonData m_eudemonEquip{8};
  CStandInEudemonData m_eudemonDepot{36};
  CStandInPetData m_pets;
  std::map<u64, std::unique_ptr<CStandInObject>> m_objects;
  std::unique_ptr<CStandInItemServices> m_items;  // made by Attach

 private:
  // The `set` keys of each family, in the file of that family (StandInGameStateRecords.cpp …).
  void RegisterRecordKeys();
  void RegisterObjectKeys();
  void RegisterContainerKeys();
  void RegisterGameDataKeys();
  void RegisterSkillKeys();
  void RegisterPetKeys();
  void RegisterServiceKeys();
  // Window event 0 through the module's manager; update message 1, kind 7, through
  // the registry.
  void TellWindow(int wndId, const int* cells, int count) override;
  void TellWatchers(CStandInContainer* container) override;
  int ObjectAttr(u64 objectId, int attr) override;
  int AskPut(CStandInContainer* container, u64 objectId, int cell) override;
  void TellMove(CStandInContainer* container, u64 objectId, int cell, int count) override;

  CStandInHost* m_pHost = nullptr;
  std::vector<IBitmap*> m_icons;
};
