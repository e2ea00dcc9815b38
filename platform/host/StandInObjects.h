// The game objects around the player, by 64-bit object id; later subsystems put
// their objects in.
#pragma once

#include <map>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/StandInGameData.h"

class CStandInObjectTable final : public IObjectTable {
 public:
  IGameObject* Find(u32 low, u32 high) override;
  // In id order.
  IGameObject* const* GetObjects(int* count) override;

  std::map<u64, IGameObject*> m_objects;

 private:
  std::vector<IGameObject*> m_list;
};

class CStandInObjects final : public IObjectService {
 public:
  explicit CStandInObjects(CStandInGameData* gameData) : m_pGameData(gameData) {}
  IObjectTable* GetObjectTable() override { return &m_table; }
  int GetMapId() override { return m_pGameData->m_mapId; }
  const char* GetNameText() override { return m_pGameData->m_playerName.c_str(); }

  CStandInObjectTable m_table;

 private:
  CStandInGameData* m_pGameData;
};
