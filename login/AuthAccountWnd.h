// Window 272: up to three security questions of the account, one answer edit each.
#pragma once

#include "login/AuthQuestionWnd.h"

class XChat;
class XEdit;

class CAuthAccountWnd : public CAuthQuestionWnd {
 public:
  // Child ids; they match client/layouts/login.res.
  enum : int { CHILD_CONFIRM = 5, CHILD_CLOSE1 = 6, CHILD_CLOSE2 = 7 };
  static constexpr int kPanes[kAuthMaxQuestions] = {4, 10, 12};
  static constexpr int kEdits[kAuthMaxQuestions] = {8, 13, 14};

  CAuthAccountWnd();
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;

 private:
  bool Fill(const SAuthFactor& factor) override;
  void BuildAnswer(SAuthVerifyAnswer* answer) override;
  void OnShowNotice(int shown) override;
  void ReportNotSetUp(const SAuthFactor& factor, int index) override;
  void SetQuestion(XChat* pane, const char* text);

  XChat* m_pPanes[kAuthMaxQuestions] = {};
  XEdit* m_pEdits[kAuthMaxQuestions] = {};
};
