// What the two NPC shops share: the goods record of the host's static data, the
// messages of channels 17 (discount shop) and 19 (exchange shop), the result texts,
// prices, the bag checks before a purchase and the goods descriptions. The two shops
// are twins; where they differ, SShopKind says how.
#pragma once

#include <string>

#include "contract/GameHost.h"
#include "itemdesc/ToolTipBuilder.h"

#pragma pack(push, 1)
// Opens every request body and every reply.
struct SShopMsgHeader {
  SShopMsgHeader() = default;
  explicit SShopMsgHeader(u16 sub) : subtype(sub) {}
  u16 subtype = 0;
  u8 shopType = 0;  // the exchange shop's type; 0 in the discount shop
};
#pragma pack(pop)
static_assert(sizeof(SShopMsgHeader) == 3, "shop message header layout");

struct SShopGoodsEntry {
  i32 itemId;
  i32 altItemId;  // named in place of the item when not 0 (exchange materials)
  u8 reserved8[32];
  i32 count;
};
static_assert(sizeof(SShopGoodsEntry) == 44 && __builtin_offsetof(SShopGoodsEntry, count) == 40, "shop entry layout");

struct SShopGoodsRecord {
  static constexpr int kEntries = 7;
  static constexpr int kMaterials = 6;
  static constexpr int kEffects = 5;
  static constexpr int kEmblemCosts = 6;

  i32 category;
  char categoryName[32];
  i32 itemId;
  i32 regularPrice;  // the exchange shop's base price
  i32 price;         // discount price (0 none) or the exchange price
  i32 weekday;       // 1..7 of the weekday goods
  i32 maxPerPurchase;
  i32 dailyLimit;
  u8 reserved60[8];
  i32 batchSize;
  i32 currency;  // discount: 0 either, 1 copper cash, 2 official silver; exchange: the required rank
  u8 reserved76[4];
  i32 entryCount;  // bundle entries or materials used
  char ownName[32];
  char ownDesc[512];
  i32 iconId;
  SShopGoodsEntry entries[kEntries];
  i32 effects[kEffects];
  i32 freeSockets;
  i32 emblemCosts[kEmblemCosts];
};
static_assert(sizeof(SShopGoodsRecord) == 988 && __builtin_offsetof(SShopGoodsRecord, itemId) == 36 &&
                  __builtin_offsetof(SShopGoodsRecord, batchSize) == 68 &&
                  __builtin_offsetof(SShopGoodsRecord, currency) == 72 &&
                  __builtin_offsetof(SShopGoodsRecord, entryCount) == 80 &&
                  __builtin_offsetof(SShopGoodsRecord, ownDesc) == 116 &&
                  __builtin_offsetof(SShopGoodsRecord, iconId) == 628 &&
                  __builtin_offsetof(SShopGoodsRecord, entries) == 632 &&
                  __builtin_offsetof(SShopGoodsRecord, effects) == 940 &&
                  __builtin_offsetof(SShopGoodsRecord, freeSockets) == 960 &&
                  __builtin_offsetof(SShopGoodsRecord, emblemCosts) == 964,
              "shop goods record layout");

enum : u16 {
  SHOP_SUB_QUERY = 0,     // request: goods id; reply: goods id, stock
  SHOP_SUB_BUY = 1,       // request: goods id, count; reply: goods id, count, stock, bought today
  SHOP_SUB_SPECIALS = 2,  // reply: five special-list ids
  SHOP_SUB_RESULT = 3,    // request: the server time; reply: a result code
  SHOP_SUB_TIME = 4,      // request: the holdings; reply: the server time
  SHOP_SUB_HOLDINGS = 5,  // reply: the holdings (exchange shop)
};

// The one size a reply of the subtype has; -1 past the table.
int ShopReplySize(int subtype);

// The three-byte header of subtype sub, then count u32 values: a request body.
std::string MakeShopRequest(u16 sub, u8 shopType, std::initializer_list<u32> values);
// Main id 17 or 19, then the body; 0 without a body or when nothing was sent.
int SendDiscountShopMsg(const void* body, int len);
int SendExchangeShopMsg(const void* body, int len);

// The exchange shop type (1..14) window 378 was last opened as; 0 before.
extern u8 g_ExchangeShopType;
int GetExchangeCategoryCount(int shopType);
bool IsValidExchangeShopType(int shopType);

// The shop's text of a result code, null for none.
const char* GetDiscountResultText(u32 code);
const char* GetExchangeResultText(u32 code);

extern const char* const g_SuitEffectNames[11];
const char* GetShopOfficialRankName(int rank);  // "" outside 1..18
const char* GetEquipPositionName(int position);   // null outside 0..15
const char* GetShopClassName(int cls);            // null outside 1..5

// The discount or exchange price when it is not 0, else the regular one.
int GetShopUnitPrice(const SShopGoodsRecord& record);
// Thousands separators into the shop's own 19-byte buffer, overwritten by its next call.
const char* FormatThousandsDiscount(int value);
const char* FormatThousandsExchange(int value);
// The text into a caller's buffer of that size (both shops' forms are the same).
void FormatThousands(int value, char* out, size_t size);

// Copies the goods record; false when there is none.
bool GetDiscountGoods(int goodsId, SShopGoodsRecord* out);
bool GetExchangeGoods(int goodsId, int shopType, SShopGoodsRecord* out);
// The entry count cut to the seven entries (bundle) or six materials.
int UsedEntries(const SShopGoodsRecord& record, int most);

// A short refusal through the message centre; nothing without one.
void ShowShopTip(const char* text);

// Room in the bag for the goods and its bundle; a system message when there is none.
bool CheckDiscountBagSpace(const SShopGoodsRecord& record);
// The item's stack known and room for the largest exchange; tips when not.
bool CheckExchangeGoods(const SShopGoodsRecord& record);

// The descriptions of a goods cell: sections 0 price, 1 name, 3 description, 4 blank,
// 6 level requirement.
class CShopToolTipBuilder : public CToolTipBuilder {
 public:
  enum : int { SECTION_PRICE = 0, SECTION_NAME = 1, SECTION_DESC = 3, SECTION_BLANK = 4, SECTION_LEVEL = 6 };
  virtual ~CShopToolTipBuilder() = default;
  bool SetGoods(const SShopGoodsRecord& record);
  void AddSection(int sectionId) override;

 protected:
  virtual void AddName() = 0;
  virtual void AddDesc();
  virtual void AddPrice() = 0;

  SShopGoodsRecord m_goods{};
  SItemDef m_item{};
};

class CDiscountShopToolTipBuilder final : public CShopToolTipBuilder {
 protected:
  void AddName() override;
  void AddDesc() override;
  void AddPrice() override;
};

class CExchangeShopToolTipBuilder final : public CShopToolTipBuilder {
 public:
  void AddEquipDetails(int itemId);

 protected:
  void AddName() override;
  void AddPrice() override;

 private:
  void AddRankLine();
  void AddMaterialLines(const char* colour);
};
