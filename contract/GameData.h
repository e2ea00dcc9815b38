// The player's game data (IGameData) and the data objects it serves by id: bags and
// worn equipment, states, hostility, camp, clan and family. Skills, cool-downs and
// work skills are in Skills.h; pets and mounts in Pets.h.
#pragma once

#include "contract/HostTypes.h"

// A data object of the game data (IGameData::GetService); each id answers its own
// interface, derived from this one.
HOST_INTERFACE IDataObject {
 protected:
  ~IDataObject() = default;
};

enum : int {
  DATA_SKILLS = 4,
  DATA_COOLDOWN = 8,
  DATA_STATES = 10,
  DATA_EQUIPMENT = 11,
  DATA_BAGS = 12,
  DATA_HOSTILITY = 13,
  DATA_WORKSKILLS = 14,
  DATA_SUMMONS = 16,
  DATA_POWER = 21,
  DATA_RIDING = 23,
  DATA_FAMILY = 25,
  DATA_CULTIVATION = 26,
  DATA_VIP = 27,
  DATA_PETS = 28,
  DATA_METASOUL = 30,
  DATA_EUDEMON_EQUIP = 33,
  DATA_EUDEMON_SKILLS = 34,
  DATA_MOUNTS = 36,
};

// The player's name plate above the character.
HOST_INTERFACE INamePlate {
  virtual void SetLine(int line, const char* text, int flag) = 0;

 protected:
  ~INamePlate() = default;
};

// The loaded map's own data.
HOST_INTERFACE IMapData {
  virtual int Command(int code, intptr_t arg, int value) = 0;

 protected:
  ~IMapData() = default;
};

HOST_INTERFACE IGameData {
  virtual int PostMsg(int msg, const char* text, int size) = 0;  // 0x403E: a system-message line
  virtual int GetAttr(int id) = 0;
  virtual IDataObject* GetService(int id) = 0;
  virtual u32 GetPlayerId() = 0;
  virtual u64 GetPlayerGuid() = 0;
  virtual const char* GetPlayerName() = 0;
  virtual int GetMapId() = 0;
  virtual int HasSummonedSoul() = 0;
  virtual int GetCharacterNumber() = 0;  // the identity number power rulers are known by
  virtual const SHostPos* GetPlayerPos() = 0;
  virtual IBitmap* GetPortrait() = 0;
  virtual int IsPlayerDead() = 0;
  virtual int IsAdvanced() = 0;  // nonzero once the character took the advancement
  virtual INamePlate* GetNamePlate() = 0;
  virtual const int* GetClanTotem() = 0;  // eight ints
  virtual u32 GetMapLoadState() = 0;
  virtual IMapData* GetMapData() = 0;
  virtual int GetPendingState(int kind) = 0;
  virtual void AckPendingState(int kind, int value) = 0;
  virtual const u8* GetTaskList(int* size) = 0;
  virtual void SetPlayerValue(int kind, int value) = 0;

 protected:
  ~IGameData() = default;
};

// ---- Data objects of IGameData::GetService, by id ----------------------------------------------

// The data objects that hold a container (11, 12, 33, 34, 36) answer it first.
HOST_INTERFACE IDataService : IDataObject {
  virtual IItemContainer* GetPackage() = 0;
  virtual int GetOpenCellCount() = 0;

 protected:
  ~IDataService() = default;
};

struct SStateEntry {
  i32 stateId;
  i32 iconId;
  i32 remainMs;
};
static_assert(sizeof(SStateEntry) == 12, "state entry layout");

HOST_INTERFACE IStateList : IDataObject {  // 10
  virtual int GetCount() = 0;
  virtual const SStateEntry* GetEntry(int index) = 0;
  virtual int HasState(int stateId) = 0;
  virtual const char* GetName(int index) = 0;
  virtual const char* GetDesc(int index) = 0;
  virtual int Request(int kind, const u64* objectId, int size) = 0;
  // The flag bits of the state at index (0x200, 0x400 among them); 0 outside the list.
  virtual u32 GetFlags(int index) = 0;

 protected:
  ~IStateList() = default;
};

// Per cell of the worn equipment: the soul chain on it.
HOST_INTERFACE IChainInfo {
  virtual int HasChain(int cell) = 0;
  virtual int GetDurability(int cell) = 0;
  virtual int GetSoulLinkSkill(int cell) = 0;

 protected:
  ~IChainInfo() = default;
};

HOST_INTERFACE IEquipData : IDataService {  // 11; its package is the equipment bar
  virtual IItemContainer* GetEquipped() = 0;
  virtual IItemContainer* GetContainer(int index) = 0;
  virtual IItemContainer* GetAvatarContainer(int key) = 0;  // key: attribute 1070
  virtual IChainInfo* GetChainInfo() = 0;

 protected:
  ~IEquipData() = default;
};

HOST_INTERFACE IBagData : IDataService {  // 12; its package is the main bag
  virtual int GetItemCount(int itemTypeId) = 0;
  // The count of that type when it reaches amount, else 0.
  virtual int CountItems(u32 itemTypeId, int amount) = 0;
  virtual IItemContainer* GetMainBag() = 0;

 protected:
  ~IBagData() = default;
};

HOST_INTERFACE IHostility : IDataObject {  // 13
  virtual int QueryHostility(IGameObject* character) = 0;  // non-zero: an enemy
  virtual int GetAreaKind() = 0;
  virtual int GetPkMode() = 0;
  virtual int NextPkMode() = 0;

 protected:
  ~IHostility() = default;
};

HOST_INTERFACE ISummonList : IDataObject {  // 16
  virtual int GetCount() = 0;
  virtual u64 GetId(int index) = 0;

 protected:
  ~ISummonList() = default;
};

HOST_INTERFACE IPowerData : IDataObject {  // 21
  virtual int GetFlag1() = 0;
  virtual int GetFlag2() = 0;
  // Slots 2 to 11 are not asked by the module.
  virtual int Op2() = 0;
  virtual int Op3() = 0;
  virtual int Op4() = 0;
  virtual int Op5() = 0;
  virtual int Op6() = 0;
  virtual int Op7() = 0;
  virtual int Op8() = 0;
  virtual int Op9() = 0;
  virtual int Op10() = 0;
  virtual int Op11() = 0;
  virtual int Op12() = 0;  // 1: the stronghold panel may offer its first action

 protected:
  ~IPowerData() = default;
};

// A character's clan (service 21 of another character) and family (25).
HOST_INTERFACE IClanData : IDataObject {
  virtual int IsMember() = 0;
  virtual const char* GetName() = 0;

 protected:
  ~IClanData() = default;
};

HOST_INTERFACE IFamilyData : IDataObject {  // 25
  virtual u32 GetFamilyId() = 0;
  virtual const char* GetName() = 0;
  virtual int ShowOnNamePlate() = 0;

 protected:
  ~IFamilyData() = default;
};

HOST_INTERFACE ICultivationData : IDataObject {  // 26
  virtual int GetCamp() = 0;
  virtual int GetCultivationLevel() = 0;
  virtual int GetCultivationExp() = 0;
  virtual const char* GetLevelText() = 0;

 protected:
  ~ICultivationData() = default;
};

HOST_INTERFACE IVipService : IDataObject {  // 27
  virtual int IsVip() = 0;
  virtual int GetTokenLevel() = 0;  // low byte

 protected:
  ~IVipService() = default;
};

// The metasouls worn: twelve cells, 0-7 heroic, 8-11 martial.
HOST_INTERFACE IMetasoulService : IDataObject {  // 30
  virtual IItemContainer* GetEquippedList() = 0;

 protected:
  ~IMetasoulService() = default;
};
