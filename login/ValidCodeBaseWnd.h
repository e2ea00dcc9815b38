// The validation question windows: a picture, a question and six numbered answers;
// the player types the number of the answer. The game fills them and reads the answer
// with window events; the windows never talk to the server.
#pragma once

#include "core/EventWnd.h"

class XButton;
class XChat;
class XEdit;

class CValidCodeBaseWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/login2.res.
  enum : int {
    CHILD_CONFIRM = 0,
    CHILD_PICTURE = 1,
    CHILD_QUESTION = 2,
    CHILD_TEXT2 = 3,
    CHILD_CAPTION = 5,
    CHILD_ANSWERS = 6,
    CHILD_EDIT = 7,
  };
  enum : int {
    EVENT_PICTURE_CAPTION = 0,  // p1 the caption, p2 the picture (IBitmap*)
    EVENT_CAPTION = 1,          // p1 a text
    EVENT_QUESTION = 2,         // p1 a text
    EVENT_PICTURE = 3,          // p2 the picture
    EVENT_ANSWERS = 4,          // p1 the six 16-byte answers
    EVENT_READ = 6,             // p1 a buffer for the answer's low two bytes
    EVENT_FORGET = 7,
  };
  static constexpr int kAnswers = 6;
  static constexpr int kAnswerBytes = 16;
  static constexpr int kMaxAnswer = 99;

  int Create(COrlithHelper* helper, XWindow* parent, IResObject* res, int wndId);
  int OnEvent(int eventId, int p1, int p2) override;
  BOOL IsTransparent() override { return 0; }

  int GetChosen() const { return m_nChosen; }
  // The lines of the answer list.
  int GetAnswerCount() const;
  std::string GetAnswerLine(int i) const;

 protected:
  // The log line of every event.
  virtual const char* EventLogName() const = 0;
  virtual bool HasCaption() const { return false; }
  // Reports a valid answer; the window is hidden already.
  virtual void ReportAnswer() = 0;
  virtual void OnConfirm();

  int m_nChosen = -1;

 private:
  void FillAnswers(const char* block);

  XButton* m_pConfirm = nullptr;
  XWindow* m_pPicture = nullptr;
  XWindow* m_pQuestion = nullptr;
  XWindow* m_pText2 = nullptr;
  XWindow* m_pCaption = nullptr;
  XChat* m_pAnswers = nullptr;
  XEdit* m_pEdit = nullptr;
};

// The question of the game (window 261): the answer is fired as 261:4.
class CValidCodeWnd : public CValidCodeBaseWnd {
 public:
  enum : int { NOTICE_ANSWERED = 4 };

 protected:
  const char* EventLogName() const override { return "CValidCodeBaseWnd::OnEvent"; }
  void ReportAnswer() override;
};

// The question of character creation (window 258): a valid answer lets window 82 create.
class CCreateValidateCodeWnd : public CValidCodeBaseWnd {
 protected:
  const char* EventLogName() const override { return "CCreateValidateCodeWnd::OnEvent"; }
  bool HasCaption() const override { return true; }
  void ReportAnswer() override;
};
