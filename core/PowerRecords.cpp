#include "core/PowerRecords.h"

#include <strings.h>

#include <cstring>

#include "core/HostPtr.h"

std::vector<SPowerRecord> g_PowerRecords;

void ResetPowerRecords() {
  g_PowerRecords.clear();
  g_PowerRecords.resize(kPowerCount, SPowerRecord{});
}

int IsPowerLedByPlayer(const SPowerRecord& record, int playerKey) {
  IObjectService* objects = g_pGameHost ? g_pGameHost->m_pObjects : nullptr;
  if (!objects) return 0;
  const char* name = objects->GetNameText();
  if (!name || playerKey == 0 || u32(playerKey) != record.rulerId) return 0;
  // The record's name is a fixed field the server fills: never read past it.
  char ruler[sizeof record.rulerName + 1] = {};
  memcpy(ruler, record.rulerName, sizeof record.rulerName);
  return strcasecmp(name, ruler) == 0 ? 1 : 0;
}

u8 GetLedPowerState() {
  IGameData* data = GameData();
  if (!data) return 0;
  int key = data->GetCharacterNumber();
  if (key <= 0) return 0;
  for (const SPowerRecord& record : g_PowerRecords)
    if (IsPowerLedByPlayer(record, key)) return record.number;
  return 0;
}
