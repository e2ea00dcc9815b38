// The mall catalogue, its message and money texts, the purchase results and the goods
// descriptions.
#include <gtest/gtest.h>

#include <climits>

#include "controls/TypeListBox.h"
#include "core/Utility.h"
#include "login/VekAuthSignature.h"
#include "trade/TradeCityWithDrawWnd.h"
#include "tests/trade/TradeFixture.h"
#include "trade/TradeCityData.h"
#include "trade/TradeCityNet.h"
#include "trade/TradeCityToolTipBuilder.h"

namespace {

// Returns the goods ids whose category mask shares a bit with the one given, in catalogue order.
// Goods with mask 3 appear under 1 and under 2.
std::vector<uint32_t> Category(uint32_t mask) {
  std::vector<uint32_t> ids;
  g_TradeCityData.CollectByCategory(ids, mask);
  return ids;
}

// Loads through the host's script files, so the zone settings at the moment of the call choose the
// table.
int Load(ModuleTest* t) { return g_TradeCityData.LoadScript(t->m_host->m_pScriptFiles); }

TEST_F(TradeTest, CatalogueKeepsRowOrderSkipsBadPricesAndLoadsAVersionOnce) {
  WriteWorkFile("Data/scp/tradecityitem.cse",
                "v, 3\n"
                "9, 601, 0, 100, 80, -1, 0, 1, 0, 0, 0, -1\n"
                "4, 602, 0, 3, 10, 5, 0, 1, 0, 0, 0, -1\n"  // 0.3 + 0.2 truncates to 0
                "7, 603, 0, 50, 100, -1, 0, 3, 0, 0, 0, 0\n"
                "9, 604, 0, 10, 100, -1, 0, 1, 0, 0, 0, -1\n");  // replaces the first row 9
  ASSERT_EQ(Start(), 1);
  ASSERT_TRUE(Load(this));
  EXPECT_EQ(g_TradeCityData.GetScriptVersion(), 3);
  // The discounted price of 602 comes to 0, so the row is dropped. The log names the item and the
  // price before the discount.
  EXPECT_TRUE(HasRecord("log", "物品602 价格非法 = 3"));
  EXPECT_EQ(g_TradeCityData.FindGoods(4), nullptr);
  // The second row 9 replaces the contents but keeps the place of the first, so 9 still comes
  // before 7.
  EXPECT_EQ(Category(1), (std::vector<uint32_t>{9, 7}));
  EXPECT_EQ(Category(2), (std::vector<uint32_t>{7}));
  ASSERT_NE(g_TradeCityData.FindGoods(9), nullptr);
  EXPECT_EQ(g_TradeCityData.FindGoods(9)->itemId, 604);
  EXPECT_EQ(GetDiscountedPrice(*g_TradeCityData.FindGoods(7)), 50);
  // Only goods whose price may change take a new one.
  EXPECT_EQ(g_TradeCityData.SetPrice(9, 5), 0);
  EXPECT_EQ(g_TradeCityData.SetPrice(7, 45), 1);
  EXPECT_EQ(g_TradeCityData.FindGoods(7)->price, 45);
  // A price change leaves the table's price alone, which is what lets the description show both.
  EXPECT_EQ(g_TradeCityData.FindGoods(7)->originalPrice, 50);
  // The same version again changes nothing.
  WriteWorkFile("Data/scp/tradecityitem.cse", "v, 3\n1, 1, 0, 5, 100, -1, 0, 1, 0, 0, 0, -1\n");
  Load(this);
  EXPECT_TRUE(HasRecord("log", "商城脚本版本与缓存中版本一致, 放弃刷新!"));
  EXPECT_EQ(g_TradeCityData.FindGoods(1), nullptr);
  EXPECT_EQ(g_TradeCityData.FindGoods(7)->price, 45);
}

// The product is taken in float, 0.2 is added and the rest is cut off: 1 at 80 gives 0.8 + 0.2 =
// 1, while 7 at 90 gives 6.5 and so 6. Results outside the int range are held at its ends.
TEST_F(TradeTest, DiscountedPriceIsSinglePrecision) {
  STradeCityGoods g{};
  const struct {
    int price, percent, unit;
  } rows[] = {{100, 80, 80},          {3, 10, 0},         {500, 80, 400},           {1, 80, 1},
              {7, 90, 6},             {INT_MAX, 100, INT_MAX}, {1000, INT_MAX, INT_MAX}, {INT_MIN, 100, INT_MIN},
              {INT_MIN, 200, INT_MIN}, {2147483520, 100, 2147483520}};  // the largest float below 2^31
  for (const auto& r : rows) {
    g.price = r.price;
    g.discount = float(r.percent) / 100.0f;
    EXPECT_EQ(GetDiscountedPrice(g), r.unit) << r.price << " at " << r.percent;
  }
}

// The hundred-zone flag is looked at first. Zone kind 2 then takes one table up to a level limit
// of 10000 and another from 10001, and other zones use the default. The versions all differ, so
// the number tells which file was read.
TEST_F(TradeTest, ZoneChoosesItsTableAndFallsBackToTheDefault) {
  WriteWorkFile("Data/scp/tradecityitem_100zone.cse", "v, 11\n1, 1, 0, 5, 100, -1, 0, 1, 0, 0, 0, -1\n");
  WriteWorkFile("Data/scp/basewartradeitem.cse", "v, 12\n1, 1, 0, 5, 100, -1, 0, 1, 0, 0, 0, -1\n");
  WriteWorkFile("Data/scp/bigworldtradeitem.cse", "v, 13\n1, 1, 0, 5, 100, -1, 0, 1, 0, 0, 0, -1\n");
  ASSERT_EQ(Start(), 1);
  const struct {
    int hundred, zone, limit, version;
  } rows[] = {{1, 2, 0, 11}, {0, 2, 10000, 12}, {0, 2, 10001, 13}, {0, 1, 0, 7}};
  for (const auto& r : rows) {
    m_host->m_featureEnabled = r.hundred;
    m_host->m_zoneKind = r.zone;
    m_host->m_zoneLevelLimit = r.limit;
    EXPECT_TRUE(Load(this));
    EXPECT_EQ(g_TradeCityData.GetScriptVersion(), r.version) << r.hundred << " " << r.zone << " " << r.limit;
  }
  RemoveWorkFile("Data/scp/basewartradeitem.cse");
  m_host->m_zoneKind = 2;
  m_host->m_zoneLevelLimit = 5;
  EXPECT_TRUE(Load(this));
  EXPECT_EQ(g_TradeCityData.GetScriptVersion(), 7) << "a missing zone table falls back";
}

TEST_F(TradeTest, MoneyTextsRoundTrip) {
  const struct {
    int value;
    const char* text;
  } rows[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {1000000, "1,000,000"},
              {INT_MAX, "2,147,483,647"}, {-1500, "-1,-500"}};
  for (const auto& r : rows) {
    EXPECT_STREQ(g_TradeCityNetHelper.FormatMoney(r.value), r.text);
    if (r.value >= 0) {
      EXPECT_EQ(g_TradeCityNetHelper.ParseMoney(r.text), r.value) << r.text;
    }
  }
  EXPECT_EQ(g_TradeCityNetHelper.ParseMoney(""), 0);
  // Leading blanks and a sign are accepted, and reading stops at the first character that is no
  // digit.
  EXPECT_EQ(g_TradeCityNetHelper.ParseMoney(" -12abc"), -12);
  // Only 47 characters are read: the rest of a longer text is not.
  EXPECT_EQ(g_TradeCityNetHelper.ParseMoney((std::string(46, '0') + "12").c_str()), 1);
}

TEST_F(TradeTest, RequestsGoOutWholeOrNotAtAll) {
  ASSERT_EQ(Start(), 1);
  // The requests carry the catalogue's version, here 7, so it has to be loaded before they are
  // built.
  Load(this);
  STradeCityBuyReq buy{};
  // Fills just the common head of the request through its base type and leaves the purchase fields
  // to be set below.
  static_cast<STradeCityReq&>(buy) = MakeTradeCityReq(TRADECITY_REQ_BUY);
  buy.goodsId = 3;
  buy.count = 2;
  buy.unitPrice = 1200;
  EXPECT_NE(g_TradeCityNetHelper.SendMsg(&buy, int(sizeof buy)), 0);
  // Six leading bytes, then kind 1, version 7, goods 3, count 2 and the price, 1200 = 0x4b0, low
  // byte first.
  EXPECT_EQ(LastSent(), "5.5 05000500" "6b10" "0100" "0000" "07000000" "03000000" "02000000" "b0040000");
  EXPECT_NE(g_TradeCityNetHelper.SendRequest(TRADECITY_REQ_POINTS), 0);
  EXPECT_EQ(LastSent(), "5.5 050005006b10030000000700" "0000");
  // One byte too many: the six leading bytes and a body of size - 5 make size + 1.
  std::vector<uint8_t> big(CTradeCityNetHelper::kBufferSize - 5);
  size_t before = Records("sent").size();
  EXPECT_EQ(g_TradeCityNetHelper.SendMsg(big.data(), int(big.size())), 0);
  EXPECT_EQ(g_TradeCityNetHelper.SendMsg(nullptr, 8), 0);
  EXPECT_EQ(Records("sent").size(), before) << "no header goes out alone";
  // The largest body that fits the 256-byte message: a withdrawal with a 227-byte
  // signature, 6 + 23 + 227 bytes.
  std::vector<uint8_t> signature(227, 0xab);
  CVekAuthSignatrue::GetInstance()->Set(signature.data(), int(signature.size()));
  CTradeCityWithDrawWnd::SendWithDraw(1, 5);
  std::string last = LastSent();
  // The text is four characters of channel prefix and then two hex digits for each of the 256
  // bytes.
  EXPECT_EQ(last.size(), 4u + 2u * 256u);
  EXPECT_EQ(last.substr(4, 2 * 22), "050005006b10" "05000000" "07000000" "01000000" "05000000");
  EXPECT_EQ(last.substr(4 + 2 * 22, 8), "e3000000") << "the signature's length";
  // The last signature byte is followed by three zero bytes, which bring the body to 23 + 227 =
  // 250.
  EXPECT_EQ(last.substr(last.size() - 8), "ab000000");
  // One byte more, or the longest signature held, does not fit: nothing goes out, the refusal is logged.
  for (int length : {228, 256}) {
    // With 228 bytes the body is 251 and the whole message 257, one above the limit. The logged
    // size is that of the body, without the six leading bytes.
    signature.assign(size_t(length), 0xab);
    CVekAuthSignatrue::GetInstance()->Set(signature.data(), length);
    m_host->m_trace.Clear();
    CTradeCityWithDrawWnd::SendWithDraw(1, 5);
    EXPECT_TRUE(Records("sent").empty()) << length;
    EXPECT_TRUE(HasRecord("log", "商城请求过长(" + std::to_string(length + 23) + "字节), 未发送")) << length;
  }
  // The signature is held by a singleton that outlives this test, so it is emptied again.
  CVekAuthSignatrue::GetInstance()->Clear();
  m_host->m_trace.Clear();
  CTradeCityWithDrawWnd::SendWithDraw(1, 0);
  EXPECT_TRUE(Records("sent").empty()) << "nothing below 1";
}

TEST_F(TradeTest, CategoriesComeFromTheZonesScript) {
  WriteWorkFile("Data/scp/TradeCityclass.res",
                "resscript \"tnzo\"\nC 0 \"a\" {\n  name = \"热卖\"\n  flag = 4\n}\nC 1 \"b\" {\n}\n");
  WriteWorkFile("Data/scp/basewartradeclass.res", "resscript \"tnzo\"\nC 0 \"a\" {\n  name = \"战场\"\n  flag = 8\n}\n");
  ASSERT_EQ(Start(), 1);
  CTypeListBox list;
  list.LoadCategories();
  ASSERT_EQ(list.GetItemCount(), 2);
  EXPECT_STREQ(list.GetItemText(0), "热卖");
  EXPECT_EQ(list.GetItemData(0), 4u);
  EXPECT_STREQ(list.GetItemText(1), "未知分类");
  EXPECT_EQ(list.GetItemData(1), 0u);
  EXPECT_EQ(list.GetItemData(2), 0u) << "past the rows";
  m_host->m_zoneKind = 2;
  // Loading again replaces the rows instead of adding to them, so the list shrinks from two to
  // one.
  list.LoadCategories();
  ASSERT_EQ(list.GetItemCount(), 1);
  EXPECT_STREQ(list.GetItemText(0), "战场");
  RemoveWorkFile("Data/scp/basewartradeclass.res");
  list.LoadCategories();
  // The default script is still there with two entries, but the list does not fall back to it as
  // the goods table does. It keeps the row it had.
  EXPECT_EQ(list.GetItemCount(), 1) << "without a script the rows stay";
}

TEST_F(TradeTest, PurchaseResultsShowTheirTips) {
  ASSERT_EQ(Start(), 1);
  const struct {
    uint8_t code;
    const char* tip;
  } rows[] = {{0, "购买成功! 道具已放入您的物品栏，按[B]键可查看!"},
              {1, "背包空间不足, 请确认背包有 2 个空位!"},
              {2, "物品存量仅剩 2 , 请减少购买数量或稍后再买!"},
              {3, "很抱歉, 所选物品已经停止发售!"},
              {4, "很抱歉, 您的点券不足, 无法购买!"},
              {5, "很抱歉, 商城服繁忙, 请稍候再买!"},
              {6, "商品价格已变更，请重新选择购买!"},
              {9, "收到未知的商城数据, 请运行自动更新! 如果情况依旧, 请联系客服!"}};
  for (const auto& r : rows) {
    auto b = Reply(1, 16);
    b[8] = r.code;
    // The same field means different things by code: free cells needed for 1, stock left for 2 and
    // the new balance for 0. The other codes do not show it.
    Put<uint32_t>(b, 12, 2);
    g_TradeCityResultReporter.Report(b.data(), int(b.size()));
    EXPECT_EQ(LastTip(), r.tip) << int(r.code);
  }
  EXPECT_TRUE(HasRecord("event", "220:2 2 0")) << "a success tells the mall its balance";
  size_t tips = Records("msgbox").size();
  // One byte short of the 16 a result needs, and then a full-sized reply of another kind. Both are
  // ignored without a message.
  auto shortReply = Reply(1, 15);
  g_TradeCityResultReporter.Report(shortReply.data(), 15);
  auto other = Reply(2, 16);
  g_TradeCityResultReporter.Report(other.data(), 16);
  EXPECT_EQ(Records("msgbox").size(), tips);
}

TEST_F(TradeTest, GoodsDescriptionLines) {
  StartWithItems();
  Load(this);
  Set("player.level", "30");  // level value 29
  CTradeCityToolTipBuilder builder;
  auto tip = [&](const STradeCityGoods& g) {
    EXPECT_EQ(builder.SetGoods(g), 1);
    return std::string(builder.BuildGoodsTip());
  };
  // Works on a copy, so the fields changed below do not reach the catalogue.
  STradeCityGoods g = *g_TradeCityData.FindGoods(1);
  // Name, limited sale (none: its line break alone), blank, level requirement (none: nothing),
  // price, purchase level (none: its line break alone), description.
  EXPECT_EQ(tip(g), "[wc]回城符\r\n\r\n\r\n[:000,255,234,c]单价: 100 点劵\r\n\r\n[wc]回到城里\r\n");
  // Discount 0.8, limited, purchase level 31 above the shown 30, item level value 29 met.
  g = *g_TradeCityData.FindGoods(2);
  std::string two = tip(g);
  EXPECT_NE(two.find("[:255,255,000,c]限量发售\r\n"), std::string::npos) << two;
  EXPECT_NE(two.find("[:113,110,110,c](原价: 500 点劵)\r\n[:000,255,234,c]折扣价: 400 点劵\r\n"), std::string::npos);
  EXPECT_NE(two.find("[:255,000,000,c]购买等级: 31\r\n"), std::string::npos);
  EXPECT_NE(two.find("[wc]需要等级: 30\r\n"), std::string::npos);
  // The level value 29 is shown as 30, so a purchase level of 30 is just met and loses its red
  // colour.
  g.purchaseLevel = 30;
  EXPECT_NE(tip(g).find("[wc]购买等级: 30\r\n"), std::string::npos);
  // A player level value of the largest int meets any purchase level.
  Set("attr.4", "2147483647");
  g.purchaseLevel = 2147483647;
  EXPECT_NE(tip(g).find("[wc]购买等级: 2147483647\r\n"), std::string::npos);
  Set("attr.4", "29");
  // A changed price shows the table's price beside it; advance beats the level.
  g = *g_TradeCityData.FindGoods(3);
  // The price now differs from the table's, so the line is labelled 现价, current price, and not as
  // a discount.
  g.originalPrice = 500;
  g.price = 450;
  std::string three = tip(g);
  EXPECT_NE(three.find("(原价: 500 点劵)\r\n[:000,255,234,c]现价: 450 点劵"), std::string::npos) << three;
  EXPECT_NE(three.find("[:255,000,000,c]需要进阶等级: 2\r\n"), std::string::npos);
  // An item with an advance requirement shows that line in place of its level requirement, never
  // both.
  EXPECT_EQ(three.find("需要等级"), std::string::npos);
  Set("attr.60", "2");
  EXPECT_NE(tip(g).find("[wc]需要进阶等级: 2\r\n"), std::string::npos);
  builder.Clear();
  // An unknown section number adds no text.
  builder.AddSection(7);
  EXPECT_STREQ(builder.GetTitle(), "");
  g.itemId = 999;
  EXPECT_EQ(builder.SetGoods(g), 0) << "an unknown item";
}

TEST_F(TradeTest, GoodsDescriptionEndsItsNameAndTextOnAWholeCharacter) {
  StartWithItems();
  Load(this);
  // A name that fills its field and a text cut short by the server, each ending in the
  // lead byte of a character whose second half is gone.
  SItemDef& def = m_host->m_gameState.m_dataCenter.m_items[501];
  // Fills the whole field and leaves no terminating zero, so the builder has to stop at the
  // field's size.
  memset(def.name, 'n', sizeof def.name);
  def.name[sizeof def.name - 1] = char(0xBB);
  memset(def.desc, 0, sizeof def.desc);
  // Two whole two-byte characters and the first byte of a third. The expected text ends after the
  // second, as half a character would swallow the line break's first byte.
  memcpy(def.desc, "\xBB\xD8\xB5\xBD\xB3", 5);
  CTradeCityToolTipBuilder builder;
  ASSERT_EQ(builder.SetGoods(*g_TradeCityData.FindGoods(1)), 1);
  EXPECT_EQ(std::string(builder.BuildGoodsTip()),
            "[wc]" + std::string(31, 'n') + "\r\n\r\n\r\n[:000,255,234,c]单价: 100 点劵\r\n\r\n[wc]\xBB\xD8\xB5\xBD\r\n");
}

}  // namespace
