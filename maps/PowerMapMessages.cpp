/*
 * Turns power packets into entries of the shared g_PowerRecords table and builds the two requests.
 * OnPowerMapPacket reads the sub-command and hands the packet on; the window is then told by event
 * to redraw from the table. The own-state message only fills the caller's state and asks for no
 * redraw.
 */
#include "maps/PowerMapMessages.h"

#include <cstring>

#include "contract/WindowIds.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "maps/PowerMapWnd.h"

namespace {

constexpr int kRecordSize = int(sizeof(SPowerRecord));

void AskPowerMapToRedraw() {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(WND_POWERMAP, CPowerMapWnd::WE_POWERMAP_18, 0, 0);
}

// A page is taken only whole and within the 49 powers; the checks run in 64 bits so
// that no hostile page number or count can wrap them.
bool IsValidPage(const SPowerListHeader& h, int size) {
  const int64_t total = h.total, page = h.page, count = h.count;
  // The last page of a full list has page 1 and count 19: 1 * 30 + 19 = 49 passes, while a count
  // of 20 would pass the table's end and is refused. Bytes beyond the counted records are allowed.
  return total >= 1 && total <= kPowerCount && count >= 1 && count <= kPowersPerPage && page >= 0 &&
         int64_t(size) - int64_t(sizeof h) >= count * kRecordSize && page * kPowersPerPage + count <= total;
}

void OnPowerList(const u8* data, int size) {
  if (size < int(sizeof(SPowerListHeader))) return;
  SPowerListHeader h;
  memcpy(&h, data, sizeof h);
  if (!IsValidPage(h, size)) {
    // A refused page changes no record, yet the map still redraws from what it has.
    AskPowerMapToRedraw();
    return;
  }
  if (!GameData() || !DataCenter()) return;
  const u8* record = data + sizeof h;
  for (int i = 0; i < h.count; ++i, record += kRecordSize) {
    // Page 1 starts at index 30, which holds city 31, since cities count from 1.
    size_t index = size_t(h.page) * kPowersPerPage + size_t(i);
    if (index >= g_PowerRecords.size()) break;
    memcpy(&g_PowerRecords[index], record, kRecordSize);
  }
  // A full list is page 0 and page 1: the map redraws once, after the second.
  if (h.page == 1) AskPowerMapToRedraw();
}

void OnPowerRecord(const u8* data, int size) {
  // A single record follows the 2-byte sub-command directly, without the list header.
  if (size < 2 + kRecordSize) return;
  StorePowerRecord(data + 2);
  AskPowerMapToRedraw();
}

void SendPowerMessage(u16 subCommand, const u8* body, int len) {
  u8 buffer[256];
  CDataArchive archive(buffer, sizeof buffer);
  archive.WriteValue(SSubCmd21());
  archive.WriteValue(subCommand);
  if (len > 0) archive.Write(body, len);
  SendArchive(archive);
}

}  // namespace

int OnPowerMapPacket(const void* packet, int size, SPowerMapState* state) {
  if (!packet || size < 2) return 0;
  const u8* data = static_cast<const u8*>(packet);
  u16 subCommand;
  memcpy(&subCommand, data, 2);
  switch (subCommand) {
    case POWER_LIST:
      OnPowerList(data, size);
      break;
    case POWER_RECORD:
      OnPowerRecord(data, size);
      break;
    case POWER_OWN_STATE:
      if (size >= 4 && state) {
        state->ownPower = data[2];
        state->warPhase = data[3];
      }
      break;
    default:  // other windows' sub-commands on the same channel
      break;
  }
  return 1;
}

void SendPowerListRequest() { SendPowerMessage(POWER_LIST_REQ, nullptr, 0); }

void SendPowerCityClick(u8 city) { SendPowerMessage(POWER_CITY_CLICK, &city, 1); }
