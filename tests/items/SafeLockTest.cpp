// The lock password: the six-digit rule, the scramble and digest the requests carry,
// the four lock windows with their check orders and their exclusion, and the soft
// keypad (368) that types into their entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ButtonEx.h"
#include "controls/FocusEncryptEdit.h"
#include "core/EventWnd.h"
#include "items/SafeLock.h"
#include "items/SafeLockKeypadWnd.h"
#include "items/SafeLockWnd.h"
#include "tests/controls/ControlsFixture.h"

namespace {

std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

std::string Md5Hex(const char* text) {
  CMD5 md5;
  md5.Update(text, u32(strlen(text)));
  md5.Finalize();
  return md5.HexDigest();
}

const std::string kHeader = "0500050092";  // {5, 5, 0x1092} as the first five bytes
const char kBadInput[] = "您的输入有误，请输入6位数字。";

class SafeLockTest : public ControlsTest {
 protected:
  // The host makes the keypad with the lock window it shows.
  CSafeLockWnd* ShowLock(int wnd) {
    m_vaskel->CreateWnd(WND_SAFE_LOCK_KEYPAD);
    auto* w = dynamic_cast<CSafeLockWnd*>(m_vaskel->CreateWnd(wnd));
    EXPECT_NE(w, nullptr);
    m_vaskel->ShowWnd(wnd, SHOW_MODE_SHOW);
    return w;
  }
  CSafeLockKeypadWnd* Keypad() { return dynamic_cast<CSafeLockKeypadWnd*>(m_vaskel->CreateWnd(WND_SAFE_LOCK_KEYPAD)); }
  // Focuses the entry (the keypad then types into it) and presses the digits.
  void TypeDigits(CSafeLockWnd* w, int entry, const std::string& digits) {
    Click(w->GetEntry(entry));
    for (char d : digits) Click(Keypad()->GetDigitButton(d - '0'));
  }
  std::string Plain(CEncryptEdit* e) {
    char text[64] = {};
    e->GetPlainText(text, sizeof text);
    return text;
  }
  std::string Dump() {
    std::string out;
    for (const auto& r : m_host->m_trace.Records()) out += CTrace::Format(r) + "\n";
    return out;
  }
  std::string Scrambled(const char* digits) { return Hex(CSafeLockScrambler::Scramble(digits)) + "00"; }
};

}  // namespace

TEST(SafeLockRules, SixDigitRule) {
  const std::vector<std::pair<const char*, bool>> cases = {
      {"123456", true}, {"12345", false}, {"1234567", false}, {"12a456", false}, {"", false}, {nullptr, false},
      {"12345\xB0", false},
      // the digit range's ends and the bytes beside them ('/' and ':')
      {"000999", true}, {"12345/", false}, {"12345:", false}, {"/23456", false}, {":23456", false}};
  for (const auto& [text, ok] : cases) EXPECT_EQ(IsSixDigits(text), ok) << (text ? text : "(null)");
}

TEST(SafeLockRules, DigestIsRfc1321InLowercaseHex) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5Hex("000000"), "670b14728ad9902aecba32e22fa4f6bd");
  // A message that spans two blocks.
  EXPECT_EQ(Md5Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            "57edf4a22be3c955ac49da2e2107b67a");
  CMD5 open;
  open.Update("x", 1);
  EXPECT_EQ(open.HexDigest(), "") << "nothing before Finalize";
  EXPECT_EQ(open.GetDigest(), "");
}

TEST(SafeLockRules, ScrambleIsSixHighBytesTheMaskUndoes) {
  const std::string s = CSafeLockScrambler::Scramble("093817");
  ASSERT_EQ(s.size(), 6u);
  const u8 mask = CSafeLockScrambler::Mask();
  EXPECT_LT(mask, 0x80);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_GE(u8(s[i]), 0x80) << i;
    EXPECT_EQ(char((u8(s[i]) ^ mask) & 0x7F), "093817"[i]) << i;
  }
}

TEST_F(SafeLockTest, InputWindowSendsTheDigestWithFlagZeroAndCloses) {
  CSafeLockWnd* w = ShowLock(WND_SAFE_LOCK_INPUT);
  ClearTrace();
  Click(w->GetEntry(0));
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_KEYPAD)) << "focusing the entry opens the keypad" << Dump();
  TypeDigits(w, 0, "123456");
  ClearTrace();
  Click(w->FindWindowByID(2));
  EXPECT_EQ(Records("sent"), std::vector<std::string>{"5.5 " + kHeader + "100400" + Hex(Md5Hex("123456")) + "00" + "00"})
      << "kind 4: 33 bytes of digest, flag 0; 42 bytes";
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_INPUT));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_KEYPAD)) << "hiding the window hides the keypad";
  EXPECT_EQ(Plain(w->GetEntry(0)), "") << "and empties its entry";
}

TEST_F(SafeLockTest, EnterWindowSendsFlagOneAndFiveDigitsAreRefused) {
  CSafeLockWnd* w = ShowLock(WND_SAFE_LOCK_ENTER);
  TypeDigits(w, 0, "00000");
  ClearTrace();
  Click(w->FindWindowByID(2));
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{kBadInput});
  EXPECT_TRUE(Records("sent").empty());
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_ENTER)) << "the window stays open with what was typed";
  Click(Keypad()->GetDigitButton(0));
  ClearTrace();
  Click(w->FindWindowByID(2));
  EXPECT_EQ(Records("sent"), std::vector<std::string>{"5.5 " + kHeader + "100400" + Hex(Md5Hex("000000")) + "00" + "01"});
}

TEST_F(SafeLockTest, SetWindowChecksBothEntriesThenTheirMatch) {
  CSafeLockWnd* w = ShowLock(WND_SAFE_LOCK_SET);
  TypeDigits(w, 1, "123456");
  Click(w->FindWindowByID(4));
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{kBadInput}) << "an empty first entry, whatever the second";
  ClearTrace();
  TypeDigits(w, 0, "123457");
  Click(w->FindWindowByID(4));
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"2次输入的密码不一致"});
  EXPECT_TRUE(Records("sent").empty());
  Click(w->GetEntry(0));
  Click(Keypad()->FindWindowByID(CSafeLockKeypadWnd::CHILD_BACKSPACE));
  Click(Keypad()->GetDigitButton(6));
  ClearTrace();
  Click(w->FindWindowByID(4));
  EXPECT_EQ(Records("sent"), std::vector<std::string>{"5.5 " + kHeader + "100100" + Scrambled("123456")})
      << "kind 1: the scrambled password in a 7-byte field; 15 bytes";
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_SET));
}

TEST_F(SafeLockTest, ChangeWindowRefusesTheOldPasswordBeforeComparingTheConfirmation) {
  CSafeLockWnd* w = ShowLock(WND_SAFE_LOCK_CHANGE);
  TypeDigits(w, 0, "111111");
  TypeDigits(w, 1, "111111");
  TypeDigits(w, 2, "222222");
  ClearTrace();
  Click(w->FindWindowByID(6));
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"新密码不能和原密码一致"});
  ClearTrace();
  Click(w->GetEntry(1));
  Click(Keypad()->FindWindowByID(CSafeLockKeypadWnd::CHILD_CLEAR));
  for (char d : std::string("333333")) Click(Keypad()->GetDigitButton(d - '0'));
  Click(w->FindWindowByID(6));
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"对不起，两次新密码不一致，请重试"});
  TypeDigits(w, 2, "");
  Click(Keypad()->FindWindowByID(CSafeLockKeypadWnd::CHILD_CLEAR));
  for (char d : std::string("333333")) Click(Keypad()->GetDigitButton(d - '0'));
  ClearTrace();
  Click(w->FindWindowByID(6));
  EXPECT_EQ(Records("sent"),
            std::vector<std::string>{"5.5 " + kHeader + "100300" + Hex(Md5Hex("111111")) + "00" + Scrambled("333333")})
      << "kind 3: the old digest, then the new password scrambled; 48 bytes";
}

TEST_F(SafeLockTest, ShowingOneLockWindowHidesTheOthers) {
  CSafeLockWnd* set = ShowLock(WND_SAFE_LOCK_SET);
  TypeDigits(set, 0, "12");
  ShowLock(WND_SAFE_LOCK_CHANGE);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_SET));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_KEYPAD));
  EXPECT_EQ(Plain(set->GetEntry(0)), "");
  for (int wnd : {WND_SAFE_LOCK_INPUT, WND_SAFE_LOCK_ENTER, WND_SAFE_LOCK_SET}) {
    ShowLock(wnd);
    int shown = 0;
    for (int other : {WND_SAFE_LOCK_SET, WND_SAFE_LOCK_CHANGE, WND_SAFE_LOCK_INPUT, WND_SAFE_LOCK_ENTER})
      shown += m_vaskel->IsWndVisible(other) ? 1 : 0;
    EXPECT_EQ(shown, 1) << wnd;
  }
}

TEST_F(SafeLockTest, FocusingAnEntryDisablesItAndRetargetsTheKeypad) {
  CSafeLockWnd* w = ShowLock(WND_SAFE_LOCK_SET);
  Click(w->GetEntry(0));
  Click(w->GetEntry(1));
  EXPECT_FALSE(w->GetEntry(1)->IsEnabled());
  EXPECT_TRUE(w->GetEntry(0)->IsEnabled());
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_KEYPAD));
  EXPECT_EQ(Keypad()->GetTarget(), w->GetEntry(1));
  m_vaskel->ShowWnd(WND_SAFE_LOCK_SET, SHOW_MODE_HIDE);
  ShowLock(WND_SAFE_LOCK_SET);
  EXPECT_TRUE(w->GetEntry(1)->IsEnabled()) << "hiding enables every entry again";
}

TEST_F(SafeLockTest, AFocusedEntryShowsTheKeypadTheHostMadeAndMakesNoneItself) {
  auto* w = dynamic_cast<CSafeLockWnd*>(m_vaskel->CreateWnd(WND_SAFE_LOCK_INPUT));
  ASSERT_NE(w, nullptr);
  m_vaskel->ShowWnd(WND_SAFE_LOCK_INPUT, SHOW_MODE_SHOW);
  Click(w->GetEntry(0));
  EXPECT_EQ(Desktop()->FindWindowByID(WND_SAFE_LOCK_KEYPAD), nullptr) << "showing a window does not make it";
  EXPECT_FALSE(w->GetEntry(0)->IsEnabled()) << "the entry still takes the focus";
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_INPUT));

  m_vaskel->ShowWnd(WND_SAFE_LOCK_INPUT, SHOW_MODE_HIDE);
  ShowLock(WND_SAFE_LOCK_INPUT);
  Click(w->GetEntry(0));
  EXPECT_TRUE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_KEYPAD));
  EXPECT_EQ(Keypad()->GetTarget(), w->GetEntry(0));
}

TEST_F(SafeLockTest, KeypadTypesOffsetCharactersAndDecodesThem) {
  CSafeLockWnd* w = ShowLock(WND_SAFE_LOCK_INPUT);
  CSafeLockKeypadWnd* pad = Keypad();
  TypeDigits(w, 0, "123");
  CEncryptEdit* entry = w->GetEntry(0);
  const std::string typed = Plain(entry);
  ASSERT_EQ(typed.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(u8(typed[size_t(i)]), u8(1 + i + pad->GetOffset(i))) << i;
    EXPECT_GE(pad->GetOffset(i), 30);
    EXPECT_LE(pad->GetOffset(i), 59);
  }
  char out[33];
  memset(out, 'x', sizeof out);
  m_vaskel->SendEvent(WND_SAFE_LOCK_KEYPAD, CSafeLockKeypadWnd::EVENT_DECODE_ENTRY, int(intptr_t(out)),
                      int(intptr_t(static_cast<XWindow*>(entry))));
  EXPECT_STREQ(out, "123");

  for (char d : std::string("4567")) Click(pad->GetDigitButton(d - '0'));
  EXPECT_EQ(Plain(entry).size(), 6u) << "the seventh digit changes nothing";
  Click(pad->FindWindowByID(CSafeLockKeypadWnd::CHILD_BACKSPACE));
  EXPECT_EQ(Plain(entry).size(), 5u);
  Click(pad->FindWindowByID(CSafeLockKeypadWnd::CHILD_CLEAR));
  EXPECT_EQ(Plain(entry), "");
  Click(pad->FindWindowByID(CSafeLockKeypadWnd::CHILD_BACKSPACE));
  EXPECT_EQ(Plain(entry), "") << "backspace on an empty entry";
}

TEST_F(SafeLockTest, KeypadDecodesAtMostEightCharacters) {
  CSafeLockKeypadWnd* pad = Keypad();
  std::string eight, nine;
  for (int i = 0; i < 8; ++i) eight += char('7' - '0' + pad->GetOffset(i));
  nine = eight + char(40);
  char out[33];
  memset(out, 'x', sizeof out);
  m_vaskel->SendEvent(WND_SAFE_LOCK_KEYPAD, CSafeLockKeypadWnd::EVENT_DECODE_TEXT, int(intptr_t(out)),
                      int(intptr_t(eight.c_str())));
  EXPECT_STREQ(out, "77777777");
  memset(out, 'x', sizeof out);
  m_vaskel->SendEvent(WND_SAFE_LOCK_KEYPAD, CSafeLockKeypadWnd::EVENT_DECODE_TEXT, int(intptr_t(out)),
                      int(intptr_t(nine.c_str())));
  EXPECT_STREQ(out, "") << "no offsets past the eighth place";
  EXPECT_EQ(out[1], 'x') << "nothing else written";
}

TEST_F(SafeLockTest, ShufflesKeepTheTenPlaces) {
  CSafeLockKeypadWnd* pad = Keypad();
  auto places = [pad] {
    std::set<std::tuple<int, int, int, int>> out;
    for (int d = 0; d < 10; ++d) {
      RECT r;
      pad->GetDigitButton(d)->GetWindowRect(&r);
      out.insert({r.left, r.top, r.right, r.bottom});
    }
    return out;
  };
  const auto layout = places();
  ASSERT_EQ(layout.size(), 10u);
  for (int round = 0; round < 6; ++round) {
    m_vaskel->ShowWnd(WND_SAFE_LOCK_KEYPAD, round % 2 ? SHOW_MODE_HIDE : SHOW_MODE_SHOW);
    m_host->m_timers.Advance(17);
    EXPECT_EQ(places(), layout) << round;
  }
}

TEST_F(SafeLockTest, KeypadCloseEnablesTheTargetAndHides) {
  CSafeLockWnd* w = ShowLock(WND_SAFE_LOCK_INPUT);
  TypeDigits(w, 0, "12");
  Click(Keypad()->FindWindowByID(CSafeLockKeypadWnd::CHILD_CLOSE));
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_KEYPAD));
  EXPECT_TRUE(w->GetEntry(0)->IsEnabled());
  EXPECT_EQ(Plain(w->GetEntry(0)), "") << "the keypad empties its target when it hides";
}

TEST_F(SafeLockTest, KeypadNeverTouchesAnEntryWhoseWindowWent) {
  CSafeLockWnd* w = ShowLock(WND_SAFE_LOCK_INPUT);
  TypeDigits(w, 0, "1");
  m_vaskel->DestroyWnd(WND_SAFE_LOCK_INPUT);
  EXPECT_EQ(Keypad()->GetTarget(), nullptr);
  Click(Keypad()->GetDigitButton(2));
  m_vaskel->ShowWnd(WND_SAFE_LOCK_KEYPAD, SHOW_MODE_HIDE);  // empties the target, when it is still there
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_SAFE_LOCK_KEYPAD));
}
