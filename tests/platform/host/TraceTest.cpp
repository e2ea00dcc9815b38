#include <sstream>

#include "platform/host/Trace.h"
#include "tests/platform/host/HostFixture.h"

namespace {

TEST(TraceTest, PrintsGbkAsUtf8AndEscapesWhatDoesNotConvert) {
  struct Case {
    std::string gbk;
    std::string utf8;
  } cases[] = {
      {"abc 1.2", "abc 1.2"},
      {"登录失败", U8(u8"登录失败")},  // the literal is GBK in this build
      {"a\xff" "b", "a\\xffb"},         // 0xFF leads no GBK character
      {"x\xb5", "x\\xb5"},              // a lead byte cut off at the end
      {"\x81\x30" "z", "\\x810z"},      // a lead byte with a trail byte GBK does not have
      {"line\r\n", "line\\x0d\\x0a"},   // control bytes would break the one-line records
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(CTrace::ToUtf8(cases[i].gbk), cases[i].utf8) << "case " << i;
}

TEST(TraceTest, ConvertsUtf8ToGbkOrRefuses) {
  std::string gbk;
  ASSERT_TRUE(CTrace::ToGbk(U8(u8"系统消息 ok"), &gbk));
  EXPECT_EQ(gbk, "系统消息 ok");
  EXPECT_FALSE(CTrace::ToGbk(U8(u8"\U0001F600"), &gbk)) << "an emoji has no GBK form";
  EXPECT_FALSE(CTrace::ToGbk("\xc3", &gbk)) << "a broken UTF-8 sequence";
}

TEST(TraceTest, FindsByKindAndPrefixOrWholeText) {
  CTrace trace;
  trace.Add("log", "a");
  trace.Add("sent", "1.2 ab");
  trace.Add("log", "abc");
  EXPECT_EQ(trace.Find(0, CTrace::npos, "log", "ab", false), 2u);
  EXPECT_EQ(trace.Find(0, CTrace::npos, "log", "a", true), 0u);
  EXPECT_EQ(trace.Find(1, CTrace::npos, "log", "a", false), 2u) << "searches from the given record";
  EXPECT_EQ(trace.Find(0, 2, "log", "ab", false), CTrace::npos) << "stops before the end given";
  EXPECT_EQ(trace.Find(0, CTrace::npos, "log", "ab", true), CTrace::npos);
  EXPECT_EQ(trace.Find(0, CTrace::npos, "sent", "", false), 1u) << "an empty text matches any record of the kind";
}

TEST(TraceTest, PrintsRecordsAndNotesInTurn) {
  CTrace trace;
  std::ostringstream out;
  trace.Add("log", "before");
  trace.SetOutput(&out);
  trace.Add("sysmsg", "你好");
  trace.Note("FAIL line 3: x");
  trace.Add("answer", "");
  EXPECT_EQ(out.str(), U8(u8"sysmsg 你好\nFAIL line 3: x\nanswer\n"));
}

}  // namespace
