#include "equipcraft/CraftConfirm.h"

#include <map>

#include "core/HostPtr.h"
#include "core/PendingQuestion.h"

namespace {

constexpr int kConfirmButton = 1, kCancelButton = 2;

// One question for each window id; it outlives the windows of that id, and one still
// asked is withdrawn when the module is unloaded.
CPendingQuestion& QuestionOf(int wndId) {
  static std::map<int, CPendingQuestion> s_questions;
  return s_questions[wndId];
}

}  // namespace

void CCraftConfirm::Ask(const char* text, int tag, std::function<void()> onConfirm, std::function<void()> onCancel) {
  // One owner for the window's life: every question still open acts for the window,
  // with what its latest question asked for.
  if (!m_pOwner) m_pOwner = std::make_shared<SOwner>(SOwner{m_nWndId, nullptr, nullptr});
  m_pOwner->onConfirm = std::move(onConfirm);
  m_pOwner->onCancel = std::move(onCancel);
  std::weak_ptr<SOwner> owner = m_pOwner;
  auto answer = MakeAnswer([owner](int result, int, int) {
    std::shared_ptr<SOwner> held = owner.lock();
    if (result != 1) {
      if (held && held->onCancel) held->onCancel();
      return;
    }
    IVaskel* vaskel = Manager();
    if (held && vaskel && vaskel->IsWndVisible(held->wndId)) {
      if (held->onConfirm) held->onConfirm();
      return;
    }
    if (IMessageCenter* center = MessageCenter()) center->ShowTip(kClosedTip, 0);
  });
  QuestionOf(m_nWndId).AskMessage(std::move(answer), text, kConfirmButton, kCancelButton, 0, 0, tag);
}

bool CCraftConfirm::IsPending() const { return m_pOwner && QuestionOf(m_nWndId).IsPending(); }
