// The verification-info record and the answer record, the factor choice (279) and the
// five question windows (272 to 278).
#include <cstring>
#include <string>
#include <vector>

#include "core/Vaskel.h"
#include "login/AuithMiBaoWnd.h"
#include "login/AuthAccountWnd.h"
#include "login/AuthFactorSelectWnd.h"
#include "login/AuthVerify.h"
#include "platform/host/Hex.h"
#include "platform/orlith/XButton.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/LayoutWithoutChild.h"

namespace {

// A factor entry written field by field at its offsets.
struct SEntry {
  // Both end up as single bytes, the type at offset 0 of the entry and the use state at offset 1,
  // so field offsets start at 2.
  int type, useState;
  std::vector<std::pair<int, std::string>> fields;  // (offset in the entry, bytes)
};

// Builds a record with the entries in the first places of factors. With count left at -1 the count
// byte is the number of entries; a caller that passes a count can make the byte disagree with
// them, as {0, 0, 0, 0, 1} with count 1 does.
SAuthVerifyInfo Info(const std::vector<SEntry>& entries, int count = -1) {
  SAuthVerifyInfo info;
  // The copies below carry no terminator, so the zeros set here end the texts. Places without an
  // entry keep type 0 and use state 0.
  memset(&info, 0, sizeof info);
  info.count = u8(count < 0 ? entries.size() : size_t(count));
  for (size_t i = 0; i < entries.size(); ++i) {
    u8* e = reinterpret_cast<u8*>(&info.factors[i]);
    e[0] = u8(entries[i].type);
    e[1] = u8(entries[i].useState);
    for (const auto& [offset, bytes] : entries[i].fields) memcpy(e + offset, bytes.data(), bytes.size());
  }
  return info;
}

// Two bytes, low one first: 60000 is 0xEA60 and gives 60 EA. The braces build the string from two
// characters, so a zero byte counts too and U16(5) is 05 00.
std::string U16(int v) { return std::string{char(v & 0xFF), char(v >> 8)}; }

// The answer record as the stand-in traces it: bytes up to the last non-zero one.
std::string Answer(const std::vector<std::pair<int, std::string>>& fields) {
  // Starts as all zeros, so a byte that no field sets is expected to be zero in the sent record as
  // well.
  std::vector<u8> bytes(7732);
  for (const auto& [offset, text] : fields) memcpy(bytes.data() + offset, text.data(), text.size());
  // Trailing zeros are cut, so a record with nothing but 1 in byte 0 becomes "answer 01". A field
  // of zeros at the end therefore cannot be told from one that was not written.
  size_t end = bytes.size();
  while (end && !bytes[end - 1]) --end;
  return "answer " + ToHex(bytes.data(), end);
}

// Drives the windows through the record: Ask hands it to the choice window, a click there opens a
// question window, and the confirm button leaves an answer line in the "auth" trace, which Answers
// reads back.
class AccountVerifyTest : public LoginTest {
 protected:
  void SetUp() override {
    LoginTest::SetUp();
    StartLogin();
    m_select = dynamic_cast<CAuthFactorSelectWnd*>(m_vaskel->CreateWnd(279));
    ASSERT_NE(m_select, nullptr);
  }
  void Ask(const SAuthVerifyInfo& info) { Send(279, 1, int(intptr_t(&info))); }
  // Other "auth" records are skipped. The lines stay in trace order, so a test that confirms
  // several times takes the last one with back().
  std::vector<std::string> Answers() {
    std::vector<std::string> out;
    for (const std::string& r : Records("auth"))
      if (r.compare(0, 7, "answer ") == 0) out.push_back(r);
    return out;
  }
  void SetText(const std::string& path, const std::string& text) { At(path)->SetWindowTextA(text.c_str()); }

  CAuthFactorSelectWnd* m_select = nullptr;
};

// The rows run on one window, so buttons must be switched off as well as on: 10 and 11 are enabled
// by the first row and must be disabled by the second. In that second row the one real factor sits
// in the fifth place behind a count of 1, where a search that stopped at the count would miss it.
TEST_F(AccountVerifyTest, TheFactorButtonsFollowTheTypesInAnyEntry) {
  struct Row {
    std::vector<int> types;
    int count;
    std::vector<bool> enabled;  // buttons 8 to 12: types 1, 3, 2, 4, 5
  } rows[] = {
      {{2, 4}, 2, {false, false, true, true, false}},
      {{0, 0, 0, 0, 1}, 1, {true, false, false, false, false}},  // the count byte is not consulted
      {{1, 2, 3, 4, 5}, 5, {true, true, true, true, true}},
  };
  for (size_t r = 0; r < std::size(rows); ++r) {
    std::vector<SEntry> entries;
    // Use state 2 everywhere, even on the type 0 entries, so the type alone decides which button
    // is enabled.
    for (int t : rows[r].types) entries.push_back({t, 2, {}});
    SAuthVerifyInfo info = Info(entries, rows[r].count);
    Ask(info);
    EXPECT_TRUE(m_vaskel->IsWndVisible(279)) << "row " << r;
    for (int b = 0; b < 5; ++b)
      EXPECT_EQ(m_select->GetFactorButton(b)->IsEnabled() != 0, rows[r].enabled[size_t(b)]) << "row " << r << " button " << b;
  }
}

// The count byte says 0 although an entry of type 2 is there. That entry is enough to enable
// button 10, so the click gets through, and it is the click that has to look at the count.
TEST_F(AccountVerifyTest, WithoutAnyFactorTheChoiceStaysOpenAndSaysSo) {
  SAuthVerifyInfo info = Info({{2, 2, {}}}, 0);
  Ask(info);
  Click("279/10");
  EXPECT_TRUE(HasRecord("sysmsg", "密保因子项数目为0."));
  EXPECT_TRUE(m_vaskel->IsWndVisible(279));
  EXPECT_FALSE(m_vaskel->IsWndVisible(274));
}

// In the answer the type is at offset 2 and the rest depends on the factor. Questions lie 514
// bytes apart, a two-byte number and 512 of text: numbers at 4 and 518 of the entry go to 6 and
// 520 of the answer. A position code moves two bytes on, from 264 to 6 for its first byte but from
// 526 to 528 for the echo length. Entry byte 2 turns type 3 into the picture case, whose typed
// text is not in the expected answer.
TEST_F(AccountVerifyTest, EachFactorAnswersWithItsRecord) {
  const std::string q0 = "pet?", q1 = "city?";
  std::string echo = "echo!";
  struct Row {
    const char* name;
    SEntry entry;
    int button;
    std::vector<std::pair<std::string, std::string>> typed;  // (edit path, text)
    std::string confirm;
    std::string expected;
  } rows[] = {
      {"questions",
       {1, 2, {{2, std::string(1, 2)}, {4, U16(0x1111)}, {6, q0}, {518, U16(0x2222)}, {520, q1}}},
       8,
       {{"272/8", "cat"}, {"272/13", "rome"}},
       "272/5",
       Answer({{0, "\x01"}, {2, "\x01"}, {4, "\x02"}, {6, U16(0x1111)}, {8, "cat"}, {520, U16(0x2222)}, {522, "rome"}})},
      {"position code",
       {3, 2, {{4, "where?"}, {264, "\x07"}, {265, "\x09"}, {266, "ABCDEF"}, {526, U16(5)}, {528, echo}}},
       9,
       {{"273/8", "blue"}},
       "273/5",
       Answer({{0, "\x01"}, {2, "\x03"}, {6, "\x07"}, {7, "\x09"}, {8, "ABCDEF"}, {268, "blue"}, {528, U16(5)}, {530, echo}})},
      {"picture", {3, 2, {{2, "\x01"}}}, 9, {{"273/8", "ignored"}}, "273/5",
       Answer({{0, "\x01"}, {2, "\x03"}, {4, "\x01"}, {6, U16(6)}, {8, "PICT"}})},
      {"mobile", {2, 2, {}}, 10, {{"274/10", "123456"}}, "274/5", Answer({{0, "\x01"}, {2, "\x02"}, {4, "123456"}})},
      {"token", {4, 2, {}}, 11, {{"278/10", "9988"}}, "278/4", Answer({{0, "\x01"}, {2, "\x04"}, {4, "9988"}})},
      {"voice", {5, 2, {}}, 12, {{"275/10", "4321"}}, "275/4", Answer({{0, "\x01"}, {2, "\x05"}, {4, "4321"}})},
  };
  for (const Row& row : rows) {
    SAuthVerifyInfo info = Info({row.entry});
    Ask(info);
    Click("279/" + std::to_string(row.button));
    for (const auto& [path, text] : row.typed) SetText(path, text);
    Click(row.confirm);
    // Calling back() on an empty vector is undefined, so a row without an answer has to stop the
    // test here.
    ASSERT_FALSE(Answers().empty()) << row.name;
    EXPECT_EQ(Answers().back(), row.expected) << row.name;
    // stoi stops at the slash, so "272/5" gives window 272.
    EXPECT_FALSE(m_vaskel->IsWndVisible(std::stoi(row.confirm))) << row.name << " hides after confirm";
  }
  for (const std::string& line : Records("log"))
    EXPECT_EQ(line.find("123456"), std::string::npos) << "the code is never logged: " << line;
}

TEST_F(AccountVerifyTest, CountsAndLengthsFromTheRecordStayInsideTheirFields) {
  // An echo length past the entry sends only the bytes the entry holds.
  SAuthVerifyInfo info = Info({{3, 2, {{526, U16(60000)}, {528, "e"}}}});
  // Non-zero bytes up to the end of the entry: the trace cuts trailing zeros, so the number of
  // bytes sent can be read from the length of the line only if the last one is not zero.
  memset(reinterpret_cast<u8*>(&info.factors[0]) + 528, 'e', 1018);
  Ask(info);
  Click("279/9");
  Click("273/5");
  std::vector<u8> sent;
  // The first 7 characters are "answer "; the hex digits follow.
  ASSERT_TRUE(ParseHex(Answers().back().substr(7), &sent));
  // Has to hold before sent[528] is read below.
  ASSERT_GE(sent.size(), 530u + 1018u);
  // The length field must hold the shortened length, not the 60000 asked for: FA 03 is 0x03FA,
  // which is 1018.
  EXPECT_EQ(sent[528] | sent[529] << 8, 1018);
  EXPECT_EQ(sent.size(), 530u + 1018u);

  // Four questions or more are refused; none shows an empty window that answers type 0.
  info = Info({{1, 2, {{2, "\x04"}}}});
  Ask(info);
  Click("279/8");
  EXPECT_TRUE(HasRecord("log", "超出最大问题数，错误数字:4"));
  EXPECT_FALSE(m_vaskel->IsWndVisible(272));
  // With the question count at 0 the window does open, unlike with 4.
  info = Info({{1, 2, {}}});
  Ask(info);
  Click("279/8");
  ASSERT_TRUE(m_vaskel->IsWndVisible(272));
  Click("272/5");
  // Just byte 0 is set. The type at offset 2 is zero too, where an answered question has 1.
  EXPECT_EQ(Answers().back(), "answer 01");

  // Typed texts are cut to their fields: 512 bytes of an answer, 511 of a code.
  info = Info({{1, 2, {{2, "\x01"}}}, {2, 2, {}}});
  // One record with both types, so the same info serves button 8 here and button 10 below.
  Ask(info);
  Click("279/8");
  SetText("272/8", std::string(600, 'a'));
  Click("272/5");
  ASSERT_TRUE(ParseHex(Answers().back().substr(7), &sent));
  // The answer text starts at offset 8 and fills its 512 bytes, with no room kept for a
  // terminator. The code below starts at 4 and stops at 511.
  EXPECT_EQ(sent.size(), 8u + 512u);
  Ask(info);
  Click("279/10");
  SetText("274/10", std::string(600, '7'));
  Click("274/5");
  ASSERT_TRUE(ParseHex(Answers().back().substr(7), &sent));
  EXPECT_EQ(sent.size(), 4u + 511u);
}

// The other tests use state 2; here states 1 and 0 both keep the question window closed. The
// entries still enable their buttons, so the refusal comes from the question windows.
TEST_F(AccountVerifyTest, AFactorNotSetUpOrMissingIsNotShown) {
  SAuthVerifyInfo info = Info({{2, 1, {}}, {3, 0, {}}});
  Ask(info);
  Click("279/10");
  EXPECT_TRUE(HasRecord("sysmsg", "没有设置此项！"));
  EXPECT_TRUE(HasRecord("log", "CVekAuthMobileVerifyWnd::DisQuestion，密保因子:2, 是否设置使用1"));
  EXPECT_FALSE(m_vaskel->IsWndVisible(274));
  // Taken after the first refusal, which did tell the player, so that an unchanged number shows
  // that the second one did not.
  size_t told = Records("sysmsg").size();
  Ask(info);
  Click("279/9");
  EXPECT_EQ(Records("sysmsg").size(), told) << "273 only logs";
  EXPECT_FALSE(m_vaskel->IsWndVisible(273));

  ASSERT_NE(m_vaskel->CreateWnd(278), nullptr);
  EXPECT_EQ(Send(278, 1, 0), 0);
  EXPECT_TRUE(HasRecord("log", "CVekAuthTokenVerifyWnd::OnEvent[(PZUV_AUTHVERIFYINFO)wParam为NULL]"));
  // Sent straight to 278, since the choice window would not enable the button of type 4 for this
  // record: it holds types 2 and 3. The window then has to find out by itself that its factor is
  // missing.
  Send(278, 1, int(intptr_t(&info)));
  EXPECT_TRUE(HasRecord("log", "默认使用的密保项检查失败[CVekAuthTokenVerifyWnd]"));
}

TEST_F(AccountVerifyTest, HidingEmptiesTheTexts) {
  SAuthVerifyInfo info = Info({{2, 2, {{2, "A"}, {262, "B"}, {522, "C"}}}});
  Ask(info);
  Click("279/10");
  // The texts lie 260 bytes apart, at 2, 262 and 522. Seeing "B" first makes the empty text after
  // hiding mean something.
  EXPECT_EQ(At("274/8")->GetShownText(), "B");
  SetText("274/10", "55");
  m_vaskel->ShowWnd(274, 0);
  for (const char* path : {"274/3", "274/8", "274/9", "274/10"}) EXPECT_EQ(At(path)->GetShownText(), "") << path;
}

// A 2 x 2 picture of 24 bits, 70 bytes.
std::string SmallBmp() {
  // 14 bytes of file header, 40 of info header and 16 of pixels. A row of 2 pixels takes 6 bytes
  // and is padded to 8, and there are two rows. The pixels stay zero, which is black.
  std::string b(70, '\0');
  auto put = [&b](size_t at, u32 v, int n) {
    // Lowest byte first, as the BMP format wants it: put(2, 70, 4) writes 46 00 00 00.
    for (int i = 0; i < n; ++i) b[at + size_t(i)] = char(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, 70, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, 2, 4);
  put(22, 2, 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, 16, 4);
  return b;
}

TEST_F(AccountVerifyTest, APictureOfAtMost128BytesIsShownAndTakenOffOnHiding) {
  std::string bmp = SmallBmp();
  // For a picture, entry byte 2 is 1, the length is at 4 and the data starts at 6.
  SAuthVerifyInfo info = Info({{3, 2, {{2, "\x01"}, {4, U16(int(bmp.size()))}, {6, bmp}}}});
  Ask(info);
  Click("279/9");
  auto* window = dynamic_cast<CAuithMiBaoWnd*>(At("273"));
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->GetPicture(), nullptr);
  EXPECT_EQ(window->GetPicture()->GetWidth(), 2);
  EXPECT_EQ(At("273/9")->GetBitmap(), window->GetPicture());
  m_vaskel->ShowWnd(273, 0);
  EXPECT_EQ(At("273/9")->GetBitmap(), nullptr);

  bmp.resize(128);  // the bound itself: shown
  info = Info({{3, 2, {{2, "\x01"}, {4, U16(int(bmp.size()))}, {6, bmp}}}});
  Ask(info);
  Click("279/9");
  ASSERT_NE(window->GetPicture(), nullptr);
  EXPECT_EQ(At("273/9")->GetBitmap(), window->GetPicture());

  // While shown, a record whose picture does not load (or has none) leaves child 9
  // with no picture, not with the one just given back.
  for (const std::string& bad : {std::string("not a picture"), std::string()}) {
    SAuthVerifyInfo next = Info({{3, 2, {{2, "\x01"}, {4, U16(int(bad.size()))}, {6, bad}}}});
    // Sent to 273 directly, so the new record arrives while the old picture is still on child 9.
    // The first bad picture has 13 bytes, the second has length 0.
    m_vaskel->SendEvent(273, 1, int(intptr_t(&next)), 0);
    EXPECT_TRUE(m_vaskel->IsWndVisible(273));
    EXPECT_EQ(window->GetPicture(), nullptr);
    EXPECT_EQ(At("273/9")->GetBitmap(), nullptr) << bad.size();
  }
  m_vaskel->ShowWnd(273, 0);

  bmp.resize(129);  // one byte too many: not shown, but the window is
  info = Info({{3, 2, {{2, "\x01"}, {4, U16(int(bmp.size()))}, {6, bmp}}}});
  Ask(info);
  Click("279/9");
  EXPECT_TRUE(m_vaskel->IsWndVisible(273));
  EXPECT_EQ(At("273/9")->GetBitmap(), nullptr);
}

// The dash goes before a pair, not after it, so "AB" gets none at its end. A single last character
// counts as a pair of its own: "ABCDE" ends in "-E".
TEST(PositionCode, APairAfterTheFirstGetsADash) {
  struct Row {
    const char* code;
    const char* shown;
  } rows[] = {{"ABCDEF", "AB-CD-EF"}, {"ABCDE", "AB-CD-E"}, {"AB", "AB"}, {"A", "A"}, {"", ""}};
  for (const Row& row : rows) EXPECT_EQ(FormatPositionCode(row.code), row.shown) << row.code;
}

}  // namespace
// A question pane may be missing: its question is logged in its place, the others shown.
TEST_F(AccountVerifyTest, AQuestionWithoutItsPaneIsLoggedInstead) {
  auto* module = dynamic_cast<CVaskel*>(m_vaskel);
  ASSERT_NE(module, nullptr);
  IResObject* shipped = module->GetResScript()->GetObjectByID(272);
  ASSERT_NE(shipped, nullptr);
  // Wraps the shipped layout and leaves out the second pane, so the first question still has its
  // place and the second has none.
  CLayoutWithoutChild layout(shipped, CAuthAccountWnd::kPanes[1]);
  // Made by hand with the changed layout instead of through CreateWnd, so the test itself releases
  // it at the end.
  auto* wnd = new CAuthAccountWnd;
  ASSERT_EQ(wnd->Create(module->GetWidgets(), module->GetWidgets()->GetGameDesktop(), &layout, 272), 1);
  // Gives the first edit a text to lose; by the end it must be empty although a pane is missing.
  wnd->FindWindowByID(CAuthAccountWnd::kEdits[0])->SetWindowTextA("cat");
  SAuthVerifyInfo info = Info({{1, 2, {{2, "\x02"}, {6, "pet?"}, {520, "city?"}}}});
  EXPECT_EQ(wnd->OnEvent(1, int(intptr_t(&info)), 0), 1);
  EXPECT_TRUE(HasRecord("log", "CAuthAccountWnd::__SetQuestion:输出的问题指针为NULL!"));
  EXPECT_EQ(wnd->OnEvent(99, 0, 0), 1);
  EXPECT_STREQ(wnd->FindWindowByID(CAuthAccountWnd::kEdits[0])->GetText(), "");
  wnd->Release();
}
