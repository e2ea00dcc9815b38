// The server's helper settings (PZUV_HELPERCFG_DATA) handed to the store: its values
// are read only once such a message came.
#pragma once

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include <new>

#include "helper/AutoRecoverMgr.h"
#include "helper/GameHelperConfig.h"
#include "helper/GameHelperModule.h"
#include "hud/UserSetting.h"

// The helper's module-wide objects live from the module's load to its unload, which a
// test binary does not see: a fixture holding this puts them back as the load made them
// when it goes, so that the next test finds them as the first did.
class CHelperStatePutBack {
 public:
  CHelperStatePutBack() = default;
  CHelperStatePutBack(const CHelperStatePutBack&) = delete;
  CHelperStatePutBack& operator=(const CHelperStatePutBack&) = delete;
  ~CHelperStatePutBack() {
    Remake(CAutoRecoverMgr::GetInstance());
    Remake(*CGameHelperConfig::GetInstance());
    Remake(CGameHelperModule::GetInstance());
    Remake(*CUserSetting::GetInstance());  // the privilege window's stored record
  }

 private:
  template <class T>
  static void Remake(T& object) {
    object.~T();
    new (&object) T();
  }
};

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
