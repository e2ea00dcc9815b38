// The description of one mall goods: name, limited sale, level requirement, price,
// purchase level and the item's own text. Its level-requirement line is shared by the
// shop and exchange descriptions.
#pragma once

#include "itemdesc/ToolTipBuilder.h"
#include "trade/TradeCityData.h"

class CTradeCityToolTipBuilder : public CToolTipBuilder {
 public:
  enum : int {
    SECTION_PRICE = 0,
    SECTION_NAME = 1,
    SECTION_PURCHASE_LEVEL = 2,
    SECTION_DESC = 3,
    SECTION_BLANK = 4,
    SECTION_LIMITED = 5,
    SECTION_LEVEL = 6,
  };

  CTradeCityToolTipBuilder() = default;
  virtual ~CTradeCityToolTipBuilder() = default;

  int SetGoods(const STradeCityGoods& goods);
  void AddSection(int sectionId) override;
  // The sections of the grid and the price tip, in their order.
  const char* BuildGoodsTip();

  // The item's level or advance-level requirement, red when the player lacks it.
  static void AddLevelRequirement(std::string& text, const SItemDef& def);

 private:
  STradeCityGoods m_goods{};
  SItemDef m_def{};
};

// Copies the item's definition; false without a data centre or for an unknown item.
bool CopyItemDef(int itemId, SItemDef* out);
// The item's name with its quality colour, then the line end.
void AppendItemName(std::string& text, const SItemDef& def);
// "[wc]" and the item's description, then the line end.
void AppendItemDesc(std::string& text, const SItemDef& def);
