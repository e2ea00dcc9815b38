// The asker's side of the boxes: a question held by CPendingQuestion is answered at
// most once, never after it was dropped or withdrawn, and its answer object is freed
// in every case (LeakSanitizer and ASan watch the sanitizer build).
#include <memory>

#include "chat/CustomMsgBox.h"
#include "chat/InputWnd.h"
#include "core/PendingQuestion.h"
#include "hud/PasswordInputWnd.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XChat.h"
#include "tests/chat/BoxTestSupport.h"

namespace {

// Counts its answers and its own end.
class CCountedAnswer : public CAnswer {
 public:
  // The counters belong to the test and not to this object, so they can still be read after the
  // object is freed.
  CCountedAnswer(std::vector<int>* results, int* freed) : m_pResults(results), m_pFreed(freed) {}
  ~CCountedAnswer() override { ++*m_pFreed; }
  int OnMsgBoxResult(int, int result, int, int) override {
    // The result is recorded before the extra step runs, because that step may destroy the holder
    // that asked.
    m_pResults->push_back(result);
    if (m_onAnswer) m_onAnswer();
    return 1;
  }
  // An optional step run inside the answer, used to ask again or to destroy the holder at that
  // moment.
  std::function<void()> m_onAnswer;

 private:
  std::vector<int>* m_pResults;
  int* m_pFreed;
};

class PendingQuestionTest : public BoxTest {
 public:  // the cases' steps reach the fixture
  void SetUp() override {
    BoxTest::SetUp();
    m_box = dynamic_cast<CCustomMsgBox*>(m_vaskel->CreateWnd(WND_MSGBOX));
    ASSERT_NE(m_box, nullptr);
  }

  std::unique_ptr<CCountedAnswer> NewAnswer() { return std::make_unique<CCountedAnswer>(&m_results, &m_freed); }
  // The question shows buttons 1 and 2, so pressing them gives the results 1 and 0. The holder
  // takes over the answer object.
  void Ask(CPendingQuestion& q, const char* text, int tag = 0) { q.AskMessage(NewAnswer(), text, 1, 2, 0, 0, tag); }
  std::string Shown() {
    XItemContainer* items = dynamic_cast<XChat*>(m_box->FindWindowByID(0))->GetItemContainer();
    // A hidden box is reported as such before the pane is read, so a text that is no longer on
    // screen does not count as shown.
    if (!m_box->IsVisible()) return "<hidden>";
    return static_cast<XItemText*>(items->GetLine(0)->GetItem(0))->GetText();
  }
  void Press(int n) { Click(dynamic_cast<XButton*>(m_box->FindWindowByID(n))); }
  void Drop() { m_vaskel->SendEvent(WND_MSGBOX, CCustomMsgBox::EVENT_DROP_ALL, 0, 0); }

  CCustomMsgBox* m_box = nullptr;
  std::unique_ptr<CPendingQuestion> m_holder;
  // The pointer does not own the object and must not be used after the first question has ended.
  CCountedAnswer* m_first = nullptr;  // the holder's first answer object while it lives
  std::vector<int> m_results;
  int m_freed = 0;
};

TEST_F(PendingQuestionTest, AnAnswerComesOnceAndFreesItsObject) {
  CPendingQuestion q;
  Ask(q, "A");
  EXPECT_TRUE(q.IsPending());
  EXPECT_EQ(Shown(), "A");
  Press(1);
  EXPECT_EQ(m_results, std::vector<int>{1});
  EXPECT_EQ(m_freed, 1) << "freed once its answer was handled";
  EXPECT_FALSE(q.IsPending());
  // The question has ended, so a further key must not reach the freed answer object.
  Key(VK_RETURN);
  EXPECT_EQ(m_results.size(), 1u);
}

TEST_F(PendingQuestionTest, DroppedAndWithdrawnQuestionsAreNeverAnswered) {
  {
    CPendingQuestion dropped, withdrawn, other;
    // O is asked first and is on screen, while D and W wait behind it.
    Ask(other, "O", 3);
    Ask(dropped, "D", 4);
    Ask(withdrawn, "W", 5);
    EXPECT_EQ(m_vaskel->SendEvent(WND_MSGBOX, CCustomMsgBox::EVENT_REMOVE_TAG, 5, 0), 1);
    EXPECT_FALSE(withdrawn.IsPending()) << "the box told its asker";
    EXPECT_EQ(m_freed, 1);
    // Withdrawing a question that has already ended does nothing. The count stays at 1, so its
    // object is not freed twice.
    withdrawn.Withdraw();
    EXPECT_EQ(m_freed, 1);
    m_vaskel->SendEvent(WND_MSGBOX, CCustomMsgBox::EVENT_DROP_ALL, 0, 0);
    EXPECT_EQ(Shown(), "<hidden>");
    EXPECT_FALSE(dropped.IsPending()) << "a dropped question has ended";
    EXPECT_FALSE(other.IsPending());
    EXPECT_EQ(m_freed, 3) << "the holders free what the box dropped";
  }
  // The holders are gone now and the count is still 3: they had nothing left to free.
  EXPECT_EQ(m_freed, 3);
  EXPECT_TRUE(m_results.empty()) << "no dropped or withdrawn question hears an answer";
}

// Each row starts with one holder that asked "A" (tag 1) and then "B" (tag 2).
struct SHolderCase {
  const char* name;
  // A step gets the fixture itself, so it can act on the box as well as on the holder.
  std::function<void(PendingQuestionTest&)> steps;
  std::vector<int> results;  // answers heard, in order
  size_t pending;            // questions the holder still holds (none once it is gone)
  size_t queued;             // requests left in the box
};

TEST_F(PendingQuestionTest, AHolderKeepsEveryQuestionUntilItEnds) {
  const SHolderCase cases[] = {
      {"both answered", [](PendingQuestionTest& t) { t.Press(1), t.Press(2); }, {1, 0}, 0, 0},
      {"the box drops all", [](PendingQuestionTest& t) { t.Drop(); }, {}, 0, 0},
      {"withdrawn by tag",
       [](PendingQuestionTest& t) {
         // A is on screen and is withdrawn by its asker. B moves up and stays open, so one
         // question is pending and one request is queued.
         t.m_holder->WithdrawTag(1);
         EXPECT_FALSE(t.m_holder->IsPending(1));
         EXPECT_TRUE(t.m_holder->IsPending(2));
         EXPECT_EQ(t.Shown(), "B");
       },
       {}, 1, 1},
      {"the box withdraws a tag",
       [](PendingQuestionTest& t) {
         // Here the box removes the waiting B. The holder must forget that one alone, and A can
         // still be answered.
         t.m_vaskel->SendEvent(WND_MSGBOX, CCustomMsgBox::EVENT_REMOVE_TAG, 2, 0);
         EXPECT_TRUE(t.m_holder->IsPending(1));
         EXPECT_FALSE(t.m_holder->IsPending(2));
         t.Press(1);
       },
       {1}, 0, 0},
      {"all withdrawn", [](PendingQuestionTest& t) { t.m_holder->Withdraw(); }, {}, 0, 0},
      {"the holder goes with two open", [](PendingQuestionTest& t) { t.m_holder.reset(); }, {}, 0, 0},
      {"the answer destroys its holder",
       [](PendingQuestionTest& t) {
         // The holder goes while the answer to A is being given. B must leave the box with it, and
         // the answer object in use must last until its call returns.
         t.m_first->m_onAnswer = [&t] { t.m_holder.reset(); };
         t.Press(1);
       },
       {1}, 0, 0},
      {"the box goes first", [](PendingQuestionTest& t) { t.m_vaskel->DestroyWnd(WND_MSGBOX); }, {}, 0, 0},
  };
  for (const SHolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    m_results.clear();
    m_freed = 0;
    // The box is asked for again in each row, since a step may have destroyed it.
    m_box = dynamic_cast<CCustomMsgBox*>(m_vaskel->CreateWnd(WND_MSGBOX));
    ASSERT_NE(m_box, nullptr);
    m_holder = std::make_unique<CPendingQuestion>();
    auto first = NewAnswer();
    // Ownership passes to the holder just below, so the plain pointer is taken before the move.
    m_first = first.get();
    m_holder->AskMessage(std::move(first), "A", 1, 2, 0, 0, 1);
    Ask(*m_holder, "B", 2);
    ASSERT_EQ(m_holder->GetPendingCount(), 2u);
    ASSERT_EQ(Shown(), "A");
    c.steps(*this);
    EXPECT_EQ(m_results, c.results);
    // The holder may be gone after the steps, which counts as no open question.
    EXPECT_EQ(m_holder ? m_holder->GetPendingCount() : 0u, c.pending);
    EXPECT_EQ(m_holder ? m_holder->IsPending() : false, c.pending > 0);
    // The box is looked up on the desktop and not requested from the manager, which would make a
    // new one if the step had destroyed it.
    m_box = dynamic_cast<CCustomMsgBox*>(Desktop()->FindWindowByID(WND_MSGBOX));
    EXPECT_EQ(m_box ? m_box->GetQueueSize() : 0u, c.queued);
    // Two answer objects were made per row. After the withdrawal by tag, for example, one question
    // is open and so one object is freed.
    EXPECT_EQ(m_freed, 2 - int(c.pending)) << "every question that ended freed its answer object";
    // Ending the holder must free whatever is left, bringing the count to 2 in every row, also
    // where the holder was already gone.
    m_holder.reset();
    EXPECT_EQ(m_freed, 2);
    EXPECT_EQ(m_box ? m_box->GetQueueSize() : 0u, 0u) << "no callback of a gone holder is left in the box";
    if (m_box) Key(VK_RETURN);
    EXPECT_EQ(m_results, c.results) << "nothing answers after the holder went";
  }
}

TEST_F(PendingQuestionTest, AHolderThatGoesTakesItsQuestionOutOfTheBox) {
  CPendingQuestion stays;
  Ask(stays, "S");
  {
    CPendingQuestion waiting, shown;
    Ask(waiting, "W");
    Press(1);  // S answered: W on screen
    ASSERT_EQ(Shown(), "W");
    // S2 waits behind W. Its holder is the one that asked S and lives on after the inner block.
    Ask(stays, "S2");
  }
  EXPECT_EQ(Shown(), "S2") << "the gone asker's question left the screen to the next";
  EXPECT_EQ(m_box->GetQueueSize(), 1u);
  Press(2);
  // The 1 is the answer to S and the 0 comes from button 2 on S2. W gave no answer, but its object
  // is counted among the three freed.
  EXPECT_EQ(m_results, (std::vector<int>{1, 0})) << "only the questions still held were answered";
  EXPECT_EQ(m_freed, 3);
  EXPECT_EQ(Shown(), "<hidden>");
}

TEST_F(PendingQuestionTest, AnAnswerMayAskAgainOrDestroyItsHolder) {
  auto q = std::make_unique<CPendingQuestion>();
  auto first = NewAnswer();
  // The new question is asked through the same holder while that holder is still passing on the
  // first answer, so its list changes during the call.
  first->m_onAnswer = [&] { Ask(*q, "again"); };
  q->AskMessage(std::move(first), "first", 1, 0, 0);
  Press(1);
  EXPECT_EQ(Shown(), "again") << "the question asked from an answer waits on";
  EXPECT_EQ(m_freed, 1);
  EXPECT_TRUE(q->IsPending());

  auto last = NewAnswer();
  last->m_onAnswer = [&] { q.reset(); };
  // "last" waits behind "again", and one holder now has two open questions.
  q->AskMessage(std::move(last), "last", 1, 0, 0);
  EXPECT_EQ(m_freed, 1) << "asking again withdraws nothing";
  Press(1);
  EXPECT_EQ(Shown(), "last");
  // This answer destroys the holder that is delivering it. Nothing of the holder may be touched
  // after the answer returns.
  Press(1);
  EXPECT_EQ(q, nullptr);
  EXPECT_EQ(m_results, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(m_freed, 3) << "the answer object outlives its holder only to the end of its answer";
}

TEST_F(PendingQuestionTest, TheInputBoxAndThePasswordDialogKeepTheSameRule) {
  ASSERT_NE(m_vaskel->CreateWnd(WND_INPUTBOX), nullptr);
  ASSERT_NE(m_vaskel->CreateWnd(WND_PASSWORD_INPUT), nullptr);
  {
    CPendingQuestion input, password;
    input.AskInput(NewAnswer(), "?", 6, 1, 0, 0, 2);
    // The input box is told to drop its requests, and its holder must learn of it just as with the
    // message box.
    m_vaskel->SendEvent(WND_INPUTBOX, CInputWnd::EVENT_DROP_ALL, 0, 0);
    EXPECT_TRUE(m_results.empty());
    EXPECT_FALSE(input.IsPending()) << "the drop ended the question";
    EXPECT_EQ(m_freed, 1);
    // This second question stays open on purpose, so the end of the block has to take it out of
    // the box.
    input.AskInput(NewAnswer(), "?", 6, 1, 0, 0, 2);
    EXPECT_TRUE(m_vaskel->IsWndVisible(WND_INPUTBOX));

    // The dialog answers each request at once; the answer object goes with its answer.
    EXPECT_TRUE(password.AskWindow(NewAnswer(), WND_PASSWORD_INPUT, CPasswordInputWnd::EVENT_OPEN,
                                   int(intptr_t("确定要删除角色 甲 吗?"))));
    password.AskWindow(NewAnswer(), WND_PASSWORD_INPUT, CPasswordInputWnd::EVENT_OPEN, int(intptr_t("乙")));
    EXPECT_EQ(m_results, (std::vector<int>{CPasswordInputWnd::RESULT_OK, CPasswordInputWnd::RESULT_OK}));
    // One object belongs to the dropped input question and two to the dialog's answers. The open
    // input question's object is not freed yet.
    EXPECT_EQ(m_freed, 3);
    EXPECT_FALSE(password.IsPending());
  }
  // The fourth object is the one of the input question that was still open when its holder went.
  EXPECT_EQ(m_freed, 4);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_INPUTBOX)) << "the gone asker's input question left the screen";
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_PASSWORD_INPUT));
  Key(VK_RETURN);
  EXPECT_EQ(m_results.size(), 2u);
}

TEST_F(PendingQuestionTest, WithoutABoxTheObjectIsStillFreed) {
  // Without the box no window can take the question, yet the holder has been given the answer
  // object and must see to its end.
  m_vaskel->DestroyWnd(WND_MSGBOX);
  {
    CPendingQuestion q;
    Ask(q, "?");
    EXPECT_TRUE(m_results.empty());
  }
  EXPECT_EQ(m_freed, 1);
  CPendingQuestion q;
  // No window has the number 9999. The refused request frees its object at once, while q still
  // lives, which is why the count is 2 on the next line.
  EXPECT_FALSE(q.AskWindow(NewAnswer(), 9999, 1, 0)) << "nobody took it";
  EXPECT_EQ(m_freed, 2);
  EXPECT_FALSE(q.IsPending());
}

}  // namespace
