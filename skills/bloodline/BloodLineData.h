// The player's blood line: the attribute snapshot, the server's record that the state
// page keeps, the static definition of a blood line, and the values several windows
// derive from them.
#pragma once

#include "contract/GameHost.h"

// Attributes 1110 to 1122, read in this order; all zero without the game data.
struct SBloodLineAttrs {
  i32 bloodLineId;  // below 1: none yet
  i32 power;
  i32 state;  // 0..7; below 1: not awakened
  i32 partLevel[4];
  i32 unread[2];  // 1117, 1118
  i32 skillLevel[4];  // of SBloodLineData::skillIds, in order

  static SBloodLineAttrs Read();
};
static_assert(sizeof(SBloodLineAttrs) == 52, "blood-line attribute snapshot");

struct SBloodLineLevelValues {
  i32 awakeSecondsPerDay;
  i32 maxPower;
  i32 refillCost;
  i32 hp;
  i32 physAttack;
  i32 magicAttack;
  i32 physDefence;
  i32 magicDefence;
  i32 transformMultiplier;  // thousandths
};
static_assert(sizeof(SBloodLineLevelValues) == 36, "blood-line level values");

// Counts only when itemId and count are both set; the bag's itemId and altItemId add up.
struct SBloodLineCostItem {
  i32 itemId;
  i32 altItemId;
  i32 count;
};
static_assert(sizeof(SBloodLineCostItem) == 12, "blood-line cost item");

// One cost record as kept: on the wire it is n, n items, power, money.
struct SBloodLineCost {
  static constexpr int kMaxItems = 5;
  i32 n;
  SBloodLineCostItem items[kMaxItems];
  i32 power;  // below 0: the target is at its top level
  i32 money;
};

struct SBloodLineData {
  static constexpr int kFixedSize = 96;  // the bytes before the cost records
  static constexpr int kCostCount = 5;   // the state, then the four parts
  i32 skillId;
  i32 awakeSeconds;
  SBloodLineLevelValues current;
  SBloodLineLevelValues next;
  i32 skillIds[4];
  SBloodLineCost cost[kCostCount];
};
static_assert(__builtin_offsetof(SBloodLineData, cost) == SBloodLineData::kFixedSize, "blood-line record head");

// Event 1009 of the state page: result is written.
struct SBloodLineSkillQuery {
  i32 skillId;
  i32 level;
  i32 result;
};
static_assert(sizeof(SBloodLineSkillQuery) == 12, "blood-line skill query");

// IDataCenter::GetAwakeDef, as far as the windows read it; its hover text follows it
// (SAwakeRecord).
struct SAwakeDef {
  i32 id;
  i32 unread;
  char name[32];
  i32 light[4];  // left, top, right, bottom, in page coordinates
  i32 lightTravel;
  i32 lightAnims[3];
  char desc[256];
};
static_assert(sizeof(SAwakeDef) == 328 && __builtin_offsetof(SAwakeDef, desc) == 72, "awakening definition layout");

// The whole awakening record: the definition, then its hover text.
struct SAwakeRecord {
  SAwakeDef def;
  char hoverText[1024];  // zero-terminated within the field
};
static_assert(__builtin_offsetof(SAwakeRecord, hoverText) == 328, "awakening record layout");

// IDataCenter::GetAwakeModelDef: the awakened form's parts and where it is drawn.
struct SAwakeModelDef {
  i32 unread;
  struct {
    i32 slot;  // a body part, 0..31
    i32 model;
  } parts[4];
  i32 unread2[4];
  i32 viewX;
  i32 viewY;
};
static_assert(sizeof(SAwakeModelDef) == 60, "awakened model layout");

// "NQP_BloodLine_ReqQueryData?1=%d&2=%d"; nothing without the script caller.
void ReqBloodLineQuery(int kind, int arg);

// Event 1001's record over the record kept: false (nothing changed) for fewer than 96
// bytes or no data. Each cost record is cleared before it is read; a failed count or
// item read ends the reading there.
bool ReadBloodLineData(const void* data, int size, SBloodLineData* out);

// id x 1000 + level mod 1000.
int BloodLineSkillKey(int skillId, int level);
// The vial animation of the power: 0 for no vial, else vialBase + tenths - 1.
int BloodLineVialId(int power, int maxPower, int vialBase);
// The 力枢 unlock level (11, 21, 31, 51) of the skill's place in ids; 0 when absent.
int BloodLineSkillUnlockLevel(int skillId, const i32 ids[4]);
// The 力枢 level that learning the skill at that level needs.
int BloodLineRequiredLevel(int cap, int level);
// The highest awakening-skill level that the 力枢 level allows.
int HighestAwakeSkillLevel(int liShuLevel);

const char* BloodLineStateName(int state);
const char* BloodLinePartName(int part);

extern const int kBloodLineUnlockLevels[4];
