// The end of a city war (window 231) and of a clan city war (window 309): who won, and
// the war's statistics as lines of fixed-width columns. The server's operation message
// opens them with the result record as event 1.
#pragma once

#include <string>

#include "core/EventWnd.h"

class XChat;

#pragma pack(push, 1)
struct SCityWarPlayerRow {
  char name[17];
  char clan[33];
  char profession[5];
  i32 level;
  i32 kills;
  i32 deaths;
};
struct SCityWarShortRow {
  char name[17];
  char clan[33];
  char profession[5];
  i32 level;
  i32 kills;
};
struct SClanCityWarClanRow {
  char clan[33];
  i32 points;
};
struct SCityWarResultHead {
  i32 kind;  // 13 city war, 14 clan city war
  char winner[33];  // empty: no winner
  char city[5];
  SCityWarPlayerRow players[20];
  i32 playerCount;
};
struct SCityWarResult {
  SCityWarResultHead head;
  SCityWarShortRow rows[10];
  i32 rowCount;
};
struct SClanCityWarResult {
  SCityWarResultHead head;
  SClanCityWarClanRow clans[10];
  i32 clanCount;
};
#pragma pack(pop)
static_assert(sizeof(SCityWarPlayerRow) == 67 && sizeof(SCityWarShortRow) == 63 && sizeof(SClanCityWarClanRow) == 37 &&
                  sizeof(SCityWarResultHead) == 1386 && sizeof(SCityWarResult) == 2020 &&
                  sizeof(SClanCityWarResult) == 1760,
              "city war result layouts");

// One field of a line: right-aligned in its column after at least one blank; a text
// longer than the column is cut to it. With cutPadded the padded field is cut to the
// column too. Cuts end at a whole GBK character.
void AppendColumn(std::string& line, const std::string& text, size_t width, bool cutPadded = false);

class CCityWarResultWndBase : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int { CHILD_PLAYERS = 0, CHILD_CLOSE = 1, CHILD_SECOND = 5, CHILD_HEADER1 = 6, CHILD_HEADER2 = 7, CHILD_RESULT = 9 };
  enum : int { WE_CITYWAR_RESULT = 1 };  // p1: the result record

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 protected:
  virtual void OnCreated() {}
  // The lines of the two lists; the hints of the second list's lines.
  virtual std::string PlayerLine(const SCityWarPlayerRow& row, int rank) = 0;
  virtual int SecondCount(const u8* record) = 0;
  virtual std::string SecondLine(const u8* record, int index) = 0;
  virtual int SecondHint() = 0;
  virtual const char* WinnerFormat() = 0;

 private:
  void Fill(const u8* record);
  // False, after the log line, when the list refused the line.
  bool AddLine(XChat* list, const std::string& line, int hint1);

  XChat* m_pPlayers = nullptr;
  XChat* m_pSecond = nullptr;
};

class CCityWarResultWnd : public CCityWarResultWndBase {
 protected:
  std::string PlayerLine(const SCityWarPlayerRow& row, int rank) override;
  int SecondCount(const u8* record) override;
  std::string SecondLine(const u8* record, int index) override;
  int SecondHint() override { return 2; }
  const char* WinnerFormat() override { return "%s赢得了%s城城战的最终胜利,恭喜他们"; }
};

class CClanCityWarResultWnd : public CCityWarResultWndBase {
 protected:
  void OnCreated() override;
  std::string PlayerLine(const SCityWarPlayerRow& row, int rank) override;
  int SecondCount(const u8* record) override;
  std::string SecondLine(const u8* record, int index) override;
  int SecondHint() override { return 0; }
  const char* WinnerFormat() override { return "%s氏族赢得了%s城城战的最终胜利,恭喜他们"; }
};
