// The mall's goods catalogue, read from the zone's goods table: one global object that
// every mall window, the helper's purchases and the war reports read.
#pragma once

#include <map>
#include <vector>

#include "contract/GameHost.h"
#include "core/CseTableLoader.h"

// One catalogue row.
struct STradeCityGoods {
  i32 goodsId;
  i32 itemId;
  i32 limit;          // -1: not limited
  i32 limited;        // 1 when limit is not -1
  i32 price;          // current price per item, before the discount
  float discount;     // 1.0: none
  i32 purchaseLevel;  // a shown level; 0 or less: none
  u32 categoryMask;
  i32 limitCopy;
  i32 previewKind;    // 1 model, 2 bitmap
  i32 previewId;
  i32 priceMayChange;
  i32 originalPrice;
};
static_assert(sizeof(STradeCityGoods) == 52, "goods record layout");

// Truncation of price x discount + 0.2, all in single precision.
int GetDiscountedPrice(const STradeCityGoods& goods);

class CTradeCityData : public CCseTableLoader {
 public:
  static constexpr const char* kDefaultTable = "data\\Scp\\tradecityitem.cse";
  static constexpr const char* kHundredTable = "data\\Scp\\tradecityitem_100zone.cse";
  static constexpr const char* kBaseWarTable = "data\\Scp\\basewartradeitem.cse";
  static constexpr const char* kBigWorldTable = "data\\Scp\\bigworldtradeitem.cse";

  ~CTradeCityData() override = default;

  // The zone's table, or the default one when the zone has none or it does not load.
  int LoadScript(IScriptFileService* service);
  int Parse(ITable* table) override;
  const char* GetFileName() override { return m_pLoading; }

  int GetScriptVersion() const { return m_nVersion; }
  const STradeCityGoods* FindGoods(int goodsId) const;
  IBitmap* GetPreviewImage(int goodsId) const;
  // Goods of a category, in table row order.
  void CollectByCategory(std::vector<u32>& out, u32 mask) const;
  int SetPrice(int goodsId, int price);

  // The module's shut-down: the tables are no longer watched, the bitmaps go.
  void Release(IScriptFileService* service);

 private:
  int LoadTable(IScriptFileService* service, const char* path);

  int m_nVersion = 0;
  std::map<int, STradeCityGoods> m_goods;
  std::vector<int> m_order;  // goods ids in row order
  std::map<u32, IBitmap*> m_previews;
  std::vector<const char*> m_watched;
  const char* m_pLoading = kDefaultTable;
};

extern CTradeCityData g_TradeCityData;
