// The player's client-side settings: the installation's global values and each
// character's shortcut layouts in "Data\Scp\GameSetting.ini" of the client directory,
// and the switches the server owns, which live only in memory.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// One shortcut-bar slot as the store keeps and files it.
struct SShortCutSlot {
  int32_t type;  // -1 empty, 1 or 2 an item, 3 a skill
  int32_t id;    // item type id or skill id
};
static_assert(sizeof(SShortCutSlot) == 8, "a filed slot is 8 bytes");

// The copy of the settings the server keeps, the same both ways.
#pragma pack(push, 1)
struct SUserSettingBlock {
  uint8_t present;         // 1 in every block sent; 0: not to be applied
  uint8_t mainTypes[3];    // two bits a slot, slot n at byte n / 4, bits 2 * (n % 4)
  uint8_t extraTypes[3];
  uint8_t mainIds[30];     // three bytes a slot, little-endian
  uint8_t extraIds[33];
  uint8_t switches[2];
  uint8_t autoRevive[6];
  uint8_t petAutoRevive[2];
};
#pragma pack(pop)
static_assert(sizeof(SUserSettingBlock) == 80, "the server's settings block is 80 bytes");

class CUserSetting {
 public:
  static constexpr int kMainSlots = 30;
  static constexpr int kExtraSlots = 11;  // the extra bar and the war-soul bar alike
  static constexpr int kArraySize = 16;

  CUserSetting();
  virtual ~CUserSetting();
  CUserSetting(const CUserSetting&) = delete;
  CUserSetting& operator=(const CUserSetting&) = delete;

  // The module's one store, alive from module load to unload.
  static CUserSetting* GetInstance();

  // fromCache / toCache non-zero: the server-owned switches in memory; 0: the global
  // section of the file.
  int GetInt(const char* key, int def, int fromCache);
  int SetInt(const char* key, int value, int toCache);
  // The text lives in one buffer of the store, overwritten by the next call.
  const char* GetGlobalString(const char* key, const char* def);
  int SetGlobalString(const char* key, const char* value);

  // A null section means the current character's.
  int GetActorInt(const char* key, int def, const char* section);
  int SetActorInt(const char* key, int value, const char* section);

  int LoadShortCut(SShortCutSlot* out, const char* section);  // 30 slots
  int SaveShortCut(const SShortCutSlot* slots, const char* section);
  int LoadExtraShortCut(SShortCutSlot* out, const char* section);  // 11 slots
  int SaveExtraShortCut(const SShortCutSlot* slots, const char* section);
  int LoadEx2(SShortCutSlot* out, const char* section);  // 11 slots
  int SaveEx2(const SShortCutSlot* slots, const char* section);

  // "AutoRevive", "PetAutoRevive" or "SanhuangRight"; memory only.
  int GetArray(const char* key, int* out, int count);
  int SetArray(const char* key, const int* in, int count);

  void SetActorName(const char* key);
  const char* GetActorName() const { return m_actorKey.c_str(); }

  int GetSaveAccount() const { return m_saveAccount; }
  void SetSaveAccount(int v) { m_saveAccount = v; }
  int GetFullScreen() const { return m_fullScreen; }
  void SetFullScreen(int v) { m_fullScreen = v; }
  int GetUsingPassport() const { return m_usingPassport; }
  void SetUsingPassport(int v) { m_usingPassport = v; }

  void LoadGlobal();
  void SaveGlobal();
  bool IsGlobalLoaded() const { return m_globalLoaded; }

  int HasShortCut(const char* key);
  int CopyActorSetting(const char* toKey, const char* fromKey);
  void RemoveActorSetting(const char* key);

  int IsUserSettingLoaded() const { return m_settingsLoaded; }
  void SetUserSettingLoaded(int v) { m_settingsLoaded = v; }

  // The block starts at this offset of the player's born notice.
  static constexpr int kBornNoticeBlockOffset = 261;
  // 1 when the block was whole and present and went to the store.
  int ParseUserSetting(const void* block, int len);
  // Sends the bars, switches and revive choices back to the server.
  void SendUserSetting();

  int UpdateVipZhanxunStatus(const void* data, int len);
  int UpdateSanhuangRight(const void* data, int len);

 private:
  struct SLayout;
  static const SLayout kMainLayout, kExtraLayout, kEx2Layout;
  bool ReadLayout(const SLayout& layout, const char* section, SShortCutSlot* stored, int count);
  int LoadLayout(const SLayout& layout, SShortCutSlot* out, const char* section, SShortCutSlot* stored, int count);
  int SaveLayout(const SLayout& layout, const SShortCutSlot* slots, const char* section, SShortCutSlot* stored,
                 int count);
  int* FindArray(const char* key);
  const char* SectionOf(const char* section) const;
  const char* FilePath();

  std::map<std::string, int> m_cache;
  SShortCutSlot m_mainSlots[kMainSlots];
  SShortCutSlot m_extraSlots[kExtraSlots];
  SShortCutSlot m_ex2Slots[kExtraSlots];
  int m_autoRevive[kArraySize] = {};
  int m_petAutoRevive[kArraySize] = {};
  int m_sanhuangRight[kArraySize] = {};
  std::string m_actorKey;
  int m_saveAccount = 0;
  int m_fullScreen = 0;
  int m_usingPassport = 0;
  int m_settingsLoaded = 0;

  bool m_globalLoaded = false;
  char m_text[255] = {};   // GetGlobalString's buffer
};
