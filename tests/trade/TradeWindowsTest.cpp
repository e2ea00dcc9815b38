// The mall, its confirmation, icon and withdraw window, the item exchange and the year
// auction, driven as the host drives them.
#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "contract/WindowIds.h"
#include "controls/ViewBoxButton.h"
#include "login/VekAuthSignature.h"
#include "platform/orlith/XChat.h"
#include "tests/support/WindowWithoutChild.h"
#include "tests/trade/TradeFixture.h"
#include "trade/ItemExchangeWnd.h"
#include "trade/TradeCityData.h"
#include "trade/TradeCityWithDrawWnd.h"
#include "trade/TradeCityWnd.h"
#include "trade/YearAuctionWnd.h"

namespace {

// The goods cells of the mall, the two shops and the item exchange are looked up one by
// one where they are drawn or marked: a layout without them still makes each window,
// which shows as ever.
TEST_F(TradeTest, LayoutsWithoutGoodsCellsStillMakeTheWindows) {
  // Each row pairs a window id with the exact start of its cells' declaration in the layout. Every
  // text begins with ItemViewBox, because the loop swaps just that word.
  const struct {
    int wnd;
    const char* cells;
  } windows[] = {{220, "ItemViewBox 18 \"Goods\""},
                 {306, "ItemViewBox 26 \"Goods\""},
                 {378, "ItemViewBox 28 \"Goods\""},
                 {396, "ItemViewBox 10 \"Cells\" {\n    rect = 0, 0, 32, 32"}};
  for (const auto& w : windows) {
    SCOPED_TRACE(w.wnd);
    // gtest has already run SetUp once, so each pass first tears that client down and builds a new
    // one. The last pass leaves its client up for gtest's own TearDown, which keeps the two calls
    // balanced.
    ModuleTest::TearDown();
    TradeTest::SetUp();  // a fresh client folder for each edit
    std::string to = w.cells;
    // Only the class word changes: `ItemViewBox 18 "Goods"` becomes `XWindow 18 "Goods"`. The
    // child keeps its id and name but is a plain window, so a lookup that expects a goods cell has
    // to cope with a different type.
    to.replace(0, std::string("ItemViewBox").size(), "XWindow");
    EditLayout(w.cells, to);
    // The client starts only after the layout has been edited, so the windows created below are
    // built from the changed text.
    StartWithItems();
    ASSERT_NE(m_vaskel->CreateWnd(w.wnd), nullptr);
    m_vaskel->ShowWnd(w.wnd, 5);
    EXPECT_EQ(m_vaskel->IsWndVisible(w.wnd), 1);
  }
}

// The mall, its preview, confirmation and withdraw windows and the roaming trader and its
// dialog are made without the buttons they only connect.
TEST_F(TradeTest, AButtonOrTextTheLayoutLeavesOutDoesNotStopTheWindow) {
  StartWithItems();
  const struct {
    int wnd;
    int child;
  } cases[] = {
      {WND_TRADE_CITY, 0},          {WND_TRADE_CITY, 2},          {WND_TRADE_CITY, 10},  // close, buy, quantity
      {WND_TRADE_CITY_PREVIEW, 0},                                                       // close
      {WND_TRADE_CITY_CONFIRM, 0},  {WND_TRADE_CITY_CONFIRM, 1},                         // OK, cancel
      {WND_TRADE_CITY_WITHDRAW, 0}, {WND_TRADE_CITY_WITHDRAW, 26}, {WND_TRADE_CITY_WITHDRAW, 32},  // close, pages
      {WND_YUNYO_TRADER, 3},        {WND_YUNYO_TRADER, 36},                              // close, buy
      {WND_YUNYO_TRADER_BUY, 0},    {WND_YUNYO_TRADER_BUY, 9},    {WND_YUNYO_TRADER_BUY, 1},  // both pays, cancel
      {WND_DISCOUNT_SHOP_BUY, 1},   {WND_EXCHANGE_SHOP_BUY, 1},                          // cancel
  };
  // EXPECT rather than ASSERT lets the remaining pairs run after a failure, and the message names
  // the window and child at fault.
  for (const auto& c : cases) EXPECT_TRUE(MadeWithoutChild(m_vaskel, c.wnd, c.child)) << c.wnd << " without " << c.child;
}

// Starts the client with the small goods table and leaves the mall (220) shown. Its icon (221),
// confirmation (222) and preview (270) exist beforehand, because mall actions send events to them
// and the tests read their children. The show in SetUp already sends one packet, which tests that
// count "sent" records must include.
class MallTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    StartWithItems();
    for (int id : {221, 222, 270}) ASSERT_NE(m_vaskel->CreateWnd(id), nullptr) << id;
    // The cast gives null if window 220 is of another class. The ASSERT then ends the set-up
    // before Press or a test can use the pointer.
    m_mall = dynamic_cast<CTradeCityWnd*>(m_vaskel->CreateWnd(220));
    ASSERT_NE(m_mall, nullptr);
    m_vaskel->ShowWnd(220, 5);
  }
  // A press on a goods cell of the page shown.
  void Press(int cell, uint32_t button = MOUSE_LEFT) { m_mall->Grid().OnCellMouseDown(button, 0, 0, 0, cell); }
  // Borrowed from the window manager; the fixture never deletes it.
  CTradeCityWnd* m_mall = nullptr;
};

TEST_F(MallTest, ShowAsksTheBalanceAndFillsTheFirstCategory) {
  // After the message number 0x106B (6b10, low byte first) come the request kind 3, two zero bytes
  // and 7, the number on the first line of the goods table.
  EXPECT_TRUE(HasRecord("sent", "5.5 050005006b100300000007000000"));
  EXPECT_EQ(m_mall->Grid().GetGoodsCount(), 3);
  EXPECT_EQ(Text("220/13"), "1/1");
  EXPECT_EQ(Text("220/8"), "0");
  // Kind 4 carries the balance as a 32-bit value at offset 8, so 12 bytes are its least size.
  auto b = Reply(4, 12);
  Put<int32_t>(b, 8, 1234567);
  Action(b);
  EXPECT_EQ(Text("220/15"), "1,234,567");
  m_vaskel->ShowWnd(220, 0);
  Put<int32_t>(b, 8, 5);
  Action(b);
  EXPECT_EQ(Text("220/15"), "1,234,567") << "a hidden mall does not listen";
}

TEST_F(MallTest, EveryHideUnregistersTheMessageListenerRegisteredOrNot) {
  m_vaskel->ShowWnd(220, 0);
  // SetUp's show has already left registry records. Clearing the trace after the first hide means
  // the exact comparison sees only what the second hide does.
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(220, 99, 0, 0);
  EXPECT_EQ(Records("registry"), std::vector<std::string>{"unregister action 0x106B 3 gamedata"});
}

TEST_F(MallTest, EveryShowRegistersTheMessageListenerRegisteredOrNot) {
  m_host->m_trace.Clear();
  // Event 99 takes 1 for a show and 0 for a hide. The mall is already visible here, so this is a
  // repeated show, and it must register once more rather than skip the call.
  m_vaskel->SendEvent(220, 99, 1, 0);
  EXPECT_EQ(Records("registry"),
            std::vector<std::string>{"register action 0x106B 3 gamedata CTradeCityWnd::__RegisterTradeCityMsg"});
}

// A page holds 36 goods and the page count is goods / 36 + 1 in whole numbers: 0 gives 1, 36 gives
// 2 and 37 gives 2. An exact multiple therefore ends on an empty page, which the check on cell 0
// tells apart from the 37th goods.
TEST_F(MallTest, PagesFollowTheGoodsCount) {
  const struct {
    int goods;
    const char* first;
    int lastPage;
  } rows[] = {{0, "1/1", 0}, {36, "1/2", 1}, {37, "1/2", 1}};
  for (const auto& r : rows) {
    // The number on the first line differs for each table: 100, 136 and 137.
    std::string table = "v, " + std::to_string(100 + r.goods) + "\n";
    for (int i = 0; i < r.goods; ++i) table += std::to_string(i + 10) + ", 501, 0, 5, 100, -1, 0, 1, 0, 0, 0, -1\n";
    // Mask 8 keeps this goods out of the category shown, so the table has a row while the page
    // stays empty.
    if (r.goods == 0) table += "1, 501, 0, 5, 100, -1, 0, 8, 0, 0, 0, -1\n";
    WriteWorkFile("Data/scp/tradecityitem.cse", table);
    g_TradeCityData.LoadScript(m_host->m_pScriptFiles);
    // The grid is filled on show, so a newly loaded table appears only after the mall has been
    // hidden and shown again.
    m_vaskel->ShowWnd(220, 0);
    m_vaskel->ShowWnd(220, 5);
    EXPECT_EQ(Text("220/13"), r.first) << r.goods;
    Click("220/12");
    EXPECT_EQ(m_mall->Grid().GetPage(), r.lastPage) << r.goods;
    auto* cell = dynamic_cast<CViewBoxButton*>(m_mall->Grid().GetCell(0));
    // With 36 goods the second page exists but its first cell has neither picture nor item; with
    // 37 it holds the last goods. With none, the click on the next-page button stays on page 0.
    EXPECT_EQ(cell->GetBitmapUp() != nullptr || cell->GetItemID() != 0, r.goods == 37) << "page 2 of " << r.goods;
  }
}

// A left press adds 1 and a right press adds 10, and the sum is capped at the item's stack.
// Pressing a different goods starts again from nothing, so going from goods 2 back to goods 1
// gives 1, not 11.
TEST_F(MallTest, ClicksCountByButtonUpToTheStack) {
  for (int expected : {10, 20, 20}) {  // goods 1, stack 20
    Press(0, MOUSE_RIGHT);
    EXPECT_EQ(m_mall->GetQuantity(), expected);
  }
  Press(1, MOUSE_RIGHT);  // goods 2, stack 10
  EXPECT_EQ(m_mall->GetQuantity(), 10);
  Press(1, MOUSE_RIGHT);
  EXPECT_EQ(m_mall->GetQuantity(), 10) << "capped at the stack";
  // Label 8 is the unit price after discount: 500 at 80 % is 400. Label 17 is the total, 400 * 10
  // = 4,000.
  EXPECT_EQ(Text("220/8"), "400");
  EXPECT_EQ(Text("220/17"), "4,000");
  // The press also passes the goods id to the preview window as its event 1.
  EXPECT_TRUE(HasRecord("event", "270:1 2 0"));
  Press(0);
  EXPECT_EQ(m_mall->GetSelectedGoods(), 1);
  EXPECT_EQ(m_mall->GetQuantity(), 1);
  Press(0, MOUSE_RIGHT);
  EXPECT_EQ(m_mall->GetQuantity(), 11);
  Retype("220/10", "5");
  EXPECT_EQ(Text("220/17"), "500") << "typed quantities total without separators";
}

// Adding 10 to 2147483647 or 2147483646 does not fit an int, so the cap has to hold without
// relying on that sum. At the other end -2147483648 + 10 = -2147483638 fits, and as there is no
// lower bound on a click the negative quantity stays.
TEST_F(MallTest, AClickAfterAnExtremeTypedQuantityStopsAtTheStack) {
  for (const char* typed : {"2147483647", "2147483646", "-2147483648"}) {
    Press(0);  // goods 1, stack 20
    Retype("220/10", typed);
    Press(0, MOUSE_RIGHT);
    const int expected = typed[0] == '-' ? -2147483638 : 20;
    EXPECT_EQ(m_mall->GetQuantity(), expected) << typed;
    EXPECT_EQ(Text("220/10"), std::to_string(expected)) << typed;
  }
}

TEST_F(MallTest, PriceQueriesWaitAtLeast1001Ms) {
  auto queries = [&] {
    int n = 0;
    // Counts the sent packets of request kind 6, adding 1 for each record that contains the
    // prefix.
    for (const auto& s : Records("sent")) n += s.find("050005006b100600") != std::string::npos;
    return n;
  };
  Press(2);  // goods 3: its price may change
  EXPECT_EQ(queries(), 1);
  // The price query ends with the goods id, 3, after the table number 7.
  EXPECT_TRUE(HasRecord("sent", "5.5 050005006b1006000000070000" "0003000000"));
  EXPECT_EQ(Text("220/8"), "0") << "the reply shows the price";
  Tick(1000);
  // Exactly 1000 ms after the query is still too soon. This press sends nothing and shows the
  // table's price, 1200; one more millisecond allows the next query.
  Press(2);
  EXPECT_EQ(queries(), 1);
  EXPECT_EQ(Text("220/8"), "1200");
  Tick(1);
  Press(2);
  EXPECT_EQ(queries(), 2);
  // Kind 12 carries the goods id at offset 8 and the new price at 12. The quantity is 3 by then
  // because each of the three presses counted, including the one that sent no query.
  auto b = Reply(12, 16);
  Put<uint32_t>(b, 8, 3);
  Put<int32_t>(b, 12, 900);
  Action(b);
  EXPECT_EQ(Text("220/8"), "900");
  EXPECT_EQ(Text("220/10"), "3");
  // A price for goods 1 arrives while goods 3 is selected. It must not touch the table, where
  // goods 1 still costs 100.
  Put<uint32_t>(b, 8, 1);
  Put<int32_t>(b, 12, 5);
  Action(b);
  EXPECT_EQ(g_TradeCityData.FindGoods(1)->price, 100) << "not the selected goods";
  // One byte short of the 16 that kind 12 needs, so the price field is cut off. No check follows:
  // the delivery only has to return.
  Action(std::vector<uint8_t>(b.begin(), b.begin() + 15));
}

// The checks run in the order selection, quantity, stack, level, bag space, and the first to fail
// shows its tip and stops. Each step below mends just the condition that stopped the one before,
// so changing the order changes the tips.
TEST_F(MallTest, BuyChecksInOrderThenHandsOver) {
  Click("220/2");
  EXPECT_EQ(LastTip(), "请选择要购买的物品!");
  Press(0);  // goods 1, stack 20
  Retype("220/10", "0");
  Click("220/2");
  EXPECT_EQ(LastTip(), "请决定物品的购买个数!");
  // 30 is over the stack of 20. The purchase stops, but the quantity, the edit and the total are
  // all brought back to the limit: 20 * 100 = 2,000.
  Retype("220/10", "30");
  Click("220/2");
  EXPECT_EQ(LastTip(), "此物品每次只能购买20个, 请分多次购买!");
  EXPECT_EQ(m_mall->GetQuantity(), 20);
  EXPECT_EQ(Text("220/10"), "20");
  EXPECT_EQ(Text("220/17"), "2,000");
  EXPECT_FALSE(HasRecordStarting("event", "222:"));
  Press(1);  // goods 2, purchase level 31
  Click("220/2");
  EXPECT_EQ(LastTip(), "您的等级还没有达到该物品的购买要求!");
  Set("player.level", "31");
  Set("bag.size", "0");
  // One piece of goods 2, whose stack is 10, needs one slot, and the bag has none.
  Click("220/2");
  EXPECT_EQ(LastTip(), "背包空间不足, 请确认背包有 1 个空位!");
  Set("bag.size", "36");
  Click("220/2");
  // The confirmation receives the goods id 2 and quantity 1, then takes the mall's place on
  // screen.
  EXPECT_TRUE(HasRecord("event", "222:1 2 1"));
  EXPECT_TRUE(m_vaskel->IsWndVisible(222));
  EXPECT_FALSE(m_vaskel->IsWndVisible(220));
}

// An item record whose stack is not a whole positive count gives no count of slots: the
// purchase stops with the data tip and nothing goes to the server.
TEST_F(MallTest, ConfirmationRefusesAnItemWithoutAStack) {
  for (const char* stack : {"0", "-1"}) {
    Set("item", std::string("501 \"回城符\" 2 1 stack=") + stack);
    // Event 1 opens the confirmation with a goods id and a quantity, here 25 of goods 1, without
    // going through the mall's own checks.
    m_vaskel->SendEvent(222, 1, 1, 25);
    // Both counts are taken after opening and before the click, so the comparison covers only what
    // OK does.
    const size_t tips = Records("msgbox").size(), sent = Records("sent").size();
    Click("222/0");
    EXPECT_EQ(Records("msgbox").size(), tips + 1) << stack;
    EXPECT_EQ(LastTip(), "所选物品数据有误, 请与客服联系!") << stack;
    EXPECT_EQ(Records("sent").size(), sent) << stack;
  }
}

TEST_F(MallTest, ConfirmationSendsTheBuyAndReportsTheResult) {
  // A stack of 10 makes 25 pieces need three slots, rounded up. A bag of 2 is therefore refused
  // and a bag of 3 is accepted.
  Set("item", "501 \"回城符\" 2 1 stack=10");
  m_vaskel->SendEvent(222, 1, 1, 25);
  EXPECT_EQ(Text("222/3"), "[回城符] x 25");
  EXPECT_EQ(Text("222/5"), "2500");
  Set("bag.size", "2");
  Click("222/0");
  EXPECT_EQ(LastTip(), "背包空间不足, 请确认背包有 3 个空位!");
  Set("bag.size", "3");
  Click("222/0");
  // Request kind 1 carries the table number 7, goods 1, quantity 25 (0x19) and unit price 100
  // (0x64).
  EXPECT_EQ(LastSent(), "5.5 050005006b10010000000700000001000000190000006400" "0000");
  Click("222/0");
  // The two packets are the mall's request on show in SetUp and the purchase. A second click
  // before the reply must not buy twice.
  EXPECT_EQ(Records("sent").size(), 2u) << "OK stays disabled";
  // Kind 1 answers a purchase with a result code in byte 8 and a 32-bit value at offset 12. For
  // code 1 that value is the number of free slots needed. The confirmation then closes and the
  // mall comes back.
  auto b = Reply(1, 16);
  b[8] = 1;
  Put<uint32_t>(b, 12, 2);
  Action(b);
  EXPECT_EQ(LastTip(), "背包空间不足, 请确认背包有 2 个空位!");
  EXPECT_FALSE(m_vaskel->IsWndVisible(222));
  EXPECT_TRUE(m_vaskel->IsWndVisible(220));
  EXPECT_TRUE(HasRecord("event", "220:1 0 0"));
  // While the client's own window 999999 shows, a hidden confirmation only reports.
  Set("hostwnd", "999999 visible=1");
  m_vaskel->ShowWnd(220, 0);
  b[8] = 3;
  Action(b);
  EXPECT_EQ(LastTip(), "很抱歉, 所选物品已经停止发售!");
  EXPECT_FALSE(m_vaskel->IsWndVisible(220));
  // Goods 99 is not in the table, and the next event asks for a quantity of 0. Neither may bring
  // up the confirmation.
  m_vaskel->SendEvent(222, 1, 99, 1);
  m_vaskel->SendEvent(222, 1, 1, 0);
  EXPECT_FALSE(m_vaskel->IsWndVisible(222)) << "unknown goods or no quantity";
}

// The icon toggles the mall: a click shows it and the next one hides it. It refuses while the
// confirmation is visible, and on the listed maps when zone.kind is 2. The rows stand on both
// sides of each edge: 382 alone, 425 to 430 and 433 to 436.
TEST_F(MallTest, IconRefusesWhileConfirmingAndOnTheCrossServerMaps) {
  m_vaskel->ShowWnd(220, 0);
  m_vaskel->ShowWnd(221, 5);
  m_vaskel->ShowWnd(222, 5);
  Click("221");
  EXPECT_EQ(LastTip(), "请先关闭, 商城确定窗口!");
  EXPECT_FALSE(m_vaskel->IsWndVisible(220));
  m_vaskel->ShowWnd(222, 0);
  Set("zone.kind", "2");
  const struct {
    int map;
    bool refused;
  } kMaps[] = {{381, false}, {382, true}, {383, false}, {424, false}, {425, true}, {426, true}, {427, true},
               {428, true},  {429, true}, {430, true},  {431, false}, {432, false}, {433, true}, {434, true},
               {435, true},  {436, true}, {437, false}};
  for (const auto& c : kMaps) {
    // LastTip gives an empty string when there are no records, so clearing the trace lets an
    // allowed map be checked as "no tip" and not against the previous refusal.
    m_host->m_trace.Clear();
    m_vaskel->ShowWnd(220, 0);
    Set("player.map", std::to_string(c.map));
    Click("221");
    EXPECT_EQ(LastTip(), c.refused ? "跨服战场不能使用商城！" : "") << "map " << c.map;
    EXPECT_EQ(m_vaskel->IsWndVisible(220), c.refused ? 0 : 1) << "map " << c.map;
  }
  m_vaskel->ShowWnd(220, 0);
  Set("player.map", "425");
  // Map 425 was refused above with zone.kind 2. With 1 the same map opens the mall, so the map
  // number alone does not decide.
  Set("zone.kind", "1");
  Click("221");
  EXPECT_TRUE(m_vaskel->IsWndVisible(220));
  Click("221");
  EXPECT_FALSE(m_vaskel->IsWndVisible(220));
}

TEST_F(TradeTest, PreviewBitmapsAreFiledUnderThePreviewId) {
  // Loaded from the item's file (503), asked for by the preview id (77).
  std::ifstream in(WorkPath("Data/pic/TradeCity/sBmp/5003.bmp"), std::ios::binary);
  // The picture is written before the client starts. That is why this test builds on TradeTest:
  // MallTest's SetUp would already have started the client.
  WriteWorkFile("Data/pic/TradeCity/sBmp/503.bmp", std::string(std::istreambuf_iterator<char>(in), {}));
  StartWithItems();
  ASSERT_NE(m_vaskel->CreateWnd(220), nullptr);
  ASSERT_NE(g_TradeCityData.GetPreviewImage(3), nullptr);
  m_vaskel->CreateWnd(270);
  m_vaskel->SendEvent(270, 1, 3, 0);
  EXPECT_TRUE(m_vaskel->IsWndVisible(270));
  XWindow* image = At("270/2");
  EXPECT_TRUE(image->IsVisible());
  EXPECT_NE(image->GetBitmap(), nullptr);
  EXPECT_TRUE(HasRecord("preview", "pet 3 reset"));
  m_vaskel->ShowWnd(270, 0);
  EXPECT_EQ(image->GetBitmap(), nullptr) << "hiding clears the picture";
}

TEST_F(MallTest, PreviewShowsModelsAndBitmaps) {
  // The goods' preview kind decides what is shown: goods 2 has kind 1 and shows model 3101, goods
  // 3 has kind 2 and asks for a bitmap, and goods 1 has kind 0, which hides the window.
  m_vaskel->SendEvent(270, 1, 2, 0);  // a model
  EXPECT_TRUE(m_vaskel->IsWndVisible(270));
  EXPECT_TRUE(HasRecord("preview", "pet 3 model 3101"));
  m_vaskel->SendEvent(270, 1, 3, 0);  // a bitmap that the table has none for
  EXPECT_TRUE(m_vaskel->IsWndVisible(270));
  m_vaskel->SendEvent(270, 1, 1, 0);
  EXPECT_FALSE(m_vaskel->IsWndVisible(270));
}

// ---- Withdraw --------------------------------------------------------------------------------

class WithdrawTest : public MallTest {
 protected:
  void SetUp() override {
    MallTest::SetUp();
    // The withdraw window (223) is opened by the mall's own button, so its requests on show follow
    // the mall's in the trace.
    Click("220/1");
    ASSERT_TRUE(m_vaskel->IsWndVisible(223));
  }
  // Gives every balance label a known value: 800 points from kind 5, then 20000, 1, 2 and 3 from
  // kind 6, and 300 coins from kind 10. The withdraw buttons' balance checks depend on these, so
  // tests that click them call this first.
  void Balances() {
    auto b = Reply(5, 12);
    Put<int32_t>(b, 8, 800);
    Action(b);
    b = Reply(6, 24);
    for (int i = 0; i < 4; ++i) Put<int32_t>(b, 8 + 4 * i, i == 0 ? 20000 : i);
    Action(b);
    b = Reply(10, 12);
    Put<int32_t>(b, 8, 300);
    Action(b);
  }
};

TEST_F(WithdrawTest, ShowAsksBalancesAndEachReplyFillsItsLabel) {
  EXPECT_TRUE(HasRecord("sent", "5.5 050005006b100400000007000000"));
  EXPECT_EQ(Text("223/19"), "读取中..");
  EXPECT_FALSE(At("223/27")->IsEnabled());
  // The period is 3600000 ms, one hour. The tick at the end of this test runs a full period to see
  // the timer fire.
  EXPECT_TRUE(HasRecord("timer", "set 0 3600000 CTradeCityWithDrawWnd::OnEvent"));
  EXPECT_FALSE(HasRecord("timer", "kill 0")) << "the show only starts the timer";
  Balances();
  EXPECT_EQ(Text("223/19"), "800");
  EXPECT_TRUE(At("223/27")->IsEnabled());
  EXPECT_EQ(Text("223/20"), "20,000");
  EXPECT_EQ(Text("223/23"), "3");
  EXPECT_EQ(Text("223/37"), "300");
  // Kind 7 names a currency at offset 8 and its new balance at offset 16. Currency 6 is out of
  // range and must change nothing, while currency 1 sets the first label, 19.
  auto b = Reply(7, 20);
  Put<int32_t>(b, 8, 6);
  Put<int32_t>(b, 16, 5);
  Action(b);
  EXPECT_EQ(Text("223/37"), "300") << "currency 6 is no reply of kind 7";
  Put<int32_t>(b, 8, 1);
  Action(b);
  EXPECT_EQ(Text("223/19"), "5") << "currency c is label c - 1";
  // Kind 8 reports a withdrawal: the currency in byte 8, the amount at offset 12 and a new balance
  // at 16. Currency 2 unlocks its button again; currency 1 updates the balance on the mall, not on
  // this window.
  b = Reply(8, 20);
  b[8] = 2;
  Put<int32_t>(b, 12, 1);
  Action(b);
  EXPECT_EQ(LastTip(), "取出金元宝 1 个, 请右键点击充值!");
  EXPECT_TRUE(At("223/29")->IsEnabled());
  b[8] = 1;
  Put<int32_t>(b, 16, 4321);
  Action(b);
  EXPECT_EQ(LastTip(), "取出澜垣点劵 1 个!");
  EXPECT_EQ(Text("220/15"), "4,321");
  // Kind 9 holds the account at offset 8, the amount taken at 16 and what remains at 20: 800 less
  // 10 is 790.
  b = Reply(9, 24);
  Put<uint32_t>(b, 8, 77);
  Put<int32_t>(b, 16, 10);
  Put<int32_t>(b, 20, 790);
  Action(b);
  EXPECT_EQ(LastTip(), "从Vek帐号 77  取出Vek点数 10!");
  EXPECT_EQ(Text("223/19"), "790");
  b = Reply(11, 24);
  Put<int32_t>(b, 16, 3);
  Put<int32_t>(b, 20, 0);
  Action(b);
  EXPECT_EQ(Text("223/37"), "0");
  Tick(3600000);
  EXPECT_EQ(LastTip(), "收到签名");
}

// The fixed limits are checked before the balance: 1001 exceeds both the limit of 1000 and the
// balance of 800, yet gets the limit's tip. A value over the balance is treated differently by
// each currency: 900 points stay in the edit, while 400 coins are lowered to the 300 available.
TEST_F(WithdrawTest, AmountsOutsideTheirRangesAreReset) {
  Balances();
  const struct {
    const char* edit;
    const char* button;
    const char* typed;
    const char* tip;
    const char* reset;
  } rows[] = {
      {"223/24", "223/27", "0", "Vek点交易下限为 1! ", "1"},
      {"223/24", "223/27", "1001", "Vek点交易上限为1000!", "1000"},
      {"223/24", "223/27", "900", "你的余额不足，请先充值! ", "900"},
      {"223/35", "223/34", "0", "Vek币交易下限为 1! ", "1"},
      {"223/35", "223/34", "1500", "Vek币交易上限为500!", "500"},
      {"223/35", "223/34", "400", "您要取的Vek币超过了余额!", "300"},
      {"223/25", "223/28", "9", "澜垣点劵交易下限为10! ", "10"},
      {"223/25", "223/28", "10001", "澜垣点劵交易上限为10000!", "10000"},
  };
  for (const auto& r : rows) {
    At(r.edit)->SetWindowTextA(r.typed);
    size_t sent = Records("sent").size();
    Click(r.button);
    EXPECT_EQ(LastTip(), r.tip) << r.typed;
    EXPECT_EQ(Text(r.edit), r.reset) << r.typed;
    EXPECT_EQ(Records("sent").size(), sent);
  }
  At("223/25")->SetWindowTextA("10");
  Click("223/28");
  // Request kind 5 with currency 2 and amount 10. The signature length and the bytes after it are
  // zero, since this currency is sent without a signature.
  EXPECT_EQ(LastSent(), "5.5 050005006b10" "05000000" "07000000" "02000000" "0a000000" "00000000" "00000000");
  EXPECT_FALSE(At("223/28")->IsEnabled());
}

TEST_F(WithdrawTest, AccountLaunchWaitsForTheSignature) {
  Balances();
  // The launch data must be set before the click. The two tickets are two and three bytes long,
  // and those lengths are the last numbers in the login record below.
  Set("launch", "12345 external=1 ticket1=0102 ticket2=030405");
  Set("auth", "answer=1");
  At("223/24")->SetWindowTextA("10");
  size_t sent = Records("sent").size();
  Click("223/27");
  EXPECT_EQ(Records("sent").size(), sent) << "the withdrawal waits";
  EXPECT_TRUE(HasRecord("auth", "open Config\\VekSvrs.xml"));
  EXPECT_TRUE(HasRecord("auth", "login 12345 2 3"));
  EXPECT_TRUE(HasRecord("auth", "sign 1001 2 0 221 0 100 0"));
  EXPECT_TRUE(HasRecord("log", "__SendMsgVekAuthAccount: 1"));
  // The signature arrives as an event, and only then is the withdrawal sent. In the packet the
  // first 0a000000 is the amount 10 and the second the length of the ten signature bytes that
  // follow.
  Set("auth.event", "1 0a0b0c0d0e0f10111213");
  EXPECT_TRUE(HasRecord("log", "领取成功: 类型1, 数量10"));
  EXPECT_EQ(LastSent(), "5.5 050005006b1005000000070000000100000" "00a0000000a000000" "0a0b0c0d0e0f10111213" "000000");
  EXPECT_TRUE(At("223/27")->IsEnabled());
  // The signature must not be written to any log line, so every record is searched for its first
  // bytes.
  for (const auto& line : Records("log")) EXPECT_EQ(line.find("0a0b0c"), std::string::npos) << line;
  // The login state sits in an instance reached through GetInstance, not in the fixture, so it is
  // cleared here to keep it out of later tests.
  CVekAuthSignatrue::GetInstance()->Clear();
}

// The buttons first put the question up in window 10, and its button 1 carries on. The bag is
// emptied between question and answer to show that the free cell is checked when the answer comes.
TEST_F(WithdrawTest, IngotsAskFirstAndNeedAFreeCell) {
  Balances();
  m_vaskel->CreateWnd(10);
  Click("223/29");
  EXPECT_EQ(LastTip(), "请确认物品栏中存在一个空位, 否则会造成元宝丢失!");
  Set("bag.size", "0");
  Click("10/1");
  EXPECT_EQ(LastTip(), "请确保物品栏上有1个空位!");
  Set("bag.size", "36");
  Click("223/30");
  Click("10/1");
  EXPECT_EQ(LastSent(), "5.5 050005006b10" "05000000" "07000000" "04000000" "01000000" "00000000" "00000000");
  EXPECT_FALSE(At("223/30")->IsEnabled());
}

TEST_F(WithdrawTest, PagesOpenOnlyAsWebAddresses) {
  auto* wnd = dynamic_cast<CTradeCityWithDrawWnd*>(m_vaskel->CreateWnd(223));
  Click("223/26");
  wnd->WaitForPage(5000);
  EXPECT_TRUE(HasRecord("open", "http://www.example.com/find")) << "the setting takes the default's place";
  // The setting changes between two clicks without a restart, so the address is read when the
  // button is pressed. An address with another scheme is logged and not opened.
  WriteWorkFile("config.ini", "[OPTION]\nFINDURL=file:///etc/passwd\n");
  Click("223/33");
  wnd->WaitForPage(5000);
  EXPECT_FALSE(HasRecordStarting("open", "file:"));
  EXPECT_TRUE(HasRecord("log", "[Vaskel]: not a web address, not opened: file:///etc/passwd"));
}

// Each kind has a least size, and a reply one byte shorter must leave tips and labels as they
// were. The withdraw window is opened first so that both windows are there to react.
TEST_F(MallTest, ShortRepliesAreIgnored) {
  Click("220/1");
  const struct {
    uint16_t kind;
    size_t least;
  } rows[] = {{1, 16}, {4, 12}, {5, 12}, {6, 24}, {7, 20}, {8, 20}, {9, 24}, {10, 12}, {11, 24}, {12, 16}};
  for (const auto& r : rows) {
    size_t tips = Records("msgbox").size();
    std::string balance = Text("223/19"), mall = Text("220/15"), coins = Text("223/37");
    auto b = Reply(r.kind, r.least - 1);
    // Filling starts after the two kind bytes. The non-zero fields make a wrongly accepted reply
    // visible, where zeros might look like no change.
    for (size_t i = 2; i < b.size(); ++i) b[i] = 1;
    Action(b);
    EXPECT_EQ(Records("msgbox").size(), tips) << r.kind;
    EXPECT_EQ(Text("223/19"), balance) << r.kind;
    EXPECT_EQ(Text("220/15"), mall) << r.kind;
    EXPECT_EQ(Text("223/37"), coins) << r.kind;
  }
  // An empty message does not even hold a kind; delivering it only has to return.
  Action({});
}

// ---- The item exchange ------------------------------------------------------------------------

class ExchangeTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    StartWithItems();
    // item 501: 3 of the first currency a unit, 2 a time; 502: none at all.
    Set("record", "GetExchangeItemDef 501 f501000000000000000000000300000000000000000000000400000002000000");
    // The record is eight 32-bit values: the item id first, the costs between, and the number of
    // pieces per exchange last, here 1.
    Set("record", "GetExchangeItemDef 502 f601000000000000000000000000000000000000000000000000000001000000");
    m_wnd = dynamic_cast<CItemExchangeWnd*>(m_vaskel->CreateWnd(396));
    ASSERT_NE(m_wnd, nullptr);
    m_vaskel->ShowWnd(396, 0);
    m_vaskel->ShowWnd(396, 5);
    // An offer list is kind 3, a count and that many item ids, here 501 and 502. It is delivered
    // after the show because a hidden window does not listen on channel 21.
    Packet(Bytes("0300 02000000 f5010000 f6010000"));
  }
  CItemExchangeWnd* m_wnd = nullptr;
};

TEST_F(ExchangeTest, EveryHideRemovesTheChannelListenerListeningOrNot) {
  m_vaskel->ShowWnd(396, 0);
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(396, 99, 0, 0);
  EXPECT_EQ(Records("packethub"), std::vector<std::string>{"remove 21 0"});
}

// The log's text takes its scroll bar's top-left corner and the bar goes to the
// text's right, both keeping their sizes.
TEST_F(ExchangeTest, TheLogsTextTakesItsBarsPlaceAndTheBarGoesRight) {
  auto* log = dynamic_cast<XChat*>(m_wnd->FindWindowByID(CItemExchangeWnd::CHILD_LOG));
  ASSERT_NE(log, nullptr);
  RECT view, items, bar;
  log->GetWindowRect(&view);
  log->GetItemContainer()->GetWindowRect(&items);
  log->GetVScrollBar()->GetWindowRect(&bar);
  EXPECT_EQ(items.left, view.left) << "the bar stood at the view's left";
  EXPECT_EQ(items.top, view.top);
  EXPECT_EQ(bar.left, items.right);
  EXPECT_EQ(bar.right, view.right) << "both keep their sizes";
  EXPECT_EQ(bar.top, view.top);
  EXPECT_EQ(items.bottom, view.bottom);
}

TEST_F(ExchangeTest, OfferListsOfExactSizeOnly) {
  EXPECT_EQ(m_wnd->Grid().GetItemCount(), 2);
  // Two offers take 2 + 4 + 2 * 4 = 14 bytes. 13 and 15 bytes are both refused, and so is a count
  // of 0. An accepted list replaces the old one, so one offer then leaves a count of 1.
  Packet(Bytes("0300 02000000 f5010000 f60100"));
  Packet(Bytes("0300 02000000 f5010000 f6010000 00"));
  Packet(Bytes("0300 00000000"));
  EXPECT_EQ(m_wnd->Grid().GetItemCount(), 2);
  Packet(Bytes("0300 01000000 f6010000"));
  EXPECT_EQ(m_wnd->Grid().GetItemCount(), 1);
}

TEST_F(ExchangeTest, CellPressesQueryStockAtMostEvery300Ms) {
  m_wnd->Grid().OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 0);
  EXPECT_EQ(LastSent(), "21.0 15000000f5010000");
  Tick(200);
  // 200 ms after the last query the press sends nothing. The skipped press does not restart the
  // wait, so another 100 ms is enough.
  m_wnd->Grid().OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 1);
  EXPECT_EQ(Records("sent").size(), 1u) << "too soon";
  Tick(100);
  m_wnd->Grid().OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 1);
  EXPECT_EQ(LastSent(), "21.0 15000000f6010000");
  // A stock reply names its item. One for 501 is dropped because 502 is now selected.
  Packet(Bytes("0000 f5010000 09000000"));
  EXPECT_EQ(Text("396/6"), "") << "the stock of another item";
  Packet(Bytes("0000 f6010000 09000000"));
  EXPECT_EQ(Text("396/6"), "9");
  EXPECT_EQ(Text("396/8"), "1");
  Click("396/9");
  EXPECT_EQ(LastSent(), "21.1 15000100f6010000");
}

TEST_F(ExchangeTest, ResultTextsAndTheLog) {
  Click("396/9");
  EXPECT_TRUE(HasRecord("sysmsg", "请选择需要兑换的物品"));
  const struct {
    uint8_t code;
    const char* text;
  } rows[] = {{0, "您所兑换的物品不存在，兑换物品已更新请重新打开兑换界面"}, {1, "您所兑换的物品库存不足"},
              {2, "您的背包空间不足"}, {3, "兑换失败"}, {5, "兑换失败"}, {6, "抱歉，最近兑换太忙了，请您稍等"}};
  for (const auto& r : rows) {
    std::vector<uint8_t> b = Bytes("0200 00000000");
    b[2] = r.code;
    Packet(b);
    EXPECT_EQ(Records("sysmsg").back(), r.text) << int(r.code);
  }
  size_t n = Records("sysmsg").size();
  // Codes 4 and 7 add no system message, unlike 3 and 5, which share the general failure text.
  Packet(Bytes("0200 04000000"));
  Packet(Bytes("0200 07000000"));
  EXPECT_EQ(Records("sysmsg").size(), n);
  // Three records; the second names an item without an exchange record.
  std::vector<uint8_t> log = Bytes("0400 03000000");
  const std::string full(32, 'F');  // a name filling its field
  const char* names[] = {"甲", "乙", full.c_str()};
  const uint32_t items[] = {501, 999, 502};
  // Each record is 36 bytes: a 32-byte name padded with zeros, then the item id. The third name
  // fills its field and has no closing zero, so the reader has to stop at 32 bytes by itself.
  for (int i = 0; i < 3; ++i) {
    std::vector<uint8_t> rec(36);
    memcpy(rec.data(), names[i], std::min<size_t>(strlen(names[i]), 32));
    memcpy(rec.data() + 32, &items[i], 4);
    log.insert(log.end(), rec.begin(), rec.end());
  }
  Packet(log);
  auto* chat = dynamic_cast<XChat*>(At("396/4"));
  // Item 999 drops out without ending the list. The counts 2 and 1 come from the items' exchange
  // records, not from this packet.
  EXPECT_EQ(chat->GetShownText(), "[甲]兑换了[回城符]2个\n[" + full + "]兑换了[宝箱]1个");
  std::vector<uint8_t> wrong(log.begin(), log.end() - 1);
  Packet(wrong);
  EXPECT_EQ(chat->GetShownText(), "") << "cleared even when the size does not match";
}

TEST_F(ExchangeTest, CellDescriptionsListTheirCosts) {
  // The costs listed are for one whole exchange: 3 a unit * 2 units = 6, and 4 * 2 = 8. Item 502
  // has no costs, so its description follows the heading directly.
  EXPECT_EQ(std::string(m_wnd->Grid().GetCellTipText(0)), "[wc]回城符\r\n\r\n兑换需求：\r\n[:000,255,234,c]绝仙晶 *6\r\n[:000,255,234,c]裂怪石 *8\r\n[wc]回到城里\r\n");
  std::string second = m_wnd->Grid().GetCellTipText(1);
  EXPECT_NE(second.find("\r\n兑换需求：\r\n[wc]"), std::string::npos) << second;
  EXPECT_STREQ(m_wnd->Grid().GetCellTipText(2), "");
}

// ---- The year auction ------------------------------------------------------------------------

class AuctionTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    StartWithItems();
    m_wnd = dynamic_cast<CYearAuctionWnd*>(m_vaskel->CreateWnd(1000036));
    ASSERT_NE(m_wnd, nullptr);
    m_vaskel->ShowWnd(1000036, 5);
  }
  // Hands the window the byte count and the address of the data as the event's two arguments. A
  // temporary vector passed in lives until the call returns, so the data is valid only while the
  // event is handled.
  int Send(int event, const std::vector<uint8_t>& data) {
    return m_vaskel->SendEvent(1000036, event, int(data.size()), int(intptr_t(data.data())));
  }
  static std::vector<uint8_t> Ints(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> b(values.size() * 4);
    memcpy(b.data(), values.begin(), b.size());
    return b;
  }
  CYearAuctionWnd* m_wnd = nullptr;
};

TEST_F(AuctionTest, RecordCountsAreChecked) {
  std::vector<uint8_t> four = Ints({11, 501, 1, 10, 12, 502, 1, 10, 13, 503, 1, 0, 14, 501, 1, 10});
  std::vector<uint8_t> five = four;
  auto extra = Ints({15, 501, 1, 10});
  five.insert(five.end(), extra.begin(), extra.end());
  // A record is four 32-bit values: auction id, item, count and starting price. Four records fill
  // cells 1 to 4. Five are refused as a whole, and sending them first, while the cells are empty,
  // shows that none was taken.
  Send(102, five);
  EXPECT_EQ(m_wnd->BuildCellTip(1), "");
  Send(102, four);
  EXPECT_NE(m_wnd->BuildCellTip(1).find("回城符*1"), std::string::npos);
  EXPECT_NE(m_wnd->BuildCellTip(2).find("宝箱*1"), std::string::npos);
  EXPECT_EQ(m_wnd->BuildCellTip(3), "") << "a starting price of 0 leaves the cell empty";
  EXPECT_NE(m_wnd->BuildCellTip(4), "");
  Send(101, Ints({7, 501, 3, 50}));
  EXPECT_EQ(Text("1000036/13"), "*3");
  Click("1000036/0");
  EXPECT_TRUE(HasRecord("script", "BKW_YearAuctionMain?1=5&2=7"));
  Click("1000036/6");
  EXPECT_TRUE(HasRecord("script", "BKW_YearAuctionMain?1=4&2=7"));
}

TEST_F(AuctionTest, EachRecordMakesItsCellsIconAndTheCellGivesBackTheOneBefore) {
  // A reference, so the counts read later include what happens in between. Differences from the
  // starting values keep icons made during set-up out of the result.
  const auto& counts = m_host->m_resFactory.m_counts;
  auto count = [](const std::map<std::pair<int, int>, int>& m) {
    auto it = m.find({17, 3001});
    return it == m.end() ? 0 : it->second;
  };
  const int made = count(counts.made), released = count(counts.released);
  Send(101, Ints({7, 501, 3, 50}));
  Send(101, Ints({7, 501, 3, 50}));
  EXPECT_EQ(count(counts.made) - made, 2) << "one resource a record";
  EXPECT_EQ(count(counts.released) - released, 1);
  m_vaskel->DestroyWnd(1000036);
  EXPECT_EQ(count(counts.released) - released, 2) << "the window gives back what its cells show";
}

TEST_F(AuctionTest, ResultListRowsAre19PixelsHigh) {
  auto* results = dynamic_cast<XChat*>(At("1000036/10"));
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(results->GetRowHeight(), 19);
}

TEST_F(AuctionTest, CountdownRunsOnlyInItsWindow) {
  Send(101, Ints({7, 501, 3, 50}));
  // The values are the auction id, the state, the seconds to the start and the seconds to the end.
  // The first tick shows the full 125 seconds as 2:05 and the next one 2:04. 600 seconds is the
  // longest end countdown.
  Send(107, Ints({7, 2, 0, 125}));
  Tick(1000);
  EXPECT_EQ(Text("1000036/14"), "2分5秒");
  Tick(1000);
  EXPECT_EQ(Text("1000036/14"), "2分4秒");
  Send(107, Ints({7, 2, 0, 600}));
  Tick(1000);
  EXPECT_EQ(Text("1000036/14"), "10分0秒");
  Send(107, Ints({7, 2, 0, 601}));
  Tick(1000);
  EXPECT_EQ(Text("1000036/14"), "10分0秒") << "601 seconds do not start the countdown";
  Send(107, Ints({7, 1, 90, 0}));
  EXPECT_EQ(Text("1000036/19"), "即将开始竞拍：");
  // The mark would be overwritten if the timer wrote to this label, so finding it after a tick
  // proves that the countdown to the start is not yet running at 90 seconds. At 45 it is.
  At("1000036/19")->SetWindowTextA("x");
  Tick(1000);
  EXPECT_EQ(Text("1000036/19"), "x") << "90 seconds before the start";
  Send(107, Ints({7, 1, 45, 0}));
  Tick(1000);
  EXPECT_EQ(Text("1000036/14"), "45秒");
  Send(107, Ints({7, 3, 0, 0}));
  EXPECT_EQ(Text("1000036/18"), "正在计算结果");
  EXPECT_EQ(Text("1000036/14"), "请稍后");
}

TEST_F(AuctionTest, RankingResultsAndTheBidTip) {
  Send(101, Ints({7, 501, 3, 50}));
  Send(107, Ints({7, 2, 0, 100}));
  // A ranking record is 72 bytes: the auction id at offset 4 and two 32-byte texts at 8 and 40.
  // Spaces around the name are trimmed before display.
  auto rank = [](int auction, const char* first, const char* second) {
    std::vector<uint8_t> r(72);
    memcpy(r.data() + 4, &auction, 4);
    memcpy(r.data() + 8, first, strlen(first));
    memcpy(r.data() + 40, second, strlen(second));
    return r;
  };
  std::vector<uint8_t> ranks = rank(7, " 张三 ", "一区");
  auto other = rank(8, "李四", "二区");
  ranks.insert(ranks.end(), other.begin(), other.end());
  Send(108, ranks);
  EXPECT_EQ(Text("1000036/15"), "第1名：张三(一区)");
  EXPECT_EQ(Text("1000036/16"), "") << "another auction item";
  std::vector<uint8_t> result(76);
  int32_t head[3] = {1, 502, 2};
  // The three leading values end with item 502 and count 2. The field at offset 12 appears second
  // in the sentence and the one at 44 first. Unlike the exchange log's names, a full field here
  // loses its last byte.
  memcpy(result.data(), head, 12);
  memset(result.data() + 12, 'A', 32);  // no end inside the field: byte 31 ends it
  memcpy(result.data() + 44, "B", 1);
  Send(105, result);
  auto* list = dynamic_cast<XChat*>(At("1000036/10"));
  EXPECT_EQ(list->GetShownText(), "恭喜【B】的【" + std::string(31, 'A') + "】\n成功竞拍到【宝箱*2】!");
  Send(105, std::vector<uint8_t>(75));
  EXPECT_NE(list->GetShownText(), "") << "75 bytes are no results";
  EXPECT_NE(m_wnd->BuildCellTip(0).find("您当前还可竞拍该物品：5次"), std::string::npos);
  // Event 106 updates auction 7: 30 goes to label 12, 2 is the number of bids left and 40 goes to
  // label 11. Until it arrives the tip counts 5 bids, and a new auction id returns to that number.
  Send(106, Ints({7, 30, 2, 40}));
  EXPECT_EQ(Text("1000036/12"), "30筹码");
  EXPECT_EQ(Text("1000036/11"), "40筹码");
  EXPECT_NE(m_wnd->BuildCellTip(0).find("您当前还可竞拍该物品：2次"), std::string::npos);
  Send(101, Ints({9, 501, 3, 50}));
  Send(107, Ints({9, 2, 0, 100}));
  EXPECT_NE(m_wnd->BuildCellTip(0).find("您当前还可竞拍该物品：5次"), std::string::npos) << "a new auction item";
}

}  // namespace
