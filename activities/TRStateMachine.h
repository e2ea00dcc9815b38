// The treasure raider's board walk: standing, battle, running, the golden-city secret
// room and the question. The server picks the state (window event 2); the states
// answer the window's buttons, make the server's script calls and talk back to the
// window through its events.
#pragma once

#include <cstdint>
#include <ctime>

#include "contract/GameHost.h"
#include "core/HostRegistrations.h"
#include "core/PendingQuestion.h"

// Events of window 294: 1-9, 29 and 41 the game client relays from the server, 30-40
// the window's own states send.
enum : int {
  WE_TREASURERAIDER_1 = 1,    // p1 the dice's target cell (1-based)
  WE_TREASURERAIDER_2 = 2,    // p1 a state number
  WE_TREASURERAIDER_3 = 3,    // p2 a route step (1-based): jump there, clear the pictures
  WE_TREASURERAIDER_4 = 4,    // p1 the route block, p2 its size
  WE_TREASURERAIDER_5 = 5,    // p2 a route step: jump there and stand
  WE_TREASURERAIDER_6 = 6,    // back to the start
  WE_TREASURERAIDER_7 = 7,    // p1 a route step: jump there and go on
  WE_TREASURERAIDER_8 = 8,    // p1 the hide flag
  WE_TREASURERAIDER_9 = 9,    // p1 the route block, p2 its size; once until cleared
  WE_TREASURERAIDER_29 = 29,  // the route may be loaded again
  WE_TREASURERAIDER_30 = 30,  // p1 int*: 1 when the piece is on cell 0
  WE_TREASURERAIDER_31 = 31,  // the piece moves one cell
  WE_TREASURERAIDER_32 = 32,  // settle the current cell
  WE_TREASURERAIDER_35 = 35,  // the secret room's prompt and light
  WE_TREASURERAIDER_36 = 36,  // the dice rolls
  WE_TREASURERAIDER_37 = 37,  // p1 int*: the piece's cell
  WE_TREASURERAIDER_38 = 38,  // stand
  WE_TREASURERAIDER_39 = 39,  // p1 the confirmed reset's argument
  WE_TREASURERAIDER_40 = 40,  // the dice stops
  WE_TREASURERAIDER_41 = 41,  // pictures cleared, the route may be loaded again
};

class ITRStepListener {
 public:
  virtual void OnArrive(int cell) = 0;
  virtual void OnStep(int cell) = 0;

 protected:
  ~ITRStepListener() = default;
};

class CTRState {
 public:
  virtual void Enter() {}
  virtual void Leave() {}
  virtual void OnStart() {}
  virtual void GoTo(int /*target*/, ITRStepListener* /*listener*/) {}
  virtual void OnLeaveSecretRoom() {}
  virtual void OnReset(int arg);
  virtual void OnResume() {}
  virtual ~CTRState() = default;
};

class CTRStandState : public CTRState, public ITimerCallback {
 public:
  static constexpr int kDiceMs = 200;
  static constexpr time_t kWaitSeconds = 3;
  void Enter() override;
  void OnStart() override;
  void OnReset(int arg) override;
  void OnTimer(int timerId) override;

 private:
  time_t m_enterTime = 0;
  CHostRegistrations m_registrations;
};

class CTRRuningState : public CTRState, public ITimerCallback {
 public:
  static constexpr int kStepMs = 1100;
  void Leave() override;
  void GoTo(int target, ITRStepListener* listener) override;
  void OnReset(int arg) override;
  void OnResume() override;
  void OnTimer(int timerId) override;

 private:
  int m_nTarget = 0;
  int m_nLast = 0;
  ITRStepListener* m_pListener = nullptr;
  CHostRegistrations m_registrations;
};

// The bandits' box: the first button ends the battle.
class CTRBattleMsgCallback : public CAnswer {
 public:
  int OnMsgBoxResult(int wndId, int result, int param, int checked) override;
};

class CTRBattleState : public CTRState {
 public:
  void Enter() override;
  void OnStart() override;
  void OnResume() override;

 private:
  CPendingQuestion m_question;
};

class CTRSecretRoomState : public CTRState {
 public:
  void Enter() override;
  void OnLeaveSecretRoom() override;
  void OnResume() override;
};

class CTRQuestionState : public CTRState {
 public:
  void OnStart() override;
  void OnReset(int arg) override;
  void OnResume() override;
};

class CTRStateMachine {
 public:
  enum : int { STATE_STAND = 1, STATE_BATTLE = 2, STATE_RUNNING = 3, STATE_SECRET_ROOM = 4, STATE_QUESTION = 5 };

  void ChangeState(uint8_t state);
  CTRState* GetCurrentState() const { return m_pCurrent; }

 private:
  CTRStandState m_stand;
  CTRRuningState m_running;
  CTRBattleState m_battle;
  CTRSecretRoomState m_secretRoom;
  CTRQuestionState m_question;
  CTRState* m_pCurrent = nullptr;
};
