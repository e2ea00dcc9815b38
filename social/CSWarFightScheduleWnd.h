// The cross-server war bracket (window 1000016): four quarter-finals, two semi-finals,
// the final and its champion, and one further match, each box with the date, the two
// sides and the winner, joined by thick red lines along the winners' paths. The server
// sends the schedule as window event 100 after a script call asks for it.
#pragma once

#include <vector>

#include "core/EventWnd.h"
#include "social/WarShared.h"

#pragma pack(push, 1)
struct SCSWarMatch {
  i32 date;  // month (value / 100) % 100, day value % 100; 0 or less: none
  char firstName[15];
  char secondName[15];
  char firstLine[11];
  char secondLine[11];
  i32 winner;  // 0 none, 1 first side, 2 second side
  i32 stage;  // 3 quarter-final, 4 semi-final, 5 final, 6 the further match
};
#pragma pack(pop)
static_assert(sizeof(SCSWarMatch) == 64, "cross-server match layout");

class CCSWarFightScheduleWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/social.res.
  enum : int { CHILD_HIDDEN1 = 1, CHILD_HIDDEN2 = 2, CHILD_HIDDEN3 = 3, CHILD_CLOSE = 4 };
  enum : int { WE_CSWAR_KIND = 99, WE_CSWAR_DATA = 100 };  // p1 the kind / p1 the size, p2 the records
  static constexpr int kMaxMatches = 8;
  static constexpr u32 kFreshMs = 300000;
  enum : int { PIC_ELIMINATION, PIC_FINAL, PIC_WINNER1, PIC_WINNER2, PIC_CHAMPION, PIC_TIME, PIC_COUNT };

  CCSWarFightScheduleWnd() = default;
  ~CCSWarFightScheduleWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnDraw(ICanvas* canvas, const RECT* update) override;

  int GetKind() const { return m_nKind; }

 private:
  void Show();
  const SCSWarMatch* SlotRecord(int slot) const;
  void DrawMatch(ICanvas* canvas, int originX, int originY, int slotA);
  void DrawTopSlot(ICanvas* canvas, int originX, int originY, int slot);
  int DrawDate(ICanvas* canvas, const SCSWarMatch& m, int boxX, int boxY, int y);

  int m_nKind = 0;
  u32 m_lastData = 0;
  std::vector<SCSWarMatch> m_records[3];  // by kind, 1 and 2
  IBitmap* m_pPictures[PIC_COUNT] = {};
  CWarFont m_font{"宋体", 12, 0};
};

// A line of the given width: the line, then its copies shifted 1, 2 … pixels to both
// sides across its direction; a width outside 1 to 255 draws nothing.
void DrawThickLine(ICanvas* canvas, int x1, int y1, int x2, int y2, u16 colour, int width);
// A name as the bracket shows it: its first word, read within its field.
std::string FirstWord(const char* field, size_t size);
