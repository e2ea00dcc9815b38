/*
 * Builds the coloured tip text for one mall goods and offers its name, description and level lines
 * as helpers for other tips. SetGoods copies the goods and looks up its item definition;
 * BuildGoodsTip then empties the title and lets AddSection append one section after another. The
 * goods must therefore be set before the tip is built.
 */
#include "trade/TradeCityToolTipBuilder.h"

#include <cmath>
#include <cstring>

#include "core/HostPtr.h"
#include "core/Utility.h"

namespace {

constexpr size_t kPriceMax = 127;
constexpr size_t kPurchaseMax = 63;
constexpr size_t kLevelMax = 64;
constexpr const char* kEnd = "\r\n";
constexpr int kAttrLevel = 4;
constexpr int kAttrAdvance = 60;

int PlayerAttr(int id) {
  IGameData* data = GameData();
  return data ? data->GetAttr(id) : 0;
}

}  // namespace

// *out is emptied before the lookup, so a failed one leaves a blank definition and not the
// previous item's. A definition with id 0 also returns false, although it was copied.
bool CopyItemDef(int itemId, SItemDef* out) {
  *out = SItemDef{};
  IDataCenter* center = DataCenter();
  const SItemDef* def = center ? center->GetItemDef(itemId) : nullptr;
  if (!def) return false;
  *out = *def;
  return out->id != 0;
}

void AppendItemName(std::string& text, const SItemDef& def) {
  std::string tag = "[wc]";
  CToolTipBuilder::SetQualityTag(def, tag);
  text += tag + FieldText(def.name, sizeof def.name) + kEnd;
}

void AppendItemDesc(std::string& text, const SItemDef& def) {
  text += "[wc]" + FieldText(def.desc, sizeof def.desc) + kEnd;
}

int CTradeCityToolTipBuilder::SetGoods(const STradeCityGoods& goods) {
  m_goods = goods;
  if (!DataCenter()) return 0;
  return CopyItemDef(goods.itemId, &m_def) ? 1 : 0;
}

void CTradeCityToolTipBuilder::AddLevelRequirement(std::string& text, const SItemDef& def) {
  if (def.advanceLevel >= 1) {
    bool met = PlayerAttr(kAttrAdvance) >= def.advanceLevel;
    text += StrFormatCut(kLevelMax, met ? "[wc]需要进阶等级: %d" : "[:255,000,000,c]需要进阶等级: %d", def.advanceLevel);
  } else if (def.level > 0) {
    // The attribute is compared with def.level itself while the text prints one more: def.level 29
    // reads as 30 and is met by an attribute of 29.
    bool met = PlayerAttr(kAttrLevel) >= def.level;
    text += StrFormatCut(kLevelMax, met ? "[wc]需要等级: %d" : "[:255,000,000,c]需要等级: %d", AddClamped(def.level, 1));
  } else {
    return;
  }
  text += kEnd;
}

void CTradeCityToolTipBuilder::AddSection(int sectionId) {
  std::string& t = m_title;
  switch (sectionId) {
    case SECTION_PRICE: {
      int unit = GetDiscountedPrice(m_goods);
      // A discount within 0.0001 of 1 counts as none, since a float need not hold it exactly. A
      // discount takes precedence over a changeable price.
      if (std::fabs(m_goods.discount - 1.0f) >= 0.0001f)
        t += StrFormatCut(kPriceMax, "[:113,110,110,c](原价: %d 点劵)\r\n[:000,255,234,c]折扣价: %d 点劵", m_goods.price,
                          unit);
      else if (m_goods.priceMayChange)
        t += StrFormatCut(kPriceMax, "[:113,110,110,c](原价: %d 点劵)\r\n[:000,255,234,c]现价: %d 点劵",
                          m_goods.originalPrice, m_goods.price);
      else
        t += StrFormatCut(kPriceMax, "[:000,255,234,c]单价: %d 点劵", m_goods.price);
      t += kEnd;
      break;
    }
    case SECTION_NAME:
      AppendItemName(t, m_def);
      break;
    // Sections 2 and 5 end their line whether or not they have one; only the level
    // requirement writes nothing at all without its line.
    case SECTION_PURCHASE_LEVEL:
      // purchaseLevel is printed as it stands, so here 1 is added to the attribute: 29 meets 30.
      // The sum is 64 bits wide so that it cannot overflow.
      if (m_goods.purchaseLevel > 0)
        t += StrFormatCut(kPurchaseMax,
                          int64_t(PlayerAttr(kAttrLevel)) + 1 >= m_goods.purchaseLevel ? "[wc]购买等级: %d"
                                                                               : "[:255,000,000,c]购买等级: %d",
                          m_goods.purchaseLevel);
      t += kEnd;
      break;
    case SECTION_DESC:
      AppendItemDesc(t, m_def);
      break;
    case SECTION_BLANK:
      t += kEnd;
      break;
    case SECTION_LIMITED:
      if (m_goods.limited) t += "[:255,255,000,c]限量发售";
      t += kEnd;
      break;
    case SECTION_LEVEL:
      AddLevelRequirement(t, m_def);
      break;
    default:
      break;
  }
}

const char* CTradeCityToolTipBuilder::BuildGoodsTip() {
  // AddSection only appends, so without this the previous goods' tip would stay in front.
  Clear();
  for (int section : {SECTION_NAME, SECTION_LIMITED, SECTION_BLANK, SECTION_LEVEL, SECTION_PRICE,
                      SECTION_PURCHASE_LEVEL, SECTION_DESC})
    AddSection(section);
  return GetTitle();
}
