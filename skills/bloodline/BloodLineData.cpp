#include "skills/bloodline/BloodLineData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "core/DataArchive.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"

const int kBloodLineUnlockLevels[4] = {11, 21, 31, 51};

SBloodLineAttrs SBloodLineAttrs::Read() {
  SBloodLineAttrs attrs{};
  IGameData* data = GameData();
  if (!data) return attrs;
  i32* values = &attrs.bloodLineId;
  for (int i = 0; i < int(sizeof attrs / sizeof(i32)); ++i) values[i] = data->GetAttr(ATTR_BLOODLINE_ID + i);
  return attrs;
}

void ReqBloodLineQuery(int kind, int arg) {
  IScriptCaller* caller = g_pGameHost ? g_pGameHost->GetScriptCaller() : nullptr;
  if (!caller) return;
  caller->CallScript(StrFormat("NQP_BloodLine_ReqQueryData?1=%d&2=%d", kind, arg).c_str());
}

bool ReadBloodLineData(const void* data, int size, SBloodLineData* out) {
  if (!data || !out || size < SBloodLineData::kFixedSize) return false;
  CDataArchive in(const_cast<void*>(data), size);
  in.Read(out, SBloodLineData::kFixedSize);
  for (SBloodLineCost& cost : out->cost) {
    cost = SBloodLineCost{};
    if (!in.ReadValue(&cost.n)) return true;
    // Above five the record is read as five items, and what follows as its power and money.
    int items = std::min(cost.n, SBloodLineCost::kMaxItems);
    for (int i = 0; i < items; ++i)
      if (!in.Read(&cost.items[i], int(sizeof cost.items[i]))) return true;
    in.ReadValue(&cost.power);
    in.ReadValue(&cost.money);
  }
  return true;
}

// A skill id from the server whose key would not fit an int names no skill: key 0.
int BloodLineSkillKey(int skillId, int level) {
  const int64_t key = int64_t(skillId) * 1000 + level % 1000;
  return key < INT_MIN || key > INT_MAX ? 0 : int(key);
}

int BloodLineVialId(int power, int maxPower, int vialBase) {
  if (maxPower == 0) return 0;
  // Capped before the conversion, which a large power would overflow; below zero every
  // share is an empty vial, so the floor only keeps the conversion in range.
  int percent = int(std::clamp(power * 100.0 / maxPower, -100.0, 100.0));
  int tenths = percent / 10 + (percent % 10 >= 5 ? 1 : 0);
  return tenths < 1 ? 0 : vialBase + tenths - 1;
}

int BloodLineSkillUnlockLevel(int skillId, const i32 ids[4]) {
  for (int i = 0; i < 4; ++i)
    if (ids[i] == skillId) return kBloodLineUnlockLevels[i];
  return 0;
}

int BloodLineRequiredLevel(int cap, int level) {
  if (level == 30) return 60;
  return std::max(cap, 2 * level - 1);
}

int HighestAwakeSkillLevel(int liShuLevel) {
  int m = int(std::ceil(liShuLevel / 2.0));
  if (m >= 30 && liShuLevel < 60) --m;
  return std::min(m, 30);
}

const char* BloodLineStateName(int state) {
  static const char* const kNames[] = {"none", "血脉初醒", "血脉融合", "血脉崛起", "血脉沸腾", "血脉返祖", "血脉传承", "血脉无双"};
  return state >= 0 && state < 8 ? kNames[state] : "unknow";
}

const char* BloodLinePartName(int part) {
  static const char* const kNames[] = {"契合", "血魄", "精魂", "力枢"};
  return part >= 0 && part < 4 ? kNames[part] : "unkonw";
}
