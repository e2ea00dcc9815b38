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
  virtual const void* GetSource() = 0;  // the object the message is about (the game data: the player)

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
  virtual int OnPacket(const u16* packet, int size) = 0;  // 1 when the packet was taken

 protected:
  ~IPacketListener() = default;
};

HOST_INTERFACE IPacketHub {
  virtual int AddPacketListener(IPacketListener* l, int channel, int subChannel) = 0;
  virtual int RemovePacketListener(IPacketListener* l, int channel, int subChannel) = 0;
  virtual void EnableChannels(int enable) = 0;
  // The client's auto-play: mode 0 is its own HOME-key function, 1 the helper's
  // monster fighting, 2 the helper's pick-up.
  virtual int IsAutoPlayOn() = 0;
  virtual int GetAutoPlayMode() = 0;
  virtual void StopAutoPlay() = 0;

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
  // The character previews of the login screens: one view a slot, drawn by the host.
  virtual void ResetModel(int view) = 0;
  virtual void SetModelBody(int view, int body) = 0;
  virtual void SetModelPart(int view, int part, u32 model, int extra, int flags) = 0;
  virtual void SetModelDirection(int view, int direction) = 0;
  virtual void RenderModel(int view, ICanvas* canvas, const POINT* at, int flags) = 0;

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
  virtual int GetCharacterNumber() = 0;  // the identity number power rulers are known by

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
  virtual const char* GetNameText() = 0;  // the player's character name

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

// Whether the account launcher started the client, and with which account.
HOST_INTERFACE ILaunchInfo {
  virtual int IsAccountLaunch() = 0;
  virtual const char* GetAccount() = 0;

 protected:
  ~ILaunchInfo() = default;
};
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

// ---- Game data: static records, live objects and the data objects of IGameData ---------------
// Records are the host's; callers copy what they read, as the host may reuse the storage on
// the next lookup. Offsets are fixed: the records are exchanged as bytes.

struct SGuid;
struct IWorkSkill;
struct IMountData;

// Item definition (IDataCenter::GetItemDef); never null, id 0 or another id when unknown.
struct SItemDef {
  i32 id;
  char name[32];
  i32 quality;
  i32 mainType;  // 1 equipment, 2 usable goods, 3 other goods
  i32 subType;
  i32 reserved12[2];
  i32 level;  // required level minus one
  i32 reserved15;
  i32 maxStack;
  i32 reserved17;
  i32 price;
  i32 reserved19;
  i32 grade;
  i32 reserved21;
  i32 bindOnPick;
  i32 bindOnUse;
  i32 flag;
  char desc[512];
  u32 iconId;
  i32 reserved154[8];
  i32 advanceLevel;
};
static_assert(sizeof(SItemDef) == 652 && __builtin_offsetof(SItemDef, mainType) == 40 &&
                  __builtin_offsetof(SItemDef, desc) == 100 && __builtin_offsetof(SItemDef, iconId) == 612,
              "item definition layout");

// Equipment definition (IDataCenter::GetEquipDef); never null. Its head repeats SItemDef's fields.
struct SEquipDef {
  i32 id;
  char name[32];
  i32 quality;
  i32 mainType;
  i32 subType;
  i32 reserved12;
  i32 classReq;
  i32 level;
  i32 weight;
  i32 reserved16;
  i32 repairPrice;
  i32 price;
  i32 unique;
  i32 grade;
  i32 reserved21;
  i32 bindOnPick;
  i32 bindOnUse;
  i32 reserved24;
  char desc[512];
  i32 reserved153[12];
  i32 position;
  i32 reserved166[83];
  i32 suitId;  // the set the piece belongs to; 0 none
  i32 levelCap;
  i32 value;
  i32 reserved252;
  i32 officialReq;  // required official value; 0 none
  i32 skillSet;
};
static_assert(sizeof(SEquipDef) == 1020 && __builtin_offsetof(SEquipDef, position) == 660 &&
                  __builtin_offsetof(SEquipDef, suitId) == 996 && __builtin_offsetof(SEquipDef, officialReq) == 1012,
              "equipment definition layout");

// Actor template (IDataCenter::GetActorDef); null when unknown.
struct SActorDef {
  char name[32];
  u32 id;
  i32 reserved9[3];
  u32 category;  // 2, 3, 4 pets; 6, 7 summoned creatures
  i32 reserved13[38];
  u32 ownership;
  i32 reserved52[12];
};
static_assert(sizeof(SActorDef) == 256 && __builtin_offsetof(SActorDef, category) == 48 &&
                  __builtin_offsetof(SActorDef, ownership) == 204,
              "actor definition layout");

// Pet skill definition (IDataCenter::GetPetSkillDef); null when unknown.
struct SPetSkillDef {
  i32 id;
  i32 skillId;  // the skill table's id
  i32 reserved2[9];
  u8 kind;  // 0 passive, 1..3 active, 4..7 manual
  u8 reserved45[3];
  i32 reserved12[17];
  u32 iconId;
  i32 reserved30[2];
};
static_assert(sizeof(SPetSkillDef) == 128 && __builtin_offsetof(SPetSkillDef, kind) == 44 &&
                  __builtin_offsetof(SPetSkillDef, iconId) == 116,
              "pet skill definition layout");

// Power record by the state of a power (IDataCenter::GetPowerDef); null when unknown.
struct SPowerDef {
  i32 state;
  i32 value1;
  i32 value2;
  i32 reserved;
};
static_assert(sizeof(SPowerDef) == 16, "power record layout");

HOST_INTERFACE IDataCenter {
  virtual const SItemDef* GetItemDef(int itemTypeId) = 0;
  virtual const SEquipDef* GetEquipDef(int itemTypeId, int variant) = 0;
  virtual const SActorDef* GetActorDef(int templateId) = 0;
  virtual const SPetSkillDef* GetPetSkillDef(int petSkillId) = 0;
  virtual const SPowerDef* GetPowerDef(int state) = 0;
  virtual u32 GetLevelExpDef(int level) = 0;  // the experience that fills the level
  virtual u32 GetDefaultPartModel(int profession, int part, int body) = 0;

 protected:
  ~IDataCenter() = default;
};

// Skill records of the skill table.
struct SkillRecord {
  char name[32];
  i32 active;  // 1 active, else passive
  u16 castSkillId;
  u16 reserved;
  i32 useType;
  i32 equipCell;
  i32 weaponKind;
  i32 topLevel;
  i32 form;
  u32 iconIds[4];
};
static_assert(sizeof(SkillRecord) == 76, "skill record layout");

// The record of a skill group, shared by its variants.
struct SkillBaseRecord {
  char name[32];
  u32 iconIds[4];
  char text1[128];
  char text2[128];
};
static_assert(sizeof(SkillBaseRecord) == 304, "skill group record layout");

HOST_INTERFACE ISkill {
  virtual const SkillRecord* GetRecord() = 0;

 protected:
  ~ISkill() = default;
};

HOST_INTERFACE ISkillGroup {
  virtual ISkill* GetKindRecord(int kind) = 0;  // kinds 1 and 2; null when the group has none
  virtual const SkillBaseRecord* GetBaseRecord() = 0;

 protected:
  ~ISkillGroup() = default;
};

HOST_INTERFACE ISkillTable {
  virtual ISkill* GetSkill(int skillId) = 0;
  virtual ISkillGroup* GetSkillGroup(int skillId) = 0;
  // key: (level << 16) | skill id; field 0 range, 2 magic cost, 6 cool-down, 7 charge time.
  virtual int GetSkillValue(u32 key, int field) = 0;

 protected:
  ~ISkillTable() = default;
};

// ---- Live objects (IObjectTable::Find) -----------------------------------------------------------

enum : int { OBJKIND_PLAYER = 1, OBJKIND_PET = 2, OBJKIND_ITEM = 4 };

HOST_INTERFACE IObjectKindInfo {
  virtual int GetKind() = 0;
  virtual int IsCharacter() = 0;
  virtual int IsEquip() = 0;
  virtual int IsItem() = 0;

 protected:
  ~IObjectKindInfo() = default;
};

HOST_INTERFACE IObjectStatus {
  virtual int GetValue() = 0;

 protected:
  ~IObjectStatus() = default;
};

// One indexed entry of an item: an attribute or a socket.
HOST_INTERFACE IExtraEntry {
  virtual const char* GetText() = 0;
  virtual int GetInscribeKey() = 0;

 protected:
  ~IExtraEntry() = default;
};

HOST_INTERFACE IPetInfo {
  virtual const SGuid* GetKey() = 0;

 protected:
  ~IPetInfo() = default;
};

HOST_INTERFACE IGameObject {
  virtual IObjectKindInfo* GetKindInfo() = 0;  // may be null
  virtual u32 GetTypeId() = 0;                 // items
  virtual const char* GetName() = 0;           // characters
  virtual int GetAttr(int index) = 0;
  virtual int TestFlag(int mask) = 0;
  virtual int GetMountState(int index) = 0;
  // The item's state block; *size receives its length in bytes.
  virtual const void* GetSmeltState(u32* size) = 0;
  virtual IExtraEntry* GetExtraAttr(int index) = 0;  // 0..4 attributes, 7..9 sockets; null when empty
  virtual int IsDead() = 0;                          // characters
  virtual int GetVariant() = 0;                      // items
  virtual int GetExtraValue() = 0;
  virtual int GetDefId() = 0;  // actor template of pets
  virtual IObjectStatus* GetStatus() = 0;
  virtual IPetInfo* GetPetInfo() = 0;
  virtual int IsUsable() = 0;  // equipment
  virtual int IsFlagged() = 0;  // items: the item's own flag

 protected:
  ~IGameObject() = default;
};

// ---- Item containers ------------------------------------------------------------------------------

// What a view box shows; the host's container entries are such items. Unnamed slots are
// the host's own.
HOST_INTERFACE IViewBoxItem {
  virtual void Op0() = 0;
  virtual u64 GetObjectId() = 0;  // all ones: none
  virtual int GetCount() = 0;
  virtual int GetTypeId() = 0;
  virtual int Op4() = 0;
  virtual int GetParam(int index) = 0;
  virtual int Op6(int value) = 0;
  virtual int IsDisabled() = 0;
  virtual void Op8(int value) = 0;
  virtual int Op9() = 0;
  virtual void Op10(int value) = 0;
  virtual int GetCellIndex() = 0;
  virtual void Op12(int value) = 0;
  virtual int GetKind() = 0;  // 1 or 2 item, 3 skill

 protected:
  ~IViewBoxItem() = default;
};

HOST_INTERFACE IItemContainer {
  virtual int GetCellCount() = 0;
  virtual IViewBoxItem* GetItem(int cell) = 0;  // null for an empty cell
  virtual int GetItemCount() = 0;               // used cells
  virtual int Query(int a, int b) = 0;

 protected:
  ~IItemContainer() = default;
};

// ---- Data objects of IGameData::GetService, by id ----------------------------------------------

enum : int {
  DATA_SKILLS = 4,
  DATA_STATES = 10,
  DATA_EQUIPMENT = 11,
  DATA_BAGS = 12,
  DATA_HOSTILITY = 13,
  DATA_WORKSKILLS = 14,
  DATA_SUMMONS = 16,
  DATA_POWER = 21,
  DATA_CULTIVATION = 26,
  DATA_PETS = 28,
  DATA_MOUNTS = 36,
};

HOST_INTERFACE ISkillData : IDataObject {  // 4
  virtual int GetSkillLevel(u16 skillId) = 0;
  virtual int GetSkillState(int skillId) = 0;
  virtual int GetCurrentForm() = 0;
  virtual int GetFormSkillSwitch() = 0;
  virtual int GetUsedCultivationLevels() = 0;
  // A value of the skill that overrides the table's; *found non-zero when there is one.
  virtual void GetSkillValueOverride(u16 skillId, int* found, int* value) = 0;

 protected:
  ~ISkillData() = default;
};

struct SStateEntry {
  i32 stateId;
  i32 iconId;
  i32 remainMs;
};
static_assert(sizeof(SStateEntry) == 12, "state entry layout");

HOST_INTERFACE IStateList : IDataObject {  // 10
  virtual int GetCount() = 0;
  virtual const SStateEntry* GetEntry(int index) = 0;

 protected:
  ~IStateList() = default;
};

HOST_INTERFACE IEquipData : IDataObject {  // 11
  virtual IItemContainer* GetEquipped() = 0;
  virtual IItemContainer* GetContainer(int index) = 0;

 protected:
  ~IEquipData() = default;
};

HOST_INTERFACE IBagData : IDataObject {  // 12
  virtual int GetItemCount(int itemTypeId) = 0;
  // The count of that type when it reaches amount, else 0.
  virtual int CountItems(u32 itemTypeId, int amount) = 0;
  virtual IItemContainer* GetMainBag() = 0;

 protected:
  ~IBagData() = default;
};

HOST_INTERFACE IHostility : IDataObject {  // 13
  virtual int QueryHostility(IGameObject* character) = 0;  // non-zero: an enemy

 protected:
  ~IHostility() = default;
};

HOST_INTERFACE IWorkSkillData : IDataObject {  // 14
  virtual IWorkSkill* GetWorkSkill(u8 type) = 0;

 protected:
  ~IWorkSkillData() = default;
};

HOST_INTERFACE ISummonList : IDataObject {  // 16
  virtual int GetCount() = 0;
  virtual u64 GetId(int index) = 0;

 protected:
  ~ISummonList() = default;
};

HOST_INTERFACE IPowerData : IDataObject {  // 21
  virtual int GetFlag1() = 0;
  virtual int GetFlag2() = 0;

 protected:
  ~IPowerData() = default;
};

HOST_INTERFACE ICultivationData : IDataObject {  // 26
  virtual int GetCamp() = 0;
  virtual int GetCultivationLevel() = 0;

 protected:
  ~ICultivationData() = default;
};

HOST_INTERFACE IPetData : IDataObject {  // 28
  virtual int IsLoaded() = 0;
  virtual IPetInfo* GetPetInfo(const SGuid* key) = 0;
  virtual const SGuid* GetCurrentPetGuid() = 0;  // null when none
  virtual u64 GetSummonedPetId() = 0;

 protected:
  ~IPetData() = default;
};

HOST_INTERFACE IMountService : IDataObject {  // 36
  virtual IMountData* GetMountData() = 0;

 protected:
  ~IMountService() = default;
};

// ---- Services of IGameHost's getters --------------------------------------------------------------

HOST_INTERFACE IFeatureSwitch {
  virtual int IsEnabled(int feature) = 0;
  virtual int IsStalling(u32 idLow, u32 idHigh) = 0;  // that player keeps a stall
  virtual int GetPriceRate() = 0;   // percent
  virtual int GetPriceRate2() = 0;  // percent

 protected:
  ~IFeatureSwitch() = default;
};

HOST_INTERFACE ITeamService {
  virtual u32 GetLeaderId() = 0;

 protected:
  ~ITeamService() = default;
};

// ---- Parsed ".cse" tables ---------------------------------------------------------------------------

enum : u32 { TABLE_NIL = 0, TABLE_INT = 1, TABLE_DOUBLE = 2, TABLE_TEXT = 3, TABLE_TABLE = 4 };

// One element of a table: a tag and an 8-byte value at offset 8. Texts and tables are the
// table's own.
struct STableSlot {
  u32 tag;
  union alignas(8) Value {
    i32 i;
    double d;
    const char* s;
    ITable* t;
  } value;
};
static_assert(sizeof(STableSlot) == 16 && __builtin_offsetof(STableSlot, value) == 8, "table slot layout");

// A table, or one of its rows (a row's slots hold the cells).
HOST_INTERFACE ITable {
  virtual int GetCount() = 0;
  virtual STableSlot* GetSlot(int index) = 0;  // null outside 0..count-1

 protected:
  ~ITable() = default;
};
