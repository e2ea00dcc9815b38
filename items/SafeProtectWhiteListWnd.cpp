/*
 * Manages the player's white list and a local history of names added to it. Showing the window
 * requests the list; the reply comes back as an event whose record FillList turns into rows. OnAdd
 * sends an id, a nickname or both and sets m_nAddPending, which lets the next list record put its
 * last entry into the history. The history lives in an ini file under the player's name and is
 * read again before each use, so m_history is just a working copy. Clicking a history name fills
 * the nickname field for another add.
 */
#include "items/SafeProtectWhiteListWnd.h"

#include <cstring>

#include "controls/ListBox.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/ItemsShared.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"

namespace {

const char kSettingFile[] = "Data\\Scp\\GameSetting.ini";
const char kHistoryKey[] = "WHITENAMEHISTROY";
constexpr size_t kRowMax = 254, kTipMax = 254;
// Nine digits reach at most 999999999, which fits an i32, so the conversion in OnAdd cannot
// overflow.
constexpr size_t kIdDigitsMax = 9;

// The record of event 31: the server's time, the count, three entries.
#pragma pack(push, 1)
struct SWhiteListEntry {
  u32 id;
  char name[CSafeProtectWhiteListWnd::kNameSize];
  u32 added;
};
// The packed layout must match the received bytes exactly. An entry is 4 + 32 + 4 = 40 bytes and
// the head is 8, so the second name starts at 8 + 40 + 4 = 52, as the assertion below checks.
struct SWhiteListRecord {
  u32 now;
  u32 count;
  SWhiteListEntry entries[CSafeProtectWhiteListWnd::kMaxEntries];
};
struct SWhiteListAdd {
  i32 id = 0;  // 0: by nickname only
  char nickname[CSafeProtectWhiteListWnd::kNameSize] = {};
};
#pragma pack(pop)
static_assert(sizeof(SWhiteListRecord) == CSafeProtectWhiteListWnd::kRecordSize &&
                  offsetof(SWhiteListRecord, entries[1].name) == 52,
              "white list record layout");
static_assert(sizeof(SWhiteListAdd) == 36, "white list add layout");


std::string TextOf(XWindow* w) {
  char text[256] = {};
  w->GetWindowTextA(text, sizeof text);
  return text;
}

// The selected row's text, empty for none.
std::string SelectedText(CListBox* list, u32* data) {
  const int row = list->GetSelIndex();
  if (data) *data = list->GetItemData(row);
  return list->GetItemText(row);
}

// The text goes through "%s" so that a percent sign in it is not taken for a format.
void ShowTip(const char* text) { ShowItemTip(0, StrFormatCut(kTipMax, "%s", text).c_str()); }

// The player's name serves as the ini section, which gives each character a history of its own.
const char* PlayerSection() {
  IGameData* data = GameData();
  const char* name = data ? data->GetPlayerName() : nullptr;
  return name ? name : "";
}

}  // namespace

// Compares names without regard to ASCII case. GBK characters are stepped over as pairs because a
// trail byte may have the value of a letter: 0x81 0x41 and 0x81 0x61 are different characters, and
// folding them byte by byte would make them equal.
bool CSafeProtectWhiteListWnd::SameName(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const unsigned char x = u8(*a), y = u8(*b);
    if (x >= 0x81 && x <= 0xFE) {
      // A GBK character: both bytes as they stand, the trail byte is no letter.
      if (x != y || a[1] != b[1]) return false;
      // A lead byte cut off by the end of the string: both names end here, and stepping on by two
      // would pass the terminator.
      if (a[1] == 0) return true;
      ++a, ++b;
      continue;
    }
    const int lx = x >= 'A' && x <= 'Z' ? x + 32 : x, ly = y >= 'A' && y <= 'Z' ? y + 32 : y;
    if (lx != ly) return false;
    if (x == 0) return true;
  }
}

int CSafeProtectWhiteListWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  XButton* close = Require<XButton>(CHILD_CLOSE);
  m_pHistory = Require<XButton>(CHILD_HISTORY);
  m_pAdd = Require<XButton>(CHILD_ADD);
  m_pRemove = Require<XButton>(CHILD_REMOVE);
  m_pNickname = Require<XWindow>(CHILD_NICKNAME);
  m_pId = Require<XWindow>(CHILD_ID);
  XWindow* help1 = Require<XWindow>(CHILD_HELP1);
  XWindow* help2 = Require<XWindow>(CHILD_HELP2);
  m_pList = Require<CListBox>(CHILD_LIST);
  m_pHistoryList = Require<CListBox>(CHILD_HISTORY_LIST);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  m_pHistory->m_sigClick.connect(this, [this] { OnHistory(); });
  m_pAdd->m_sigClick.connect(this, [this] { OnAdd(); });
  m_pRemove->m_sigClick.connect(this, [this] { OnRemove(); });
  help1->SetWindowTextA("白名单可添加最多3个玩家。\r\n成功添加玩家到白名单需要7天时间，\r\n而删除白名单内的玩家则可马上生效。");
  help2->SetWindowTextA("当玩家双方都互加白名单后，\r\n方可交易安全标记的道具。\r\n玩家需自行承担交易后的风险!");
  m_pList->SetClickHandler(std::make_unique<CListDataHandler>([this](u32) { OnListClick(); }));
  m_pHistoryList->SetClickHandler(std::make_unique<CListDataHandler>([this](u32) { OnHistoryClick(); }));
  EnableShowEvents();
  PlaceWindow(this, 250, 200);
  return 1;
}

int CSafeProtectWhiteListWnd::OnEvent(int eventId, int p1, int p2) {
  if (eventId == WE_WHITELIST_31) {
    const u8* record = reinterpret_cast<const u8*>(intptr_t(p1));
    // The exact size is required because FillList copies a whole record from this address without
    // further checks.
    if (!record || p2 != kRecordSize) return 0;
    FillList(record);
    return 1;
  }
  if (eventId == EVENT_SHOW_NOTICE && p1 == 1) OnShow();
  return 1;
}

void CSafeProtectWhiteListWnd::OnShow() {
  m_pAdd->SetEnabled(TRUE);
  m_pHistory->SetEnabled(TRUE);
  m_pRemove->SetEnabled(FALSE);
  m_pId->SetWindowTextA("");
  m_pNickname->SetWindowTextA("");
  m_pHistoryList->SetVisible(0);
  m_pList->Clear();
  // Reset before the read request, so that its reply is not mistaken for the result of an add and
  // put into the history.
  m_nAddPending = 0;
  CHostHelper::SendGameMsg(REQUEST_READ, kWorkSkill, nullptr, 0);
}

void CSafeProtectWhiteListWnd::FillList(const u8* bytes) {
  SWhiteListRecord record;
  memcpy(&record, bytes, sizeof record);
  m_pList->Clear();
  // The count comes from the message, so it is also held to the three entries the record has room
  // for.
  for (u32 i = 0; i < record.count && i < u32(kMaxEntries); ++i) {
    const SWhiteListEntry& e = record.entries[i];
    char name[kNameSize];
    CopyGbkCut(name, FieldText(e.name).c_str());
    // Entries younger than kAddDelay are still being added and appear in red with the time left:
    // 93784 seconds remaining give 26 hours and 184 / 60 = 3 minutes. The subtraction is unsigned,
    // so an added time later than now wraps to a large age and the entry is shown as complete.
    if (record.now - e.added < kAddDelay) {
      const u32 remaining = e.added + kAddDelay - record.now;
      const u32 hours = remaining / 3600, minutes = (remaining - hours * 3600) / 60;
      m_pList->AddItem(StrFormatCut(kRowMax, "%-8d %s(添加中.%d时%d分)", int(e.id), name, int(hours), int(minutes)).c_str(),
                       e.id, WPixel(255, 0, 0));
    } else {
      m_pList->AddItem(StrFormatCut(kRowMax, "%-8d   %s", int(e.id), name).c_str(), e.id);
    }
  }
  // The last entry is taken as the one just added; with a count of 3 that is entries[2]. The range
  // test keeps count - 1 inside the array. The flag stays set until a removal or the next showing,
  // and AddToHistory keeps a repeated name from appearing twice.
  if (record.count >= 1 && record.count <= u32(kMaxEntries) && m_nAddPending) {
    const SWhiteListEntry& newest = record.entries[record.count - 1];
    char name[kNameSize];
    CopyGbkCut(name, FieldName(newest.name).c_str());
    AddToHistory(name);
  }
  m_pAdd->SetEnabled(record.count < u32(kMaxEntries) ? TRUE : FALSE);
}

void CSafeProtectWhiteListWnd::ReadHistory() {
  memset(m_history, 0, sizeof m_history);
  // A failed read may leave the buffer in any state, so it is zeroed again and the history counts
  // as empty.
  if (!GetPrivateProfileStructA(PlayerSection(), kHistoryKey, m_history, sizeof m_history, kSettingFile))
    memset(m_history, 0, sizeof m_history);
  // Each name ends inside its field, whatever the file held.
  for (int i = 0; i < kHistoryNames; ++i) {
    char* name = m_history + i * kNameSize;
    // FieldName makes a separate string first, so the cut copy back into the same field does not
    // overlap its source.
    CopyGbkCut(name, kNameSize, FieldName(name, kNameSize).c_str());
  }
}

// Puts the newest name first and drops its older copy and empty fields: A, B, C with a new "b"
// becomes b, A, C. When the history is full, the oldest name falls off the end. The argument must
// not point into m_history, which ReadHistory overwrites at once.
void CSafeProtectWhiteListWnd::AddToHistory(const char* newest) {
  ReadHistory();
  char updated[sizeof m_history] = {};
  CopyGbkCut(updated, kNameSize, newest);
  int kept = 1;
  for (int i = 0; i < kHistoryNames && kept < kHistoryNames; ++i) {
    const char* old = m_history + i * kNameSize;
    if (*old == 0 || SameName(old, newest)) continue;
    memcpy(updated + kept * kNameSize, old, kNameSize);
    ++kept;
  }
  memcpy(m_history, updated, sizeof m_history);
  WritePrivateProfileStructA(PlayerSection(), kHistoryKey, m_history, sizeof m_history, kSettingFile);
}

// A valid id, a permitted nickname or both are sent. "12345" becomes the id; "12a" shows a tip and
// leaves the id at 0, so the nickname has to do; an id of more than nine characters is passed over
// without a tip. With neither usable, nothing is sent.
void CSafeProtectWhiteListWnd::OnAdd() {
  SWhiteListAdd add;
  const std::string id = TextOf(m_pId);
  if (!id.empty() && id.size() <= kIdDigitsMax) {
    if (id.find_first_not_of("0123456789") != std::string::npos)
      ShowTip("你输入的ID有误，将按照昵称进行添加.");
    else
      add.id = i32(strtol(id.c_str(), nullptr, 10));
  }
  const std::string nickname = TextOf(m_pNickname);
  IWordFilter* filter = g_pGameHost ? g_pGameHost->GetWordFilter() : nullptr;
  bool named = false;
  // Without a word filter the nickname cannot be checked and is not used, leaving the id as the
  // only way to add.
  if (!nickname.empty() && filter && filter->HasForbiddenWords(nickname.c_str(), nullptr, 0, 0) == 0) {
    CopyGbkCut(add.nickname, nickname.c_str());
    named = true;
  }
  if (add.id == 0 && !named) {
    ShowTip("你输入的ID和昵称都不正确，不能进行添加.");
    return;
  }
  CHostHelper::SendGameMsg(REQUEST_ADD, kWorkSkill, &add, sizeof add);
  m_nAddPending = 1;
}

void CSafeProtectWhiteListWnd::OnRemove() {
  u32 id = 0;
  // Ids that are zero or negative as a signed number are not sent, nor is anything when no row is
  // selected.
  if (SelectedText(m_pList, &id).empty() || int(id) <= 0) return;
  SIntParam param;
  param.value = i32(id);
  CHostHelper::SendGameMsg(REQUEST_REMOVE, kWorkSkill, &param, sizeof param);
  // Cleared so that the list record following a removal does not put its last entry into the
  // history.
  m_nAddPending = 0;
}

void CSafeProtectWhiteListWnd::OnListClick() {
  // OnShow disables the remove button, so a row with text has to be clicked before it can be used.
  if (!SelectedText(m_pList, nullptr).empty()) m_pRemove->SetEnabled(TRUE);
}

void CSafeProtectWhiteListWnd::OnHistory() {
  // The button works as a toggle: a click while the history is open just closes it.
  if (m_pHistoryList->IsVisible()) {
    m_pHistoryList->SetVisible(0);
    return;
  }
  m_pHistoryList->SetVisible(1);
  m_pHistoryList->Clear();
  ReadHistory();
  for (int i = 0; i < kHistoryNames; ++i)
    if (const char* name = m_history + i * kNameSize; *name) m_pHistoryList->AddItem(name, 0);
}

void CSafeProtectWhiteListWnd::OnHistoryClick() {
  const std::string name = SelectedText(m_pHistoryList, nullptr);
  if (name.empty()) return;
  m_pNickname->SetWindowTextA(name.c_str());
  // The id is emptied because OnAdd would otherwise send a left-over id along with the chosen
  // name.
  m_pId->SetWindowTextA("");
  m_pHistoryList->SetVisible(0);
}
