// Window 278: the code of the player's security token.
#pragma once

#include "login/AuthQuestionWnd.h"

class XEdit;

class CVekAuthTokenVerifyWnd : public CAuthQuestionWnd {
 public:
  // Child ids; they match client/layouts/login.res.
  enum : int { CHILD_CONFIRM = 4, CHILD_CLOSE1 = 5, CHILD_CLOSE2 = 6, CHILD_CODE = 10 };

  CVekAuthTokenVerifyWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);

 private:
  bool Fill(const SAuthFactor&) override { return true; }
  void BuildAnswer(SAuthVerifyAnswer* answer) override;
  void OnShowNotice(int shown) override;

  XEdit* m_pCode = nullptr;
};
