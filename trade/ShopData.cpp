#include "trade/ShopData.h"

#include <cstdio>
#include <cstring>

#include "core/DataArchive.h"
#include "core/HostHelpers.h"
#include "core/HostPtr.h"
#include "core/Utility.h"
#include "itemdesc/ChopToolTipBuilder.h"
#include "trade/BagSpace.h"
#include "trade/TradeCityToolTipBuilder.h"

u8 g_ExchangeShopType = 0;

const char* const g_SuitEffectNames[11] = {"",
                                           "套装效果偏重攻击",
                                           "套装效果偏重防御",
                                           "套装效果偏火法方向",
                                           "套装效果偏冰法方向",
                                           "套装效果偏物理方向",
                                           "套装效果偏法术方向",
                                           "套装效果偏重智力、精神",
                                           "套装效果偏重智力、体质",
                                           "套装效果偏重敏捷、体质",
                                           "套装效果偏重敏捷、精神"};

namespace {

constexpr u16 kDiscountMainId = 17;
constexpr u16 kExchangeMainId = 19;
constexpr int kShopMsgBuffer = 256;
constexpr int kReplySizes[6] = {11, 19, 13, 7, 7, 31};
constexpr int kCategoryCounts[15] = {0, 6, 6, 6, 6, 52, 7, 11, 11, 11, 3, 3, 11, 3, 5};
constexpr int kTipMsgSize = 64;
constexpr size_t kLineMax = 127;
constexpr const char* kEnd = "\r\n";
constexpr int kAttrClass = 6;

const char* const kDiscountResults[] = {
    "您所购买的物品不存在",
    "您所购买的物品库存不足本次购买",
    "您所购买的数量超过您今天可购买此物品的上限",
    "您的背包空间不足",
    "购买失败",
    "您身上携带的文钱或官银不足",
    "购买失败",
    "您所购买的物品不是今天的特卖物品",
    "您所购买的物品不是当前的限时抢购物品",
    "您所购买的物品不是当前的活动物品",
    "抱歉，最近生意太忙了，请您稍等",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "您身上携带的官银不足",
    "您身上携带的文钱不足",
};

const char* const kExchangeResults[] = {
    "您所购买的物品不存在",
    "您所购买(兑换)的物品库存不足",
    "您所购买(兑换)的数量超过您今天可购买(兑换)此物品的上限",
    "您的物品栏空间不足",
    "购买(兑换)失败",
    "您身上携带的点券不足",
    "购买(兑换)失败",
    "您所购买的物品不是今天的特卖物品",
    "您所购买的物品不是当前的限时抢购物品",
    "您所购买的物品不是当前的活动物品",
    "抱歉，最近生意太忙了，请您稍等",
    nullptr,
    "不在活动时间",
    "您可用于兑换的物品不足,无法兑换",
    "没有足够的荣誉点",
    "您当前的官阶未达到购买条件！",
    "您当前没有足够的官银或文钱！",
    "您身上携带的文钱不足",
    "您的赛马积分不足",
    "徽记商店购买时青铜徽记不足",
    "徽记商店购买时白银徽记不足",
    "徽记商店购买时黄金徽记不足",
    "徽记商店购买时荣誉不足",
    "徽记商店购买时文钱/官银不足",
};

const char* const kPositions[16] = {"头部", "肩部", "胸部", "腿部", "饰品", "保留", "手指", "武器",
                                    "盾牌", "手指", "保留", "脚部", "手腕", "腰部", "背部", "颈部"};
const char* const kClasses[6] = {nullptr, "战士", "法师", "幻师", "暗巫", "弓手"};
const char* const kEmblemCostTexts[SShopGoodsRecord::kEmblemCosts] = {"青铜徽记×%d", "白银徽记×%d", "黄金徽记×%d",
                                                                       "%d点荣誉",    "%d文钱/官银", ""};

template <size_t N>
const char* At(const char* const (&table)[N], u32 index) {
  return index < N ? table[index] : nullptr;
}

int SendShopMsg(u16 mainId, const void* body, int len) {
  if (!body || len <= 0) return 0;
  u8 buffer[kShopMsgBuffer];
  CDataArchive archive(buffer, sizeof buffer);
  if (!archive.WriteValue(mainId) || !archive.Write(body, len)) return 0;
  return SendArchive(archive);
}

bool GetGoods(const void* record, SShopGoodsRecord* out) {
  *out = SShopGoodsRecord{};
  if (!record) return false;
  memcpy(out, record, sizeof *out);
  return true;
}

// The name a material line shows: the alternative item when set.
std::string MaterialName(const SShopGoodsEntry& e) { return GetItemName(e.altItemId ? e.altItemId : e.itemId); }

}  // namespace

void ShowShopTip(const char* text) {
  if (IMessageCenter* center = MessageCenter()) center->ShowTip(text, 0);
}

int ShopReplySize(int subtype) { return subtype >= 0 && subtype < 6 ? kReplySizes[subtype] : -1; }

std::string MakeShopRequest(u16 sub, u8 shopType, std::initializer_list<u32> values) {
  SShopMsgHeader header(sub);
  header.shopType = shopType;
  std::string body(reinterpret_cast<const char*>(&header), sizeof header);
  for (u32 v : values) body.append(reinterpret_cast<const char*>(&v), sizeof v);
  return body;
}

int SendDiscountShopMsg(const void* body, int len) { return SendShopMsg(kDiscountMainId, body, len); }
int SendExchangeShopMsg(const void* body, int len) { return SendShopMsg(kExchangeMainId, body, len); }

int GetExchangeCategoryCount(int shopType) { return IsValidExchangeShopType(shopType) ? kCategoryCounts[shopType] : 0; }
bool IsValidExchangeShopType(int shopType) { return shopType >= 1 && shopType <= 14; }

const char* GetDiscountResultText(u32 code) { return At(kDiscountResults, code); }
const char* GetExchangeResultText(u32 code) { return At(kExchangeResults, code); }

const char* GetShopOfficialRankName(int rank) {
  return rank >= 1 && rank <= 18 ? CChopToolTipBuilder::RankName(rank) : "";
}
const char* GetEquipPositionName(int position) { return At(kPositions, u32(position)); }
const char* GetShopClassName(int cls) { return At(kClasses, u32(cls)); }

int GetShopUnitPrice(const SShopGoodsRecord& record) { return record.price != 0 ? record.price : record.regularPrice; }

void FormatThousands(int value, char* out, size_t size) {
  int billions = value / 1000000000, rest = value % 1000000000;
  int millions = rest / 1000000;
  rest %= 1000000;
  int thousands = rest / 1000, units = rest % 1000;
  if (billions)
    snprintf(out, size, "%d,%03d,%03d,%03d", billions, millions, thousands, units);
  else if (millions)
    snprintf(out, size, "%d,%03d,%03d", millions, thousands, units);
  else if (thousands)
    snprintf(out, size, "%d,%03d", thousands, units);
  else
    snprintf(out, size, "%d", units);
}

const char* FormatThousandsDiscount(int value) {
  static char buffer[19];
  FormatThousands(value, buffer, sizeof buffer);
  return buffer;
}

const char* FormatThousandsExchange(int value) {
  static char buffer[19];
  FormatThousands(value, buffer, sizeof buffer);
  return buffer;
}

bool GetDiscountGoods(int goodsId, SShopGoodsRecord* out) {
  IDataCenter* center = DataCenter();
  return GetGoods(center ? center->GetShopItemDef(goodsId) : nullptr, out);
}

bool GetExchangeGoods(int goodsId, int shopType, SShopGoodsRecord* out) {
  IDataCenter* center = DataCenter();
  return GetGoods(center ? center->GetExchangeGoodsDef(goodsId, shopType) : nullptr, out);
}

int UsedEntries(const SShopGoodsRecord& record, int most) { return Clamp(record.entryCount, 0, most); }

// A bundle fills a cell for each of its entries and one for the goods itself.
bool CheckDiscountBagSpace(const SShopGoodsRecord& record) {
  return CheckFreeBagSlots(UsedEntries(record, SShopGoodsRecord::kEntries) + 1,
                           [](const char* text) { ShowSystemMsgCut(text, kTipMsgSize); });
}

bool CheckExchangeGoods(const SShopGoodsRecord& record) {
  return CheckItemBagSpace(record.itemId, record.maxPerPurchase, ShowShopTip);
}

// ---- Descriptions ----------------------------------------------------------------------------

bool CShopToolTipBuilder::SetGoods(const SShopGoodsRecord& record) {
  m_goods = record;
  if (!DataCenter()) return false;
  return CopyItemDef(record.itemId, &m_item);
}

void CShopToolTipBuilder::AddSection(int sectionId) {
  switch (sectionId) {
    case SECTION_PRICE: AddPrice(); break;
    case SECTION_NAME: AddName(); break;
    case SECTION_DESC: AddDesc(); break;
    case SECTION_BLANK: m_title += kEnd; break;
    case SECTION_LEVEL: CTradeCityToolTipBuilder::AddLevelRequirement(m_title, m_item); break;
    default: break;
  }
}

void CShopToolTipBuilder::AddDesc() { m_title += "[wc]" + FieldText(m_item.desc) + kEnd; }

void CDiscountShopToolTipBuilder::AddName() {
  std::string tag = "[wc]";
  SetQualityTag(m_item, tag);
  bool own = m_goods.category == 3;
  m_title += tag + (own ? FieldText(m_goods.ownName) : FieldText(m_item.name)) + kEnd;
}

void CDiscountShopToolTipBuilder::AddDesc() {
  if (m_goods.category == 3)
    m_title += "[wc]" + FieldText(m_goods.ownDesc) + kEnd;
  else
    CShopToolTipBuilder::AddDesc();
}

void CDiscountShopToolTipBuilder::AddPrice() {
  static const char* const kDiscounted[3] = {
      "[:113,110,110,c](原价: %d 文钱/官银)\r\n[:000,255,234,c]折扣价: %d 文钱/官银",
      "[:113,110,110,c](原价: %d 文钱)\r\n[:000,255,234,c]折扣价: %d 文钱",
      "[:113,110,110,c](原价: %d 官银)\r\n[:000,255,234,c]折扣价: %d 官银"};
  static const char* const kPlain[3] = {"[:000,255,234,c]单价: %d 文钱/官银", "[:000,255,234,c]单价: %d 文钱",
                                        "[:000,255,234,c]单价: %d官银"};
  u32 currency = u32(m_goods.currency);
  if (currency < 3) {
    if (m_goods.price != 0)
      m_title += FormatChecked(kDiscounted[currency], {m_goods.regularPrice, m_goods.price}, kLineMax);
    else
      m_title += FormatChecked(kPlain[currency], {m_goods.regularPrice}, kLineMax);
  }
  m_title += kEnd;
}

void CExchangeShopToolTipBuilder::AddName() {
  std::string tag = "[wc]";
  SetQualityTag(m_item, tag);
  std::string name = FieldText(m_item.name);
  if (m_goods.batchSize > 0)
    m_title += StrFormatCut(kLineMax, "%s%s×%d\r\n", tag.c_str(), name.c_str(), m_goods.batchSize);
  else
    m_title += tag + name + kEnd;
}

void CExchangeShopToolTipBuilder::AddRankLine() {
  if (m_goods.currency < 1 || m_goods.currency > 18) return;
  m_title += StrFormatCut(kLineMax, "[:255,000,000,c]需要官阶：%s及以上", GetShopOfficialRankName(m_goods.currency));
  m_title += kEnd;
}

void CExchangeShopToolTipBuilder::AddMaterialLines(const char* colour) {
  int n = UsedEntries(m_goods, SShopGoodsRecord::kMaterials);
  for (int i = 0; i < n; ++i) {
    const SShopGoodsEntry& e = m_goods.entries[i];
    m_title += StrFormatCut(kLineMax, "%s%s×%d", colour, MaterialName(e).c_str(), e.count);
    m_title += kEnd;
  }
}

void CExchangeShopToolTipBuilder::AddPrice() {
  auto line = [this](const char* format) {
    m_title += FormatChecked(format, {m_goods.price}, kLineMax);
    m_title += kEnd;
  };
  switch (g_ExchangeShopType) {
    case 3:
    case 6:
      m_title += "[:000,255,234,c]兑换需:\r\n";
      AddMaterialLines("[:100,255,234,c]");
      line("[:000,255,234,c]单价: %d 点券");
      break;
    case 12: AddEquipDetails(m_goods.itemId); break;
    case 7:
    case 8:
      AddRankLine();
      line("[:000,255,234,c]单价: %d 荣誉点");
      break;
    case 9:
      AddRankLine();
      line("[:000,255,234,c]单价: %d 文钱/官银");
      break;
    case 5:
    case 11:
      line("[:000,255,234,c]单价: %d 荣誉点");
      AddMaterialLines("[:000,255,234,c]");
      break;
    case 10: line("[:000,255,234,c]单价: %d 文钱"); break;
    case 13: line("[:000,255,234,c]单价: %d 积分"); break;
    case 14:
      AddRankLine();
      m_title += "[:000,206,206,c]兑换需：\r\n";
      for (int i = 0; i < SShopGoodsRecord::kEmblemCosts; ++i) {
        if (m_goods.emblemCosts[i] == 0) continue;
        m_title += "[:000,206,206,c]" + FormatChecked(kEmblemCostTexts[i], {m_goods.emblemCosts[i]}, kLineMax) + kEnd;
      }
      break;
    default: line("[:000,255,234,c]单价: %d 点券"); break;
  }
}

void CExchangeShopToolTipBuilder::AddEquipDetails(int itemId) {
  IDataCenter* center = DataCenter();
  const SEquipDef* found = center ? center->GetEquipDef(itemId, 0) : nullptr;
  if (!found) return;
  SEquipDef def = *found;
  if (def.mainType != 1) return;
  auto add = [this](const std::string& text) { m_title += text + kEnd; };
  if (const char* position = GetEquipPositionName(def.position)) add(std::string("[wc]") + position);
  add(StrFormatCut(kLineMax, "[wc]档次: %d", def.grade));
  add("[:000,255,234,c]兑换需:");
  AddMaterialLines("[:100,255,234,c]");
  struct {
    const char* format;
    const i32* range;
  } ranges[] = {{"[wc]物理攻击: %d - %d", def.physAttack},
                {"[wc]法术攻击: %d - %d", def.magicAttack},
                {"[wc]物理防御: %d - %d", def.physDefence},
                {"[wc]法术防御: %d - %d", def.magicDefence}};
  for (const auto& r : ranges)
    if (r.range[1] > 0) add(FormatChecked(r.format, {r.range[0], r.range[1]}, kLineMax));
  if (const char* cls = GetShopClassName(def.classReq)) {
    IGameData* data = GameData();
    int own = data ? data->GetAttr(kAttrClass) : 0;
    add(StrFormatCut(kLineMax, own == def.classReq ? "[wc]需要职业: %s" : "[:255,000,000,c]需要职业: %s", cls));
  }
  ISkillText* texts = g_pGameHost ? g_pGameHost->GetSkillText() : nullptr;
  for (int effect : m_goods.effects) {
    const char* text = effect > 0 && texts ? texts->GetText(effect) : nullptr;
    if (text && *text) add(StrFormatCut(kLineMax, "[:252,248,144,c]%s", text));
  }
  add(StrFormatCut(kLineMax, "[:088,208,243,c]剩余 %d 个插槽", m_goods.freeSockets));
  if (m_goods.category >= 1 && m_goods.category <= 10)
    add(std::string("[:255,000,000,c]") + g_SuitEffectNames[m_goods.category]);
}
