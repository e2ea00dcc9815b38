// Web addresses the module opens, the rich-text link item, and the login notice
// panel (window 230) that shows one.
#include "controls/WebLinkItem.h"
#include "login/LoginNoticeWnd.h"
#include "platform/easel/Easel.h"
#include "platform/orlith/XChat.h"
#include "tests/login/LoginFixture.h"

namespace {

// Checks which addresses reach the host's open call, first through OpenWebAddress directly, then
// through a link item, and last through the notice panel that builds such an item. Each test acts
// on the module and then reads the host's trace, so what counts is the recorded effect as well as
// the return value. The login must be started before a test body runs, which the fixture does.
class WebLinkTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    StartLogin();
  }
};

TEST_F(WebLinkTest, OnlyHttpAndHttpsAddressesAreOpened) {
  const struct {
    const char* address;
    bool opened;
  } rows[] = {
      {"http://www.example.com/a?b=1", true},
      {"HTTPS://www.example.com/", true},
      {"file:///C:/Windows/system32/calc.exe", false},
      {"javascript:alert(1)", false},
      {"C:\\Windows\\notepad.exe", false},
      {"httpx://example.com", false},
      {"", false},
  };
  for (const auto& row : rows) {
    // Cleared for each row, so the counts belong to one address. Otherwise the second accepted
    // address would find two open records.
    m_host->m_trace.Clear();
    EXPECT_EQ(OpenWebAddress(row.address), row.opened ? 1 : 0) << row.address;
    EXPECT_EQ(Records("open").size(), row.opened ? 1u : 0u) << row.address;
    EXPECT_EQ(LogsHold("not a web address"), !row.opened) << row.address;
  }
}

TEST_F(WebLinkTest, TheLinkItemOpensItsLinkOnRelease) {
  CWebLinkItem link;
  EXPECT_EQ(link.GetLinkColor(0), RGB565(205, 195, 150));
  EXPECT_EQ(link.GetLinkColor(1), RGB565(205, 165, 100));
  EXPECT_EQ(link.GetLinkColor(2), RGB565(255, 255, 255));
  link.SetLink("https://www.example.com/notice");
  EXPECT_EQ(link.OnMouseUp(), 0);
  EXPECT_EQ(Records("open"), std::vector<std::string>{"https://www.example.com/notice"});
}

TEST_F(WebLinkTest, TheNoticePanelShowsTextAndLinkWithOneOfItsButtons) {
  m_vaskel->CreateWnd(50);  // the form makes the panel, hidden
  At("50/0")->SetWindowTextA("player01");
  for (int mode : {0, 1}) {
    SLoginNotice notice{"账号存在风险", "点击这里", "https://www.example.com/safe", mode};
    Send(230, CLoginNoticeWnd::WE_LOGINNOTICE_1, int(intptr_t(&notice)));
    EXPECT_TRUE(m_vaskel->IsWndVisible(230));
    XItemContainer* items = dynamic_cast<XChat*>(At("230/0"))->GetItemContainer();
    // Two lines in the second round as well: a new notice replaces the old text instead of adding
    // to it.
    ASSERT_EQ(items->GetLineCount(), 2) << "mode " << mode;
    EXPECT_STREQ(static_cast<XItemText*>(items->GetLine(0)->GetItem(0))->GetText(), "账号存在风险");
    auto* link = dynamic_cast<CWebLinkItem*>(items->GetLine(1)->GetItem(0));
    ASSERT_NE(link, nullptr);
    EXPECT_STREQ(link->GetText(), "点击这里");
    EXPECT_STREQ(link->GetLink(), "https://www.example.com/safe");
    EXPECT_EQ(link->GetTextColor(), RGB565(255, 255, 0));
    EXPECT_EQ(At("230/1")->IsVisible(), mode == 1) << "the account-security button, mode " << mode;
    EXPECT_EQ(At("230/2")->IsVisible(), mode != 1) << "the close button, mode " << mode;
  }
  // The loop ends with mode 1, the mode in which this button is visible, so the order of the modes
  // matters here.
  Click("230/1");
  EXPECT_EQ(Records("run").size(), 1u) << "the panel starts the account-security program too";
}

}  // namespace
