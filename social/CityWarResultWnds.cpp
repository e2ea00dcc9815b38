/*
 * Fills the two city war result windows, which share one base. OnEvent receives a pointer to the
 * record, Fill writes the result text and both lists, and the window is then shown. The head is
 * read the same way for both windows, while each derived class supplies its player line and the
 * count and text of its second list. Rows are plain text in columns padded by bytes.
 */
#include "social/CityWarResultWnds.h"

#include <algorithm>
#include <cstring>

#include "core/HostPtr.h"
#include "core/Logging.h"
#include "core/Utility.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "social/WarShared.h"

namespace {

constexpr int kPlayerRows = 20;
constexpr int kSecondRows = 10;
constexpr u32 kLogColour = 8061074;

// Bounds a count taken from the record: for players -3 becomes 0 and 50 becomes 20, so the loops
// in Fill keep to the row limits.
int Count(i32 n, int max) { return std::clamp(int(n), 0, max); }

std::string Num(int v) { return StrFormat("%d", v); }

struct SColumn {
  std::string text;
  size_t width;
  bool cutPadded = false;
};

// The fields in their columns, the line cut to limit bytes.
std::string JoinColumns(std::initializer_list<SColumn> columns, size_t limit) {
  std::string line;
  for (const SColumn& c : columns) AppendColumn(line, c.text, c.width, c.cutPadded);
  return GbkPrefix(line, limit);
}

}  // namespace

// Right-aligns by bytes: at width 4, 12 gets two blanks in front. A text that just fills the width
// still gets one, so 1234 takes five bytes; cutPadded cuts that back to four, dropping the last
// digit. Longer text is cut and gets no blank.
void AppendColumn(std::string& line, const std::string& text, size_t width, bool cutPadded) {
  std::string field = text.size() > width ? GbkPrefix(text, width)
                                          : std::string(std::max<size_t>(width - text.size(), 1), ' ') + text;
  if (cutPadded) field = GbkPrefix(field, width);
  line += field;
}

int CCityWarResultWndBase::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  if (!CreateWithChildren(helper, parent, res, wndId)) return 0;
  m_pPlayers = Require<XChat>(CHILD_PLAYERS);
  auto* close = Require<XButton>(CHILD_CLOSE);
  m_pSecond = Require<XChat>(CHILD_SECOND);
  if (!RequiredFound()) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  // Unlike the children required above, the result text may be absent from the layout; Fill tests
  // for it too.
  if (XWindow* result = FindWindowByID(CHILD_RESULT)) result->SetVisible(TRUE);
  // Runs once the children exist, so a derived class can look them up here.
  OnCreated();
  EnableShowEvents();
  return 1;
}

int CCityWarResultWndBase::OnEvent(int eventId, int p1, int) {
  if (eventId != WE_CITYWAR_RESULT || !p1) return 1;
  Fill(reinterpret_cast<const u8*>(intptr_t(p1)));
  if (IVaskel* vaskel = Manager()) vaskel->ShowWnd(GetID(), SHOW_MODE_SHOW);
  return 1;
}

bool CCityWarResultWndBase::AddLine(XChat* list, const std::string& line, int hint1) {
  if (AddChatLine(list, line.c_str(), GetFont(), WPixel(205, 195, 150), hint1, 2)) return true;
  DebugPrintf(HostLogger(), kLogColour, "XChat::AddText, AddItem return FALSE");
  return false;
}

// Stops at the first line a list refuses, which can leave the second list empty.
void CCityWarResultWndBase::Fill(const u8* record) {
  SCityWarResultHead head;
  // Copied out because a byte pointer promises no alignment for the integers inside.
  memcpy(&head, record, sizeof head);
  m_pPlayers->Clear();
  m_pSecond->Clear();
  if (XWindow* result = FindWindowByID(CHILD_RESULT)) {
    const std::string winner = FieldText(head.winner), city = FieldText(head.city);
    // An empty winner means a neutral end, and the text names the city alone; otherwise
    // WinnerFormat must take the winner first and the city second.
    result->SetWindowTextA(
        (winner.empty() ? StrFormatCut(99, "        %s城城战以中立结束了这场战争", city.c_str())
                        : StrFormatCut(99, WinnerFormat(), winner.c_str(), city.c_str()))
            .c_str());
  }
  const int players = Count(head.playerCount, kPlayerRows);
  for (int i = 0; i < players; ++i)
    if (!AddLine(m_pPlayers, PlayerLine(head.players[i], i + 1), 2)) return;
  const int second = Count(SecondCount(record), kSecondRows);
  for (int i = 0; i < second; ++i)
    if (!AddLine(m_pSecond, SecondLine(record, i), SecondHint())) return;
}

// ---- 231 ----------------------------------------------------------------------------------

std::string CCityWarResultWnd::PlayerLine(const SCityWarPlayerRow& r, int rank) {
  // The widths add up to 77 bytes; a forced blank in each of the seven columns makes 84, so the
  // limit of 199 is not reached.
  return JoinColumns({{FieldText(r.name), 17}, {FieldText(r.clan), 33}, {Num(r.level), 4},
                      {FieldText(r.profession), 5}, {Num(r.kills), 4}, {Num(r.deaths), 4}, {Num(rank), 10}},
                     199);
}

// The base passes bytes only, so the count is found by its offset in this window's own record
// type.
int CCityWarResultWnd::SecondCount(const u8* record) {
  i32 n;
  memcpy(&n, record + offsetof(SCityWarResult, rowCount), sizeof n);
  return n;
}

std::string CCityWarResultWnd::SecondLine(const u8* record, int index) {
  SCityWarShortRow r;
  // Rows lie back to back, so index 2 starts two row sizes past the first.
  memcpy(&r, record + offsetof(SCityWarResult, rows) + size_t(index) * sizeof r, sizeof r);
  return JoinColumns({{FieldText(r.name), 17, true}, {FieldText(r.clan), 29, true}, {Num(r.level), 7, true},
                      {FieldText(r.profession), 7, true}, {Num(r.kills), 7, true}, {Num(index + 1), 7}},
                     99);
}

// ---- 309 ----------------------------------------------------------------------------------

void CClanCityWarResultWnd::OnCreated() {
  if (XWindow* header = FindWindowByID(CHILD_HEADER1))
    header->SetWindowTextA(StrFormatCut(1023, "         %15s %42s %5s %5s %6s %7s %6s ", "角色名", "氏族名", "等级",
                                        "职业", "击杀", "死亡次数", "排名")
                               .c_str());
  if (XWindow* header = FindWindowByID(CHILD_HEADER2))
    header->SetWindowTextA(StrFormatCut(1023, "%26s %27s", "氏族名", "积分").c_str());
}

std::string CClanCityWarResultWnd::PlayerLine(const SCityWarPlayerRow& r, int rank) {
  return JoinColumns({{FieldText(r.name), 17}, {FieldText(r.clan), 33}, {Num(r.level), 5},
                      {FieldText(r.profession), 5}, {Num(r.kills), 5}, {Num(r.deaths), 6}, {Num(rank), 6}},
                     1023);
}

int CClanCityWarResultWnd::SecondCount(const u8* record) {
  i32 n;
  memcpy(&n, record + offsetof(SClanCityWarResult, clanCount), sizeof n);
  return n;
}

std::string CClanCityWarResultWnd::SecondLine(const u8* record, int index) {
  SClanCityWarClanRow r;
  memcpy(&r, record + offsetof(SClanCityWarResult, clans) + size_t(index) * sizeof r, sizeof r);
  // Columns of 33 and 21 bytes make a line of 54, or 56 if both texts fill their width.
  return JoinColumns({{FieldText(r.clan), 33}, {Num(r.points), 21}}, 1023);
}
