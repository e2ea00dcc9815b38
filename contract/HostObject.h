// The host object handed to CreateVaskelDLL: its getters in slot order, then its
// fields. Every service may be absent: callers test and skip.
#pragma once

#include "contract/Containers.h"
#include "contract/GameData.h"
#include "contract/Messages.h"
#include "contract/Objects.h"
#include "contract/Pets.h"
#include "contract/Records.h"
#include "contract/Services.h"
#include "contract/Skills.h"
#include "contract/Tables.h"
#include "contract/Vaskel.h"

HOST_INTERFACE IGameHost {
  virtual ISoundService* GetSoundService() = 0;
  virtual IMessageCenter* GetMessageCenter() = 0;
  virtual IPacketHub* GetPacketHub() = 0;
  virtual IScriptCaller* GetScriptCaller() = 0;
  virtual IClickGuard* GetClickGuard() = 0;
  virtual IFeatureSwitch* GetFeatureSwitch() = 0;
  virtual IWorldMapService* GetWorldMapService() = 0;
  virtual ILaunchInfo* GetLaunchInfo() = 0;
  virtual IAccountAuth* GetAccountAuth() = 0;
  virtual ITeamService* GetTeamService() = 0;
  virtual int GetClientType() = 0;  // 1: the 800x600 layout
  virtual int GetZoneKind() = 0;    // 2: challenge field and daily sign-in closed
  virtual void SetMoviePlaying(int playing) = 0;
  virtual int IsFeatureEnabled() = 0;  // 1 in a hundred-level zone
  virtual int GetZoneLevelLimit() = 0;
  virtual IPackageService* GetPackageService() = 0;
  virtual IItemUseService* GetItemUseService() = 0;
  virtual ISkillSetService* GetSkillSetService() = 0;
  virtual ISkillText* GetSkillText() = 0;
  virtual IWordFilter* GetWordFilter() = 0;
  virtual IBattleTeamService* GetBattleTeamService() = 0;
  virtual IClientHelper* GetClientHelper() = 0;
  virtual ISkillModifier* GetSkillModifier() = 0;
  virtual IMountService* GetMountService() = 0;

  char m_szClientDir[MAX_PATH];  // no trailing backslash
  HWND m_hMainWnd;
  ICanvas* m_pCanvas;
  IGameScene* m_pScene;
  INetworkService* m_pNetwork;
  IObjectService* m_pObjects;
  ILogger* m_pLogger;
  CLibraryHolder m_fileSystemDll;  // "Storebank.dll"
  IResMgr* m_pResMgr;
  IScriptFileService* m_pScriptFiles;
  ITimerService* m_pTimers;
  IResourceFactory* m_pResFactory;
  CLibraryHolder m_hEaselDll;  // "Easel.dll"
  IGameData* m_pGameData;
  IVaskel* m_pVaskel;
  IOptionService* m_pOptions;
  ITTFont* m_pFont;
  IDataCenter* m_pDataCenter;
  IMsgRegistry* m_pMsgRegistry;
  ISkillTable* m_pSkillTable;

 protected:
  IGameHost() = default;
  ~IGameHost() = default;
};

// The module's one export.
typedef int (*ProcCreateVaskelDLL)(IGameHost* host, IVaskel** out);

// System messages posted through IGameData::PostMsg.
enum : int { PZUV_SYSMSG = 0x403E };
// Window messages the host and the module exchange.
enum : u32 { PZUV_LOGINEVENT16 = 4025, PZUV_SETCURSOR = 33270, PZUV_WNDSHOWN = 1112 };
