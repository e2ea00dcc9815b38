// The game's state as the module reads it: the player, its attributes and the data
// objects of later subsystems, all set by tests and scenarios. System messages
// become "sysmsg TEXT" records.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/Trace.h"

class CStandInGameData final : public IGameData {
 public:
  explicit CStandInGameData(CTrace* trace) : m_pTrace(trace) {}

  // 0x403E records the text, read no further than size bytes and up to its first
  // zero; any other message is kept in m_posted. Answers 1, or 0 without text.
  int PostMsg(int msg, const char* text, int size) override;
  int GetAttr(int id) override;
  IDataObject* GetService(int id) override;
  u32 GetPlayerId() override { return m_playerId; }
  u64 GetPlayerGuid() override { return m_playerGuid; }
  const char* GetPlayerName() override { return m_playerName.c_str(); }
  int GetMapId() override { return m_mapId; }
  int HasSummonedSoul() override { return m_summonedSoul; }
  int GetCharacterNumber() override { return m_characterNumber; }
  const SHostPos* GetPlayerPos() override { return &m_pos; }
  IBitmap* GetPortrait() override { return m_pPortrait; }
  int IsPlayerDead() override { return m_dead; }
  int IsAdvanced() override { return m_advanced; }
  INamePlate* GetNamePlate() override { return m_pNamePlate; }
  const int* GetClanTotem() override { return m_clanTotem; }
  u32 GetMapLoadState() override { return m_mapLoadState; }
  IMapData* GetMapData() override { return m_pMapData; }
  int GetPendingState(int kind) override;  // 0 unless set
  // "pending KIND VALUE"; the state is then clear.
  void AckPendingState(int kind, int value) override;
  const u8* GetTaskList(int* size) override {
    if (size) *size = int(m_taskList.size());
    return m_taskList.empty() ? nullptr : m_taskList.data();
  }
  void SetPlayerValue(int kind, int value) override;  // "playervalue KIND VALUE"

  struct PostedMsg {
    int msg;
    std::vector<u8> bytes;
  };

  std::map<int, int> m_attrs;  // absent attributes read 0
  std::map<int, IDataObject*> m_services;
  u32 m_playerId = 10001;
  u64 m_playerGuid = 10001;
  std::string m_playerName = "测试角色";  // GBK
  int m_mapId = 1;
  int m_summonedSoul = 0;
  int m_characterNumber = 10001;
  std::vector<PostedMsg> m_posted;
  SHostPos m_pos{0, 0};
  int m_dead = 0;
  int m_advanced = 0;
  int m_clanTotem[8] = {};
  u32 m_mapLoadState = 0;
  std::vector<u8> m_taskList;
  IBitmap* m_pPortrait = nullptr;  // not owned
  INamePlate* m_pNamePlate = nullptr;
  IMapData* m_pMapData = nullptr;
  std::map<int, int> m_pending;
  std::map<int, int> m_playerValues;

 private:
  CTrace* m_pTrace;
};
