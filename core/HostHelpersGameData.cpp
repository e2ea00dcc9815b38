// The host helpers of the game data: its data objects, the equipment lock, the camp and
// the states of the player.
#include "core/HostHelpers.h"

#include "core/HostHelpersShared.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"

using namespace hosthelpers;

// Reads the player's data objects, attributes and state list, fetching them again on each call.
// Functions that take a game data or camp pointer work on whatever player it describes, while the
// others go through GameData() for the own player. A missing source gives a fixed answer that
// differs by function, so callers must know which of -1, 0, 1 or a text stands for it.
IDataObject* GetDataObject(IGameData* data, int id) { return data ? data->GetService(id) : nullptr; }

int CheckEquipLock() {
  IGameData* data = GameData();
  if (!data) return 1;
  int flags = data->GetAttr(ATTR_EQUIP_LOCK) & 0xFF;
  // Locked needs bits 1 and 4 set and bit 2 clear: 5 blocks, while 1, 4 and 7 pass.
  if ((flags & 1) && (flags & 4) && !(flags & 2)) {
    // Posted as 88 bytes, one more than the text's own storage: the host reads it to its zero.
    ShowSystemMsg("您已经开通装备栏锁定服务，请先解除锁定再进行操作（点击人物属性面板的锁定按钮进行设置）", 88);
    return 0;
  }
  return 1;
}

int GetCultivationLevel() {
  ICultivationData* camp = Data<ICultivationData>(DATA_CULTIVATION);
  return camp ? camp->GetCultivationLevel() : -1;
}

// -1 means no game data and 0 no camp or no camp data; GetCampValue has no such distinction and
// answers 0 for both.
int GetCamp(IGameData* data) {
  if (!data) return -1;
  ICultivationData* camp = Data<ICultivationData>(data, DATA_CULTIVATION);
  return camp ? camp->GetCamp() : 0;
}

int GetCampValue() {
  ICultivationData* camp = Data<ICultivationData>(DATA_CULTIVATION);
  return camp ? camp->GetCamp() : 0;
}

const char* GetCampName(IGameData* data) {
  if (!data) return "读取中...";
  return GetCampName(Data<ICultivationData>(data, DATA_CULTIVATION));
}

const char* GetCampName(ICultivationData* camp) {
  const int value = camp ? camp->GetCamp() : 0;
  if (value == 0) return "无阵营";
  // Parity picks the name of a non-zero camp: 2 and 4 give the first, 1 and 3 the second.
  return value % 2 == 0 ? "神 道" : "魔 道";
}

int HasCampCultivation(IGameData* data) { return HasCampCultivation(Data<ICultivationData>(data, DATA_CULTIVATION)); }

// Without a camp the answer is 0 even if the service holds a level; with one it is the level
// itself, not just 1.
int HasCampCultivation(ICultivationData* camp) { return camp && camp->GetCamp() != 0 ? camp->GetCultivationLevel() : 0; }

int HasStateOf(IGameData* data, int stateId) {
  IStateList* states = Data<IStateList>(data, DATA_STATES);
  if (!states) return 0;
  for (int i = 0, count = states->GetCount(); i < count; ++i) {
    const SStateEntry* entry = states->GetEntry(i);
    if (entry && entry->stateId == stateId) return 1;
  }
  return 0;
}

int HasState(int stateId) { return HasStateOf(GameData(), stateId); }

IGameData* CHostHelper::GetDataService() { return GameData(); }

int CHostHelper::HasMoney(IGameData* data, u32 amount) {
  // Compared as unsigned, so sums above 2147483647 still rank correctly. An amount of 0 passes
  // whenever there is game data.
  return data && u32(data->GetAttr(ATTR_MONEY)) >= amount ? 1 : 0;
}

int CHostHelper::GetNextAttr4(IGameData* data) { return data ? AddClamped(data->GetAttr(ATTR_LEVEL), 1) : -1; }
