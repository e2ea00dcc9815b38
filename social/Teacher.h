// What the teacher board (312), the recruit notice editor (313) and the relation page
// (314) share: the teacher rank table, the level display rule, the row texts of the
// two lists, the board's list model and the answer to their two confirmations.
#pragma once

#include <string>
#include <vector>

#include "contract/Services.h"
#include "core/PendingQuestion.h"

class XListBox;
class XWindow;

// The service's notification codes, compared on their low 16 bits.
enum : int {
  TEACHER_RELOADED = 1,
  TEACHER_NOTICE_CHANGED = 2,
  TEACHER_MEMBER_CHANGED = 3,
  TEACHER_REFRESH = 4,
  TEACHER_MEMBER_LEFT = 5,
  TEACHER_BOARD_PAGE = 6,
  TEACHER_MINIMAP_A = 7,
  TEACHER_MINIMAP_B = 8,
};

// The message box tags of the two confirmations.
enum : int { TEACHER_TAG_LEAVE = 100, TEACHER_TAG_EXPEL = 101 };

// By the teacher's points; a negative value counts as 0.
const char* GetTeacherRankName(int points);
int GetApprenticeCap(int points);

// The teacher service of the host; null when it keeps none.
ITeacherService* HostTeacherService();

// The texts of a board row and a member row (at most 127 bytes). Every text is read
// within its field and cut at a whole GBK character to its column.
std::string FormatTeacherBoardRow(const STeacherBoardEntry& entry, const char* classText);
std::string FormatTeacherMemberRow(const STeacherMember& member);

bool TeacherEntryLevelLess(const STeacherBoardEntry* a, const STeacherBoardEntry* b);
bool TeacherEntryLevelGreater(const STeacherBoardEntry* a, const STeacherBoardEntry* b);
bool TeacherEntryNumberLess(const STeacherBoardEntry* a, const STeacherBoardEntry* b);
bool TeacherEntryNumberGreater(const STeacherBoardEntry* a, const STeacherBoardEntry* b);
bool TeacherEntryOnlineLess(const STeacherBoardEntry* a, const STeacherBoardEntry* b);
bool TeacherEntryOnlineGreater(const STeacherBoardEntry* a, const STeacherBoardEntry* b);
bool TeacherEntryClassLess(const STeacherBoardEntry* a, const STeacherBoardEntry* b);
bool TeacherEntryClassGreater(const STeacherBoardEntry* a, const STeacherBoardEntry* b);

// The entries of one board page in display order, written as the rows of a list box.
// A row's item data is its entry's place in the order; the entries are the service's.
class CTeacherBoardList {
 public:
  using Less = bool (*)(const STeacherBoardEntry*, const STeacherBoardEntry*);

  CTeacherBoardList();
  virtual ~CTeacherBoardList() = default;

  void SetOwner(XListBox* owner) { m_pOwner = owner; }
  void Clear() { m_entries.clear(); }
  void Add(const STeacherBoardEntry* entry) { m_entries.push_back(entry); }
  void SetSortKey(int key) { m_nSortKey = key; }
  int GetSortKey() const { return m_nSortKey; }
  // Keys 0-7 sort (unstably); any other key keeps the order. Then Refill.
  void Sort();
  // Without the host's data centre the list keeps the rows it has.
  void Refill();

  // The entry of a row of the owner; null for none.
  const STeacherBoardEntry* EntryOfRow(int row) const;
  size_t Count() const { return m_entries.size(); }

 private:
  XListBox* m_pOwner = nullptr;
  std::vector<const STeacherBoardEntry*> m_entries;
  Less m_comparators[8];
  int m_nSortKey = 0;
};

// The answer to leaving a relation (tag 100: the script call with the player id) and
// to expelling an apprentice (tag 101: the service's ExpelApprentice). It acts on the
// tag it was asked with: by its answer the message box has hidden itself and no
// longer reports the tag of the question.
class CTeacherConfirm : public CAnswer {
 public:
  // owner: the asking window, through which the box is found on the desktop.
  CTeacherConfirm(XWindow* owner, int tag) : m_pOwner(owner), m_nTag(tag) {}

  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

  u32 m_playerId = 0;
  u32 m_memberId = 0;
  ITeacherService* m_pService = nullptr;

 private:
  XWindow* m_pOwner;
  int m_nTag;
};
