// The in-game system menu (window 106): the option windows, the auto-recover
// settings, and the prompts to re-select a character or leave the game.
#pragma once

#include "core/EventWnd.h"
#include "core/PendingQuestion.h"

class XButton;

class CSystemMenuWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int {
    CHILD_GAME_OPTIONS = 0,
    CHILD_CLOSED_FEATURE = 1,
    CHILD_AUTO_RECOVER = 2,
    CHILD_RESELECT = 3,
    CHILD_EXIT = 4,
    CHILD_RETURN = 5,
    CHILD_UI_OPTIONS = 8,
  };
  enum : int {
    EVENT_TOGGLE = 1,
    EVENT_LEFT = 2,  // fired as the character is left for re-selection
    EVENT_EXIT = 3,  // ask to leave the game, as the exit button does
  };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  void OnGameOptionsClick();
  void OnClosedFeatureClick();
  void OnAutoRecoverClick();
  void OnReselectClick();
  void OnExitClick();
  void OnReturnClick();
  void OnUiOptionsClick();

  void Hide();

  CPendingQuestion m_reselect;  // "reselect the character?" or the token for it
  CPendingQuestion m_exit;      // "leave the game?"
};
