// The interfaces between the game client (the host) and this module: the host object
// handed to CreateVaskelDLL with its services, and the window manager IVaskel that
// the module hands back. Every service may be absent: callers test and skip.
#pragma once

#include <cstdint>

#include "core/LibraryHolder.h"
#include "platform/basalt/Logger.h"
#include "platform/orlith/TimeAxis.h"
#include "platform/win32/Win32.h"

#define HOST_INTERFACE struct __attribute__((visibility("default")))

struct ICanvas;
struct ITTFont;
struct IBitmap;
struct IResMgr;
class XWindow;
class CPlayerLeadBubbleWnd;
struct IGameObject;
struct ITable;
struct IViewBoxItem;

typedef uint8_t u8;
typedef uint16_t u16;
typedef uint32_t u32;
typedef int32_t i32;
typedef uint64_t u64;

// ---- Callbacks the module hands to the host ------------------------------------------------

// A listener the host added for (window id, event number) through IVaskel::AddListener.
HOST_INTERFACE IWndListener {
  virtual void OnWndEvent(int p1, int p2, int* status) = 0;

 protected:
  ~IWndListener() = default;
};

// The answer of the message box (window 10) or the input box (window 20).
HOST_INTERFACE IMsgBoxCallback {
  virtual int OnMsgBoxResult(int wndId, int result, int param, int checked) = 0;

 protected:
  ~IMsgBoxCallback() = default;
};

// What the mouse cursor carries while the player drags an item or picks a target.
HOST_INTERFACE ICursorOperation {
  virtual int GetKind() = 0;  // 2 view-box drag, 14 sell
  virtual int OnTargetCell(int containerKind, int value) = 0;
  virtual int OnTargetItem(const u64* objectId, int value) = 0;
  virtual int OnTargetPoint(const POINT* point, int value) = 0;
  virtual IViewBoxItem* GetCarriedItem() = 0;
  virtual void Release() = 0;  // ends the operation; it deletes itself
  virtual ~ICursorOperation() = default;
};

// ---- Server messages --------------------------------------------------------------------------

HOST_INTERFACE IUpdateEvent {
  virtual u16 GetMsgId() = 0;
  virtual const void* GetData(int* size) = 0;

 protected:
  ~IUpdateEvent() = default;
};

HOST_INTERFACE IAction {
  virtual u16 GetMsgId() = 0;
  virtual const void* GetData(int* size) = 0;

 protected:
  ~IAction() = default;
};

HOST_INTERFACE IUpdateListener {
  virtual void OnUpdate(IUpdateEvent* e) = 0;

 protected:
  ~IUpdateListener() = default;
};

HOST_INTERFACE IActionListener {
  virtual void OnAction(IAction* msg) = 0;

 protected:
  ~IActionListener() = default;
};

HOST_INTERFACE INotifyListener {
  virtual void OnNotify(u16 msgId, const void* data, int size) = 0;

 protected:
  ~INotifyListener() = default;
};

// Registration of listeners by message id, kind and source (the object whose changes
// are meant, or null). The tag names the registration in the host's traces.
HOST_INTERFACE IMsgRegistry {
  virtual int RegisterUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source, const char* tag) = 0;
  virtual int UnregisterUpdateListener(IUpdateListener* l, u16 msgId, int kind, const void* source) = 0;
  virtual int RegisterActionListener(IActionListener* l, u16 msgId, int kind, const void* source, const char* tag) = 0;
  virtual int UnregisterActionListener(IActionListener* l, u16 msgId, int kind, const void* source) = 0;
  virtual int RegisterNotifyListener(INotifyListener* l, u16 msgId, const char* tag) = 0;
  virtual int UnregisterNotifyListener(INotifyListener* l, u16 msgId) = 0;

 protected:
  ~IMsgRegistry() = default;
};

// Sub-protocol packets by channel.
HOST_INTERFACE IPacketListener {
  virtual void OnPacket(const u16* packet, int size) = 0;

 protected:
  ~IPacketListener() = default;
};

HOST_INTERFACE IPacketHub {
  virtual int AddPacketListener(IPacketListener* l, int channel, int subChannel) = 0;
  virtual int RemovePacketListener(IPacketListener* l, int channel, int subChannel) = 0;
  virtual void EnableChannels(int enable) = 0;

 protected:
  ~IPacketHub() = default;
};

// ---- Services -----------------------------------------------------------------------------------

HOST_INTERFACE INetworkSession {
  virtual int GetState() = 0;  // 0 not connected
  virtual void CloseSession() = 0;

 protected:
  ~INetworkSession() = default;
};

HOST_INTERFACE INetworkService {
  virtual int Send(const void* buffer, int length) = 0;
  virtual INetworkSession* GetSession() = 0;

 protected:
  ~INetworkService() = default;
};

// The host's timers are the widget system's time axis too.
HOST_INTERFACE ITimerService : ITimeAxis {
 protected:
  ~ITimerService() = default;
};

HOST_INTERFACE IScriptFileListener {
  virtual void OnFile(ITable* table, const char* script, int x) = 0;
  virtual void OnFileUpdate(ITable* table, const char* script, int x) = 0;

 protected:
  ~IScriptFileListener() = default;
};

// ".cse" table files, parsed by the host.
HOST_INTERFACE IScriptFileService {
  virtual int Load(const char* path, IScriptFileListener* listener) = 0;  // nonzero when loaded
  virtual void Watch(const char* path, IScriptFileListener* listener) = 0;  // ends the registration

 protected:
  ~IScriptFileService() = default;
};

HOST_INTERFACE IResource {
  virtual IBitmap* GetImage() = 0;
  virtual void Release() = 0;

 protected:
  ~IResource() = default;
};

HOST_INTERFACE IResourceFactory {
  virtual IResource* CreateResource(int kind, int key, int keySize) = 0;
  virtual void Op11() = 0;  // prepares the scene's resources (login worker)

 protected:
  ~IResourceFactory() = default;
};

HOST_INTERFACE IOptionService {
  // op 2 sets option code to value; op 1 reads it into the int that value points at.
  virtual int Register(int code, int op, intptr_t value) = 0;

 protected:
  ~IOptionService() = default;
};

// A data object of the game data (IGameData::GetService); each id answers its own
// interface, derived from this one.
HOST_INTERFACE IDataObject {
 protected:
  ~IDataObject() = default;
};

HOST_INTERFACE IGameData {
  virtual int PostMsg(int msg, const char* text, int size) = 0;  // 0x403E: a system-message line
  virtual int GetAttr(int id) = 0;
  virtual IDataObject* GetService(int id) = 0;
  virtual u32 GetPlayerId() = 0;
  virtual u64 GetPlayerGuid() = 0;
  virtual const char* GetPlayerName() = 0;
  virtual int GetMapId() = 0;
  virtual int HasSummonedSoul() = 0;

 protected:
  ~IGameData() = default;
};

HOST_INTERFACE IObjectTable {
  virtual IGameObject* Find(u32 low, u32 high) = 0;

 protected:
  ~IObjectTable() = default;
};

HOST_INTERFACE IObjectService {
  virtual IObjectTable* GetObjectTable() = 0;
  virtual int GetMapId() = 0;

 protected:
  ~IObjectService() = default;
};

HOST_INTERFACE IGameScene {
  virtual void SetWeather(const void* record, int size) = 0;

 protected:
  ~IGameScene() = default;
};

HOST_INTERFACE ISoundService {
  virtual void Play(int soundId, int loop, int a, int b) = 0;
  virtual void StopAll() = 0;
  virtual void StopMusic() = 0;
  virtual int PlayMovie(const char* path) = 0;
  virtual void StopMovie() = 0;

 protected:
  ~ISoundService() = default;
};

HOST_INTERFACE IMessageCenter {
  virtual void ShowTip(const char* text, int kind) = 0;
  virtual void ShowChannelText(int channel, const char* receiver, const char* text) = 0;

 protected:
  ~IMessageCenter() = default;
};

HOST_INTERFACE IScriptCaller {
  virtual int CallScript(const char* text) = 0;

 protected:
  ~IScriptCaller() = default;
};

HOST_INTERFACE IWorldMapService {
  virtual void Op3() = 0;  // the interface is going away

 protected:
  ~IWorldMapService() = default;
};

struct IDataCenter;
struct ISkillTable;
struct IFeatureSwitch;
struct ITeamService;
struct ILaunchInfo;
struct IAccountAuth;

// ---- The window manager ---------------------------------------------------------------------------

// The 24 operations in slot order; the manager adds its virtual destructor after them.
HOST_INTERFACE IVaskel {
  virtual XWindow* CreateWnd(int wndId) = 0;
  virtual int DestroyWnd(int wndId) = 0;
  virtual u32 OnMessage(u32 msg, u32 wParam, long lParam) = 0;
  virtual int SendEvent(int wndId, int eventId, int p1, int p2) = 0;
  virtual int ShowWnd(int wndId, int mode) = 0;
  virtual int IsWndVisible(int wndId) = 0;
  virtual ICursorOperation* GetCursorState() = 0;
  virtual void SetCursorImage(IBitmap* image, ICursorOperation* op) = 0;
  virtual int GetCursorKind() = 0;
  virtual void ResetCursor() = 0;
  virtual int AddListener(int wndId, int eventId, IWndListener* l) = 0;
  virtual int RemoveListener(int wndId, int eventId, IWndListener* l) = 0;
  virtual void FireEvent(int wndId, int eventId, int p1, int p2) = 0;
  virtual void Release() = 0;
  virtual void EnableShowEvent(int wndId) = 0;
  virtual void DisableShowEvent(int wndId) = 0;
  virtual void MessageBox(const char* text, int button1, int button2, int button3, IMsgBoxCallback* callback,
                          const RECT* anchor, int param, int checked, int tag, const char* checkText) = 0;
  virtual void InputBox(const char* prompt, IMsgBoxCallback* callback, int maxLen, int digitsOnly,
                        int allowEmpty, int password, int tag) = 0;
  virtual int CloseTopWnd() = 0;
  virtual CPlayerLeadBubbleWnd* ShowGuideBubble(XWindow* parent, const POINT* offset, const char* text,
                                                int side, bool force) = 0;
  virtual int GetTipTexts(int typeId, IGameObject* item, char* text1, char* text2) = 0;
  virtual const char* GetItemDescText(IGameObject* item) = 0;
  virtual int GetHelperSetting(int key) = 0;
  virtual void SetHelperSetting(int key, int value, bool keepOnServer) = 0;

 protected:
  ~IVaskel() = default;  // the host ends the manager with Release
};

// ---- The host object ----------------------------------------------------------------------------------

HOST_INTERFACE IGameHost {
  virtual ISoundService* GetSoundService() = 0;
  virtual IMessageCenter* GetMessageCenter() = 0;
  virtual IPacketHub* GetPacketHub() = 0;
  virtual IScriptCaller* GetScriptCaller() = 0;
  virtual IFeatureSwitch* GetFeatureSwitch() = 0;
  virtual IWorldMapService* GetWorldMapService() = 0;
  virtual ILaunchInfo* GetLaunchInfo() = 0;
  virtual IAccountAuth* GetAccountAuth() = 0;
  virtual ITeamService* GetTeamService() = 0;
  virtual int GetClientType() = 0;  // 1: the 800x600 layout
  virtual int GetZoneKind() = 0;
  virtual void SetMoviePlaying(int playing) = 0;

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
