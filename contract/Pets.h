// Pets and war souls (data object 28: one object answers both), mounts (36) and
// riding (23).
#pragma once

#include "contract/GameData.h"
#include "contract/Objects.h"

HOST_INTERFACE IPetData : IDataObject {  // 28
  virtual int IsLoaded() = 0;
  virtual IPetInfo* GetPetInfo(const SGuid* key) = 0;
  virtual const SGuid* GetCurrentPetGuid() = 0;  // null when none
  virtual u64 GetSummonedPetId() = 0;            // all ones: none
  virtual const SGuid* GetPetKeys(int* count) = 0;
  virtual const void* GetPet(const SGuid* key) = 0;  // the 149-byte pet record (IPetInfo::GetRecord)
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
