// Avatar items (war soul, validity, binding, body place) and the maze's prizes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "itemdesc/AvatarToolTipBuilder.h"
#include "tests/itemdesc/ItemDescFixture.h"

namespace {

// Sets records and object parts as text, asks for tooltip sections by number and compares the
// exact text, colour tags and line ends included. The avatar tests share one worn costume and
// rewrite only the rows they need before asking again. The prize test builds its titles straight
// from a prize builder, with no object behind them.
constexpr int kCostume = 9601;
constexpr u64 kCostumeId = 0x961;

class AvatarTipTest : public ItemDescTest {
 protected:
  void SetUp() override {
    ItemDescTest::SetUp();
    Set("item", "9601 霓裳 1 16");
    Set("equip", "9601 position=1");
    Set("object", "0x961 4 type=9601");
    Set("object.part", "0x961 avatar worn=1");
  }
  std::string Tip(const std::vector<int>& sections) { return TipForItem(kCostume, kCostumeId, sections); }
};

TEST_F(AvatarTipTest, TheValidityLine) {
  const char* zone = getenv("TZ");
  // The zone is copied because setenv may invalidate the pointer from getenv. It is restored at
  // the end, since TZ belongs to the whole process and would shift dates in later tests.
  std::string saved = zone ? zone : "";
  setenv("TZ", "UTC", 1);
  tzset();
  const struct {
    int worn, expire;
    const char* line;
  } kCases[] = {
      {0, -1, "\r\n[RC]未曾装备\r\n"},
      {1, -1, "\r\n[RC]有效期:永久\r\n"},
      {1, -5, "\r\n[RC]无效期\r\n"},
      {1, 1457161740, "\r\n[RC]有效期至:2016年3月5日7点9分\r\n"},
  };
  for (const auto& c : kCases) {
    Set("object.part", "0x961 avatar worn=" + std::to_string(c.worn) + " expire=" + std::to_string(c.expire));
    EXPECT_EQ(Tip({37}), c.line) << c.expire;
  }
  if (zone)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(AvatarTipTest, TheWarSoulIsNamedByItsRecordWhileCarried) {
  EXPECT_EQ(Tip({36}), "") << "acts on no soul";
  // The soul key links three rows. The name comes from offset 40 of the pet record, but it is
  // shown only once a pet with the same key exists too.
  Set("object.part", "0x961 avatar soul=1 soulkey=1:2:3:4:5");
  EXPECT_EQ(Tip({36}), "\r\n[WC]作用战魂: 战魂已不在身上\r\n");
  Set("pet.record", "1:2:3:4:5 " + CRecordBytes(149).Text(40, "小白").Hex());
  EXPECT_EQ(Tip({36}), "\r\n[WC]作用战魂: 战魂已不在身上\r\n") << "a record without a war soul of the player's";
  Set("pet", "1:2:3:4:5");
  EXPECT_EQ(Tip({36}), "\r\n[WC]作用战魂: 小白\r\n");
}

TEST_F(AvatarTipTest, NameBindingAndBodyPlace) {
  const struct {
    int position;
    const char* line;
  } kCases[] = {{0, "[wc]头部\r\n"}, {2, "[wc]胸部\r\n"}, {3, ""}, {8, ""}, {-1, ""}};
  for (const auto& c : kCases) {
    Set("equip", "9601 position=" + std::to_string(c.position));
    EXPECT_EQ(Tip({39}), c.line) << c.position;
  }
  Set("equip", "9601 quality=7");
  EXPECT_EQ(Tip({1, 38}), "[hc]霓裳\r\n[:255,153,000,c]使用后绑定\r\n");
  // Setting the object row again drops its avatar part, which silences even the name; the part
  // must be set again after it.
  Set("object", "0x961 4 type=9601 flags=2");
  EXPECT_EQ(Tip({1, 38, 22}), "") << "no avatar information: nothing at all";
  Set("object.part", "0x961 avatar worn=1");
  EXPECT_EQ(Tip({38, 22}), "[:255,153,000,c]已绑定\r\n\r\n") << "other sections are the equipment's";
}

TEST_F(AvatarTipTest, APrizeIsItsNameAndGreenDescription) {
  Set("item", "9701 宝箱 2 3 desc=开启获得奖励");
  Set("item", "9702 铜钱 3 7");
  // One builder serves both prizes, so the second title also shows that nothing of the first is
  // left.
  CPrizeToolTipBuilder prize;
  EXPECT_EQ(prize.BuildForGuid(9701, 0, 0), 1);
  EXPECT_STREQ(prize.GetTitle(), "[WC]宝箱\r\n[:035,255,000,c]开启获得奖励");
  prize.BuildForGuid(9702, 0, 0);
  EXPECT_STREQ(prize.GetTitle(), "[WC]铜钱\r\n[:035,255,000,c]") << "without a description the green tag ends it";
}

}  // namespace
