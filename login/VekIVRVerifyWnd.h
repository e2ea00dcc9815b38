// Window 275: the code the player hears in a voice call.
#pragma once

#include "login/AuthQuestionWnd.h"

class XEdit;

class CVekIVRVerifyWnd : public CAuthQuestionWnd {
 public:
  // Child ids; they match client/layouts/login.res.
  enum : int {
    CHILD_TEXT_B = 3,
    CHILD_CONFIRM = 4,
    CHILD_CLOSE1 = 5,
    CHILD_CLOSE2 = 6,
    CHILD_TEXT_A = 7,
    CHILD_NUMBER = 8,
    CHILD_CODE = 10,
  };

  CVekIVRVerifyWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

 private:
  bool Fill(const SAuthFactor& factor) override;
  void BuildAnswer(SAuthVerifyAnswer* answer) override;
  void OnShowNotice(int shown) override;

  XWindow* m_pTextA = nullptr;
  XWindow* m_pTextB = nullptr;
  XWindow* m_pNumber = nullptr;
  XEdit* m_pCode = nullptr;
};
