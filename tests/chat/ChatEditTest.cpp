// The chat text format and the chat edit's link model: what is shown and what is sent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "chat/ChatEditEx.h"
#include "chat/ChatText.h"
#include "core/Vaskel.h"
#include "tests/support/ModuleFixture.h"

namespace {

const std::string kSword = MakeLinkPlaceholder(7, 0);
const std::string kShield = MakeLinkPlaceholder(8, 0);

class ChatEditTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    ASSERT_EQ(Start(), 1);
    Set("object", "7 4 name=\"剑\"");
    Set("object", "8 4 name=\"盾\"");
  }
  void Set(const std::string& key, const std::string& value) {
    std::string error;
    ASSERT_TRUE(m_host->SetState(key, value, &error)) << error;
  }
  // Types into the edit as the player would: the text as it stands after a change.
  void Typed(const std::string& text) { m_edit.OnTextChanged(text.c_str()); }
  std::string Shown() const { return m_edit.GetText(); }
  std::string Sent() const { return m_edit.GetEncodedText(); }

  CChatEditEx m_edit;
};

}  // namespace

TEST(ChatTextTest, PlaceholdersCarryTwentyDigitsBetweenTwoMarks) {
  EXPECT_EQ(MakeLinkPlaceholder(123, 0), "\x15" "00000000000000000123" "\x15");
  EXPECT_EQ(MakeLinkPlaceholder(0xFFFFFFFF, 0xFFFFFFFF), "\x15" "18446744073709551615" "\x15");
  uint64_t id = 0;
  EXPECT_TRUE(ReadLinkPlaceholder("ab" + MakeLinkPlaceholder(5, 1), 2, &id));
  EXPECT_EQ(id, (uint64_t(1) << 32) | 5);
  // Only twenty decimal digits whose value fits 64 bits make a link.
  for (const char* bad : {"\x15" "18446744073709551616" "\x15", "\x15" "0000000000000000012a" "\x15",
                          "\x15" "0000000000000000012" "\x15", "\x15" "00000000000000000123"})
    EXPECT_FALSE(ReadLinkPlaceholder(bad, 0, &id)) << bad + 1;
}

TEST(ChatTextTest, CollapseRunsKeepsWholeCharactersAndLinks) {
  struct Case {
    std::string src;
    int capacity;
    std::string expected;
  } cases[] = {
      {"a    b  c", 128, "a b c"},
      {std::string(200, 'x'), 128, std::string(128, 'x')},
      // A GBK character that would straddle the limit is left out whole.
      {"abc中", 4, "abc"},
      {"中文", 4, "中文"},
      // So is a link placeholder.
      {"ab" + kSword, 23, "ab"},
      {"ab" + kSword, 24, "ab" + kSword},
  };
  for (const Case& c : cases) {
    char dst[256] = {};
    CollapseRuns(c.src.c_str(), dst, c.capacity, ' ');
    EXPECT_EQ(std::string(dst), c.expected) << c.src << " in " << c.capacity;
  }
}

TEST(ChatTextTest, CodesGoInAtTheCaretOnlyWhenTheyFit) {
  std::string text = "abcd";
  int caret = 2;
  EXPECT_TRUE(InsertChatCode(&text, &caret, "#21", 1024));
  EXPECT_EQ(text, "ab#21cd");
  EXPECT_EQ(caret, 5);
  std::string full(1021, 'x');
  caret = 0;
  EXPECT_FALSE(InsertChatCode(&full, &caret, "#21", 1024));
  EXPECT_EQ(full.size(), 1021u);
}

TEST_F(ChatEditTest, ALinkIsShownByNameAndSentAsItsPlaceholder) {
  Typed("ab");
  m_edit.InsertItemLink(7, 0);
  EXPECT_EQ(Shown(), "ab[剑]");
  EXPECT_EQ(Sent(), "ab" + kSword);
  EXPECT_EQ(m_edit.GetModel().CountSegments(SChatSegment::KIND_LINK), 1);
}

TEST_F(ChatEditTest, EditsFollowTheUpdateRules) {
  struct Case {
    const char* what;
    std::string typed;  // what the edit holds after the change, from "ab[剑]cd"
    std::string shown;
    std::string sent;
  } cases[] = {
      {"append", "ab[剑]cdx", "ab[剑]cdx", "ab" + kSword + "cdx"},
      {"prepend", "xab[剑]cd", "xab[剑]cd", "xab" + kSword + "cd"},
      // With text added in front, what follows the old text is not looked at; with text
      // removed in front, what went at the end comes back.
      {"add at both ends", "xab[剑]cdy", "xab[剑]cd", "xab" + kSword + "cd"},
      {"delete at both ends", "b[剑]c", "b[剑]cd", "b" + kSword + "cd"},
      {"delete at the end", "ab[剑]", "ab[剑]", "ab" + kSword},
      {"delete at the start", "b[剑]cd", "b[剑]cd", "b" + kSword + "cd"},
      {"delete inside text", "a[剑]cd", "a[剑]cd", "a" + kSword + "cd"},
      {"type right before the link", "abx[剑]cd", "abx[剑]cd", "abx" + kSword + "cd"},
      {"type inside the name", "ab[剑x]cd", "ab[剑x]cd", "ab[剑x]cd"},
      {"delete the closing bracket", "ab[剑cd", "ab[剑cd", "ab[剑cd"},
      {"type over the link and its neighbour", "ayd", "ab[剑]cd", "ab" + kSword + "cd"},
      {"clear", "", "", ""},
  };
  for (const Case& c : cases) {
    m_edit.SetWindowTextA(("ab" + kSword + "cd").c_str());
    ASSERT_EQ(Shown(), "ab[剑]cd");
    Typed(c.typed);
    EXPECT_EQ(Shown(), c.shown) << c.what;
    EXPECT_EQ(Sent(), c.sent) << c.what;
  }
}

TEST_F(ChatEditTest, AFourthLinkIsRefused) {
  for (int i = 0; i < 3; ++i) m_edit.InsertItemLink(7, 0);
  EXPECT_EQ(Shown(), "[剑][剑][剑]");
  m_edit.InsertItemLink(8, 0);
  EXPECT_EQ(Shown(), "[剑][剑][剑]");
  EXPECT_TRUE(HasRecord("msgbox", "您一次最多能贴3件装备!"));
}

TEST_F(ChatEditTest, AnItemTheHostNoLongerKnowsLeavesTheText) {
  m_edit.SetWindowTextA(("a" + MakeLinkPlaceholder(99, 0) + "bc" + kShield).c_str());
  EXPECT_EQ(Shown(), "abc[盾]");
  EXPECT_EQ(Sent(), "abc" + kShield);
}

TEST_F(ChatEditTest, TextSetByTheProgramReplacesTheModel) {
  Typed("old line");
  m_edit.SetWindowTextA("");
  Typed("n");
  EXPECT_EQ(Sent(), "n");
  // Text that no edit rule turns the old text into is taken as it stands.
  m_edit.SetWindowTextA(("a" + kSword + "b").c_str());
  m_edit.SetWindowTextA("hello");
  EXPECT_EQ(Sent(), "hello");
  // A recalled line keeps its links.
  m_edit.SetWindowTextA(("x" + kShield).c_str());
  EXPECT_EQ(Shown(), "x[盾]");
  EXPECT_EQ(Sent(), "x" + kShield);
}
