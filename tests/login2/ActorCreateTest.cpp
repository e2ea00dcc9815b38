// Character creation (window 82) and its validation question (window 258): the checks
// in their order and their texts, the preview, the notice.
#include <algorithm>

#include "login/ActorCreateWnd.h"
#include "platform/orlith/XEdit.h"
#include "tests/login2/Login2TestSupport.h"

namespace {

// Drives the creation screen through its real controls and events and reads the outcome from
// message boxes, preview calls and the creation notice. The fixture creates the message box, the
// creation screen and the validation question, because the checks show the first and look at the
// state of the last. A create request passes the question, the choice and the name in that order.
// It fires the notice that m_created records only when none of them objects.
class ActorCreateTest : public Login2Test {
 protected:
  void SetUp() override {
    Login2Test::SetUp();
    m_vaskel->CreateWnd(WND_MSGBOX);
    m_wnd = dynamic_cast<CActorCreateWnd*>(m_vaskel->CreateWnd(WND_ACTOR_CREATE));
    ASSERT_NE(m_wnd, nullptr);
    ASSERT_NE(m_vaskel->CreateWnd(WND_CREATE_VALIDATE_CODE), nullptr);
    Show(WND_ACTOR_CREATE);
    Listen(WND_ACTOR_CREATE, CActorCreateWnd::NOTICE_CREATE, &m_created);
  }
  void SetName(const char* name) {
    dynamic_cast<XEdit*>(m_wnd->FindWindowByID(CActorCreateWnd::CHILD_NAME))->SetWindowTextA(name);
  }
  void CheckAndCreate() { Send(WND_ACTOR_CREATE, CActorCreateWnd::EVENT_CREATE); }
  // OK on the message box, as the player answers it.
  void AnswerBox() { Click("10/1"); }

  CActorCreateWnd* m_wnd = nullptr;
  CNoticeRecorder m_created{true};
};

TEST_F(ActorCreateTest, ShowSendsTheOpenPacket) {
  EXPECT_TRUE(HasRecord("sent", "2.8 020008000100"));
}

TEST_F(ActorCreateTest, ChecksStopAtTheFirstThatFails) {
  Show(WND_CREATE_VALIDATE_CODE);
  m_wnd->Choose(3);
  SetName("新角色");
  CheckAndCreate();
  EXPECT_TRUE(HasRecord("msgbox", "请先填写正确的验证码!")) << "the question is still open";
  EXPECT_TRUE(m_created.m_p1.empty());
  // With the question hidden the first check passes, so the rows below can reach the choice and
  // the name.
  Hide(WND_CREATE_VALIDATE_CODE);

  struct Row {
    int choice;
    const char* name;
    const char* box;
  } rows[] = {
      {-1, "", "您还没选择人物!"},  // the choice is checked before the name
      {-1, "新角色", "您还没选择人物!"},
      {2, "", "角色名称不能为空!"},
  };
  for (const Row& r : rows) {
    Hide(WND_ACTOR_CREATE);
    Show(WND_ACTOR_CREATE);  // a show forgets the choice
    // A choice of -1 means none is made, leaving the screen as the show left it.
    if (r.choice >= 0) m_wnd->Choose(r.choice);
    SetName(r.name);
    m_host->m_trace.Clear();
    CheckAndCreate();
    // Comparing the whole list proves that one box appears. With neither choice nor name, the
    // first row must report the choice alone.
    EXPECT_EQ(Records("msgbox"), std::vector<std::string>{r.box}) << r.choice << " " << r.name;
    EXPECT_FALSE(m_wnd->IsEnabled()) << "disabled while the box is open";
    AnswerBox();
    EXPECT_TRUE(m_wnd->IsEnabled()) << "OK enables the screen again";
  }
  EXPECT_TRUE(m_created.m_p1.empty());
}

TEST_F(ActorCreateTest, TheLastPortraitPreviewsAnArcherAndIsCreated) {
  // The defaults are set before the click because the preview looks them up while handling it.
  SetDefaultPart(5, 10, 2, 50102);
  SetDefaultPart(5, 1, 2, 50012);
  std::vector<std::string>& calls = m_host->m_resFactory.m_modelCalls;
  calls.clear();
  Click("82/16");
  EXPECT_EQ(m_wnd->GetChoice(), 9);
  auto has = [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c) != calls.end(); };
  EXPECT_TRUE(has("body 0 14")) << "body 2";
  EXPECT_TRUE(has("part 0 0 34160 0"));
  EXPECT_TRUE(has("part 0 10 50102 0")) << "a 0 in the table takes the default of profession 5";
  EXPECT_TRUE(has("part 0 1 50012 0"));
  EXPECT_TRUE(HasRecord("sound", "505"));

  SetName("弓手甲");
  CheckAndCreate();
  ASSERT_EQ(m_created.m_p1, std::vector<int>{9});
  EXPECT_EQ(m_created.m_texts, std::vector<std::string>{"弓手甲"});
}

TEST_F(ActorCreateTest, BackKeepsTheSelectScreenTime) {
  m_vaskel->CreateWnd(WND_ACTOR_SELECT_BAK);
  m_vaskel->CreateWnd(WND_ACTOR_SELECT);
  u32 before = 12345;
  // Event 15 stores the time behind the pointer and event 12 reads it back, so a reset by the show
  // in between would be seen.
  Send(WND_ACTOR_SELECT, 15, int(intptr_t(&before)));
  Click("82/4");
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_ACTOR_SELECT));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_ACTOR_CREATE));
  u32 after = 0;
  Send(WND_ACTOR_SELECT, 12, int(intptr_t(&after)));
  EXPECT_EQ(after, before) << "showing the select screen again keeps its time";
}

}  // namespace
