// The server's helper settings (PZUV_HELPERCFG_DATA) handed to the store: its values
// are read only once such a message came.
#pragma once

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "helper/GameHelperConfig.h"

inline void ServerSettings(const std::vector<std::pair<u16, u32>>& pairs) {
  std::vector<uint8_t> data(3210);
  const u16 type = 8;
  const uint32_t stamp = 1;
  memcpy(data.data(), &type, 2);
  memcpy(data.data() + 134, &stamp, 4);
  size_t at = 138;
  for (const auto& [key, value] : pairs) {
    memcpy(data.data() + at, &key, 2);
    memcpy(data.data() + at + 2, &value, 4);
    at += 6;
  }
  CGameHelperConfig::GetInstance()->OnPacket(reinterpret_cast<const u16*>(data.data()), int(data.size()));
}
