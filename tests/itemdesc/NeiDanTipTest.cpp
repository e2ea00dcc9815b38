// Inner elixirs: stage and level, attribute values, the main elixir's cool-down asked of the server.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "contract/Records.h"
#include "platform/host/Hex.h"
#include "tests/itemdesc/ItemDescFixture.h"

namespace {

constexpr int kElixir = 9400;
constexpr u64 kElixirId = 0x940;
constexpr int kScore = 1500;

class NeiDanTipTest : public ItemDescTest {
 protected:
  void SetUp() override {
    ItemDescTest::SetUp();
    Set("item", "9400 内丹 1 34");
    Set("equip", "9400");
    Set("object", "0x940 4 type=9400");
    // The score is half of the key under which SetRecord stores the elixir's record. It has to
    // equal kScore, or no record is found and the build fails.
    Set("object.part", "0x940 neidan score=1500");
    SetRecord(11);
  }
  void SetRecord(u32 v, const std::string& special = "毒", const std::string& aux = "回血",
                 const std::string& kind = "青龙") {
    // Starting from zeroes makes the values not set here show as 0 and ends each text, unless the
    // text fills its field completely.
    SNeiDanRecord r{};
    // At most the field's size is copied, with no zero added, so a longer text leaves the field
    // without an end. One test relies on this to see that reading stops at the field.
    memcpy(r.kindName, kind.data(), std::min(kind.size(), sizeof r.kindName));
    r.stageLevel = v;
    r.shield = 80;
    r.physAttack = 200;
    r.magicAttack = 100;
    r.life = 1000;
    r.fireDefence = 2;
    memcpy(r.specialEffect, special.data(), std::min(special.size(), sizeof r.specialEffect));
    memcpy(r.auxEffect, aux.data(), std::min(aux.size(), sizeof r.auxEffect));
    Set("record", "GetNeiDanRecord 9400 " + std::to_string(kScore) + " " + ToHex(&r, sizeof r));
  }
  // Hands the bytes to whatever listens for action 0x10A0, as if the server had answered. Before
  // the first build by id nothing listens.
  void Answer(const std::vector<u8>& bytes) { m_host->m_registry.DeliverAction(0x10A0, bytes); }
  static std::vector<u8> Times(u32 serverTime, u32 length) {
    std::vector<u8> b(8);
    memcpy(b.data(), &serverTime, 4);
    memcpy(b.data() + 4, &length, 4);
    return b;
  }
  std::string ByGuid() { return TipByGuid(kElixir, kElixirId, {18}); }
};

// Stage and level are counted in tens from 1: (v - 1) / 10 is the stage and (v - 1) % 10 + 1 the
// level. So 10 is still the first stage at level ten, and 11 the second at level one.
TEST_F(NeiDanTipTest, StageAndLevelOfTheStageLevelValue) {
  const struct {
    u32 v;
    const char* title;
  } kCases[] = {
      {10, "[wc]炼气期十级青龙内丹\r\n\r\n"},
      {11, "[wc]筑基期一级青龙内丹\r\n\r\n"},
      {120, "[wc]大乘期十级青龙内丹\r\n\r\n"},
      {121, nullptr},
      {0, nullptr},
  };
  // A value outside 1 to 120 does not fail the build, which would read "(none)"; the text is just
  // empty.
  for (const auto& c : kCases) {
    SetRecord(c.v);
    std::string text = TipForItem(kElixir, kElixirId, {18});
    if (c.title)
      EXPECT_EQ(text.substr(0, strlen(c.title)), c.title) << c.v;
    else
      EXPECT_EQ(text, "") << c.v;
  }
}

TEST_F(NeiDanTipTest, TheWholeTextOfAnElixirBuiltForItself) {
  // Attack, life and defence come out half as high again as in the record: 200 becomes 300 and the
  // fire defence of 2 becomes 3. The shield stays at its 80. Section 1 adds nothing, since section
  // 18 writes the title itself.
  EXPECT_EQ(TipForItem(kElixir, kElixirId, {1, 18}),
            "[wc]筑基期一级青龙内丹\r\n\r\n"
            "[wc]评价分：1500\r\n\r\n"
            "[gl]物理攻击 300 火属性防御 3\r\n"
            "[gl]法术攻击 150 冰属性防御 0\r\n"
            "[gl]生命值   1500 电属性防御 0\r\n"
            "[gl]物理防御 0 暗属性防御 0\r\n\r\n"
            "[:255,255,000,c]装备后获得特效\r\n"
            "[:255,000,000,c]毒\r\n"
            "[wc]主丹效果：为主人额外提供护盾值80点\r\n"
            "[wc]辅丹效果：回血\r\n");
  EXPECT_TRUE(Sent().empty()) << "built for the item, nothing is asked";
  EXPECT_EQ(m_host->m_registry.CountListeners(), 0);
}

TEST_F(NeiDanTipTest, ByIdTheCooldownIsAskedAndTheAnswerShownNextTime) {
  Set("object.part", "0x940 neidan start=900");
  // The first build by id sends the question but cannot wait for the answer, so its text takes the
  // elixir as not cooling down.
  std::string before = ByGuid();
  EXPECT_NE(before.find("[wc]主丹还没有进入冷却时间\r\n\r\n"), std::string::npos) << "no answer yet";
  ASSERT_EQ(Sent().size(), 1u);
  // The last two bytes are the action 0x10A0 with the low byte first.
  EXPECT_EQ(Sent()[0], (std::vector<u8>{5, 0, 5, 0, 0xA0, 0x10}));
  EXPECT_EQ(m_host->m_registry.CountListeners(), 1);

  // The time left is the length less what has passed between start and the server's time: for a
  // start of 900 it is 300 - (1000 - 900) = 200 seconds. Once the full 300 have passed, or if the
  // start lies in the future, no cool-down is shown.
  const struct {
    std::vector<u8> answer;
    int start;
    const char* line;
  } kCases[] = {
      {Times(1000, 300), 900, "[:255,000,000,c]主丹剩余冷却时间:200秒\r\n\r\n"},
      {Times(1000, 300), 600, "[wc]主丹还没有进入冷却时间\r\n\r\n"},
      // elapsed 299, 300 (the cool-down itself) and 301
      {Times(1000, 300), 701, "[:255,000,000,c]主丹剩余冷却时间:1秒\r\n\r\n"},
      {Times(1000, 300), 700, "[wc]主丹还没有进入冷却时间\r\n\r\n"},
      {Times(1000, 300), 699, "[wc]主丹还没有进入冷却时间\r\n\r\n"},
      // elapsed 1, 0 and -1
      {Times(1000, 300), 999, "[:255,000,000,c]主丹剩余冷却时间:299秒\r\n\r\n"},
      {Times(1000, 300), 1000, "[:255,000,000,c]主丹剩余冷却时间:300秒\r\n\r\n"},
      {Times(1000, 300), 1001, "[wc]主丹还没有进入冷却时间\r\n\r\n"},
      {Times(1000, 300), 0, "[wc]主丹还没有进入冷却时间\r\n\r\n"},
      {{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}, 900, "[:255,000,000,c]主丹剩余冷却时间:200秒\r\n\r\n"},  // 12 bytes: ignored
  };
  for (const auto& c : kCases) {
    // The answer has to arrive before the build that shows it, and it is kept for later ones. The
    // last case depends on that: its 12 bytes are dropped, and 200 seconds still follow from the
    // 1000 and 300 received before.
    Answer(c.answer);
    Set("object.part", "0x940 neidan start=" + std::to_string(c.start));
    EXPECT_NE(ByGuid().find(c.line), std::string::npos) << c.start << " / " << c.answer.size() << " bytes";
  }
  EXPECT_EQ(m_host->m_registry.CountListeners(), 1) << "asked again, registered once";
  // One question for the build before the loop and one for each case, even though an answer is
  // already there.
  const size_t asked = 1 + std::size(kCases);
  EXPECT_EQ(Sent().size(), asked);

  Set("object.part", "0x940 neidan flag=1");
  ByGuid();
  EXPECT_EQ(Sent().size(), asked) << "a flag of 1 asks nothing";
  CToolTipBuilderHub::Destroy();
  EXPECT_EQ(m_host->m_registry.CountListeners(), 0) << "the builder's listener goes with it";
}

TEST_F(NeiDanTipTest, EachAskUnregistersTheCooldownListenerBeforeRegisteringIt) {
  // Drops what SetUp left in the trace, so that only the registrations of the two builds are
  // compared.
  m_host->m_trace.Clear();
  ByGuid();  // the first ask finds nothing registered
  ByGuid();
  const std::vector<std::string> once = {"unregister action 0x10A0 3 gamedata",
                                         "register action 0x10A0 3 gamedata CNeiDanToolTipBuilder::OnAction"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(Records("registry"), twice);
}

TEST_F(NeiDanTipTest, GoingTheBuilderUnregistersTheCooldownListenerAskedOrNot) {
  m_host->m_trace.Clear();
  // No build has been made, so nothing was registered, yet the builder still unregisters as it is
  // destroyed.
  CToolTipBuilderHub::Destroy();
  EXPECT_EQ(Records("registry"), std::vector<std::string>{"unregister action 0x10A0 3 gamedata"});
}

TEST_F(NeiDanTipTest, TheSoulCondensingElixirCarriesItsValuesInTheRecord) {
  // Here the equipment record supplies the score and the stage while the object's own score is 0.
  // Stage value 25 is the third stage at level five, as (25 - 1) / 10 = 2 and (25 - 1) % 10 + 1 =
  // 5. Even built by id, this kind asks the server nothing.
  Set("equip", "9400 kind=1 score=777 stage=25");
  Set("object.part", "0x940 neidan score=0");
  EXPECT_EQ(ByGuid(), "[wc]开光期五级凝魄丹\r\n\r\n[wc]评价分：777\r\n\r\n[gl]可在内丹炼化和进化时用作所有种类主丹的辅丹\r\n");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NeiDanTipTest, BuildsFailWithoutObjectStateOrRecord) {
  EXPECT_EQ(TipByGuid(kElixir, 0x999, {18}), "(none)");
  Set("object", "0x941 4 type=9400");
  EXPECT_EQ(TipForItem(kElixir, 0x941, {18}), "(none)") << "no state block";
  // The state block exists now, but the only record is kept under score 1500, so the lookup for
  // 1600 fails.
  Set("object.part", "0x941 neidan score=1600");
  EXPECT_EQ(TipForItem(kElixir, 0x941, {18}), "(none)") << "no record for the score";
  Set("object.part", "0x941 neidan score=0");
  EXPECT_EQ(TipForItem(kElixir, 0x941, {18}), "") << "score 0: an empty record, no text";
}

// Host texts stay in their fields; effect lines stop at 127 bytes on a whole character;
// the auxiliary line is cut into pieces of at most 50 bytes, never inside a character.
TEST_F(NeiDanTipTest, LongTextsAreCutInTheirFieldsAndTheAuxiliaryLineInFiftyBytePieces) {
  std::string wide;
  while (wide.size() < 300) wide += "火";  // 2 bytes in GBK
  // Of the 19 letters in the kind name only 17 fit the field and are shown.
  SetRecord(11, wide, "A" + wide, "ABCDEFGHIJKLMNOPQRS");
  std::string text = TipForItem(kElixir, kElixirId, {18});
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "[wc]筑基期一级ABCDEFGHIJKLMNOPQ内丹") << "the kind name ends with its field";
  size_t at = text.find("[:255,000,000,c]");
  ASSERT_NE(at, std::string::npos);
  size_t end = text.find("\r\n", at);
  // The tag's 16 bytes and 55 characters of two bytes make 126; a 56th character would reach 128
  // and pass the limit of 127.
  EXPECT_EQ(end - at, 126u) << "16 bytes of tag and 55 characters";
  size_t aux = text.find("[wc]辅丹效果：");
  ASSERT_NE(aux, std::string::npos);
  // "辅丹效果：" and "A" are 11 bytes: the 50th byte would be the lead byte of a character,
  // so the first piece ends at 49 and the next ones hold whole characters.
  const std::string line = std::string("辅丹效果：A") + wide;
  const std::string cut = line.substr(0, 127);
  // Skipping the 4 bytes of the tag leaves 127 bytes: pieces of 49, 50 and 28. The first is 11
  // bytes and 19 characters, the others hold 25 and 14 characters.
  EXPECT_EQ(text.substr(aux + 4), cut.substr(0, 49) + "\r\n" + cut.substr(49, 50) + "\r\n" + cut.substr(99) + "\r\n");
}

}  // namespace
