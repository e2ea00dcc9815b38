// The game helper's settings: integers and a few texts by key number, kept per
// character in "Data\Scp\GameHelperPlugin.ini" under the client directory, with a
// subset kept on the game server. What the other helper parts may read is gated by
// the player's on/off switch (key 142) and by the server's grant.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "contract/GameHost.h"
#include "core/HostRegistrations.h"

class CGameHelperConfig : public IPacketListener {
 public:
  static constexpr int kRecordSize = 2048;  // the ini record, always this size
  static constexpr int kMaxTextLen = 127;   // the longest text Load takes back
  static constexpr int kMaxServerPairs = 512;

  // Keys with a meaning of their own to the store.
  enum : int {
    kKeyShouting = 36,
    kKeyStrongRecover = 139,
    kKeyStrongRecoverHp = 140,
    kKeySwitchedOff = 142,
    kKeyGraphicSetting = 145,  // read without any gating
  };

  CGameHelperConfig() = default;
  virtual ~CGameHelperConfig();
  CGameHelperConfig(const CGameHelperConfig&) = delete;
  CGameHelperConfig& operator=(const CGameHelperConfig&) = delete;

  // The module's one store, alive from module load to unload.
  static CGameHelperConfig* GetInstance();

  int GetValue(int key) const;
  void SetValue(int key, int value, bool keepOnServer);
  // Null while the helper is off or not granted; valid until the text is changed.
  const char* GetString(int key) const;
  void SetString(int key, const char* text);

  void Load();
  void Save(bool send);

  void SwitchOnOff(bool on);
  bool IsOn() const;
  void SetActive(bool active);
  bool IsActive() const { return m_active; }

  // Server data on channel 5, sub 9; 0 for data it refuses.
  int OnPacket(const u16* packet, int size) override;
  void StartListen();
  // The store outlives the manager: the manager's shut-down ends its listening.
  void StopListen();

  void Reset();
  void ResetAll();

  uint32_t GetServerStamp() const { return m_serverStamp; }

  // The settings firstKey to firstKey + count - 1 as a list of ids, 0 a free place.
  // FindInList: the key that holds id (an id above 0), else 0. FreePlaceFor: the first
  // key of 0 or less, walked in order; -1 when id stands before it, 0 when none is free.
  int FindInList(int firstKey, int count, int id) const;
  int FreePlaceFor(int firstKey, int count, int id) const;

  static bool IsValidHotkeyText(const char* text);
  // A hot-key field's text into key (kept on the server): empty clears it, one letter or
  // digit is stored as typed; any other text keeps the key, posts the hot-key message
  // and answers false.
  bool StoreHotKeyText(int key, const char* text);
  static bool IsKeptWhenOff(int key);

 private:
  void AfterChange();
  void SendToServer();

  std::map<int, int> m_local;
  std::map<int, int> m_serverKept;
  std::map<int, std::string> m_texts;
  uint32_t m_serverStamp = 0;
  bool m_active = true;
  CHostRegistrations m_registrations;
};
