// The host's services: network, timers, script files, resources, options, scene,
// sound, messages, the script caller, the world map, the feature switch, the team,
// battle-team and teacher services, the click guard, launch and account
// information, the word filter.
#pragma once

#include <cstddef>
#include <vector>

#include "contract/HostTypes.h"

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

struct IResScript;

// A file handed over parsed: a ".cse" file as a table (script null), a ".scp" file as
// a resource script (table null); path is the path it was asked for. Each answers
// nonzero when the listener took the file.
HOST_INTERFACE IScriptFileListener {
  virtual int OnFile(ITable* table, IResScript* script, const char* path) = 0;
  virtual int OnFileUpdate(ITable* table, IResScript* script, const char* path) = 0;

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

// Resources by kind (17: icons by icon id) and the model previews: character views
// 0-3 and pet preview channels.
HOST_INTERFACE IResourceFactory {
  virtual IResource* CreateResource(int kind, int key, int keySize) = 0;
  virtual void Op11() = 0;  // prepares the scene's resources (login worker)
  virtual void ResetModel(int view) = 0;
  virtual void SetModelBody(int view, int body) = 0;
  virtual void SetModelPart(int view, int part, int model, int extra, int flag) = 0;
  virtual void SetModelDirection(int view, int direction) = 0;
  virtual void RenderModel(int view, ICanvas* canvas, const POINT* at, int flag) = 0;
  virtual void ResetPetModel(int channel) = 0;
  virtual void SetPetModel(int model, int channel) = 0;
  virtual void SetPetModelDirection(int direction, int channel) = 0;
  virtual void SetPetPreviewFlag(int flag, int channel) = 0;
  virtual void RenderPetModel(ICanvas* canvas, const POINT* at, int flag, int channel) = 0;
  virtual void ShowOtherEffects(int show) = 0;
  virtual void ShowOfficialEffects(int show) = 0;

 protected:
  ~IResourceFactory() = default;
};

HOST_INTERFACE IOptionService {
  // op 2 sets option code to value; op 1 reads it into the int that value points at.
  virtual int Register(int code, int op, intptr_t value) = 0;

 protected:
  ~IOptionService() = default;
};

// The weather IGameScene::SetWeather takes (20 bytes).
struct WeatherParams {
  i32 kind;
  i32 value;
  i32 density;
  i32 wind;
  i32 speed;
};
static_assert(sizeof(WeatherParams) == 20, "weather layout");

HOST_INTERFACE IGameScene {
  virtual void SetWeather(const void* record, int size) = 0;
  virtual void SetMinimapRect(const RECT* rect) = 0;
  virtual void SetRidingView(int view) = 0;
  virtual void SetUiHover(int kind, intptr_t value) = 0;
  virtual int MapToScene(const SHostPos* pos, POINT* out) = 0;
  virtual int MapToScreen(const SHostPos* pos, POINT* out) = 0;

 protected:
  ~IGameScene() = default;
};

HOST_INTERFACE ISoundService {
  virtual void Play(int soundId, int loop, int a, int b) = 0;
  virtual void StopAll() = 0;
  virtual void StopMusic() = 0;
  virtual int PlayMovie(const char* path) = 0;
  virtual void StopMovie() = 0;
  virtual void SetEnvirSoundPos(const POINT* at) = 0;
  virtual void PlayMapSound(int soundId) = 0;
  virtual void SetSoundVolume(int volume) = 0;  // 0..100
  virtual void SetMusicVolume(int volume) = 0;
  virtual void SetMusicMute(int mute) = 0;
  virtual void SetSoundMute(int mute) = 0;
  virtual void SetMusicLoop(int loop) = 0;
  virtual void Op23() = 0;  // called as the character leaves the world; its effect is the client's

 protected:
  ~ISoundService() = default;
};

HOST_INTERFACE IChatDisplay {
  virtual int IsLarge() = 0;
  virtual void SetLarge(bool large) = 0;
  virtual int IsLocked() = 0;

 protected:
  ~IChatDisplay() = default;
};

HOST_INTERFACE IMessageCenter {
  virtual void ShowTip(const char* text, int kind) = 0;
  virtual void ShowChannelText(int channel, const char* receiver, const char* text) = 0;
  virtual void OnMainShown() = 0;
  virtual void PanelCommand(int command) = 0;
  virtual void ShowPanel(int panel, int show) = 0;
  virtual void SetChannelFilter(int channel, int state) = 0;
  virtual void NotifyMapShown(int value) = 0;
  virtual IChatDisplay* GetChatDisplay() = 0;
  virtual const char* GetSoulName(u64 soulId) = 0;
  virtual int ResumeSoulById(u64 soulId) = 0;
  virtual void ShowCenterText(const char* text) = 0;

 protected:
  ~IMessageCenter() = default;
};

HOST_INTERFACE IScriptCaller {
  virtual int CallScript(const char* text) = 0;
  virtual int Command(int code, int value) = 0;

 protected:
  ~IScriptCaller() = default;
};

HOST_INTERFACE IWorldMapService {
  virtual void Op3() = 0;  // the interface is going away
  virtual void OnMapButton() = 0;
  virtual int RequestData(int kind, int count) = 0;
  virtual const char* GetMemberName(u32 id) = 0;  // null when unknown

 protected:
  ~IWorldMapService() = default;
};

// In slot order: IsEnabled is slot 2, IsStalling slot 7.
HOST_INTERFACE IFeatureSwitch {
  virtual void RequestActorView(u32 idLow, u32 idHigh) = 0;
  virtual void SetTradeAllowed(int allowed) = 0;
  virtual int IsEnabled(int feature) = 0;
  virtual int GetPriceRate() = 0;   // percent
  virtual int GetPriceRate2() = 0;  // percent
  virtual void Op5() = 0;
  virtual void Op6() = 0;
  virtual int IsStalling(u32 idLow, u32 idHigh) = 0;  // that player keeps a stall

 protected:
  ~IFeatureSwitch() = default;
};

HOST_INTERFACE ITeamService {
  virtual u32 GetLeaderId() = 0;
  // actor: an IGameObject or the game data; (null, null, 0) closes the menu.
  virtual void ShowActorMenu(const void* actor, const POINT* at, int show) = 0;
  virtual int InvitePlayer(u32 playerId) = 0;
  virtual u32 GetTeamId() = 0;
  virtual const u32* GetMemberIds(int* count) = 0;
  virtual u64 GetMemberGuid(int index) = 0;
  virtual int IsMember(u32 playerId) = 0;
  virtual void SetInviteAllowed(int allowed) = 0;
  virtual void OnLeaveGame() = 0;

 protected:
  ~ITeamService() = default;
};

// A battle team's member row (57 bytes).
struct SBattleTeamMember {
  u32 id;  // the member's player id
  char name[32];
  i32 value1;
  i32 value2;  // when positive, value1 is shown empty
  i32 position;  // 1 creator … 5 reserve member
  i32 cls;
  u8 online;
  u8 reserved[4];
} __attribute__((packed));
static_assert(sizeof(SBattleTeamMember) == 57 && __builtin_offsetof(SBattleTeamMember, online) == 52,
              "battle team member layout");

// In slot order from slot 2.
HOST_INTERFACE IBattleTeamService {
  virtual void Op0() = 0;
  virtual void Op1() = 0;
  virtual int Invite(int playerId) = 0;
  virtual void Op3() = 0;
  virtual int RemoveMember(int memberId) = 0;
  virtual int ChangePosition(int memberId, int position) = 0;
  virtual int Dissolve() = 0;
  virtual int CancelDissolve() = 0;
  virtual int Quit() = 0;
  virtual int SendMeetingMessage(const void* record, int size) = 0;
  virtual int SetIcon(int icon) = 0;
  virtual int GetMemberCount() = 0;
  virtual int GetDissolveState() = 0;  // 2 may dissolve, 4 dissolving
  virtual int GetHeaderNumber1() = 0;
  virtual int GetGrade() = 0;
  virtual int GetHeaderNumber2() = 0;
  virtual int GetIcon() = 0;
  virtual int GetHeaderNumber3() = 0;
  virtual int GetHeaderNumber4() = 0;
  virtual const char* GetName() = 0;
  virtual int GetIconCount() = 0;
  virtual IBitmap* GetIconBitmap(int icon) = 0;
  virtual void Op22() = 0;
  virtual const std::vector<SBattleTeamMember>* GetMembers() = 0;  // null: none
  virtual void Op24() = 0;
  virtual void Op25() = 0;
  virtual u32 GetDissolveTime() = 0;
  virtual int Op27(int first, int second) = 0;

 protected:
  ~IBattleTeamService() = default;
};

// One entry of a recruit board page, the service's until its next page.
#pragma pack(push, 1)
struct STeacherBoardEntry {
  u32 id;
  u8 level;  // level less one
  u8 classCode;
  u8 online;
  u8 number;
  u8 reserved8[4];
  char name[32];
  char info[32];
  char notice[256];
};
#pragma pack(pop)
static_assert(sizeof(STeacherBoardEntry) == 332 && offsetof(STeacherBoardEntry, name) == 12 &&
                  offsetof(STeacherBoardEntry, info) == 44 && offsetof(STeacherBoardEntry, notice) == 76,
              "teacher board entry layout");

// One member of the player's own relation, the teacher included.
#pragma pack(push, 1)
struct STeacherMember {
  u32 id;
  u8 level;  // level less one
  u8 reserved5;
  u8 role;  // 1 the teacher, 2 an apprentice
  u8 reserved7[2];
  u8 online;
  char name[32];
  char info[64];
};
#pragma pack(pop)
static_assert(sizeof(STeacherMember) == 106 && offsetof(STeacherMember, role) == 6 &&
                  offsetof(STeacherMember, online) == 9 && offsetof(STeacherMember, name) == 10 &&
                  offsetof(STeacherMember, info) == 42,
              "teacher member layout");

HOST_INTERFACE ITeacherListener {
  virtual int OnTeacherNotify(int code, const void* data, int size) = 0;  // codes 1-8 in the low 16 bits

 protected:
  ~ITeacherListener() = default;
};

// In slot order from slot 1.
HOST_INTERFACE ITeacherService {
  virtual void Op0() = 0;
  virtual u32 GetTeacherId() = 0;
  virtual int GetTeacherPoints() = 0;
  virtual void Op3() = 0;
  virtual void Op4() = 0;
  virtual void Op5() = 0;
  virtual const char* GetNotice() = 0;
  virtual int PublishNotice(const char* text) = 0;
  virtual void ApplyToTeacher(u32 teacherId) = 0;
  virtual void Op9() = 0;
  virtual void Op10() = 0;
  virtual void ExpelApprentice(u32 memberId) = 0;
  virtual void RelationAction() = 0;
  virtual void PostRecruitInfo(const char* text) = 0;
  virtual void DeleteOwnEntry() = 0;
  virtual void RequestBoardPage(int page, int flag) = 0;
  virtual void SearchBoard(int page, const char* text, int flag) = 0;
  virtual u16 GetMemberCount() = 0;
  virtual void Op18() = 0;
  virtual void Op19() = 0;
  virtual u32 GetMemberId(int row, int column) = 0;
  virtual const char* GetMemberName(int row, int column) = 0;
  virtual const STeacherMember* GetMember(int index) = 0;
  virtual void Op23() = 0;
  virtual void GetBoardPageInfo(int* page, int* pageCount, int* entryCount) = 0;
  virtual const STeacherBoardEntry* GetBoardEntry(int index) = 0;
  virtual void AddListener(ITeacherListener* l) = 0;
  virtual void RemoveListener(ITeacherListener* l) = 0;

 protected:
  ~ITeacherService() = default;
};

// Gates a click may pass (one switch the windows read and set).
HOST_INTERFACE IClickGate {
  virtual int IsOpen() = 0;
  virtual int GetSwitch() = 0;
  virtual void SetSwitch(int value) = 0;

 protected:
  ~IClickGate() = default;
};

HOST_INTERFACE IClickGuard {
  virtual int Command(int code, int value) = 0;
  virtual IClickGate* GetGate() = 0;
  virtual void Op2() = 0;
  virtual void Op3() = 0;
  virtual void Op4() = 0;
  virtual void Op5() = 0;
  virtual void Op6() = 0;
  virtual void Op7() = 0;
  virtual ITeacherService* GetTeacherService() = 0;

 protected:
  ~IClickGuard() = default;
};

HOST_INTERFACE ILaunchInfo {
  virtual int IsAccountLaunch() = 0;  // nonzero: a signature is needed
  virtual const char* GetAccount() = 0;
  virtual const void* GetTicket(int index, int* size) = 0;  // 1 or 2

 protected:
  ~ILaunchInfo() = default;
};

// The error record of a failed fetch or verify; its layout is the service's.
struct SAuthError {
  u8 reserved0[4];
  i32 code;
  u8 reserved8[4];
  char text[244];  // zero-terminated within the field
};
static_assert(sizeof(SAuthError) == 256, "auth error layout");

// One security factor of the verification-info record; past the first two bytes the
// body is the factor type's own.
struct SAuthFactor {
  int8_t type;  // 1 questions, 2 mobile code, 3 question or picture, 4 token, 5 voice call
  int8_t useState;  // 2: set up and usable
  u8 body[1544];
};
static_assert(sizeof(SAuthFactor) == 1546, "auth factor layout");

// What the account-security service asks the player to prove.
struct SAuthVerifyInfo {
  u8 first;
  u8 count;  // entries filled; the dialogs look at all five
  SAuthFactor factors[5];
} __attribute__((packed));
static_assert(sizeof(SAuthVerifyInfo) == 7732, "verification info layout");

// The player's answer, sent back to the service.
struct SAuthVerifyAnswer {
  u8 bytes[7732];
};
static_assert(sizeof(SAuthVerifyAnswer) == 7732, "verification answer layout");

// What the account-security service reports to the sink it was given, in slot order.
HOST_INTERFACE IAuthAccountEvent {
  virtual void OnFetchAuthSignal(const void* signature, int length) = 0;
  virtual void OnFetchAuthSignalFail(const SAuthError* error) = 0;
  // size: how many bytes of the record the service holds.
  virtual void OnAuthVerifyInfo(const SAuthVerifyInfo* info, int size) = 0;

 protected:
  ~IAuthAccountEvent() = default;
};

HOST_INTERFACE IAccountAuth {
  virtual void SetEventSink(IAuthAccountEvent* sink) = 0;
  virtual void RemoveEventSink(IAuthAccountEvent* sink) = 0;
  virtual int Open(const char* configPath) = 0;  // "Config\VekSvrs.xml"
  virtual int SetOption(int option, int value) = 0;
  virtual int Start() = 0;
  virtual int Login(const char* account, const void* ticket1, int size1, const void* ticket2, int size2) = 0;
  virtual int RequestSignature(int appId, int a, int b, int c, int d, int value, const void* signature, int size) = 0;
  virtual int FetchSignature(void* buffer, int size) = 0;
  virtual int VerifySignature(const void* signature, int size) = 0;
  virtual int SendVerifyAnswer(const SAuthVerifyAnswer* answer) = 0;

 protected:
  ~IAccountAuth() = default;
};

// Forbidden words: the answer is nonzero when the text holds any; out (when given)
// always receives the filtered copy.
HOST_INTERFACE IWordFilter {
  virtual int HasForbiddenWords(const char* text, char* out, int outSize, int flags) = 0;

 protected:
  ~IWordFilter() = default;
};
