// Window 274: the code sent to the player's mobile phone.
#pragma once

#include "login/AuthQuestionWnd.h"

class XEdit;

class CVekAuthMobileVerifyWnd : public CAuthQuestionWnd {
 public:
  // Child ids; they match client/layouts/login.res.
  enum : int {
    CHILD_TEXT_A = 3,
    CHILD_CONFIRM = 5,
    CHILD_CLOSE1 = 6,
    CHILD_CLOSE2 = 7,
    CHILD_TEXT_B = 8,
    CHILD_TEXT_C = 9,
    CHILD_CODE = 10,
  };

  CVekAuthMobileVerifyWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

 private:
  bool Fill(const SAuthFactor& factor) override;
  void BuildAnswer(SAuthVerifyAnswer* answer) override;
  void OnShowNotice(int shown) override;

  XWindow* m_pTexts[3] = {};
  XEdit* m_pCode = nullptr;
};
