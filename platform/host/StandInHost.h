// The stand-in game client: the IGameHost that the module is started with, every
// service filled, over an in-memory game state. What the module does ends up in one
// trace. It installs the Win32 seams (clock, debugger output, posted messages,
// program starts), so only one host may exist at a time.
//
// A test takes a service away by setting its field (m_pNetwork …) or its getter's
// answer (m_answers.sound …) to null.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/RecordingVaskel.h"
#include "platform/host/StandInCharacterState.h"
#include "platform/host/StandInGameData.h"
#include "platform/host/StandInGameState.h"
#include "platform/host/StandInLogger.h"
#include "platform/host/StandInMessageCenter.h"
#include "platform/host/StandInMsgRegistry.h"
#include "platform/host/StandInNetwork.h"
#include "platform/host/StandInObjects.h"
#include "platform/host/StandInOptions.h"
#include "platform/host/StandInPacketHub.h"
#include "platform/host/StandInPrograms.h"
#include "platform/host/StandInResourceFactory.h"
#include "platform/host/StandInScene.h"
#include "platform/host/StandInSceneActors.h"
#include "platform/host/StandInScriptCaller.h"
#include "platform/host/StandInScriptFiles.h"
#include "platform/host/StandInSound.h"
#include "platform/host/StandInTimers.h"
#include "platform/host/StandInWorldMap.h"
#include "platform/host/Trace.h"

class CStandInHost final : public IGameHost {
 public:
  // clientDir becomes m_szClientDir (without a trailing separator). The canvas, the
  // font, the file-system holder and the resource manager come from the maker's
  // libraries; a library that cannot be loaded leaves its fields null.
  explicit CStandInHost(const char* clientDir);
  ~CStandInHost();
  CStandInHost(const CStandInHost&) = delete;
  CStandInHost& operator=(const CStandInHost&) = delete;

  ISoundService* GetSoundService() override { return m_answers.sound; }
  IMessageCenter* GetMessageCenter() override { return m_answers.messageCenter; }
  IPacketHub* GetPacketHub() override { return m_answers.packetHub; }
  IScriptCaller* GetScriptCaller() override { return m_answers.scriptCaller; }
  IClickGuard* GetClickGuard() override { return m_answers.clickGuard; }
  IWorldMapService* GetWorldMapService() override { return m_answers.worldMap; }
  ILaunchInfo* GetLaunchInfo() override { return m_answers.launchInfo; }
  IFeatureSwitch* GetFeatureSwitch() override { return m_answers.featureSwitch; }
  IAccountAuth* GetAccountAuth() override { return m_answers.accountAuth; }
  ITeamService* GetTeamService() override { return m_answers.team; }
  int GetClientType() override { return m_clientType; }
  int GetZoneKind() override { return m_zoneKind; }
  void SetMoviePlaying(int playing) override { m_moviePlaying = playing; }
  int IsFeatureEnabled() override { return m_featureEnabled; }
  int GetZoneLevelLimit() override { return m_zoneLevelLimit; }
  IPackageService* GetPackageService() override { return m_answers.packages; }
  IItemUseService* GetItemUseService() override { return m_answers.itemUse; }
  ISkillSetService* GetSkillSetService() override { return m_answers.skillSets; }
  ISkillText* GetSkillText() override { return m_answers.skillText; }
  IWordFilter* GetWordFilter() override { return m_answers.wordFilter; }
  IBattleTeamService* GetBattleTeamService() override { return m_answers.battleTeam; }
  IClientHelper* GetClientHelper() override { return m_answers.clientHelper; }
  ISkillModifier* GetSkillModifier() override { return m_answers.skillModifier; }
  IMountService* GetMountService() override { return m_answers.mounts; }

  // ---- the module ------------------------------------------------------------------
  // The started module's manager goes into m_pVaskel behind a recording pass-through.
  void AttachModule(IVaskel* vaskel);
  IVaskel* Module() const { return m_vaskel.GetTarget(); }
  // The pass-through the module reaches its own manager by.
  CRecordingVaskel* Passthrough() { return &m_vaskel; }
  // A mouse message as the client's window procedure hands it on: to the module
  // first; a left press that no window took lands in the game world, which offers
  // the point to what the cursor carries.
  u32 DeliverMouse(u32 msg, u32 wParam, long lParam);
  // Releases the module; its timers and listeners that are still registered are
  // dropped (so that nothing calls into the freed module) and described in *left.
  void StopModule(std::vector<std::string>* left);

  // Hands the messages posted to the main window back to the module's OnMessage, as
  // the client's message loop does, until none is left (at most 1000 a call: a
  // module that posts from OnMessage forever must not hang the host).
  void PumpPosted();
  bool QuitPosted() const { return m_quitPosted; }
  // Paints the module's whole desktop onto the canvas, as the client does each frame.
  void PaintDesktop();

  // ---- game state ------------------------------------------------------------------------
  // `set KEY VALUE` of scenarios; a setter answers false for a value it cannot take.
  typedef std::function<bool(const std::string& value)> StateSetter;
  // A family of keys "PREFIX.N" with an integer N ("attr.1003").
  typedef std::function<bool(int n, const std::string& value)> StateFamilySetter;
  void AddStateKey(const std::string& name, StateSetter setter);
  void AddStateKeyFamily(const std::string& prefix, StateFamilySetter setter);
  // Texts arrive as GBK. False, with *error, for an unknown key or a bad value.
  bool SetState(const std::string& key, const std::string& value, std::string* error);

  CTrace m_trace;
  CStandInLogger m_logger{&m_trace};
  CStandInNetwork m_network{&m_trace};
  CStandInTimers m_timers{&m_trace};
  CStandInMsgRegistry m_registry{&m_trace};
  CStandInPacketHub m_packetHub{&m_trace};
  CStandInGameData m_gameData{&m_trace};
  CStandInObjects m_objects{&m_gameData};
  CStandInSound m_sound{&m_trace};
  CStandInMessageCenter m_messageCenter{&m_trace};
  CStandInScriptCaller m_scriptCaller{&m_trace};
  CStandInOptions m_options{&m_trace};
  CStandInWorldMap m_worldMap;
  CStandInResourceFactory m_resFactory;
  CStandInScene m_scene;
  CStandInScriptFiles m_scriptFiles{&m_trace};
  CStandInGameState m_gameState;  // records, objects, bags, skills, icons …
  CStandInSceneActors m_sceneActors{&m_trace, &m_gameState};  // models of the characters around
  CStandInCharacterState m_characters{&m_timers, &m_trace};  // cool-downs, actors, team, services …
  CStandInPrograms m_programs{&m_trace};  // the process list and other programs' windows

  struct Answers {
    ISoundService* sound;
    IMessageCenter* messageCenter;
    IPacketHub* packetHub;
    IScriptCaller* scriptCaller;
    IWorldMapService* worldMap;
    IFeatureSwitch* featureSwitch;
    ILaunchInfo* launchInfo;
    IAccountAuth* accountAuth;
    ITeamService* team;
    // Set by the game state (item and character sides) or not stood in yet (null).
    IClickGuard* clickGuard = nullptr;
    IPackageService* packages = nullptr;
    IItemUseService* itemUse = nullptr;
    ISkillSetService* skillSets = nullptr;
    ISkillText* skillText = nullptr;
    IWordFilter* wordFilter = nullptr;
    IBattleTeamService* battleTeam = nullptr;
    IClientHelper* clientHelper = nullptr;
    ISkillModifier* skillModifier = nullptr;
    IMountService* mounts = nullptr;
  } m_answers;

  int m_clientType = 0;  // 1: the 800x600 layout
  int m_zoneKind = 0;
  int m_moviePlaying = 0;
  int m_featureEnabled = 0;  // 1: a hundred-level zone
  int m_zoneLevelLimit = 0;

 private:
  struct PostedMessage {
    UINT msg;
    WPARAM w;
    LPARAM l;
  };

  static DWORD OnTick(void* ctx);
  static void OnClockMove(DWORD ms, void* ctx);
  static void OnDebug(const char* text, void* ctx);
  static BOOL OnPost(HWND wnd, UINT msg, WPARAM w, LPARAM l, void* ctx);
  static void OnCursor(int x, int y, void* ctx);
  static BOOL OnLaunch(const char* verb, const char* program, const char* args, void* ctx);
  void LoadMakerLibraries();
  void AddStandardStateKeys();

  CRecordingVaskel m_vaskel{&m_trace};
  CLibraryHolder m_assetryDll;
  std::map<std::string, StateSetter> m_stateKeys;
  std::map<std::string, StateFamilySetter> m_stateFamilies;
  std::mutex m_postLock;
  std::deque<PostedMessage> m_postQueue;
  std::atomic<bool> m_quitPosted{false};
};
