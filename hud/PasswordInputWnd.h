// The password dialog (window 205): a caption, one scrambled edit, OK and Cancel. A
// requester opens it with event 1 and its IMsgBoxCallback; the answer comes when the
// player presses a button. A request that replaces a pending one drops it unanswered.
#pragma once

#include "core/EventWnd.h"
#include "core/PendingQuestion.h"

class CEncryptEdit;
class XButton;
class XChat;

class CPasswordInputWnd : public CEventGeneralWnd, public IQuestionBox {
 public:
  // Child ids; they must match client/layouts/hud.res.
  enum : int { CHILD_OK = 1, CHILD_CANCEL = 2, CHILD_CAPTION = 3 };
  enum : int {
    EVENT_OPEN = 1,  // p1 the IMsgBoxCallback, p2 the caption text
  };
  enum : int { RESULT_CANCEL = 0, RESULT_OK = 1 };
  static constexpr int kMaxPassword = 128;

  ~CPasswordInputWnd() override;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  void OnEscape() override { OnCancel(); }

  void Open(IMsgBoxCallback* callback, const char* caption);
  void OnOK();
  void OnCancel();
  bool IsPending() const { return m_pCallback != nullptr; }
  // The asker freed the answer object: the dialog closes without answering.
  void ForgetQuestion(IMsgBoxCallback* callback) override;

 private:
  XButton* m_pOK = nullptr;
  XButton* m_pCancel = nullptr;
  XChat* m_pCaption = nullptr;
  CEncryptEdit* m_pEdit = nullptr;
  IMsgBoxCallback* m_pCallback = nullptr;
};
