// Window 303, the maze of doors: the server names each stage's prize and its door, the
// window shows it for five seconds, closes and shuffles the doors, and sends the door
// the player picks within ten seconds; failures offer paid returns.
#pragma once

#include <cstdint>

#include "activities/MazeShuffle.h"
#include "activities/MazeViewBoxMgr.h"
#include "core/EventWnd.h"
#include "core/PendingQuestion.h"

class CRelayedRecord;
class XButton;
class XListBox;

// The answer to one of the maze's questions, by the question's parameter.
class CMazeMsgCallback : public CAnswer {
 public:
  explicit CMazeMsgCallback(int param) : m_nParam(param) {}
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;

 private:
  int m_nParam;
};

class CMazeWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  // Child ids; they must match client/layouts/activities.res.
  enum : int {
    CHILD_LIST_A = 2,
    CHILD_LIST_B = 3,
    CHILD_EXIT = 8,
    CHILD_START = 9,
    CHILD_JUMP = 10,
    CHILD_ITEMS_CAPTION = 12,
    CHILD_STONES = 17,
    CHILD_DOOR1 = 18,  // the door buttons 18..23
    CHILD_COUNTDOWN = 25,
    CHILD_STAGE_CAPTION = 26,
  };
  enum : int { TIMER_CLOSE = 0, TIMER_CHOOSE = 1 };
  // The questions' parameters; 7 is none.
  enum : int {
    BOX_RETURN_FIRST = 0,  // 0..2: paid returns left 3, 2, 1
    BOX_FOURTH_FAILURE = 3,
    BOX_BONUS_STAGE = 4,
    BOX_EXIT = 5,
    BOX_RESCUE = 6,
    BOX_ALL_PASSED = 8,
    BOX_BONUS_FAILED = 9,
    BOX_STAY_FIRST = 10,
    kBoxCount = 11,
  };
  static constexpr int kDoors = 6;
  static constexpr int kCloseSeconds = 5;
  static constexpr int kChooseSeconds = 10;
  static constexpr int kRankRows = 10;
  static constexpr int kNameBytes = 36;
  static constexpr int kRankingValues = 25;
  // The server's records (events 105 and 101: stage, a number, three items; 102: stones
  // and success), each of its fixed length: p2 is no size of them.
  static constexpr int kStageValues = 5;
  static constexpr int kResultValues = 2;
  static constexpr u32 kBonusPrizes[2] = {40113, 60546};

  CMazeWnd() = default;
  ~CMazeWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  CMazeGame& Game() { return m_game; }
  CEcstasyDoor& Doors() { return m_group; }
  CMazeViewBoxMgr& Items() { return m_items; }
  int Stage() const { return m_nStage; }
  int Failures() const { return m_nFailures; }
  int StageDuration(int stage) const { return stage >= 0 && stage <= 31 ? m_durations[stage] : 0; }

 private:
  XWindow* MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok);
  void OnDoorClick(int door);
  void OnExitClick();
  void Ask(int param, int count = 0);
  void EnableButtons(bool on);
  void Reset();
  void StartTimer(int timerId);
  void ShowPrizes(u32 x, u32 y, u32 z);
  void ShowBonusPrizes();
  void SetLabel(XWindow* label, const char* text);
  void ShowCountdown(const char* format, int seconds);
  void HideCountdown();
  void ShowCaptions(const char* itemsCaption);
  void ShowStones();
  void TakeStage();
  void OnStageStart(const CRelayedRecord& data);
  void OnDoorsOpen(const CRelayedRecord& data);
  void OnResult(const CRelayedRecord& data);
  void OnShuffleOver();
  void OnRankingView(int block);

  int m_nClose = 0;
  int m_nChoose = 0;
  CMazeGame m_game;
  CEcstasyDoor m_group;
  CMazeViewBoxMgr m_items;
  int m_nStage = 0;
  int m_nFailures = 0;
  int m_nChosen = 0;
  uint32_t m_openTick = 0;
  int m_durations[32] = {};
  u32 m_nPrize = 0;
  u32 m_nSecond = 0;
  int m_nStones = 0;
  int32_t m_ranking[kRankingValues] = {};

  XButton* m_pExit = nullptr;
  XButton* m_pStart = nullptr;
  XButton* m_pJump = nullptr;
  XButton* m_pDoorButtons[kDoors] = {};
  XWindow* m_pCountdown = nullptr;
  XWindow* m_pStones = nullptr;
  XWindow* m_pItemsCaption = nullptr;
  XWindow* m_pStageCaption = nullptr;
  XListBox* m_pLists[2] = {};
  CPendingQuestion m_questions[kBoxCount];
};
