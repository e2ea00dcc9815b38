// The avatar windows (265, 268) as the host sees them: the cells' tints and marks, the
// suit lines of a tooltip, the preview parts and the other player's request and reply.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButton.h"
#include "core/EventWnd.h"
#include "core/HostHelpers.h"
#include "core/MsgIds.h"
#include "items/AvatarWnd.h"
#include "items/AvatarWnd_Other.h"
#include "platform/host/Hex.h"
#include "tests/controls/ControlsFixture.h"

namespace {

class AvatarTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Set("attr.1070", "3");
    Set("attr.3", "1");
    Set("attr.6", "2");
  }
  // An avatar item in a cell of the avatar container, of that status.
  void Wear(int cell, int type, const std::string& id, int status) {
    // The shared id joins the two records: the status is kept with the object, the cell with the
    // equipped entry.
    Set("object", id + " 4 type=" + std::to_string(type) + " equip=1 status=" + std::to_string(status));
    Set("equipped", std::to_string(cell) + " " + std::to_string(type) + " " + id + " box=3");
  }
  CAvatarWnd* Show() {
    auto* wnd = dynamic_cast<CAvatarWnd*>(m_vaskel->CreateWnd(WND_AVATAR));
    m_vaskel->ShowWnd(WND_AVATAR, SHOW_MODE_SHOW);
    return wnd;
  }
  std::vector<std::string> ModelParts(const std::string& prefix) {
    std::vector<std::string> out;
    // Matching at position 0 and ending the prefix with a space keep "model part 2 " from also
    // taking records of a model 20. The trace's order is kept, which lets the preview test index
    // the result by part number.
    for (const std::string& r : Records("preview"))
      if (r.rfind(prefix, 0) == 0) out.push_back(r);
    return out;
  }
};

}  // namespace

TEST_F(AvatarTest, CellsAreGreyUnlessTheItemsStatusIsOne) {
  Wear(0, 7001, "0x100000001", 1);
  Wear(1, 7002, "0x100000002", 2);
  // Written by hand because Wear puts a status into the object, and this cell needs an object
  // without one.
  Set("object", "0x100000003 4 type=7003 equip=1");
  Set("equipped", "2 7003 0x100000003 box=3");
  CAvatarWnd* wnd = Show();
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->GetCells().GetCell(0)->GetGrayMask(), 0);
  EXPECT_EQ(wnd->GetCells().GetCell(1)->GetGrayMask(), 1);
  EXPECT_EQ(wnd->GetCells().GetCell(2)->GetGrayMask(), 1) << "no status object reads as 3";
  EXPECT_TRUE(HasRecord("timer", "set 0 60 CAvatarTimeChecker::Star"));
  m_vaskel->ShowWnd(WND_AVATAR, SHOW_MODE_HIDE);
  EXPECT_TRUE(HasRecord("timer", "kill 0 60 CAvatarTimeChecker::Star"));
}

TEST_F(AvatarTest, ADraggedItemMarksTheCellsItFitsOnly) {
  Set("item", "7001 衣 1 30");
  Set("equip", "7001 position=2 cells=-1,12");
  Set("object", "0x100000009 4 type=7001 equip=1");
  Set("bag", "0 7001 1 0x100000009");
  CAvatarWnd* wnd = Show();
  IViewBoxItem* item = GetMainBag()->GetItem(0);
  // The event carries the item's address in an int, which holds it whole only where pointers are
  // 32 bits wide.
  m_vaskel->SendEvent(WND_AVATAR, CAvatarWnd::WE_AVATAR_5, int(intptr_t(item)), 0);
  // The loop goes over the whole container, so a mark on a cell the item does not fit fails as
  // well as a missing mark on cell 2.
  for (int i = 0; i < CAvatarViewBoxMgr::kCells; ++i)
    EXPECT_EQ(dynamic_cast<CViewBoxButton*>(wnd->GetCells().GetCell(i))->IsMarked(), i == 2 ? 1 : 0) << i;
  // Event 600 ends the marking; the cell marked above must be clear again without the window being
  // hidden.
  m_vaskel->SendEvent(WND_AVATAR, 600, 0, 0);
  EXPECT_EQ(dynamic_cast<CViewBoxButton*>(wnd->GetCells().GetCell(2))->IsMarked(), 0);
}

TEST_F(AvatarTest, TheSuitLineCountsWornItemsUpToTheSuitsSize) {
  Set("item", "7001 衣 1 30");
  Set("equip", "7001 set=9");
  Set("skilltext", "501 攻击+10");
  // Suit 9: "仙衣", two items; row 1 names skill 501.
  std::vector<i32> suit(118, 0);
  memcpy(reinterpret_cast<char*>(suit.data()) + 4, "仙衣", strlen("仙衣"));
  suit[9] = 2;
  suit[10 + 12 * 1] = 501;
  Set("record", "GetSuitDef 9 " + ToHex(suit.data(), suit.size() * 4));
  Wear(0, 7001, "0x100000001", 2);
  CAvatarWnd* wnd = Show();
  const std::string tip = wnd->GetCells().GetCellTipText(0);
  // One worn item of two picks row 1, whose skill 501 supplies the text after the suit's name. The
  // leading line break shows that the suit's lines follow other text of the tip.
  EXPECT_NE(tip.find("\r\n[:035,255,000,c]仙衣 (1/2)\r\n套装:攻击+10\r\n"), std::string::npos) << tip;

  // Three worn items of a two-item suit count two; row 2 names nothing.
  Wear(1, 7001, "0x100000002", 2);
  Wear(2, 7001, "0x100000003", 2);
  // The tip is built again on this call: the two items worn since Show() are counted with no event
  // sent by the test. The count stops at the size of 2, which also selects the empty row 2, so the
  // skill line goes away.
  const std::string capped = wnd->GetCells().GetCellTipText(0);
  EXPECT_NE(capped.find("仙衣 (2/2)\r\n"), std::string::npos) << capped;
  EXPECT_EQ(capped.find("套装:"), std::string::npos);

  // A suit of one item adds nothing.
  suit[9] = 1;
  // The record keeps the hex it was given, so a change to the vector has no effect until the
  // record is set again.
  Set("record", "GetSuitDef 9 " + ToHex(suit.data(), suit.size() * 4));
  EXPECT_EQ(std::string(wnd->GetCells().GetCellTipText(0)).find("仙衣"), std::string::npos);
  EXPECT_STREQ(wnd->GetCells().GetCellTipText(20), "") << "no such cell";
}

TEST_F(AvatarTest, ThePreviewTakesTheItemsPartsAndTheDefaultForTheRest) {
  Set("item", "7001 衣 1 30");
  std::string effects;
  // The list runs from 100 to 121, so entry i holds 100 + i. The 121 expected for part 5 is then
  // entry 21, the last of the 22, and any other level would show a different number.
  for (int i = 0; i < 22; ++i) effects += (i ? "," : "") + std::to_string(100 + i);
  Set("equip", "7001 variant=0 model.1=5,555,666 effects.1=" + effects);
  Set("record", "MapAvatarItem 7001 2 591b0000");  // 7001 looks the same for class 2
  Set("record", "GetDefaultPartModel 2 6 1 2c010000");  // part 6: model 300
  Wear(0, 7001, "0x100000001", 1);
  Set("object.item", "0x100000001 appearance=30");
  // The records have to be complete before this call, as the preview is read from the trace that
  // showing the window leaves.
  Show();
  EXPECT_TRUE(HasRecord("preview", "model body 2 13")) << "sex 1: body 13";
  const std::vector<std::string> parts = ModelParts("model part 2 ");
  // An assertion rather than an expectation, because the lines below index the list. The count is
  // 32 although one part has a model of its own and one a default: the other parts are written
  // too.
  ASSERT_EQ(parts.size(), 32u);
  EXPECT_EQ(parts[5], "model part 2 5 555 121") << "the first model for sex 1, the level of strength 21";
  EXPECT_EQ(parts[6], "model part 2 6 300 0") << "the default model";
  EXPECT_TRUE(HasRecord("preview", "model direction 2 0"));
}

TEST_F(AvatarTest, TheOtherPlayersAvatarIsAskedOnceAndTakesOnlyAnExactReply) {
  Set("object", "0x300000001 1 name=路人");
  Set("object", "0x100000005 4 type=7001 equip=1 status=2");
  auto* wnd = dynamic_cast<CAvatarWnd_Other*>(m_vaskel->CreateWnd(WND_AVATAR_OTHER));
  ASSERT_NE(wnd, nullptr);
  const u64 target = 0x300000001;
  ClearTrace();
  m_vaskel->SendEvent(WND_AVATAR_OTHER, CAvatarWnd_Other::WE_AVATAR_OTHER_7, int(intptr_t(&target)), 0);
  // The bytes are 0500, 0500, 7d10 and then the eight of the id, low half first: 01000000 03000000
  // is 0x300000001. 7d10 is 0x107d, the action number the listener is registered under.
  EXPECT_EQ(Records("sent"), std::vector<std::string>{"5.5 050005007d100100000003000000"}) << "14 bytes: header, the id";
  EXPECT_TRUE(wnd->IsVisible());
  m_vaskel->SendEvent(WND_AVATAR_OTHER, CAvatarWnd_Other::WE_AVATAR_OTHER_7, int(intptr_t(&target)), 0);
  EXPECT_EQ(Records("sent").size(), 1u) << "the same player is not asked again";

  // An exact reply is 80 bytes: the player's id in the first 8, then room for nine item ids of 8
  // bytes. The 0xFF fill makes each id not overwritten below all ones, which the window takes as
  // an empty cell.
  std::vector<u8> reply(80, 0xFF);
  memcpy(reply.data(), &target, 8);
  const u64 item = 0x100000005;
  memcpy(reply.data() + 8, &item, 8);
  std::vector<u8> shorter(reply.begin(), reply.end() - 1);
  // The short reply goes first. After the full one the cell would already be grey, and the test
  // could not tell whether the 79 bytes had been ignored.
  m_host->m_registry.DeliverAction(PZUV_AVATAROTHER, shorter);
  EXPECT_EQ(wnd->GetCells().GetCell(0)->GetGrayMask(), 0) << "79 bytes are ignored";
  m_host->m_registry.DeliverAction(PZUV_AVATAROTHER, reply);
  EXPECT_EQ(wnd->GetCells().GetCell(0)->GetGrayMask(), 1) << "status 2 cannot be used";
  EXPECT_EQ(wnd->GetCells().GetCell(1)->GetGrayMask(), 0) << "an empty cell has no tint";
  EXPECT_TRUE(HasRecord("preview", "model body 3 12"));

  const u64 missing = 0x300000099;
  // No object was set for this id, so the window cannot find the player and shows the message.
  m_vaskel->SendEvent(WND_AVATAR_OTHER, CAvatarWnd_Other::WE_AVATAR_OTHER_7, int(intptr_t(&missing)), 0);
  EXPECT_TRUE(HasRecord("msgbox", "目标人物不在视野内!"));
}

TEST_F(AvatarTest, AnotherPlayersTipLeavesOutTheViewersWarSoulWhereTheOwnShowsIt) {
  Set("item", "9601 霓裳 1 16");
  Set("equip", "9601 position=1");
  Set("object", "0x100000005 4 type=9601 equip=1 status=1");
  // Both windows show this same item object with the same soul, so a difference between the tips
  // comes from the window and not from the item.
  Set("object.part", "0x100000005 avatar soul=1 soulkey=1:2:3:4:5");
  Set("equipped", "0 9601 0x100000005 box=3");
  Set("object", "0x300000001 1 name=路人");
  CAvatarWnd* own = Show();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(std::string(own->GetCells().GetCellTipText(0)).find("作用战魂: 战魂已不在身上"), std::string::npos);

  auto* other = dynamic_cast<CAvatarWnd_Other*>(m_vaskel->CreateWnd(WND_AVATAR_OTHER));
  ASSERT_NE(other, nullptr);
  const u64 target = 0x300000001, item = 0x100000005;
  m_vaskel->SendEvent(WND_AVATAR_OTHER, CAvatarWnd_Other::WE_AVATAR_OTHER_7, int(intptr_t(&target)), 0);
  std::vector<u8> reply(80, 0xFF);
  memcpy(reply.data(), &target, 8);
  memcpy(reply.data() + 8, &item, 8);
  m_host->m_registry.DeliverAction(PZUV_AVATAROTHER, reply);
  const std::string tip = other->GetCells().GetCellTipText(0);
  // The item's name is looked for first, since an empty tip would also pass the check that the
  // soul's line is absent.
  EXPECT_NE(tip.find("霓裳"), std::string::npos) << tip;
  EXPECT_EQ(tip.find("作用战魂"), std::string::npos) << tip;
}

TEST_F(AvatarTest, TheOtherPlayersWindowUnregistersItsListenerWhenItGoesAlsoAfterARefusal) {
  for (const bool refused : {false, true}) {
    // The setting stays once made, so the refused pass has to be the second. It is set before the
    // window is created because the refusal concerns the registration made then.
    if (refused) Set("registry.refuse", "0x107d");
    ASSERT_NE(m_vaskel->CreateWnd(WND_AVATAR_OTHER), nullptr);
    // Drops what creation traced, so the comparison below covers the destruction alone and would
    // also catch a second unregistering.
    ClearTrace();
    m_vaskel->DestroyWnd(WND_AVATAR_OTHER);
    EXPECT_EQ(Records("registry"), std::vector<std::string>{"unregister action 0x107D 3 any"}) << refused;
  }
}
