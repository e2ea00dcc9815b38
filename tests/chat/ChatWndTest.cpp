// The chat line (window 70) as the host sees it: what goes to the message centre,
// and what the other windows get through its events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/ChatEditEx.h"
#include "chat/ChatText.h"
#include "chat/ChatWnd.h"
#include "chat/FaceImageCache.h"
#include "core/Vaskel.h"
#include "tests/support/LayoutWithoutChild.h"
#include "tests/support/ModuleFixture.h"

namespace {

// Drives window 70 through typed lines and events, and reads back what reached the host's trace.
// SetUp makes and shows the window, and m_chat points to it for the tests that ask it directly.
class ChatWndTest : public ModuleTest {
 protected:
  // Level 20 keeps the chat level of 10 out of the way; the test of that rule sets its own levels.
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("player.level", "20");
    m_chat = dynamic_cast<CChatWnd*>(m_vaskel->CreateWnd(70));
    ASSERT_NE(m_chat, nullptr);
    m_vaskel->ShowWnd(70, 5);
  }
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << error;
  }
  // Return sends what the edit holds, so the text must be typed first.
  void SendLine(const std::string& text) {
    Type("70/13", text);
    Key(VK_RETURN);
  }
  static int Ptr(const void* p) { return int(reinterpret_cast<intptr_t>(p)); }

  CChatWnd* m_chat = nullptr;
};

}  // namespace

TEST_F(ChatWndTest, PlayersUnderTheChatLevelSpeakOnlyInTheStartingArea) {
  struct Case {
    int level;
    int map;
    // Maps 305 and 8 count as the starting area, and 1, 315 and 0 do not. Level 10 is the first
    // that may speak elsewhere.
    bool sent;
  } cases[] = {{9, 305, true}, {9, 8, true}, {9, 1, false}, {9, 315, false}, {9, 0, false}, {10, 1, true}};
  for (const Case& c : cases) {
    Set("player.level", std::to_string(c.level));
    Set("player.map", std::to_string(c.map));
    // Records pile up over the cases, so each case is judged by how much the counts grow: a sent
    // line adds one to the channel, a refused one adds one tip.
    size_t before = Records("channel").size(), tips = Records("msgbox").size();
    SendLine("hi");
    EXPECT_EQ(Records("channel").size(), before + (c.sent ? 1 : 0)) << c.level << " on " << c.map;
    EXPECT_EQ(Records("msgbox").size(), tips + (c.sent ? 0 : 1)) << c.level << " on " << c.map;
    if (!c.sent) {
      EXPECT_EQ(Records("msgbox").back(), "您不够10级 只能在北郡发言 ");
      // The next case should start from an empty edit, not from the refused line.
      m_chat->GetChatEdit()->SetWindowTextA("");
    }
  }
}

TEST_F(ChatWndTest, ALineIsCollapsedAndCutTo128Bytes) {
  SendLine("a    b");
  SendLine(std::string(200, 'x'));
  // 中 takes two bytes in GBK, so this line is 129 bytes long and loses its last y.
  SendLine("中" + std::string(127, 'y'));
  std::vector<std::string> sent = Records("channel");
  // Guards the indexing below. The channel number and space in front of each record are not part
  // of the 128 bytes.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], "1 a b");
  EXPECT_EQ(sent[1], "1 " + std::string(128, 'x'));
  // The character over the limit is left out whole, not halved.
  EXPECT_EQ(sent[2], "1 中" + std::string(126, 'y'));
}

TEST_F(ChatWndTest, LinkedItemsAreSentAsPlaceholdersAndGoToTheHornWhileItIsOpen) {
  Set("object", "0x100000001 4 name=\"宝剑\"");
  // The low half of the id comes first, then the high half: (1 << 32) | 1 is the 0x100000001 set
  // above.
  uint32_t id[2] = {1, 1};
  m_vaskel->SendEvent(70, CChatWnd::EVENT_ITEM_LINK, Ptr(id), 0);
  EXPECT_STREQ(m_chat->GetChatEdit()->GetText(), "[宝剑]");
  Key(VK_RETURN);
  ASSERT_EQ(Records("channel").size(), 1u);
  EXPECT_EQ(Records("channel")[0], "1 " + MakeLinkPlaceholder(1, 1));

  // The horn's line, while open, takes the link instead of the chat edit.
  ASSERT_NE(m_vaskel->CreateWnd(393), nullptr);
  m_vaskel->ShowWnd(393, 5);
  m_vaskel->SendEvent(70, CChatWnd::EVENT_ITEM_LINK, Ptr(id), 0);
  // Return had already emptied the chat edit, so a link that went to the wrong place would show
  // here.
  EXPECT_STREQ(m_chat->GetChatEdit()->GetText(), "");
  EXPECT_EQ(At("393/1")->GetShownText(), "[宝剑]");
}

TEST_F(ChatWndTest, UpAndDownStepThroughTheSentLines) {
  for (const char* line : {"one", "two", "three"}) SendLine(line);
  XWindow* edit = At("70/13");
  Key(VK_UP);
  EXPECT_STREQ(edit->GetText(), "three");
  Key(VK_UP);
  EXPECT_STREQ(edit->GetText(), "two");
  // Removes the recalled "two", so that "four" goes out alone.
  m_chat->GetChatEdit()->SetWindowTextA("");
  SendLine("four");
  // After a send the steps start again; Down first shows the oldest.
  Key(VK_DOWN);
  EXPECT_STREQ(edit->GetText(), "one");
  // Down stood on index 0 of four lines. The first Up goes to -1 and wraps to 3, "four"; the
  // second goes to 2, "three".
  Key(VK_UP);
  Key(VK_UP);
  EXPECT_STREQ(edit->GetText(), "three");  // -1 wraps to the newest
}

TEST_F(ChatWndTest, ImagesAndColoursAreLookedUpForChatTextWindows) {
  IBitmap* image = nullptr;
  m_vaskel->SendEvent(70, CChatWnd::EVENT_FACE_IMAGE, Ptr(&image), 21);
  EXPECT_NE(image, nullptr);
  EXPECT_EQ(image, CFaceImageCache::GetImage(21));
  // Emoticons run from 0 to 79, so 80 is one past the end. The variable still holds image 21 at
  // first, so an event that wrote nothing would be noticed.
  for (int n : {80, -1}) {
    m_vaskel->SendEvent(70, CChatWnd::EVENT_FACE_IMAGE, Ptr(&image), n);
    EXPECT_EQ(image, CFaceImageCache::GetImage(0)) << n;
  }
  uint16_t colour = 0;
  m_vaskel->SendEvent(70, CChatWnd::EVENT_CHAT_COLOR, Ptr(&colour), 9);
  EXPECT_EQ(colour, 0x42DF);
}

TEST_F(ChatWndTest, ANameLinkStartsAPrivateChat) {
  // Leaves the private channel's number out of the start state, so the switch made by the name
  // link is visible.
  m_vaskel->SendEvent(70, CChatWnd::EVENT_CHANNEL, 0, 5);
  EXPECT_EQ(m_chat->GetChannel(), 5);
  m_vaskel->SendEvent(70, CChatWnd::EVENT_PRIVATE_CHAT, Ptr("路人"), 0);
  EXPECT_EQ(m_chat->GetChannel(), CChatWnd::CHANNEL_PRIVATE);
  EXPECT_EQ(At("70/2")->GetShownText(), "私聊");
  SendLine("hi");
  // The name is reported as the receiver apart from the line, which itself goes out on channel 2.
  EXPECT_EQ(Records("receiver"), std::vector<std::string>{"路人"});
  EXPECT_EQ(Records("channel"), std::vector<std::string>{"2 hi"});
}

// Its destruction withdraws the show event whatever its Create came to.
TEST_F(ChatWndTest, AChatWindowThatCouldNotBeMadeStillWithdrawsItsShowEvent) {
  auto* module = dynamic_cast<CVaskel*>(m_vaskel);
  IResObject* shipped = module->GetResScript()->GetObjectByID(70);
  ASSERT_NE(shipped, nullptr);
  CLayoutWithoutChild layout(shipped, 2);  // a popup button
  auto* wnd = new CChatWnd;
  ASSERT_EQ(wnd->Create(module->GetWidgets(), module->GetWidgets()->GetGameDesktop(), &layout, 70), 0);
  // SetUp has already made a window 70, so earlier records are dropped before the release is
  // watched.
  m_host->m_trace.Clear();
  wnd->Release();
  EXPECT_TRUE(HasRecord("showevent", "off 70"));
}
