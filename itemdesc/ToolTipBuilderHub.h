// The one object that holds a tooltip builder of each item kind and forwards the
// callers' requests to the builder of the item at hand.
#pragma once

#include "itemdesc/AvatarToolTipBuilder.h"
#include "itemdesc/ChopToolTipBuilder.h"
#include "itemdesc/EquipToolTipBuilder.h"
#include "itemdesc/GoodsToolTipBuilder.h"
#include "itemdesc/GradedEquipToolTipBuilder.h"
#include "itemdesc/GrowthEquipToolTipBuilder.h"
#include "itemdesc/NatalSkillToolTipBuilder.h"
#include "itemdesc/NeiDanToolTipBuilder.h"
#include "itemdesc/RecipeToolTipBuilder.h"
#include "itemdesc/SmeltToolTipBuilder.h"
#include "itemdesc/ToolTipBuilder.h"

// The builder kinds the hub chooses among, by the item record's main type and subtype.
enum EToolTipKind : int {
  TIPKIND_PLAIN,
  TIPKIND_EQUIP,
  TIPKIND_CONSUMABLE,
  TIPKIND_RECIPE,
  TIPKIND_SMELT,
  TIPKIND_GROWTH,
  TIPKIND_GROWTH_EX,
  TIPKIND_AVATAR,
  TIPKIND_RECIPE_EX,
  TIPKIND_HORSE,
  TIPKIND_GRADED,
  TIPKIND_NATAL_SKILL,
  TIPKIND_NEIDAN,
  TIPKIND_CHOP,
  TIPKIND_COUNT
};

class CToolTipBuilderHub {
 public:
  // Deletes a hub that exists, makes a new one; 1.
  static int Create();
  static void Destroy();
  static CToolTipBuilderHub* GetInstance();

  virtual ~CToolTipBuilderHub() = default;

  // The kind of builder that describes items of the record's main type and subtype.
  static EToolTipKind KindOf(int mainType, int subType);
  // Makes the builder of that item type current; 0 only without a data centre.
  int Select(int itemTypeId);
  int BuildForItem(int itemTypeId, IGameObject* item);
  int BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh);
  void AddSection(int sectionId) { m_pCurrent->AddSection(sectionId); }
  const char* GetTitle() { return m_pCurrent->GetTitle(); }
  const char* GetText() { return m_pCurrent->GetText(); }
  void AddExtraText(const char* text) { m_pCurrent->AddExtraText(text); }
  int UseEmptyBuilder(int arg);

  // Puts another builder in the place of one kind's (null puts the hub's own back).
  void SetKindBuilder(EToolTipKind kind, IToolTipBuilder* builder);
  IToolTipBuilder* GetCurrent() const { return m_pCurrent; }

 private:
  CToolTipBuilderHub();
  static CToolTipBuilderHub* s_pInstance;

  // The hub's own builder of a kind.
  IToolTipBuilder* OwnBuilder(EToolTipKind kind);

  IToolTipBuilder* m_pCurrent;
  CPlainToolTipBuilder m_plain;
  CEquipToolTipBuilder m_equip;
  CEmptyToolTipBuilder m_empty;
  CConsumableToolTipBuilder m_consumable;
  CRecipeToolTipBuilder m_recipe;
  CSmeltToolTipBuilder m_smelt;
  CGrowthEquipToolTipBuilder m_growth;
  CGrowthEquipExToolTipBuilder m_growthEx;
  CAvatarToolTipBuilder m_avatar;
  CRecipeExToolTipBuilder m_recipeEx;
  CHorseToolTipBuilder m_horse;
  CGradedEquipToolTipBuilder m_graded;
  CNatalSkillToolTipBuilder m_natal;
  CNeiDanToolTipBuilder m_neidan;
  CChopToolTipBuilder m_chop;
  IToolTipBuilder* m_kinds[TIPKIND_COUNT];
};
