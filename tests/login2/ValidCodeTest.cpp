// The validation questions: the answer list, the typed number (261, 258) and the picked line (203).
#include "login/ValidCodeBaseWnd.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XListBox.h"
#include "tests/login2/Login2TestSupport.h"

namespace {

// Creates the window under test and puts a recorder on its answered notice before any test runs. A
// test types through the edit child and the button 261/0, then checks three results: the number
// read back by event, the window's visibility and the notices recorded.
class ValidCodeTest : public Login2Test {
 protected:
  void SetUp() override {
    Login2Test::SetUp();
    m_wnd = dynamic_cast<CValidCodeBaseWnd*>(m_vaskel->CreateWnd(WND_VALID_CODE));
    ASSERT_NE(m_wnd, nullptr);
    Listen(WND_VALID_CODE, CValidCodeWnd::NOTICE_ANSWERED, &m_answered);
  }
  // Showing comes first because a show forgets the previous answer, so each call starts with none
  // stored.
  void Answer(const char* typed) {
    Show(WND_VALID_CODE);
    dynamic_cast<XEdit*>(m_wnd->FindWindowByID(CValidCodeBaseWnd::CHILD_EDIT))->SetWindowTextA(typed);
    Click("261/0");
  }
  // The window writes the stored answer through the address it gets, and writes nothing when there
  // is none. 0xBEEF lies outside 0 to 99, so getting it back means "no answer".
  int ReadBack() {
    u16 value = 0xBEEF;
    Send(WND_VALID_CODE, CValidCodeBaseWnd::EVENT_READ, int(intptr_t(&value)));
    return value;
  }

  CValidCodeBaseWnd* m_wnd = nullptr;
  CNoticeRecorder m_answered{false};
};

TEST_F(ValidCodeTest, AnswersAreListedWithinTheirFieldsAndShowTheWindow) {
  // Six fields of 16 bytes. The zero fill leaves fields 3 to 5 empty, and they still get their
  // numbered lines.
  char block[96] = {};
  strcpy(block, "苹果");
  // Fills bytes 16 to 31, with the next text starting right at 32. A read that ran past the field
  // would add 香蕉 to answer 2.
  memset(block + 16, 'B', 16);  // a field without its zero
  strcpy(block + 32, "香蕉");
  Send(WND_VALID_CODE, CValidCodeBaseWnd::EVENT_ANSWERS, int(intptr_t(block)));
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_VALID_CODE));
  ASSERT_EQ(m_wnd->GetAnswerCount(), 6);
  EXPECT_EQ(m_wnd->GetAnswerLine(0), "答案1:苹果");
  EXPECT_EQ(m_wnd->GetAnswerLine(1), "答案2:" + std::string(16, 'B'));
  EXPECT_EQ(m_wnd->GetAnswerLine(2), "答案3:香蕉");
  EXPECT_EQ(m_wnd->GetAnswerLine(5), "答案6:");
}

TEST_F(ValidCodeTest, TypedNumbersFrom0To99AreAccepted) {
  // Leading digits count and text without them reads as 0, so "7x" gives 7 while "x7" and "" give
  // 0. 100 and -1 lie just outside the accepted range.
  struct Row {
    const char* typed;
    int chosen;  // -1: refused
  } rows[] = {{"99", 99}, {"100", -1}, {"-1", -1}, {"", 0}, {"7x", 7}, {"x7", 0}};
  for (const Row& r : rows) {
    // Cleared for each row, or a message box or notice from an earlier row would be counted in
    // this one.
    m_host->m_trace.Clear();
    m_answered.m_p1.clear();
    Answer(r.typed);
    EXPECT_STREQ(m_wnd->FindWindowByID(CValidCodeBaseWnd::CHILD_EDIT)->GetText(), "") << r.typed;
    if (r.chosen < 0) {
      EXPECT_EQ(Records("msgbox"), std::vector<std::string>{"您填写的答案有误!请重新填写"}) << r.typed;
      EXPECT_TRUE(m_wnd->IsVisible()) << r.typed;
      EXPECT_TRUE(m_answered.m_p1.empty()) << r.typed;
    } else {
      // The number outlasts the hiding of the window: it is read after the accepted answer has
      // closed it.
      EXPECT_EQ(ReadBack(), r.chosen) << r.typed;
      EXPECT_FALSE(m_wnd->IsVisible()) << r.typed;
      EXPECT_EQ(m_answered.m_p1.size(), 1u) << r.typed;
    }
  }
}

TEST_F(ValidCodeTest, TheAnswerIsForgottenOnEvent7AndOnShow) {
  EXPECT_EQ(ReadBack(), 0xBEEF) << "nothing before an answer";
  Answer("12");
  EXPECT_EQ(ReadBack(), 12);
  Send(WND_VALID_CODE, CValidCodeBaseWnd::EVENT_FORGET);
  EXPECT_EQ(ReadBack(), 0xBEEF);
  Answer("13");
  Show(WND_VALID_CODE);
  EXPECT_EQ(ReadBack(), 0xBEEF);
}

TEST_F(ValidCodeTest, TheCreationQuestionLetsWindow82Create) {
  auto* code = dynamic_cast<CValidCodeBaseWnd*>(m_vaskel->CreateWnd(WND_CREATE_VALIDATE_CODE));
  ASSERT_NE(code, nullptr);
  char block[96] = {};
  Send(WND_CREATE_VALIDATE_CODE, CValidCodeBaseWnd::EVENT_ANSWERS, int(intptr_t(block)));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_CREATE_VALIDATE_CODE)) << "only 261 shows itself";
  EXPECT_TRUE(HasRecord("log", "CCreateValidateCodeWnd::OnEvent"));
}

}  // namespace

namespace {

// Keeps the value each 203:1 points at.
class CPickedRecorder final : public IWndListener {
 public:
  // p2 carries the address of the picked value. The value is copied during the call, so the checks
  // don't depend on that address later; -100 marks a null one and matches no expected row.
  void OnWndEvent(int p1, int p2, int*) override {
    EXPECT_EQ(p1, 0);
    m_values.push_back(p2 ? *reinterpret_cast<const int*>(intptr_t(p2)) : -100);
  }
  std::vector<int> m_values;
};

class ValidQuestionTest : public Login2Test {
 protected:
  void SetUp() override {
    Login2Test::SetUp();
    m_wnd = dynamic_cast<CValidCodeBaseWnd*>(m_vaskel->CreateWnd(WND_VALID_QUESTION));
    ASSERT_NE(m_wnd, nullptr);
    ASSERT_TRUE(m_vaskel->AddListener(WND_VALID_QUESTION, CValidQuestionWnd::NOTICE_ANSWERED, &m_picked));
    // Answer 0 starts with 'b' (98): player 10001 sees the list turned by one.
    const char* answers[] = {"b0", "甲", "乙", "丙", "丁", "戊"};
    for (int i = 0; i < 6; ++i) strcpy(m_block + 16 * i, answers[i]);
  }
  // The id has to be in place before the answers are sent, since the order of the lines depends on
  // it.
  void Fill(u32 playerId) {
    m_host->m_gameData.m_playerId = playerId;
    Send(WND_VALID_QUESTION, CValidCodeBaseWnd::EVENT_ANSWERS, int(intptr_t(m_block)));
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < m_wnd->GetAnswerCount(); ++i) lines.push_back(m_wnd->GetAnswerLine(i));
    return lines;
  }
  // A negative line leaves the selection untouched and only clicks, which is how the case without
  // a pick is made.
  void Pick(int line) {
    if (line >= 0) dynamic_cast<XListBox*>(m_wnd->FindWindowByID(CValidCodeBaseWnd::CHILD_ANSWERS))->SetCurSel(line);
    Click("203/0");
  }

  CValidCodeBaseWnd* m_wnd = nullptr;
  CPickedRecorder m_picked;
  char m_block[96] = {};
};

TEST_F(ValidQuestionTest, TheListTurnsWithThePlayerAndKeepsTheTexts) {
  Fill(10001);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_VALID_QUESTION)) << "203 does not show itself";
  EXPECT_EQ(Lines(), (std::vector<std::string>{"答案1:甲", "答案2:乙", "答案3:丙", "答案4:丁", "答案5:戊", "答案6:b0"}));
  // One more in the id turns the list one further: 10001 starts at answer 1, 10002 at answer 2,
  // and the answers passed over wrap to the end. The labels keep their order; only the texts move.
  Fill(10002);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"答案1:乙", "答案2:丙", "答案3:丁", "答案4:戊", "答案5:b0", "答案6:甲"}));
}

TEST_F(ValidQuestionTest, APickedLineIsFiredEncodedAndTheWindowStays) {
  Fill(10001);
  Show(WND_VALID_QUESTION);
  Pick(-1);
  EXPECT_TRUE(m_picked.m_values.empty()) << "no line picked: nothing";

  struct Row {
    int line, attr, value;
  } rows[] = {{0, 0, 1}, {5, 0, 0}, {0, 2, 3}, {4, 7, 0}, {0, -1, 0}};
  for (const Row& r : rows) {
    m_picked.m_values.clear();
    // Set without filling the list again, so the attribute counts as it stands at the click.
    m_host->m_gameData.m_attrs[CValidQuestionWnd::PLAYER_ATTR_KEY] = r.attr;
    Pick(r.line);
    EXPECT_EQ(m_picked.m_values, std::vector<int>{r.value}) << r.line << " " << r.attr;
    EXPECT_TRUE(m_vaskel->IsWndVisible(WND_VALID_QUESTION));
  }
}

}  // namespace
