// Window 273: a security question with its position code, or a picture.
#pragma once

#include "login/AuthQuestionWnd.h"

class XEdit;

class CAuithMiBaoWnd : public CAuthQuestionWnd {
 public:
  // Child ids; they match client/layouts/login.res.
  enum : int {
    CHILD_QUESTION = 3,
    CHILD_CONFIRM = 5,
    CHILD_CLOSE1 = 6,
    CHILD_CLOSE2 = 7,
    CHILD_ANSWER = 8,
    CHILD_PICTURE = 9,
    CHILD_POSITION = 10,
  };

  CAuithMiBaoWnd();
  ~CAuithMiBaoWnd() override;
  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  IBitmap* GetPicture() const { return m_image.GetBitmap(); }

 private:
  bool Fill(const SAuthFactor& factor) override;
  void BuildAnswer(SAuthVerifyAnswer* answer) override;
  void OnShowNotice(int shown) override;
  void ReportNotSetUp(const SAuthFactor& factor, int index) override;

  XWindow* m_pQuestion = nullptr;
  XEdit* m_pAnswer = nullptr;
  XWindow* m_pPicture = nullptr;
  XWindow* m_pPosition = nullptr;
  CAuthQuestionImage m_image;
};
