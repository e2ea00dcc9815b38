// Smelting items: whether the smelting has not started, runs or is done, the time spent
// against the recipe's, and the recipe's result.
#pragma once

#include "itemdesc/GoodsToolTipBuilder.h"

class CSmeltToolTipBuilder final : public CGoodsToolTipBuilder {
 public:
  void AddSection(int sectionId) override;
  // The record as recorded; 0 without an item or its smelting state.
  int BuildForItem(int itemTypeId, IGameObject* item) override;
  // The use-item record at the rated price; 0 as BuildForItem.
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;

  virtual ~CSmeltToolTipBuilder() = default;

 private:
  int TakeState(IGameObject* item);
  void AddBody();

  // The item's smelting state: start, second time, active, two unread bytes, recipe key.
  struct SState {
    u32 start;
    u32 second;
    u8 active;
    u8 reserved9[2];
    u16 recipeKey;
  } __attribute__((packed));
  static_assert(sizeof(SState) == 13, "smelting state layout");

  SState m_state{};
  SRecipeDef m_recipe{};
  int m_hasRecipe = 0;
};
