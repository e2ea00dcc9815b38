// Window 289: the matrix card. The game names three cells of the player's card; the
// player enters their six digits on a pad whose buttons change places at every showing,
// within two and a half minutes, after which the connection is ended.
#pragma once

#include <string>

#include "controls/DigitPad.h"
#include "core/EventWnd.h"

class XEdit;

class CMatrixCardWnd : public CEventGeneralWnd, public ITimerCallback {
 public:
  enum : int { WE_MATRIX_CELLS = 0 };  // p1 three i32 cell numbers, p2 their size
  // Child ids; they match client/layouts/login.res. Children 0 to 9 are the digits.
  enum : int {
    CHILD_BACKSPACE = 10,
    CHILD_CLEAR = 11,
    CHILD_EDIT = 12,
    CHILD_CONFIRM = 13,
    CHILD_CLOSE1 = 14,
    CHILD_LABEL = 15,
    CHILD_CLOSE2 = 17,
    CHILD_HELP = 19,  // optional
  };
  enum : int { TIMER_TIMEOUT = 0 };
  static constexpr int kTimeoutMs = 150000;
  static constexpr int kCells = 3;
  static constexpr int kValueDigits = 6;

  CMatrixCardWnd() = default;
  ~CMatrixCardWnd() override = default;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnTimer(int timerId) override;

  // A1 for 1, H1 for 8, A2 for 9, H0 for 0; empty outside 0 to 81.
  static std::string CellName(int cell);

 private:
  void OnConfirm();
  void CloseSelf();
  void Reshuffle();

  XEdit* m_pEdit = nullptr;
  XWindow* m_pLabel = nullptr;
  SDigitPad m_digits;
  int m_cells[kCells] = {};
};
