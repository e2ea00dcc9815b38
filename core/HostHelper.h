// Thin wrappers over the host's services for the crafting, pet, social and helper
// windows. The object holds nothing, so its operations are static: windows call
// CHostHelper::FindObject(...) and the like. Missing services give neutral answers.
#pragma once

#include "core/GameHost.h"

struct SGuid;

class CHostHelper {
 public:
  virtual ~CHostHelper() = default;

  static IGameData* GetDataService();
  static int CountItems(IGameData* data, u32 itemTypeId, int amount = 1);
  // The 0x1043 game message: header, u16 param, u8 flag, body; nothing is sent when it
  // does not fit its 1024 bytes.
  static int SendGameMsg(u16 param, u8 flag, const void* body, int len);
  static int ShowSystemMsg(const char* text, int size);
  static int ShowSystemText(const char* text);
  static IGameObject* FindObject(u32 low, u32 high);

  static int CanAddItems(IGameData* data, u32 itemTypeId, int count);
  static int HasMoney(IGameData* data, u32 amount);
  static int IsEquipSubtype15(u32 itemTypeId);
  static void PlaySound(int soundId);
  static int HasEquipEntries(IGameObject* item);
  static int GetEquipGrade(u32 itemTypeId);
  static int QueryMainBag(IGameData* data, int a, int b);
  static int GetEquipDefValue(u32 itemTypeId, int* out);
  static int CheckActorFlag(u32 low, u32 high);
  static IGameObject* FindEquipObject(u32 low, u32 high);
  static IGameObject* FindItemObject(u32 low, u32 high);
  static int CountAttrEntries(u32 low, u32 high);
  static int GetExtraSocketCount(u32 low, u32 high);
  static int GetSocketCount(u32 low, u32 high);
  static int GetNextAttr4(IGameData* data);
  static IPetInfo* GetWarSoulInfo(const SGuid* key);
  static int GetLevelStep(int index);
  static const char* GetItemName(u32 itemTypeId);
  static int IsItemFlagSet(u32 itemTypeId);
  static int AnyItemFlagged(IItemContainer* container);
  // [OPTION] "WORLD" of the current directory's config.ini; valid until the next call.
  static const char* GetWorldName();
};
