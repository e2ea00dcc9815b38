// The NPC shops (306/307 on channel 17, 378/379 on channel 19) and the roaming trader
// (276/277) on the stand-in host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/trade/TradeFixture.h"
#include "core/PowerRecords.h"
#include "core/Vaskel.h"
#include "core/WndFactory.h"
#include "tests/support/ForwardingResObject.h"
#include "core/RoamTraderTable.h"
#include "trade/ShopData.h"
#include "trade/ShopWnd.h"
#include "trade/YunYoTraderWnd.h"

namespace {

// A goods record as hex: category, name, item, prices, weekday, limits, batch, currency,
// entries.
struct SGoods {
  // A weekday of 0 leaves the goods unbound to a day. Days run to 7, which is Sunday, as the
  // server time test shows.
  int category;
  const char* name;
  int item, regular, price, weekday, maxPer, daily, batch, currency;
  // Each pair becomes one bundle entry of the record, in this order. Hex copies them without a
  // bound, so a caller must stay within the record's seven entries.
  std::vector<std::pair<int, int>> entries;  // item, count
  std::vector<int> emblems;
};

// The defaults describe goods that sell at the regular price: a price of 0 means no discount, and
// currency 1 is the one shown as 文钱. A caller names arguments only as far as the last one it cares
// about.
SGoods Goods(int category, const char* name, int item = 501, int regular = 100, int price = 0, int weekday = 0,
             int maxPer = 20, int daily = 5, int batch = 0, int currency = 1,
             std::vector<std::pair<int, int>> entries = {}, std::vector<int> emblems = {}) {
  return SGoods{category, name, item, regular, price, weekday, maxPer, daily, batch, currency, entries, emblems};
}

std::string Hex(const SGoods& g) {
  SShopGoodsRecord r{};
  r.category = g.category;
  memcpy(r.categoryName, g.name, std::min(strlen(g.name), sizeof r.categoryName));  // a full field has no end
  r.itemId = g.item;
  r.regularPrice = g.regular;
  r.price = g.price;
  r.weekday = g.weekday;
  r.maxPerPurchase = g.maxPer;
  r.dailyLimit = g.daily;
  r.batchSize = g.batch;
  r.currency = g.currency;
  r.entryCount = int(g.entries.size());
  for (size_t i = 0; i < g.entries.size(); ++i) {
    r.entries[i].itemId = g.entries[i].first;
    r.entries[i].count = g.entries[i].second;
  }
  for (size_t i = 0; i < g.emblems.size(); ++i) r.emblemCosts[i] = g.emblems[i];
  static const char* digits = "0123456789abcdef";
  std::string hex;
  const auto* b = reinterpret_cast<const uint8_t*>(&r);
  for (size_t i = 0; i < sizeof r; ++i) {
    // The high half of the byte comes first and the bytes go in memory order, so the int 200
    // prints as c8000000, the same form the expected messages below use.
    hex += digits[b[i] >> 4];
    hex += digits[b[i] & 15];
  }
  return hex;
}

}  // namespace

class ShopTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    StartWithItems();
    Set("bag.size", "36");
  }
  // Hands the host one record to give out for this goods id. Records have to be set before the
  // shop is opened or shown again, since the lists are built then.
  void SetGoods(int id, const SGoods& g) { Set("record", "GetShopItemDef " + std::to_string(id) + " " + Hex(g)); }
  // Exchange goods are keyed by id and shop type together, so a shop of one type does not list the
  // goods set for another.
  void SetExchange(int id, int type, const SGoods& g) {
    Set("record", "GetExchangeGoodsDef " + std::to_string(id) + " " + std::to_string(type) + " " + Hex(g));
  }
  // Creates the shop and its confirmation before showing the shop, as buying opens 307. The ASSERT
  // leaves only this helper, not the calling test, so m_shop stays null if the window cannot be
  // made.
  void OpenDiscount() {
    m_shop = dynamic_cast<CShopWnd*>(m_vaskel->CreateWnd(306));
    ASSERT_NE(m_shop, nullptr);
    m_vaskel->CreateWnd(307);
    m_vaskel->ShowWnd(306, 5);
  }
  void OpenExchange(int type) {
    m_shop = dynamic_cast<CShopWnd*>(m_vaskel->CreateWnd(378));
    ASSERT_NE(m_shop, nullptr);
    m_vaskel->CreateWnd(379);
    // Event 101 carries the shop type and shows the window for it. It comes after 379 exists and
    // before the plain show, so the goods of the right type are listed.
    m_vaskel->SendEvent(378, 101, 0, type);
    m_vaskel->ShowWnd(378, 5);
  }
  // Delivers a reply as the server would. The spaces in the hex strings set the fields apart: a
  // two-byte kind, one byte, then little-endian ints.
  void Packet17(const std::string& hex) { m_host->m_packetHub.DeliverPacket(17, Bytes(hex)); }
  void Packet19(const std::string& hex) { m_host->m_packetHub.DeliverPacket(19, Bytes(hex)); }
  // Calls the goods grid's handler directly with zero coordinates, so the cell index alone picks
  // the goods and no layout position matters.
  void ClickCell(int cell, uint32_t button = MOUSE_LEFT) { m_shop->Goods().OnCellMouseDown(button, 0, 0, 0, cell); }
  bool Visible(int id) { return m_vaskel->IsWndVisible(id) != 0; }
  // A click on a row of the category list (rows 18 pixels high).
  void ClickRow(const std::string& path, int row) {
    RECT r{};
    At(path)->GetWindowRect(&r);
    // Aims 5 pixels into the row: row 1 is hit at top + 23, inside its span of 18 to 35. Rows
    // count from 0.
    ClickAt(r.left + 5, r.top + row * 18 + 5);
  }
  // Set by the latest of the two Open helpers. A test that opens both shops is left with the
  // exchange window here.
  CShopWnd* m_shop = nullptr;
};

TEST(ShopDataTest, FormatThousands) {
  const struct {
    int value;
    const char* text;
  } cases[] = {{999, "999"}, {1000, "1,000"}, {1500000, "1,500,000"}, {1000000000, "1,000,000,000"}, {0, "0"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(FormatThousandsDiscount(c.value), c.text);
    EXPECT_STREQ(FormatThousandsExchange(c.value), c.text);
  }
}

// A request is 3 bytes plus 4 for each int, so {7} gives 7 bytes, {7, 2} gives 11 and an empty
// list 3. Replies follow the same pattern: kind 5 holds seven ints, 3 + 28 = 31 bytes. An unknown
// kind answers -1.
TEST(ShopDataTest, RequestsAndReplySizes) {
  EXPECT_EQ(SendDiscountShopMsg("x", 0), 0) << "no body, nothing sent";
  const int requests[5] = {7, 11, 3, 3, 3};
  EXPECT_EQ(MakeShopRequest(0, 0, {7}).size(), size_t(requests[0]));
  // The length 11 must be given, because the expected bytes contain zeros and a plain C string
  // would end at the second byte.
  EXPECT_EQ(MakeShopRequest(1, 4, {7, 2}), std::string("\x01\x00\x04\x07\x00\x00\x00\x02\x00\x00\x00", 11));
  EXPECT_EQ(MakeShopRequest(4, 0, {}).size(), size_t(requests[4]));
  const int replies[6] = {11, 19, 13, 7, 7, 31};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ShopReplySize(i), replies[i]);
  EXPECT_EQ(ShopReplySize(6), -1);
}

TEST_F(ShopTest, EveryHideRemovesTheChannelListenerListeningOrNot) {
  OpenDiscount();
  OpenExchange(5);
  // Drops the records of opening the two shops, so just the listener changes made by the hides are
  // compared.
  m_host->m_trace.Clear();
  for (int wnd : {306, 378}) {
    m_vaskel->SendEvent(wnd, 99, 0, 0);
    // The second hide finds the window hidden and no listener left, yet it must still send its
    // remove. That is why each channel appears twice below.
    m_vaskel->SendEvent(wnd, 99, 0, 0);
  }
  EXPECT_EQ(Records("packethub"), (std::vector<std::string>{"remove 17 0", "remove 17 0", "remove 19 0", "remove 19 0"}));
}

TEST_F(ShopTest, EachShowListensAndStartsTheTimerEachHideStopsBothWhateverRuns) {
  OpenExchange(5);
  m_host->m_trace.Clear();
  m_vaskel->SendEvent(378, 101, 0, 5);  // shown again while shown
  m_vaskel->SendEvent(378, 99, 0, 0);
  m_vaskel->SendEvent(378, 99, 0, 0);
  // The repeated show adds the listener again without removing it first, and the two hides give
  // one remove each.
  EXPECT_EQ(Records("packethub"), (std::vector<std::string>{"add 19 0", "remove 19 0", "remove 19 0"}));
  // The first hide stops the running timer, recorded with its interval and callback. The second
  // has no timer to stop and is recorded as the bare kill 0.
  EXPECT_EQ(Records("timer"), (std::vector<std::string>{"set 0 1000 CWarehouseWnd::OnTimer",
                                                        "kill 0 1000 CWarehouseWnd::OnTimer", "kill 0"}));
}

TEST_F(ShopTest, CategoryRowsGoodsClicksAndQueries) {
  // Eleven categories are set, one more than the list takes, so category 10 must be left out.
  for (int c = 0; c <= 10; ++c) SetGoods(100 + c, Goods(c, "类别"));
  // A second goods of category 1 gives that row two cells, which the clicks below need to tell a
  // repeated pick from a change of goods.
  SetGoods(200, Goods(1, "一", 502));
  OpenDiscount();
  auto* list = dynamic_cast<CListBox*>(At("306/25"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetItemCount(), 10) << "categories 0 to 9";
  // No row is selected after opening, although the goods of row 0 are already listed.
  EXPECT_EQ(list->GetSelIndex(), -1);
  EXPECT_EQ(m_shop->Goods().GetGoods(), std::vector<int>{100}) << "the first row's goods";
  m_vaskel->SendEvent(306, 0, 0, 0);
  ClickRow("306/25", 1);  // row 1: category 1
  ASSERT_EQ(m_shop->Goods().GetGoods(), (std::vector<int>{101, 200}));
  ClickCell(1);
  // The first click picks goods 200 and asks for its stock. The bytes are the channel 1100, the
  // kind 0000, a zero byte and the goods id c8000000.
  EXPECT_EQ(LastSent(), "17.0 1100000000c8000000");
  ClickCell(1);
  EXPECT_EQ(m_shop->GetCount(), 2);
  // A right click adds 10 to the count: 2 + 10 = 12, which is more than one stack of item 502, so
  // the count ends at 10.
  ClickCell(1, MOUSE_RIGHT);
  EXPECT_EQ(m_shop->GetCount(), 10) << "cut to the item's stack of 10";
  ClickCell(0, MOUSE_RIGHT);
  EXPECT_EQ(m_shop->GetCount(), 10) << "other goods restart at 10";
  // Goods 101 is item 501, whose stack is larger than 10, so one more left click gives 11 and
  // nothing is cut.
  ClickCell(0);
  EXPECT_EQ(m_shop->GetCount(), 11);
  // The stock answer, exact size only.
  Packet17("0000 00 65000000 0900000000");
  Packet17("0000 00 65000000 090000");
  // The first packet was 12 bytes and the second 10, and the stock reply must be 11. Both were
  // dropped, so the stock still shows 0.
  EXPECT_EQ(Text("306/22"), "0");
  Packet17("0000 00 65000000 09000000");
  EXPECT_EQ(Text("306/22"), "9");
}

// Whatever the code, a result reply closes the confirmation. Some codes also print a line, while
// 11 and 24 stay silent.
TEST_F(ShopTest, ResultCodesTextsAndConfirmHidden) {
  SetGoods(100, Goods(1, "一"));
  OpenDiscount();
  const struct {
    uint32_t code;
    const char* text;
  } cases[] = {{1, "您所购买的物品库存不足本次购买"}, {11, nullptr}, {24, nullptr}, {17, "您身上携带的文钱不足"}};
  for (const auto& c : cases) {
    // The previous result hid the confirmation, so it is shown again for this code.
    m_vaskel->ShowWnd(307, 5);
    size_t before = Records("sysmsg").size();
    char hex[32];
    // Writes the code as the low byte of a little-endian int, which holds for codes below 256: 17
    // becomes 11000000.
    snprintf(hex, sizeof hex, "0300 00 %02x000000", c.code);
    Packet17(hex);
    EXPECT_FALSE(Visible(307)) << c.code;
    if (c.text)
      EXPECT_EQ(Records("sysmsg").back(), c.text);
    else
      EXPECT_EQ(Records("sysmsg").size(), before) << c.code;
  }
}

TEST_F(ShopTest, ServerTimeWeekdayAndActivity) {
  // Goods 300 is sold on weekday 7 and 301 on weekday 1, so the day in the server time decides
  // which of the two category 4 lists. The list has rows only for categories with goods, in rising
  // order: 2, then 4.
  SetGoods(300, Goods(4, "周", 501, 100, 0, 7));
  SetGoods(301, Goods(4, "周", 502, 100, 0, 1));
  SetGoods(302, Goods(2, "特"));
  OpenDiscount();
  ClickRow("306/25", 1);  // row 1: category 4
  // Choosing the weekday category asks for the server time with kind 3, and category 2 asks with
  // kind 2. Both get their answer as kind 4, so the chosen category decides what the time is used
  // for.
  EXPECT_EQ(LastSent(), "17.3 1100030000");
  // 2024-06-30 12:00:00 UTC, a Sunday.
  Packet17("0400 00 c0488166");
  // The time falls on a Sunday, which counts as weekday 7 and not 0, so goods 300 is listed and
  // 301 is not.
  EXPECT_EQ(m_shop->Goods().GetGoods(), std::vector<int>{300});
  ClickRow("306/25", 0);  // row 0: category 2
  EXPECT_EQ(LastSent(), "17.2 1100020000");
  // 19:10 and 21:40 UTC of that day.
  Packet17("0400 00 88ad8166");
  // 19:10 is twenty minutes before the opening at 19:30, so the text names the hours of the same
  // day.
  EXPECT_EQ(Records("sysmsg").back(), "此活动关闭中，下次开放时间为：19时30分0秒—21时30分0秒");
  Packet17("0400 00 b0d08166");
  // 21:40 is ten minutes after closing, so the next opening is tomorrow's and the text says 明天.
  EXPECT_EQ(Records("sysmsg").back(), "此活动关闭中，下次开放时间为：明天19时30分0秒—21时30分0秒");
}

// Showing the shop again lists the first row's goods but leaves the chosen category as it
// was: the server time that the chosen weekday category asked for still lists its goods.
TEST_F(ShopTest, AShowKeepsTheChosenCategoryForItsAnswer) {
  SetGoods(300, Goods(4, "周", 501, 100, 0, 7));
  SetGoods(302, Goods(2, "特"));
  OpenDiscount();
  ClickRow("306/25", 1);  // row 1: category 4
  EXPECT_EQ(LastSent(), "17.3 1100030000");
  // State 0 hides the window and 5 shows it again, without a click on the category list in
  // between.
  m_vaskel->ShowWnd(306, 0);
  m_vaskel->ShowWnd(306, 5);
  EXPECT_TRUE(m_shop->Goods().GetGoods().empty()) << "row 0, category 2, lists nothing without its specials";
  const size_t before = Records("sysmsg").size();
  Packet17("0400 00 c0488166");  // a Sunday
  EXPECT_EQ(m_shop->Goods().GetGoods(), std::vector<int>{300});
  // Noon lies outside the hours of the category 2 activity. Had the show reset the choice to row
  // 0, this answer would have printed the closed text instead of listing goods.
  EXPECT_EQ(Records("sysmsg").size(), before) << "no activity text: the category is still 4";
}

// The last page index is the goods count divided by 36, so 36 goods fill page 0 and still give a
// last page of 1. Pages count from 0 inside and from 1 in the text.
TEST_F(ShopTest, PagingAtThirtySix) {
  for (int i = 0; i < 36; ++i) SetGoods(1000 + i, Goods(1, "一"));
  OpenDiscount();
  EXPECT_EQ(m_shop->Goods().GetLastPage(), 1);
  EXPECT_EQ(Text("306/12"), "1/2");
  Click("306/11");
  EXPECT_EQ(Text("306/12"), "2/2");
  ClickCell(0);
  EXPECT_EQ(Records("sent").size(), 0u) << "an empty cell of the extra page";
}

TEST_F(ShopTest, BuyCutsToLargestCountAndChecksTheBag) {
  // Sells at 80 instead of 100, at most 3 per purchase, with three bundle entries. Item 502 is in
  // two of them, so its counts must be summed in the success text.
  SetGoods(100, Goods(1, "一", 501, 100, 80, 0, 3, 5, 0, 1, {{501, 1}, {502, 2}, {502, 1}}));
  OpenDiscount();
  ClickCell(0);
  Retype("306/9", "7");
  // The total uses the discounted price: 7 x 80 = 560. The limit of 3 is applied when buying, not
  // while typing.
  EXPECT_EQ(Text("306/16"), "560") << "a typed count is not cut";
  Retype("306/9", "");
  EXPECT_EQ(Text("306/16"), "560") << "no text: the total stays";
  Retype("306/9", "0");
  EXPECT_EQ(Text("306/16"), "0") << "a typed 0 is a count too";
  Retype("306/9", "7");
  // The first press finds 7 above the limit, cuts the count to 3 and shows the tip. The player has
  // to press again to go on.
  Click("306/1");
  EXPECT_EQ(LastTip(), "此物品每次只能购买3个, 请分多次购买!");
  EXPECT_EQ(m_shop->GetCount(), 3);
  // The bag check asks for 3 entries + 1 = 4 cells, so a bag of 3 is refused before the
  // confirmation opens.
  Set("bag.size", "3");
  Click("306/1");
  EXPECT_EQ(Records("sysmsg").back(), "背包空间不足, 请确认背包有 4 个空位!") << "bundle entries + 1";
  Set("bag.size", "36");
  Click("306/1");
  ASSERT_TRUE(Visible(307));
  EXPECT_EQ(Text("307/3"), "[回城符] x 3");
  EXPECT_EQ(Text("307/5"), "240文钱");
  Click("307/0");
  // The purchase is kind 1, with goods 100 (64000000) and count 3. It goes out on the
  // confirmation's button, not on the shop's.
  EXPECT_EQ(LastSent(), "17.1 11000100006400000003000000");
  Packet17("0100 00 64000000 03000000 05000000 02000000");
  // Item 501 counts the 3 bought and 1 from its bundle entry, giving 4. Item 502 has 2 + 1 = 3.
  // The entries are added once, not times the purchase count.
  EXPECT_EQ(Records("sysmsg").back(),
            "购买成功，您获得[回城符]*4，[宝箱]*3，请打开背包查看。您今天还可以购买此物品3件！");
  EXPECT_FALSE(Visible(307));
}

TEST_F(ShopTest, EntryCountsAndMoneyStayInRange) {
  SetGoods(100, Goods(1, "一", 502, 2000000000, 0, 0, 100));
  OpenDiscount();
  ClickCell(0, MOUSE_RIGHT);
  // The right click sets a count of 10, so the total would be 20,000,000,000. It is held at the
  // largest int instead of wrapping.
  EXPECT_EQ(Text("306/16"), "2,147,483,647") << "price x count clamped where shown";
  SShopGoodsRecord record{};
  // The record is filled by hand because the check must also hold for counts that no real bundle
  // has. 1000 is cut to 7 entries, and 7 + 1 = 8 cells do not fit in 7.
  record.entryCount = 1000;
  Set("bag.size", "7");
  EXPECT_FALSE(CheckDiscountBagSpace(record));
  EXPECT_EQ(Records("sysmsg").back(), "背包空间不足, 请确认背包有 8 个空位!") << "seven bundle entries at most";
  record.entryCount = -5;
  // A negative entry count is taken as no entries, so a bag of 7 cells is enough.
  EXPECT_TRUE(CheckDiscountBagSpace(record));
}

// The discount lines depend on the currency and on whether a price is set. With price 0 the
// regular price stands alone; otherwise it goes in brackets above the discounted one. The unknown
// currency 3 leaves a bare line break.
TEST_F(ShopTest, PriceLinesByCurrencyAndShopType) {
  SShopGoodsRecord r{};
  r.itemId = 501;
  r.regularPrice = 100;
  const struct {
    int currency, price;
    const char* line;
  } discount[] = {
      {0, 80, "[:113,110,110,c](原价: 100 文钱/官银)\r\n[:000,255,234,c]折扣价: 80 文钱/官银\r\n"},
      {1, 0, "[:000,255,234,c]单价: 100 文钱\r\n"},
      {2, 80, "[:113,110,110,c](原价: 100 官银)\r\n[:000,255,234,c]折扣价: 80 官银\r\n"},
      {2, 0, "[:000,255,234,c]单价: 100官银\r\n"},
      {3, 80, "\r\n"},
  };
  CDiscountShopToolTipBuilder d;
  for (const auto& c : discount) {
    r.currency = c.currency;
    r.price = c.price;
    d.SetGoods(r);
    // Clear empties the text but keeps the goods, since the section added next still writes them.
    // What is compared is therefore the price section alone.
    d.Clear();
    d.AddSection(CShopToolTipBuilder::SECTION_PRICE);
    EXPECT_EQ(std::string(d.GetTitle()), c.line) << c.currency;
  }
  r.price = 30;
  r.entryCount = 1;
  // Item 502 is needed four times, shown as 宝箱×4. The entry stays in the record for all the
  // exchange cases, though just types 3 and 11 print it: type 3 before the price, type 11 after
  // it.
  r.entries[0] = {502, 0, {}, 4};
  const struct {
    int type, rank;
    const char* line;
  } exchange[] = {
      {3, 0, "[:000,255,234,c]兑换需:\r\n[:100,255,234,c]宝箱×4\r\n[:000,255,234,c]单价: 30 点券\r\n"},
      {7, 2, "[:255,000,000,c]需要官阶：正九品及以上\r\n[:000,255,234,c]单价: 30 荣誉点\r\n"},
      {9, 19, "[:000,255,234,c]单价: 30 文钱/官银\r\n"},
      {11, 0, "[:000,255,234,c]单价: 30 荣誉点\r\n[:000,255,234,c]宝箱×4\r\n"},
      {13, 0, "[:000,255,234,c]单价: 30 积分\r\n"},
      {1, 0, "[:000,255,234,c]单价: 30 点券\r\n"},
  };
  CExchangeShopToolTipBuilder e;
  for (const auto& c : exchange) {
    // The exchange builder takes the shop type from this global, not from the record, so it has to
    // be set before the section is built.
    g_ExchangeShopType = u8(c.type);
    // In exchange records the currency field is used as the required rank. Type 7 with rank 2
    // prints a red requirement line, while type 9 with 19 prints none.
    r.currency = c.rank;
    e.SetGoods(r);
    e.Clear();
    e.AddSection(CShopToolTipBuilder::SECTION_PRICE);
    EXPECT_EQ(std::string(e.GetTitle()), c.line) << c.type;
  }
  // Type 14 is paid in emblems, so neither the price of 30 nor the entry still in the record shows
  // up. Costs of 0 are skipped.
  g_ExchangeShopType = 14;
  r.currency = 0;
  r.emblemCosts[0] = 2;
  r.emblemCosts[5] = 1;
  e.SetGoods(r);
  e.Clear();
  e.AddSection(CShopToolTipBuilder::SECTION_PRICE);
  EXPECT_EQ(std::string(e.GetTitle()),
            "[:000,206,206,c]兑换需：\r\n[:000,206,206,c]青铜徽记×2\r\n[:000,206,206,c]\r\n")
      << "a sixth cost adds a line of its colour only";
}

TEST_F(ShopTest, FullNamesAndBatchlessConfirm) {
  // The name is 35 characters long and its field holds 32, so Hex fills the field to the last byte
  // and leaves no terminating zero.
  SetExchange(1, 3, Goods(0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345678", 501, 0, 0, 0, 9, 5, 0, 0, {{502, 2}}));
  OpenExchange(3);
  auto* list = dynamic_cast<CListBox*>(At("378/27"));
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list->GetItemText(0), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345") << "a full name field ends inside it";
  m_vaskel->SendEvent(379, 1, 1, 3);
  // One entry of 2 for each exchange, three exchanges: 2 x 3 = 6. Multiplying by the batch size of
  // 0 as it stands would show 0.
  EXPECT_EQ(Text("379/5"), "宝箱×6") << "a batch size of 0 counts as 1";
  // The record has one entry, so the second cost line has nothing to show and is hidden.
  EXPECT_FALSE(At("379/6")->IsVisible());
}

// The exchange confirmation looks each cost line up where it writes it: a layout without
// any (children 5 to 10 left out, the goods cell moved up to 4) still confirms.
TEST_F(ShopTest, AConfirmLayoutWithoutCostLinesStillConfirms) {
  // This text must match the shipped layout character for character, as EditLayout searches for
  // it. It covers the unused child 4, the six cost lines and the start of the goods cell.
  std::string left = "  XWindow 4 \"Unused4\" {\n    rect = 0, 0, 1, 1\n    visible = 0\n  }\n";
  const int tops[] = {40, 54, 68, 82, 96, 110};
  for (int i = 0; i < 6; ++i)
    left += "  XWindow " + std::to_string(5 + i) + " \"Cost" + std::to_string(i) + "\" {\n    rect = 60, " +
            std::to_string(tops[i]) + ", 170, 14\n    transparent = 1\n  }\n";
  // The fixture's own set-up has already started with the shipped layout. Taking it down and
  // running just the TradeTest part allows the layout to be edited before StartWithItems.
  ModuleTest::TearDown();
  TradeTest::SetUp();
  EditLayout(left + "  ItemViewBox 11", "  ItemViewBox 4");
  StartWithItems();
  SetExchange(1, 1, Goods(0, "卖", 501, 50));
  OpenExchange(1);
  ASSERT_NE(m_vaskel->CreateWnd(379), nullptr);
  m_vaskel->SendEvent(379, 1, 1, 3);
  EXPECT_TRUE(Visible(379));
  EXPECT_EQ(Text("379/3"), "[回城符] x 3");
}

TEST_F(ShopTest, ExchangeShopTypes) {
  // The emblem costs 2, 0, 3 have a gap in the middle, which means no cost of the second kind.
  SetExchange(1, 14, Goods(0, "徽", 501, 0, 0, 0, 9, 5, 0, 0, {}, {2, 0, 3}));
  SetExchange(2, 1, Goods(0, "卖", 502, 50));
  OpenExchange(14);
  EXPECT_EQ(std::string(m_shop->GetText()), "徽记商店");
  // Opening type 14 asks for the player's emblems with kind 4. The last byte, 0e, is the shop
  // type.
  EXPECT_EQ(LastSent(), "19.4 130004000e");
  EXPECT_FALSE(At("378/7")->IsVisible());
  EXPECT_FALSE(At("378/16")->IsVisible());
  // The holdings reply is kind 5 for type 14 with seven ints, 31 bytes in all. The numbers 1 to 7
  // differ so that the text shows which place a name reads: the gold emblem takes the fourth.
  Packet19("0500 0e 01000000 02000000 03000000 04000000 05000000 06000000 07000000");
  EXPECT_TRUE(At("378/26")->IsVisible());
  EXPECT_NE(Text("378/26").find("黄金徽记：4"), std::string::npos) << Text("378/26");
  size_t sent = Records("sent").size();
  // Shop types run from 1 to 14. The values just outside must leave the type as it is and send no
  // request.
  for (int type : {0, 15}) m_vaskel->SendEvent(378, 101, 0, type);
  EXPECT_EQ(g_ExchangeShopType, 14) << "0 and 15 change nothing";
  EXPECT_EQ(Records("sent").size(), sent);
  m_vaskel->SendEvent(378, 101, 0, 1);
  EXPECT_EQ(std::string(m_shop->GetText()), "大卖场");
  EXPECT_EQ(Records("sent").size(), sent) << "type 1 asks for no holdings";
  // Goods 1 belongs to type 14, so after the switch goods 2 alone is listed.
  EXPECT_EQ(m_shop->Goods().GetGoods(), std::vector<int>{2});
}

TEST_F(ShopTest, ExchangeBatchClicksAndHonourCategories) {
  // The batch size of 5 makes a left click add 5 and a right click ten batches, 50. The largest
  // count, 52, is no multiple of 5 on purpose.
  SetExchange(5, 12, Goods(0, "珠", 502, 10, 0, 0, 52, 5, 5));
  OpenExchange(12);
  ClickCell(0);
  EXPECT_EQ(m_shop->GetCount(), 5);
  EXPECT_EQ(LastSent(), "19.0 130000000c05000000");
  // Raises the stack from 10 to 100, since the stack would otherwise cut the count before the
  // limit of 52 could.
  Set("item", "502 \"宝箱\" 3 1 stack=100");
  ClickCell(0, MOUSE_RIGHT);
  EXPECT_EQ(m_shop->GetCount(), 52) << "55 cut to the largest count per exchange";
  // Shop type 5: categories 1, the led stronghold's + 1, and 51.
  for (int c : {1, 2, 4, 51}) SetExchange(10 + c, 5, Goods(c, "荣"));
  // Shows the shop again as type 5, which builds the category list anew, then reads the category
  // of each row. A missing list gives no rows and fails the comparison instead of crashing.
  auto rows = [this] {
    m_vaskel->SendEvent(378, 101, 0, 5);
    auto* list = dynamic_cast<CListBox*>(At("378/27"));
    std::vector<uint32_t> out;
    for (int i = 0; list && i < list->GetItemCount(); ++i) out.push_back(list->GetItemData(i));
    return out;
  };
  EXPECT_EQ(rows(), (std::vector<uint32_t>{1, 51})) << "no stronghold led";
  ResetPowerRecords();
  // The player and the stronghold's ruler must match, so the same name and the same number 77 are
  // put on both sides.
  m_host->m_gameData.m_playerName = "Hero";
  m_host->m_gameData.m_characterNumber = 77;
  g_PowerRecords[2].number = 3;
  g_PowerRecords[2].rulerId = 77;
  snprintf(g_PowerRecords[2].rulerName, sizeof g_PowerRecords[2].rulerName, "%s", "Hero");
  // Stronghold 3 opens category 3 + 1 = 4. Category 2 would need stronghold 1, which the player
  // does not lead, so it stays out.
  EXPECT_EQ(rows(), (std::vector<uint32_t>{1, 4, 51}));
  // The records are global and outlive the fixture, so they are emptied for the tests that follow.
  g_PowerRecords.clear();
}

// ---- The roaming trader ------------------------------------------------------------------------

class RoamTest : public TradeTest {
 protected:
  // The two tables are written before StartWithItems so that they are there when the scripts load.
  // Item 502 has two rows on purpose, the second with other values.
  void SetUp() override {
    TradeTest::SetUp();
    WriteWorkFile("Data/scp/RoamTrader.cse",
                  "h\n"
                  "501,5,100,8,20,7,0,0,1,1,3\n"
                  "502,1,0,20,40,18,0,0,9,0,5\n"
                  "502,3,0,20,40,18,0,0,9,2,5\n");
    WriteWorkFile("Data/scp/RoamMatchMap.cse",
                  "h\n"
                  "1,501,3,100,503,2,60,14,30,12,0,0,2,4\n");
    StartWithItems();
    Set("bag.size", "10");
    m_trader = dynamic_cast<CYunYoTraderWnd*>(m_vaskel->CreateWnd(276));
    ASSERT_NE(m_trader, nullptr);
    m_buy = dynamic_cast<CYunYoTraderBuyWnd*>(m_vaskel->CreateWnd(277));
    m_vaskel->ShowWnd(276, 5);
  }
  // The host's answer record; p2 carries nothing the window reads.
  void Answer(int goods, int r1, int r2) {
    // The record is 34 bytes with three ints at 22, 26 and 30, the last ending exactly at its end.
    // It lives only until SendEvent returns, so the window must read it during the call.
    std::vector<uint8_t> record(34);
    Put<int32_t>(record, 22, goods);
    Put<int32_t>(record, 26, r1);
    Put<int32_t>(record, 30, r2);
    m_vaskel->SendEvent(276, 2, int(intptr_t(record.data())), 0);
  }
  CYunYoTraderWnd* m_trader = nullptr;
  CYunYoTraderBuyWnd* m_buy = nullptr;
};

TEST_F(RoamTest, TablesParse) {
  std::vector<int> ids;
  ASSERT_EQ(g_RoamTraderTable.GetIdList(ids), 1);
  EXPECT_EQ(ids, (std::vector<int>{501, 502, 502})) << "a repeated key listed twice";
  EXPECT_EQ(g_RoamTraderTable.Find(502)->col[1], 3) << "the last row's values";
  EXPECT_EQ(FindRoamPair(502), nullptr) << "a pair id without a row";
  EXPECT_EQ(FindRoamPair(501)->col[4], 503);
  WriteWorkFile("Data/scp/RoamTrader.cse", "h\n");
  // The path differs from the written one in case and slashes and still has to reach the same
  // table, which is then read again.
  m_host->m_scriptFiles.Update("data\\Scp\\RoamTrader.cse");
  // Reloading replaces the rows, so a table with only its header leaves none of the earlier ones
  // behind.
  EXPECT_EQ(g_RoamTraderTable.GetIdList(ids), 0) << "header only";
  EXPECT_EQ(g_RoamTraderTable.Find(501), nullptr);
}

TEST_F(RoamTest, ListRequestLabelsAndCounts) {
  // Showing the trader already asks for the state of the first goods, before anything is clicked.
  EXPECT_TRUE(HasRecord("script", "T1488YK_RequestList_ClientCallback?1=501"));
  m_vaskel->SendEvent(276, 2, 0, 34);
  EXPECT_EQ(Text("276/5"), "") << "no record";
  Answer(501, 7, 2);
  EXPECT_EQ(Text("276/5"), "名称:回城符");
  // The price of 8 counts ten vouchers each, 80 against a list price of 100. That is 8.00 tenths
  // of the price and saves 20.
  EXPECT_EQ(Text("276/9"), "8.00折(为您节省20点券)");
  EXPECT_EQ(Text("276/12"), "剩余商品:7");
  // The pair adds both list prices, 100 + 60 = 160, and costs 14 x 10 = 140. 140 / 160 gives 8.75
  // and the saving is 20.
  EXPECT_EQ(Text("276/17"), "8.75折(为您节省20点券) ");
  Answer(502, 1, 0);
  // A list price of 0 must not be divided by, so the rate falls back to 10.00. The saving is still
  // 0 - 20 x 10 = -200.
  EXPECT_EQ(Text("276/9"), "10.00折(为您节省-200点券)") << "list price 0";
  EXPECT_EQ(Text("276/11"), "游戏币价:40金");
}

TEST_F(RoamTest, DiscountEightFifty) {
  WriteWorkFile("Data/scp/RoamTrader.cse", "h\n600,1,200,17,0,0,0,0,0,0,1\n");
  m_host->m_scriptFiles.Update("data\\Scp\\RoamTrader.cse");
  Answer(600, 1, 0);
  // 17 x 10 = 170 of 200 is 8.50, and 30 is saved. The second decimal must be kept.
  EXPECT_EQ(Text("276/9"), "8.50折(为您节省30点券)");
}

TEST_F(RoamTest, BuyDialogChecksAndPays) {
  Answer(501, 7, 2);
  m_trader->GoodsList().Cells().OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 0);
  m_trader->GoodsList().Cells().OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 0);
  m_trader->GoodsList().Cells().OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 0);
  EXPECT_EQ(Text("276/26"), "3");
  // Three clicks at a price of 8 make 24. The fourth is refused although 7 are left, so the
  // purchase limit and not the stock stops it.
  EXPECT_EQ(Text("276/27"), "24");
  m_trader->GoodsList().Cells().OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 0);
  EXPECT_EQ(Records("sysmsg").back(), "对不起，您不能超过购买的上限。");
  Click("276/36");
  ASSERT_TRUE(m_vaskel->IsWndVisible(277));
  EXPECT_FALSE(m_vaskel->IsWndVisible(276));
  // 3 x 5 items of stack 20 need 1 cell; of stack 10, 2.
  Set("item", "501 \"回城符\" 2 1 stack=10");
  Set("bag.size", "1");
  EXPECT_EQ(m_buy->CheckBagSpace(501, 3), 0);
  EXPECT_EQ(LastTip(), "背包空间不足, 请确认背包有 2 个空位!");
  Set("bag.size", "10");
  // 30 silver would cover the price of 24, so the refusal below comes from the way of paying and
  // not from a lack of silver.
  Set("bag", "0 51207 30");
  Click("277/0");
  EXPECT_EQ(Records("sysmsg").back(), "[回城符]不支持银两支付,请用游戏币支付。") << "pay kinds 1";
  // Exactly the price: 20 gold x 3 = 60 gold, and one gold is 10000.
  Set("money", "600000");
  Click("277/9");
  // The script gets the goods, the count and the way of paying, 1 for game money. Paying closes
  // the dialog and brings the trader back.
  EXPECT_TRUE(HasRecord("script", "T1488YK_BuySingle_ClientCallback?1=501&2=3&3=1"));
  EXPECT_FALSE(m_vaskel->IsWndVisible(277));
  EXPECT_TRUE(m_vaskel->IsWndVisible(276));
  SYunYoBuyRequest none{-1, 501, 0, 1, 0, 0};
  m_vaskel->ShowWnd(277, 5);
  m_vaskel->SendEvent(277, 1, int(intptr_t(&none)), 0);
  EXPECT_FALSE(m_vaskel->IsWndVisible(277)) << "mode -1";
}

TEST_F(RoamTest, PairSlotsAddTheirOwn) {
  Answer(501, 7, 2);
  m_trader->GoodsList().Cells().OnCellMouseDown(MOUSE_LEFT, 0, 0, 0, 1);
  // Clicking the cell after the single goods switches the list to mode 1, the pair, which keeps
  // its own count.
  EXPECT_EQ(m_trader->GoodsList().GetMode(), 1);
  EXPECT_EQ(Text("276/26"), "1");
  Click("276/36");
  // Small stacks make the goods of the pair need cells of their own, so the check has to add the
  // two needs.
  Set("item", "501 \"回城符\" 2 1 stack=2");
  Set("item", "503 \"坐骑\" 3 1 stack=1");
  Set("bag.size", "3");
  // 3 of stack 2 take 2 cells, 2 of stack 1 two more.
  EXPECT_EQ(m_buy->CheckBagSpace(501, 1), 0);
  EXPECT_EQ(LastTip(), "背包空间不足, 请确认背包有 4 个空位!");
}

// The silver button recomputes its need from the row with the VIP answer of the moment;
// the game-money button takes the dialog's total, which the money may equal.
TEST_F(RoamTest, EachPayButtonAcceptsTheExactAmountAndRefusesOneLess) {
  const struct {
    const char* button;
    int vip, silver, money;
    const char* script;  // null: refused with the message
    const char* message;
  } kCases[] = {
      {"277/0", 0, 19, 0, nullptr, "您身上的银两不足，您可在道具商城用点券换购银两."},
      {"277/0", 0, 20, 0, "T1488YK_BuySingle_ClientCallback?1=502&2=1&3=0", nullptr},
      {"277/0", 1, 17, 0, nullptr, "您身上的银两不足，您可在道具商城用点券换购银两."},
      {"277/0", 1, 18, 0, "T1488YK_BuySingle_ClientCallback?1=502&2=1&3=0", nullptr},
      {"277/9", 0, 0, 399999, nullptr, "你身上的金钱不够。"},
      {"277/9", 0, 0, 400000, "T1488YK_BuySingle_ClientCallback?1=502&2=1&3=1", nullptr},
  };
  for (const auto& c : kCases) {
    // The purse is set before the request, as the VIP state changes the silver price: 20 without
    // it and 18 with it, both from the last row of 502.
    Set("vip", std::to_string(c.vip));
    Set("bag", "0 51207 " + std::to_string(c.silver));
    Set("money", std::to_string(c.money));
    // Mode 0, one piece of 502, with totals of 40 gold and 20 silver. In the VIP cases 18 silver
    // is enough although the request says 20.
    SYunYoBuyRequest request{0, 502, 0, 1, 40, 20};
    m_vaskel->SendEvent(277, 1, int(intptr_t(&request)), 0);
    ASSERT_TRUE(m_vaskel->IsWndVisible(277));
    // Opening the dialog leaves records too. Clearing them here makes the script and message lists
    // below show the button's work alone.
    m_host->m_trace.Clear();
    Click(c.button);
    if (c.script) {
      const std::vector<std::string> scripts = Records("script");
      ASSERT_FALSE(scripts.empty()) << c.button << " " << c.silver << " " << c.money;
      EXPECT_EQ(scripts[0], c.script) << "the trader shown again then asks for its list";
      EXPECT_FALSE(m_vaskel->IsWndVisible(277));
    } else {
      EXPECT_TRUE(Records("script").empty()) << c.button << " " << c.silver << " " << c.money;
      EXPECT_EQ(Records("sysmsg"), std::vector<std::string>{c.message});
      EXPECT_TRUE(m_vaskel->IsWndVisible(277)) << "the request stays for the other way";
    }
  }
}

// The dialog's layout with the types of its two item boxes traded: the "ItemViewBox2"
// box comes first.
class CBoxesTraded final : public CForwardingResObject {
 public:
  CBoxesTraded(IResObject* layout, int first, int second)
      : CForwardingResObject(layout),
        m_first(first),
        m_second(second),
        m_a(layout->GetSubObj(first), "ItemViewBox2"),
        m_b(layout->GetSubObj(second), "ItemViewBox") {}
  IResObject* GetSubObj(int i) override { return i == m_first ? &m_a : i == m_second ? &m_b : m_p->GetSubObj(i); }

 private:
  struct SRetyped final : CForwardingResObject {
    SRetyped(IResObject* sub, const char* type) : CForwardingResObject(sub), m_type(type) {}
    const char* GetType() override { return m_type; }
    // Borrowed, not copied. The names passed in are string literals, so they outlive the layout.
    const char* m_type;
  };
  int m_first, m_second;
  SRetyped m_a, m_b;
};

// The first item box is the "ItemViewBox" child wherever the layout puts it: it shows
// the goods, and a single goods hides the "ItemViewBox2" box.
TEST_F(RoamTest, TheItemBoxesAreKnownByTheirTypesNotTheirPlaces) {
  auto* manager = static_cast<CVaskel*>(m_vaskel);
  IResObject* shipped = manager->GetResScript()->GetObjectByID(277);
  ASSERT_NE(shipped, nullptr);
  int first = -1, second = -1;
  for (int i = 0; i < shipped->GetSubObjCount(); ++i) {
    const char* type = shipped->GetSubObj(i)->GetType();
    // Compares the whole name, so the box of type ItemViewBox2 does not match here.
    if (!strcasecmp(type, "ItemViewBox")) first = i;
    if (!strcasecmp(type, "ItemViewBox2")) second = i;
  }
  ASSERT_TRUE(first >= 0 && second >= 0);
  // The fixture's 277 has to go first so that the event below reaches the window built from the
  // traded layout. m_buy no longer points to a window after this.
  m_vaskel->DestroyWnd(277);
  CBoxesTraded layout(shipped, first, second);
  COrlithHelper* widgets = manager->GetWidgets();
  bool ok = false;
  // Calls the window's maker directly, as the manager would build 277 from its own layout and not
  // from this wrapper.
  XWindow* made = FindWndMaker(277)(widgets, widgets->GetGameDesktop(), &layout, 277, &ok);
  ASSERT_TRUE(ok && made);
  SYunYoBuyRequest request{0, 501, 0, 1, 40, 20};
  m_vaskel->SendEvent(277, 1, int(intptr_t(&request)), 0);
  // The children's ids equal their places in the layout, so the place found above also serves as
  // the id.
  XWindow* goodsBox = made->FindWindowByID(second);  // the "ItemViewBox" now
  XWindow* pairBox = made->FindWindowByID(first);
  ASSERT_TRUE(goodsBox && pairBox);
  EXPECT_TRUE(goodsBox->IsVisible());
  EXPECT_FALSE(pairBox->IsVisible()) << "the second box is hidden for a single goods";
  // Released while the layout on the stack still exists, as the window was built from it.
  made->Release();
}
