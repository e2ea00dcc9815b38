#include "core/PendingQuestion.h"

#include <algorithm>
#include <vector>

#include "core/HostPtr.h"

namespace {

std::vector<IQuestionBox*>& Boxes() {
  static std::vector<IQuestionBox*> boxes;
  return boxes;
}

class CFunctionAnswer final : public CAnswer {
 public:
  explicit CFunctionAnswer(std::function<void(int, int, int)> onAnswer) : m_onAnswer(std::move(onAnswer)) {}
  int OnMsgBoxResult(int, int result, int p1, int p2) override {
    if (m_onAnswer) m_onAnswer(result, p1, p2);
    return 1;
  }

 private:
  std::function<void(int, int, int)> m_onAnswer;
};

}  // namespace

IQuestionBox::IQuestionBox() { Boxes().push_back(this); }

IQuestionBox::~IQuestionBox() {
  std::vector<IQuestionBox*>& boxes = Boxes();
  boxes.erase(std::remove(boxes.begin(), boxes.end(), this), boxes.end());
}

std::unique_ptr<CAnswer> MakeAnswer(std::function<void(int, int, int)> onAnswer) {
  return std::make_unique<CFunctionAnswer>(std::move(onAnswer));
}

// What a box is handed: one object for each question, so that withdrawing one question
// never takes away the next one of the same holder.
class CPendingQuestion::CAsked final : public IMsgBoxCallback {
 public:
  CAsked(CPendingQuestion* owner, std::unique_ptr<CAnswer> answer)
      : m_pOwner(owner), m_pAnswer(std::move(answer)) {}
  virtual ~CAsked() = default;

  // The answer object goes when its answer has been handled, even when it destroyed the
  // holder or asked again meanwhile.
  int OnMsgBoxResult(int wndId, int result, int p1, int p2) override {
    std::unique_ptr<CAsked> self;
    if (m_pOwner && m_pOwner->m_pAsked.get() == this) {
      self = std::move(m_pOwner->m_pAsked);
      m_pOwner = nullptr;
    }
    std::unique_ptr<CAnswer> answer = std::move(m_pAnswer);
    return answer ? answer->OnMsgBoxResult(wndId, result, p1, p2) : 0;
  }

  CPendingQuestion* m_pOwner;
  std::unique_ptr<CAnswer> m_pAnswer;
};

IMsgBoxCallback* CPendingQuestion::Begin(std::unique_ptr<CAnswer> answer, std::unique_ptr<CAsked>* previous) {
  *previous = std::move(m_pAsked);
  // The old question may still be answered while the new one is put; its answer then
  // finds no holder and leaves the object to the asking call.
  if (*previous) (*previous)->m_pOwner = nullptr;
  m_pAsked = std::make_unique<CAsked>(this, std::move(answer));
  return m_pAsked.get();
}

void CPendingQuestion::Forget(std::unique_ptr<CAsked> asked) {
  if (!asked) return;
  asked->m_pOwner = nullptr;
  // A copy: a box may go while another forgets.
  std::vector<IQuestionBox*> boxes = Boxes();
  for (IQuestionBox* box : boxes) box->ForgetQuestion(asked.get());
}

CPendingQuestion::CPendingQuestion() = default;
CPendingQuestion::~CPendingQuestion() { Withdraw(); }

void CPendingQuestion::Withdraw() { Forget(std::move(m_pAsked)); }

void CPendingQuestion::AskMessage(std::unique_ptr<CAnswer> answer, const char* text, int button1,
                                  int button2, int button3, int param, int tag, const char* checkText, int checked,
                                  const RECT* anchor) {
  std::unique_ptr<CAsked> previous;
  IMsgBoxCallback* handed = Begin(std::move(answer), &previous);
  if (IVaskel* vaskel = Manager())
    vaskel->MessageBox(text, button1, button2, button3, handed, anchor, param, checked, tag, checkText);
  else
    m_pAsked.reset();
  Forget(std::move(previous));
}

void CPendingQuestion::AskInput(std::unique_ptr<CAnswer> answer, const char* prompt, int maxLen,
                                int digitsOnly, int allowEmpty, int password, int tag) {
  std::unique_ptr<CAsked> previous;
  IMsgBoxCallback* handed = Begin(std::move(answer), &previous);
  if (IVaskel* vaskel = Manager())
    vaskel->InputBox(prompt, handed, maxLen, digitsOnly, allowEmpty, password, tag);
  else
    m_pAsked.reset();
  Forget(std::move(previous));
}

bool CPendingQuestion::AskWindow(std::unique_ptr<CAnswer> answer, int wndId, int eventId, int p2) {
  std::unique_ptr<CAsked> previous;
  IMsgBoxCallback* handed = Begin(std::move(answer), &previous);
  IVaskel* vaskel = Manager();
  bool taken = vaskel && vaskel->SendEvent(wndId, eventId, int(reinterpret_cast<intptr_t>(handed)), p2);
  if (!taken && m_pAsked.get() == handed) m_pAsked.reset();
  Forget(std::move(previous));
  return taken;
}
