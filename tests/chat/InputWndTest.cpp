// The input box (window 20): its queue, the edit's modes per request, OK and Cancel by
// button and key, and the dropped queue, driven through the manager.
#include <cstring>

#include "chat/InputWnd.h"
#include "platform/orlith/XButton.h"
#include "platform/orlith/XEdit.h"
#include "tests/chat/BoxTestSupport.h"

namespace {

// m_box points to a window the manager made, so a test that closes the box or restarts the manager
// must fetch it again before using it.
class InputWndTest : public BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    m_box = dynamic_cast<CInputWnd*>(m_vaskel->CreateWnd(20));
    ASSERT_NE(m_box, nullptr) << "window 20 is made from the shipped layout";
    ASSERT_FALSE(m_box->IsVisible());
  }

  // A null callback is replaced by the recording one, so a request that really has no callback
  // must call InputBox directly.
  void Ask(const char* prompt, int maxLen, int digitsOnly, int allowEmpty, int password, int tag = 0,
           IMsgBoxCallback* cb = nullptr) {
    m_vaskel->InputBox(prompt, cb ? cb : &m_cb, maxLen, digitsOnly, allowEmpty, password, tag);
  }
  // The child is looked up and cast on each call. The result is null when the layout has no child
  // 3 or gives it another type.
  XEdit* Edit() { return dynamic_cast<XEdit*>(m_box->FindWindowByID(3)); }
  XWindow* Ok() { return m_box->FindWindowByID(1); }
  XWindow* Cancel() { return m_box->FindWindowByID(2); }
  std::string Prompt() { return m_box->FindWindowByID(0)->GetText(); }
  int Event(int id, int p1, int p2 = 0) { return m_vaskel->SendEvent(20, id, p1, p2); }

  CInputWnd* m_box = nullptr;
};

TEST_F(InputWndTest, ShownBoxTakesTheTypingInItsEdit) {
  Ask("请输入名字", 16, 0, 0, 0);
  EXPECT_TRUE(m_box->IsVisible());
  EXPECT_EQ(Prompt(), "请输入名字");
  EXPECT_EQ(Desktop()->GetFocusWindow(), Edit()) << "the edit has the focus without a click";
  Type("张三");
  EXPECT_STREQ(Edit()->GetText(), "张三");
  Key(VK_RETURN);
  ASSERT_EQ(m_cb.m_answers.size(), 1u);
  // The answer holds the window, the result, the check flag, the text's length and the text.
  // Result 3 stands for OK, and the length counts bytes: two characters of two bytes each make 4.
  EXPECT_EQ(m_cb.m_answers[0], (SAnswer{20, 3, 0, 4, "张三"}));
  EXPECT_FALSE(m_box->IsVisible());
}

TEST_F(InputWndTest, APromptLongerThanTheBoxHoldsEndsOnAWholeCharacter) {
  // The prompt is 1022 single bytes and two characters of two bytes. Byte 1023 would be the first
  // half of a character, so the text ends after 1022.
  const std::string prompt = std::string(1022, 'a') + "名字";
  Ask(prompt.c_str(), 16, 0, 0, 0);
  EXPECT_EQ(Prompt(), std::string(1022, 'a'));
}

TEST_F(InputWndTest, QueuedRequestsKeepTheirOwnLimits) {
  // Both requests are queued before anything is typed. The limits must therefore travel with each
  // request, or the second would overwrite those of the first.
  Ask("请输入拆分的个数", 6, 1, 0, 0, 2);
  Ask("请输入名字", 4, 0, 0, 0, 3);
  // The "a" is refused as no digit and does not count towards the limit. The digits 1 to 6 fill
  // the six places, and 7, 8 and 9 are refused.
  Type("12a3456789");
  EXPECT_STREQ(Edit()->GetText(), "123456") << "digits only, at most six";
  Click(Ok());
  ASSERT_EQ(m_cb.m_answers.size(), 1u);
  EXPECT_EQ(m_cb.m_answers[0], (SAnswer{20, 3, 0, 6, "123456"}));

  EXPECT_TRUE(m_box->IsVisible()) << "the second request follows at once";
  EXPECT_EQ(Prompt(), "请输入名字");
  EXPECT_STREQ(Edit()->GetText(), "") << "the edit is emptied";
  // The last answer came from a click on OK, so the edit is clicked first and the typing does not
  // depend on where the focus went.
  Click(Edit());
  Type("ab1cdef");
  EXPECT_STREQ(Edit()->GetText(), "ab1c") << "any characters, at most four";
  Key(VK_RETURN);
  EXPECT_EQ(m_cb.m_answers.back(), (SAnswer{20, 3, 0, 4, "ab1c"}));
}

TEST_F(InputWndTest, EmptyTextIsRefusedUnlessAllowed) {
  Ask("?", 6, 1, 0, 0);
  // Both ways of saying OK are tried, the key and the button. Neither may answer or hide the box
  // while the edit is empty.
  Key(VK_RETURN);
  Click(Ok());
  EXPECT_TRUE(m_cb.m_answers.empty()) << "OK with an empty edit does nothing";
  EXPECT_TRUE(m_box->IsVisible());
  Key(VK_ESCAPE);
  ASSERT_EQ(m_cb.m_answers.size(), 1u);
  // Cancel is not bound by the rule on empty text. It answers with result 4, length 0 and no text.
  EXPECT_EQ(m_cb.m_answers[0], (SAnswer{20, 4, 0, 0, ""}));
  EXPECT_FALSE(m_box->IsVisible());

  Ask("?", 10, 0, 1, 0);
  Click(Ok());
  ASSERT_EQ(m_cb.m_answers.size(), 2u);
  EXPECT_EQ(m_cb.m_answers[1], (SAnswer{20, 3, 0, 0, ""})) << "an allowed empty text is answered";
}

TEST_F(InputWndTest, PasswordRequestMasksTheEdit) {
  Ask("请输入安全码", 10, 0, 1, 1, 4);
  EXPECT_TRUE(Edit()->IsPassword());
  Type("s3cret");
  Click(Cancel());
  // Six characters were typed, but a cancelled request hands none of them over: length and text
  // are empty.
  EXPECT_EQ(m_cb.m_answers.back(), (SAnswer{20, 4, 0, 0, ""}));
  Ask("?", 10, 0, 1, 0);
  EXPECT_FALSE(Edit()->IsPassword()) << "each request sets the mode anew";
  EXPECT_STREQ(Edit()->GetText(), "");
}

TEST_F(InputWndTest, HeldAndDroppedRequests) {
  // Event 6 with 2 holds the queue and with 1 lets it go on. Requests made in between are stored
  // but not shown.
  Event(6, 2);
  Ask("A", 6, 0, 0, 0, 2);
  Ask("B", 6, 0, 0, 0, 4);
  EXPECT_FALSE(m_box->IsVisible());
  // The tag starts at -1, so reading 0 afterwards proves that the event wrote it.
  int tag = -1;
  Event(8, int(intptr_t(&tag)));
  EXPECT_EQ(tag, 0) << "a hidden box reports 0 even with requests waiting";
  Event(6, 1);
  EXPECT_TRUE(m_box->IsVisible());
  Event(8, int(intptr_t(&tag)));
  EXPECT_EQ(tag, 2);

  // Event 9 drops the request on screen and the one waiting behind it, and hides the box. The
  // click and the key below then find nothing to answer.
  Event(9, 0);
  EXPECT_FALSE(m_box->IsVisible());
  EXPECT_EQ(m_box->GetQueueSize(), 0u);
  Click(Ok());
  Key(VK_ESCAPE);
  EXPECT_TRUE(m_cb.m_answers.empty()) << "a dropped request is never answered";
}

TEST_F(InputWndTest, RequestWithoutCallbackStaysUntilDropped) {
  m_vaskel->InputBox("?", nullptr, 6, 0, 1, 0, 0);
  // Typing a valid text rules out the empty edit as the reason why Enter does nothing. Escape does
  // not end the request either, so only the drop by event 9 takes it out of the queue.
  Type("1");
  Key(VK_RETURN);
  Key(VK_ESCAPE);
  EXPECT_TRUE(m_box->IsVisible());
  EXPECT_EQ(m_box->GetQueueSize(), 1u);
  Event(9, 0);
  EXPECT_FALSE(m_box->IsVisible());
}

TEST_F(InputWndTest, RequestBlockOfAnotherSizeIsIgnored) {
  SInputBoxRequest req;
  // The block is cleared first, so that the fields not set below are zero.
  memset(&req, 0, sizeof req);
  req.callback = &m_cb;
  req.maxLen = 6;
  // The second parameter is the size of the block. The same block is refused with a wrong size and
  // taken with its real one.
  EXPECT_EQ(Event(5, int(intptr_t(&req)), 1047), 0);
  EXPECT_FALSE(m_box->IsVisible());
  Event(5, int(intptr_t(&req)), int(sizeof req));
  EXPECT_TRUE(m_box->IsVisible());
}

TEST_F(InputWndTest, TimerKeepsTheBoxOnTop) {
  Ask("?", 6, 0, 0, 0);
  // Event 7 with 1 starts a timer of 200 and with 0 stops it. The trace records both calls.
  Event(7, 1);
  EXPECT_TRUE(HasRecord("timer", "set 0 200 CInputWnd::OnEvent"));
  XWindow* other = m_vaskel->CreateWnd(10);
  // The last child of the desktop is the topmost one. Adding window 10 again puts it there, and
  // the check below makes sure the box is covered before the tick.
  Desktop()->AddWindow(other);
  ASSERT_NE(Desktop()->GetChild(Desktop()->GetChildCount() - 1), m_box);
  // The host's timers move only when told to, so this gives the tick without any real waiting.
  m_host->m_timers.Advance(200);
  EXPECT_EQ(Desktop()->GetChild(Desktop()->GetChildCount() - 1), m_box) << "a tick raises the box";
  Event(7, 0);
  EXPECT_TRUE(HasRecord("timer", "kill 0 200 CInputWnd::OnEvent"));
}

// The box shows nothing without an edit to type in, but it is still the box: its queue,
// its timer and its drop work as on any other layout.
TEST_F(InputWndTest, ABoxWithoutAnEditIsMadeAndQueuesWithoutShowing) {
  // Each case replaces the edit's block in the layout. One removes the child altogether, the other
  // keeps number 3 but makes it a plain window.
  const struct {
    const char* why;
    const char* to;
  } cases[] = {
      {"no child 3", ""},
      {"child 3 no edit", "  XWindow 3 \"Input\" {\n    rect = 16, 50, 248, 22\n  }\n"},
  };
  const char* from = "  XEdit 3 \"Input\" {\n    rect = 16, 50, 248, 22\n    maxlen = 1023\n"
                     "    backcolor = rgb(10, 10, 10)\n  }\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The restart runs the base fixture's SetUp, not this one's, so m_box is not refreshed by it
    // and is set by hand below.
    ASSERT_TRUE(RestartWithLayout([this] { BoxTest::SetUp(); }, from, c.to));
    auto* box = dynamic_cast<CInputWnd*>(m_vaskel->CreateWnd(20));
    ASSERT_NE(box, nullptr);
    m_box = box;
    Ask("请输入名字", 16, 0, 0, 0, 5);
    EXPECT_FALSE(box->IsVisible());
    // The request is kept although it cannot be shown, and event 8 reports tag 0 instead of 5
    // because the box is hidden.
    EXPECT_EQ(box->GetQueueSize(), 1u);
    int tag = -1;
    Event(8, int(intptr_t(&tag)));
    EXPECT_EQ(tag, 0);
    // The cleared trace ensures that the timer record found below comes from this case and not
    // from an earlier step.
    m_host->m_trace.Clear();
    Event(7, 1);
    EXPECT_TRUE(HasRecord("timer", "set 0 200 CInputWnd::OnEvent"));
    Event(9, 0);
    EXPECT_EQ(box->GetQueueSize(), 0u);
    EXPECT_TRUE(m_cb.m_answers.empty());
  }
}

}  // namespace

TEST_F(InputWndTest, AnAskerMayCloseTheBoxFromItsCallback) {
  // This callback closes window 20 while the box is still handling its answer, so the box must get
  // through its own removal.
  CClosingAnswer closer(m_vaskel, 20);
  Ask("?", 8, 0, 1, 0, 0, &closer);
  Click(Ok());
  // The first box is gone after the answer, and the old pointer with it. A new box is needed for
  // the second round, which takes the path of the key.
  m_box = dynamic_cast<CInputWnd*>(m_vaskel->CreateWnd(20));
  ASSERT_NE(m_box, nullptr);
  Ask("?", 8, 0, 1, 0, 0, &closer);
  Key(VK_ESCAPE);
  EXPECT_EQ(closer.m_results, (std::vector<int>{3, 4}));
  EXPECT_EQ(m_vaskel->IsWndVisible(20), 0);
}
