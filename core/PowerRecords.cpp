/*
 * Keeps a table of power records indexed by number minus one, fills it from raw message bytes, and
 * answers who rules or holds a power. ResetPowerRecords must run first: until then the table is
 * empty, stores are ignored and lookups find nothing.
 */
#include "core/PowerRecords.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

constexpr int kRecordSize = int(sizeof(SPowerRecord));

// "%s(%s %s)" of the three names, each cut at its field; "无" when there is no holder.
void FormatNames(bool held, const char* first, const char* second, const char* leader, char* out, int size) {
  if (!out || size <= 0) return;
  if (!held) {
    CopyGbkCut(out, size_t(size), "无");
    return;
  }
  CopyGbkCut(out, size_t(size),
             StrFormat("%s(%s %s)", FieldText(first, 32).c_str(), FieldText(second, 32).c_str(),
                       FieldText(leader, 32).c_str())
                 .c_str());
}

}  // namespace

std::vector<SPowerRecord> g_PowerRecords;

void ResetPowerRecords() {
  // Cleared first because resize alone would keep the records already there.
  g_PowerRecords.clear();
  g_PowerRecords.resize(kPowerCount, SPowerRecord{});
}

int IsPowerLedByPlayer(const SPowerRecord& record, int playerKey) {
  IObjectService* objects = g_pGameHost ? g_pGameHost->m_pObjects : nullptr;
  if (!objects) return 0;
  const char* name = objects->GetNameText();
  // Zeroed records carry rulerId 0, so a player key of 0 must not match them. The id and the name
  // both have to agree.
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

const SPowerRecord* FindPowerRecord(int number) {
  // Number 49 maps to index 48. The pointer goes into the table and does not survive
  // ResetPowerRecords.
  return number >= 1 && size_t(number) <= g_PowerRecords.size() ? &g_PowerRecords[size_t(number) - 1] : nullptr;
}

void FormatPowerHolder(const SPowerRecord& r, char* out, int size) {
  FormatNames(r.occupied != 0, r.holderName, r.secondName, r.rulerName, out, size);
}

void FormatPowerClan(const SPowerClan& clan, char* out, int size) {
  FormatNames(clan.clanId != 0, clan.firstName, clan.secondName, clan.leaderName, out, size);
}

void StorePowerRecord(const u8* record) {
  const size_t index = size_t(record[0]) - 1;
  // The caller must supply a full kRecordSize bytes. Number 0 would wrap the index, and 50 falls
  // past the last record; both are ignored.
  if (record[0] != 0 && index < g_PowerRecords.size()) memcpy(&g_PowerRecords[index], record, kRecordSize);
}
