// Window 279: the player picks one of the security factors the account has; the
// chosen question window takes the verification-info record from here.
#pragma once

#include "core/EventWnd.h"

class XButton;

class CAuthFactorSelectWnd : public CEventGeneralWnd {
 public:
  enum : int {
    WE_AUTHFACTOR_VERIFYINFO = 1,  // p1 an SAuthVerifyInfo
    WE_AUTHFACTOR_CLOSE = 2,       // hides the question windows and this one
  };
  // Child ids; they match client/layouts/login.res. The factor buttons are 8 to 12.
  enum : int { CHILD_CLOSE = 5, CHILD_FIRST_FACTOR = 8 };
  static constexpr int kFactorButtons = 5;

  CAuthFactorSelectWnd();
  ~CAuthFactorSelectWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

  XButton* GetFactorButton(int i) const { return m_pFactors[i]; }

 private:
  void OnFactor(int button);
  void EnableFactors(BOOL enabled);
  static void HideQuestionWindows();

  SAuthVerifyInfo* m_pInfo;  // the last record given
  XButton* m_pFactors[kFactorButtons] = {};
};
