// The eudemon skill depot as the host sees it: the depot's packets byte for byte, its
// answer reaching the visible depot windows only, and the two depot windows' sale and
// opening rules, confirmations and comprehension.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contract/WindowIds.h"
#include "core/MsgIds.h"
#include "core/Vaskel.h"
#include "metasoul/EudemonDepotBase.h"
#include "metasoul/EudemonSkillDepot.h"
#include "tests/metasoul/EudemonFixture.h"

namespace {

// Scenario keys fill the depot and the purse, then window events, clicks or server messages drive
// windows 901 and 907 and the depot singleton. The outcome is read back from the host's trace:
// packets, system messages, message box texts and registry calls. A sale or an opening started in
// a window first passes through the message box, whose first button lets the request go out.
// Records pile up until Clear(), so an exact comparison depends on where the last Clear() stands.
class EudemonDepotTest : public EudemonTest {
 protected:
  void SetUp() override {
    EudemonTest::SetUp();
    ASSERT_NE(m_vaskel->CreateWnd(WND_MSGBOX), nullptr);
    ASSERT_NE(m_vaskel->CreateWnd(WND_EUDEMON_SKILL_DEPOT), nullptr);
    ASSERT_NE(m_vaskel->CreateWnd(WND_EUDEMON_SKILL_DIGEST), nullptr);
    // Ten open cells are the starting point; tests that need 6 or 36 set the key again before they
    // show the window.
    Set("eudemon.depot.open", "10");
  }
  // A depot item in a cell, of skill id with its quality and prices.
  void Stored(int cell, int skill, int quality, int gold, int silver, bool paysSilver = false) {
    Set("eudemon.skilldef", std::to_string(skill) + " quality=" + std::to_string(quality) + " name=技能" +
                                std::to_string(skill) + " gold=" + std::to_string(gold) + " silver=" +
                                std::to_string(silver));
    // Decimal 100 is 0x64, so the item in cell 0 gets id 0x5064. Grade 1 goes into the object's
    // flags, and paysSilver adds 8 to make 9; that flag decides which of the two prices the sale
    // pays.
    SkillObject(100 + cell, skill, 1, "0,0,0,0,0", paysSilver);
    Set("eudemon.depot", std::to_string(cell) + " 7001 1 " + Id(100 + cell));
  }
  // Gives the latest packet, or an empty string if there is none. After a refused request it still
  // returns the packet before it, so refusals are checked by counting the records instead.
  std::string Sent() { return Records("sent").empty() ? "" : Records("sent").back(); }
  void SellOne(int wnd, int cell) {
    // Must match the id that Stored gives the cell. The event carries the address of this
    // variable, not the id itself.
    u64 id = 0x5000 + 100 + cell;
    m_vaskel->SendEvent(wnd, CEudemonDepotBase::EVENT_SELL_ONE, int(intptr_t(&id)), 0);
  }
};

TEST_F(EudemonDepotTest, DepotRequestsAreWrittenByteForByte) {
  Stored(0, 11, 1, 10, 0);
  CEudemonSkillDepot* depot = CEudemonSkillDepot::GetInstance();
  depot->RequestOpenSlot(1);
  // Little-endian throughout: 96 10 is the message id 0x1096, 03 00 the operation that opens
  // cells, and the 01 at offset 12 the count asked for.
  EXPECT_EQ(Sent(), "5.5 0500050096100300000000000100000000000000");
  depot->RequestSell(0x5064, 0, 0);
  // Operation 4 sells one item: the quality stands at offset 8, here 0, and the item id 0x5064
  // follows at offset 10 as 64 50.
  EXPECT_EQ(Sent(), "5.5 050005009610040000006450000000000000000000000000000000000000");
  depot->RequestSellAll(3);
  EXPECT_EQ(Sent(), "5.5 05000500961005000300");
  const size_t sent = Records("sent").size();
  depot->RequestSell(0x5064, 0, 6);
  depot->RequestSellAll(6);
  EXPECT_EQ(Records("sent").size(), sent) << "a quality above 5 sends nothing";
  // Quality 1 is in range here, but no depot cell holds this id, so the request ends in a message
  // and no packet.
  depot->RequestSell(0x9999, 0, 1);
  EXPECT_EQ(Records("sysmsg").back(), "只允许出售守护神技能仓库的物品");
  EXPECT_EQ(Records("sent").size(), sent);
}

TEST_F(EudemonDepotTest, StoppingAlwaysReachesTheRegistryAndStartingStopsFirst) {
  CEudemonSkillDepot* depot = CEudemonSkillDepot::GetInstance();
  Clear();
  depot->StopListen();
  depot->StopListen();  // nothing registered any more: the host is still told
  // Accounts for the third removal in the list: starting takes the listener back before it
  // registers it, so a repeated start does not leave two.
  ASSERT_TRUE(depot->StartListen());
  EXPECT_EQ(Records("registry"),
            (std::vector<std::string>{"unregister action 0x1096 3 any", "unregister action 0x1096 3 any",
                                      "unregister action 0x1096 3 any",
                                      "register action 0x1096 3 any CEudemonSkillDepot::OnAction"}));
}

// The depot's listener is unregistered at every hide; the actor update with the source
// it was asked with, once, and not again until a showing asks anew.
TEST_F(EudemonDepotTest, HidingTheDigestUnregistersTheDepotListenerAndTheActorUpdateItAskedFor) {
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DIGEST, SHOW_MODE_SHOW);
  const std::vector<std::string> expected[] = {
      {"unregister update 0x0001 7 object", "unregister update 0x1035 3 gamedata"},
      {"unregister update 0x0001 7 object"},
  };
  for (int hide = 0; hide < 2; ++hide) {
    Clear();
    // Event 99 with a first argument of 0 is the hide notice. Sent directly, it runs the hide
    // handling twice with no show between, which is what tells the two expected lists apart.
    m_vaskel->SendEvent(WND_EUDEMON_SKILL_DIGEST, 99, 0, 0);
    EXPECT_EQ(Records("registry"), expected[hide]) << "hide " << hide;
  }
}

TEST_F(EudemonDepotTest, AnOpeningAnswerReachesOnlyVisibleDepotWindows) {
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DEPOT, SHOW_MODE_SHOW);
  Clear();
  // Operation 3, result 1, count 1, 0.
  Action(PZUV_EUDEMONSKILL, "0300010000000100000000000000");
  // Window 901 exists too but was not shown, so the line from 907 has to be the whole log.
  EXPECT_EQ(Records("log"), std::vector<std::string>{"仓库开启功能测试 1,1,0,wndid=907"});
  Clear();
  Action(PZUV_EUDEMONSKILL, "03000100000001000000");  // shorter than 14 bytes
  // Full length, but operation 4 is not an opening answer, so it must leave the log empty as well.
  Action(PZUV_EUDEMONSKILL, "0400010000000100000000000000");
  EXPECT_TRUE(Records("log").empty());
}

TEST_F(EudemonDepotTest, SalesStayWithinTheMoneyLimits) {
  // Gold may reach 99999999: 99999989 + 10 just fits, while 11 would make 100000000. Silver may
  // reach 200000: 199990 + 10 fits and 11 does not. Cells 0 and 2 hold the items that fit, cells 1
  // and 3 those one over.
  Set("money", "99999989");
  Set("attr.1098", "199990");
  Stored(0, 11, 1, 10, 0);
  Stored(1, 12, 1, 11, 0);
  Stored(2, 13, 1, 0, 10, true);
  Stored(3, 14, 1, 0, 11, true);
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DIGEST, SHOW_MODE_SHOW);
  Clear();
  SellOne(WND_EUDEMON_SKILL_DIGEST, 0);
  EXPECT_TRUE(HasRecord("msgbox", "你将要出售的守护神技能为（技能11）,可获得10金币"));
  EXPECT_FALSE(At("901/15")->IsEnabled()) << "window 901 disables its buttons for one sale";
  Click("10/1");
  // Unlike the direct request with quality 0, a sale from window 901 puts 5 at offset 8.
  EXPECT_EQ(Sent(), "5.5 050005009610040005006450000000000000000000000000000000000000");
  EXPECT_TRUE(At("901/15")->IsEnabled());
  struct {
    int cell;
    const char* refusal;
  } refused[] = {{1, "您身上携带的金钱达到上限"}, {3, "您身上携带的官银达到上限"}};
  for (const auto& c : refused) {
    // Clearing on each pass keeps the confirmation of the first sale out of the msgbox check.
    Clear();
    SellOne(WND_EUDEMON_SKILL_DIGEST, c.cell);
    EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{c.refusal}) << c.cell;
    EXPECT_TRUE(Records("msgbox").empty()) << c.cell;
  }
  Clear();
  SellOne(WND_EUDEMON_SKILL_DIGEST, 2);
  EXPECT_TRUE(HasRecord("msgbox", "你将要出售的守护神技能为（技能13）,可获得10官银"));
}

TEST_F(EudemonDepotTest, TheSettingKeepsHighQualitiesOutOfSales) {
  Stored(0, 11, 5, 10, 0);
  Stored(1, 12, 0, 20, 0);
  Stored(2, 13, 2, 30, 0);
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DEPOT, SHOW_MODE_SHOW);
  Clear();
  // The setting is left as the window has it, and that already shuts out quality 5.
  SellOne(WND_EUDEMON_SKILL_DEPOT, 0);
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"该技能物品品质较高，请重新设定可出售技能的品质"});
  EXPECT_TRUE(At("907/3")->IsEnabled()) << "window 907 keeps its buttons for one sale";
  // Selling by quality is offered once every cell is open.
  Set("eudemon.depot.open", "36");
  // Changing the key alone does not swap the buttons; the window has to be shown again to take up
  // the new count.
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DEPOT, SHOW_MODE_HIDE);
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DEPOT, SHOW_MODE_SHOW);
  EXPECT_FALSE(At("907/4")->IsVisible());
  ASSERT_TRUE(At("907/5")->IsVisible());
  Clear();
  Click("907/5");
  // Qualities 0 and 2 count, for 20 + 30 = 50 gold. The quality 5 item stays out of both the
  // number and the sum.
  EXPECT_TRUE(HasRecord("msgbox", "注意:你将要出售技能仓库中的大量技能(根据品质设定)。总共2个可获得50金币和0官银"));
  Click("10/2");
  EXPECT_TRUE(Records("sent").empty()) << "the second button sends nothing";
  EXPECT_TRUE(At("907/5")->IsEnabled());
}

TEST_F(EudemonDepotTest, OpeningACellCostsItsPriceInSilverAndCoins) {
  // The argument is the number of the cell to open, counted from 1. All three prices fit (n - 6) *
  // (n - 5): 1 * 2, 4 * 5 and 30 * 31.
  EXPECT_EQ(CEudemonDepotBase::OpenPrice(7), 2u);
  EXPECT_EQ(CEudemonDepotBase::OpenPrice(10), 20u);
  EXPECT_EQ(CEudemonDepotBase::OpenPrice(36), 930u);
  Set("eudemon.depot.open", "6");
  // Silver and coins are added together against the price: 1 + 0 falls short of 2, and the single
  // coin set further down makes 1 + 1, which is enough.
  Set("attr.1098", "1");
  Set("attr.1071", "0");
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DEPOT, SHOW_MODE_SHOW);
  Clear();
  Click("907/4");
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"开启第7个仓位,您的官银或文钱不足2文"});
  Set("attr.1071", "1");
  Click("907/4");
  EXPECT_TRUE(HasRecord("msgbox", "你将要开启第7个守护神技能仓位,将花费2官银/文钱"));
  Click("10/1");
  EXPECT_EQ(Sent(), "5.5 0500050096100300000000000100000000000000");
}

TEST_F(EudemonDepotTest, AwayFromTheNpcNothingIsAsked) {
  Stored(0, 11, 1, 10, 0);
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DEPOT, SHOW_MODE_SHOW);
  // AtNpc() put the player at 180 515, so this is 15 further along the first coordinate on the
  // same map.
  Set("player.pos", "195 515");
  Clear();
  Click("907/4");
  EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{"您离NPC的距离太远了，请走近一点再操作吧"});
  EXPECT_TRUE(Records("msgbox").empty());
}

TEST_F(EudemonDepotTest, ShowingWindow907BringsUpTheEudemonPageAndTellsWindow901) {
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DIGEST, SHOW_MODE_SHOW);
  Clear();
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DEPOT, SHOW_MODE_SHOW);
  EXPECT_FALSE(m_vaskel->IsWndVisible(WND_EUDEMON_SKILL_DIGEST)) << "one eudemon window at a time";
  const std::vector<std::string> events = Records("event");
  // Showing 907 may raise other events too, so these two are searched for and their order is left
  // open.
  EXPECT_NE(std::find(events.begin(), events.end(), "901:2000 5 0"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "319:1001 0 0"), events.end());
}

TEST_F(EudemonDepotTest, ComprehensionSendsItsPaymentAndMode) {
  Set("workskill", "60");
  Set("attr.1087", "2");
  Set("eudemon.comprehend", "2 300 40");
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DIGEST, SHOW_MODE_SHOW);
  EXPECT_EQ(Text("901/21"), "") << "the show notice comes before the window is up";
  // The label is filled only by this update; without it the text would still be empty after the
  // show.
  m_host->m_registry.DeliverUpdate(PZUV_ACTORUPDATE, {});
  EXPECT_EQ(Text("901/21"), "单次领悟花费：300金币");
  Click("901/20");
  EXPECT_EQ(Text("901/21"), "单次领悟花费：40官银/文钱");
  Click("901/20");
  EXPECT_EQ(Text("901/21"), "单次领悟花费：40官银/文钱") << "pressing the checked box keeps it";
  Clear();
  Click("901/23");
  // Twenty bytes, read as five little-endian words: 0, 1, 1, 0, 0.
  EXPECT_EQ(Records("workskill"), std::vector<std::string>{"60 request 0000000001000000010000000000000000000000"});
}

}  // namespace

namespace {

// A confirmation the message box dropped unanswered leaves no button disabled once the
// window shows again.
TEST_F(EudemonDepotTest, ButtonsComeBackAfterADroppedConfirmation) {
  Set("attr.1098", "100");
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DIGEST, SHOW_MODE_SHOW);
  Click("901/14");
  ASSERT_FALSE(At("901/14")->IsEnabled());
  // Event 11 makes the box drop its question. No answer reaches window 901, so it is the next show
  // that has to enable the buttons.
  m_vaskel->SendEvent(WND_MSGBOX, 11, 0, 0);
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DIGEST, SHOW_MODE_HIDE);
  m_vaskel->ShowWnd(WND_EUDEMON_SKILL_DIGEST, SHOW_MODE_SHOW);
  EXPECT_TRUE(At("901/14")->IsEnabled());
  EXPECT_TRUE(At("901/15")->IsEnabled());
}

}  // namespace
