// The war field (window 1000043): 26 seats of the six highest official ranks as a
// pyramid, each vacant or held; hovering a seat tells its holder, a click asks whether
// to challenge for it. The bouts of the four challenge fields and the player's own rank
// and honour stand beside it. The server fills it over channel 21.
#pragma once

#include <map>

#include "core/EventWnd.h"
#include "social/WarShared.h"

class CButtonEx;
class XChat;
class XStaticBitmap;

#pragma pack(push, 1)
struct SWarFieldSeat {
  i32 rank;  // 13..18
  u32 holderId;  // 0: vacant
  char name[32];
  i32 profession;  // 1..5
  i32 sex;  // 1 male, 2 female
  i32 reserved;
  i32 advance;
};
struct SWarFieldDuel {
  i32 slot;  // 1..16: field (slot - 1) / 4 + 1, bout (slot - 1) % 4 + 1
  u32 reserved;
  u32 firstId;
  char firstName[32];
  u32 secondId;  // 0: none
  char secondName[32];
};
#pragma pack(pop)
static_assert(sizeof(SWarFieldSeat) == 56 && sizeof(SWarFieldDuel) == 80, "war field record layouts");

class CWarFieldWnd : public CEventMainWnd, public IPacketListener, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/social.res. The seats, their fight and
  // wait marks are made from templates under ids of their own.
  enum : int { CHILD_CLOSE = 0, CHILD_FIGHT_MARK = 2, CHILD_BOUTS = 3, CHILD_TITLE = 4, CHILD_WAIT_MARK = 7 };
  enum : int { ID_SEAT = 100, ID_FIGHT = 200, ID_WAIT = 300 };
  // Sub ids of channel 21.
  enum : u16 { SUB_SEAT_REQ = 12, SUB_DUEL_REQ = 13, SUB_STATE_REQ = 14, SUB_SEATS = 19, SUB_DUELS = 20, SUB_STATES = 21 };
  static constexpr int kSeats = 26;
  static constexpr int kRows = 6;
  static constexpr int kPictures = 33;
  static constexpr int kRefreshMs = 5000;
  static constexpr int kFirstRowTip = 5020;  // + the row: the start of the question

  CWarFieldWnd();
  ~CWarFieldWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  int OnPacket(const u16* packet, int size) override;
  void OnTimer(int timerId) override;

 private:
  XWindow* MakeOwnChild(COrlithHelper* helper, IResObject* sub, int index, bool* ok);
  void OnSeatEnter(int seat);
  void OnSeatRelease(int seat);
  static void OnChallengeAnswer(int result, int seat, u32 holder);
  void SendRequest(u16 sub);
  int OnSeatList(const u8* data, int size);
  int OnDuelList(const u8* data, int size);
  int OnStateList(const u8* data, int size);
  const SWarFieldSeat* SeatRecord(int seat) const;
  void ShowSeat(int seat, const SWarFieldSeat* record);
  void ClearSeatPictures();

  CButtonEx* m_pSeats[kSeats] = {};
  XStaticBitmap* m_pFightMarks[kSeats] = {};
  XStaticBitmap* m_pWaitMarks[kSeats] = {};
  int m_nSeatsMade = 0;
  XChat* m_pBouts = nullptr;
  XWindow* m_pTitle = nullptr;
  CWarFont m_titleFont{"宋体", 14, 1};
  IBitmap* m_pPictures[kPictures] = {};
  // Seat tables by row (rank 18 down to 13), in the order the records came.
  SWarFieldSeat m_tables[kRows][7] = {};
  int m_tableCounts[kRows] = {};
  std::map<u32, SWarFieldSeat> m_holders;
};
