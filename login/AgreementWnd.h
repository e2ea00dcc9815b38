// The agreement of the character-select step (window 325): confirmed with the tick,
// character select goes on; without it the game ends.
#pragma once

#include "core/EventWnd.h"

class XButton;
class XCheckBox;

class CAgreementWnd : public CEventMainWnd {
 public:
  // Child ids; they match client/layouts/login.res.
  enum : int { CHILD_TEXT = 0, CHILD_CHECK = 1, CHILD_TITLE = 2, CHILD_CONFIRM = 3, CHILD_CLOSE = 4 };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int, int, int) override { return 1; }
  BOOL IsTransparent() override { return 0; }

 private:
  void OnConfirm();

  XButton* m_pConfirmButton = nullptr;
  XButton* m_pCloseButton = nullptr;
  XCheckBox* m_pAgreeCheck = nullptr;
};
