// The power map's messages on packet channel 21: the list request and the city click
// it sends, and the pages, single records and own state the server answers with.
#pragma once

#include "contract/GameHost.h"
#include "core/PowerRecords.h"

enum : u16 {
  POWER_LIST_REQ = 10,
  POWER_CITY_CLICK = 11,
  POWER_LIST = 15,
  POWER_RECORD = 16,
  POWER_OWN_STATE = 18,
};

constexpr int kPowerChannel = 21;
constexpr int kPowersPerPage = 30;

#pragma pack(push, 1)
struct SPowerListHeader {
  u16 subCommand;
  u32 reserved;
  i32 total;
  i32 page;
  i32 count;
};
#pragma pack(pop)
static_assert(sizeof(SPowerListHeader) == 18);

// The two values the server's own-state message sets, kept by the power map.
struct SPowerMapState {
  u8 ownPower = 0;
  u8 warPhase = 0;
};

// One channel-21 packet, starting with its sub-command: 1 for every packet of at least
// 2 bytes, 0 for a null or shorter one. Pages and records go into g_PowerRecords.
int OnPowerMapPacket(const void* data, int size, SPowerMapState* state);

void SendPowerListRequest();
void SendPowerCityClick(u8 city);
