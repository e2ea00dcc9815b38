// The validation question windows: a picture, a question and six numbered answers;
// the player types the number of the answer, or picks its line (window 203). The game fills them and reads the answer
// with window events; the windows never talk to the server.
#pragma once

#include "core/EventWnd.h"

class XButton;
class XEdit;
class XListBox;

class CValidCodeBaseWnd : public CEventGeneralWnd {
 public:
  // Child ids; they must match client/layouts/login.res.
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
  virtual bool HasEdit() const { return true; }
  // The list shows answer (line + rotation) mod 6 on each line.
  virtual int AnswerRotation(const char*) { return 0; }
  // Reports a valid answer; the window is hidden already.
  virtual void ReportAnswer() {}
  virtual void OnConfirm();

  int m_nChosen = -1;
  XListBox* m_pAnswers = nullptr;

 private:
  void FillAnswers(const char* block);

  XButton* m_pConfirm = nullptr;
  XWindow* m_pPicture = nullptr;
  XWindow* m_pQuestion = nullptr;
  XWindow* m_pText2 = nullptr;
  XWindow* m_pCaption = nullptr;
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

// The anti-bot question of the game (window 203): the player picks a line; the answer
// goes out encoded with the player's attribute 4 as 203:1, and the window stays open.
class CValidQuestionWnd : public CValidCodeBaseWnd {
 public:
  enum : int { NOTICE_ANSWERED = 1, PLAYER_ATTR_KEY = 4 };
  // The rotation of the list for this player and answer block, 0 to 5.
  static int Rotation(u32 playerId, const char* block);
  // The value sent for the answer shown on that line, 0 to 5.
  static int Encode(int line, int rotation, int attr);

 protected:
  const char* EventLogName() const override { return nullptr; }
  bool HasCaption() const override { return true; }
  bool HasEdit() const override { return false; }
  int AnswerRotation(const char* block) override;
  void OnConfirm() override;

 private:
  int m_nRotation = 0;
};
