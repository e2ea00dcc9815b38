// The second password (window 228) and the password dialog (window 205).
#include "controls/ButtonEx.h"
#include "controls/EncryptEdit.h"
#include "hud/PasswordInputWnd.h"
#include "login/ActorPWD.h"
#include "platform/orlith/XChat.h"
#include "platform/orlith/XEdit.h"
#include "platform/orlith/XLinkText.h"
#include "tests/login2/Login2TestSupport.h"

namespace {

// Tests two ways of giving a password: the digit pad, which is driven by clicks and read back
// through an event, and the dialog, which answers a callback. The pad tests compare the scrambled
// edit with the plain digits that EVENT_READ returns. The dialog tests count the callback's
// answers, since a request is answered once and later button presses must add nothing. The last
// test needs neither fixture: it rebuilds windows under both client types and compares their
// positions.
class ActorPwdTest : public Login2Test {
 protected:
  void SetUp() override {
    Login2Test::SetUp();
    m_wnd = dynamic_cast<CActorPWD*>(m_vaskel->CreateWnd(WND_ACTOR_PWD));
    ASSERT_NE(m_wnd, nullptr);
    Show(WND_ACTOR_PWD);
  }
  // The child ids 0 to 9 equal the digits, so a button can be found by its digit wherever the
  // shuffle has put it.
  CButtonEx* Digit(int i) { return dynamic_cast<CButtonEx*>(m_wnd->FindWindowByID(i)); }
  std::string Read(int size) {
    // Filled with 'x' so that an empty result has to come from a terminator written by the window.
    // An untouched buffer would read back as a run of 'x'.
    std::string buffer(size_t(size), 'x');
    Send(WND_ACTOR_PWD, CActorPWD::EVENT_READ, int(intptr_t(buffer.data())), size);
    return buffer.c_str();
  }
  // The result is indexed by digit and not by position on the pad, so two calls can be compared
  // button by button.
  std::vector<RECT> Places() {
    std::vector<RECT> places;
    for (int i = 0; i < 10; ++i) {
      RECT r;
      Digit(i)->GetWindowRect(&r);
      places.push_back(r);
    }
    return places;
  }

  CActorPWD* m_wnd = nullptr;
};

TEST_F(ActorPwdTest, DigitsAreKeptScrambledAndReadBackPlain) {
  for (int d : {1, 2, 3}) Click(Digit(d));
  EXPECT_EQ(strlen(m_wnd->GetScrambled()), 3u);
  EXPECT_STRNE(m_wnd->GetScrambled(), "123") << "the edit holds other characters";
  EXPECT_EQ(Read(16), "123");
  EXPECT_EQ(Read(5), "123") << "n + 2 bytes are enough";
  EXPECT_EQ(Read(4), "") << "with n + 1 bytes the result is empty, not cut";

  Key(VK_BACK);
  Type("9");
  EXPECT_EQ(Read(16), "123") << "the keyboard does nothing";
  Click(m_wnd->FindWindowByID(CActorPWD::CHILD_BACKSPACE));
  EXPECT_EQ(Read(16), "12");
  Click(m_wnd->FindWindowByID(CActorPWD::CHILD_CLEAR));
  EXPECT_EQ(Read(16), "");
}

TEST_F(ActorPwdTest, SixtyDigitsAtMost) {
  // The 61st click, on digit 0, must be dropped. The expected text therefore ends with the 9 of
  // the 60th click, and reading it takes 62 bytes, which 64 cover.
  for (int i = 0; i < 61; ++i) Click(Digit(i % 10));
  EXPECT_EQ(strlen(m_wnd->GetScrambled()), size_t(CActorPWD::kMaxDigits));
  std::string expected;
  for (int i = 0; i < 60; ++i) expected += char('0' + i % 10);
  EXPECT_EQ(Read(64), expected);
}

TEST_F(ActorPwdTest, EachShowShufflesThePadAndEveryButtonKeepsItsDigit) {
  std::vector<RECT> first = Places();
  Hide(WND_ACTOR_PWD);
  Advance(7);
  Show(WND_ACTOR_PWD);
  std::vector<RECT> second = Places();
  int moved = 0;
  // Counts the buttons that changed place. A shuffle may leave some digits where they were, so the
  // test asks for more than zero and not for ten.
  for (int i = 0; i < 10; ++i) moved += memcmp(&first[i], &second[i], sizeof(RECT)) != 0;
  EXPECT_GT(moved, 0) << "two shows give two layouts";
  for (int i = 0; i < 10; ++i) {
    // The click goes to the button with this id, not to a fixed place, so the read below shows
    // that the digit travels with its button.
    Click(Digit(i));
    EXPECT_EQ(Digit(i)->m_nTag1, i);
  }
  EXPECT_EQ(Read(16), "0123456789");
}

TEST_F(ActorPwdTest, DeleteModeLastsUntilTheNextHide) {
  EXPECT_EQ(m_wnd->GetMode(), CActorPWD::MODE_ENTER);
  Send(WND_ACTOR_PWD, CActorPWD::EVENT_DELETE_MODE);
  EXPECT_EQ(m_wnd->GetMode(), CActorPWD::MODE_DELETE);
  // Cancel is one way to hide the window. It is the hide that brings back enter mode, so a delete
  // request has to set its mode again after each one.
  Click(m_wnd->FindWindowByID(CActorPWD::CHILD_CANCEL));
  EXPECT_FALSE(m_wnd->IsVisible());
  EXPECT_EQ(m_wnd->GetMode(), CActorPWD::MODE_ENTER);
}

TEST_F(ActorPwdTest, LinksOpenOnlyWebPages) {
  auto* link = dynamic_cast<XLinkText*>(m_wnd->FindWindowByID(CActorPWD::CHILD_LINK1));
  ASSERT_NE(link, nullptr);
  link->m_sigLink.emit("https://www.example.com/help/password");
  // The signal is emitted as for the first link, but this address must leave no open record.
  link->m_sigLink.emit("file:///etc/passwd");
  EXPECT_EQ(Records("open"), std::vector<std::string>{"https://www.example.com/help/password"});
}

// ---- the password dialog ---------------------------------------------------------------

// Keeps each answer with the plain text it carried, copied during the call.
class CTextAnswers : public IMsgBoxCallback {
 public:
  // The answer is stored as window, result and text. A null text becomes "-", which keeps it apart
  // from an empty one: "205 1 " is result 1 with empty text.
  int OnMsgBoxResult(int wndId, int result, int param, int) override {
    m_answers.push_back(std::to_string(wndId) + " " + std::to_string(result) + " " +
                        (param ? reinterpret_cast<const char*>(intptr_t(param)) : "-"));
    return 1;
  }
  std::vector<std::string> m_answers;
};

class PasswordInputTest : public Login2Test {
 protected:
  void SetUp() override {
    Login2Test::SetUp();
    m_wnd = dynamic_cast<CPasswordInputWnd*>(m_vaskel->CreateWnd(WND_PASSWORD_INPUT));
    ASSERT_NE(m_wnd, nullptr);
    ASSERT_FALSE(m_wnd->IsVisible());
  }
  void Open(const char* caption) {
    Send(WND_PASSWORD_INPUT, CPasswordInputWnd::EVENT_OPEN, int(intptr_t(&m_cb)), int(intptr_t(caption)));
  }
  std::string Caption() {
    XItemContainer* items = dynamic_cast<XChat*>(m_wnd->FindWindowByID(3))->GetItemContainer();
    // The marker text makes a caption comparison fail when an earlier caption's line is still
    // there or none was added.
    if (items->GetLineCount() != 1) return "<not one line>";
    return static_cast<XItemText*>(items->GetLine(0)->GetItem(0))->GetText();
  }
  CTextAnswers m_cb;
  CPasswordInputWnd* m_wnd = nullptr;
};

// A request completes at once: the caller asked the player before.
TEST_F(PasswordInputTest, ARequestIsAnsweredAtOnceWithTheEmptiedTextAndTheDialogStaysHidden) {
  auto* edit = dynamic_cast<CEncryptEdit*>(m_wnd->FindWindowByID(0));
  ASSERT_NE(edit, nullptr);
  // Old text is put in first, so the empty answer proves that the request clears the edit before
  // it calls back.
  edit->SetWindowTextA("left over");
  Open("确定要删除角色 甲 吗?");
  EXPECT_EQ(m_cb.m_answers, std::vector<std::string>{"205 1 "});
  EXPECT_FALSE(m_wnd->IsVisible());
  EXPECT_EQ(Caption(), "确定要删除角色 甲 吗?");
  Open("确定要删除角色 乙 吗?");
  EXPECT_EQ(Caption(), "确定要删除角色 乙 吗?") << "a second request replaces the caption";
  EXPECT_EQ(m_cb.m_answers, (std::vector<std::string>{"205 1 ", "205 1 "}));
  EXPECT_STREQ(edit->GetText(), "");
}

TEST_F(PasswordInputTest, WithoutARequestTheButtonsAndAHideOnlyHide) {
  // This request gives the one answer that the count at the end allows for.
  Open("?");
  for (int button : {1, 2}) {
    // Shown directly, because a request leaves the dialog hidden and there would be no button to
    // click.
    m_vaskel->ShowWnd(WND_PASSWORD_INPUT, 5);
    Click("205/" + std::to_string(button));
    EXPECT_FALSE(m_wnd->IsVisible()) << button;
  }
  m_vaskel->ShowWnd(WND_PASSWORD_INPUT, 5);
  Hide(WND_PASSWORD_INPUT);
  EXPECT_FALSE(m_wnd->IsVisible());
  EXPECT_EQ(m_cb.m_answers.size(), 1u) << "only the request itself was answered";
}

}  // namespace

namespace {

// Where the second password and the select buttons stand depends on the layout.
TEST_F(Login2Test, WindowsMoveByTheirLayoutOffsets) {
  // Type 0 comes last on purpose: the select window created after the loop relies on it.
  struct Row {
    int clientType, dx, dy;
  } rows[] = {{1, 230, 120}, {0, 310, 204}};
  for (const Row& r : rows) {
    m_host->m_clientType = r.clientType;
    // The window is made anew for each row, so that its place comes from the client type just set.
    m_vaskel->DestroyWnd(WND_ACTOR_PWD);
    XWindow* wnd = m_vaskel->CreateWnd(WND_ACTOR_PWD);
    ASSERT_NE(wnd, nullptr);
    RECT rect;
    wnd->GetWindowRect(&rect);
    EXPECT_EQ(rect.left, r.dx) << "client type " << r.clientType;
    EXPECT_EQ(rect.top, r.dy) << "client type " << r.clientType;
  }
  m_vaskel->CreateWnd(WND_MSGBOX);
  XWindow* select = m_vaskel->CreateWnd(WND_ACTOR_SELECT);  // client type 0 now
  ASSERT_NE(select, nullptr);
  RECT back;
  select->FindWindowByID(0)->GetWindowRect(&back);
  EXPECT_EQ(back.left, 40);
  m_vaskel->DestroyWnd(WND_ACTOR_SELECT);
  m_host->m_clientType = 1;
  select = m_vaskel->CreateWnd(WND_ACTOR_SELECT);
  ASSERT_NE(select, nullptr);
  select->FindWindowByID(0)->GetWindowRect(&back);
  // Type 1 shifts the button by (-112, -138), which puts its left edge at -72, off the screen, and
  // its top at 562.
  EXPECT_EQ(back.left, 40 - 112);
  EXPECT_EQ(back.top, 700 - 138);
}

}  // namespace
