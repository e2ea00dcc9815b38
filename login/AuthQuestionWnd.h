// What the five question windows of the account verification do alike: take the
// verification-info record (event 1), find their factor in it, show it or say it is
// not set up, and on confirm send the player's answer record to the account-security
// service and hide.
#pragma once

#include <string>

#include "core/EventWnd.h"
#include "login/AuthVerify.h"

class XButton;

class CAuthQuestionWnd : public CEventGeneralWnd {
 public:
  enum : int { WE_AUTH_VERIFYINFO = 1 };  // p1 an SAuthVerifyInfo

  ~CAuthQuestionWnd() override = default;

  int OnEvent(int eventId, int p1, int p2) override;
  const SAuthVerifyInfo& GetInfo() const { return m_info; }

 protected:
  // The window's fixed traits: its factor type, its class name for log lines and its
  // confirm and close children.
  struct SAuthLayout {
    int type;
    const char* className;
    int confirm, close1, close2;
  };
  explicit CAuthQuestionWnd(const SAuthLayout& layout) : m_layout(layout) {}

  // The window, its children and its confirm and close buttons; the derived window then
  // looks up its own children and calls FinishCreate.
  bool CreateBase(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  // kPlaceHidden: the window also goes to (100, 100) and hides.
  enum : bool { kPlaceHidden = true };
  int FinishCreate(bool placeHidden = false);

  // Fills the window from its factor entry; false when it must not be shown.
  virtual bool Fill(const SAuthFactor& factor) = 0;
  // The answer after BeginAuthAnswer, from the factor the window answers for.
  virtual void BuildAnswer(SAuthVerifyAnswer* answer) = 0;
  virtual void OnShowNotice(int shown) = 0;
  // The account has the factor without setting it up: logged, and the player told.
  virtual void ReportNotSetUp(const SAuthFactor& factor, int index);
  static void TellNotSetUp();  // "没有设置此项！"

  void HideSelf();
  static void ClearTexts(std::initializer_list<XWindow*> windows);

  SAuthVerifyInfo m_info = {};
  int m_nDefaultFactor = 0;
  const SAuthLayout m_layout;

 private:
  void DisQuestion();
  void OnConfirm();

  XButton* m_pConfirm = nullptr;
  XButton* m_pClose[2] = {};
};
