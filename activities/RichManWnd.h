// Window 271, the rich-man game: a stake of one of two silvers, optionally doubled;
// the server's roll spins three reels that stop one by one, and the prize dish runs
// on to the prize. Closing the window or walking away ends the duel.
#pragma once

#include <ctime>
#include <memory>

#include "activities/GamblingDisVBMgr.h"
#include "core/EventWnd.h"
#include "core/PendingQuestion.h"

class CFrameAnimate;
class XCheckBox;
class XRadio;

// The close question's answer, handed on to the window as its event 3.
class CRichManCloseMsgBoxSink : public CAnswer {
 public:
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;
};

class CRichManWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/activities.res. The radios are the
  // radio group's children with these layout ids.
  enum : int { CHILD_CLOSE = 0, CHILD_BEGIN = 8, CHILD_DOUBLE = 12, CHILD_SILVER1 = 130, CHILD_SILVER2 = 131 };
  enum : int { EVENT_REDRAW = 0, EVENT_ROLL = 1, EVENT_PLAY_OVER = 2, EVENT_CLOSE_ANSWER = 3 };
  enum : int { TIMER_REEL = 0, TIMER_WALK = 1 };
  static constexpr int kReelCount = 3;
  static constexpr int kReelMs = 2000;
  static constexpr int kWalkCheckMs = 300;
  static constexpr long long kLeaveDistanceSq = 16000;
  static constexpr int kDoubleCost = 22;
  static constexpr int kSilverItems[2] = {51206, 51207};

  CRichManWnd();
  ~CRichManWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  // Three digits 0..7, not all equal: a draw below 777 made into such a roll.
  static int RandomNonTriple();
  static int NonTripleOf(int draw);
  int GetStakeChoice() const;
  int CheckDouble(int checked, int notify);

  int GetRollValue() const { return m_nRollValue; }
  CGamblingDisVBMgr* GetDish() const { return m_dish.get(); }

 private:
  bool ArrangeRichDish(COrlithHelper* helper, IResObject* res, const int32_t arrange[5]);
  XWindow* MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok);
  void ResetRoll();
  void SetPlaying(int playing);
  void OnBeginClick();
  void OnCloseClick();
  void StopNextReel();
  void CheckWalkAway();
  void ShowWnd(int shown);
  void ShowSystemText(const std::string& text);

  CFrameAnimate* m_reels[kReelCount] = {};
  int m_nReels = 0;
  XRadio* m_silverRadios[2] = {};
  std::unique_ptr<CGamblingDisVBMgr> m_dish;
  XCheckBox* m_pDoubleCheck = nullptr;
  int m_nRollValue = -1;
  u32 m_dwPrizeItem = 0;
  time_t m_beginTime = 0;
  int m_bBeginAllowed = 1;
  int m_nReelCounter = 0;
  CPendingQuestion m_closeQuestion;
  bool m_bCloseAsked = false;  // a close question is open and not yet answered
  XWindow* m_pBeginButton = nullptr;
  SHostPos m_openPosition = {0, 0};
};
