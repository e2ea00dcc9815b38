// The game state the core helpers read, beyond the player's attributes: item,
// equipment, actor, pet-skill and power records; live objects; the player's bags,
// equipment, skills, states, camp and pets; the skill table; icons; the feature switch
// and the team. Tests fill the members; scenarios use the `set` keys that Register
// adds (docs/scenario.md).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/GameHost.h"
#include "core/Utility.h"

class CStandInHost;

// ---- Static records ---------------------------------------------------------------------

class CStandInDataCenter final : public IDataCenter {
 public:
  // An unknown item or equipment is an all-zero record, never null.
  const SItemDef* GetItemDef(int itemTypeId) override;
  // (id, variant), else (id, 0), else the all-zero record.
  const SEquipDef* GetEquipDef(int itemTypeId, int variant) override;
  const SActorDef* GetActorDef(int templateId) override;
  const SPetSkillDef* GetPetSkillDef(int petSkillId) override;
  const SPowerDef* GetPowerDef(int state) override;
  u32 GetLevelExpDef(int level) override;  // 0 when not set
  // profession * 10000 + part * 10 + body (StandInCharacters.cpp)
  u32 GetDefaultPartModel(int profession, int part, int body) override;

  SItemDef& AddItem(int id, const char* name, int mainType, int subType);
  SEquipDef& AddEquip(int id, int variant);

  std::map<int, SItemDef> m_items;
  std::map<std::pair<int, int>, SEquipDef> m_equips;
  std::map<int, SActorDef> m_actors;
  std::map<int, SPetSkillDef> m_petSkills;
  std::map<int, SPowerDef> m_powers;
  std::map<int, u32> m_levelExp;

 private:
  SItemDef m_unknownItem{};
  SEquipDef m_unknownEquip{};
};

class CStandInSkill final : public ISkill {
 public:
  const SkillRecord* GetRecord() override { return &m_record; }
  SkillRecord m_record{};
};

class CStandInSkillGroup final : public ISkillGroup {
 public:
  ISkill* GetKindRecord(int kind) override;
  const SkillBaseRecord* GetBaseRecord() override { return &m_base; }

  bool m_hasKind[2] = {false, false};  // kinds 1 and 2
  CStandInSkill m_kinds[2];
  SkillBaseRecord m_base{};
};

class CStandInSkillTable final : public ISkillTable {
 public:
  ISkill* GetSkill(int skillId) override;
  ISkillGroup* GetSkillGroup(int skillId) override;
  int GetSkillValue(u32 key, int field) override;  // 0 when not set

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

class CStandInPetInfo final : public IPetInfo {
 public:
  const SGuid* GetKey() override { return &m_key; }
  SGuid m_key;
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

  int GetKind() override { return m_kind; }
  int IsCharacter() override { return m_kind == OBJKIND_PLAYER || m_kind == OBJKIND_PET; }
  int IsEquip() override { return m_kind == OBJKIND_ITEM && m_equip; }
  int IsItem() override { return m_kind == OBJKIND_ITEM; }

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
};

// ---- Containers -----------------------------------------------------------------------------

class CStandInEntry final : public IViewBoxItem {
 public:
  void Op0() override {}
  u64 GetObjectId() override { return m_objectId; }
  int GetCount() override { return m_count; }
  int GetTypeId() override { return m_typeId; }
  int Op4() override { return 0; }
  int GetParam(int) override { return 0; }
  int Op6(int) override { return 0; }
  int IsDisabled() override { return 0; }
  void Op8(int) override {}
  int Op9() override { return 0; }
  void Op10(int) override {}
  int GetCellIndex() override { return m_cell; }
  void Op12(int) override {}
  int GetKind() override { return 1; }

  u64 m_objectId = ~u64(0);
  int m_count = 1;
  int m_typeId = 0;
  int m_cell = 0;
};

class CStandInContainer final : public IItemContainer {
 public:
  int GetCellCount() override { return int(m_cells.size()); }
  IViewBoxItem* GetItem(int cell) override;
  int GetItemCount() override;
  int Query(int a, int b) override;

  void Resize(int cells);
  // Fills the cell (growing the container when needed); count 0 empties it.
  CStandInEntry* Put(int cell, int typeId, int count, u64 objectId);

  std::vector<std::unique_ptr<CStandInEntry>> m_cells;
  std::map<std::pair<int, int>, int> m_queries;
};

// ---- Data objects of IGameData::GetService ---------------------------------------------------

class CStandInSkillData final : public ISkillData {
 public:
  int GetSkillLevel(u16 skillId) override;
  int GetSkillState(int skillId) override;
  int GetCurrentForm() override { return m_form; }
  int GetFormSkillSwitch() override { return m_formSwitch; }
  int GetUsedCultivationLevels() override { return m_usedCultivation; }
  void GetSkillValueOverride(u16 skillId, int* found, int* value) override;

  std::map<u16, int> m_levels;
  std::map<int, int> m_states;
  int m_form = 0;
  int m_formSwitch = 0;
  int m_usedCultivation = 0;
  std::map<u16, int> m_overrides;
};

class CStandInStateList final : public IStateList {
 public:
  int GetCount() override { return int(m_entries.size()); }
  const SStateEntry* GetEntry(int index) override;
  std::vector<SStateEntry> m_entries;
};

class CStandInEquipData final : public IEquipData {
 public:
  IItemContainer* GetEquipped() override { return &m_equipped; }
  IItemContainer* GetContainer(int index) override;
  CStandInContainer m_equipped;
  std::map<int, CStandInContainer> m_containers;
};

class CStandInBagData final : public IBagData {
 public:
  int GetItemCount(int itemTypeId) override;  // summed over the main bag
  int CountItems(u32 itemTypeId, int amount) override;
  IItemContainer* GetMainBag() override { return &m_mainBag; }
  CStandInContainer m_mainBag;
};

class CStandInHostility final : public IHostility {
 public:
  int QueryHostility(IGameObject* character) override;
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
  int m_flag1 = 0;
  int m_flag2 = 0;
};

class CStandInCultivation final : public ICultivationData {
 public:
  int GetCamp() override { return m_camp; }
  int GetCultivationLevel() override { return m_level; }
  int m_camp = 0;
  int m_level = 0;
};

class CStandInPetData final : public IPetData {
 public:
  int IsLoaded() override { return m_loaded; }
  IPetInfo* GetPetInfo(const SGuid* key) override;
  const SGuid* GetCurrentPetGuid() override { return m_hasCurrent ? &m_current : nullptr; }
  u64 GetSummonedPetId() override { return m_summoned; }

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
  int IsEnabled(int feature) override { return m_enabled.count(feature) ? 1 : 0; }
  int IsStalling(u32 idLow, u32 idHigh) override;
  int GetPriceRate() override { return m_rate; }
  int GetPriceRate2() override { return m_rate2; }

  std::set<int> m_enabled;
  std::set<u64> m_stalling;
  int m_rate = 100;
  int m_rate2 = 100;
};

class CStandInTeam final : public ITeamService {
 public:
  u32 GetLeaderId() override { return m_leaderId; }
  u32 m_leaderId = 0;
};

// ---- The whole state ------------------------------------------------------------------------------

class CStandInGameState {
 public:
  CStandInGameState() = default;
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
  CStandInPetData m_pets;
  std::map<u64, std::unique_ptr<CStandInObject>> m_objects;

 private:
  void RegisterKeys();

  CStandInHost* m_pHost = nullptr;
  std::vector<IBitmap*> m_icons;
};
