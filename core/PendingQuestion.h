// A question a window puts to the message box (window 10), the input box (window 20)
// or the password dialog (window 205). The boxes drop and withdraw questions without
// answering them, so no answer object may count on its answer to free it: the asker
// holds its question here, and the holder owns the answer object. It frees it once the
// answer has been handled, when the asker withdraws the question or asks again, and
// when the holder goes; a question that still waits is taken out of its box first, so
// that no box ever calls a freed answer object.
#pragma once

#include <functional>
#include <memory>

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

  // The question goes unanswered: taken out of its box, its answer object freed.
  void Withdraw();
  // A question was asked and neither answered nor withdrawn since.
  bool IsPending() const { return m_pAsked != nullptr; }

 private:
  class CAsked;
  // The asked question replaces the one before, which is withdrawn once the new one is
  // with its box (a box may answer the old one when the new one arrives).
  IMsgBoxCallback* Begin(std::unique_ptr<CAnswer> answer, std::unique_ptr<CAsked>* previous);
  static void Forget(std::unique_ptr<CAsked> asked);

  std::unique_ptr<CAsked> m_pAsked;
};
