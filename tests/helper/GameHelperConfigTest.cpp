/*
 * Checks the helper's settings store by the bytes it exchanges: the record it files in an ini
 * file, the packets it takes from the server and the messages it sends back. A packet built by
 * ServerData goes in through Grant and gives the store a stamp; until then numeric values, with
 * few exceptions, read as 0 and nothing is saved. The last argument of SetValue then decides
 * whether a value is filed locally or sent to the server, and the tests compare Record() or Sent()
 * with bytes put together by hand. Reload tests use a second store, which must call Load before
 * Grant, because Load does nothing once server data has arrived.
 */
#include "helper/GameHelperConfig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Win32.h"
#include "tests/helper/HelperSettings.h"
#include "tests/support/HostPartFixture.h"
#include "tests/support/ProfileText.h"

namespace {

constexpr char kFile[] = "Data\\Scp\\GameHelperPlugin.ini";
constexpr char kSysLog[] = "log\\syslog.txt";
constexpr int kRecordSize = CGameHelperConfig::kRecordSize;
// 2 + 132 + 4 bytes make a head of 138, and 512 pairs of 6 bytes add 3072.
constexpr int kDataSize = 3210;  // type, 132 unread bytes, stamp, 512 pairs

typedef std::vector<std::pair<u16, u32>> Pairs;

// PZUV_HELPERCFG_DATA as the packet hub hands it over.
std::vector<uint8_t> ServerData(uint32_t stamp, const Pairs& pairs, int size = kDataSize, u16 type = 8) {
  // The buffer starts zeroed, so unused pairs have key 0, which ends the list for the store.
  std::vector<uint8_t> data(size);
  memcpy(data.data(), &type, 2);
  // A message shorter than the head has no room for the stamp; the size must still be at least 2
  // for the type.
  if (size >= 138) memcpy(data.data() + 134, &stamp, 4);
  int at = 138;
  for (const auto& [key, value] : pairs) {
    // A pair that does not fit whole is left out, so short test messages are never written past
    // their end.
    if (at + 6 > size) break;
    memcpy(data.data() + at, &key, 2);
    memcpy(data.data() + at + 2, &value, 4);
    at += 6;
  }
  return data;
}

// Little-endian fields appended to a record or message.
struct Bytes {
  // Each call returns the object itself, so a whole record can be written as one chain in the
  // order of its bytes.
  Bytes& u16v(uint16_t v) { return raw(&v, 2); }
  Bytes& u32v(uint32_t v) { return raw(&v, 4); }
  Bytes& text(const std::string& s) { return raw(s.data(), s.size()); }
  Bytes& raw(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    data.insert(data.end(), b, b + n);
    return *this;
  }
  std::vector<uint8_t> Padded(size_t size) const {
    std::vector<uint8_t> out = data;
    // The rest is filled with zeros; data longer than the size would be cut off.
    out.resize(size);
    return out;
  }
  std::vector<uint8_t> data;
};

std::vector<uint8_t> FromHex(const std::string& hex) {
  std::vector<uint8_t> out;
  // Two digits make one byte; an odd last digit is ignored and an empty text gives no bytes.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

class GameHelperConfigTest : public HostPartTest {
 protected:
  CHelperStatePutBack m_putBack;

  void SetUp() override {
    HostPartTest::SetUp();
    // The name is the ini section the record is filed under, and Record() and WriteRecord() look
    // for the same one.
    if (m_host) m_host->m_gameData.m_playerName = "Hero";
  }

  // The server's data with no pairs: the stamp that lets values be read and saved.
  void Grant(CGameHelperConfig& store, uint32_t stamp = 77) {
    // An empty list leaves values set earlier in place, so a test may set first and grant
    // afterwards.
    std::vector<uint8_t> data = ServerData(stamp, {});
    ASSERT_EQ(store.OnPacket(reinterpret_cast<const u16*>(data.data()), int(data.size())), 1);
  }
  // The 2048 bytes filed for the character, without the checksum byte.
  std::vector<uint8_t> Record() const {
    std::vector<uint8_t> bytes = FromHex(ProfileValue(ReadHostFile(kFile), "Hero", "GameHelper"));
    if (!bytes.empty()) bytes.pop_back();
    return bytes;
  }
  void WriteRecord(const std::vector<uint8_t>& record) const {
    std::string path = HostFile(kFile);
    // The call adds a matching checksum itself, so even a record with senseless contents passes
    // that test and reaches the parsing of its pairs and texts.
    ASSERT_TRUE(WritePrivateProfileStructA("Hero", "GameHelper", record.data(), UINT(record.size()), path.c_str()));
  }
  std::string Text(const CGameHelperConfig& store, int key) const {
    // A missing text and an empty one must stay distinguishable, hence the "(null)" in place of a
    // null pointer.
    const char* text = store.GetString(key);
    return text ? text : "(null)";
  }

  CGameHelperConfig config;
};

// ---- gating ------------------------------------------------------------------------------------

TEST_F(GameHelperConfigTest, ValuesReadZeroUntilServerDataAndWhileOffOrWithdrawn) {
  // Values are stored even while they cannot be read: the 5 set here reads 0 now and comes back
  // once the stamp arrives.
  config.SetValue(20, 5, false);
  config.SetValue(145, 1, false);
  config.SetValue(139, 1, true);
  config.SetValue(140, 50, true);
  EXPECT_EQ(config.GetValue(20), 0) << "before server data";
  EXPECT_EQ(config.GetValue(139), 0) << "before server data";
  EXPECT_EQ(config.GetValue(145), 1) << "145 is never gated";

  Grant(config);
  EXPECT_EQ(config.GetValue(20), 5);
  EXPECT_EQ(config.GetValue(139), 1);

  config.SwitchOnOff(false);
  EXPECT_FALSE(config.IsOn());
  EXPECT_EQ(config.GetValue(20), 0) << "off";
  EXPECT_EQ(config.GetValue(139), 1) << "kept when off";
  EXPECT_EQ(config.GetValue(140), 50) << "kept when off";
  // 142 reads 1 although this test never sets it.
  EXPECT_EQ(config.GetValue(142), 1) << "kept when off";
  EXPECT_EQ(config.GetValue(145), 1);

  // The switch goes back on first, so that the zeros below come from the withdrawal alone.
  config.SwitchOnOff(true);
  config.SetActive(false);
  EXPECT_EQ(config.GetValue(20), 0) << "withdrawn";
  EXPECT_EQ(config.GetValue(139), 0) << "withdrawn";
  EXPECT_EQ(config.GetValue(145), 1);
  config.SetActive(true);
  // Withdrawing hid the value and did not erase it.
  EXPECT_EQ(config.GetValue(20), 5);
  EXPECT_EQ(config.GetValue(99), 0) << "never written";
}

// Unlike numeric values, texts do not wait for the stamp, but the switch and the withdrawal hide
// them in the same way.
TEST_F(GameHelperConfigTest, TextsReadBeforeServerDataWhileOnAndActive) {
  config.SetString(26, "hello");
  EXPECT_EQ(Text(config, 26), "hello");
  EXPECT_EQ(Text(config, 27), "(null)");
  config.SwitchOnOff(false);
  EXPECT_EQ(Text(config, 26), "(null)");
  config.SwitchOnOff(true);
  config.SetActive(false);
  EXPECT_EQ(Text(config, 26), "(null)");
}

TEST_F(GameHelperConfigTest, NothingIsSavedBeforeServerData) {
  config.SetValue(10, 3, false);
  config.SetValue(22, 40, true);
  config.SetString(26, "x");
  // The reset is a change like the three before it and must not write a file or send a message
  // either.
  config.ResetAll();
  EXPECT_FALSE(HostFileExists(kFile));
  EXPECT_TRUE(Sent().empty());
}

// ---- the ini record ----------------------------------------------------------------------------

TEST_F(GameHelperConfigTest, RecordHoldsLocalPairsThenTextsAndLoadsBack) {
  // The record is a count of pairs, each a 4-byte key and value, then a count of texts, each a
  // key, a length and the bytes without a terminator. Keys come out in ascending order whatever
  // order they were set in: 5 before 10, 26 before 28.
  Grant(config);
  config.SetValue(10, 111, false);
  config.SetValue(22, 50, true);  // server-kept: not in the record
  config.SetValue(5, -3, false);
  config.SetString(28, "后面");
  config.SetString(26, "喊话");
  config.SetString(27, "");

  // The two-character texts are expected with a length of 4, so the test needs string literals in
  // an encoding with two bytes per Chinese character.
  std::vector<uint8_t> expected = Bytes()
                                      .u32v(2).u32v(5).u32v(uint32_t(-3)).u32v(10).u32v(111)
                                      .u32v(3).u32v(26).u32v(4).text("喊话")
                                      .u32v(27).u32v(0)
                                      .u32v(28).u32v(4).text("后面")
                                      .Padded(kRecordSize);
  EXPECT_EQ(Record(), expected);

  CGameHelperConfig next;
  // Load has to come before Grant, since a store that has its stamp ignores the file.
  next.Load();
  EXPECT_EQ(Text(next, 26), "喊话");
  EXPECT_EQ(Text(next, 27), "") << "an empty text loads as empty, and the texts after it load too";
  EXPECT_EQ(Text(next, 28), "后面");
  Grant(next);
  EXPECT_EQ(next.GetValue(5), -3);
  EXPECT_EQ(next.GetValue(10), 111);
  // The 50 was never filed, and the grant brought no pairs, so the new store has no value for 22.
  EXPECT_EQ(next.GetValue(22), 0);
}

// A text goes into the record whole; one of 128 bytes or more survives no reload, and
// ends the texts read back there.
TEST_F(GameHelperConfigTest, TextsAreWrittenWholeAndOnlyThoseBelow128BytesLoadBack) {
  // At two bytes per character this is 200 bytes, well over the limit though it has just 100
  // characters.
  std::string chinese;
  for (int i = 0; i < 100; ++i) chinese += "字";
  struct Case {
    std::string text;
    // 127 bytes is the longest text that loads; the limit is on reading alone, so all three cases
    // are written in full.
    bool loads;
  } cases[] = {{std::string(127, 'a'), true}, {std::string(128, 'a'), false}, {chinese, false}};
  for (const Case& c : cases) {
    // The file of the previous case must not be what this one reads back.
    std::remove(HostFile(kFile).c_str());
    CGameHelperConfig store;
    Grant(store);
    store.SetString(26, "ok");
    store.SetString(27, c.text.c_str());
    store.SetString(28, "after");
    std::vector<uint8_t> expected = Bytes()
                                        .u32v(0)
                                        .u32v(3).u32v(26).u32v(2).text("ok")
                                        .u32v(27).u32v(uint32_t(c.text.size())).text(c.text)
                                        .u32v(28).u32v(5).text("after")
                                        .Padded(kRecordSize);
    EXPECT_EQ(Record(), expected) << c.text.size() << " bytes";

    CGameHelperConfig next;
    next.Load();
    EXPECT_EQ(Text(next, 26), "ok");
    EXPECT_EQ(Text(next, 27), c.loads ? c.text : "(null)") << c.text.size() << " bytes";
    // The text behind a rejected one is lost too, although it is short and was filed correctly,
    // because reading stops at the first failure.
    EXPECT_EQ(Text(next, 28), c.loads ? "after" : "(null)") << c.text.size() << " bytes";
  }
}

TEST_F(GameHelperConfigTest, TextsBeyondTheRecordAreDroppedAndTheRecordStillLoads) {
  Grant(config);
  // Each text takes 4 + 4 + 127 = 135 bytes and the two counts take 8. Fifteen end at byte 2033,
  // and the 15 bytes left cannot hold a sixteenth.
  std::string text(127, 't');
  for (int key = 26; key < 46; ++key) config.SetString(key, text.c_str());  // 20 x 135 bytes

  CGameHelperConfig next;
  next.Load();
  int loaded = 0;
  for (int key = 26; key < 46; ++key) {
    if (next.GetString(key)) {
      EXPECT_EQ(Text(next, key), text) << key;
      ++loaded;
    }
  }
  EXPECT_EQ(loaded, 15) << "(2048 - 8) / 135 texts fit";
  EXPECT_NE(next.GetString(26), nullptr) << "the first keys are kept";
}

// Key 10 starts as 9 and text 26 as "old". A record refused as a whole changes neither, while one
// that fails halfway keeps what was read up to that point: with 5000 pairs announced, the 42 is
// taken but the texts are never reached.
TEST_F(GameHelperConfigTest, BadRecordsLeaveWhatWasReadBefore) {
  std::vector<uint8_t> good = Bytes().u32v(1).u32v(10).u32v(42).u32v(1).u32v(26).u32v(3).text("abc").Padded(kRecordSize);
  struct Case {
    const char* label;
    std::vector<uint8_t> record;  // empty: no record at all
    bool flipDigit;
    int value10;                  // key 10 after the load
    std::string text26, text27;
  } cases[] = {
      {"no record", {}, false, 9, "old", "(null)"},
      {"wrong size", std::vector<uint8_t>(1024), false, 9, "old", "(null)"},
      {"bad checksum", good, true, 9, "old", "(null)"},
      {"text of 200 bytes", Bytes().u32v(1).u32v(10).u32v(42).u32v(2).u32v(26).u32v(3).text("abc")
                                .u32v(27).u32v(200).text(std::string(200, 'z')).Padded(kRecordSize),
       false, 42, "abc", "(null)"},
      {"pairs run past the end", Bytes().u32v(5000).u32v(10).u32v(42).Padded(kRecordSize), false, 42, "old", "(null)"},
      {"texts run past the end", Bytes().u32v(1).u32v(10).u32v(42).u32v(1000).u32v(26).u32v(3).text("abc")
                                     .Padded(kRecordSize),
       false, 42, "abc", "(null)"},
  };
  for (const Case& c : cases) {
    std::remove(HostFile(kFile).c_str());
    if (!c.record.empty()) WriteRecord(c.record);
    if (c.flipDigit) {
      std::string text = ReadHostFile(kFile);
      // The name and its equals sign are 11 characters; the count and the key before the value are
      // 8 bytes, so 16 digits.
      size_t at = text.find("GameHelper=") + 11 + 16;  // a digit of the first value, 42
      // 42 is filed as 2A, so its 2 becomes a 1 and the data no longer adds up to the checksum.
      text[at] = text[at] == '1' ? '2' : '1';
      WriteHostFile(kFile, text);
    }
    CGameHelperConfig store;
    // Without a stamp these two calls save nothing, so they cannot overwrite the record under
    // test.
    store.SetValue(10, 9, false);
    store.SetString(26, "old");
    store.Load();
    // The stamp comes last: earlier it would stop Load, and without it key 10 would read 0 in
    // every case.
    Grant(store);
    EXPECT_EQ(store.GetValue(10), c.value10) << c.label;
    EXPECT_EQ(Text(store, 26), c.text26) << c.label;
    EXPECT_EQ(Text(store, 27), c.text27) << c.label;
  }
}

// The maker's system log goes to "log\syslog.txt" under the current directory, the
// client directory in the real client.

TEST_F(GameHelperConfigTest, BadRecordsAreReportedInTheSystemLog) {
  config.Load();  // no file yet
  EXPECT_NE(ReadHostFile(kSysLog).find("-----------error:24"), std::string::npos) << ReadHostFile(kSysLog);
  m_host->m_gameData.m_playerName = "";
  config.Load();
  EXPECT_NE(ReadHostFile(kSysLog).find("-----------error:87"), std::string::npos) << "without a player, too";
  m_host->m_gameData.m_playerName = "Hero";
  // No pairs and one text with a length of 200: the checksum is right, so the load gets as far as
  // the length test and logs that condition.
  WriteRecord(Bytes().u32v(0).u32v(1).u32v(27).u32v(200).Padded(kRecordSize));
  config.Load();
  EXPECT_NE(ReadHostFile(kSysLog).find("ERROR!!! CHK_COND_LOG_RET, len < sizeof(str), at(GameHelperConfig.cpp,"),
            std::string::npos)
      << ReadHostFile(kSysLog);
}

TEST_F(GameHelperConfigTest, TheRecordIsTheRelativePathInTheCurrentDirectory) {
  // The client directory does not exist, so a path built from it could not give the record
  // expected below.
  snprintf(m_host->m_szClientDir, sizeof m_host->m_szClientDir, "%s", "/no/such/client");
  Grant(config);
  config.SetValue(10, 4, false);
  EXPECT_EQ(Record(), Bytes().u32v(1).u32v(10).u32v(4).u32v(0).Padded(kRecordSize));
}

// Every change of the switches stops the helper's own auto-play (modes 1 and 2) and
// leaves the client's HOME-key function (mode 0) running; server data stops nothing.
TEST_F(GameHelperConfigTest, ChangesStopTheHelpersOwnAutoPlay) {
  CStandInPacketHub& hub = m_host->m_packetHub;
  Grant(config);
  // The lambdas capture nothing and so fit into plain function pointers. The changes run on one
  // store in this order, each starting from the state the last one left.
  const std::pair<const char*, void (*)(CGameHelperConfig&)> changes[] = {
      {"switched off", [](CGameHelperConfig& c) { c.SwitchOnOff(false); }},
      {"switched on", [](CGameHelperConfig& c) { c.SwitchOnOff(true); }},
      {"withdrawn", [](CGameHelperConfig& c) { c.SetActive(false); }},
      {"granted", [](CGameHelperConfig& c) { c.SetActive(true); }},
      {"reset", [](CGameHelperConfig& c) { c.ResetAll(); }},
  };
  struct Mode {
    // The last row has auto-play off, where there is nothing to stop whatever the mode.
    int on, mode, stops;
  } modes[] = {{1, 1, 1}, {1, 2, 1}, {1, 0, 0}, {0, 1, 0}};
  for (const auto& [label, change] : changes) {
    for (const Mode& m : modes) {
      hub.SetAutoPlay(m.on ? m.mode : -1);
      m_host->m_trace.Clear();
      const int calls = hub.CountStopCalls();
      // Each change runs once per mode, so from the second mode on it sets the value the switch
      // already has. Mode 2 still expects a stop, so the store must not skip such a repeated call.
      change(config);
      const std::string where = std::string(label) + ", mode " + std::to_string(m.mode) + (m.on ? " running" : " off");
      std::vector<std::string> expected;
      if (m.stops) expected.push_back("stop " + std::to_string(m.mode));
      EXPECT_EQ(Records("autoplay"), expected) << where;
      EXPECT_EQ(hub.CountStopCalls() - calls, m.stops) << where;
    }
  }
  hub.SetAutoPlay(1);
  m_host->m_trace.Clear();
  const int calls = hub.CountStopCalls();
  Grant(config);
  EXPECT_TRUE(Records("autoplay").empty()) << "server data";
  EXPECT_EQ(hub.CountStopCalls(), calls) << "server data";
  // With no hub the switch must still work and simply skip the stop.
  m_host->m_answers.packetHub = nullptr;
  config.SwitchOnOff(false);  // no hub: nothing to stop
}

TEST_F(GameHelperConfigTest, LoadDoesNothingOnceServerDataArrived) {
  Grant(config);
  config.SetValue(10, 7, false);
  CGameHelperConfig other;
  Grant(other);
  other.SetValue(10, 1, false);  // files 1
  // The file now holds 1 for key 10; reading it here would replace the 7.
  config.Load();
  EXPECT_EQ(config.GetValue(10), 7);
}

TEST_F(GameHelperConfigTest, RecordNeedsACharacter) {
  Grant(config);
  config.SetValue(10, 1, false);
  EXPECT_TRUE(HostFileExists(kFile));
  m_host->m_gameData.m_playerName = "";
  config.SetValue(10, 2, false);  // no character: no section to write
  // Byte 8 is the lowest byte of the first value, after a 4-byte count and a 4-byte key. It still
  // shows the 1 from the save made under "Hero".
  EXPECT_EQ(Record()[8], 1);
}

// ---- server data --------------------------------------------------------------------------------

TEST_F(GameHelperConfigTest, ServerDataOfTheWrongSizeOrTypeIsIgnored) {
  // The size is demanded of type 8 alone: the 4-byte message of type 7 returns 1 like an accepted
  // one, yet changes nothing. A single byte cannot even hold the type.
  struct Case {
    const char* label;
    std::vector<uint8_t> data;
    int result;
  } cases[] = {
      {"one byte", std::vector<uint8_t>(1, 8), 0},
      {"one byte short", ServerData(5, {{22, 50}}, kDataSize - 1), 0},
      {"only the head", ServerData(5, {}, 138), 0},
      {"another type", ServerData(5, {{22, 50}}, 4, 7), 1},
  };
  for (const Case& c : cases) {
    CGameHelperConfig store;
    EXPECT_EQ(store.OnPacket(reinterpret_cast<const u16*>(c.data.data()), int(c.data.size())), c.result)
        << c.label;
    EXPECT_EQ(store.GetServerStamp(), 0u) << c.label;
    // The stamp is given now so that the 0 read below means the pair was not taken, and not that
    // values are still locked.
    Grant(store);
    EXPECT_EQ(store.GetValue(22), 0) << c.label;
  }
  EXPECT_EQ(config.OnPacket(nullptr, kDataSize), 0);
}

TEST_F(GameHelperConfigTest, ServerPairsEndAtKeyZero) {
  config.SetValue(10, 4, false);
  // The pair with key 0 ends the list whatever its value, so 23 behind it is not read.
  std::vector<uint8_t> data = ServerData(0xA1B2C3D4, {{22, 50}, {141, 3}, {0, 9}, {23, 3}});
  config.OnPacket(reinterpret_cast<const u16*>(data.data()), int(data.size()));
  EXPECT_EQ(config.GetServerStamp(), 0xA1B2C3D4u);
  EXPECT_EQ(config.GetValue(22), 50);
  EXPECT_EQ(config.GetValue(141), 3);
  EXPECT_EQ(config.GetValue(23), 0) << "after the end of the list";
  EXPECT_EQ(config.GetValue(10), 4) << "local settings stay";
}

// ---- the save message -----------------------------------------------------------------------------

TEST_F(GameHelperConfigTest, KeptValuesGoToTheServerWithTheStamp) {
  Grant(config, 0x01020304);
  config.SetValue(10, 1, false);
  EXPECT_TRUE(Sent().empty()) << "a local value sends nothing";
  config.SetValue(23, 3, true);
  config.SetValue(22, 50, true);

  // Each kept value sends the complete list again, so the second message has both, ordered by key
  // although 23 was set first.
  ASSERT_EQ(Sent().size(), 2u);
  // A head of 10 bytes and room for 512 pairs of 6 make 3082; the message keeps that size however
  // few pairs it carries.
  std::vector<uint8_t> expected =
      Bytes().u16v(5).u16v(9).u16v(9).u32v(0x01020304).u16v(22).u32v(50).u16v(23).u32v(3).Padded(3082);
  EXPECT_EQ(Sent()[1], expected);
  EXPECT_EQ(Record(), Bytes().u32v(1).u32v(10).u32v(1).u32v(0).Padded(kRecordSize)) << "kept values are not filed";
}

TEST_F(GameHelperConfigTest, AtMost512KeptValuesAreSent) {
  Grant(config);
  for (int key = 1; key <= 600; ++key) config.SetValue(key, -key, true);  // 142 at -142 stays on
  const std::vector<uint8_t> last = Sent().back();
  ASSERT_EQ(last.size(), 3082u);
  u16 key;
  // The last of the 512 places starts at 10 + 511 * 6 = 3076. Keys go out in ascending order, so
  // it holds 512 and the keys from 513 on are left out.
  memcpy(&key, last.data() + 10 + 511 * 6, 2);
  EXPECT_EQ(key, 512);
  m_host->m_trace.Clear();
  m_host->m_pNetwork = nullptr;
  config.SetValue(601, 1, true);  // without a network the value is still kept
  EXPECT_EQ(config.GetValue(601), 1);
}

// ---- resets ------------------------------------------------------------------------------------------

TEST_F(GameHelperConfigTest, ResetAllKeepsTheSwitchAndStrongRecovery) {
  Grant(config, 3);
  config.SetValue(139, 1, true);
  config.SetValue(140, 60, true);
  config.SetValue(22, 50, true);
  config.SetValue(10, 5, false);
  config.SetString(26, "x");
  // Switching off before the reset shows that ResetAll does not turn the helper back on.
  config.SwitchOnOff(false);
  m_host->m_trace.Clear();

  config.ResetAll();
  EXPECT_FALSE(config.IsOn());
  EXPECT_EQ(config.GetValue(139), 1);
  EXPECT_EQ(config.GetValue(140), 60);
  ASSERT_EQ(Sent().size(), 1u);
  // Values are set to 0, not removed: 22 still goes out, now as 0, beside the untouched 139 and
  // 140. In the record below, key 10 and text 26 likewise stay as 0 and as a text of length 0.
  EXPECT_EQ(Sent()[0],
            Bytes().u16v(5).u16v(9).u16v(9).u32v(3).u16v(22).u32v(0).u16v(139).u32v(1).u16v(140).u32v(60).Padded(3082));
  EXPECT_EQ(Record(), Bytes().u32v(2).u32v(10).u32v(0).u32v(142).u32v(1).u32v(1).u32v(26).u32v(0).Padded(kRecordSize));

  // While off, both would be hidden anyway; switched on, the text reads as empty and not as
  // missing.
  config.SwitchOnOff(true);
  EXPECT_EQ(config.GetValue(10), 0);
  EXPECT_EQ(Text(config, 26), "");
}

// The order inside Reset matters: 36 must be set to 0 and filed while the stamp is still there,
// because nothing is saved without one. After that the stamp and all values go from memory, but
// the file keeps the text "x".
TEST_F(GameHelperConfigTest, ResetTurnsShoutingOffUnderTheOldStampThenForgetsAll) {
  Grant(config, 5);
  config.SetValue(36, 1, false);
  config.SetValue(22, 50, true);
  config.SetString(26, "x");
  config.Reset();
  EXPECT_EQ(Record(), Bytes().u32v(1).u32v(36).u32v(0).u32v(1).u32v(26).u32v(1).text("x").Padded(kRecordSize));
  EXPECT_EQ(config.GetServerStamp(), 0u);
  EXPECT_EQ(Text(config, 26), "(null)");
  // A new stamp unlocks reading, so the zeros below show values that are gone, not hidden ones.
  Grant(config);
  EXPECT_EQ(config.GetValue(22), 0);
  EXPECT_EQ(config.GetValue(36), 0);
}

// ---- small rules -------------------------------------------------------------------------------------

TEST(GameHelperConfigRules, HotkeyTextIsOneLetterOrDigit) {
  struct Case {
    const char* text;
    // An empty text, a second character, a punctuation mark and a null pointer are all refused.
    bool valid;
  } cases[] = {{"a", true}, {"Z", true}, {"7", true}, {"", false}, {"AB", false}, {"!", false}, {nullptr, false}};
  for (const Case& c : cases) EXPECT_EQ(CGameHelperConfig::IsValidHotkeyText(c.text), c.valid) << (c.text ? c.text : "null");
}

TEST(GameHelperConfigRules, OnlyTheStrongRecoveryAndTheSwitchAreKeptWhenOff) {
  for (int key : {139, 140, 142}) EXPECT_TRUE(CGameHelperConfig::IsKeptWhenOff(key)) << key;
  // 138 and 141 are the direct neighbours of the kept keys, which catches a range written too
  // wide.
  for (int key : {0, 138, 141, 145}) EXPECT_FALSE(CGameHelperConfig::IsKeptWhenOff(key)) << key;
}

TEST_F(GameHelperConfigTest, ListensOnChannel5Sub9UntilDestroyed) {
  CStandInPacketHub& hub = m_host->m_packetHub;
  const std::vector<uint8_t> data = ServerData(44, {});
  {
    CGameHelperConfig store;
    store.StartListen();
    EXPECT_EQ(hub.CountListeners(), 1);
    EXPECT_EQ(hub.DeliverPacket(5, data, 8), 0) << "another sub-channel";
    EXPECT_EQ(hub.DeliverPacket(6, data, 9), 0) << "another channel";
    EXPECT_EQ(hub.DeliverPacket(5, data, 9), 1);
    EXPECT_EQ(store.GetServerStamp(), 44u);
  }
  // The store has just left its scope, so its destructor must have taken the listener off the hub;
  // left there, the next packet would call into a destroyed object.
  EXPECT_EQ(hub.CountListeners(), 0) << "removed as it was added";

  m_host->m_answers.packetHub = nullptr;
  CGameHelperConfig unheard;
  // Without a hub nothing is registered, and the destructor of this store has to cope with that as
  // well.
  unheard.StartListen();
  EXPECT_EQ(hub.CountListeners(), 0);
}

TEST(GameHelperConfigInstance, OneStoreForTheModule) {
  // The single instance is compared by address alone and left unchanged, as it would carry any
  // setting over into other tests.
  EXPECT_NE(CGameHelperConfig::GetInstance(), nullptr);
  EXPECT_EQ(CGameHelperConfig::GetInstance(), CGameHelperConfig::GetInstance());
}

}  // namespace
