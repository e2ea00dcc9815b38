// Refining recipes: the materials and the container in fixed-width columns with what
// the player carries and where each is found, the refining time and the result.
#pragma once

#include "itemdesc/GoodsToolTipBuilder.h"

class CRecipeToolTipBuilder : public CGoodsToolTipBuilder {
 public:
  void AddSection(int sectionId) override;
  // Both at the rated price; 0 without the recipe item's record or its recipe.
  int BuildForItem(int itemTypeId, IGameObject* item) override;
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) override;

  virtual ~CRecipeToolTipBuilder() = default;

 protected:
  virtual void AddNameLine();
  virtual void AddBody();
  virtual void AddPrice();
  virtual void AddMaterialTable();
  virtual void AddResult();

  // The header and a row a material and the container; rows of item type 0 too
  // unless skipEmpty; then the table's end.
  void AddTable(bool skipEmpty, const char* end);
  void AddDescription();

  SUseItemDef m_use{};
  SRecipeDef m_recipe{};

 private:
  int TakeRecipe(int built, int itemTypeId);
};

class CRecipeExToolTipBuilder final : public CRecipeToolTipBuilder {
 public:
  virtual ~CRecipeExToolTipBuilder() = default;

 protected:
  void AddBody() override;
  void AddMaterialTable() override;
  void AddResult() override;
};
