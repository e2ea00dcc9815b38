#include "hud/UserSetting.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "contract/GameHost.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "helper/AutoRecoverMgr.h"
#include "platform/win32/Win32.h"

namespace {

constexpr char kSettingFile[] = "Data\\Scp\\GameSetting.ini";
constexpr char kGlobalSection[] = "brelvan2";
constexpr int kDisplayOption = 1016;
constexpr int kSanHuangRightWnd = 310;

CUserSetting g_userSetting;

void ClearSlots(SShortCutSlot* slots, int count) {
  std::fill(slots, slots + count, SShortCutSlot{-1, 0});
}

// Clears the read-only attribute: the store writes the file the installer shipped.
void MakeWritable(const char* path) {
  char hostPath[1024];
  struct stat st;
  if (Win32_HostPath(path, hostPath, sizeof hostPath) == 0 || stat(hostPath, &st) != 0) return;
  if ((st.st_mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR)) chmod(hostPath, st.st_mode | S_IRUSR | S_IWUSR);
}

BOOL WriteInt(const char* section, const char* key, int value, const char* file) {
  char text[16];
  snprintf(text, sizeof text, "%d", value);
  return WritePrivateProfileStringA(section, key, text, file);
}

int ReadInt(const char* section, const char* key, int def, const char* file) {
  return int(GetPrivateProfileIntA(section, key, def, file));
}

// Whether the host has its war soul out; without game data it has not.
bool HasSummonedSoul() {
  return g_pGameHost && g_pGameHost->m_pGameData && g_pGameHost->m_pGameData->HasSummonedSoul();
}

void SendToWnd(int wndId, int eventId, int p1, int p2) {
  if (IVaskel* vaskel = Manager()) vaskel->SendEvent(wndId, eventId, p1, p2);
}

}  // namespace

CUserSetting::CUserSetting() {
  ClearSlots(m_mainSlots, kMainSlots);
  ClearSlots(m_extraSlots, kExtraSlots);
  ClearSlots(m_ex2Slots, kExtraSlots);
}

CUserSetting::~CUserSetting() = default;

CUserSetting* CUserSetting::GetInstance() { return &g_userSetting; }

// The relative path goes to the profile functions as it is: the file layer finds it in
// the current directory, which is the client directory the client runs in. The file
// is made writable on every use, since the client directory may have been replaced.
const char* CUserSetting::FilePath() {
  MakeWritable(kSettingFile);
  return kSettingFile;
}

const char* CUserSetting::SectionOf(const char* section) const {
  if (section && *section) return section;
  return m_actorKey.empty() ? nullptr : m_actorKey.c_str();
}

// ---- global values and the server-owned switches ------------------------------------------

int CUserSetting::GetInt(const char* key, int def, int fromCache) {
  if (!key) return def;
  if (fromCache) {
    auto it = m_cache.find(key);
    return it == m_cache.end() ? def : it->second;
  }
  return ReadInt(kGlobalSection, key, def, FilePath());
}

int CUserSetting::SetInt(const char* key, int value, int toCache) {
  if (!key) return 0;
  if (toCache) {
    m_cache[key] = value;
    return 1;
  }
  return WriteInt(kGlobalSection, key, value, FilePath()) ? 1 : 0;
}

const char* CUserSetting::GetGlobalString(const char* key, const char* def) {
  const char* file = FilePath();
  if (!def) def = "";
  if (!key)
    snprintf(m_text, sizeof m_text, "%s", def);
  else
    GetPrivateProfileStringA(kGlobalSection, key, def, m_text, sizeof m_text, file);
  return m_text;
}

int CUserSetting::SetGlobalString(const char* key, const char* value) {
  const char* file = FilePath();
  if (!key) return 0;
  return WritePrivateProfileStringA(kGlobalSection, key, value ? value : "", file) ? 1 : 0;
}

void CUserSetting::LoadGlobal() {
  const char* file = FilePath();
  m_saveAccount = ReadInt(kGlobalSection, "saveaccount", 0, file);
  m_fullScreen = ReadInt(kGlobalSection, "fullscreen", 1, file);
  m_usingPassport = ReadInt(kGlobalSection, "usingpassport", 0, file);
  m_globalLoaded = true;
}

// The host's display mode at shut-down is what the next start puts back.
void CUserSetting::SaveGlobal() {
  const char* file = FilePath();
  WriteInt(kGlobalSection, "saveaccount", m_saveAccount, file);
  if (g_pGameHost && g_pGameHost->m_pOptions)
    g_pGameHost->m_pOptions->Register(kDisplayOption, 1, reinterpret_cast<intptr_t>(&m_fullScreen));
  WriteInt(kGlobalSection, "fullscreen", m_fullScreen, file);
  WriteInt(kGlobalSection, "usingpassport", m_usingPassport, file);
}

// ---- per-character values -------------------------------------------------------------------

// Section names cannot hold square brackets; both become "(" so that sections
// filed under such names are found again.
void CUserSetting::SetActorName(const char* key) {
  m_actorKey = key ? key : "";
  std::replace(m_actorKey.begin(), m_actorKey.end(), '[', '(');
  std::replace(m_actorKey.begin(), m_actorKey.end(), ']', '(');
}

int CUserSetting::GetActorInt(const char* key, int def, const char* section) {
  const char* name = SectionOf(section);
  if (!key || !name) return def;
  return ReadInt(name, key, def, FilePath());
}

// Answers 1 even when nothing could be written, as callers expect of it.
int CUserSetting::SetActorInt(const char* key, int value, const char* section) {
  const char* name = SectionOf(section);
  if (key && name) WriteInt(name, key, value, FilePath());
  return 1;
}

// A filed layout: its key and the log texts of its operations.
struct CUserSetting::SLayout {
  const char* key;
  const char* noSection;  // loading without a section
  const char* damaged;    // the filed value is missing, of another length or fails its checksum
  const char* noSave;     // saving without a section
};

const CUserSetting::SLayout CUserSetting::kMainLayout = {"shortcut", "LoadShortCut fail!", "LoadShortCut fail  2!",
                                                         "SaveShortCut fail!"};
const CUserSetting::SLayout CUserSetting::kExtraLayout = {"eshortcut", "LoadExtraShortCut fail!",
                                                          "LoadExtraShortCut fail  2!", "SaveExtraShortCut fail!"};
const CUserSetting::SLayout CUserSetting::kEx2Layout = {"ex2", "LoadEx2 fail!", "LoadEx2 fail  2!", "SaveEx2 fail!"};

// Reads the layout into stored only when the filed value is whole; false, logged, otherwise.
bool CUserSetting::ReadLayout(const SLayout& layout, const char* section, SShortCutSlot* stored, int count) {
  SShortCutSlot read[kMainSlots];
  const char* file = FilePath();
  if (!GetPrivateProfileStructA(section, layout.key, read, count * sizeof(SShortCutSlot), file)) {
    LogPrintf(HostLogger(), "%s", layout.damaged);
    return false;
  }
  std::copy(read, read + count, stored);
  return true;
}

int CUserSetting::LoadLayout(const SLayout& layout, SShortCutSlot* out, const char* section, SShortCutSlot* stored,
                             int count) {
  const char* name = SectionOf(section);
  if (!name) {
    LogPrintf(HostLogger(), "%s", layout.noSection);
    return 0;
  }
  if (!ReadLayout(layout, name, stored, count)) ClearSlots(stored, count);
  if (out) std::copy(stored, stored + count, out);
  return 1;
}

int CUserSetting::SaveLayout(const SLayout& layout, const SShortCutSlot* slots, const char* section,
                             SShortCutSlot* stored, int count) {
  const char* name = SectionOf(section);
  if (!name || !slots) {
    LogPrintf(HostLogger(), "%s", layout.noSave);
    return 0;
  }
  std::copy(slots, slots + count, stored);
  WritePrivateProfileStructA(name, layout.key, stored, count * sizeof(SShortCutSlot), FilePath());
  return 1;
}

int CUserSetting::LoadShortCut(SShortCutSlot* out, const char* section) {
  return LoadLayout(kMainLayout, out, section, m_mainSlots, kMainSlots);
}

int CUserSetting::SaveShortCut(const SShortCutSlot* slots, const char* section) {
  return SaveLayout(kMainLayout, slots, section, m_mainSlots, kMainSlots);
}

// While the war soul is out, a failed read keeps the slot types the bar holds, and
// the first slot is handed out as it is; otherwise it becomes the bar's type 49.
int CUserSetting::LoadExtraShortCut(SShortCutSlot* out, const char* section) {
  const char* name = SectionOf(section);
  if (!name) {
    LogPrintf(HostLogger(), "%s", kExtraLayout.noSection);
    return 0;
  }
  bool soulOut = HasSummonedSoul();
  if (!ReadLayout(kExtraLayout, name, m_extraSlots, kExtraSlots)) {
    for (SShortCutSlot& slot : m_extraSlots) {
      slot.id = 0;
      if (!soulOut) slot.type = -1;
    }
  }
  if (out) {
    std::copy(m_extraSlots, m_extraSlots + kExtraSlots, out);
    if (!soulOut) out[0].type = 49;
  }
  return 1;
}

int CUserSetting::SaveExtraShortCut(const SShortCutSlot* slots, const char* section) {
  return SaveLayout(kExtraLayout, slots, section, m_extraSlots, kExtraSlots);
}

int CUserSetting::LoadEx2(SShortCutSlot* out, const char* section) {
  return LoadLayout(kEx2Layout, out, section, m_ex2Slots, kExtraSlots);
}

int CUserSetting::SaveEx2(const SShortCutSlot* slots, const char* section) {
  return SaveLayout(kEx2Layout, slots, section, m_ex2Slots, kExtraSlots);
}

// Every character is taken to have its section: callers never write a default bar.
int CUserSetting::HasShortCut(const char*) { return 1; }

int CUserSetting::CopyActorSetting(const char*, const char*) { return 1; }

void CUserSetting::RemoveActorSetting(const char*) {}

// ---- arrays in memory ---------------------------------------------------------------------------

int* CUserSetting::FindArray(const char* key) {
  if (key && strcmp(key, "AutoRevive") == 0) return m_autoRevive;
  if (key && strcmp(key, "PetAutoRevive") == 0) return m_petAutoRevive;
  if (key && strcmp(key, "SanhuangRight") == 0) return m_sanhuangRight;
  LogPrintf(HostLogger(), "暂时不支持 其它自动回复外的数组数据存储");
  return nullptr;
}

// A count beyond the array is cut to its 16 values.
int CUserSetting::GetArray(const char* key, int* out, int count) {
  int* values = FindArray(key);
  if (!values || !out) return 0;
  count = std::clamp(count, 0, kArraySize);
  std::copy(values, values + count, out);
  return count;
}

int CUserSetting::SetArray(const char* key, const int* in, int count) {
  int* values = FindArray(key);
  if (!values || !in) return 0;
  count = std::clamp(count, 0, kArraySize);
  std::copy(in, in + count, values);
  return count;
}

// ---- privilege notices ------------------------------------------------------------------------

// data: u8 flag, then an unaligned i32 value.
int CUserSetting::UpdateVipZhanxunStatus(const void* data, int len) {
  if (!data || len < 5) {
    LogPrintf(HostLogger(), "CUserSetting::UpdateVipZhanxunStatus 收到不完整消息,长度(%d)", len);
    return 0;
  }
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  int flag = bytes[0];
  int32_t value;
  memcpy(&value, bytes + 1, sizeof value);
  if (value < 0) value = 0;
  if (flag && value)
    SendToWnd(kSanHuangRightWnd, 200, flag, value);
  else
    SendToWnd(kSanHuangRightWnd, 201, 0, 0);
  return 1;
}

// data: bytes 0 to 2 unread, u8 at 3, u8 level at 4 (255: no data), u8 count at 5,
// then an unaligned i32 value at 6.
int CUserSetting::UpdateSanhuangRight(const void* data, int len) {
  if (!data || len < 10) {
    LogPrintf(HostLogger(), "CActorPartVip::OnAction 收到不完整消息,长度(%d)", len);
    return 0;
  }
  const uint8_t* bytes = static_cast<const uint8_t*>(data);
  if (bytes[4] == 255) return 0;
  int32_t value;
  memcpy(&value, bytes + 6, sizeof value);
  m_sanhuangRight[0] = bytes[4];
  m_sanhuangRight[1] = value;
  m_sanhuangRight[2] = bytes[5];
  m_sanhuangRight[3] = bytes[3];
  ApplySanHuangRight(m_sanhuangRight);
  return 1;
}
