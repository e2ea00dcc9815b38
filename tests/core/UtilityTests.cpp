// The shared small pieces: colours, bounded formatting, the distance grid and the
// countdown on the host's timer.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include <iterator>
#include <string>
#include <vector>

#include "core/Utility.h"
#include "tests/core/ServicesFixture.h"

namespace {

TEST(WPixel, KeepsTheHighBitsOfEachChannel) {
  struct {
    int r, g, b;
    uint16_t value;
  } const cases[] = {
      {255, 255, 255, 0xFFFF}, {255, 0, 0, 0xF800}, {0, 255, 0, 0x07E0},
      {0, 0, 255, 0x001F},     {7, 3, 7, 0},        {128, 64, 32, 0x8204},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(uint16_t(WPixel(c.r, c.g, c.b)), c.value) << c.r << "," << c.g << "," << c.b;
  }
}

TEST(StrFormat, FormatsUpTo4095Characters) {
  EXPECT_EQ(StrFormat(nullptr), "");
  EXPECT_EQ(StrFormat("%d金 %s", 12, "ab"), "12金 ab");
  std::string longText(5000, 'x');
  EXPECT_EQ(StrFormat("%s", longText.c_str()).size(), 4095u);

  std::string out = "kept";
  StrFormatTo(out, nullptr);
  EXPECT_EQ(out, "kept");
  StrFormatTo(out, "%03d", 7);
  EXPECT_EQ(out, "007");
}

// Texts around a bound of n bytes, each with the start a cut to n bytes keeps: a double-byte
// character never loses its second half.
struct SCutCase {
  std::string text;
  std::string kept;
};
std::vector<SCutCase> CutCasesAt(size_t n) {
  const std::string zhong = "中";
  const auto xs = [](size_t count) { return std::string(count, 'x'); };
  return {
      {xs(n - 1) + zhong, xs(n - 1)},                 // straddles the bound
      {xs(n - 2) + zhong, xs(n - 2) + zhong},         // ends exactly at it
      {xs(n - 3) + zhong, xs(n - 3) + zhong},         // one byte short of it
      {xs(n) + zhong, xs(n)},                         // starts one byte past it
      {xs(n - 3) + zhong + zhong, xs(n - 3) + zhong},  // the next one straddles too
      {xs(n + 1), xs(n)},
      {xs(n), xs(n)},
      {xs(n - 1), xs(n - 1)},
  };
}

TEST(TextCuts, EndOnAWholeCharacterAtTheBound) {
  for (const SCutCase& c : CutCasesAt(4095)) {
    EXPECT_EQ(StrFormat("%s", c.text.c_str()), c.kept) << c.text.size();
    std::string out;
    StrFormatTo(out, "%s", c.text.c_str());
    EXPECT_EQ(out, c.kept) << c.text.size();
  }
  for (const SCutCase& c : CutCasesAt(63)) {
    EXPECT_EQ(StrFormatCut(63, "%s", c.text.c_str()), c.kept) << c.text.size();
    EXPECT_EQ(GbkPrefix(c.text, 63), c.kept) << c.text.size();
    char field[64];
    CopyGbkCut(field, c.text.c_str());
    EXPECT_EQ(std::string(field), c.kept) << c.text.size();
    std::string out = "ab";
    StrAppendCut(out, 65, "%s", c.text.c_str());
    EXPECT_EQ(out, "ab" + c.kept) << c.text.size();
  }
}

TEST(RectAtClamped, KeepsTheSizeAndPushesTheBoxIntoTheIntRange) {
  struct {
    int64_t left, top, width, height;
    RECT want;
  } rows[] = {
      {10, 20, 30, 40, {10, 20, 40, 60}},
      {int64_t(INT_MAX) + 5, 0, 100, 10, {INT_MAX - 100, 0, INT_MAX, 10}},
      {0, int64_t(INT_MIN) - 5, 10, 100, {0, INT_MIN, 10, INT_MIN + 100}},
      {5, 5, -3, 4, {5, 5, 5, 9}},  // no negative size
  };
  for (const auto& r : rows) {
    const RECT got = RectAtClamped(r.left, r.top, r.width, r.height);
    EXPECT_TRUE(got.left == r.want.left && got.top == r.want.top && got.right == r.want.right &&
                got.bottom == r.want.bottom)
        << r.left << "," << r.top << " " << r.width << "x" << r.height;
  }
}

TEST(CopyGbkCut, EndsOnAWholeCharacterAndAlwaysTerminates) {
  char out[6];
  CopyGbkCut(out, "ab中文");  // 6 bytes: the second character does not fit in 5
  EXPECT_STREQ(out, "ab中");
  CopyGbkCut(out, "a中文");
  EXPECT_STREQ(out, "a中文");
  CopyGbkCut(out, "abcd中");
  EXPECT_STREQ(out, "abcd");
  CopyGbkCut(out, nullptr);
  EXPECT_STREQ(out, "");
  // A text that ends in half a character (a server's, cut short) loses that half.
  CopyGbkCut(out, "ab\xB0");
  EXPECT_STREQ(out, "ab");
  EXPECT_EQ(GbkPrefix(std::string("a\xD6\xD0\xB0"), 10), "a\xD6\xD0");
}

TEST(FieldText, ReadsWithinTheFieldAndEndsOnAWholeCharacterUnlessItIsAName) {
  const struct {
    std::string bytes;  // the field's whole content
    std::string text;
    std::string name;  // as a script name: the server's bytes
  } kCases[] = {
      {std::string("abc\0zz\0\0", 8), "abc", "abc"},  // up to the first zero, nothing behind it
      {"abcdefgh", "abcdefgh", "abcdefgh"},                 // a full field has no zero and is whole
      {"abcdef\xD6\xD0", "abcdef\xD6\xD0", "abcdef\xD6\xD0"},     // a character in its last two bytes is whole
      {"abcdefg\xD6", "abcdefg", "abcdefg\xD6"},              // a lead byte last has lost its second half
      {std::string("ab\xD6\0\xD0xyz", 8), "ab", "ab\xD6"},  // so has one just before the zero
      {std::string("\0abcdefg", 8), "", ""},
  };
  for (const auto& c : kCases) {
    ASSERT_EQ(c.bytes.size(), 8u);
    char field[8];
    memcpy(field, c.bytes.data(), sizeof field);
    EXPECT_EQ(FieldText(field), c.text) << c.text;
    EXPECT_EQ(FieldText(field, sizeof field), c.text);
    uint8_t raw[8];
    memcpy(raw, field, sizeof raw);
    EXPECT_EQ(FieldText(raw), c.text);
    EXPECT_EQ(FieldText(raw + 0, sizeof raw), c.text);
    EXPECT_EQ(FieldName(field), c.name);
  }
  // The size bounds the read: a field inside a larger record ends where it does.
  EXPECT_EQ(FieldText("abcdefgh", 3), "abc");
  EXPECT_EQ(FieldText("ab\xD6\xD0", 3), "ab");
  EXPECT_EQ(FieldText(static_cast<const char*>(nullptr), 8), "");
}

TEST(DistanceTable, WholeDistancesWithin32Cells) {
  CDistanceTable table;
  EXPECT_EQ(table.GetDistance(0, 0, 1, 1), 1);
  EXPECT_EQ(table.GetDistance(10, 10, 42, 42), 45);
  EXPECT_EQ(table.GetDistance(42, 42, 10, 10), 45);
  EXPECT_EQ(table.GetDistance(3, 4, 0, 0), 5);
  EXPECT_EQ(table.GetDistance(0, 0, 32, 0), 32);
  EXPECT_EQ(table.GetDistance(0, 0, 33, 0), 0x7FFFFFFF);
  EXPECT_EQ(table.GetDistance(INT_MAX, 0, -1, 0), 0x7FFFFFFF);  // no overflow into "close"
  EXPECT_EQ(table.GetDistance(0, INT_MIN, 0, INT_MAX), 0x7FFFFFFF);
  EXPECT_EQ(table.GetDistance(0, 40, 0, 0), 0x7FFFFFFF);
}

TEST(Records, StartAllZero) {
  SGuid a, b;
  EXPECT_TRUE(a == b);
  b.data3 = 1;
  EXPECT_FALSE(a == b);
  b = SGuid();
  b.data5 = 1;
  EXPECT_TRUE(a != b);
  const uint8_t zero[32] = {};
  SWorkSkillReq req;
  EXPECT_EQ(memcmp(&req, zero, sizeof req), 0);
  IntTriple triple;
  EXPECT_EQ(memcmp(&triple, zero, sizeof triple), 0);
}

class Sink final : public ICountdownSink {
 public:
  void OnTimeOut() override { seen.push_back("timeout"); }
  void OnSecondsLeft(int seconds) override { seen.push_back(std::to_string(seconds)); }
  std::vector<std::string> seen;
};

class CountdownTest : public ServicesTest {};

TEST_F(CountdownTest, ReportsTheLastTenSecondsThenTimesOut) {
  Sink sink;
  CCountdownTimer countdown(&sink);
  countdown.Start("compose");
  m_host->m_timers.Advance(289000);
  EXPECT_TRUE(sink.seen.empty());
  m_host->m_timers.Advance(11000);
  EXPECT_EQ(sink.seen, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "timeout"}));
  EXPECT_FALSE(m_host->m_timers.IsRunning(0, &countdown));
  EXPECT_EQ(countdown.GetRemaining(), CCountdownTimer::kFullMs);
  EXPECT_EQ(Records("timer"), (std::vector<std::string>{"set 0 1000 compose", "kill 0 1000 compose"}));
}

TEST_F(CountdownTest, StartContinuesAndWithoutASinkTheTimerRunsOnUntilStopped) {
  CCountdownTimer countdown(nullptr);
  countdown.Start("t");
  m_host->m_timers.Advance(5000);
  countdown.Start("t");
  EXPECT_EQ(countdown.GetRemaining(), CCountdownTimer::kFullMs - 5000);
  m_host->m_timers.Advance(300000);
  EXPECT_TRUE(m_host->m_timers.IsRunning(0, &countdown));
  EXPECT_EQ(countdown.GetRemaining(), -5000) << "past zero, nobody told";
  countdown.Stop();
  EXPECT_FALSE(m_host->m_timers.IsRunning(0, &countdown));
  EXPECT_EQ(countdown.GetRemaining(), CCountdownTimer::kFullMs);
}

}  // namespace
