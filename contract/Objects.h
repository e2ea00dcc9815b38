struct ILootBox;

// Live objects of the host's object table: characters (the player, other players,
// pets, monsters) and items, with the sub-objects items carry.
#pragma once

#include "contract/HostTypes.h"

struct IDataObject;
struct INamePlate;

enum : int { OBJKIND_PLAYER = 1, OBJKIND_PET = 2, OBJKIND_ITEM = 4 };

HOST_INTERFACE IObjectKindInfo {
  virtual int GetKind() = 0;
  virtual int IsCharacter() = 0;
  virtual int IsEquip() = 0;
  virtual int IsItem() = 0;
  virtual int IsValid() = 0;  // nonzero once the object's data arrived
  virtual int HasDurability() = 0;
  virtual int HasExtraTexts() = 0;

 protected:
  ~IObjectKindInfo() = default;
};

HOST_INTERFACE IObjectStatus {
  virtual int GetValue() = 0;

 protected:
  ~IObjectStatus() = default;
};

// One indexed entry of an item: an attribute or a socket.
HOST_INTERFACE IExtraEntry {
  virtual const char* GetText() = 0;
  virtual int GetInscribeKey() = 0;

 protected:
  ~IExtraEntry() = default;
};

HOST_INTERFACE IPetInfo {
  virtual const SGuid* GetKey() = 0;
  // The pet's 149-byte record (core/PetRecord.h); null while the host has none.
  virtual const void* GetRecord() = 0;

 protected:
  ~IPetInfo() = default;
};

// A numbered part of an object (part 5: the mount's riding state, hunger signed 8-bit).
HOST_INTERFACE IGameObjectPart {
  virtual int GetValue(int index) = 0;

 protected:
  ~IGameObjectPart() = default;
};

// ---- Sub-objects of items ------------------------------------------------------------------

HOST_INTERFACE IGrowthInfo {
  virtual int GetLevel() = 0;
  virtual int GetGrowth() = 0;
  virtual int GetGrowthNeeded() = 0;
  virtual int IsActivated() = 0;
  virtual int GetValue(int index) = 0;  // 1..6
  virtual int GetSlotState(int index) = 0;

 protected:
  ~IGrowthInfo() = default;
};

HOST_INTERFACE IHorseData {
  virtual int GetHorseType() = 0;
  virtual int IsDivine() = 0;
  virtual int GetIntimacy() = 0;
  virtual int GetExp() = 0;
  virtual u32 GetRidingSkills() = 0;  // six 4-bit skill numbers, lowest first

 protected:
  ~IHorseData() = default;
};

HOST_INTERFACE IAvatarInfo {
  virtual i32 GetExpireTime() = 0;  // calendar seconds; -1 never
  virtual int IsEverEquipped() = 0;
  virtual const SGuid* GetSoulKey() = 0;
  virtual int HasSoul() = 0;

 protected:
  ~IAvatarInfo() = default;
};

HOST_INTERFACE IMetasoulSlot {
  virtual const char* GetName() = 0;
  virtual int GetCode() = 0;

 protected:
  ~IMetasoulSlot() = default;
};

HOST_INTERFACE IMetasoul {
  virtual int GetProp(int id) = 0;  // 1..22
  virtual IMetasoulSlot* GetSlot(int index) = 0;  // 0..4; null when empty
  virtual int GetStage() = 0;
  virtual int GetEfficiencyLevel() = 0;
  virtual int GetSlotParam() = 0;
  virtual u64 GetItemGuid() = 0;
  virtual int GetForm() = 0;
  virtual int GetState() = 0;
  virtual int IsEnabled() = 0;

 protected:
  ~IMetasoul() = default;
};

HOST_INTERFACE ISoulRefine {
  virtual int IsRefining() = 0;
  virtual int GetExp() = 0;
  virtual int GetMaxExp() = 0;

 protected:
  ~ISoulRefine() = default;
};

HOST_INTERFACE IWeaponSoul {
  virtual int GetState() = 0;
  virtual int IsHoly() = 0;
  virtual int GetAttrValue(int index) = 0;  // 1..4

 protected:
  ~IWeaponSoul() = default;
};

HOST_INTERFACE IEngraving {
  virtual const char* GetText() = 0;

 protected:
  ~IEngraving() = default;
};

// A eudemon skill item's data: skill id, flags (bits 0-2 grade, bit 3 pays in
// silver) and five values.
struct SEudemonSkillData {
  u8 skillId;
  u16 flags;
  int16_t values[5];
} __attribute__((packed));
static_assert(sizeof(SEudemonSkillData) == 13, "eudemon skill data layout");

// ---- Objects ------------------------------------------------------------------------------------

// The first sixteen slots are the ones every object answers; item and character
// operations follow. An operation that does not fit the object answers 0 or null.
HOST_INTERFACE IGameObject {
  virtual IObjectKindInfo* GetKindInfo() = 0;  // may be null
  virtual u32 GetTypeId() = 0;                 // items
  virtual const char* GetName() = 0;           // characters
  virtual int GetAttr(int index) = 0;
  virtual int TestFlag(int mask) = 0;
  virtual int GetMountState(int index) = 0;
  // The item's state block; *size receives its length in bytes.
  virtual const void* GetSmeltState(u32* size) = 0;
  virtual IExtraEntry* GetExtraAttr(int index) = 0;  // 0..4 attributes, 7..9 sockets; null when empty
  virtual int IsDead() = 0;                          // characters
  virtual int GetVariant() = 0;                      // items
  virtual int GetExtraValue() = 0;
  virtual int GetDefId() = 0;  // actor template of pets
  virtual IObjectStatus* GetStatus() = 0;
  virtual IPetInfo* GetPetInfo() = 0;
  virtual int IsUsable() = 0;  // equipment
  virtual int IsFlagged() = 0;  // items: the item's own flag

  // Both kinds.
  virtual u64 GetGuid() = 0;
  virtual u32 GetId() = 0;
  virtual int GetMapId() = 0;
  virtual SHostPos GetPos() = 0;
  virtual IDataObject* GetService(int id) = 0;  // 10 states, 21 clan, 25 family, 28 war souls
  // Part 5 of a mount: GetValue (0) is its hunger, a signed 8-bit value.
  virtual IGameObjectPart* GetPart(int index) = 0;
  virtual void Release() = 0;

  // Items.
  virtual int GetCount() = 0;
  virtual const char* GetItemName() = 0;
  virtual const char* GetAttrText(int index) = 0;
  virtual u32 GetSafeMarkTime() = 0;
  virtual int IsBound() = 0;
  virtual int GetRefineLevel() = 0;
  virtual int GetSocketCount() = 0;
  virtual int GetFreeSockets() = 0;
  virtual int GetFreeSpecialSockets() = 0;
  virtual int CanHaveSpecialSocket() = 0;
  virtual int GetAppearanceLevel() = 0;
  virtual int IsPlainAppearance() = 0;
  virtual const char* GetEngraverName() = 0;
  virtual int GetEngraveLevel() = 0;  // low 8 bits
  virtual int GetLuck() = 0;          // low 16 bits
  virtual u32 GetEngraveAttr() = 0;   // the attribute id the first engraving gave; 0 none
  virtual IEngraving* GetEngraving() = 0;
  virtual int GetEffectLevel() = 0;
  virtual const void* GetNatalData() = 0;
  virtual int GetOriginSealId() = 0;
  virtual u16 GetSealTextId(int index) = 0;
  virtual int GetInscription(int index) = 0;
  virtual const void* GetNeiDanData() = 0;  // an SNeiDanState; null when none
  virtual IGrowthInfo* GetGrowthInfo() = 0;
  virtual IHorseData* GetHorseData() = 0;
  virtual IAvatarInfo* GetAvatarInfo() = 0;
  virtual IMetasoul* GetMetasoul() = 0;
  virtual ISoulRefine* GetSoulRefine() = 0;
  virtual IWeaponSoul* GetWeaponSoul() = 0;
  virtual const SEudemonSkillData* GetEudemonSkill() = 0;
  virtual int HasAttrData() = 0;
  virtual int GetLevel() = 0;
  virtual int CanPick() = 0;

  // Characters.
  virtual const char* GetDisplayName() = 0;
  virtual IBitmap* GetPortrait() = 0;
  virtual int HasSummonedSoul() = 0;
  virtual u32 GetPlayerId() = 0;
  virtual int GetSubKind() = 0;  // 16: another player's war soul
  virtual IGameModel* GetModel() = 0;
  virtual int GetNpcKey() = 0;
  virtual int IsAdvanced() = 0;
  virtual const void* GetPetProps() = 0;
  virtual int GetProtectState() = 0;  // 2147483647: the safety mark
  virtual int Interact() = 0;
  virtual ILootBox* GetLootBox() = 0;  // a loot box; null for other objects
  // A value the client keeps on the character: kind 2 the awakening state it carries (0 none).
  virtual void SetPlayerValue(int kind, int value) = 0;
  virtual INamePlate* GetNamePlate() = 0;  // players: the plate above the character; null otherwise

 protected:
  ~IGameObject() = default;
};

// The box of items a defeated monster leaves.
HOST_INTERFACE ILootBox {
  virtual void OnWindowClosed() = 0;

 protected:
  ~ILootBox() = default;
};

// The character's model in the scene.
HOST_INTERFACE IGameModel {
  virtual void SetShown(int shown) = 0;
  virtual void SetState(int state) = 0;
  virtual void ClearState(int state) = 0;
  virtual void SetLabel(int kind, const char* text, const int* values) = 0;

 protected:
  ~IGameModel() = default;
};

HOST_INTERFACE IObjectTable {
  virtual IGameObject* Find(u32 low, u32 high) = 0;
  // The objects around the player; *count receives their number.
  virtual IGameObject* const* GetObjects(int* count) = 0;

 protected:
  ~IObjectTable() = default;
};

HOST_INTERFACE IObjectService {
  virtual IObjectTable* GetObjectTable() = 0;
  virtual int GetMapId() = 0;
  virtual const char* GetNameText() = 0;  // the player's character name

 protected:
  ~IObjectService() = default;
};
