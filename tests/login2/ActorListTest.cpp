// The character list block and the plate's level text.
#include "login/ActorSelectWnd.h"
#include "tests/login2/Login2TestSupport.h"

namespace {

TEST(ActorListTest, BlocksOutsideTheRulesAreRefusedAndKeepThePreviousList) {
  SActorSlotInfo slots[3] = {MakeActor("旧角色", 7, 1, 1), {}, {}};
  struct Row {
    std::string block;
    int size;
    const char* why;
  } rows[] = {
      {"", 0, "null"},
      {MakeActorList({}), 51, "shorter than the header"},
      {MakeActorList({}, 4), 52, "four records"},
      {MakeActorList({}, -2), 52, "a negative count"},
  };
  for (const Row& r : rows) {
    const void* p = r.block.empty() ? nullptr : r.block.data();
    EXPECT_EQ(ReadActorList(p, r.size, slots), -1) << r.why;
    EXPECT_STREQ(slots[0].name, "旧角色") << r.why;
  }
  std::string none = MakeActorList({});
  EXPECT_EQ(ReadActorList(none.data(), int(none.size()), slots), 0);
  EXPECT_EQ(slots[0].id, 7u) << "a count of 0 leaves the records";
}

TEST(ActorListTest, RecordsAreCopiedOnlyFromTheBytesGivenAsTheyCame) {
  SActorSlotInfo a = MakeActor("", 1001, 5, 2);
  memset(a.name, 'A', sizeof a.name);  // no terminator in the field
  std::string block = MakeActorList({a, MakeActor("雪舞", 1002, 6, 3)}, 3);
  SActorSlotInfo slots[3];
  memset(slots, 0x55, sizeof slots);
  // The block is cut inside the second record: its tail and the third stay zero.
  int size = kActorListHeaderBytes + 432 + 40;
  ASSERT_EQ(ReadActorList(block.data(), size, slots), 3);
  EXPECT_EQ(std::string(slots[0].name, sizeof slots[0].name), std::string(32, 'A')) << "a full name stays whole";
  EXPECT_EQ(slots[0].id, 1001u);
  EXPECT_STREQ(slots[1].name, "雪舞");
  EXPECT_EQ(slots[1].level, 0u) << "beyond the bytes given";
  EXPECT_EQ(slots[2].id, 0u);
}

TEST(ActorListTest, LevelTextsByLevelFieldAndProfession) {
  struct Row {
    u32 level, profession;
    const char* text;
  } rows[] = {
      {119, 1, "120级    战士"},
      {120, 1, "进阶1级    战士"},
      {0, 5, "1级    弓手"},
      {9, 6, "10级    战士"},  // past the table the names come round again
      {9, 0, "10级    "},      // below it there is no name
  };
  for (const Row& r : rows) {
    char text[60];
    FormatActorLevel(MakeActor("x", 1, r.level, r.profession), text, sizeof text);
    EXPECT_STREQ(text, r.text) << "level " << r.level << " profession " << r.profession;
  }
}

}  // namespace
