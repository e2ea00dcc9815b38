// The game state the core helpers read, beyond the player's attributes: item,
// equipment, actor, pet-skill and power records; live objects; the player's bags,
// equipment, skills, states, camp and pets; the skill table; icons; the feature switch
// and the team, each family declared in its StandInGameState… header. Tests fill the
// members; scenarios use the `set` keys that each family's Register…Keys adds
// (docs/scenario.md).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "contract/GameHost.h"
#include "contract/HostTypes.h"
#include "platform/host/StandInGameStateContainers.h"
#include "platform/host/StandInGameStateData.h"
#include "platform/host/StandInGameStateObjects.h"
#include "platform/host/StandInGameStatePets.h"
#include "platform/host/StandInGameStateRecords.h"
#include "platform/host/StandInGameStateServices.h"
#include "platform/host/StandInGameStateSkills.h"
#include "platform/host/StandInServices.h"

class CStandInHost;

struct CStandInItemServices;

class CStandInGameState : private CStandInContainer::Notifier {
 public:
  CStandInGameState();
  CStandInGameState(const CStandInGameState&) = delete;
  CStandInGameState& operator=(const CStandInGameState&) = delete;
  ~CStandInGameState();

  // Puts the records, services and data objects into the host and adds the `set` keys.
  void Attach(CStandInHost* host);

  // A new object in the host's object table (replacing one of the same id).
  CStandInObject* AddObject(u64 id, int kind);
  // An icon image (a 32 x 32 bitmap) for the icon id, in the host's resource factory.
  bool AddIcon(u32 iconId);

  CStandInDataCenter m_dataCenter;
  CStandInSkillTable m_skillTable;
  CStandInFeatureSwitch m_featureSwitch;
  CStandInTeam m_team;
  CStandInSkillData m_skills;
  CStandInStateList m_states;
  CStandInEquipData m_equipment;
  CStandInBagData m_bags;
  CStandInHostility m_hostility;
  CStandInSummonList m_summons;
  CStandInPowerData m_power;
  CStandInCultivation m_cultivation;
  CStandInMetasoulService m_metasoul;
  CStandInEudemonData m_eudemonEquip{8};
  CStandInEudemonData m_eudemonDepot{36};
  CStandInPetData m_pets;
  std::map<u64, std::unique_ptr<CStandInObject>> m_objects;
  std::unique_ptr<CStandInItemServices> m_items;  // made by Attach

 private:
  // The `set` keys of each family, in the file of that family (StandInGameStateRecords.cpp …).
  void RegisterRecordKeys();
  void RegisterObjectKeys();
  void RegisterContainerKeys();
  void RegisterGameDataKeys();
  void RegisterSkillKeys();
  void RegisterPetKeys();
  void RegisterServiceKeys();
  // Window event 0 through the module's manager; update message 1, kind 7, through
  // the registry.
  void TellWindow(int wndId, const int* cells, int count) override;
  void TellWatchers(CStandInContainer* container) override;
  int ObjectAttr(u64 objectId, int attr) override;
  int AskPut(CStandInContainer* container, u64 objectId, int cell) override;
  void TellMove(CStandInContainer* container, u64 objectId, int cell, int count) override;

  CStandInHost* m_pHost = nullptr;
  std::vector<IBitmap*> m_icons;
};
