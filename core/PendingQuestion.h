// The questions a window puts to the message box (window 10), the input box (window 20)
// or the password dialog (window 205). The boxes drop and withdraw questions without
// answering them, so no answer object may count on its answer to free it: the asker
// holds its questions here, and the holder owns their answer objects. Every question
// asked stays until its box answers it or drops it, or until the asker withdraws it;
// asking again withdraws nothing by itself. An answer object is freed once its answer
// has been handled, when its question is withdrawn or dropped, and when the holder
// goes; a question that still waits is taken out of its box first, so that no box ever
// calls a freed answer object.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "contract/GameHost.h"

// A box that keeps questions: it forgets every question that answers to the callback,
// without answering it. Boxes register themselves for their life.
class IQuestionBox {
 public:
  virtual void ForgetQuestion(IMsgBoxCallback* callback) = 0;

 protected:
  IQuestionBox();
  ~IQuestionBox();
};

// A box took a question out without answering it (dropped all, withdrawn by its tag,
// hidden from outside, gone): its holder, if a holder asked it, lets it go. Callbacks
// that no holder handed out are left alone.
void QuestionDropped(IMsgBoxCallback* callback);

// An answer object a holder owns and frees.
class CAnswer : public IMsgBoxCallback {
 public:
  virtual ~CAnswer() = default;
};

// An answer object made of a function (result, p1, p2), the three values of the answer
// after the box's window id.
std::unique_ptr<CAnswer> MakeAnswer(std::function<void(int result, int p1, int p2)> onAnswer);

class CPendingQuestion {
 public:
  CPendingQuestion();
  CPendingQuestion(const CPendingQuestion&) = delete;
  CPendingQuestion& operator=(const CPendingQuestion&) = delete;
  ~CPendingQuestion();

  // IVaskel::MessageBox with the answer object, which the holder now owns.
  void AskMessage(std::unique_ptr<CAnswer> answer, const char* text, int button1, int button2,
                  int button3, int param = 0, int tag = 0, const char* checkText = nullptr, int checked = 0,
                  const RECT* anchor = nullptr);
  // IVaskel::InputBox with the answer object.
  void AskInput(std::unique_ptr<CAnswer> answer, const char* prompt, int maxLen, int digitsOnly,
                int allowEmpty, int password, int tag);
  // Event eventId to window wndId with the answer object as p1 and p2 as it is (the
  // password dialog's open event). False when no window took it; the answer object is
  // then freed.
  bool AskWindow(std::unique_ptr<CAnswer> answer, int wndId, int eventId, int p2);

  // Every question still waiting goes unanswered: taken out of its box, its answer
  // object freed.
  void Withdraw();
  // The same for the questions asked with this tag only.
  void WithdrawTag(int tag);
  // Some question was asked and is neither answered, dropped nor withdrawn.
  bool IsPending() const { return !m_asked.empty(); }
  // The same for the questions asked with this tag.
  bool IsPending(int tag) const;
  size_t GetPendingCount() const { return m_asked.size(); }

 private:
  class CAsked;
  friend void QuestionDropped(IMsgBoxCallback* callback);
  CAsked* Begin(std::unique_ptr<CAnswer> answer, int tag);
  // Takes the question out of the list; null when it is not there.
  std::unique_ptr<CAsked> Take(const CAsked* asked);
  static void Forget(std::unique_ptr<CAsked> asked);

  std::vector<std::unique_ptr<CAsked>> m_asked;  // oldest first
};

// The questions that outlive whoever asked them (an operation gone from the cursor, a
// window the client destroyed): the boxes forget them when they go, and one still asked
// is withdrawn when the module is unloaded.
CPendingQuestion& ModuleQuestions();
