// Window 264, fishing: the player chooses a bait, casts on the scene with the cast
// cursor, waits for the bite the server names and pulls while the fish is on the hook.
#pragma once

#include <ctime>

#include "activities/FishingBait.h"
#include "core/EventWnd.h"
#include "core/PendingQuestion.h"

class CProcessBarEx;
class XChat;

// The cast cursor: the next click on the scene tells window 264 where to cast.
class CFishingCursorOperation final : public ICursorOperation {
 public:
  int GetKind() override { return CURSOR_KIND_FISHING; }
  int OnTargetCell(intptr_t, int) override { return 0; }
  int OnTargetItem(intptr_t, int) override { return 0; }
  // Ends the operation: nothing of it may be touched after the cursor's reset.
  int OnTargetPoint(const POINT* point, int value) override;
  IViewBoxItem* GetCarriedItem() override { return nullptr; }
  void Release() override { delete this; }
};

// The bobber's messages while a fish is on the hook: one list of five a bait row.
class CFishingFloatMsg {
 public:
  static constexpr int kLists = 3;
  static constexpr int kSteps = 5;
  static CFishingFloatMsg& Instance();
  void Start(int list);
  void Reset() { m_nList = m_nStep = 0; }
  // The next text of the list, round again after the fifth.
  const char* Next();

 private:
  int m_nList = 0;
  int m_nStep = 0;
};

class CFishingWnd;

// The answer to the close question.
class CFishingCloseMsgBoxSink final : public CAnswer {
 public:
  explicit CFishingCloseMsgBoxSink(CFishingWnd* wnd) : m_pWnd(wnd) {}
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

 private:
  CFishingWnd* m_pWnd;
};

class CFishingWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int {
    CHILD_CAST = 2,
    CHILD_PULL = 3,
    CHILD_CLOSE = 5,
    CHILD_MESSAGE = 11,
    CHILD_BAIT_TEXT = 12,
    CHILD_BAIT1 = 100,  // the bait radios 100..102 for rows 0..2
  };
  enum : int {
    EVENT_END = 0,
    EVENT_CAST_ACCEPTED = 1,
    EVENT_REDRAW = 2,
    EVENT_CAST_AT = 3,
    EVENT_CLOSE_CONFIRMED = 4,
  };
  enum : int { TIMER_FISHING = 0, TIMER_BAIT = 1, TIMER_HOOK = 2 };
  static constexpr int kBaitRadios = 3;
  static constexpr int kFishingSeconds = 195;
  static constexpr int kHookSeconds = 15;
  static constexpr int kIdleBite = 999;
  static constexpr int kHookSound = 853;

  CFishingWnd() = default;
  ~CFishingWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  CFishingViewBoxMgr& BaitBoxes() { return m_baitBoxes; }
  CProcessBarEx* ProgressBar() const { return m_pBar; }
  int BaitRow() const { return m_nBaitRow; }
  bool IsFishing() const { return m_bFishing; }
  bool IsHooked() const { return m_bHooked; }

 private:
  friend class CFishingCloseMsgBoxSink;

  XWindow* MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok);
  void OnCastClick();
  void OnPullClick();
  void OnCloseClick();
  void SelectBait(int row);
  int CheckBait();
  int ChosenBaitId() const;
  void CastAt(int x, int y);
  void StartTimer(int timerId, const char* name);
  void StopFishing();
  void ResetFishing();
  void SetFishingButtons(bool fishing);
  void SetChatText(XChat* chat, const char* text, uint16_t colour);
  int Elapsed() const;

  XWindow* m_pCast = nullptr;
  XWindow* m_pPull = nullptr;
  XChat* m_pMessage = nullptr;
  XChat* m_pBaitText = nullptr;
  time_t m_startTime = 0;
  bool m_bFishing = false;
  bool m_bHooked = false;
  int m_nBaitRow = -1;
  int m_nBite = kIdleBite;
  CFishingViewBoxMgr m_baitBoxes;
  CProcessBarEx* m_pBar = nullptr;
  XWindow* m_pBaitRadios[kBaitRadios] = {};
  COrlithHelper* m_pHelper = nullptr;
  bool m_bHookTimer = false;  // the hook timer runs: a fishing tick must not start it again
  CPendingQuestion m_closeQuestion;
};
