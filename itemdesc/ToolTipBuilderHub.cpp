/*
 * Chooses the tooltip builder for an item and passes requests on to it. Both build calls go
 * through Select, which reads the item record, turns its two type numbers into a kind and makes
 * that kind's table entry current; the section and text calls then go to the same builder. A build
 * must therefore come before its texts are read, and the next build may change which builder
 * answers.
 */
#include "itemdesc/ToolTipBuilderHub.h"

#include "core/HostPtr.h"

CToolTipBuilderHub* CToolTipBuilderHub::s_pInstance = nullptr;

int CToolTipBuilderHub::Create() {
  Destroy();
  s_pInstance = new CToolTipBuilderHub();
  return 1;
}

void CToolTipBuilderHub::Destroy() {
  delete s_pInstance;
  s_pInstance = nullptr;
}

CToolTipBuilderHub* CToolTipBuilderHub::GetInstance() { return s_pInstance; }

// The table starts with the hub's own members, so each kind below TIPKIND_COUNT has a builder and
// Select can index it unchecked.
CToolTipBuilderHub::CToolTipBuilderHub() : m_pCurrent(&m_plain) {
  for (int k = 0; k < TIPKIND_COUNT; ++k) m_kinds[k] = OwnBuilder(EToolTipKind(k));
}

IToolTipBuilder* CToolTipBuilderHub::OwnBuilder(EToolTipKind kind) {
  switch (kind) {
    case TIPKIND_EQUIP:
      return &m_equip;
    case TIPKIND_CONSUMABLE:
      return &m_consumable;
    case TIPKIND_RECIPE:
      return &m_recipe;
    case TIPKIND_SMELT:
      return &m_smelt;
    case TIPKIND_GROWTH:
      return &m_growth;
    case TIPKIND_GROWTH_EX:
      return &m_growthEx;
    case TIPKIND_AVATAR:
      return &m_avatar;
    case TIPKIND_RECIPE_EX:
      return &m_recipeEx;
    case TIPKIND_HORSE:
      return &m_horse;
    case TIPKIND_GRADED:
      return &m_graded;
    case TIPKIND_NATAL_SKILL:
      return &m_natal;
    case TIPKIND_NEIDAN:
      return &m_neidan;
    case TIPKIND_CHOP:
      return &m_chop;
    default:
      return &m_plain;
  }
}

// Subtypes not listed fall to the main type's general kind: (1, 20) gives TIPKIND_GRADED, (1, 3)
// TIPKIND_EQUIP and (2, 7) TIPKIND_CONSUMABLE.
EToolTipKind CToolTipBuilderHub::KindOf(int mainType, int subType) {
  if (mainType == 1) {
    if (subType == 15) return TIPKIND_GROWTH;
    if (subType == 16 || subType == 17) return TIPKIND_AVATAR;
    if (subType >= 18 && subType <= 22) return TIPKIND_GRADED;
    if (subType == 23) return TIPKIND_GROWTH_EX;
    if (subType == 24 || subType == 25) return TIPKIND_NATAL_SKILL;
    if (subType == 34) return TIPKIND_NEIDAN;
    if (subType >= 35 && subType <= 41) return TIPKIND_CHOP;
    return TIPKIND_EQUIP;
  }
  if (mainType == 2) {
    if (subType == 5) return TIPKIND_RECIPE;
    if (subType == 6) return TIPKIND_SMELT;
    if (subType == 12) return TIPKIND_RECIPE_EX;
    if (subType == 14) return TIPKIND_HORSE;
    return TIPKIND_CONSUMABLE;
  }
  if (mainType == 3) return TIPKIND_CONSUMABLE;
  return TIPKIND_PLAIN;
}

int CToolTipBuilderHub::Select(int itemTypeId) {
  IDataCenter* dc = DataCenter();
  if (!dc) return 0;
  const SItemDef* def = dc->GetItemDef(itemTypeId);
  m_pCurrent = def ? m_kinds[KindOf(def->mainType, def->subType)] : &m_plain;
  return 1;
}

int CToolTipBuilderHub::BuildForItem(int itemTypeId, IGameObject* item) {
  if (!Select(itemTypeId)) return 0;
  return m_pCurrent->BuildForItem(itemTypeId, item);
}

// Without a data centre nothing can be described: the builder left current by an
// earlier item is not asked.
int CToolTipBuilderHub::BuildForGuid(int itemTypeId, u32 guidLow, u32 guidHigh) {
  if (!Select(itemTypeId)) return 0;
  return m_pCurrent->BuildForGuid(itemTypeId, guidLow, guidHigh);
}

int CToolTipBuilderHub::UseEmptyBuilder(int arg) {
  // OwnBuilder never returns m_empty; it stays current until the next Select that finds a data
  // centre.
  m_pCurrent = &m_empty;
  return m_empty.Prepare(arg);
}

void CToolTipBuilderHub::SetKindBuilder(EToolTipKind kind, IToolTipBuilder* builder) {
  if (kind < 0 || kind >= TIPKIND_COUNT) return;
  IToolTipBuilder* old = m_kinds[kind];
  // The hub does not delete a substitute, so its owner must keep it alive for as long as it is in
  // the table.
  m_kinds[kind] = builder ? builder : OwnBuilder(kind);
  // A builder taken out may be destroyed next, so it must not remain current.
  if (m_pCurrent == old) m_pCurrent = &m_plain;
}
