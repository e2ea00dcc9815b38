// The PIN pad (window 213) and the soft keyboard (window 202).
#include <algorithm>
#include <cstring>

#include "controls/ButtonEx.h"
#include "login/PinPadWnd.h"
#include "login/SoftKeyboardWnd.h"
#include "platform/orlith/XEdit.h"
#include "tests/login/LoginFixture.h"

namespace {

// Exercises both pads through clicks on their child ids and compares what the controls hold with
// what a reader gets. On the PIN pad, clicks fill a scrambled edit, and WE_PINPAD_READ writes the
// plain digits into the caller's buffer. On the keyboard, GetKey takes a key index, while 202/3
// names a child by id. The last two tests change the layout text before the module starts, so they
// build on LoginTest, whose SetUp does not call StartLogin.
class PinPadTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    StartLogin();
    m_pad = dynamic_cast<CPinPadWnd*>(m_vaskel->CreateWnd(213));
    ASSERT_NE(m_pad, nullptr);
    m_vaskel->ShowWnd(213, 5);
  }
  void Digit(int d) { Click("213/" + std::to_string(d)); }
  // The buffer has room for kMaxDigits digits and the terminator. It is filled with x first, so
  // the string ends in the right place only if the window wrote the terminator itself.
  std::string Read() {
    char out[CPinPadWnd::kMaxDigits + 1];
    memset(out, 'x', sizeof out);
    Send(213, CPinPadWnd::WE_PINPAD_READ, int(intptr_t(out)));
    return out;
  }

  CPinPadWnd* m_pad = nullptr;
};

TEST_F(PinPadTest, TheEditHoldsScrambledDigitsThatReadBackPlain) {
  for (int i = 0; i < 3; ++i) Digit(5);
  std::string held = m_pad->GetEdit()->GetText();
  ASSERT_EQ(held.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Each position has its own offset, so three equal digits may be held as different characters:
    // with an offset of 40, a 5 is held as code 45.
    EXPECT_EQ(held[size_t(i)], char(5 + m_pad->GetOffset(i))) << "position " << i;
    EXPECT_GE(m_pad->GetOffset(i), 30);
    EXPECT_LE(m_pad->GetOffset(i), 59);
  }
  EXPECT_EQ(Read(), "555");

  Click("213/10");  // backspace frees position 2, and the next digit takes its offset
  Digit(7);
  EXPECT_EQ(m_pad->GetEdit()->GetText()[2], char(7 + m_pad->GetOffset(2)));
  EXPECT_EQ(Read(), "557");
  EXPECT_TRUE(m_pad->GetEdit()->IsReadOnly()) << "read-only again after backspace";
}

TEST_F(PinPadTest, SixDigitsAreTakenAndReturnedAndASeventhIsIgnored) {
  for (int d : {1, 2, 3, 4, 5, 6, 7}) Digit(d);
  EXPECT_EQ(Read(), "123456");
  Click("213/11");
  EXPECT_EQ(Read(), "");
  Click("213/10");  // backspace on an empty pad changes nothing
  EXPECT_EQ(Read(), "");
}

TEST_F(PinPadTest, EveryShowingPutsTheTenButtonsOnTheTenPlaces) {
  std::vector<std::pair<int, int>> places;
  for (int k = 0; k < 10; ++k) {
    RECT r;
    At("213/" + std::to_string(k))->GetWindowRect(&r);
    places.push_back({r.left, r.top});
  }
  std::sort(places.begin(), places.end());
  for (int showing = 0; showing < 2; ++showing) {
    m_vaskel->ShowWnd(213, 0);
    m_vaskel->ShowWnd(213, 5);
    std::vector<std::pair<int, int>> now;
    for (int k = 0; k < 10; ++k) {
      RECT r;
      auto* digit = dynamic_cast<CButtonEx*>(At("213/" + std::to_string(k)));
      digit->GetWindowRect(&r);
      now.push_back({r.left, r.top});
      EXPECT_EQ(digit->m_nTag1, k) << "the buttons keep their digits";
    }
    // Sorting drops which button stands where, so any permutation passes; two buttons on one
    // place, or one off the grid, would make the lists differ.
    std::sort(now.begin(), now.end());
    EXPECT_EQ(now, places) << "showing " << showing;
  }
}

class SoftKeyboardTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    StartLogin();
    m_keyboard = dynamic_cast<CSoftKeyboardWnd*>(m_vaskel->CreateWnd(202));
    ASSERT_NE(m_keyboard, nullptr);
    EXPECT_FALSE(m_keyboard->IsVisible()) << "hidden after Create";
    m_vaskel->ShowWnd(202, 5);
  }
  std::string Label(int k) { return m_keyboard->GetKey(k)->GetText(); }

  CSoftKeyboardWnd* m_keyboard = nullptr;
};

TEST_F(SoftKeyboardTest, TheLayerKeyRelabelsAllKeys) {
  EXPECT_EQ(Label(0), "`");
  EXPECT_EQ(Label(13), "\\");
  EXPECT_EQ(Label(21), "a");
  EXPECT_EQ(Label(46), "z");
  Click("202/3");
  EXPECT_EQ(m_keyboard->GetLayer(), 1);
  EXPECT_EQ(Label(0), "~");
  EXPECT_EQ(Label(17), "\"");
  EXPECT_EQ(Label(21), "A");
  Click("202/3");
  EXPECT_EQ(Label(0), "`");
}

TEST_F(SoftKeyboardTest, KeysStandTwelveARowFromTheWindowsCorner) {
  RECT frame;
  m_keyboard->GetWindowRect(&frame);
  EXPECT_EQ(frame.left, 520);
  EXPECT_EQ(frame.top, 230);
  // The keys cover both ends of the first row, the wrap to the second and one further down. Key 46
  // is column 10 of row 3, so it stands 10 * 19 + 3 = 193 across and 3 * 19 + 3 = 60 down.
  for (int k : {0, 11, 12, 46}) {
    RECT r;
    m_keyboard->GetKey(k)->GetWindowRect(&r);
    EXPECT_EQ(r.left - frame.left, (k % 12) * 19 + 3) << "key " << k;
    EXPECT_EQ(r.top - frame.top, (k / 12) * 19 + 3) << "key " << k;
  }
}

// ---- Damaged layouts ----------------------------------------------------------------

TEST_F(LoginTest, ALayoutWithoutTheKeyTemplateLeavesALayerKeyThatTogglesTheOtherKeys) {
  // Child 0 becomes a plain XWindow with the same rect, so it is still there but is no key, and
  // GetKey(0) has to answer null.
  EditLayout("  BTNX48 0 \"Key\" {\n    rect = 0, 0, 18, 18\n", "  XWindow 0 \"NoKey\" {\n    rect = 0, 0, 18, 18\n");
  StartLogin();
  auto* keyboard = dynamic_cast<CSoftKeyboardWnd*>(m_vaskel->CreateWnd(202));
  ASSERT_NE(keyboard, nullptr);
  EXPECT_EQ(keyboard->GetKey(0), nullptr);
  m_vaskel->ShowWnd(202, 5);
  Click("202/3");
  EXPECT_EQ(keyboard->GetLayer(), 1);
  Click("202/2");  // the keys that exist still type
  EXPECT_EQ(m_login.m_notices.size(), 0u) << "the soft keys report to the form, not the game";
}

// Windows placed at a fixed corner keep their size wherever the layout put them.
TEST_F(LoginTest, WindowsPlacedFromExtremeLayoutRectsKeepTheirSize) {
  struct Row {
    int wndId;
    const char* head;  // the layout's first line and the start of its rect
    int width, height;
    POINT placed;
  } rows[] = {
      {213, "XMainWnd 213 \"PinPad\" {\n  rect = 0, 0, ", 150, 150, {120, 200}},
      {202, "XMainWnd 202 \"SoftKeyboard\" {\n  rect = 0, 0, ", 234, 110, {520, 230}},
      {279, "XGeneralMainWnd 279 \"AuthFactorSelect\" {\n  rect = 0, 0, ", 260, 200, {271, 145}},
      {289, "XGeneralMainWnd 289 \"MatrixCard\" {\n  rect = 0, 0, ", 256, 200, {280, 200}},
      {272, "XGeneralMainWnd 272 \"AuthAccount\" {\n  rect = 0, 0, ", 360, 300, {100, 100}},
  };
  // The corners lie near both ends of int. From the low one, the shift to x = 120 is 120 +
  // 2147483648 = 2147483768, past the int limit of 2147483647, so a size must not depend on such a
  // shift.
  for (const char* corner : {"-2147483648, -2147483648", "2147483000, 2147483000"}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::to_string(row.wndId) + " at " + corner);
      const std::string head = row.head;
      EditLayout(head, head.substr(0, head.find("0, 0, ")) + corner + ", ");
      StartLogin();
      XWindow* w = m_vaskel->CreateWnd(row.wndId);
      ASSERT_NE(w, nullptr);
      RECT r;
      w->GetWindowRect(&r);
      EXPECT_EQ(r.left, row.placed.x);
      EXPECT_EQ(r.top, row.placed.y);
      EXPECT_EQ(r.right - r.left, row.width);
      EXPECT_EQ(r.bottom - r.top, row.height);
      if (auto* keyboard = dynamic_cast<CSoftKeyboardWnd*>(w)) {
        RECT key;
        keyboard->GetKey(46)->GetWindowRect(&key);
        EXPECT_EQ(key.right - key.left, 18) << "a key keeps its size";
        EXPECT_EQ(key.bottom - key.top, 18);
      }
      // The second corner looks for the same "0, 0, " heads as the first, so every pass needs a
      // layout that no earlier pass has edited. The closing SetUp also leaves a live fixture for
      // the TearDown that the test framework runs at the end.
      Stop();
      ModuleTest::TearDown();
      ModuleTest::SetUp();
    }
  }
}

}  // namespace
