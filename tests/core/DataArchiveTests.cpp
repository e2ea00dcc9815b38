// The message buffer as the server sees its messages: header bytes, the archive's
// bounds, and the overflow path (a report to the agent and a dump for each write that does not fit, and the
// message goes out without it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/CrashReport.h"
#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "tests/core/ServicesFixture.h"

namespace {

template <class T>
std::vector<uint8_t> BytesOf(const T& record) {
  uint8_t buffer[16];
  CDataArchive archive(buffer, sizeof buffer);
  EXPECT_EQ(archive.WriteValue(record), 1);
  return std::vector<uint8_t>(buffer, buffer + archive.GetPosition());
}

typedef std::vector<uint8_t> Bytes;

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

TEST(DataArchive, HeadersAreWrittenAsTheirLittleEndianFields) {
  EXPECT_EQ(BytesOf(SNetCmd()), (Bytes{5, 0, 0, 0}));
  EXPECT_EQ(BytesOf(SMsgHeader(0x1043)), (Bytes{5, 0, 5, 0, 0x43, 0x10}));
  EXPECT_EQ(BytesOf(SMsgHeader()), (Bytes{5, 0, 5, 0, 0, 0}));
  EXPECT_EQ(BytesOf(STagMsgHeader(7)), (Bytes{1, 0, 7, 0}));
  EXPECT_EQ(BytesOf(SSubCmd()), (Bytes{0, 0}));
  EXPECT_EQ(BytesOf(SSubCmd7()), (Bytes{7, 0}));
  EXPECT_EQ(BytesOf(SSubCmd11()), (Bytes{11, 0}));
  EXPECT_EQ(BytesOf(SSubCmd21()), (Bytes{21, 0}));
}

TEST(DataArchive, ARequestIsItsFieldsInOrderWithoutPadding) {
  uint8_t buffer[256];
  CDataArchive archive(buffer, sizeof buffer);
  archive.WriteValue(SSubCmd21());
  archive.WriteValue(SSubCmd11());
  archive.WriteValue(uint8_t(3));
  archive.WriteValue(int32_t(-2));
  EXPECT_EQ(Bytes(buffer, buffer + archive.GetPosition()), (Bytes{21, 0, 11, 0, 3, 0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(DataArchive, SkipSeekAndReadStayInsideTheBuffer) {
  uint8_t buffer[16] = {1, 2, 3, 4, 5, 6};
  CDataArchive archive(buffer, 16);
  ASSERT_EQ(archive.Seek(10), 0);
  EXPECT_EQ(archive.Skip(0), 10);
  EXPECT_EQ(archive.Skip(-11), -1);
  EXPECT_EQ(archive.GetPosition(), 10);
  EXPECT_EQ(archive.Seek(16), 10);
  EXPECT_EQ(archive.Seek(17), -1);
  EXPECT_EQ(archive.GetRemaining(), 0);
  EXPECT_EQ(archive.CanWrite(1), 0);
  EXPECT_EQ(archive.Write(nullptr, 4), 0);
  EXPECT_EQ(archive.Write(buffer, 0), 0);
  EXPECT_FALSE(archive.HasOverflowed());

  // A reader attaches the blob with its exact length.
  CDataArchive reader(buffer, 6);
  uint32_t word = 0;
  ASSERT_EQ(reader.Read(&word, 4), 1);
  EXPECT_EQ(word, 0x04030201u);
  EXPECT_EQ(reader.Read(&word, 4), 0);
  EXPECT_EQ(reader.GetPosition(), 4);
  EXPECT_EQ(reader.Skip(2), 4);
  EXPECT_EQ(reader.CanWrite(1), 0);
}

TEST(DataArchive, AnEmptyArchiveTakesNoBuffer) {
  uint8_t buffer[4];
  CDataArchive archive(nullptr, 8);
  EXPECT_EQ(archive.GetRemaining(), 0);
  archive.Attach(buffer, 0);
  EXPECT_EQ(archive.GetRemaining(), 0);
  archive.Attach(buffer, 4);
  EXPECT_EQ(archive.GetRemaining(), 4);
}

struct QuoteCase {
  const char* text;
  const char* quoted;
};

TEST(CommandArg, QuotesAreEscapedAndControlCharactersDropped) {
  const QuoteCase cases[] = {
      {"abc", "\"abc\""},           {"", "\"\""},
      {"a b,c", "\"a b,c\""},       {"a\"b", "\"a\\\"b\""},
      {"a\\b", "\"a\\b\""},         {"a\\\"b", "\"a\\\\\\\"b\""},  // the backslash before a quote is doubled
      {"end\\", "\"end\\\\\""},  // a trailing backslash would escape the closing quote
      {"a\r\nb\tc\x7f", "\"abc\""}, {"\x81\x5c", "\"\x81\x5c\""},  // a GBK character whose second byte is a backslash
      {"a\x81\"b c", "\"a\\\"b c\""},  // a lone lead byte is dropped: it must not swallow the escape
      {"end\x81", "\"end\""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(QuoteCommandArg(cases[i].text), cases[i].quoted) << "case " << i;
  }
}

// The server name is read once a process; each test reads it from its own folder.
class ArchiveHostTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    ForgetReportSettings();
  }
  void TearDown() override {
    ForgetReportSettings();
    ServicesTest::TearDown();
  }
  // Records of the agent started for one overflowing message.
  std::vector<std::string> Overflow() {
    uint8_t buffer[4];
    CDataArchive archive(buffer, sizeof buffer);
    archive.WriteValue(u32(0));
    archive.Write(buffer, 1);
    return Records("run");
  }
};

TEST_F(ArchiveHostTest, WithoutAServerNameTheAgentIsToldUnKnow) {
  const std::string run = "C:\\sys-relay\\relayPost.exe \"872877\" \"UnKnow,core_services_tests,"
                          "消息长度超过最大消息长度，可能造成数据丢失,生成dmp,请尽快分析\"";
  EXPECT_EQ(Overflow(), std::vector<std::string>{run}) << "no config.ini";
  ForgetReportSettings();
  WriteFile("config.ini", "[option]\r\nserver=9\r\n[other]\r\nservername=x\r\n");
  EXPECT_EQ(Overflow(), (std::vector<std::string>{run, run})) << "no key servername in section option";
}

std::vector<std::string> DumpFiles(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir + "/log", ec)) names.push_back(e.path().filename());
  return names;
}

TEST_F(ArchiveHostTest, EveryOverflowIsReportedAndWhatFittedIsSent) {
  // A key that names another program changes nothing: the agent is fixed.
  WriteFile("config.ini", "[Option]\r\nReportAgent=D:\\relay\\post.exe\r\nservername=测\"试服\r\n");
  uint8_t buffer[256];
  std::vector<uint8_t> body(250, 0xAB);
  CDataArchive archive(buffer, sizeof buffer);
  ASSERT_EQ(archive.WriteValue(SMsgHeader(0x1043)), 1);
  ASSERT_EQ(archive.Write(body.data(), 250), 1);
  EXPECT_EQ(archive.GetPosition(), 256);
  EXPECT_EQ(archive.Write(body.data(), 1), 0);
  EXPECT_EQ(archive.Write(body.data(), 2), 0);
  EXPECT_EQ(archive.GetPosition(), 256);
  EXPECT_TRUE(archive.HasOverflowed());
  EXPECT_EQ(SendArchive(archive), 256);
  EXPECT_EQ(Records("sent"), (std::vector<std::string>{"5.5 050005004310" + Repeated("ab", 250)}))
      << "the header and the body that fitted, without the writes that did not";

  const std::string message = "消息长度超过最大消息长度，可能造成数据丢失,生成dmp,请尽快分析";
  const std::string run = "C:\\sys-relay\\relayPost.exe \"872877\" \"测\\\"试服,core_services_tests," + message + "\"";
  ASSERT_EQ(Records("run"), (std::vector<std::string>{run, run})) << "each write that did not fit";
  std::vector<std::string> dumps = DumpFiles(m_dir);
  ASSERT_EQ(dumps, (std::vector<std::string>{"CDataArchive_1000000.dmp"}));
  std::ifstream dump(m_dir + "/log/" + dumps[0], std::ios::binary);
  std::string head(8 + 16 + 64, '\0');
  dump.read(head.data(), std::streamsize(head.size()));
  EXPECT_EQ(head.substr(0, 8), "VKDUMP01");
  EXPECT_EQ(std::string(head.c_str() + 24), "CDataArchive");

  // Later messages: the settings were read once, and the same tick names the same dump.
  WriteFile("config.ini", "[Option]\r\nReportAgent=D:\\other.exe\r\nservername=other\r\n");
  // A body one byte past each sender's buffer goes out as the header alone; one that ends at the
  // buffer's last byte goes out whole.
  std::vector<uint8_t> big(1016, 1);
  EXPECT_EQ(CHostHelper::SendGameMsg(0x20, 1, big.data(), int(big.size())), 9);
  std::vector<uint8_t> tagged(2045, 2);
  SendTaggedMsg(7, tagged.data(), int(tagged.size()));
  tagged.pop_back();
  SendTaggedMsg(7, tagged.data(), int(tagged.size()));
  std::vector<std::string> sent = Records("sent");
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[1], "5.5 050005004310200001");
  EXPECT_EQ(sent[2], "1.7 01000700");
  EXPECT_EQ(sent[3], "1.7 01000700" + Repeated("02", 2044));
  std::vector<std::string> runs = Records("run");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs.back(), run);
  EXPECT_EQ(DumpFiles(m_dir).size(), 1u);
}

TEST_F(ArchiveHostTest, WholeMessagesGoOutAsTheirBytes) {
  std::vector<uint8_t> body(36);
  for (size_t i = 0; i < body.size(); ++i) body[i] = uint8_t(i);
  EXPECT_EQ(CHostHelper::SendGameMsg(0x20, 1, body.data(), int(body.size())), 45);
  SendTaggedMsg(7, "\x01\x02\x00", 3);
  std::vector<uint8_t> fits(1015, 0xCD);
  EXPECT_EQ(CHostHelper::SendGameMsg(0x21, 0, fits.data(), int(fits.size())), 1024);

  std::vector<std::string> sent = Records("sent");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0],
            "5.5 050005004310200001000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f2021"
            "2223");
  EXPECT_EQ(sent[1], "1.7 01000700010200");
  EXPECT_TRUE(Records("run").empty());

  m_host->m_pNetwork = nullptr;
  EXPECT_EQ(CHostHelper::SendGameMsg(0x20, 1, body.data(), int(body.size())), 0);
}

}  // namespace
