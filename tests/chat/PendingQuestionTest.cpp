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
  CCountedAnswer(std::vector<int>* results, int* freed) : m_pResults(results), m_pFreed(freed) {}
  ~CCountedAnswer() override { ++*m_pFreed; }
  int OnMsgBoxResult(int, int result, int, int) override {
    m_pResults->push_back(result);
    if (m_onAnswer) m_onAnswer();
    return 1;
  }
  std::function<void()> m_onAnswer;

 private:
  std::vector<int>* m_pResults;
  int* m_pFreed;
};

class PendingQuestionTest : public BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    m_box = dynamic_cast<CCustomMsgBox*>(m_vaskel->CreateWnd(WND_MSGBOX));
    ASSERT_NE(m_box, nullptr);
  }

  std::unique_ptr<CCountedAnswer> NewAnswer() { return std::make_unique<CCountedAnswer>(&m_results, &m_freed); }
  void Ask(CPendingQuestion& q, const char* text, int tag = 0) { q.AskMessage(NewAnswer(), text, 1, 2, 0, 0, tag); }
  std::string Shown() {
    XItemContainer* items = dynamic_cast<XChat*>(m_box->FindWindowByID(0))->GetItemContainer();
    if (!m_box->IsVisible()) return "<hidden>";
    return static_cast<XItemText*>(items->GetLine(0)->GetItem(0))->GetText();
  }
  void Press(int n) { Click(dynamic_cast<XButton*>(m_box->FindWindowByID(n))); }

  CCustomMsgBox* m_box = nullptr;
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
  Key(VK_RETURN);
  EXPECT_EQ(m_results.size(), 1u);
}

TEST_F(PendingQuestionTest, DroppedAndWithdrawnQuestionsAreNeverAnswered) {
  {
    CPendingQuestion dropped, withdrawn, other;
    Ask(other, "O", 3);
    Ask(dropped, "D", 4);
    Ask(withdrawn, "W", 5);
    EXPECT_EQ(m_vaskel->SendEvent(WND_MSGBOX, CCustomMsgBox::EVENT_REMOVE_TAG, 5, 0), 1);
    withdrawn.Withdraw();
    EXPECT_EQ(m_freed, 1);
    m_vaskel->SendEvent(WND_MSGBOX, CCustomMsgBox::EVENT_DROP_ALL, 0, 0);
    EXPECT_EQ(Shown(), "<hidden>");
    EXPECT_TRUE(m_results.empty()) << "no dropped or withdrawn question hears an answer";
    EXPECT_TRUE(dropped.IsPending()) << "the box said nothing; the asker still holds its object";
  }
  EXPECT_EQ(m_freed, 3) << "the holders free what the box dropped";
  EXPECT_TRUE(m_results.empty());
}

TEST_F(PendingQuestionTest, AHolderThatGoesTakesItsQuestionOutOfTheBox) {
  CPendingQuestion stays;
  Ask(stays, "S");
  {
    CPendingQuestion waiting, shown;
    Ask(waiting, "W");
    Press(1);  // S answered: W on screen
    ASSERT_EQ(Shown(), "W");
    Ask(stays, "S2");
  }
  EXPECT_EQ(Shown(), "S2") << "the gone asker's question left the screen to the next";
  EXPECT_EQ(m_box->GetQueueSize(), 1u);
  Press(2);
  EXPECT_EQ(m_results, (std::vector<int>{1, 0})) << "only the questions still held were answered";
  EXPECT_EQ(m_freed, 3);
  EXPECT_EQ(Shown(), "<hidden>");
}

TEST_F(PendingQuestionTest, AskingAgainReplacesTheQuestion) {
  CPendingQuestion q;
  Ask(q, "first");
  Ask(q, "second");
  EXPECT_EQ(m_freed, 1) << "the first answer object goes with its question";
  EXPECT_EQ(m_box->GetQueueSize(), 1u);
  EXPECT_EQ(Shown(), "second");
  Press(1);
  EXPECT_EQ(m_results, std::vector<int>{1});
  EXPECT_EQ(m_freed, 2);
}

TEST_F(PendingQuestionTest, AnAnswerMayAskAgainOrDestroyItsHolder) {
  auto q = std::make_unique<CPendingQuestion>();
  auto first = NewAnswer();
  first->m_onAnswer = [&] { Ask(*q, "again"); };
  q->AskMessage(std::move(first), "first", 1, 0, 0);
  Press(1);
  EXPECT_EQ(Shown(), "again") << "the question asked from an answer waits on";
  EXPECT_EQ(m_freed, 1);
  EXPECT_TRUE(q->IsPending());

  auto last = NewAnswer();
  last->m_onAnswer = [&] { q.reset(); };
  q->AskMessage(std::move(last), "last", 1, 0, 0);
  EXPECT_EQ(m_freed, 2);
  Press(1);
  EXPECT_EQ(q, nullptr);
  EXPECT_EQ(m_results, (std::vector<int>{1, 1}));
  EXPECT_EQ(m_freed, 3) << "the answer object outlives its holder only to the end of its answer";
}

TEST_F(PendingQuestionTest, TheInputBoxAndThePasswordDialogKeepTheSameRule) {
  ASSERT_NE(m_vaskel->CreateWnd(WND_INPUTBOX), nullptr);
  ASSERT_NE(m_vaskel->CreateWnd(WND_PASSWORD_INPUT), nullptr);
  {
    CPendingQuestion input, password;
    input.AskInput(NewAnswer(), "?", 6, 1, 0, 0, 2);
    m_vaskel->SendEvent(WND_INPUTBOX, CInputWnd::EVENT_DROP_ALL, 0, 0);
    EXPECT_TRUE(m_results.empty());
    input.AskInput(NewAnswer(), "?", 6, 1, 0, 0, 2);
    EXPECT_EQ(m_freed, 1);
    EXPECT_TRUE(m_vaskel->IsWndVisible(WND_INPUTBOX));

    // The dialog answers each request at once; the answer object goes with its answer.
    EXPECT_TRUE(password.AskWindow(NewAnswer(), WND_PASSWORD_INPUT, CPasswordInputWnd::EVENT_OPEN,
                                   int(intptr_t("确定要删除角色 甲 吗?"))));
    password.AskWindow(NewAnswer(), WND_PASSWORD_INPUT, CPasswordInputWnd::EVENT_OPEN, int(intptr_t("乙")));
    EXPECT_EQ(m_results, (std::vector<int>{CPasswordInputWnd::RESULT_OK, CPasswordInputWnd::RESULT_OK}));
    EXPECT_EQ(m_freed, 3);
    EXPECT_FALSE(password.IsPending());
  }
  EXPECT_EQ(m_freed, 4);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_INPUTBOX)) << "the gone asker's input question left the screen";
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_PASSWORD_INPUT));
  Key(VK_RETURN);
  EXPECT_EQ(m_results.size(), 2u);
}

TEST_F(PendingQuestionTest, WithoutABoxTheObjectIsStillFreed) {
  m_vaskel->DestroyWnd(WND_MSGBOX);
  {
    CPendingQuestion q;
    Ask(q, "?");
    EXPECT_TRUE(m_results.empty());
  }
  EXPECT_EQ(m_freed, 1);
  CPendingQuestion q;
  EXPECT_FALSE(q.AskWindow(NewAnswer(), 9999, 1, 0)) << "nobody took it";
  EXPECT_EQ(m_freed, 2);
  EXPECT_FALSE(q.IsPending());
}

}  // namespace
