// The request that opens the family map: the server answers on channel 12.
#pragma once

#include "contract/GameHost.h"

#pragma pack(push, 1)
struct SFamilyMapRequest {
  u16 mainId = 12;
  u16 subId = 63;
  u16 command = 300;
  u32 requester = 0;  // IGameData::GetMapLoadState when sent
  u32 replyFlag = 0;  // 1: the answer is for the helper plug-in
};
#pragma pack(pop)
static_assert(sizeof(SFamilyMapRequest) == 14);

// Sends it whole; nothing without the network sender.
void SendFamilyMapRequest(u32 replyFlag);
