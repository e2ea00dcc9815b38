// Another player's eudemon (900): the request each naming sends, the 72-byte answer for
// that player only, the pictures of a viewed set, and the log line the values it cannot
// take leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/AnimateX.h"
#include "controls/ViewBoxButtonBase.h"
#include "metasoul/EudemonViewOtherWnd.h"
#include "platform/orlith/OrlithHelper.h"
#include "tests/metasoul/EudemonFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Every test starts with two players known to the host, 0x500000001 and 0x500000002, and with the
// window already created. Attribute 1078 is given to the first player only.
class EudemonViewOtherTest : public EudemonTest {
 protected:
  void SetUp() override {
    EudemonTest::SetUp();
    Set("object", "0x500000001 1 name=路人 attr.1078=30");
    Set("object", "0x500000002 1 name=过客");
    m_wnd = dynamic_cast<CEudemonViewWnd_Other*>(m_vaskel->CreateWnd(WND_EUDEMON_VIEW_OTHER));
    ASSERT_NE(m_wnd, nullptr);
  }
  // The event carries the address of this by-value parameter, so the id can be read only until
  // SendEvent returns.
  void AskId(u64 id) { m_vaskel->SendEvent(WND_EUDEMON_VIEW_OTHER, 7, int(intptr_t(&id)), 0); }
  // Builds nine 64-bit words, 72 bytes: the player, then at most eight piece ids, since body has
  // room for no more. Words not given keep all bits set, which marks an empty cell. The resize
  // changes only the length: 71 cuts the last byte of the last id, 73 adds a zero byte.
  void Reply(u64 player, const std::vector<u64>& pieces, size_t size = 72) {
    std::vector<u64> body(9, ~u64(0));
    body[0] = player;
    for (size_t i = 0; i < pieces.size(); ++i) body[i + 1] = pieces[i];
    std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(body.data()),
                               reinterpret_cast<const uint8_t*>(body.data()) + 72);
    bytes.resize(size);
    m_host->m_registry.DeliverAction(0x1097, bytes);
  }
  std::string Background() { return CImageLoader::GetInstance()->GetPath(At("900/0")->GetBitmap()); }
  // A set of seven skills of quality 3 and a ring of quality 3, as temporary objects.
  std::vector<u64> Set3() {
    // The ids follow the order of the answer: the ring as 0x5000, then cells 1 to 7 as 0x5001 to
    // 0x5007, so a full set fills the whole body.
    std::vector<u64> ids;
    Set("eudemon.starring", "7100 quality=3 bound=901,902,903,904,905 name=本命");
    Ring();
    ids.push_back(0x5000);
    for (int cell = 1; cell <= 7; ++cell) {
      Set("eudemon.skilldef", std::to_string(10 + cell) + " quality=3");
      SkillObject(cell, 10 + cell, 1, "0,0,0,0,0");
      ids.push_back(0x5000 + u64(cell));
    }
    return ids;
  }
  CEudemonViewWnd_Other* m_wnd = nullptr;
};

TEST_F(EudemonViewOtherTest, EachNamingAsksAndOnlyTheTargetsAnswerIsShown) {
  AskId(0x500000009);
  EXPECT_EQ(Records("msgbox"), Texts{"目标人物不在视野内!"});
  EXPECT_TRUE(Records("sent").empty());
  m_vaskel->SendEvent(WND_EUDEMON_VIEW_OTHER, 7, 0, 0);
  EXPECT_TRUE(Records("sent").empty()) << "no id: nothing";

  AskId(0x500000001);
  // After the leading 05000500 come 9710, the action 0x1097 low byte first, and 0100000005000000,
  // the id 0x500000001 in the same order.
  EXPECT_EQ(Records("sent"), Texts{"5.5 0500050097100100000005000000"});
  EXPECT_TRUE(m_wnd->IsVisible());
  AskId(0x500000001);
  EXPECT_EQ(Records("sent").size(), 2u) << "every naming asks again";

  const std::vector<u64> ids = Set3();
  // These three come before the accepted answer, while the quality is still 0; after it, an answer
  // wrongly taken would give the same 3 and go unnoticed.
  Reply(0x500000002, ids);
  Reply(0x500000001, ids, 71);
  Reply(0x500000001, ids, 73);
  EXPECT_EQ(m_wnd->LowestQuality(), 0) << "another player's or a wrong-sized answer changes nothing";
  Reply(0x500000001, ids);
  EXPECT_EQ(m_wnd->LowestQuality(), 3);
  EXPECT_EQ(Background(), "Eudemon\\bg4.bmp");
}

TEST_F(EudemonViewOtherTest, QualityThreePlaysItsOwnFileAndLevelZeroShowsNoEudemon) {
  // Without the info window's quality-3 pack only this window's own one can play.
  RemoveWorkFile("Data/pic/Eudemon/360.mfp");
  AskId(0x500000001);
  Reply(0x500000001, Set3());
  auto* quality = dynamic_cast<WndCAnimateX*>(At("900/21"));
  ASSERT_NE(quality, nullptr);
  EXPECT_TRUE(quality->IsVisible());
  EXPECT_TRUE(quality->IsPlaying()) << "Eudemon\\359.mfp opened";
  EXPECT_GT(quality->GetFrameCount(), 0);
  EXPECT_TRUE(HasRecord("log", "SetCalcEudemonData Error 0--0")) << "the ring's effect of kind 0";

  // The viewed player's empty cells tell what they take.
  Reply(0x500000001, {});
  RECT r;
  At("900/1")->GetWindowRect(&r);
  EXPECT_EQ(m_wnd->TipAt((r.left + r.right) / 2, (r.top + r.bottom) / 2), "可以为守护神装备各种星环");
  At("900/9")->GetWindowRect(&r);
  EXPECT_EQ(m_wnd->TipAt((r.left + r.right) / 2, (r.top + r.bottom) / 2), "装备星环后获得星环附带的本命技能");

  // Attribute 1078 is the level: 30 for the first player, 0 for this one. Both got an answer
  // without pieces, so the cells hidden below depend on the level.
  Set("object", "0x500000002 1 name=过客 attr.1078=0");
  AskId(0x500000002);
  Reply(0x500000002, {});
  EXPECT_EQ(Background(), "Eudemon\\bg3.bmp");
  EXPECT_TRUE(At("900/1")->IsVisible()) << "the star-ring cell stays";
  EXPECT_FALSE(At("900/2")->IsVisible());
  EXPECT_FALSE(At("900/9")->IsVisible());
}

}  // namespace
