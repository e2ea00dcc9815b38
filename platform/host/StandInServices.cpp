/*
 * Answers the team, battle team, teacher, click guard, launch and authentication calls from member
 * data, and writes most actions down as short texts through Record. The Request helpers join the
 * two: they record the text, then return the set answer, so a call is recorded whatever its
 * answer. Plain getters mostly record nothing. Notify and Raise run the other way and pass an
 * event to the registered listeners through Deliver.
 */
#include "platform/host/StandInServices.h"

#include <algorithm>
#include <cstring>

#include "platform/host/Hex.h"

namespace {

// A null text is recorded as an empty one, since a std::string must not be built from null.
std::string Text(const char* text) { return text ? text : ""; }
// long long holds both int and u32 values unchanged, so -1 and 4000000000 each print as they are.
std::string Num(long long v) { return std::to_string(v); }

}  // namespace

// ---- Team --------------------------------------------------------------------------------

void CStandInTeam::ShowActorMenu(const void* actor, const POINT* at, int show) {
  // Hiding the menu forgets the actor, whichever one is passed.
  m_menuActor = show ? actor : nullptr;
  Record("menu " + Num(show) + " " + Num(at ? at->x : 0) + " " + Num(at ? at->y : 0));
}

int CStandInTeam::InvitePlayer(u32 playerId) {
  Record("invite " + Num(playerId));
  return m_inviteAnswer;
}

// An empty team answers null with a count of 0. Otherwise the pointer goes into m_memberIds and
// lasts only until that vector changes.
const u32* CStandInTeam::GetMemberIds(int* count) {
  if (count) *count = int(m_memberIds.size());
  return m_memberIds.empty() ? nullptr : m_memberIds.data();
}

u64 CStandInTeam::GetMemberGuid(int index) {
  // An index out of range answers all ones, which tells it apart from a stored id of 0. The bound
  // is the guid list's own size, not that of m_memberIds, so the two lists must be kept in step.
  return index >= 0 && index < int(m_memberGuids.size()) ? m_memberGuids[size_t(index)] : ~u64(0);
}

int CStandInTeam::IsMember(u32 playerId) {
  return std::find(m_memberIds.begin(), m_memberIds.end(), playerId) != m_memberIds.end() ? 1 : 0;
}

void CStandInTeam::SetInviteAllowed(int allowed) {
  m_inviteAllowed = allowed;
  Record("allow " + Num(allowed));
}

// ---- Battle team -------------------------------------------------------------------------

int CStandInBattleTeam::Request(const std::string& what) {
  Record(what);
  return m_answer;
}

int CStandInBattleTeam::Invite(int playerId) { return Request("invite " + Num(playerId)); }
int CStandInBattleTeam::RemoveMember(int memberId) { return Request("remove " + Num(memberId)); }
int CStandInBattleTeam::ChangePosition(int memberId, int position) {
  return Request("position " + Num(memberId) + " " + Num(position));
}
int CStandInBattleTeam::Dissolve() { return Request("dissolve"); }
int CStandInBattleTeam::CancelDissolve() { return Request("canceldissolve"); }
int CStandInBattleTeam::Quit() { return Request("quit"); }
int CStandInBattleTeam::SendMeetingMessage(const void* record, int size) {
  // A null record or a size of 0 or less becomes length 0; without the test a negative size would
  // turn into a huge size_t.
  return Request("meeting " + ToHex(record, record && size > 0 ? size_t(size) : 0));
}
int CStandInBattleTeam::SetIcon(int icon) { return Request("icon " + Num(icon)); }
IBitmap* CStandInBattleTeam::GetIconBitmap(int icon) {
  Record("iconbitmap " + Num(icon));
  // The request is recorded, but there is no bitmap for any icon, so callers must accept null.
  return nullptr;
}
int CStandInBattleTeam::Op27(int first, int second) { return Request("op27 " + Num(first) + " " + Num(second)); }

const std::vector<SBattleTeamMember>* CStandInBattleTeam::GetMembers() {
  // No members is answered as null, not as an empty vector.
  return m_members.empty() ? nullptr : &m_members;
}

// ---- Teacher -----------------------------------------------------------------------------

int CStandInTeacher::PublishNotice(const char* text) {
  Record("notice " + Text(text));
  return m_answer;
}
void CStandInTeacher::ApplyToTeacher(u32 teacherId) { Record("apply " + Num(teacherId)); }
void CStandInTeacher::ExpelApprentice(u32 memberId) { Record("expel " + Num(memberId)); }
void CStandInTeacher::RelationAction() { Record("relation"); }
void CStandInTeacher::PostRecruitInfo(const char* text) { Record("recruit " + Text(text)); }
void CStandInTeacher::DeleteOwnEntry() { Record("delete"); }
void CStandInTeacher::RequestBoardPage(int page, int flag) { Record("board " + Num(page) + " " + Num(flag)); }
void CStandInTeacher::SearchBoard(int page, const char* text, int flag) {
  // The text is recorded last, unlike in the parameter order, because it may hold blanks that
  // would blur the numbers after it.
  Record("search " + Num(page) + " " + Num(flag) + " " + Text(text));
}

// The shared bounds check of the member getters: null for a negative row or one past the end.
const STeacherMember* CStandInTeacher::Member(int row) const {
  return row >= 0 && row < int(m_members.size()) ? &m_members[size_t(row)] : nullptr;
}

u32 CStandInTeacher::GetMemberId(int row, int column) {
  // Only column 1 holds the id; another column or an unknown row answers 0.
  const STeacherMember* m = column == 1 ? Member(row) : nullptr;
  return m ? m->id : 0;
}

const char* CStandInTeacher::GetMemberName(int row, int column) {
  // Only column 2 holds the name; another column or an unknown row answers null.
  const STeacherMember* m = column == 2 ? Member(row) : nullptr;
  return m ? m->name : nullptr;
}

const STeacherMember* CStandInTeacher::GetMember(int index) { return Member(index); }

void CStandInTeacher::GetBoardPageInfo(int* page, int* pageCount, int* entryCount) {
  // Each output may be null and is then skipped. The entry count is the size of the whole m_board,
  // while page and page count are separate values not worked out from it.
  if (page) *page = m_page;
  if (pageCount) *pageCount = m_pages;
  if (entryCount) *entryCount = int(m_board.size());
}

const STeacherBoardEntry* CStandInTeacher::GetBoardEntry(int index) {
  return index >= 0 && index < int(m_board.size()) ? &m_board[size_t(index)] : nullptr;
}

int CStandInTeacher::Notify(int code, const std::vector<u8>& data) {
  // The first function accepts every listener. An empty data vector may give a null pointer, so
  // listeners must go by the size.
  return m_listeners.Deliver([](ITeacherListener*) { return true; },
                             [&](ITeacherListener* l) { l->OnTeacherNotify(code, data.data(), int(data.size())); });
}

// ---- Click guard, launch, authentication --------------------------------------------------

int CStandInClickGuard::Command(int code, int value) {
  Record(Num(code) + " " + Num(value));
  return 1;
}

const void* CStandInLaunchInfo::GetTicket(int index, int* size) {
  // Indexes 1 and 2 stand for slots 0 and 1; any other index has no ticket and answers null with
  // size 0, as an empty ticket does.
  const std::vector<u8>* ticket = index == 1 || index == 2 ? &m_tickets[index - 1] : nullptr;
  if (size) *size = ticket ? int(ticket->size()) : 0;
  return ticket && !ticket->empty() ? ticket->data() : nullptr;
}

int CStandInAccountAuth::Request(const std::string& what) {
  Record(what);
  return m_answer;
}

int CStandInAccountAuth::Open(const char* configPath) { return Request("open " + Text(configPath)); }
int CStandInAccountAuth::SetOption(int option, int value) { return Request("option " + Num(option) + " " + Num(value)); }
int CStandInAccountAuth::Start() { return Request("start"); }
int CStandInAccountAuth::Login(const char* account, const void*, int size1, const void*, int size2) {
  // Only the sizes of the two byte blocks are recorded, not their contents: blocks of 16 and 32
  // bytes end the text with "16 32".
  return Request("login " + Text(account) + " " + Num(size1) + " " + Num(size2));
}
int CStandInAccountAuth::RequestSignature(int appId, int a, int b, int c, int d, int value, const void*, int size) {
  return Request("sign " + Num(appId) + " " + Num(a) + " " + Num(b) + " " + Num(c) + " " + Num(d) + " " + Num(value) +
                 " " + Num(size));
}

int CStandInAccountAuth::FetchSignature(void* buffer, int size) {
  // All or nothing: for a 128-byte signature a 100-byte buffer is left untouched and the answer is
  // 0, the same as when no signature is set.
  if (m_signature.empty() || !buffer || size < int(m_signature.size())) return 0;
  memcpy(buffer, m_signature.data(), m_signature.size());
  return int(m_signature.size());
}

int CStandInAccountAuth::VerifySignature(const void*, int size) { return Request("verify " + Num(size)); }
int CStandInAccountAuth::SendVerifyAnswer(const SAuthVerifyAnswer* answer) {
  if (!answer) return 0;
  // Trailing zeros are left out of the record while zeros between other bytes stay: 31 00 32 00 00
  // is cut to 31 00 32, and an all-zero answer to length 0.
  size_t end = sizeof answer->bytes;
  while (end > 0 && answer->bytes[end - 1] == 0) --end;
  return Request("answer " + ToHex(answer->bytes, end));
}

int CStandInAccountAuth::Raise(int code, const std::vector<u8>& data, int size) {
  std::vector<u8> bytes = data;
  // Short data is padded with zeros and longer data is never cut: 3 bytes with size 8 become 8,
  // with size 2 they stay 3. Code 2 ignores size and pads to a whole SAuthError, because its sink
  // gets no length to check.
  size_t least = code == 2 ? sizeof(SAuthError) : size_t(std::max(size, 0));
  if (bytes.size() < least) bytes.resize(least);
  // Sinks get a pointer into this local copy, so they must copy whatever they want to keep after
  // the call.
  const u8* p = bytes.empty() ? nullptr : bytes.data();
  int n = int(bytes.size());
  return m_sinks.Deliver([](IAuthAccountEvent*) { return true; }, [&](IAuthAccountEvent* s) {
    // The code picks the one method called on each sink; a code outside 1 to 3 calls none.
    if (code == 1) s->OnFetchAuthSignal(p, n);
    if (code == 2) s->OnFetchAuthSignalFail(reinterpret_cast<const SAuthError*>(p));
    if (code == 3) s->OnAuthVerifyInfo(reinterpret_cast<const SAuthVerifyInfo*>(p), n);
  });
}
