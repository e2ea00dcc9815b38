// The passport window (308): its lines and elements from the server's two records,
// and its links.
#include <cstring>
#include <string>
#include <vector>

#include "platform/orlith/XLinkText.h"
#include "tests/hud/HudTestSupport.h"

namespace {

// The fixture creates window 308 and shows it before each test, so the tests start from a visible
// window that has not yet received a record.
class PassportInfoTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    ASSERT_NE(m_vaskel->CreateWnd(308), nullptr);
    m_vaskel->ShowWnd(308, 5);
  }
  // Lays out the server record as a 22-byte header, left zero, and 16 bytes of data: flagA at data
  // offset 0, level at 4, mobile at 8 and flagB at 12. The buffer dies when the helper returns, so
  // later checks see only what the window took from it.
  void Passport(u32 flagA, i32 level, u8 mobile, u32 flagB) {
    std::vector<u8> record(22 + 16);
    memcpy(&record[22], &flagA, 4);
    memcpy(&record[26], &level, 4);
    record[30] = mobile;
    memcpy(&record[34], &flagB, 4);
    m_vaskel->SendEvent(308, 100, int(intptr_t(record.data())), 0);
  }
  // Which of children 14 to 18 are visible, as "14 16 …".
  std::string Shown() {
    std::string out;
    for (int id = 14; id <= 18; ++id)
      if (At("308/" + std::to_string(id))->IsVisible()) out += (out.empty() ? "" : " ") + std::to_string(id);
    return out;
  }
};

// The rows run against one window without a reset, so each also checks that the row before is
// undone: after row 1 shows 15 to 18, row 2 must take 16, 17 and 18 away again.
TEST_F(PassportInfoTest, TheLinesAndElementsFollowTheRecord) {
  struct Row {
    u32 flagA;
    i32 level;
    u8 mobile;
    u32 flagB;
    const char* levelLine;
    const char* mobileLine;
    const char* shown;
  } rows[] = {
      {0, 0, 0, 0, "通行证等级:未知", "手机密保开通情况:未开放", "14"},
      {0, 3, 1, 1, "通行证等级:3级", "手机密保开通情况:已开通", "15 16 17 18"},
      {0, 1, 2, 0, "通行证等级:1级", "手机密保开通情况:未开通", "15"},
      // The level is unsigned: every level but 0 is above it and printed as it comes.
      {0, -2, 2, 0, "通行证等级:-2级", "手机密保开通情况:未开通", "15"},  // only level 0 shows 14
      {1, 0, 1, 0, "通行证等级:未知", "手机密保开通情况:已开通", ""},
      {0, 0, 3, 0, "通行证等级:未知", "", "14"},  // a state the window has no line for
      {0, 0, 255, 0, "通行证等级:未知", "", "14"},
  };
  EXPECT_EQ(TextOf("308/3"), rows[0].levelLine) << "before any record";
  EXPECT_EQ(Shown(), "14");
  for (size_t r = 0; r < std::size(rows); ++r) {
    const Row& row = rows[r];
    Passport(row.flagA, row.level, row.mobile, row.flagB);
    EXPECT_EQ(TextOf("308/3"), row.levelLine) << "row " << r;
    EXPECT_EQ(TextOf("308/4"), row.mobileLine) << "row " << r;
    EXPECT_EQ(Shown(), row.shown) << "row " << r;
  }
}

// The record is filled with 'n' and has no terminating zero, so only a length limit can end the
// name. The 127 bytes include the prefix.
TEST_F(PassportInfoTest, TheAccountNameIsReadWithinItsField) {
  std::vector<u8> record(22 + 300, 'n');
  m_vaskel->SendEvent(308, 101, int(intptr_t(record.data())), 0);
  std::string line = TextOf("308/2");
  EXPECT_EQ(line.size(), 127u);
  EXPECT_EQ(line.compare(0, strlen("砾川通行证:"), "砾川通行证:"), 0) << line;
  EXPECT_EQ(TextOf("308/3"), "通行证等级:未知") << "only the account line changes";
}

TEST_F(PassportInfoTest, LinksOpenOnlyWebAddressesAndCloseHides) {
  Click("308/6");
  EXPECT_TRUE(HasRecord("open", "https://passport.example.com/"));
  EXPECT_TRUE(m_vaskel->IsWndVisible(308)) << "the window stays open";
  auto* link = dynamic_cast<XLinkText*>(At("308/11"));
  ASSERT_NE(link, nullptr);
  link->SetURL("file:///etc/passwd");
  Click("308/11");
  // The one record is from the click on 308/6; the file address added none.
  EXPECT_EQ(Records("open").size(), 1u);
  Click("308/5");
  EXPECT_FALSE(m_vaskel->IsWndVisible(308));
}

}  // namespace
