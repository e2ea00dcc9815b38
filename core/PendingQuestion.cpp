#include "core/PendingQuestion.h"

#include <algorithm>

#include "core/HostPtr.h"

namespace {

// Constant-initialised, so they go after every static made at run time: holders of
// static storage may still withdraw at exit. Freed with the module, so that a host
// that unloads it keeps nothing of them.
constinit std::vector<IQuestionBox*> g_boxes{};
// Every object handed to a box and not yet freed, so that a box's word about a callback
// is only ever taken for one of ours.
constinit std::vector<IMsgBoxCallback*> g_handedOut{};

std::vector<IQuestionBox*>& Boxes() { return g_boxes; }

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
// never takes away another of the same holder.
class CPendingQuestion::CAsked final : public IMsgBoxCallback {
 public:
  CAsked(CPendingQuestion* owner, std::unique_ptr<CAnswer> answer, int tag)
      : m_pOwner(owner), m_pAnswer(std::move(answer)), m_nTag(tag) {
    g_handedOut.push_back(this);
  }
  virtual ~CAsked() { g_handedOut.erase(std::remove(g_handedOut.begin(), g_handedOut.end(), this), g_handedOut.end()); }

  // The answer object goes when its answer has been handled, even when the answer
  // destroyed the holder or asked again meanwhile.
  int OnMsgBoxResult(int wndId, int result, int p1, int p2) override {
    std::unique_ptr<CAsked> self;
    if (m_pOwner) self = m_pOwner->Take(this);
    m_pOwner = nullptr;
    std::unique_ptr<CAnswer> answer = std::move(m_pAnswer);
    return answer ? answer->OnMsgBoxResult(wndId, result, p1, p2) : 0;
  }

  CPendingQuestion* m_pOwner;
  std::unique_ptr<CAnswer> m_pAnswer;
  int m_nTag;
};

void QuestionDropped(IMsgBoxCallback* callback) {
  if (!callback) return;
  if (std::find(g_handedOut.begin(), g_handedOut.end(), callback) == g_handedOut.end()) return;
  auto* asked = static_cast<CPendingQuestion::CAsked*>(callback);
  if (!asked->m_pOwner) return;
  // The box has let go of it already: freeing it is all that is left.
  asked->m_pOwner->Take(asked).reset();
}

std::unique_ptr<CPendingQuestion::CAsked> CPendingQuestion::Take(const CAsked* asked) {
  auto it = std::find_if(m_asked.begin(), m_asked.end(),
                         [asked](const std::unique_ptr<CAsked>& held) { return held.get() == asked; });
  if (it == m_asked.end()) return nullptr;
  std::unique_ptr<CAsked> taken = std::move(*it);
  m_asked.erase(it);
  taken->m_pOwner = nullptr;
  return taken;
}

CPendingQuestion::CAsked* CPendingQuestion::Begin(std::unique_ptr<CAnswer> answer, int tag) {
  m_asked.push_back(std::make_unique<CAsked>(this, std::move(answer), tag));
  return m_asked.back().get();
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

void CPendingQuestion::Withdraw() {
  // Taken out of the list first: a box that shows its next question meanwhile finds
  // none of these any more.
  std::vector<std::unique_ptr<CAsked>> asked = std::move(m_asked);
  m_asked.clear();
  for (std::unique_ptr<CAsked>& one : asked) one->m_pOwner = nullptr;
  for (std::unique_ptr<CAsked>& one : asked) Forget(std::move(one));
}

void CPendingQuestion::WithdrawTag(int tag) {
  std::vector<std::unique_ptr<CAsked>> asked;
  for (auto it = m_asked.begin(); it != m_asked.end();) {
    if ((*it)->m_nTag != tag) {
      ++it;
      continue;
    }
    (*it)->m_pOwner = nullptr;
    asked.push_back(std::move(*it));
    it = m_asked.erase(it);
  }
  for (std::unique_ptr<CAsked>& one : asked) Forget(std::move(one));
}

bool CPendingQuestion::IsPending(int tag) const {
  return std::any_of(m_asked.begin(), m_asked.end(),
                     [tag](const std::unique_ptr<CAsked>& held) { return held->m_nTag == tag; });
}

void CPendingQuestion::AskMessage(std::unique_ptr<CAnswer> answer, const char* text, int button1,
                                  int button2, int button3, int param, int tag, const char* checkText, int checked,
                                  const RECT* anchor) {
  CAsked* handed = Begin(std::move(answer), tag);
  if (IVaskel* vaskel = Manager())
    vaskel->MessageBox(text, button1, button2, button3, handed, anchor, param, checked, tag, checkText);
  else
    Take(handed).reset();
}

void CPendingQuestion::AskInput(std::unique_ptr<CAnswer> answer, const char* prompt, int maxLen,
                                int digitsOnly, int allowEmpty, int password, int tag) {
  CAsked* handed = Begin(std::move(answer), tag);
  if (IVaskel* vaskel = Manager())
    vaskel->InputBox(prompt, handed, maxLen, digitsOnly, allowEmpty, password, tag);
  else
    Take(handed).reset();
}

bool CPendingQuestion::AskWindow(std::unique_ptr<CAnswer> answer, int wndId, int eventId, int p2) {
  CAsked* handed = Begin(std::move(answer), 0);
  IVaskel* vaskel = Manager();
  bool taken = vaskel && vaskel->SendEvent(wndId, eventId, int(reinterpret_cast<intptr_t>(handed)), p2);
  // A dialog that answered at once has freed it already: Take compares, never reads it.
  if (!taken) Take(handed).reset();
  return taken;
}

CPendingQuestion& ModuleQuestions() {
  static CPendingQuestion s_questions;
  return s_questions;
}
