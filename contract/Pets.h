// Pets and war souls (data object 28: one object answers both), mounts (36) and
// riding (23).
#pragma once

#include "contract/GameData.h"
#include "contract/Objects.h"

// The pet record (IPetData::GetPet, IPetInfo::GetRecord): 149 bytes, packed; the server
// sends the same bytes when it shows another player's pet.
struct SPetRecord {
  u64 objectId;  // the pet actor
  u8 key[sizeof(SGuid)];        // an SGuid
  u8 linkedKey[sizeof(SGuid)];  // an SGuid, all zero when none
  char name[17];    // GBK, at most 16 bytes and a zero
  u8 stageLevel;    // 0..6
  u8 rank;          // the advance record's second key
  u8 level;
  u8 growthGrade;  // 0..4
  u8 reserved61[3];
  u8 kind;
  u8 soulCode;  // bit 0 yin or yang, code / 2 the soul stage
  u8 cultivation;
  u8 comprehension;
  u8 temper;  // 0..7
  u8 reserved69[5];
  u8 levelBand;  // a mask
  u8 comprehendChances;
  u16 freePoints;
  u16 attributes[5];
  u32 hp;
  u32 happiness;
  u32 life;  // remaining
  u32 exp;
  u32 talents[5];    // strength, constitution, agility, intelligence, spirit
  u32 safeMarkEnd;   // calendar seconds; 0 none, 0x7FFFFFFF permanent
  struct {
    u16 petSkillId;
    u8 value;
  } __attribute__((packed)) skills[6];
  u8 advanceStage;   // 1..7 the direction once advanced
  u16 advanceLevel;  // 0 not advanced
} __attribute__((packed));
static_assert(sizeof(SPetRecord) == 149 && __builtin_offsetof(SPetRecord, key) == 8 &&
                  __builtin_offsetof(SPetRecord, linkedKey) == 24 && __builtin_offsetof(SPetRecord, name) == 40 &&
                  __builtin_offsetof(SPetRecord, stageLevel) == 57 && __builtin_offsetof(SPetRecord, kind) == 64 &&
                  __builtin_offsetof(SPetRecord, levelBand) == 74 && __builtin_offsetof(SPetRecord, freePoints) == 76 &&
                  __builtin_offsetof(SPetRecord, hp) == 88 && __builtin_offsetof(SPetRecord, talents) == 104 &&
                  __builtin_offsetof(SPetRecord, safeMarkEnd) == 124 && __builtin_offsetof(SPetRecord, skills) == 128 &&
                  __builtin_offsetof(SPetRecord, advanceStage) == 146 &&
                  __builtin_offsetof(SPetRecord, advanceLevel) == 147,
              "pet record layout");

HOST_INTERFACE IPetData : IDataObject {  // 28
  virtual int IsLoaded() = 0;
  virtual IPetInfo* GetPetInfo(const SGuid* key) = 0;
  virtual const SGuid* GetCurrentPetGuid() = 0;  // null when none
  virtual u64 GetSummonedPetId() = 0;            // all ones: none
  virtual const SGuid* GetPetKeys(int* count) = 0;
  virtual const void* GetPet(const SGuid* key) = 0;  // an SPetRecord (IPetInfo::GetRecord)
  // 1 summoned, 2 already out, 3 no such pet, 4 another pet is out, 5 too unhappy, other: failed.
  virtual int Summon(const SGuid* key) = 0;
  virtual int Recall(const SGuid* key) = 0;   // nonzero ok
  virtual int Release(const SGuid* key) = 0;  // 1 ok
  virtual int SetQuickSummonKey(const SGuid* key) = 0;  // nonzero ok
  virtual const SGuid* GetQuickSummonKey() = 0;
  virtual IItemContainer* GetPetEquipment(const SGuid* key) = 0;  // 13 cells
  virtual const SGuid* GetMainPetGuid() = 0;  // the main war soul; null when none

 protected:
  ~IPetData() = default;
};

// The war-soul face of data object 28 (and of another actor's service 28).
HOST_INTERFACE IWarSoulService : IDataObject {
  virtual u64 GetSoulId() = 0;  // of another actor's service
  virtual const SGuid* GetCurrentKey() = 0;
  virtual int HasSoul(const SGuid* key) = 0;
  virtual const void* GetSoul(const SGuid* key) = 0;
  virtual const SGuid* GetMainSoulKey() = 0;

 protected:
  ~IWarSoulService() = default;
};

HOST_INTERFACE IMountEntry {
  virtual int IsActive() = 0;
  virtual u64 GetObjectId() = 0;

 protected:
  ~IMountEntry() = default;
};

HOST_INTERFACE IMountList {
  virtual int GetCount() = 0;
  virtual IMountEntry* GetEntry(int index) = 0;

 protected:
  ~IMountList() = default;
};

HOST_INTERFACE IMountData : IDataService {  // 36; its package is the mount bag
  virtual IMountList* GetMountList() = 0;
  // How many mount items of that type the player holds, as the mount-bag service counts.
  virtual int GetItemCount(int itemTypeId) = 0;

 protected:
  ~IMountData() = default;
};

// Using a mount item (IGameHost::GetMountService).
HOST_INTERFACE IMountService {
  virtual int CheckUse(u32 mountLow, u32 mountHigh, u32 playerLow, u32 playerHigh, const SHostPos* pos) = 0;
  virtual int Use(u32 mountLow, u32 mountHigh, u32 playerLow, u32 playerHigh, const SHostPos* pos) = 0;

 protected:
  ~IMountService() = default;
};

HOST_INTERFACE IRidingData : IDataObject {  // 23
  virtual int IsRidingActive() = 0;
  virtual int SetRidingMount(u32 idLow, u32 idHigh) = 0;

 protected:
  ~IRidingData() = default;
};
