// The work-skill service price windows (226, 227) and the demon-refining furnace (360).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MsgIds.h"
#include "core/WorkSkillPriceTable.h"
#include "platform/orlith/XCheckBox.h"
#include "platform/orlith/XEdit.h"
#include "skills/workskill/RequestWorkSkill.h"
#include "skills/workskill/ResponseWorkSkill.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/skills/WorkSkillTestSupport.h"

namespace {

// Checks the two price windows, 226 for setting prices and 227 for requesting a service from a
// seller, and the furnace window 360. The price windows get tables and offers as event data and
// show them in rows, where row r stands for skill type r + 4; requests and saved prices appear as
// workskill records. The furnace tests also need the question box 10, since the furnace's request
// waits for an answer there.
class WorkSkillServiceTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    for (int type = 4; type <= 7; ++type)
      Set("helper.record", "GetWorkSkillDef " + std::to_string(type) + " " + WorkSkillDefHex(type, "技能", ""));
  }
  XEdit* Edit(int wnd, int child) { return dynamic_cast<XEdit*>(At(std::to_string(wnd) + "/" + std::to_string(child))); }
  // Event 180: the seller, then {type, level} pairs.
  void Offer(int wnd, const std::string& hex) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ParseHex(hex, &bytes));
    int count = int(bytes.size());
    // The event carries the addresses of two locals, so a window has to copy what it keeps before
    // the call returns.
    m_vaskel->SendEvent(wnd, 180, int(intptr_t(bytes.data())), int(intptr_t(&count)));
  }
};

TEST_F(WorkSkillServiceTest, APriceTableShowsEachRowsPriceAndKeepsItForTheCraftWindows) {
  m_vaskel->CreateWnd(226);
  SWorkSkillPriceTable table;
  // 1234567 copper is 123 gold, 45 silver and 67 copper; the 100 of row 1 is one silver.
  table.prices[0] = 1234567;
  table.prices[1] = 100;
  table.offered[0] = 1;
  m_vaskel->SendEvent(226, 28, int(intptr_t(&table)), 0);
  struct Case {
    int row;
    const char* texts[3];
    bool readOnly;
  };
  // A price makes its row read-only whether the row is offered or not; row 2 has no price and
  // stays editable.
  const Case cases[] = {{0, {"123", "45", "67"}, true}, {1, {"0", "1", "0"}, true}, {2, {"0", "0", "0"}, false}};
  for (const Case& c : cases)
    for (int k = 0; k < 3; ++k) {
      // A row spans four child ids, the first three being gold, silver and copper: row 1 starts at
      // 7 + 4 = 11.
      XEdit* edit = Edit(226, 7 + 4 * c.row + k);
      EXPECT_EQ(std::string(edit->GetText()), c.texts[k]) << c.row << " " << k;
      EXPECT_EQ(edit->IsReadOnly() != 0, c.readOnly) << c.row;
    }
  EXPECT_EQ(GetWorkSkillPriceTable().prices[0], 1234567u);
  EXPECT_EQ(dynamic_cast<XCheckBox*>(At("226/23"))->GetState(), 1);
  EXPECT_FALSE(At("226/3")->IsEnabled()) << "a row not offered";
  EXPECT_FALSE(At("226/22")->IsVisible());
}

TEST_F(WorkSkillServiceTest, SavingSendsTheRowPricesClampedToTheRecord) {
  Set("workskill", "5 title=大师");
  m_vaskel->CreateWnd(226);
  m_vaskel->ShowWnd(226, 5);
  EXPECT_EQ(Records("sysmsg").back(), "请重新设置工作技能价格！");
  EXPECT_TRUE(At("226/3")->IsVisible()) << "the learnt refine row";
  EXPECT_EQ(std::string(At("226/3")->GetText()), "技能 大师");
  struct Case {
    const char* gold;
    const char* silver;
    const char* copper;
    const char* hex;
  };
  // The price is gold x 10000 + silver x 100 + copper: 1, 2 and 3 make 10203, or 0x27DB, stored
  // low byte first. A sum past 32 bits stops at the highest value and a negative one at 0.
  const Case cases[] = {
      {"1", "2", "3", "db270000"},
      {"999999999", "0", "0", "ffffffff"},
      {"0", "0", "-5", "00000000"},
  };
  for (const Case& c : cases) {
    m_vaskel->ShowWnd(226, 5);
    Edit(226, 7)->SetWindowTextA(c.gold);
    Edit(226, 8)->SetWindowTextA(c.silver);
    Edit(226, 9)->SetWindowTextA(c.copper);
    Click("226/22");
    EXPECT_EQ(Records("workskill").back(), std::string("prices 0 ") + c.hex + std::string(56, '0')) << c.gold;
    EXPECT_FALSE(m_vaskel->IsWndVisible(226));
  }
  Set("stalling", "10001");
  m_vaskel->ShowWnd(226, 5);
  size_t saved = Records("workskill").size();
  Click("226/22");
  EXPECT_EQ(Records("sysmsg").back(), "摆摊时，不能修改工作技能价格！");
  EXPECT_EQ(Records("workskill").size(), saved);
}

TEST_F(WorkSkillServiceTest, AnOfferSetsOnlyTheRowsOfTheFourCraftTypes) {
  auto* wnd = dynamic_cast<CRequestWorkSkill*>(m_vaskel->CreateWnd(227));
  ASSERT_NE(wnd, nullptr);
  // Eight bytes of seller id, low byte first, then the pairs: 0503 is type 5 at level 3, which
  // lands in row 5 - 4 = 1.
  Offer(227, "0500000001000000 0503 0603");
  EXPECT_EQ(wnd->GetSeller(), 0x100000005ull);
  EXPECT_EQ(wnd->GetRowLevel(1), 3);
  EXPECT_EQ(wnd->GetRowLevel(2), 3);
  Offer(227, "0700000000000000 0309 0500 0809");
  EXPECT_EQ(wnd->GetRowLevel(1), 0) << "type 5 at level 0 is not offered";
  EXPECT_EQ(wnd->GetRowLevel(2), 0) << "every row is cleared first";
  for (int r : {0, 3}) EXPECT_EQ(wnd->GetRowLevel(r), 0) << "types 3 and 8 are no rows";
  // Four bytes cannot hold a seller id, so seller 7 from the last offer stands.
  Offer(227, "05000000");
  EXPECT_EQ(wnd->GetSeller(), 7u) << "fewer than 8 bytes are ignored";
}

TEST_F(WorkSkillServiceTest, ARequestGoesOnlyForAnOfferedRow) {
  Set("helper.record", "GetWorkSkillLevelDef 6 2 " + WorkSkillLevelHex("镶嵌师", "", 1, 0));
  m_vaskel->CreateWnd(227);
  // Row 1 gets level 0, which offers nothing, and row 2 gets level 2, whose title its button then
  // shows.
  Offer(227, "0900000000000000 0500 0602");
  m_vaskel->ShowWnd(227, 5);
  size_t before = Records("workskill").size();
  Click("227/3");  // row 1, type 5 at level 0
  EXPECT_EQ(Records("workskill").size(), before);
  EXPECT_TRUE(m_vaskel->IsWndVisible(227));
  EXPECT_EQ(std::string(At("227/4")->GetText()), "技能 镶嵌师");
  ClearTrace();
  // An event without data leaves the offer in place: the request below still names seller 9.
  m_vaskel->SendEvent(227, 180, 0, 0);
  // CreateWnd hands back the window that already exists, and its row 2 asks for type 6.
  dynamic_cast<CRequestWorkSkill*>(m_vaskel->CreateWnd(227))->RequestRow(2);
  EXPECT_EQ(Records("workskill").back(), "service 6 9");
  EXPECT_FALSE(m_vaskel->IsWndVisible(227));
}


// Each price window takes its message-2 listener back when it goes, also one the
// registry refused.
TEST_F(WorkSkillServiceTest, EachPriceWindowUnregistersItsListenerRefusedOrNot) {
  for (int id : {226, 227}) {
    SCOPED_TRACE(id);
    m_host->m_registry.m_refused.insert(PZUV_C13_2);
    ASSERT_NE(m_vaskel->CreateWnd(id), nullptr);
    // Lifted before the window goes, so the refusal touches the registration alone.
    m_host->m_registry.m_refused.clear();
    m_host->m_trace.Clear();
    m_vaskel->DestroyWnd(id);
    EXPECT_EQ(Records("registry"), (std::vector<std::string>{"unregister action 0x0002 13 any"}));
  }
}

// Prepares skill 42 with two cells and a text for item 801, places the player at (100, 100) and
// opens the furnace there; the distance that closes it is measured from that position.
class FurnaceTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Set("item", "801 妖丹 3 1");
    Set("workskill", "42 cells=2");
    Set("workskill.text", "42 801 \"炼成妖灵\"");
    Set("player.pos", "100 100");
    m_vaskel->CreateWnd(10);
    m_vaskel->CreateWnd(360);
    m_vaskel->ShowWnd(360, 5);
  }
};

TEST_F(FurnaceTest, TheFirstItemIsDescribedAndConfirmedBeforeTheRequest) {
  Click("360/4");
  EXPECT_TRUE(Records("msgbox").empty()) << "an empty cell 0 asks nothing";
  // Filling cell 0 is enough to bring up its text, without another event to the window.
  Set("workskill.cell", "42 0 801 3");
  EXPECT_EQ(std::string(At("360/3")->GetText()), "炼成妖灵");
  Click("360/4");
  EXPECT_EQ(Records("msgbox").back(), "您确定要使用3个[妖丹]来炼妖吗?");
  Click("10/2");
  EXPECT_FALSE(HasRecord("workskill", "42 request 01"));
  Click("360/4");
  Click("10/1");
  EXPECT_TRUE(HasRecord("workskill", "42 request 01"));
}

TEST_F(FurnaceTest, AConfirmationAnsweredAfterTheWindowWentSendsNothing) {
  Set("workskill.cell", "42 0 801 1");
  Click("360/4");
  // The question stays on screen after the furnace is hidden, and answering it must not act for a
  // furnace that is no longer open.
  m_vaskel->ShowWnd(360, 0);
  EXPECT_EQ(std::string(At("360/3")->GetText()), "");
  Click("10/1");
  EXPECT_FALSE(HasRecord("workskill", "42 request 01"));
}

TEST_F(FurnaceTest, FifteenCellsAwayCloseTheFurnace) {
  Set("player.pos", "114 100");
  Advance(50);
  EXPECT_TRUE(m_vaskel->IsWndVisible(360)) << "14 cells";
  // The second walk is along y, so the limit holds on both axes; 14 cells are near enough and 15
  // are not.
  Set("player.pos", "100 115");
  Advance(50);
  EXPECT_FALSE(m_vaskel->IsWndVisible(360));
}

}  // namespace
