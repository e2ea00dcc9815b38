// Window 294, the treasure raider: the player throws the dice, the server sends the
// route and the results, and the piece walks the maze map; bandits, questions and the
// golden-city secret room wait on the cells.
#pragma once

#include <ctime>

#include "activities/TRStateMachine.h"
#include "core/EventWnd.h"
#include "core/PendingQuestion.h"

class CFrameAnimate;
class CMazeMapCtl;
class CMazePictureBox;
class CSecretRoomCtrl;

class CTreasureRaiderWnd : public CEventGeneralWnd, public ITRStepListener {
 public:
  // Child ids; they must match the window's layout.
  enum : int { CHILD_CLOSE = 0, CHILD_START = 5, CHILD_RESET = 7, CHILD_LEVEL = 9, CHILD_RESET_KEEP = 10 };
  static constexpr int kMinExperience = 3500;
  static constexpr int kMoneyItem = 51398;
  static constexpr int kMinMoney = 20;
  static constexpr int kMaxFace = 5;
  static constexpr int kDiceDelayMs = 60;

  CTreasureRaiderWnd() = default;
  ~CTreasureRaiderWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnArrive(int cell) override;
  void OnStep(int cell) override;

  int CanStartHunt();
  void UpdateLevelText();

  CMazeMapCtl* GetMap() const { return m_pMap; }
  CSecretRoomCtrl* GetSecretRoom() const { return m_pSecretRoom; }
  CFrameAnimate* GetDice() const { return m_pDice; }
  CTRStateMachine& Machine() { return m_machine; }

 private:
  XWindow* MakeOwnChild(COrlithHelper* helper, IResObject* res, int index, bool* ok);
  void OnStartClick();
  void OnCloseClick();
  void OnResetClick(int arg);
  void AskSecretRoom();
  void LoadRoute(int block);
  void PauseDice();
  void ChangeState(int state) { m_machine.ChangeState(uint8_t(state)); }
  CTRState* State() const { return m_machine.GetCurrentState(); }
  int PieceIndex() const;

  CSecretRoomCtrl* m_pSecretRoom = nullptr;
  CMazePictureBox* m_pPicture = nullptr;
  CMazeMapCtl* m_pMap = nullptr;
  CTRStateMachine m_machine;
  CFrameAnimate* m_pDice = nullptr;
  XWindow* m_pLevelLabel = nullptr;
  time_t m_lastStart = 0;
  int m_bHideOnLoad = 0;
  int m_bRouteLoaded = 0;
  CPendingQuestion m_closeQuestion;
  CPendingQuestion m_resetQuestion;
  CPendingQuestion m_secretQuestion;
};
