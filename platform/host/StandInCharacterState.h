// The character side of the stand-in game state and the host's services around it:
// cool-downs and the skill modifier, the player's position, portrait, name plate, map
// data, pending states and task list, actors, war souls, mounts and riding, team,
// battle team, teacher, click guard, launch information and account authentication,
// the scene's positions, the world map, the message centre, previews and auto-play.
// Tests fill the members; scenarios use the `set` keys that Attach adds
// (docs/scenario.md).
#pragma once

#include "platform/host/StandInActors.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/StandInServices.h"
#include "platform/host/StandInSkills.h"

class CStandInHost;

class CStandInCharacterState {
 public:
  CStandInCharacterState(const CStandInTimers* clock, CTrace* trace);
  CStandInCharacterState(const CStandInCharacterState&) = delete;
  CStandInCharacterState& operator=(const CStandInCharacterState&) = delete;

  // Puts the services and data objects into the host and adds the `set` keys; the
  // host's item-side state must be attached first.
  void Attach(CStandInHost* host);

  CStandInCoolDown m_coolDown;
  CStandInSkillModifier m_skillModifier;
  CStandInNamePlate m_namePlate;
  CStandInMapData m_mapData;
  CStandInWarSouls m_warSouls;
  CStandInFamily m_family;
  CStandInVip m_vip;
  CStandInStateTexts m_stateTexts;
  std::map<u64, std::unique_ptr<CStandInClan>> m_clans;  // by object id
  std::map<u64, std::unique_ptr<CStandInStateList>> m_actorStates;  // by object id
  CStandInContainer m_mountBag;
  CStandInMountData m_mountData{&m_mountBag};
  CStandInMountService m_mountService;
  CStandInRiding m_riding;
  CStandInBattleTeam m_battleTeam;
  CStandInTeacher m_teacher;
  CStandInClickGuard m_clickGuard{&m_teacher};
  CStandInLaunchInfo m_launchInfo;
  CStandInAccountAuth m_accountAuth;

 private:
  void RegisterPlayerKeys();
  void RegisterSkillKeys();
  void RegisterActorKeys();
  void RegisterSocialKeys();
  void RegisterServiceKeys();

  CStandInHost* m_pHost = nullptr;
};
