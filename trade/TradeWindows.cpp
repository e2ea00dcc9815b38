// The windows of the trade subsystem the factory makes.
#include "contract/WindowIds.h"
#include "core/WndFactory.h"
#include "trade/ItemExchangeWnd.h"
#include "trade/ShopWnd.h"
#include "trade/TradeCityConfirmWnd.h"
#include "trade/TradeCityWithDrawWnd.h"
#include "trade/TradeCityWnd.h"
#include "trade/YearAuctionWnd.h"
#include "trade/YunYoTraderWnd.h"

namespace {

// Ties a window id to the class made for it. A new trade window needs its header above and a row
// here, and an id should stand in one row.
const WndClassRow kRows[] = {
    // the mall
    WndRow<CTradeCityWnd>(WND_TRADE_CITY),
    WndRow<CTradeCityIconWnd>(WND_TRADE_CITY_ICON),
    WndRow<CTradeCityConfirmWnd>(WND_TRADE_CITY_CONFIRM),
    WndRow<CTradeCityWithDrawWnd>(WND_TRADE_CITY_WITHDRAW),
    WndRow<CTradeCityPreviewWnd>(WND_TRADE_CITY_PREVIEW),
    // the NPC shops
    WndRow<CDiscountShopWnd>(WND_DISCOUNT_SHOP),
    WndRow<CDiscountShopBuyWnd>(WND_DISCOUNT_SHOP_BUY),
    WndRow<CExchangeShopWnd>(WND_EXCHANGE_SHOP),
    WndRow<CExchangeShopBuyWnd>(WND_EXCHANGE_SHOP_BUY),
    // the roaming trader
    WndRow<CYunYoTraderWnd>(WND_YUNYO_TRADER),
    WndRow<CYunYoTraderBuyWnd>(WND_YUNYO_TRADER_BUY),
    // exchanges and auctions
    WndRow<CItemExchangeWnd>(WND_ITEM_EXCHANGE),
    WndRow<CYearAuctionWnd>(WND_YEAR_AUCTION),
};

}  // namespace

// A const at namespace scope is private to its file unless declared extern, and the factory's side
// needs this name. kRows stands earlier in the same file, so it is initialised before the table
// built from it.
extern const WndClassTable g_tradeWndClasses = MakeWndClassTable(kRows);
