#include "helper/GameHelperConfig.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/SysLog.h"
#include "core/Utility.h"
#include "helper/AutoRecoverMgr.h"
#include "platform/win32/Win32.h"

namespace {

// Passed to the profile functions as it is: the file layer finds it in the current
// directory, the client directory the client runs in.
constexpr char kHelperFile[] = "Data\\Scp\\GameHelperPlugin.ini";
constexpr char kRecordKey[] = "GameHelper";
constexpr int kChannel = 5;
constexpr int kSubChannel = 9;
constexpr u16 kDataType = 8;   // server to client
constexpr u16 kSaveType = 9;   // client to server
constexpr int kDataStampAt = 134;
constexpr int kDataPairsAt = 138;
constexpr int kPairBlockSize = CGameHelperConfig::kMaxServerPairs * 6;  // {u16 key, u32 value}

CGameHelperConfig g_helperConfig;

// Ends the record's reading at the first field that is not there; what was read stays.
#define CHK_COND_LOG_RET(cond, text)                                                       \
  do {                                                                                     \
    if (!(cond)) {                                                                         \
      SysLog("ERROR!!! CHK_COND_LOG_RET, %s, at(%s,%d)", text, __FILE_NAME__, __LINE__);   \
      return;                                                                              \
    }                                                                                      \
  } while (0)

// The character whose section holds the record; null without one.
const char* PlayerName() {
  if (!g_pGameHost || !g_pGameHost->m_pGameData) return nullptr;
  const char* name = g_pGameHost->m_pGameData->GetPlayerName();
  return name && *name ? name : nullptr;
}

// A value of fixed width at the archive's position; false past the end.
template <typename T>
bool ReadValue(CDataArchive& arch, T& value) {
  return arch.Read(&value, int(sizeof value));
}

}  // namespace

CGameHelperConfig* CGameHelperConfig::GetInstance() { return &g_helperConfig; }

// At process exit the host may be gone: only what is still kept is undone.
CGameHelperConfig::~CGameHelperConfig() { m_registrations.ReleaseAll(); }

void CGameHelperConfig::StopListen() { m_registrations.RemovePacketListener(this, kChannel, kSubChannel); }

bool CGameHelperConfig::IsKeptWhenOff(int key) {
  return key == kKeyStrongRecover || key == kKeyStrongRecoverHp || key == kKeySwitchedOff;
}

bool CGameHelperConfig::StoreHotKeyText(int key, const char* text) {
  static const char kMessage[] = "快捷键只支持单快捷键，可设置范围为‘A’~‘Z’、‘a’~‘z’、‘0’~‘9’，请重新设置!";
  if (!text || !text[0]) {
    SetValue(key, 0, true);
  } else if (IsValidHotkeyText(text)) {
    SetValue(key, text[0], true);
  } else {
    ShowSystemMsg(kMessage, int(strlen(kMessage)) + 1);
    return false;
  }
  return true;
}

int CGameHelperConfig::FindInList(int firstKey, int count, int id) const {
  for (int k = firstKey; id > 0 && k < firstKey + count; ++k)
    if (GetValue(k) == id) return k;
  return 0;
}

int CGameHelperConfig::FreePlaceFor(int firstKey, int count, int id) const {
  for (int k = firstKey; k < firstKey + count; ++k) {
    const int value = GetValue(k);
    if (value == id) return -1;
    if (value <= 0) return k;
  }
  return 0;
}

bool CGameHelperConfig::IsValidHotkeyText(const char* text) {
  if (!text || !text[0] || text[1]) return false;
  char c = text[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// ---- values ---------------------------------------------------------------------------------

// Until the server's data arrived, and while the helper is off or not granted, the
// helper parts read 0, so that nothing runs on settings the server has not confirmed.
int CGameHelperConfig::GetValue(int key) const {
  if (key != kKeyGraphicSetting) {
    if (!IsOn() && !IsKeptWhenOff(key)) return 0;
    if (!m_active || m_serverStamp == 0) return 0;
  }
  auto it = m_local.find(key);
  return it == m_local.end() ? 0 : it->second;
}

void CGameHelperConfig::SetValue(int key, int value, bool keepOnServer) {
  m_local[key] = value;
  if (keepOnServer) m_serverKept[key] = value;
  Save(keepOnServer);
}

const char* CGameHelperConfig::GetString(int key) const {
  if (!IsOn() || !m_active) return nullptr;
  auto it = m_texts.find(key);
  return it == m_texts.end() ? nullptr : it->second.c_str();
}

void CGameHelperConfig::SetString(int key, const char* text) {
  m_texts[key] = text ? text : "";
  Save(false);
}

bool CGameHelperConfig::IsOn() const {
  auto it = m_local.find(kKeySwitchedOff);
  return it == m_local.end() || it->second <= 0;
}

void CGameHelperConfig::SwitchOnOff(bool on) {
  SetValue(kKeySwitchedOff, on ? 0 : 1, false);
  AfterChange();
}

void CGameHelperConfig::SetActive(bool active) {
  m_active = active;
  AfterChange();
}

// The helper's own auto-play (fighting, mode 1, or pick-up, mode 2) must not run on the
// settings it was started with; the client's HOME-key function (mode 0) is the player's.
void CGameHelperConfig::AfterChange() {
  CAutoRecoverMgr::GetInstance().LoadConfig();
  IPacketHub* hub = g_pGameHost ? g_pGameHost->GetPacketHub() : nullptr;
  if (hub && hub->IsAutoPlayOn() && hub->GetAutoPlayMode() != 0) hub->StopAutoPlay();
}

void CGameHelperConfig::Reset() {
  SetValue(kKeyShouting, 0, false);
  m_serverStamp = 0;
  m_local.clear();
  m_serverKept.clear();
  m_texts.clear();
}

// The on/off switch and the strong recovery survive a reset.
void CGameHelperConfig::ResetAll() {
  for (auto& [key, value] : m_local)
    if (!IsKeptWhenOff(key)) value = 0;
  for (auto& [key, value] : m_serverKept)
    if (!IsKeptWhenOff(key)) value = 0;
  for (auto& [key, text] : m_texts) text.clear();
  Save(true);
  AfterChange();
}

// ---- the ini record ------------------------------------------------------------------------------

void CGameHelperConfig::Load() {
  if (m_serverStamp) return;
  // Without a player there is no section, and the read fails like any other.
  const char* name = PlayerName();
  uint8_t record[kRecordSize] = {};
  if (!GetPrivateProfileStructA(name, kRecordKey, record, sizeof record, kHelperFile)) {
    SysLog("-----------error:%d", int(GetLastError()));
    return;
  }

  CDataArchive arch(record, sizeof record);
  m_local.clear();
  uint32_t n = 0;
  CHK_COND_LOG_RET(ReadValue(arch, n), "arch.ReadValue(n)");
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t k = 0;
    int32_t v = 0;
    CHK_COND_LOG_RET(ReadValue(arch, k), "arch.ReadValue(k)");
    CHK_COND_LOG_RET(ReadValue(arch, v), "arch.ReadValue(v)");
    m_local[int(k)] = v;
  }

  m_texts.clear();
  uint32_t m = 0;
  CHK_COND_LOG_RET(ReadValue(arch, m), "arch.ReadValue(m)");
  for (uint32_t i = 0; i < m; ++i) {
    uint32_t k = 0;
    uint32_t len = 0;
    char str[kMaxTextLen + 1] = {};
    CHK_COND_LOG_RET(ReadValue(arch, k), "arch.ReadValue(k)");
    CHK_COND_LOG_RET(ReadValue(arch, len), "arch.ReadValue(len)");
    CHK_COND_LOG_RET(len < sizeof(str), "len < sizeof(str)");
    if (len > 0) CHK_COND_LOG_RET(arch.Read(str, int(len)), "arch.Read(str, len)");
    m_texts[int(k)] = str;
  }
}

// The record holds what fits in its 2048 bytes, pairs before texts, each in key order;
// a text goes in whole, so one of 128 bytes or more ends the texts Load takes back.
void CGameHelperConfig::Save(bool send) {
  if (m_serverStamp == 0) return;
  const char* name = PlayerName();
  if (name) {
    int room = kRecordSize - 8;  // the two counts
    std::vector<std::pair<int, int>> pairs;
    for (const auto& [key, value] : m_local) {
      if (m_serverKept.count(key)) continue;
      if (room < 8) break;
      pairs.emplace_back(key, value);
      room -= 8;
    }
    std::vector<std::pair<int, std::string_view>> texts;
    for (const auto& [key, text] : m_texts) {
      if (int64_t(room) < 8 + int64_t(text.size())) break;
      texts.emplace_back(key, std::string_view(text));
      room -= int(8 + text.size());
    }

    uint8_t record[kRecordSize] = {};
    CDataArchive arch(record, sizeof record);
    arch.WriteValue(uint32_t(pairs.size()));
    for (const auto& [key, value] : pairs) {
      arch.WriteValue(uint32_t(key));
      arch.WriteValue(int32_t(value));
    }
    arch.WriteValue(uint32_t(texts.size()));
    for (const auto& [key, text] : texts) {
      arch.WriteValue(uint32_t(key));
      arch.WriteValue(uint32_t(text.size()));
      if (!text.empty()) arch.Write(text.data(), int(text.size()));
    }
    WritePrivateProfileStructA(name, kRecordKey, record, sizeof record, kHelperFile);
  }
  if (send) SendToServer();
}

// ---- the server's copy ---------------------------------------------------------------------------

void CGameHelperConfig::SendToServer() {
  uint8_t buffer[4096];
  CDataArchive arch(buffer, sizeof buffer);
  arch.WriteValue(u16(5));
  arch.WriteValue(u16(kSubChannel));
  arch.WriteValue(kSaveType);
  arch.WriteValue(m_serverStamp);
  int pairs = 0;
  for (const auto& [key, value] : m_serverKept) {
    if (pairs == kMaxServerPairs) break;
    arch.WriteValue(u16(key));
    arch.WriteValue(uint32_t(value));
    ++pairs;
  }
  static const uint8_t zeros[kPairBlockSize] = {};
  if (pairs < kMaxServerPairs) arch.Write(zeros, (kMaxServerPairs - pairs) * 6);
  SendArchive(arch);
}

void CGameHelperConfig::StartListen() { m_registrations.AddPacketListener(this, kChannel, kSubChannel); }

// data: u16 type 8, 132 bytes the store does not read, u32 stamp, then up to 512 pairs
// {u16 key, u32 value} ended by key 0. Nothing is read before the size is known to hold
// all of it. Only the auto-recover manager is told: the helper's auto-play is left running.
int CGameHelperConfig::OnPacket(const u16* packet, int size) {
  if (!packet || size < 2) return 0;
  if (packet[0] != kDataType) return 1;
  if (size < kDataPairsAt + kPairBlockSize) return 0;
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(packet);
  memcpy(&m_serverStamp, bytes + kDataStampAt, sizeof m_serverStamp);
  m_serverKept.clear();
  uint8_t block[kPairBlockSize];
  memcpy(block, bytes + kDataPairsAt, sizeof block);
  CDataArchive arch(block, sizeof block);
  for (int i = 0; i < kMaxServerPairs; ++i) {
    u16 key = 0;
    uint32_t value = 0;
    if (!ReadValue(arch, key) || key == 0 || !ReadValue(arch, value)) break;
    m_local[key] = int(value);
    m_serverKept[key] = int(value);
  }
  CAutoRecoverMgr::GetInstance().LoadConfig();
  return 1;
}
