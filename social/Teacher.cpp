/*
 * Turns the teacher service's records into what the teacher windows show: rank names and
 * apprentice caps from points, and text rows in fixed columns. CTeacherBoardList holds borrowed
 * entry pointers in display order; Sort reorders them and Refill writes the rows, storing each
 * entry's index as item data so that EntryOfRow can lead back from a row. CTeacherConfirm carries
 * out a confirmed question and then has the message box drop its tag.
 */
#include "social/Teacher.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "chat/CustomMsgBox.h"
#include "contract/WindowIds.h"
#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XListBox.h"

namespace {

struct SRank {
  int from;
  const char* name;
  int cap;
};
// Must start at 0 and ascend by from: RankOf walks forward and stops at the first threshold above
// the points, so a row out of order would hide those after it.
const SRank kRanks[] = {
    {0, "实习", 5}, {1500, "师范", 8}, {8700, "大师", 10}, {20700, "宗师", 12}, {42300, "祖师", 15},
};

const SRank& RankOf(int points) {
  if (points < 0) points = 0;
  // 8699 points stop at index 1 (cap 8), 8700 reach index 2 (cap 10). The bound on i + 1 keeps
  // 42300 and more on the last row.
  size_t i = 0;
  while (i + 1 < std::size(kRanks) && kRanks[i + 1].from <= points) ++i;
  return kRanks[i];
}

constexpr size_t kRowBytes = 127;
constexpr int kHighLevelByte = 120;  // from here the level shows in the advanced column
constexpr int kAdvancedBase = 119;

// text left-aligned in width columns; with a precision, cut first to that many bytes at
// a whole GBK character.
void Column(std::string& row, std::string_view text, size_t width, size_t precision = std::string_view::npos) {
  if (precision != std::string_view::npos) text = text.substr(0, GbkPrefixLength(text, precision));
  row.append(text);
  // Widths count bytes, not characters. The test also keeps the unsigned subtraction from
  // wrapping; text as wide as the column or wider gets no padding.
  if (text.size() < width) row.append(width - text.size(), ' ');
}

void NumberColumn(std::string& row, int value, size_t width) { Column(row, std::to_string(value), width); }

// The level display rule: a level byte up to 119 shows as the level in the first column,
// a higher one as byte - 119 in the second (the advanced level).
void LevelColumns(std::string& row, u8 level, size_t width) {
  // Byte 0 shows as 1 and byte 119 as 120 in the first column; byte 120 shows as 1 in the second.
  // Both branches fill two columns, so the text after them stays aligned.
  if (level < kHighLevelByte) {
    NumberColumn(row, level + 1, width);
    row.append(width, ' ');
  } else {
    row.append(width, ' ');
    NumberColumn(row, level - kAdvancedBase, width);
  }
}

std::string EndRow(std::string row) {
  row.resize(GbkPrefixLength(row, kRowBytes));
  return row;
}

const char* OnlineText(u8 online) { return online ? "在线" : "不在线"; }

const char* RoleText(u8 role) {
  switch (role) {
    case 0: return "??";
    case 1: return "师父";
    case 2: return "徒弟";
    default: return "";
  }
}

}  // namespace

const char* GetTeacherRankName(int points) { return RankOf(points).name; }
int GetApprenticeCap(int points) { return RankOf(points).cap; }

ITeacherService* HostTeacherService() {
  IClickGuard* guard = g_pGameHost ? g_pGameHost->GetClickGuard() : nullptr;
  return guard ? guard->GetTeacherService() : nullptr;
}

std::string FormatTeacherBoardRow(const STeacherBoardEntry& e, const char* classText) {
  std::string row;
  Column(row, FieldText(e.name), 17, 17);
  row += ' ';
  LevelColumns(row, e.level, 9);
  Column(row, FieldText(e.info), 18);
  Column(row, OnlineText(e.online), 13);
  Column(row, classText ? classText : "", 14);
  NumberColumn(row, e.number, 2);
  return EndRow(std::move(row));
}

std::string FormatTeacherMemberRow(const STeacherMember& m) {
  std::string row;
  Column(row, FieldText(m.name), 20, 20);
  row += ' ';
  LevelColumns(row, m.level, 7);
  Column(row, RoleText(m.role), 8, 8);
  Column(row, FieldText(m.info), 18, 18);
  row += "  ";
  row += OnlineText(m.online);
  return EndRow(std::move(row));
}

// These comparisons are strict because std::sort needs a strict weak ordering: two equal entries
// must give false both ways.
bool TeacherEntryLevelLess(const STeacherBoardEntry* a, const STeacherBoardEntry* b) { return a->level < b->level; }
bool TeacherEntryLevelGreater(const STeacherBoardEntry* a, const STeacherBoardEntry* b) { return a->level > b->level; }
bool TeacherEntryNumberLess(const STeacherBoardEntry* a, const STeacherBoardEntry* b) { return a->number < b->number; }
bool TeacherEntryNumberGreater(const STeacherBoardEntry* a, const STeacherBoardEntry* b) {
  return a->number > b->number;
}
bool TeacherEntryOnlineLess(const STeacherBoardEntry* a, const STeacherBoardEntry* b) { return a->online < b->online; }
bool TeacherEntryOnlineGreater(const STeacherBoardEntry* a, const STeacherBoardEntry* b) {
  return a->online > b->online;
}
bool TeacherEntryClassLess(const STeacherBoardEntry* a, const STeacherBoardEntry* b) {
  return a->classCode < b->classCode;
}
bool TeacherEntryClassGreater(const STeacherBoardEntry* a, const STeacherBoardEntry* b) {
  return a->classCode > b->classCode;
}

// The position in this array is the sort key: 0/1 level, 2/3 number, 4/5 online, 6/7 class,
// ascending on the even key. The header links of the board pass these numbers, so the order must
// not change alone.
CTeacherBoardList::CTeacherBoardList()
    : m_comparators{TeacherEntryLevelLess,  TeacherEntryLevelGreater,  TeacherEntryNumberLess,
                    TeacherEntryNumberGreater, TeacherEntryOnlineLess, TeacherEntryOnlineGreater,
                    TeacherEntryClassLess,  TeacherEntryClassGreater} {}

void CTeacherBoardList::Sort() {
  if (m_nSortKey >= 0 && m_nSortKey < int(std::size(m_comparators)))
    std::sort(m_entries.begin(), m_entries.end(), m_comparators[m_nSortKey]);
  Refill();
}

void CTeacherBoardList::Refill() {
  IDataCenter* center = DataCenter();
  if (!center) {
    LogPrintf(HostLogger(), "ERROR: CCreateTeamWnd::Assign m_pDataCenter==NULL");
    return;
  }
  if (!m_pOwner) return;
  m_pOwner->ResetContent();
  for (size_t i = 0; i < m_entries.size(); ++i) {
    const STeacherBoardEntry* e = m_entries[i];
    m_pOwner->AddString(FormatTeacherBoardRow(*e, center->GetClassName(e->classCode)).c_str(), u32(i));
  }
}

const STeacherBoardEntry* CTeacherBoardList::EntryOfRow(int row) const {
  if (!m_pOwner || row < 0 || row >= m_pOwner->GetCount()) return nullptr;
  u32 index = m_pOwner->GetItemData(row);
  // The rows may still be those of an earlier fill after Clear or Add, so the stored index is
  // checked against the present entries.
  return index < m_entries.size() ? m_entries[index] : nullptr;
}

int CTeacherConfirm::OnMsgBoxResult(int, int result, int, int) {
  XDesktop* desktop = m_pOwner ? m_pOwner->GetDesktop() : nullptr;
  if (!desktop || !desktop->FindWindowByID(WND_MSGBOX)) return 0;
  IVaskel* vaskel = Manager();
  if (!vaskel) return 0;
  if (result == 1) {
    if (m_nTag == TEACHER_TAG_LEAVE) {
      char script[32];
      // The fixed part takes 20 characters, the longest int 11 and the terminator 1, which fills
      // the 32 bytes exactly; a longer function name needs a larger buffer.
      snprintf(script, sizeof script, "Tech_LeaveTeacher?1=%d", int(m_playerId));
      if (IScriptCaller* scripts = ScriptCaller()) scripts->CallScript(script);
    } else if (m_nTag == TEACHER_TAG_EXPEL && m_pService) {
      m_pService->ExpelApprentice(m_memberId);
    }
  }
  // Both answers, 1 to go ahead and 0 to decline, drop the tag, even when the action found no
  // service or script caller. Other results leave it in place.
  if (result == 0 || result == 1) vaskel->SendEvent(WND_MSGBOX, CCustomMsgBox::EVENT_REMOVE_TAG, m_nTag, 0);
  return 1;
}
