// The identity-verification prompt of the anti-addiction rules (window 326): links to
// the verification page, asks for a tick, opens the registration page on submit and
// releases the login form.
#pragma once

#include "core/EventWnd.h"

class XButton;
class XCheckBox;
class XLinkText;

class CAntiAddictionWnd : public CEventGeneralWnd {
 public:
  // Child ids; they match client/layouts/login.res.
  enum : int {
    CHILD_TITLE = 0,
    CHILD_CONFIRM = 3,
    CHILD_VERIFY_LINK = 4,
    CHILD_SUBMIT = 5,
    CHILD_SKIP_LINK = 6,
    CHILD_TICK_HINT = 7,
    CHILD_CLOSE = 8,
  };

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int, int, int) override { return 1; }

 private:
  void OnSubmit();
  // Lets the login form go on without verification.
  void ReleaseLogin();

  XLinkText* m_pVerifyLink = nullptr;
  XLinkText* m_pSkipLink = nullptr;
  XCheckBox* m_pConfirmCheck = nullptr;
  XButton* m_pSubmitButton = nullptr;
  XButton* m_pCloseButton = nullptr;
  XWindow* m_pTickHint = nullptr;
};
