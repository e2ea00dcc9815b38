// The reader of relayed server records and the checked format of client-file texts:
// nothing is read past the block the event names, and a format is filled only with
// the arguments it was written for.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "core/RelayedRecord.h"
#include "core/Utility.h"

namespace {

// A block of the relayed form: 22 bytes of message head, then the values. The values
// start at an odd place, as in a real message.
std::vector<uint8_t> Block(std::initializer_list<int32_t> values, size_t extra = 0) {
  std::vector<uint8_t> b(CRelayedRecord::kRecordOffset + values.size() * 4 + extra, 0xEE);
  size_t at = CRelayedRecord::kRecordOffset;
  for (int32_t v : values) {
    memcpy(&b[at], &v, 4);
    at += 4;
  }
  return b;
}

int Addr(const std::vector<uint8_t>& b) { return int(intptr_t(b.data())); }

TEST(RelayedRecord, ReadsOnlyWholeValuesInsideTheBlock) {
  std::vector<uint8_t> b = Block({7, -2, 0x01020304});
  struct {
    int size;
    int count;
  } const cases[] = {
      {int(b.size()), 3}, {int(b.size()) - 1, 2}, {CRelayedRecord::kRecordOffset, 0}, {10, 0}, {0, 0}, {-5, 0},
  };
  for (const auto& c : cases) {
    CRelayedRecord r(Addr(b), c.size);
    EXPECT_EQ(r.Count(), c.count) << "size " << c.size;
    EXPECT_EQ(r.Holds(c.count), true);
    EXPECT_EQ(r.Holds(c.count + 1), false);
    EXPECT_EQ(r.Get(c.count), 0) << "the value past the end reads as 0";
  }
  CRelayedRecord whole(Addr(b), int(b.size()));
  EXPECT_EQ(whole[0], 7);
  EXPECT_EQ(whole[1], -2);
  EXPECT_EQ(whole[2], 0x01020304);
  EXPECT_EQ(whole[-1], 0);
  CRelayedRecord tail = whole.From(1);
  EXPECT_EQ(tail.Count(), 2);
  EXPECT_EQ(tail[0], -2);
  EXPECT_EQ(whole.From(9).Count(), 0);
  EXPECT_FALSE(whole.From(9).IsNull());
}

TEST(RelayedRecord, NullBlockHoldsNothingWhateverTheSize) {
  CRelayedRecord r(0, 1000);
  EXPECT_TRUE(r.IsNull());
  EXPECT_EQ(r.Count(), 0);
  EXPECT_FALSE(r.Holds(0));
  EXPECT_EQ(r[0], 0);
  EXPECT_TRUE(r.From(1).IsNull());
}

TEST(RelayedRecord, SizeNearTheIntRangeDoesNotWrap) {
  std::vector<uint8_t> b = Block({5});
  CRelayedRecord r(Addr(b), INT_MIN);
  EXPECT_EQ(r.Count(), 0);
  CRelayedRecord big(Addr(b), INT_MAX);
  EXPECT_EQ(big.Count(), (INT_MAX - CRelayedRecord::kRecordOffset) / 4);
  EXPECT_FALSE(big.Holds(-1));
}

TEST(FormatChecked, FillsOnlyAFormatMadeForItsArguments) {
  struct {
    const char* format;
    std::string want;
  } const cases[] = {
      {"杀死%d只%s", "杀死3只狼王"},
      {"%-4d|%5.2s|%%", "3   |   狼|%"},  // flags, width and precision read nothing more
      {"杀死%s只%d", "杀死%s只%d"},          // the wrong order
      {"%d只", "3只"},                       // arguments left over are ignored
      {"任务", "任务"},
      {"%d只%s%d", "%d只%s%d"},              // a conversion beyond the arguments
      {"%x只%s", "3只狼王"},                 // %i, %u and %x are numbers too
      {"%i|%u", "%i|%u"},                    // a number where the text is
      {"%c只%s", "%c只%s"},                  // a conversion it does not take
      {"%n%s", "%n%s"},
      {"%*d%s", "%*d%s"},
      {"%1000d%s", "%1000d%s"},
      {"%ld%s", "%ld%s"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatChecked(c.format, {3, "狼王"}, 255), c.want) << c.format;
  EXPECT_EQ(FormatChecked("无参数%%", {}, 255), "无参数%");
  EXPECT_EQ(FormatChecked("%i/%u/%x/%X", {-1, 7, 255, 1}, 255), "%i/%u/%x/%X");
  EXPECT_EQ(FormatChecked("%i/%u/%x", {-1, 7, 255, 1}, 255), "-1/7/ff");
  EXPECT_EQ(FormatChecked(nullptr, {}, 255), "");
}

TEST(FormatChecked, CutsAtAWholeCharacter) {
  EXPECT_EQ(FormatChecked("%s", {"狼王狼王"}, 5), "狼王");
  EXPECT_EQ(FormatChecked("ab%s", {"狼"}, 3), "ab");
  EXPECT_EQ(GbkPrefix("a狼b", 2), "a");
}

}  // namespace
