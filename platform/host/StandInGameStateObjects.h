// The stand-in's live objects: the objects of the object table, their entries and pet
// information.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "contract/HostTypes.h"
#include "platform/host/StandInActors.h"
#include "platform/host/StandInItemParts.h"
#include "platform/host/Trace.h"

class CStandInExtraEntry final : public IExtraEntry {
 public:
  // The pointer is into m_text, so it holds only until the text is set again or the entry is
  // destroyed.
  const char* GetText() override { return m_text.c_str(); }
  int GetInscribeKey() override { return m_inscribeKey; }
  std::string m_text;
  int m_inscribeKey = 0;
};

// A pet's info; its record is the one `pet.record` set for its key.
class CStandInPetInfo final : public IPetInfo {
 public:
  const SGuid* GetKey() override { return &m_key; }
  // Looked up at each call instead of being stored, so a record set after the pet was made is
  // still found. Without a store the answer is null.
  const void* GetRecord() override { return m_pRecords ? m_pRecords->Find(&m_key) : nullptr; }
  SGuid m_key;
  const CStandInPetActions* m_pRecords = nullptr;
};

// One object of the object table; its kind information and status are itself.
class CStandInObject final : public IGameObject, public IObjectKindInfo, public IObjectStatus {
 public:
  explicit CStandInObject(u64 id) : m_id(id) {}

  // The object is its own kind information, so the pointer lives as long as the object and must
  // not be freed separately. Null stands for an object without kind information; GetStatus works
  // the same way.
  IObjectKindInfo* GetKindInfo() override { return m_hasKindInfo ? this : nullptr; }
  u32 GetTypeId() override { return m_typeId; }
  const char* GetName() override { return m_name.c_str(); }
  int GetAttr(int index) override;
  // One shared bit is enough, and the answer is brought to 0 or 1: flags 6 tested with mask 3 give
  // 1.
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
  // Only the low 32 bits: the id 0x100000005 answers 5 here, so two ids that differ in the high
  // half look alike. GetGuid keeps them apart.
  u32 GetId() override { return u32(m_id); }
  int GetMapId() override { return m_mapId; }
  SHostPos GetPos() override { return m_pos; }
  IDataObject* GetService(int id) override;
  IGameObjectPart* GetPart(int index) override { return m_actor.Part(index); }
  // Records "objectrelease ID" (the id in decimal): an item object handed back.
  void Release() override {
    // Nothing is freed: the game state still owns the object, and it stays usable after the call.
    // Without a trace the release passes silently.
    if (m_pTrace) m_pTrace->Add("objectrelease", std::to_string(m_id));
  }

  int GetCount() override { return m_count; }
  const char* GetItemName() override { return m_name.c_str(); }
  const char* GetAttrText(int index) override;
  u32 GetSafeMarkTime() override { return m_safeMarkTime; }
  // Bound is bit 0 of m_flags, so `flags=1` on the `object` key sets it; there is no separate
  // field.
  int IsBound() override { return TestFlag(1); }
  // The refine level is attribute 7: `attr.7=12` makes this answer 12, and without it the level is
  // 0.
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
  // Null until `object.part` has made the part; the same holds for the other getters that read
  // m_parts. The object keeps ownership.
  IEngraving* GetEngraving() override { return m_parts.engraving.get(); }
  int GetEffectLevel() override { return m_effectLevel; }
  const void* GetNatalData() override { return m_natal.empty() ? nullptr : m_natal.data(); }
  int GetOriginSealId() override { return m_originSealId; }
  u16 GetSealTextId(int index) override { return index >= 0 && index < 5 ? m_sealTexts[index] : 0; }
  int GetInscription(int index) override {
    // The sign is tested before the cast, because -1 as a size_t would be a huge index. Positions
    // past the list answer 0.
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
  // An explicit `attrdata` wins, including 0 for "no data". At the default of -1 the answer
  // follows m_hasKindInfo.
  int HasAttrData() override { return m_attrData >= 0 ? m_attrData : m_hasKindInfo ? 1 : 0; }
  int GetLevel() override { return m_level; }
  int CanPick() override { return m_canPick; }

  // Both branches name members, so the conditional yields a reference and c_str() points into the
  // object, not into a temporary that would die with the statement.
  const char* GetDisplayName() override { return (m_actor.displayName.empty() ? m_name : m_actor.displayName).c_str(); }
  IBitmap* GetPortrait() override { return m_actor.portrait; }
  int HasSummonedSoul() override { return m_actor.summonedSoul; }
  // Falls back to the low half of the object id when no player id was given.
  u32 GetPlayerId() override { return m_actor.hasPlayerId ? m_actor.playerId : u32(m_id); }
  int GetSubKind() override { return m_subKind; }
  IGameModel* GetModel() override { return m_actor.model.get(); }
  int GetNpcKey() override { return m_actor.npcKey; }
  int IsAdvanced() override { return m_actor.advanced; }
  const void* GetPetProps() override { return m_actor.petProps.empty() ? nullptr : m_actor.petProps.data(); }
  int GetProtectState() override { return m_actor.protectState; }
  int Interact() override {
    // Counts the calls so that the number of interactions can be read afterwards; the answer
    // itself is whatever m_actor holds.
    ++m_actor.interactions;
    return m_actor.interactAnswer;
  }
  ILootBox* GetLootBox() override { return m_lootBox.get(); }

  // A loot box records "lootbox ID closed" when its window closes.
  struct CLootBox final : ILootBox {
    // The trace is not owned and must not be null, since OnWindowClosed uses it without a test.
    // The `object` key passes the host's trace.
    CLootBox(CTrace* trace, u64 id) : m_pTrace(trace), m_id(id) {}
    void OnWindowClosed() override;
    CTrace* m_pTrace;
    u64 m_id;
  };
  std::unique_ptr<CLootBox> m_lootBox;
  // "objectvalue ID KIND VALUE"
  void SetPlayerValue(int kind, int value) override {
    // The value is only recorded; no field of the object changes, so later getters answer as
    // before.
    if (m_pTrace) m_pTrace->Add("objectvalue", std::to_string(m_id) + " " + std::to_string(kind) + " " + std::to_string(value));
  }
  CTrace* m_pTrace = nullptr;
  // A player's name plate above its character: "nameplate LINE FLAG TEXT" records.
  INamePlate* GetNamePlate() override {
    // Only a player has a plate. It is made at the first call and the same one is returned after
    // that; it is given the trace held at that moment, so m_pTrace has to be set earlier, as
    // AddObject does.
    if (m_kind != OBJKIND_PLAYER) return nullptr;
    if (!m_namePlate) m_namePlate = std::make_unique<CStandInNamePlate>(m_pTrace);
    return m_namePlate.get();
  }
  std::unique_ptr<CStandInNamePlate> m_namePlate;

  int GetKind() override { return m_kind; }
  int IsCharacter() override { return m_kind == OBJKIND_PLAYER || m_kind == OBJKIND_PET; }
  // Both conditions are needed: `equip=1` on an object of another kind has no effect. Durability
  // and extra texts follow this answer.
  int IsEquip() override { return m_kind == OBJKIND_ITEM && m_equip; }
  int IsItem() override { return m_kind == OBJKIND_ITEM; }
  int IsValid() override { return m_valid; }
  int HasDurability() override { return IsEquip(); }
  int HasExtraTexts() override { return IsEquip(); }

  // The status value, reached through GetStatus; that returns null while m_hasStatus is false,
  // which hides the -1 kept for "none".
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
  // A null slot means the object has no such entry, which differs from an entry with an empty
  // text.
  std::unique_ptr<CStandInExtraEntry> m_entries[10];
  int m_dead = 0;
  int m_variant = 0;
  int m_extraValue = 0;
  int m_defId = 0;
  bool m_hasStatus = false;
  int m_status = 0;
  bool m_hasPetInfo = false;
  CStandInPetInfo m_petInfo;
  // Usable, valid and pickable start at 1 and the count at 1, so a plain object behaves as an
  // ordinary single item until a key says otherwise.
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
