// The client's copy of who holds each of the 49 powers (strongholds) of the power
// map, and the question other windows ask of it: which power does the player rule?
#pragma once

#include <cstddef>
#include <vector>

#include "contract/GameHost.h"

#pragma pack(push, 1)
struct SPowerRecord {
  u8 number;  // 1..49: the power, its city and its territory id
  u8 side;
  u8 occupied;
  u16 signUpCount;
  u32 rulerId;  // compared with IGameData::GetCharacterNumber
  u32 reserved;
  char holderName[32];
  char secondName[32];
  char rulerName[32];  // compared without regard to case with the player's name
};
// A clan as the power messages carry it: the holder of a record (its bytes from
// rulerId on), or a side of a battle.
struct SPowerClan {
  u32 clanId;  // 0: none
  u32 reserved;
  char firstName[32];
  char secondName[32];
  char leaderName[32];
};
#pragma pack(pop)
static_assert(sizeof(SPowerRecord) == 109);
static_assert(sizeof(SPowerClan) == 104 && sizeof(SPowerRecord) - offsetof(SPowerRecord, rulerId) == sizeof(SPowerClan),
              "a record ends with its holder clan");

constexpr int kPowerCount = 49;

// Empty until a power map window exists; then kPowerCount records, record i for power i + 1.
extern std::vector<SPowerRecord> g_PowerRecords;

// Empties the table and gives it kPowerCount zeroed records (each new power map window).
void ResetPowerRecords();
int IsPowerLedByPlayer(const SPowerRecord& record, int playerKey);
// The number of the first power the player rules, or 0.
u8 GetLedPowerState();

// Power n's record, or null outside the table.
const SPowerRecord* FindPowerRecord(int number);

// "%s(%s %s)" of holder, second and ruler name for an occupied power, else "无"; each
// name is cut at its field.
void FormatPowerHolder(const SPowerRecord& record, char* out, int size);
// The same of a clan: "无" for clan id 0.
void FormatPowerClan(const SPowerClan& clan, char* out, int size);
// A single record (its bytes at record) into the table, when its number is in it.
void StorePowerRecord(const u8* record);
