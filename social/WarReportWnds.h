// The war reports: a bet on a battle of named armies. Window 1001 picks five of the 36
// armies, one of three outcomes and how often to sponsor the pick; window 1002 shows
// the pick with its cost and sends it (and shows a pick the server sends back); window
// 1003 lists the day's 50 best-rewarded players. The server talks on message 4203.
#pragma once

#include <vector>

#include "core/EventWnd.h"

class CListCtrl;
class XCheckBoxEx;
class XEdit;
class XRadioGroup;

#pragma pack(push, 1)
// The pick, handed from window 1001 to window 1002 as event data.
struct SWarReportChoice {
  i32 army[5];  // 1..36
  i32 outcome;  // 1..3
  i32 count;  // 1..100
  i32 group;
};
// The sponsor request (kind 7) and the server's pick (kind 13).
struct SWarReportSponsor {
  u16 kind;
  u16 pad;
  u32 version;
  u32 group;
  u8 army[5];
  u8 outcome;
  u16 pad2;
  i32 count;
};
struct SWarReportResultHead {
  u16 kind;  // 14
  u8 reserved[6];
  i32 winners[6];
  u32 date;  // yyyymmdd
  i32 rows;
};
struct SWarReportResultRow {
  int16_t numbers[6];
  char second[36];
  char first[32];
  u32 reward;
};
#pragma pack(pop)
static_assert(sizeof(SWarReportChoice) == 32 && sizeof(SWarReportSponsor) == 24 &&
                  sizeof(SWarReportResultHead) == 40 && sizeof(SWarReportResultRow) == 84,
              "war report record layouts");

enum : u16 { WAR_REPORT_SPONSOR = 7, WAR_REPORT_PICK = 13, WAR_REPORT_RESULT = 14 };
enum : int { WE_WAR_REPORT_OPEN = 1 };  // 1001: p1 the group; 1002: p1 a pick with p2 8, else listen; 1003: listen
constexpr int kWarReportChoiceTag = 8;  // p2 of event 1 that hands window 1002 a pick

// The names of army 1..36 and outcome 1..3; null outside.
const char* GetWarReportArmyName(int army);
const char* GetWarReportOutcomeName(int outcome);

// What the three windows make alike: the window and its children, the buttons counted
// from the last child, the move by (150, 100), hidden, with show events.
class CWarReportWndBase : public CEventGeneralWnd {
 protected:
  // The layout's children from res; n is their count. False when a child fails.
  bool CreateFrame(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId, const OwnChildMaker& own);
  // The last steps of Create; true.
  bool FinishCreate();
  // Close (n - 1) and, with confirm, cancel (n - 2) hide the window; confirm is n - 3.
  bool ConnectButtons(bool confirm);
  virtual void OnConfirm() {}
  // The server's message 4203 reaches the listener from event 1 to the next hide; 1.
  int ListenBetweenOpenAndHide(IActionListener* listener, const char* tag, int eventId, int p1);

  int m_nChildren = 0;
};

class CWarReportForecastWnd : public CWarReportWndBase {
 public:
  enum : int { CHILD_TITLE = 0 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void Reset();
  void OnTick(int boxId);
  void OnConfirm() override;

  std::vector<XCheckBoxEx*> m_boxes;
  int m_nTicked = 0;
  XWindow* m_pTitle = nullptr;
  XEdit* m_pCount = nullptr;
  XRadioGroup* m_pOutcome = nullptr;
  int m_nOutcomeId = -1;
  int m_nGroup = 0;
  int m_armies[5] = {};
};

class CWarReportForecastSureWnd : public CWarReportWndBase, public IActionListener {
 public:
  enum : int { CHILD_TITLE = 0, CHILD_ARMIES = 2, CHILD_OUTCOME = 4, CHILD_COUNT = 6, CHILD_COST = 7 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;

  const SWarReportChoice& GetChoice() const { return m_choice; }

 private:
  void ShowPick();
  void Refuse(const char* text);
  void OnConfirm() override;

  XWindow* m_pChildren[8] = {};
  SWarReportChoice m_choice = {};
};

class CWarReportResultWnd : public CWarReportWndBase, public IActionListener {
 public:
  enum : int { CHILD_TITLE = 0 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnAction(IAction* msg) override;

 private:
  CListCtrl* m_pList = nullptr;
  XWindow* m_pTitle = nullptr;
  XWindow* m_pWinners[6] = {};
  SWarReportResultHead m_head = {};
  std::vector<SWarReportResultRow> m_rows;
};
