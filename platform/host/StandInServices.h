// The social and account services of the stand-in host: team, battle team, teacher
// (with its listeners), the click guard and its gate, launch information and account
// authentication. Tests set what they answer; what the module asks of them becomes
// trace records ("team …", "battleteam …", "teacher …", "clickguard …", "auth …").
#pragma once

#include <string>
#include <vector>

#include "contract/GameHost.h"
#include "platform/host/ListenerList.h"
#include "platform/host/RecordingService.h"
#include "platform/host/Trace.h"

class CStandInTeam final : public ITeamService, public CRecordingService {
 public:
  CStandInTeam() : CRecordingService("team") {}
  u32 GetLeaderId() override { return m_leaderId; }
  // "team menu SHOW X Y" (no point: 0 0); the actor is kept in m_menuActor.
  void ShowActorMenu(const void* actor, const POINT* at, int show) override;
  int InvitePlayer(u32 playerId) override;  // "team invite ID"; answers m_inviteAnswer
  u32 GetTeamId() override { return m_teamId; }
  const u32* GetMemberIds(int* count) override;
  u64 GetMemberGuid(int index) override;  // all ones out of range
  int IsMember(u32 playerId) override;
  void SetInviteAllowed(int allowed) override;  // "team allow 0|1"
  void OnLeaveGame() override { Record("leave"); }

  u32 m_leaderId = 0;
  u32 m_teamId = 0;
  std::vector<u32> m_memberIds;
  std::vector<u64> m_memberGuids;  // by member index
  int m_inviteAnswer = 1;
  int m_inviteAllowed = 1;
  const void* m_menuActor = nullptr;
};

class CStandInBattleTeam final : public IBattleTeamService, public CRecordingService {
 public:
  CStandInBattleTeam() : CRecordingService("battleteam") {}
  void Op0() override {}
  void Op1() override {}
  int Invite(int playerId) override;
  void Op3() override {}
  int RemoveMember(int memberId) override;
  int ChangePosition(int memberId, int position) override;
  int Dissolve() override;
  int CancelDissolve() override;
  int Quit() override;
  int SendMeetingMessage(const void* record, int size) override;  // "battleteam meeting HEX"
  int SetIcon(int icon) override;
  int GetMemberCount() override { return int(m_members.size()); }
  int GetDissolveState() override { return m_dissolveState; }
  int GetHeaderNumber1() override { return m_header[0]; }
  int GetGrade() override { return m_grade; }
  int GetHeaderNumber2() override { return m_header[1]; }
  int GetIcon() override { return m_icon; }
  int GetHeaderNumber3() override { return m_header[2]; }
  int GetHeaderNumber4() override { return m_header[3]; }
  const char* GetName() override { return m_name.c_str(); }
  int GetIconCount() override { return m_iconCount; }
  IBitmap* GetIconBitmap(int icon) override;  // none; asked as "iconbitmap N"
  void Op22() override {}
  const std::vector<SBattleTeamMember>* GetMembers() override;  // null when there are none
  void Op24() override {}
  void Op25() override {}
  u32 GetDissolveTime() override { return m_dissolveTime; }
  int Op27(int first, int second) override;

  std::string m_name;
  int m_icon = 0;
  int m_iconCount = 0;
  int m_grade = 0;
  int m_header[4] = {};
  int m_dissolveState = 0;
  u32 m_dissolveTime = 0;
  std::vector<SBattleTeamMember> m_members;
  int m_answer = 1;  // of every request

 private:
  int Request(const std::string& what);
};

class CStandInTeacher final : public ITeacherService, public CRecordingService {
 public:
  CStandInTeacher() : CRecordingService("teacher") {}
  void Op0() override {}
  u32 GetTeacherId() override { return m_teacherId; }
  int GetTeacherPoints() override { return m_points; }
  void Op3() override {}
  void Op4() override {}
  void Op5() override {}
  const char* GetNotice() override { return m_notice.c_str(); }
  int PublishNotice(const char* text) override;
  void ApplyToTeacher(u32 teacherId) override;
  void Op9() override {}
  void Op10() override {}
  void ExpelApprentice(u32 memberId) override;
  void RelationAction() override;
  void PostRecruitInfo(const char* text) override;
  void DeleteOwnEntry() override;
  void RequestBoardPage(int page, int flag) override;
  void SearchBoard(int page, const char* text, int flag) override;
  u16 GetMemberCount() override { return u16(m_members.size()); }
  void Op18() override {}
  void Op19() override {}
  // Column 1 the id, column 2 the name; 0 and null off the table.
  u32 GetMemberId(int row, int column) override;
  const char* GetMemberName(int row, int column) override;
  const STeacherMember* GetMember(int index) override;
  void Op23() override {}
  void GetBoardPageInfo(int* page, int* pageCount, int* entryCount) override;
  const STeacherBoardEntry* GetBoardEntry(int index) override;
  void AddListener(ITeacherListener* l) override { m_listeners.Add(l); }
  void RemoveListener(ITeacherListener* l) override { m_listeners.Remove([l](ITeacherListener* e) { return e == l; }); }

  // Tells every listener, in the order they were added; a listener may remove
  // itself or another while told. The answer is how many were told.
  int Notify(int code, const std::vector<u8>& data);

  u32 m_teacherId = 0;
  int m_points = 0;
  std::string m_notice;
  std::vector<STeacherMember> m_members;
  std::vector<STeacherBoardEntry> m_board;
  int m_page = 0;
  int m_pages = 0;
  int m_answer = 1;  // of publishing the notice

 private:
  const STeacherMember* Member(int row) const;
  CListenerList<ITeacherListener*> m_listeners;
};

class CStandInClickGate final : public IClickGate {
 public:
  int IsOpen() override { return m_open; }
  int GetSwitch() override { return m_switch; }
  void SetSwitch(int value) override { m_switch = value; }
  int m_open = 1;
  int m_switch = 0;
};

class CStandInClickGuard final : public IClickGuard, public CRecordingService {
 public:
  explicit CStandInClickGuard(ITeacherService* teacher) : CRecordingService("clickguard"), m_pTeacher(teacher) {}
  int Command(int code, int value) override;  // "clickguard CODE VALUE"; answers 1
  IClickGate* GetGate() override { return &m_gate; }
  void Op2() override { Record("op2"); }
  void Op3() override {}
  void Op4() override {}
  void Op5() override {}
  void Op6() override {}
  void Op7() override {}
  ITeacherService* GetTeacherService() override { return m_pTeacher; }

  CStandInClickGate m_gate;

 private:
  ITeacherService* m_pTeacher;
};

class CStandInLaunchInfo final : public ILaunchInfo {
 public:
  int IsAccountLaunch() override { return m_accountLaunch; }
  const char* GetAccount() override { return m_account.c_str(); }
  const void* GetTicket(int index, int* size) override;  // null, size 0, when not set

  int m_accountLaunch = 0;
  std::string m_account;
  std::vector<u8> m_tickets[2];
};

// Account authentication: requests become "auth …" records (tickets and signatures
// by their size only: they are secrets); events tests raise reach the sinks.
class CStandInAccountAuth final : public IAccountAuth, public CRecordingService {
 public:
  CStandInAccountAuth() : CRecordingService("auth") {}
  void SetEventSink(IAuthAccountEvent* sink) override { m_sinks.Add(sink); }
  void RemoveEventSink(IAuthAccountEvent* sink) override {
    m_sinks.Remove([sink](IAuthAccountEvent* e) { return e == sink; });
  }
  int Open(const char* configPath) override;
  int SetOption(int option, int value) override;
  int Start() override;
  int Login(const char* account, const void* ticket1, int size1, const void* ticket2, int size2) override;
  int RequestSignature(int appId, int a, int b, int c, int d, int value, const void* signature, int size) override;
  // Copies the signature tests set; its size, or 0 when there is none or it does not fit.
  int FetchSignature(void* buffer, int size) override;
  int VerifySignature(const void* signature, int size) override;
  // "auth answer HEX": the record up to its last non-zero byte.
  int SendVerifyAnswer(const SAuthVerifyAnswer* answer) override;

  // To every sink: code 1 a signature (the bytes), 2 a failure (the bytes at the start
  // of a zeroed error record), 3 a verification-info record (the bytes, zero-filled to
  // size when size is larger). How many sinks were told.
  int Raise(int code, const std::vector<u8>& data, int size = 0);

  int m_answer = 1;  // of every request
  std::vector<u8> m_signature;

 private:
  int Request(const std::string& what);
  CListenerList<IAuthAccountEvent*> m_sinks;
};
