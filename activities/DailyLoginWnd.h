// The daily sign-in calendar (1000060): the month as day cells with each day's prize,
// today's cell to sign in, and six prizes for the days signed this month. The game
// keeps the state and hands it over in event 100; the window only refuses clicks that
// cannot succeed.
#pragma once

#include <cstdint>

#include "activities/MazeViewBoxMgr.h"
#include "controls/ControlHandler.h"
#include "core/EventWnd.h"

class CButtonEx;
class CDailyLoginWnd;
class CViewBoxButtonBase;
class WndCAnimateX;
class XStaticBitmap;

struct DailyLoginViewRecord {
  uint32_t serverTime;  // seconds since 1970 UTC
  uint32_t unused;
  uint32_t signedDays;  // bit i: day i + 1 signed
  uint32_t takenPrizes;  // bit j: cumulative prize j + 1 taken
};
static_assert(sizeof(DailyLoginViewRecord) == 16, "sign-in view record layout");

// Any mouse button released over a day's prize cell acts on the day.
class CDailyLoginViewBoxMgr : public CMazeViewBoxMgr {
 public:
  int SetOwnerWnd(CDailyLoginWnd* wnd);
  int OnCellMouseUp(u32 button, u32 keys, int x, int y, int index) override;

 private:
  CDailyLoginWnd* m_pOwner = nullptr;
};

// 1 to 5 from the player's level and advancement; 0 outside the bands.
int GetDailyLoginStage();

class CDailyLoginWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/activities.res. The day buttons, cells,
  // masks, stamps and prize buttons are made from the layout's "XButtonEX",
  // "ItemViewBox" and "staticbitmap" children and carry the window's id.
  enum : int {
    CHILD_CLOSE = 0,
    CHILD_SALUTATION = 4,
    CHILD_COUNT = 5,
    CHILD_STAGES = 6,
    CHILD_NOTE = 7,
    CHILD_MONTH = 8,
    CHILD_NAME = 9,
    CHILD_GREETING = 10,
  };
  enum : int { EVENT_VIEW = 100 };  // p1 16, p2 a DailyLoginViewRecord
  enum : int { DAY_SIGNED = 1, DAY_PAST = 2, DAY_TODAY = 3, DAY_FUTURE = 4 };
  enum : int { PRIZE_TAKEN = 1, PRIZE_READY = 2, PRIZE_NOT_REACHED = 3 };
  static constexpr int kDays = 31;
  static constexpr int kPrizes = 6;

  CDailyLoginWnd();
  ~CDailyLoginWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  // A day cell 0 to 30 was clicked: as a click on that day's button; 0 out of range.
  int OnDayClick(int index);

  CButtonEx* GetDayButton(int i) const { return i >= 0 && i < kDays ? m_pDays[i] : nullptr; }
  CButtonEx* GetPrizeButton(int j) const { return j >= 0 && j < kPrizes ? m_pPrizes[j] : nullptr; }
  XStaticBitmap* GetStamp(int i) const { return i >= 0 && i < kDays ? m_pStamps[i] : nullptr; }
  XStaticBitmap* GetMask(int i) const { return i >= 0 && i < kDays ? m_pMasks[i] : nullptr; }
  CViewBoxButtonBase* GetCell(int i) const { return i >= 0 && i < kDays ? m_pCells[i] : nullptr; }
  WndCAnimateX* GetTodayMark() const { return m_pAnimate; }
  CDailyLoginViewBoxMgr& GetCellMgr() { return m_cellMgr; }

 private:
  XWindow* MakeOwnChild(COrlithHelper* helper, IResObject* sub, int wndId, bool* ok);
  void Refresh(const DailyLoginViewRecord* record);
  void LayoutCells(int firstWeekday);
  void OnDayButtonClick(int day);
  void OnDayButtonEnter(int day);
  void OnStagePrizeClick(int prize);
  void OnStagePrizeEnter(int prize);

  XWindow* m_pTexts[11] = {};
  XWindow* m_pMonth = nullptr;
  CButtonEx* m_pDays[kDays] = {};
  XStaticBitmap* m_pStamps[kDays] = {};
  XStaticBitmap* m_pMasks[kDays] = {};
  CViewBoxButtonBase* m_pCells[kDays] = {};
  CButtonEx* m_pPrizes[kPrizes] = {};
  WndCAnimateX* m_pAnimate = nullptr;
  CDailyLoginViewBoxMgr m_cellMgr;
  ITTFont* m_pFonts[3] = {};
  int m_nDaysMade = 0, m_nCellsMade = 0, m_nPicturesMade = 0;
};
