/*
 * Draws a pyramid of seats from server replies and lets the player challenge for one of them.
 * Create expands three layout templates into a button, a fight mark and a wait mark for each seat.
 * Showing the window sends three requests, and OnPacket hands each reply to its own reader.
 * OnSeatList stores the records by row and writes each holder's id into the button's m_nTag2,
 * which OnStateList and OnSeatRelease read later. A confirmed challenge calls a server script and
 * starts a timer that asks for seats and states again.
 */
#include "social/WarFieldWnd.h"

#include <cstring>
#include <set>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/LayoutProps.h"
#include "core/ChildPicture.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/PlayerAttrs.h"
#include "core/Utility.h"
#include "platform/orlith/OrlithHelper.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XDesktop.h"
#include "platform/orlith/XStaticBitmap.h"
#include "platform/orlith/XToolTip.h"

namespace {

constexpr int kChannel = 21;

// Seat c of a row stands at x = firstX + c * step, so the third seat of the rank 16 row is at 272
// + 2 * 79 = 430. The seats of the six rows must add up to kSeats: 1 + 3 + 4 + 5 + 6 + 7 = 26.
struct SSeatRow {
  int rank;
  int seats;
  int firstX;
  int y;
  int step;
};
// Row 1 is the top of the pyramid; a row's seats take consecutive seat indices.
constexpr SSeatRow kRowTable[CWarFieldWnd::kRows] = {
    {18, 1, 389, 83, 0},  {17, 3, 311, 165, 79}, {16, 4, 272, 225, 79},
    {15, 5, 233, 287, 79}, {14, 6, 193, 349, 79}, {13, 7, 153, 411, 79},
};

// The horizontal nudge of each seat after its row position.
int SeatNudge(int seat) {
  switch (seat) {
    case 1: case 2: case 4: case 5: case 6: case 20: case 21: case 22: return -1;
    case 8: case 19: return -2;
    case 13: return -3;
    case 14: case 15: case 16: case 17: return 1;
    default: return 0;
  }
}

// The row (0 = top) and the place in it of a seat index.
bool SeatPlace(int seat, int* row, int* column) {
  // Takes off each row's seats until the rest fits in a row: seat 9 becomes 8, 5 and then 1, which
  // is row 3, column 1. When it returns false, row and column are left unset.
  if (seat < 0) return false;
  for (int r = 0; r < CWarFieldWnd::kRows; ++r) {
    if (seat < kRowTable[r].seats) {
      *row = r;
      *column = seat;
      return true;
    }
    seat -= kRowTable[r].seats;
  }
  return false;
}

// The table of a rank, or -1 for a rank without seats.
int RowOfRank(int rank) { return rank >= 13 && rank <= 18 ? 18 - rank : -1; }

// The order carries meaning for PictureIndex and ShowSeat: groups of three (_u, _d, _l), first the
// Challenge group, then professions 1 to 5 for sex 1, then the same five for sex 2.
const char* const kPictureNames[CWarFieldWnd::kPictures] = {
    "OfficialPos\\Challenge_u.bmp",  "OfficialPos\\Challenge_d.bmp",  "OfficialPos\\Challenge_l.bmp",
    "OfficialPos\\ZhanShiM_u.bmp",   "OfficialPos\\ZhanShiM_d.bmp",   "OfficialPos\\ZhanShiM_l.bmp",
    "OfficialPos\\FaShiM_u.bmp",     "OfficialPos\\FaShiM_d.bmp",     "OfficialPos\\FaShiM_l.bmp",
    "OfficialPos\\HuanShiM_u.bmp",   "OfficialPos\\HuanShiM_d.bmp",   "OfficialPos\\HuanShiM_l.bmp",
    "OfficialPos\\AnWuM_u.bmp",      "OfficialPos\\AnWuM_d.bmp",      "OfficialPos\\AnWuM_l.bmp",
    "OfficialPos\\GongShouM_u.bmp",  "OfficialPos\\GongShouM_d.bmp",  "OfficialPos\\GongShouM_l.bmp",
    "OfficialPos\\ZhanShiW_u.bmp",   "OfficialPos\\ZhanShiW_d.bmp",   "OfficialPos\\ZhanShiW_l.bmp",
    "OfficialPos\\FaShiW_u.bmp",     "OfficialPos\\FaShiW_d.bmp",     "OfficialPos\\FaShiW_l.bmp",
    "OfficialPos\\HuanShiW_u.bmp",   "OfficialPos\\HuanShiW_d.bmp",   "OfficialPos\\HuanShiW_l.bmp",
    "OfficialPos\\AnWuW_u.bmp",      "OfficialPos\\AnWuW_d.bmp",      "OfficialPos\\AnWuW_l.bmp",
    "OfficialPos\\GongShouW_u.bmp",  "OfficialPos\\GongShouW_d.bmp",  "OfficialPos\\GongShouW_l.bmp",
};

// The first of the three pictures of a holder: by profession and sex, else "Challenge".
int PictureIndex(const SWarFieldSeat* r) {
  if (!r || !r->holderId || r->profession < 1 || r->profession > 5 || r->sex < 1 || r->sex > 2) return 0;
  // Profession 2 with sex 2 gives 3 * (2 + 5) = 21, the first FaShiW picture. The highest result
  // is 30, so adding 2 still stays inside the 33 pictures.
  return 3 * (r->profession + 5 * (r->sex - 1));
}

// The reply's record count when its header is whole and count records of recordSize
// follow it; -1 otherwise. Sums run in 64 bits so that no count can wrap them.
int ReplyCount(const u8* data, int size, int recordSize, int maxCount) {
  // The header is a 2-byte sub id and a 4-byte count. A negative maxCount sets no upper limit, and
  // bytes after the last record are accepted. Two seat records, for instance, need 6 + 2 * 56 =
  // 118 bytes.
  if (size < 6) return -1;
  i32 count;
  memcpy(&count, data + 2, sizeof count);
  if (count < 0 || (maxCount >= 0 && count > maxCount)) return -1;
  if (int64_t(size) - 6 < int64_t(count) * recordSize) return -1;
  return count;
}

}  // namespace

CWarFieldWnd::CWarFieldWnd() { m_registrations.AddPacketListener(this, kChannel, 0); }

CWarFieldWnd::~CWarFieldWnd() {
  // Both undone whether or not anything is pending: the seat refresh, then the
  // constructor's packet listener.
  m_registrations.KillTimer(this, 0);
  m_registrations.RemovePacketListener(this, kChannel, 0);
  // Each picture is loaded once in Create and shared by the seats, so it is freed once here and
  // not by seat.
  for (IBitmap*& picture : m_pPictures) {
    if (picture) CImageLoader::GetInstance()->FreeImage(picture);
    picture = nullptr;
  }
}

// Turns one template child into a whole set of 26 windows. A nullptr with ok untouched leaves the
// child to the library, a nullptr with ok set to false reports a failure, and NotMade() tells that
// the template has been used up here.
XWindow* CWarFieldWnd::MakeOwnChild(COrlithHelper* helper, IResObject* sub, int index, bool* ok) {
  const bool seats = IsLayoutType(sub, "XButtonEX");
  if (!seats && index != CHILD_FIGHT_MARK && index != CHILD_WAIT_MARK) return nullptr;
  int seat = 0;
  for (int r = 0; r < kRows; ++r) {
    const SSeatRow& row = kRowTable[r];
    // seat runs on across the rows while c restarts, which gives the same numbering that SeatPlace
    // undoes. The kSeats test keeps the three arrays within bounds.
    for (int c = 0; c < row.seats && seat < kSeats; ++c, ++seat) {
      const int x = row.firstX + c * row.step, nudge = SeatNudge(seat);
      if (seats) {
        if (m_pSeats[seat]) continue;  // a second template makes no second set
        auto* button = new CButtonEx;
        if (!button->Create(helper, this, sub, ID_SEAT + seat)) {
          *ok = false;
          return nullptr;
        }
        button->MoveWindow(x, row.y);
        button->MoveWindow(nudge, 0);
        // m_nTag1 keeps the seat index for good; m_nTag2 is the holder id and changes with each
        // seat list through ShowSeat.
        button->m_nTag1 = seat;
        button->m_pMouseUp = MakeHandler([this, seat](XWindow*, u32, u32, void*) { OnSeatRelease(seat); });
        button->m_pMouseEnter = MakeHandler([this, seat](XWindow*, u32, u32, void*) { OnSeatEnter(seat); });
        m_pSeats[seat] = button;
      } else {
        const bool fight = index == CHILD_FIGHT_MARK;
        XStaticBitmap** marks = fight ? m_pFightMarks : m_pWaitMarks;
        auto* mark = new XStaticBitmap;
        if (!helper->CreateXWindow(this, sub, (fight ? ID_FIGHT : ID_WAIT) + seat, mark)) {
          delete mark;
          *ok = false;
          return nullptr;
        }
        mark->MoveWindow(x + (fight ? 24 : 26), row.y + 26);
        mark->MoveWindow(nudge, 0);
        marks[seat] = mark;
      }
    }
  }
  if (seats) ++m_nSeatsMade;
  return NotMade();
}

int CWarFieldWnd::Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId) {
  auto own = [this, helper](IResObject* sub, int index, bool* ok) { return MakeOwnChild(helper, sub, index, ok); };
  if (!CreateWithChildren(helper, parent, res, wndId, own)) return 0;
  auto* close = Require<XButton>(CHILD_CLOSE);
  m_pBouts = Require<XChat>(CHILD_BOUTS);
  m_pTitle = Require<XWindow>(CHILD_TITLE);
  // MakeOwnChild fills each array in ascending order and stops at the first failure, so a last
  // element that is set proves the whole set. Later code uses the elements without testing them.
  if (!RequiredFound() || !m_pSeats[kSeats - 1] || !m_pFightMarks[kSeats - 1] || !m_pWaitMarks[kSeats - 1]) return 0;
  close->m_sigClick.connect(this, [this] { HideSelf(); });
  m_titleFont.Give(m_pTitle);
  for (int i = 0; i < kPictures; ++i)
    if (kPictureNames[i][0]) m_pPictures[i] = CImageLoader::GetInstance()->LoadImageA(kPictureNames[i]);
  EnableShowEvents();
  return 1;
}

int CWarFieldWnd::OnEvent(int eventId, int p1, int) {
  if (eventId != EVENT_SHOW_NOTICE || !GameData()) return 1;
  if (p1 == 1) {
    // Seats are asked for before states, because OnStateList compares its ids with the m_nTag2
    // values that OnSeatList writes. Handled the other way round, the marks would follow the
    // previous holders.
    SendRequest(SUB_SEAT_REQ);
    SendRequest(SUB_DUEL_REQ);
    SendRequest(SUB_STATE_REQ);
  } else if (p1 == 0) {
    ClearSeatPictures();
    m_pBouts->Clear();
  }
  return 1;
}

int CWarFieldWnd::OnPacket(const u16* packet, int size) {
  if (!packet || size < 2) return 0;
  const u8* data = reinterpret_cast<const u8*>(packet);
  switch (packet[0]) {
    case SUB_SEATS: return OnSeatList(data, size);
    case SUB_DUELS: return OnDuelList(data, size);
    case SUB_STATES: return OnStateList(data, size);
    default: return 1;  // the other windows of the channel
  }
}

void CWarFieldWnd::OnTimer(int timerId) {
  if (timerId != 0) return;
  m_registrations.KillTimer(this, 0);  // once after a challenge
  SendRequest(SUB_SEAT_REQ);
  SendRequest(SUB_STATE_REQ);
}

void CWarFieldWnd::SendRequest(u16 sub) {
  u8 buffer[256];
  CDataArchive archive(buffer, sizeof buffer);
  archive.WriteValue(SSubCmd21());
  archive.WriteValue(sub);
  SendArchive(archive);
}

// Records fill a row from the left in order of arrival: with two rank 17 records, seats 1 and 2
// have one and seat 3 gives null. The pointer goes into m_tables, so the next seat list overwrites
// what it shows.
const SWarFieldSeat* CWarFieldWnd::SeatRecord(int seat) const {
  int row, column;
  if (!SeatPlace(seat, &row, &column) || column >= m_tableCounts[row]) return nullptr;
  return &m_tables[row][column];
}

void CWarFieldWnd::ShowSeat(int seat, const SWarFieldSeat* record) {
  CButtonEx* button = m_pSeats[seat];
  const int first = PictureIndex(record);
  button->SetBitmapUp(ChildReference(m_pPictures[first]));
  button->SetBitmapDown(ChildReference(m_pPictures[first + 1]));
  button->SetBitmapHover(ChildReference(m_pPictures[first + 2]));
  // Zero stands for a vacant seat. Readers cast the int back to u32, which restores ids above the
  // int range.
  button->m_nTag2 = record ? int(record->holderId) : 0;
}

void CWarFieldWnd::ClearSeatPictures() {
  // Only the pictures go; the holder tags, the tables and the marks stay until the next replies
  // replace them.
  for (CButtonEx* button : m_pSeats) {
    button->SetBitmapUp(nullptr);
    button->SetBitmapDown(nullptr);
    button->SetBitmapHover(nullptr);
  }
}

int CWarFieldWnd::OnSeatList(const u8* data, int size) {
  // Checked before anything is cleared, so a refused reply leaves the previous seats as they were.
  const int count = ReplyCount(data, size, int(sizeof(SWarFieldSeat)), kSeats);
  if (count < 0) return 0;
  memset(m_tableCounts, 0, sizeof m_tableCounts);
  m_holders.clear();
  for (int seat = 0; seat < kSeats; ++seat) ShowSeat(seat, nullptr);
  for (int i = 0; i < count; ++i) {
    SWarFieldSeat r;
    memcpy(&r, data + 6 + size_t(i) * sizeof r, sizeof r);
    const int row = RowOfRank(r.rank);
    if (row == 0) {
      m_tables[0][0] = r;  // the one rank-18 seat: a later record takes it
      m_tableCounts[0] = 1;
    } else if (row > 0 && m_tableCounts[row] < kRowTable[row].seats) {
      m_tables[row][m_tableCounts[row]++] = r;
    }
    // Stored even when the rank has no row or the row is full, so this map can hold more players
    // than the pyramid shows. It gives the challenge question its name.
    m_holders[r.holderId] = r;
  }
  for (int seat = 0; seat < kSeats; ++seat) ShowSeat(seat, SeatRecord(seat));
  return 1;
}

int CWarFieldWnd::OnDuelList(const u8* data, int size) {
  const int count = ReplyCount(data, size, int(sizeof(SWarFieldDuel)), -1);
  if (count < 0) return 0;
  SWarFieldDuel bouts[16] = {};
  int highest = 0;
  for (int i = 0; i < count; ++i) {
    SWarFieldDuel d;
    memcpy(&d, data + 6 + size_t(i) * sizeof d, sizeof d);
    if (d.slot < 1 || d.slot > 16 || !d.firstId || !d.secondId) continue;
    bouts[d.slot - 1] = d;
    if (d.slot > highest) highest = d.slot;
  }
  m_pBouts->Clear();
  ITTFont* font = GetFont();
  // Stops at the field of the highest slot used. With slot 6 alone, field 1 gets just its heading,
  // field 2 gets a heading and its second bout, and 2 * 4 >= 6 ends the loop. Without a valid bout
  // no heading is written.
  for (int field = 1; highest >= 1 && field <= 4; ++field) {
    AddChatLine(m_pBouts, StrFormat("挑战场%d", field).c_str(), font, WPixel(255, 0, 0), 0, 2);
    for (int b = 1; b <= 4 && (field - 1) * 4 + b <= highest; ++b) {
      const SWarFieldDuel& d = bouts[(field - 1) * 4 + b - 1];
      if (!d.slot) continue;
      AddChatLine(m_pBouts,
                  StrFormat("%s vs %s", FieldText(d.firstName).c_str(), FieldText(d.secondName).c_str()).c_str(),
                  font, WPixel(255, 255, 255), 0, 2);
    }
    if (field * 4 >= highest) break;
  }
  // The player's own rank and honour are read at this point only, so the title changes when a duel
  // list arrives and not when the attributes do.
  if (IGameData* game = GameData()) {
    const char* name = game->GetPlayerName();
    m_pTitle->SetWindowTextA(StrFormatCut(127, "\r\n%s\r\n官职：%s\r\n荣誉：%d", name ? name : "",
                                          GetOfficialRankName(game->GetAttr(ATTR_OFFICIAL)),
                                          game->GetAttr(ATTR_HONOUR))
                                 .c_str());
  }
  return 1;
}

int CWarFieldWnd::OnStateList(const u8* data, int size) {
  const int count = ReplyCount(data, size, int(sizeof(SWarFieldDuel)), -1);
  if (count < 0) return 0;
  std::set<u32> waiting, fighting;
  for (int i = 0; i < count; ++i) {
    SWarFieldDuel d;
    memcpy(&d, data + 6 + size_t(i) * sizeof d, sizeof d);
    // The same record as in the duel list, but only the ids matter here: a player without an
    // opponent is waiting.
    if (!d.secondId) {
      waiting.insert(d.firstId);
    } else {
      fighting.insert(d.firstId);
      fighting.insert(d.secondId);
    }
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    const u32 holder = u32(m_pSeats[seat]->m_nTag2);
    // Fighting wins over waiting: with records (7, 0) and (7, 9), holder 7 gets the fight mark
    // alone. The test for holder keeps vacant seats unmarked even if a record carries id 0.
    const bool fights = holder && fighting.count(holder);
    const bool waits = holder && !fights && waiting.count(holder);
    m_pFightMarks[seat]->SetVisible(fights ? TRUE : FALSE);
    m_pWaitMarks[seat]->SetVisible(waits ? TRUE : FALSE);
  }
  return 1;
}

void CWarFieldWnd::OnSeatEnter(int seat) {
  XDesktop* desktop = GetDesktop();
  XToolTip* tip = desktop ? desktop->GetSysToolTip() : nullptr;
  const SWarFieldSeat* r = SeatRecord(seat);
  if (!tip || !r || !r->holderId) return;
  tip->SetText(StrFormatCut(511, "名字：%s\r\n职业：%s\r\n等级：进阶%d级\r\n官职：%s", FieldText(r->name).c_str(),
                            GetProfessionName(r->profession), r->advance, GetOfficialRankName(r->rank))
                   .c_str());
}

void CWarFieldWnd::OnSeatRelease(int seat) {
  int row, column;
  if (!GetDesktop() || !SeatPlace(seat, &row, &column)) return;
  // The row counts from 1 here: the top seat takes tip 5021 and the rank 13 row takes 5026.
  const char* lead = CToolTipLoader::GetInstance()->GetToolTip(kFirstRowTip + row + 1);
  if (!lead) lead = "";
  // Read at the click and captured by value, so the script gets the holder the player was asked
  // about, even if a new seat list arrives before the answer.
  const u32 holder = u32(m_pSeats[seat]->m_nTag2);
  // A record with holder id 0 in the last list answers for every vacant seat.
  auto it = m_holders.find(holder);
  std::string question =
      it != m_holders.end()
          ? StrFormatCut(511, "%s，您确定要对[%s]发起挑战吗？", lead, FieldText(it->second.name).c_str())
          : StrFormatCut(511, "%s，您确定要发起挑战吗？", lead);
  // The question is the window id's, not the window's: answered after it went, it still
  // challenges.
  ModuleQuestions().AskMessage(
      MakeAnswer([seat, holder](int result, int, int) { OnChallengeAnswer(result, seat, holder); }),
      question.c_str(), 1, 2, 0, seat, 0, nullptr, int(holder));
}

void CWarFieldWnd::OnChallengeAnswer(int result, int seat, u32 holder) {
  if (result != 1) return;
  CallServerScript(StrFormatCut(63, "TJ_WarField_OnChallenge?1=%d&2=%d", seat, int(holder)).c_str());
  // The refresh is the window's, found by its id now: it may have gone since it asked.
  auto* wnd = dynamic_cast<CWarFieldWnd*>(FindExistingWnd(WND_WARFIELD));
  // OnTimer stops this timer at its first tick, so one challenge leads to one refresh. Without the
  // window the challenge has still been sent.
  if (wnd && Timers()) wnd->m_registrations.SetTimer(wnd, 0, kRefreshMs, "CWarFieldWnd::OnTimer0");
}
